#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

// The special points of a triangle from its side lengths alone: a = |BC|, b = |CA|, c = |AB|.
struct Masse {
    Vektor A, B, C;
    double a, b, c, s, flaeche;

    Masse(Vektor A_, Vektor B_, Vektor C_) : A(A_), B(B_), C(C_) {
        a = std::hypot(B.x1 - C.x1, B.x2 - C.x2);
        b = std::hypot(C.x1 - A.x1, C.x2 - A.x2);
        c = std::hypot(A.x1 - B.x1, A.x2 - B.x2);
        s = (a + b + c) / 2;
        flaeche = std::sqrt(s * (s - a) * (s - b) * (s - c));
    }
    // The point with barycentric weights wa, wb, wc.
    Vektor gewichtet(double wa, double wb, double wc) const {
        const double w = wa + wb + wc;
        return Vektor((wa * A.x1 + wb * B.x1 + wc * C.x1) / w, (wa * A.x2 + wb * B.x2 + wc * C.x2) / w);
    }
    Vektor inkreis() const { return gewichtet(a, b, c); }
    double inradius() const { return flaeche / s; }
    // The excircles opposite A, B and C.
    Vektor ankreis(int i) const {
        return i == 0 ? gewichtet(-a, b, c) : i == 1 ? gewichtet(a, -b, c) : gewichtet(a, b, -c);
    }
    double ankreisradius(int i) const { return flaeche / (s - (i == 0 ? a : i == 1 ? b : c)); }
    Vektor umkreis() const {
        const double a2 = a * a, b2 = b * b, c2 = c * c;
        return gewichtet(a2 * (b2 + c2 - a2), b2 * (c2 + a2 - b2), c2 * (a2 + b2 - c2));
    }
    double umradius() const { return a * b * c / (4 * flaeche); }
    // Euler: H = A + B + C − 2·O.
    Vektor hoehenschnitt() const {
        const Vektor o = umkreis();
        return Vektor(A.x1 + B.x1 + C.x1 - 2 * o.x1, A.x2 + B.x2 + C.x2 - 2 * o.x2);
    }
    // The feet of the altitudes from A, B and C, by the projections of the neighbouring sides.
    Vektor fuss(int i) const {
        auto auf = [](const Vektor& von, const Vektor& bis, double t) {
            return Vektor(von.x1 + t * (bis.x1 - von.x1), von.x2 + t * (bis.x2 - von.x2));
        };
        if (i == 0) return auf(B, C, (a * a + c * c - b * b) / (2 * a * a));
        if (i == 1) return auf(C, A, (b * b + a * a - c * c) / (2 * b * b));
        return auf(A, B, (c * c + b * b - a * a) / (2 * c * c));
    }
};

struct Fall {
    std::string name;
    Vektor A, B, C;
};

Vektor drehe(double x, double y) {
    const double w = 20 * std::acos(-1.0) / 180;
    return Vektor(1 + x * std::cos(w) - y * std::sin(w), -2 + x * std::sin(w) + y * std::cos(w));
}

// Sides 4, 5 and 6 in general position; 3, 4, 5 with its right angle at A, clockwise and with a
// vertical side; an equilateral one.
const std::vector<Fall>& dreiecke() {
    static const std::vector<Fall> f = {
        {"4-5-6", drehe(0, 0), drehe(6, 0), drehe(3.75, std::sqrt(25 - 3.75 * 3.75))},
        {"3-4-5", Vektor(0, 0), Vektor(0, 3), Vektor(4, 0)},
        {"gleichseitig", Vektor(-1, 0), Vektor(1, 0), Vektor(0, std::sqrt(3.0))},
    };
    return f;
}

class Dreieckskonstruktionen : public ZwTest {
protected:
    // The triangle d00 with the corners A, B and C.
    Masse lege(const Fall& f) {
        plattform = frischerZustand();
        punkt("A", f.A.x1, f.A.x2);
        punkt("B", f.B.x1, f.B.x2);
        punkt("C", f.C.x1, f.C.x2);
        dreieck("d00", "A", "B", "C");
        return Masse(f.A, f.B, f.C);
    }
};

std::set<std::string> namen() {
    std::set<std::string> n;
    for (const auto& [name, art] : zw::index) n.insert(name);
    return n;
}

std::set<std::string> mit(std::set<std::string> n, const std::vector<std::string>& dazu) {
    n.insert(dazu.begin(), dazu.end());
    return n;
}

