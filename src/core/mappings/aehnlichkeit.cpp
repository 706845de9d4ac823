#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "kernel/massstab.h"
#include "mappings/mappings.h"
#include "model/numerik.h"
#include "model/state.h"
#include "model/toleranzen.h"
#include "store/endlichkeit.h"
#include "store/store.h"

namespace zw {

namespace {

// The line 0·x + 1·y = 0 without a name: a direct similarity has no axis.
Gerade platzhalterAchse() { return Gerade("", 0, 1, 0); }

struct Segmente {
    Punkt p1, q1, p2, q2;
};

// The angle of the direction (x, y) in degrees, from −180 to 180; not a number where a component is none,
// which the library's arc tangent does not take.
Genau winkelGrad(const Genau& y, const Genau& x) {
    if (!endlich(y) || !endlich(x)) return Genau(std::numeric_limits<double>::quiet_NaN());
    if (grob(y) == 0 && grob(x) == 0) return Genau(0.0);
    return atan2(y, x) * 180.0 / Genau::_pi;
}

Segmente endpunkte(const std::string& s1n, const std::string& s2n) {
    auto [p1, q1] = streckenListe.at(s1n).endPunkte();
    auto [p2, q2] = streckenListe.at(s2n).endPunkte();
    return {p1, q1, p2, q2};
}

// Refuses a definition whose segments are missing or too short, whenever its line runs.
bool definitionPruefen(const std::string& abbname, const std::string& s1n, const std::string& s2n) {
    if (kombiAbbGeeignet(s1n, s2n)) return true;
    lok = false;
    message = "Die Ähnlichkeitsabbildung " + abbname + " braucht zwei Strecken, deren Endpunkte verschieden sind; " +
              s1n + " und " + s2n + " sind das nicht.";
    return false;
}

void definieren(const std::string& abbname, const std::string& s1n, const std::string& s2n, int art) {
    if (!definitionPruefen(abbname, s1n, s2n)) return;
    const KombiAbbParameter k = art == 1 ? defGleichsinnigeAbbildung(s1n, s2n) : defGegensinnigeAbbildung(s1n, s2n);
    const std::string name = taufname(abbname, grafikArt::abbildung);
    const KombiAbbEintrag eintrag(art, k.faktor, k.verschiebung, k.zentrum, k.achse, k.winkel);
    if (!endlichEintragbar(name, eintrag)) return;
    kombiAbbListe.ablegen(name, eintrag);
    einabbilden(Abbildung(name, abbArt::kombiAbb, s1n, s2n, "", art == 1 ? 1 : -1));
}

}  // namespace

bool kombiAbbGeeignet(const std::string& s1n, const std::string& s2n) {
    if (!istStrecke(s1n) || !istStrecke(s2n)) return false;
    for (const std::string& n : {s1n, s2n}) {
        const Strecke& s = streckenListe.at(n);
        if (!istPunkt(s.von) || !istPunkt(s.bis)) return false;
        if (!(s.laenge() > 0)) return false;
    }
    return true;
}

KombiAbbParameter defGleichsinnigeAbbildung(const std::string& s1n, const std::string& s2n) {
    const Segmente e = endpunkte(s1n, s2n);
    const GVektor u0 = e.q1.ort() - e.p1.ort();
    const GVektor v0 = e.q2.ort() - e.p2.ort();
    // The signed angle from u to v: short segments keep their angle, and segments of opposite direction
    // turn by 180 degrees so that Q1 reaches Q2. Both divided by a power of two near the longer, which
    // keeps the angle: their products neither overflow nor underflow.
    const int m = massstab({u0.groesste(), v0.groesste()});
    const GVektor u = skaliert(u0, -m), v = skaliert(v0, -m);
    return {v.norm() / u.norm(), e.p2.ort() - e.p1.ort(), e.p2, platzhalterAchse(),
            winkelGrad(kreuzprodukt(u, v), u * v)};
}

KombiAbbParameter defGegensinnigeAbbildung(const std::string& s1n, const std::string& s2n) {
    const Segmente e = endpunkte(s1n, s2n);
    const GVektor p2 = e.p2.ort();
    const GVektor u0 = e.q1.ort() - e.p1.ort();
    const GVektor v0 = e.q2.ort() - p2;
    const int m = massstab({u0.groesste(), v0.groesste()});
    const Genau faktor = skaliert(v0, -m).norm() / skaliert(u0, -m).norm();
    const GVektor verschiebung = p2 - e.p1.ort();
    // Q1 moved by the shift, and Q2 brought back to the first segment's length: the axis halves the angle
    // between them at P2, or runs along the second segment where they are one position.
    const GVektor b = e.q1.ort() + verschiebung;
    const GVektor ende = p2 + (Genau(1.0) / faktor) * v0;
    const GVektor d0 = einOrt(b, ende) ? v0 : (ende - b).ortho();
    // The axis's normal near 1, so that its c neither overflows nor underflows with the figure's size.
    const GVektor d = skaliert(d0, -massstab({d0.groesste()}));
    const Gerade achse("", d.x2, -d.x1, p2.x1 * d.x2 - p2.x2 * d.x1);
    return {faktor, verschiebung, e.p2, achse, Genau(0.0)};
}

void defGleichsinnigeAbb(const std::string& abbname, const std::string& s1n, const std::string& s2n) {
    definieren(abbname, s1n, s2n, 1);
}

void defGegensinnigeAbb(const std::string& abbname, const std::string& s1n, const std::string& s2n) {
    definieren(abbname, s1n, s2n, 2);
}

namespace {

// The lengths |AB|, |BC| and |CA| of the triangle's sides, from its corners' values.
std::array<Genau, 3> seiten(const Dreieck& d) {
    auto [a, b, c] = d.eckPunkte();
    return {(b.ort() - a.ort()).norm(), (c.ort() - b.ort()).norm(), (a.ort() - c.ort()).norm()};
}

// The sign of the turn from a − c to b − c: 0 where the sine of their angle lies below toleranz::kreuz,
// judged at a power of two, so that neither the figure's size nor its place changes it.
int drehsinn(const Dreieck& d) {
    auto [pa, pb, pc] = d.eckPunkte();
    const GVektor a0 = pa.ort() - pc.ort(), b0 = pb.ort() - pc.ort();
    const int e = massstab({a0.groesste(), b0.groesste()});
    const GVektor a = skaliert(a0, -e), b = skaliert(b0, -e);
    const double k = grob(kreuzprodukt(a, b));
    if (!(std::fabs(k) >= toleranz::kreuz * grob(a.norm()) * grob(b.norm())) || k == 0) return 0;
    return k > 0 ? 1 : -1;
}

}  // namespace

bool sindKongruentX(const std::string& dn1, const std::string& dn2) {
    if (!istDreieck(dn1) || !istDreieck(dn2)) return false;
    const std::array<Genau, 3> s1 = seiten(dreieckListe.at(dn1)), s2 = seiten(dreieckListe.at(dn2));
    // Each side judged by its own length, as in a similarity.
    for (int i = 0; i < 3; ++i) {
        const double x = grob(s1[i]), y = grob(s2[i]);
        if (!(std::fabs(grob(s1[i] - s2[i])) < toleranz::null * std::max(x, y))) return false;
    }
    return true;
}

bool sindOrientierungsgleich(const Dreieck& d1, const Dreieck& d2) {
    const int k1 = drehsinn(d1), k2 = drehsinn(d2);
    return k1 != 0 && k1 == k2;
}

bool sindOrientierungsgleich(const std::string& dn1, const std::string& dn2) {
    if (!istDreieck(dn1) || !istDreieck(dn2)) return false;
    return sindOrientierungsgleich(dreieckListe.at(dn1), dreieckListe.at(dn2));
}

}  // namespace zw
