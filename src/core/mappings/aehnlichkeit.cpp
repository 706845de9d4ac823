#include <cmath>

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
    const double faktor = e.p2.dist(e.q2) / e.p1.dist(e.q1);
    const Vektor verschiebung = e.p2.ortsvektor() - e.p1.ortsvektor();
    const Vektor u0 = e.q1.ortsvektor() - e.p1.ortsvektor();
    const Vektor v0 = e.q2.ortsvektor() - e.p2.ortsvektor();
    // The signed angle from u to v, unsnapped: short segments keep their angle, and segments of
    // opposite direction turn by 180 degrees so that Q1 reaches Q2. Both divided by a power of two near
    // the longer, which keeps the angle: their products neither overflow nor underflow.
    const int m = massstab({u0.x1, u0.x2, v0.x1, v0.x2});
    const Vektor u = skaliert(u0, -m), v = skaliert(v0, -m);
    const double winkel = std::atan2(u.x1 * v.x2 - u.x2 * v.x1, u * v) * 180 / pi;
    return {faktor, verschiebung, e.p2, platzhalterAchse(), winkel};
}

KombiAbbParameter defGegensinnigeAbbildung(const std::string& s1n, const std::string& s2n) {
    const Segmente e = endpunkte(s1n, s2n);
    const double faktor = e.p2.dist(e.q2) / e.p1.dist(e.q1);
    const Vektor verschiebung = e.p2.ortsvektor() - e.p1.ortsvektor();
    const Vektor v = e.q2.ortsvektor() - e.p2.ortsvektor();
    const Vektor b = e.q1.ortsvektor() + verschiebung;
    const Vektor ende = e.p2.ortsvektor() + (1 / faktor) * v;
    const Vektor d0 = einOrt((b - ende).norm(), {b.x1, b.x2, ende.x1, ende.x2}) ? v : (ende - b).ortho();
    // The axis's normal near 1, so that its c neither overflows nor underflows with the figure's size.
    const Vektor d = skaliert(d0, -massstab({d0.x1, d0.x2}));
    const Gerade achse("", d.x2, -d.x1, e.p2.x * d.x2 - e.p2.y * d.x1);
    return {faktor, verschiebung, e.p2, achse, 0};
}

void defGleichsinnigeAbb(const std::string& abbname, const std::string& s1n, const std::string& s2n) {
    definieren(abbname, s1n, s2n, 1);
}

void defGegensinnigeAbb(const std::string& abbname, const std::string& s1n, const std::string& s2n) {
    definieren(abbname, s1n, s2n, 2);
}

bool sindKongruentX(const std::string& dn1, const std::string& dn2) {
    if (!istDreieck(dn1) || !istDreieck(dn2)) return false;
    auto [a1, b1, c1] = dreieckListe.at(dn1).seitenlaengen();
    auto [a2, b2, c2] = dreieckListe.at(dn2).seitenlaengen();
    // Each side judged by its own length, as in a similarity.
    const auto gleich = [](double x, double y) { return std::fabs(x - y) < toleranz::null * std::max(x, y); };
    return gleich(a1, a2) && gleich(b1, b2) && gleich(c1, c2);
}

bool sindOrientierungsgleich(const Dreieck& d1, const Dreieck& d2) {
    auto kreuzprodukt = [](const Dreieck& d) {
        auto [a, b, c] = d.eckPunkte();
        return (a.ortsvektor() - c.ortsvektor()).kreuz(b.ortsvektor() - c.ortsvektor());
    };
    // By the signs: the product of two tiny cross products would vanish.
    const double k1 = kreuzprodukt(d1), k2 = kreuzprodukt(d2);
    return k1 != 0 && k2 != 0 && (k1 > 0) == (k2 > 0);
}

bool sindOrientierungsgleich(const std::string& dn1, const std::string& dn2) {
    if (!istDreieck(dn1) || !istDreieck(dn2)) return false;
    return sindOrientierungsgleich(dreieckListe.at(dn1), dreieckListe.at(dn2));
}

}  // namespace zw