void erwartePunkt(const std::string& pn, const Vektor& v, const std::string& fall) {
    ASSERT_TRUE(istPunkt(pn)) << pn << " " << fall;
    EXPECT_NEAR(punktListe.at(pn).x, v.x1, 1e-9) << pn << " " << fall;
    EXPECT_NEAR(punktListe.at(pn).y, v.x2, 1e-9) << pn << " " << fall;
}

void erwarteKreis(const std::string& kn, const Vektor& m, double r, const std::string& fall) {
    ASSERT_TRUE(istKreis(kn)) << kn << " " << fall;
    erwartePunkt(kreisListe.at(kn).zentrum, m, fall);
    EXPECT_NEAR(kreisListe.at(kn).radius, r, 1e-9) << kn << " " << fall;
}

// The distance of a position from a registered line.
double abstand(const std::string& gn, const Vektor& v) {
    const Gerade& g = geradenListe.at(gn);
    return std::fabs(g.a * v.x1 + g.b * v.x2 - g.c) / std::hypot(g.a, g.b);
}

TEST_F(Dreieckskonstruktionen, WinkelhalbierendeUndInkreismittelpunkt) {
    for (const Fall& f : dreiecke()) {
        const Masse m = lege(f);
        const auto vorher = namen();
        genDreiecksWinkelhalbierende("", "d00");
        EXPECT_TRUE(lok) << f.name;
        EXPECT_EQ(message, "Der Schnittpunkt I der Geraden wA und wB wurde definiert.");
        EXPECT_EQ(namen(), mit(vorher, {"wA", "wB", "wC", "I"})) << f.name;
        erwartePunkt("I", m.inkreis(), f.name);
        const Vektor ecke[3] = {m.A, m.B, m.C};
        const char* linie[3] = {"wA", "wB", "wC"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(abstand(linie[i], ecke[i]), 0, 1e-9) << linie[i] << " " << f.name;
            EXPECT_NEAR(abstand(linie[i], m.inkreis()), 0, 1e-9) << linie[i] << " " << f.name;
        }
    }
}

TEST_F(Dreieckskonstruktionen, WinkelhalbierendeMitVorsilbe) {
    lege(dreiecke()[0]);
    genDreiecksWinkelhalbierende("b", "d00");
    for (const char* n : {"bA", "bB", "bC"}) EXPECT_TRUE(istGerade(n)) << n;
    EXPECT_EQ(message, "Der Schnittpunkt I der Geraden bA und bB wurde definiert.");
}

// A second run finds its names taken; its incentre comes from its own lines, so it follows a corner
// that moved in between.
TEST_F(Dreieckskonstruktionen, ZweiterLaufNachVerschobenerEcke) {
    lege(dreiecke()[0]);
    genDreiecksWinkelhalbierende("", "d00");
    const Vektor alt = punktListe.at("I").ortsvektor();
    punkt("C", 2, 7);
    const Masse neu(punktListe.at("A").ortsvektor(), punktListe.at("B").ortsvektor(), Vektor(2, 7));
    const std::string in2 = empfohlenerName(grafikArt::punkt);
    const auto vorher = namen();
    genDreiecksWinkelhalbierende("", "d00");
    EXPECT_TRUE(lok);
    EXPECT_EQ(namen().size(), vorher.size() + 4);
    erwartePunkt(in2, neu.inkreis(), "verschoben");
    EXPECT_EQ(message.find("Der Schnittpunkt " + in2 + " der Geraden "), 0u) << message;
    EXPECT_EQ(message.find("wA"), std::string::npos) << message;
    // the first run's objects are untouched
    EXPECT_EQ(punktListe.at("I").ortsvektor(), alt);
}

TEST_F(Dreieckskonstruktionen, Hoehen) {
    for (const Fall& f : dreiecke()) {
        const Masse m = lege(f);
        const auto vorher = namen();
        genDreiecksHoehen("h", "d00");
        EXPECT_TRUE(lok) << f.name;
        EXPECT_EQ(message, "Die Höhen im Dreieck d00, ihre Fußpunkte FA,FB, FC und ihr Schnittpunkt H wurden "
                           "eingezeichnet. ");
        // the side lines and the two altitude lines are gone
        EXPECT_EQ(namen(), mit(vorher, {"FA", "FB", "FC", "hA", "hB", "hC", "H"})) << f.name;
        const char* ecke[3] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            const std::string fuss = std::string("F") + ecke[i];
            erwartePunkt(fuss, m.fuss(i), f.name);
            const Strecke& s = streckenListe.at(std::string("h") + ecke[i]);
            EXPECT_EQ(s.von, ecke[i]);
            EXPECT_EQ(s.bis, fuss);
        }
        erwartePunkt("H", m.hoehenschnitt(), f.name);
    }
}

