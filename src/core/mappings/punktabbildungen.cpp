#include <cmath>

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
    return Punkt("", p.x, p.y);
}

std::string bildZuGross(const Punkt& p) {
    return "Das Bild von " + p.name + " liegt außerhalb des darstellbaren Zahlenbereichs.";
}

}  // namespace

std::optional<double> abbildungsZahl(const std::string& text, const std::string& was) {
    const std::string t = ohneRandLeerzeichen(text);
    auto fehler = [&](const std::string& satz) -> std::optional<double> {
        lok = false;
        message = satz;
        return std::nullopt;
    };
    if (t.empty()) return fehler("Der " + was + " fehlt: es ist weder eine Zahl noch eine Formel angegeben.");
    double v = 0;
    if (istFormel(t)) {
        auto [ok, w] = parser(t);
        if (!ok || !std::isfinite(w))
            return fehler("Die Formel " + t + " für den " + was + " lässt sich nicht auswerten.");
        return w;
    }
    if (leseZahl(t, v)) return v;
    // A formula text such as 30+15; the evaluator may clear lok on its own way to a refusal.
    const bool vorher = lok;
    auto [ok, w] = wert(t);
    if (ok && std::isfinite(w)) {
        lok = vorher;
        return w;
    }
    return fehler("Der " + was + " " + t + " ist weder eine Zahl noch eine auswertbare Formel.");
}

Punkt punktDrehung(const Punkt& p, const Punkt& z, const std::string& ws, const std::string& tn,
                   const std::string& faktor) {
    const auto w = abbildungsZahl(ws, "Winkel");
    if (!w) return keinBild(p, message);
    const auto f = abbildungsZahl(faktor, "Faktor");
    if (!f) return keinBild(p, message);
    const double phi = *w * pi / 180;
    const Vektor d = p.ortsvektor() - z.ortsvektor();
    const Vektor r(d.x1 * std::cos(phi) - d.x2 * std::sin(phi), d.x2 * std::cos(phi) + d.x1 * std::sin(phi));
    const Vektor bild = z.ortsvektor() + *f * r;
    if (!endlich(bild)) return keinBild(p, bildZuGross(p));
    return Punkt(taufname(tn, grafikArt::punkt), bild.x1, bild.x2);
}

Punkt punktStauchung(const Punkt& p, const Gerade& g, const std::string& tn, const std::string& faktor) {
    const auto f = abbildungsZahl(faktor, "Faktor");
    if (!f) return keinBild(p, message);
    const Vektor fuss = lotFusspunktVektor(p, g);
    const Vektor bild = fuss + *f * (p.ortsvektor() - fuss);
    if (!endlich(bild)) return keinBild(p, bildZuGross(p));
    return Punkt(taufname(tn, grafikArt::punkt), bild.x1, bild.x2);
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

Punkt punktVerschiebung(const Punkt& p, const Vektor& v, const std::string& tn) {
    const Vektor bild = p.ortsvektor() + v;
    return Punkt(bildName(p.name, grafikArt::punkt, tn), bild.x1, bild.x2);
}

Vektor ortsVektorAnGeradeSpiegelung(const Vektor& v, const Gerade& g) {
    return 2 * lotFusspunktVektorG(v.x1, v.x2, g) - v;
}

Punkt punktAnGeradeSpiegelung(const Punkt& p, const Gerade& g, const std::string& tn) {
    const Vektor bild = 2 * lotFusspunktVektor(p, g) - p.ortsvektor();
    return Punkt(bildName(p.name, grafikArt::punkt, tn), bild.x1, bild.x2);
}

Punkt punktAnPunktSpiegelung(const Punkt& p, const Punkt& z, const std::string& tn) {
    const Vektor bild = 2 * z.ortsvektor() - p.ortsvektor();
    return Punkt(bildName(p.name, grafikArt::punkt, tn), bild.x1, bild.x2, p.vision);
}

std::optional<Punkt> punktAnKreisSpiegelung(const Punkt& p, const Kreis& k, const std::string& tn) {
    auto m = punktListe.find(k.zentrum);
    if (m == punktListe.end()) {
        lok = false;
        message = "Der Mittelpunkt " + k.zentrum + " des Kreises " + k.name + " ist unbekannt.";
        return std::nullopt;
    }
    const std::optional<Vektor> bild = inversionsBild(p.ortsvektor(), m->second.ortsvektor(), k.radius);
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
    return Punkt(bildName(p.name, grafikArt::punkt, tn), bild->x1, bild->x2);
}

std::optional<Vektor> inversionsBild(const Vektor& p, const Vektor& m, double r) {
    const Vektor roh = p - m;
    if (!endlich(roh)) return Vektor(HUGE_VAL, HUGE_VAL);
    const int e = massstab({roh.x1, roh.x2, r});
    const Vektor v = skaliert(roh, -e);
    const double s = malZweiHoch(r, -e);
    const double d = v.norm();
    if (!(d > toleranzFuer(toleranz::spiegelZentrum, s, malZweiHoch(rundungVon({p.x1, p.x2, m.x1, m.x2}), -e))))
        return std::nullopt;
    // r² / d along the unit vector of v: (s / d)² · v in the scaled frame.
    const double f = s / d;
    return m + skaliert((f * f) * v, e);
}

}  // namespace zw
