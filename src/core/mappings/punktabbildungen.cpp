#include <algorithm>
#include <cmath>
#include <initializer_list>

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

Punkt mitRundung(Punkt bild, double rundung) {
    bild.figur = figurFuerNeues();
    static_cast<void>(rundung);
    return bild;
}

double inversionsRundung(const Vektor& p, double rp, const Vektor& m, double rm, double r, double rr) {
    const double d = (p - m).norm();
    if (!(d > 0)) return 0;
    const double q = r / d;
    return q * q * (rp + rm) + rm + 2 * q * rr;
}

namespace {

// The rounding of one step at the magnitudes of its numbers.
double schritt(std::initializer_list<double> zahlen) { return toleranz::schrittRundungen * rundungVon(zahlen); }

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
    const double rw = 0.0;
    const auto f = abbildungsZahl(faktor, "Faktor");
    if (!f) return keinBild(p, message);
    const double rf = 0.0;
    const double phi = *w * pi / 180;
    const Vektor d = p.ortsvektor() - z.ortsvektor();
    const Vektor r(d.x1 * std::cos(phi) - d.x2 * std::sin(phi), d.x2 * std::cos(phi) + d.x1 * std::sin(phi));
    const Vektor bild = z.ortsvektor() + *f * r;
    if (!endlich(bild)) return keinBild(p, bildZuGross(p));
    // The stretch carries the point's rounding by its factor (a half halves it), the centre's besides, and
    // the rounding of the angle and the factor along the way from the centre.
    const double af = std::fabs(*f), weg = d.norm();
    const double rz = punktRundung(z);
    const double rundung = af * punktRundung(p) + (1 + af) * rz + weg * (af * rw * pi / 180 + rf) +
                           schritt({bild.x1, bild.x2, z.x, z.y, af * weg});
    return mitRundung(Punkt(taufname(tn, grafikArt::punkt), bild.x1, bild.x2), rundung);
}

Punkt punktStauchung(const Punkt& p, const Gerade& g, const std::string& tn, const std::string& faktor) {
    const auto f = abbildungsZahl(faktor, "Faktor");
    if (!f) return keinBild(p, message);
    const double rf = 0.0;
    const Vektor fuss = lotFusspunktVektor(p, g);
    const Vektor bild = fuss + *f * (p.ortsvektor() - fuss);
    if (!endlich(bild)) return keinBild(p, bildZuGross(p));
    // The foot carries the point's rounding and the line's; the way from it the factor's.
    const double af = std::fabs(*f), rp = punktRundung(p);
    const double rundung = af * rp + std::fabs(1 - *f) * (rp + 0.0) +
                           (p.ortsvektor() - fuss).norm() * rf + schritt({bild.x1, bild.x2, fuss.x1, fuss.x2});
    return mitRundung(Punkt(taufname(tn, grafikArt::punkt), bild.x1, bild.x2), rundung);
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
    // The shift was worked out from the figure the line reads, and carries its rounding.
    return mitRundung(Punkt(bildName(p.name, grafikArt::punkt, tn), bild.x1, bild.x2),
                      punktRundung(p) + zeilenRundung() + schritt({bild.x1, bild.x2, p.x, p.y}));
}

Punkt punktAnGeradeSpiegelung(const Punkt& p, const Gerade& g, const std::string& tn) {
    const Vektor fuss = lotFusspunktVektor(p, g);
    const Vektor bild = 2 * fuss - p.ortsvektor();
    return mitRundung(Punkt(bildName(p.name, grafikArt::punkt, tn), bild.x1, bild.x2),
                      punktRundung(p) + 2 * 0.0 + schritt({bild.x1, bild.x2, fuss.x1, fuss.x2}));
}

Punkt punktAnPunktSpiegelung(const Punkt& p, const Punkt& z, const std::string& tn) {
    const Vektor bild = 2 * z.ortsvektor() - p.ortsvektor();
    return mitRundung(Punkt(bildName(p.name, grafikArt::punkt, tn), bild.x1, bild.x2, p.vision),
                      punktRundung(p) + 2 * punktRundung(z) + schritt({bild.x1, bild.x2, z.x, z.y}));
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
    return mitRundung(Punkt(bildName(p.name, grafikArt::punkt, tn), bild->x1, bild->x2),
                      inversionsRundung(p.ortsvektor(), punktRundung(p), m->second.ortsvektor(), punktRundung(m->second),
                                        k.radius, 0.0) +
                          schritt({bild->x1, bild->x2, m->second.x, m->second.y}));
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