TEST_F(Dreieckskonstruktionen, HoehenOhneVorsilbeUndZweimal) {
    const Masse m = lege(dreiecke()[0]);
    genDreiecksHoehen("", "d00");
    EXPECT_TRUE(lok);
    ASSERT_EQ(streckenListe.size(), 3u);
    std::set<std::string> ecken;
    for (const auto& [n, s] : streckenListe) ecken.insert(s.von);
    EXPECT_EQ(ecken, (std::set<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(istPunkt("H"));

    // The names of the first run are taken: the feet and the orthocentre get recommended names.
    genDreiecksHoehen("", "d00");
    EXPECT_TRUE(lok);
    ASSERT_EQ(streckenListe.size(), 6u);
    std::vector<std::string> neueFuesse;
    for (const auto& [n, s] : streckenListe)
        if (s.bis != "FA" && s.bis != "FB" && s.bis != "FC") neueFuesse.push_back(s.bis);
    ASSERT_EQ(neueFuesse.size(), 3u);
    EXPECT_EQ(std::set<std::string>(neueFuesse.begin(), neueFuesse.end()).size(), 3u);
    for (const auto& [n, s] : streckenListe) {
        const int i = s.von == "A" ? 0 : s.von == "B" ? 1 : 2;
        erwartePunkt(s.bis, m.fuss(i), n);
    }
    EXPECT_NE(message.find("ihre Fußpunkte "), std::string::npos);
    EXPECT_EQ(message.find("FA"), std::string::npos) << message;
    EXPECT_EQ(message.find("und ihr Schnittpunkt H "), std::string::npos) << message;
}

// Corners in one position leave a side without a line: that altitude gets no foot and no segment,
// and the command fails with the reason of the step that failed.
TEST_F(Dreieckskonstruktionen, HoehenOhneSeite) {
    punkt("A", 0, 0);
    punkt("B", 4, 0);
    punkt("C", 4, 0);
    dreieck("d", "A", "B", "C");
    genDreiecksHoehen("h", "d");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Stützpunkte müssen verschieden sein.");
    EXPECT_FALSE(istStrecke("hA"));
    for (const auto& [n, s] : streckenListe) {
        EXPECT_TRUE(istPunkt(s.von)) << n;
        EXPECT_TRUE(istPunkt(s.bis)) << n;
    }
    EXPECT_TRUE(geradenListe.empty());
}

TEST_F(Dreieckskonstruktionen, Inkreis) {
    for (const Fall& f : dreiecke()) {
        const Masse m = lege(f);
        const auto vorher = namen();
        genInkreis("", "d00");
        EXPECT_TRUE(lok) << f.name;
        EXPECT_EQ(message, "Der Inkreis i wurde mit Mittelpunkt Mi im Dreieck d00 eingezeichnet.");
        EXPECT_EQ(namen(), mit(vorher, {"i", "Mi"})) << f.name;
        erwarteKreis("i", m.inkreis(), m.inradius(), f.name);
        EXPECT_EQ(kreisListe.at("i").zentrum, "Mi");
    }
}

TEST_F(Dreieckskonstruktionen, InkreisNamen) {
    lege(dreiecke()[0]);
    genInkreis("ki", "d00");
    EXPECT_EQ(kreisListe.at("ki").zentrum, "Mki");

    // The wish "i" is a line: the circle takes the recommended name, the centre keeps "Mi".
    gerade("i", 0, 1, 0);
    const std::string k = empfohlenerName(grafikArt::kreis);
    genInkreis("i", "d00");
    EXPECT_TRUE(lok);
    EXPECT_EQ(kreisListe.at(k).zentrum, "Mi");
    EXPECT_EQ(message, "Der Inkreis " + k + " wurde mit Mittelpunkt Mi im Dreieck d00 eingezeichnet.");
}

TEST_F(Dreieckskonstruktionen, Ankreise) {
    for (const Fall& f : dreiecke()) {
        const Masse m = lege(f);
        const auto vorher = namen();
        genAnkreise("", "d00");
        EXPECT_TRUE(lok) << f.name;
        EXPECT_EQ(message, "Die Ankreis des Dreiecks d00 wurden eingezeichnet.");
        // three circles and their three centres, nothing else
        const auto nachher = namen();
        EXPECT_EQ(nachher.size(), vorher.size() + 6) << f.name;
        const char* kreis[3] = {"kA", "kB", "kC"};
        for (int i = 0; i < 3; ++i) {
            erwarteKreis(kreis[i], m.ankreis(i), m.ankreisradius(i), f.name);
            EXPECT_EQ(vorher.count(kreisListe.at(kreis[i]).zentrum), 0u);
        }
        EXPECT_TRUE(geradenListe.empty()) << f.name;
    }
}

TEST_F(Dreieckskonstruktionen, Umkreis) {
    for (const Fall& f : dreiecke()) {
        const Masse m = lege(f);
        const auto vorher = namen();
        genUmkreis("u", "d00");
        EXPECT_TRUE(lok) << f.name;
        EXPECT_EQ(namen(), mit(vorher, {"u", "M_u"})) << f.name;
        erwarteKreis("u", m.umkreis(), m.umradius(), f.name);
        EXPECT_EQ(message.find("u mit Mittelpunkt M_u und Radius "), 0u) << message;
    }
    // a taken wish: the recommended circle name, and the centre's name follows it
    punkt("v", 9, 9);
    const std::string k = empfohlenerName(grafikArt::kreis);
    genUmkreis("v", "d00");
    EXPECT_EQ(kreisListe.at(k).zentrum, "M_" + k);
}

TEST_F(Dreieckskonstruktionen, Verweigert) {
    punkt("A", 0, 0);
    punkt("B", 1, 1);
    punkt("C", 3, 3);
    dreieck("flach", "A", "B", "C");
    const auto vorher = namen();
    erwarteAbweisungen({
        {[] { genDreiecksWinkelhalbierende("w", "fehlt"); }, "Dreieck fehlt ist nicht bekannt."},
        {[] { genDreiecksWinkelhalbierende("w", "A"); }, "Dreieck A ist nicht bekannt."},
        {[] { genDreiecksHoehen("h", "A"); }, "Des gibt kein Dreieck mit dem Namen A."},
        {[] { genInkreis("i", "fehlt"); }, "Der Inkreis i zu einem Dreieck fehlt konnte nicht erzeugt werden."},
        {[] { genAnkreise("", "B"); }, "Die Ankreise zu einem Dreieck B konnten nicht erzeugt werden."},
        {[] { genUmkreis("u", "fehlt"); }, "Der Umkreis zu einem Dreieck fehlt konnte nicht erzeugt werden."},
    });
    // A flat triangle has no circumcircle: nothing is made, and a run goes on.
    erwarteNichtsGemacht({
        {[] { genUmkreis("u", "flach"); },
         "Die Ecken des Dreiecks flach liegen auf einer Geraden, daher hat es keinen Umkreis."},
    });
    EXPECT_EQ(namen(), vorher);
}

// A triangle on one line has no incircle, no excircles and no incentre: the commands fail, with the
// reason of a failed step and not with their closing sentence, and leave no auxiliary line.
TEST_F(Dreieckskonstruktionen, FlachesDreieck) {
    punkt("A", 0, 0);
    punkt("B", 1, 1);
    punkt("C", 3, 3);
    dreieck("flach", "A", "B", "C");
    struct Befehl {
        void (*aufruf)(const std::string&, const std::string&);
        std::string schluss;
    };
    const Befehl befehle[] = {
        {genInkreis, "Der Inkreis i wurde mit Mittelpunkt Mi im Dreieck flach eingezeichnet."},
        {genAnkreise, "Die Ankreis des Dreiecks flach wurden eingezeichnet."},
        {genDreiecksWinkelhalbierende, ""},
        {genDreiecksHoehen, "Die Höhen im Dreieck flach, ihre Fußpunkte FA,FB, FC und ihr Schnittpunkt H wurden "
                            "eingezeichnet. "},
    };
    for (const Befehl& b : befehle) {
        lok = true;
        message = "";
        b.aufruf("", "flach");
        EXPECT_FALSE(lok) << b.schluss;
        EXPECT_FALSE(message.empty()) << b.schluss;
        EXPECT_NE(message, b.schluss);
        EXPECT_FALSE(istKreis("i"));
        EXPECT_FALSE(istPunkt("I"));
        for (const auto& [n, g] : geradenListe)
            EXPECT_EQ(n.front(), 'w') << n << " " << b.schluss;  // only the bisectors of the bisector command
    }
}

}  // namespace
