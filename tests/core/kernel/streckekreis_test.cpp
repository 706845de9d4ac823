#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "figuren.h"
#include "kernel/schnitte.h"
#include "support/fixture.h"

using namespace zw;
using namespace zw::test;

namespace {

using Lang = long double;

class StreckeKreis : public ZwTest {};

// An end of the segment that lies a hair inside the circle, on it as the drawing's numbers judge a point on
// a circle, is a crossing, though the carrier line meets the circle that hair beyond it.
TEST_F(StreckeKreis, EndeAufDemKreisInnerhalbDerRundung) {
    const Vektor m(1e6 + 0.25, -3e5);
    const double r = 7.5;
    int gefunden = 0;
    for (int i = 1; i < 2000 && gefunden == 0; ++i) {
        const double w = 0.001 * i;
        const Vektor b(m.x1 + r * std::cos(w), m.x2 + r * std::sin(w));
        const Vektor a(m.x1 - 0.5, m.x2 + 0.25);
        // Inside the circle, worked out in long double: the carrier meets the circle beyond b.
        const Lang abseits = std::hypot(static_cast<Lang>(b.x1) - m.x1, static_cast<Lang>(b.x2) - m.x2) - r;
        if (!(abseits < 0)) continue;
        ++gefunden;
        SCOPED_TRACE(w);
        EXPECT_LE(std::fabs(abseits), 4 * std::ldexp(Lang{1}, -53) * 1e6);
        const SehnenParameter sp = sehnenParameter(genau(a), genau(b), genau(m), Genau(r));
        EXPECT_EQ(sp.t2, 1.0);
        punkt("A", a.x1, a.x2);
        punkt("B", b.x1, b.x2);
        strecke("s", "A", "B");
        kreis("k", m.x1, m.x2, r);
        EXPECT_TRUE(kreisListe.at("k").enthaeltPunkt("B"));
        streckenKreisSchnitt("S", "s", "k");
        EXPECT_TRUE(lok);
        EXPECT_EQ(message, "Die Strecke s schneidet  den Kreis k im Punkte S.");
        ASSERT_TRUE(istPunkt("S"));
        EXPECT_EQ(pos("S").x1, b.x1);
        EXPECT_EQ(pos("S").x2, b.x2);
        EXPECT_FALSE(istPunkt("S2"));
    }
    EXPECT_EQ(gefunden, 1);
}

// ---- random segments and circles --------------------------------------------------------------------

struct Fall {
    Vektor a, b, m;
    double r = 0;
};

// Segments of length 0.05 to 2 at scales from 1 to 1e300, a quarter of them offset by up to 1e4 of
// their scale; circles of radius 1e-6 to 1 of the length about places near the segment, so that they
// cross it, touch its carrier from beside, hold one end or miss it.
Fall zufallsFall(std::mt19937_64& zufall) {
    std::uniform_real_distribution<double> gleich(0, 1);
    const auto zwischen = [&](double von, double bis) { return von + (bis - von) * gleich(zufall); };
    const double s = std::pow(10.0, zwischen(0, 300));
    const double o = gleich(zufall) < 0.25 ? s * std::pow(10.0, zwischen(0, 4)) : 0;
    Fall f;
    f.a = Vektor(o + s * zwischen(-1, 1), o + s * zwischen(-1, 1));
    const double w = zwischen(0, 2 * std::numbers::pi);
    const Vektor u(std::cos(w), std::sin(w));
    const double laenge = s * zwischen(0.05, 2);
    f.b = f.a + laenge * u;
    f.r = laenge * std::pow(10.0, zwischen(-6, 0));
    f.m = f.a + (laenge * zwischen(-0.3, 1.3)) * u + (f.r * zwischen(-1.5, 1.5)) * u.ortho();
    return f;
}

Lang groesse(const Fall& f) {
    Lang g = f.r;
    for (const Vektor& v : {f.a, f.b, f.m}) g = std::max({g, std::fabs(static_cast<Lang>(v.x1)), std::fabs(static_cast<Lang>(v.x2))});
    return g;
}

Lang laenge(Lang x, Lang y) { return std::sqrt(x * x + y * y); }

// The number of crossings worked out in long double; -1 where the circle passes so near the carrier's
// tangency or an end that rounding may decide either way.
int sollAnzahl(const Fall& f) {
    const Lang rand = 1e-12L * groesse(f);
    const Lang vx = static_cast<Lang>(f.b.x1) - f.a.x1, vy = static_cast<Lang>(f.b.x2) - f.a.x2;
    const Lang wx = static_cast<Lang>(f.m.x1) - f.a.x1, wy = static_cast<Lang>(f.m.x2) - f.a.x2;
    const Lang l = laenge(vx, vy);
    const Lang quer = std::fabs(wx * vy - wy * vx) / l;
    const Lang zuA = laenge(wx, wy);
    const Lang zuB = laenge(static_cast<Lang>(f.m.x1) - f.b.x1, static_cast<Lang>(f.m.x2) - f.b.x2);
    if (std::fabs(quer - f.r) < rand || std::fabs(zuA - f.r) < rand || std::fabs(zuB - f.r) < rand) return -1;
    if (quer > f.r) return 0;
    const Lang fuss = (wx * vx + wy * vy) / (l * l);
    const Lang halb = std::sqrt((f.r - quer) * (f.r + quer)) / l;
    int n = 0;
    for (const Lang t : {fuss - halb, fuss + halb}) n += t >= 0 && t <= 1;
    return n;
}

// The distance of p from the segment and from the circle.
std::pair<Lang, Lang> abstaende(const Fall& f, const Vektor& p) {
    const Lang vx = static_cast<Lang>(f.b.x1) - f.a.x1, vy = static_cast<Lang>(f.b.x2) - f.a.x2;
    const Lang wx = static_cast<Lang>(p.x1) - f.a.x1, wy = static_cast<Lang>(p.x2) - f.a.x2;
    const Lang t = std::clamp((wx * vx + wy * vy) / (vx * vx + vy * vy), Lang{0}, Lang{1});
    const Lang zurStrecke = laenge(wx - t * vx, wy - t * vy);
    const Lang zumKreis = std::fabs(laenge(static_cast<Lang>(p.x1) - f.m.x1, static_cast<Lang>(p.x2) - f.m.x2) - f.r);
    return {zurStrecke, zumKreis};
}

struct Befund {
    long faelle = 0, offen = 0, falsch = 0;
    // The largest distances from the segment and from the circle, in units of 2^-53 of the largest size.
    Lang strecke = 0, kreis = 0;
};

Befund durchmustern(long anzahl, unsigned long long saat) {
    std::mt19937_64 zufall(saat);
    Befund b;
    for (long i = 0; i < anzahl; ++i) {
        const Fall f = zufallsFall(zufall);
        const int soll = sollAnzahl(f);
        if (soll < 0) {
            ++b.offen;
            continue;
        }
        ++b.faelle;
        punkt("A", f.a.x1, f.a.x2);
        punkt("B", f.b.x1, f.b.x2);
        strecke("s", "A", "B");
        kreis("k", f.m.x1, f.m.x2, f.r);
        lok = true;
        streckenKreisSchnitt("S", "s", "k");
        std::vector<std::string> neu;
        for (const auto& [n, p] : punktListe)
            if (n != "A" && n != "B" && n != "kM") neu.push_back(n);
        if (!lok || static_cast<int>(neu.size()) != soll) ++b.falsch;
        const Lang einheit = std::ldexp(Lang{1}, -53) * groesse(f);
        for (const std::string& n : neu) {
            const auto [zurStrecke, zumKreis] = abstaende(f, pos(n));
            b.strecke = std::max(b.strecke, zurStrecke / einheit);
            b.kreis = std::max(b.kreis, zumKreis / einheit);
            loesche(n);
        }
        for (const char* n : {"s", "k", "A", "B", "kM"}) loesche(n);
    }
    return b;
}

// Every crossing is counted right and lies on both figures within a few units of rounding of the
// largest number involved. ZW_STRECKE_KREIS_FAELLE asks for a longer run and prints its figures.
TEST_F(StreckeKreis, ZufaelligeFiguren) {
    const char* wunsch = std::getenv("ZW_STRECKE_KREIS_FAELLE");
    const long anzahl = wunsch ? std::atol(wunsch) : 3000;
    const Befund b = durchmustern(anzahl, 46);
    EXPECT_EQ(b.falsch, 0);
    EXPECT_LE(b.strecke, 64);
    EXPECT_LE(b.kreis, 64);
    EXPECT_GT(b.faelle, anzahl * 9 / 10);
    if (wunsch)
        std::cout << b.faelle << " Fälle (" << b.offen << " zu knapp übersprungen), " << b.falsch
                  << " mit falscher Anzahl; größter Abstand von der Strecke " << static_cast<double>(b.strecke)
                  << ", vom Kreis " << static_cast<double>(b.kreis) << " Einheiten von 2^-53 der größten Zahl\n";
}

}  // namespace
