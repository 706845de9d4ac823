#include <algorithm>
#include <cmath>
#include <limits>

#include "kernel/kernel.h"
#include "kernel/massstab.h"
#include "mappings/mappings.h"
#include "model/numerik.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "model/toleranzen.h"
#include "numbers/parser.h"
#include "store/store.h"

namespace zw {

namespace {

std::string ohneRandLeerzeichen(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    const auto e = s.find_last_not_of(' ');
    return s.substr(a, e - a + 1);
}

// The image could not be formed: the caller sees lok false and a point without a name.
Punkt keinBild(const Punkt& p, const std::string& satz) {
    lok = false;
    message = satz;
    return Punkt("", p.ort());
}

std::string bildZuGross(const Punkt& p) {
    return "Das Bild von " + p.name + " liegt außerhalb des darstellbaren Zahlenbereichs.";
}

}  // namespace

std::optional<Genau> abbildungsZahl(const std::string& text, const std::string& was) {
    const std::string t = ohneRandLeerzeichen(text);
    auto fehler = [&](const std::string& satz) -> std::optional<Genau> {
        lok = false;
        message = satz;
        return std::nullopt;
    };
    if (t.empty()) return fehler("Der " + was + " fehlt: es ist weder eine Zahl noch eine Formel angegeben.");
    Genau v(0.0);
    if (istFormel(t)) {
        auto [ok, w] = parserG(t);
        if (!ok || !endlich(w)) return fehler("Die Formel " + t + " für den " + was + " lässt sich nicht auswerten.");
        return w;
    }
    if (leseZahlG(t, v)) return v;
    // A formula text such as 30+15; the evaluator may clear lok on its own way to a refusal.
    const bool vorher = lok;
    auto [ok, w] = wertG(t);
    if (ok && endlich(w)) {
        lok = vorher;
        return w;
    }
    return fehler("Der " + was + " " + t + " ist weder eine Zahl noch eine auswertbare Formel.");
}

Winkelwerte winkelwerte(const Genau& grad) {
    static Genau letzter(0.0);
    static Winkelwerte werte{Genau(1.0), Genau(0.0)};
    if (grad == letzter) return werte;
    // The library's sine takes no value that is not a number.
    if (!endlich(grad)) {
        const Genau keine(std::numeric_limits<double>::quiet_NaN());
        return {keine, keine};
    }
    // The angle less the nearest multiple of 90 degrees, that multiple's quarter turns modulo 4: the
    // remainders of the two words are exact, and so is their sum, folded once more. So a multiple of 90
    // leaves nothing to turn by but whole quarters, whose cosines and sines are exactly 0 and ±1.
    int hoch = 0, tief = 0, zuletzt = 0;
    const Genau teile = Genau(std::remquo(grob(grad), 90.0, &hoch)) + std::remquo(fein(grad), 90.0, &tief);
    const Genau rest = Genau(std::remquo(grob(teile), 90.0, &zuletzt)) + fein(teile);
    const int viertel = hoch % 4 + tief % 4 + zuletzt % 4;
    Genau c(1.0), s(0.0);
    if (grob(rest) != 0) sincos(rest * Genau::_pi / 180.0, s, c);
    switch ((viertel % 4 + 4) % 4) {
        case 1: werte = {-s, c}; break;
        case 2: werte = {-c, -s}; break;
        case 3: werte = {s, -c}; break;
        default: werte = {c, s}; break;
    }
    letzter = grad;
    return werte;
}

GVektor drehStreckBild(const GVektor& p, const GVektor& z, const Winkelwerte& w, const Genau& f) {
    const GVektor d = p - z;
    const GVektor r(d.x1 * w.cos - d.x2 * w.sin, d.x2 * w.cos + d.x1 * w.sin);
    return z + f * r;
}

GVektor geradenSpiegelBild(const GVektor& p, const Gerade& g) {
    const GVektor fuss = lotFussG(p, g);
    return fuss + (fuss - p);
}

GVektor punktLaengs(const Gerade& g, const GVektor& a, double weite) {
    const std::optional<GVektor> e = GVektor(g.gb(), -g.ga()).normiert();
    if (!e) return a;
    return a + (weite > 0 && std::isfinite(weite) ? Genau(weite) : Genau(1.0)) * *e;
}

Punkt punktDrehung(const Punkt& p, const Punkt& z, const std::string& ws, const std::string& tn,
                   const std::string& faktor) {
    const auto w = abbildungsZahl(ws, "Winkel");
    if (!w) return keinBild(p, message);
    const auto f = abbildungsZahl(faktor, "Faktor");
    if (!f) return keinBild(p, message);
    const GVektor bild = drehStreckBild(p.ort(), z.ort(), winkelwerte(*w), *f);
    if (!endlich(bild)) return keinBild(p, bildZuGross(p));
    return Punkt(taufname(tn, grafikArt::punkt), bild);
}

Punkt punktStauchung(const Punkt& p, const Gerade& g, const std::string& tn, const std::string& faktor) {
    const auto f = abbildungsZahl(faktor, "Faktor");
    if (!f) return keinBild(p, message);
    const GVektor x = p.ort();
    const GVektor fuss = lotFussG(x, g);
    const GVektor bild = fuss + *f * (x - fuss);
    if (!endlich(bild)) return keinBild(p, bildZuGross(p));
    return Punkt(taufname(tn, grafikArt::punkt), bild);
}

std::string bildName(const std::string& quelle, grafikArt art, const std::string& tn) {
    if (istIndiziert(tn)) {
        if (!verbrauchteNamen.count(tn)) return tn;
        const bool vorher = lok;
        loesche(tn);
        if (!verbrauchteNamen.count(tn)) return tn;
        // The object under the wish is part of others: it stays, and so must its name.
        lok = vorher;
        return empfohlenerName(art);
    }
    const std::string s = stern(quelle);
    return verbrauchteNamen.count(s) ? empfohlenerName(art) : s;
}

Punkt punktVerschiebung(const Punkt& p, const GVektor& v, const std::string& tn) {
    return Punkt(bildName(p.name, grafikArt::punkt, tn), p.ort() + v);
}

Punkt punktVerschiebung(const Punkt& p, const Vektor& v, const std::string& tn) {
    return punktVerschiebung(p, genau(v), tn);
}

Punkt punktAnGeradeSpiegelung(const Punkt& p, const Gerade& g, const std::string& tn) {
    return Punkt(bildName(p.name, grafikArt::punkt, tn), geradenSpiegelBild(p.ort(), g));
}

Punkt punktAnPunktSpiegelung(const Punkt& p, const Punkt& z, const std::string& tn) {
    const GVektor m = z.ort();
    return Punkt(bildName(p.name, grafikArt::punkt, tn), m + (m - p.ort()), p.vision);
}

std::optional<Punkt> punktAnKreisSpiegelung(const Punkt& p, const Kreis& k, const std::string& tn) {
    auto m = punktListe.find(k.zentrum);
    if (m == punktListe.end()) {
        lok = false;
        message = "Der Mittelpunkt " + k.zentrum + " des Kreises " + k.name + " ist unbekannt.";
        return std::nullopt;
    }
    const std::optional<GVektor> bild = inversionsBild(p.ort(), m->second.ort(), k.radiusG());
    if (!bild) {
        lok = false;
        message = "Spiegeln des Kreismittelpunkts an seinem Kreis führt in unendliche Weiten.";
        return std::nullopt;
    }
    if (!endlich(*bild)) {
        lok = false;
        message = bildZuGross(p);
        return std::nullopt;
    }
    return Punkt(bildName(p.name, grafikArt::punkt, tn), *bild);
}

std::optional<GVektor> inversionsBild(const GVektor& p, const GVektor& m, const Genau& r) {
    const GVektor roh = p - m;
    if (!endlich(roh)) return GVektor(Genau(HUGE_VAL), Genau(HUGE_VAL));
    const int e = massstab({grob(roh.x1), grob(roh.x2), grob(r)});
    const GVektor v = skaliert(roh, -e);
    const Genau s = malZweiHoch(r, -e);
    const Genau d = v.norm();
    // The point is one position with the centre within the share of the radius, or within the error of
    // the values at the figure's magnitude.
    if (einOrt(std::ldexp(grob(d), e), toleranz::spiegelZentrum, grob(r),
               std::max(p.groesste(), m.groesste()) + std::fabs(grob(r))))
        return std::nullopt;
    // r² / d along the unit vector of v: (s / d)² · v in the scaled frame.
    const Genau f = s / d;
    return m + skaliert(sqr(f) * v, e);
}

}  // namespace zw
