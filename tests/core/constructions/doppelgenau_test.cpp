#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "pruefen.h"
#include "support/fixture.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

// The constructions work out their positions in double-double: what coincides by construction is one
// position, and a point 1e-6 of the figure beside it is not, at every size and far from the origin. The
// answers are worked out here independently, in long double at size 1.
namespace {

class Doppelgenau : public ZwTest {};

using L = long double;

struct Ort {
    L x, y;
};

// ---- the figure, typed as decimal texts ----------------------------------------------------------

// Where a figure of size 1 is placed: scaled by 10^k and moved by o along both axes.
struct Lage {
    long long o;
    int k;
    L s() const { return std::pow(10.0L, static_cast<L>(k)); }
    Genau sG() const { return zehnerpotenzMal(Genau(1.0), k); }
};

// The decimal text of o + v·10^(k − 4), exact: the figure's coordinates are whole multiples of 1e-4.
std::string dezimal(const Lage& l, long long v) {
    const int stellen = l.k < 4 ? 4 - l.k : 0;
    __int128 zehn = 1;
    for (int i = 0; i < stellen; ++i) zehn *= 10;
    __int128 wert = static_cast<__int128>(l.o) * zehn;
    __int128 teil = v;
    for (int i = 0; i < l.k - 4 + stellen; ++i) teil *= 10;
    wert += teil;
    const bool negativ = wert < 0;
    if (negativ) wert = -wert;
    std::string ziffern;
    do {
        ziffern.insert(ziffern.begin(), static_cast<char>('0' + static_cast<int>(wert % 10)));
        wert /= 10;
    } while (wert > 0);
    while (static_cast<int>(ziffern.size()) <= stellen) ziffern.insert(ziffern.begin(), '0');
    if (stellen > 0) ziffern.insert(ziffern.size() - static_cast<std::size_t>(stellen), ".");
    return (negativ ? "-" : "") + ziffern;
}

// The point n at (x, y)·1e-4 of the figure of size 1, typed.
void tippe(const Lage& l, const std::string& n, long long x, long long y) {
    lok = true;
    genPunktX(n, dezimal(l, x), dezimal(l, y));
    ASSERT_TRUE(lok) << message;
}

// The position of the figure of size 1 at p, in double-double.
GVektor platziert(const Lage& l, const Ort& p) {
    const auto genauVon = [](L v) {
        const double hoch = static_cast<double>(v);
        return Genau(hoch) + Genau(static_cast<double>(v - hoch));
    };
    const Genau o(static_cast<double>(l.o));
    return GVektor(o + l.sG() * genauVon(p.x), o + l.sG() * genauVon(p.y));
}

// The position of the point n brought back to the figure of size 1.
Ort zurueck(const Lage& l, const std::string& n) {
    const GVektor v = punktListe.at(n).ort();
    const Genau o(static_cast<double>(l.o));
    return {static_cast<L>(grob((v.x1 - o) / l.sG())), static_cast<L>(grob((v.x2 - o) / l.sG()))};
}

// The corners of the triangle d, the point P outside the circle k about M of radius 0.3, and Q and R in
// the angle BAC above the line g through A and B; h runs through A and C, a through B and C.
constexpr Ort A{0.1L, 0.2L}, B{1.1L, 0.3L}, C{0.4L, 1.0L}, P{1.5L, 1.2L}, M{0.5L, 0.5L}, Q{0.6L, 0.5L}, R{0.7L, 0.9L};
constexpr L radius = 0.3L;

void figur(const Lage& l) {
    tippe(l, "A", 1000, 2000);
    tippe(l, "B", 11000, 3000);
    tippe(l, "C", 4000, 10000);
    tippe(l, "P", 15000, 12000);
    tippe(l, "M", 5000, 5000);
    tippe(l, "Q", 6000, 5000);
    tippe(l, "R", 7000, 9000);
    genKreis0("k", "M", dezimal({0, l.k}, 3000));
    eindrecken(Dreieck("d", "A", "B", "C"));
    genGerade("g", "A", "B");
    genGerade("h", "A", "C");
    genGerade("a", "B", "C");
    einstrecken(Strecke("sAB", "A", "B"));
    ASSERT_TRUE(lok) << message;
}

// ---- the answers at size 1, in long double -------------------------------------------------------

Ort operator+(Ort p, Ort q) { return {p.x + q.x, p.y + q.y}; }
Ort operator-(Ort p, Ort q) { return {p.x - q.x, p.y - q.y}; }
Ort operator*(L f, Ort p) { return {f * p.x, f * p.y}; }
L punkt(Ort p, Ort q) { return p.x * q.x + p.y * q.y; }
L laenge(Ort p) { return std::hypot(p.x, p.y); }
Ort quer(Ort p) { return {-p.y, p.x}; }

Ort fuss(Ort p, Ort a, Ort b) { return a + (punkt(p - a, b - a) / punkt(b - a, b - a)) * (b - a); }
Ort mitte(Ort p, Ort q) { return 0.5L * (p + q); }

Ort umkreismitte() {
    const Ort b = B - A, c = C - A;
    const L d = 2 * (b.x * c.y - b.y * c.x);
    const L bb = punkt(b, b), cc = punkt(c, c);
    return A + Ort{(c.y * bb - b.y * cc) / d, (b.x * cc - c.x * bb) / d};
}
Ort inkreismitte() {
    const L a = laenge(C - B), b = laenge(A - C), c = laenge(B - A);
    return (1 / (a + b + c)) * (a * A + b * B + c * C);
}
Ort hoehenschnitt() { return A + B + C - 2.0L * umkreismitte(); }
Ort schwerpunkt() { return (1.0L / 3) * (A + B + C); }

// The touching points of the tangents from P to k, the one with the smaller x first.
std::array<Ort, 2> beruehrpunkte() {
    const Ort d = P - M;
    const L dd = punkt(d, d);
    const Ort f = M + (radius * radius / dd) * d;
    const Ort q = (radius * std::sqrt(dd - radius * radius) / dd) * quer(d);
    std::array<Ort, 2> t{f - q, f + q};
    if (t[0].x > t[1].x) std::swap(t[0], t[1]);
    return t;
}

// The centres of the circles through Q touching g and h: on the bisector of the angle at A that holds Q.
std::array<Ort, 2> beruehrkreismitten() {
    const Ort u = (1 / laenge(B - A)) * (B - A), v = (1 / laenge(C - A)) * (C - A), d = Q - A;
    const Ort w0 = u + v;
    const Ort w = (1 / laenge(w0)) * w0;
    const L sinus = std::fabs(w.x * u.y - w.y * u.x);
    const L cos2 = 1 - sinus * sinus, b = punkt(w, d), dd = punkt(d, d);
    const L wurzel = std::sqrt(b * b - cos2 * dd);
    return {A + ((b - wurzel) / cos2) * w, A + ((b + wurzel) / cos2) * w};
}

// Of the two centres, the one the circle n was given: which circle is named first is the construction's
// own choice.
Ort beruehrkreismitte(const Lage& l, const std::string& n) {
    const std::array<Ort, 2> m = beruehrkreismitten();
    const Ort ist = zurueck(l, kreisListe.at(n).zentrum);
    return laenge(ist - m[0]) <= laenge(ist - m[1]) ? m[0] : m[1];
}

// The point where the circle through Q and R touches g: |ST|² = |SQ|·|SR| from the crossing S of QR
// and g, on the side of the feet.
Ort beruehrpunktAnG() {
    const Ort r = R - Q, g = B - A;
    const L t = ((A.x - Q.x) * g.y - (A.y - Q.y) * g.x) / (r.x * g.y - r.y * g.x);
    const Ort s = Q + t * r;
    const L l = std::sqrt(laenge(Q - s) * laenge(R - s));
    const Ort u = (1 / laenge(g)) * g;
    return s + ((punkt(fuss(Q, A, B) - s, u) >= 0 ? l : -l) * u);
}

// ---- judgements ------------------------------------------------------------------------------------

enum class Urteil { aufGerade, aufKreis, einOrt };

struct Pruefung {
    Urteil art;
    std::string punkt, figur;
    // Where the point lies by construction, at size 1, for the figure placed so.
    std::function<Ort(const Lage&)> soll;
};

// The judgement the program gives, for the point n.
bool urteil(const Pruefung& p, const std::string& n) {
    switch (p.art) {
        case Urteil::aufGerade: return geradenListe.at(p.figur).enthaeltPunkt(n);
        case Urteil::aufKreis: return kreisListe.at(p.figur).enthaeltPunkt(n);
        case Urteil::einOrt: return punktListe.at(n).dist(punktListe.at(p.figur)) == 0;
    }
    return false;
}

// A direction away from the figure at the point's position: across the line, along the radius, or any.
Ort weg(const Pruefung& p, const Lage& l, const Ort& soll) {
    if (p.art == Urteil::aufGerade) {
        const Gerade& g = geradenListe.at(p.figur);
        const L n = std::hypot(static_cast<L>(g.a), static_cast<L>(g.b));
        return {g.a / n, g.b / n};
    }
    if (p.art == Urteil::aufKreis) {
        const Ort d = soll - zurueck(l, kreisListe.at(p.figur).zentrum);
        return (1 / laenge(d)) * d;
    }
    return {0.6L, 0.8L};
}

struct Fall {
    const char* was;
    std::function<void()> bauen;
    std::vector<Pruefung> pruefungen;
};

const std::vector<Fall>& faelle() {
    static const std::vector<Fall> f{
        {"Die Mittelsenkrechten gehen durch den Umkreismittelpunkt",
         [] {
             genDreiecksMittelsenkrechten("m", "d");
             genUmkreis("u", "d");
         },
         {{Urteil::aufGerade, "Md", "mC", [](const Lage&) { return umkreismitte(); }},
          {Urteil::einOrt, "M_u", "Md", [](const Lage&) { return umkreismitte(); }},
          {Urteil::aufKreis, "C", "u", [](const Lage&) { return C; }}}},
        {"Die Winkelhalbierenden gehen durch den Inkreismittelpunkt",
         [] {
             genDreiecksWinkelhalbierende("w", "d");
             genInkreis("i", "d");
             genLotFusspunkt("Ta", "I", "a");
         },
         {{Urteil::aufGerade, "I", "wC", [](const Lage&) { return inkreismitte(); }},
          {Urteil::einOrt, "Mi", "I", [](const Lage&) { return inkreismitte(); }},
          {Urteil::aufKreis, "Ta", "i", [](const Lage&) { return fuss(inkreismitte(), B, C); }}}},
        {"Die Tangente berührt ihren Kreis, und die Tangente im Berührpunkt geht durch P",
         [] {
             kreisTangenten("t", "P", "k");
             genLotFusspunkt("Ft", "M", "t");
             kreisTangenten("s", "Bt", "k");
         },
         {{Urteil::aufKreis, "Bt", "k", [](const Lage&) { return beruehrpunkte()[0]; }},
          {Urteil::aufKreis, "Bt2", "k", [](const Lage&) { return beruehrpunkte()[1]; }},
          {Urteil::einOrt, "Ft", "Bt", [](const Lage&) { return beruehrpunkte()[0]; }},
          {Urteil::aufGerade, "P", "s", [](const Lage&) { return P; }}}},
        {"Die Eulergerade geht durch Schwerpunkt, Höhenschnittpunkt und Umkreismittelpunkt",
         [] {
             genEulergerade("e", "d");
             genDreiecksHoehen("h", "d");
             genMittelPunkt("Ma", "B", "C");
             genMittelPunkt("Mb", "C", "A");
             genGerade("sa", "A", "Ma");
             genGerade("sb", "B", "Mb");
             geradenSchnitt("X", "sa", "sb");
         },
         {{Urteil::aufGerade, "H_d", "e", [](const Lage&) { return hoehenschnitt(); }},
          {Urteil::einOrt, "H", "H_d", [](const Lage&) { return hoehenschnitt(); }},
          {Urteil::einOrt, "X", "S_d", [](const Lage&) { return schwerpunkt(); }},
          {Urteil::aufGerade, "X", "e", [](const Lage&) { return schwerpunkt(); }}}},
        {"Der Feuerbachkreis geht durch die Seitenmitten und die Höhenfußpunkte",
         [] {
             genFeuerbachkreis("f", "d");
             genDreiecksHoehen("h", "d");
             genMittelPunkt("Mc", "A", "B");
         },
         {{Urteil::aufKreis, "FA", "f", [](const Lage&) { return fuss(A, B, C); }},
          {Urteil::aufKreis, "FC", "f", [](const Lage&) { return fuss(C, A, B); }},
          {Urteil::aufKreis, "Mc", "f", [](const Lage&) { return mitte(A, B); }}}},
        {"Lotfußpunkt und Senkrechte treffen sich auf der Geraden",
         [] {
             genLotFusspunkt("F", "P", "g");
             genSenkrechte("n", "g", "P");
             geradenSchnitt("Y", "n", "g");
         },
         {{Urteil::einOrt, "Y", "F", [](const Lage&) { return fuss(P, A, B); }},
          {Urteil::aufGerade, "F", "g", [](const Lage&) { return fuss(P, A, B); }}}},
        {"Die Mittellinie ist parallel zur Seite",
         [] {
             genMittelPunkt("Ma", "B", "C");
             genMittelPunkt("Mb", "C", "A");
             genParalleleDurchPunkt("p", "g", "Mb");
         },
         {{Urteil::aufGerade, "Ma", "p", [](const Lage&) { return mitte(B, C); }}}},
        {"Der Thaleskreis über AB geht durch den Fußpunkt von A auf BC, der Fasskreis durch A und B",
         [] {
             genThaleskreis("th", "A", "B");
             genLotFusspunkt("Fa", "A", "a");
             genFasskreis("fk", "sAB", "60");
         },
         {{Urteil::aufKreis, "Fa", "th", [](const Lage&) { return fuss(A, B, C); }},
          {Urteil::aufKreis, "A", "fk", [](const Lage&) { return A; }},
          {Urteil::aufKreis, "B", "fk", [](const Lage&) { return B; }}}},
        {"Die Kreise durch Q an g und h berühren beide Geraden",
         [] {
             genKreiseDurchPunktAnZweiGeraden("kt", "Q", "g", "h");
             if (!istKreis("kt") || !istKreis("kt2")) return;
             genLotFusspunkt("Mt", kreisListe.at("kt").zentrum, "h");
             genLotFusspunkt("Gt", kreisListe.at("kt").zentrum, "g");
             genLotFusspunkt("Gt2", kreisListe.at("kt2").zentrum, "g");
         },
         {{Urteil::aufKreis, "Q", "kt", [](const Lage&) { return Q; }},
          {Urteil::aufKreis, "Q", "kt2", [](const Lage&) { return Q; }},
          {Urteil::aufKreis, "Gt", "kt", [](const Lage& l) { return fuss(beruehrkreismitte(l, "kt"), A, B); }},
          {Urteil::aufKreis, "Gt2", "kt2", [](const Lage& l) { return fuss(beruehrkreismitte(l, "kt2"), A, B); }},
          {Urteil::aufKreis, "Mt", "kt", [](const Lage& l) { return fuss(beruehrkreismitte(l, "kt"), A, C); }}}},
        {"Der Kreis durch Q und R berührt g",
         [] {
             genKreisDurchZweiPunktAnGerade("kz", "Q", "R", "g");
             if (istKreis("kz")) genLotFusspunkt("Gz", kreisListe.at("kz").zentrum, "g");
         },
         {{Urteil::aufKreis, "R", "kz", [](const Lage&) { return R; }},
          {Urteil::aufKreis, "Gz", "kz", [](const Lage&) { return beruehrpunktAnG(); }}}},
    };
    return f;
}

// Sizes from 1e-6 to 1e12 about the origin, and 1e9 and 1e12 away from it, where the doubles of a small
// figure are a few units of their last place apart or one number: its typed texts keep their digits.
std::vector<Lage> lagen() {
    std::vector<Lage> l;
    for (const long long o : {0LL, 1000000000LL, 1000000000000LL})
        for (const int k : {-6, -3, 0, 3, 6, 12}) l.push_back({o, k});
    return l;
}

TEST_F(Doppelgenau, ZusammenfallendeLagenBeiJederGroesseUndFernAbDemUrsprung) {
    for (const Lage& l : lagen())
        for (const Fall& f : faelle()) {
            SCOPED_TRACE(std::string(f.was) + ", Größe 1e" + std::to_string(l.k) + ", Abstand " + std::to_string(l.o));
            plattform = frischerZustand();
            figur(l);
            lok = true;
            message.clear();
            f.bauen();
            ASSERT_TRUE(lok) << message;
            for (const Pruefung& p : f.pruefungen) {
                SCOPED_TRACE(p.punkt + " und " + p.figur);
                ASSERT_TRUE(istPunkt(p.punkt)) << message;
                const Ort soll = p.soll(l);
                // Where the construction put it, against the answer worked out here.
                const Ort ist = zurueck(l, p.punkt);
                EXPECT_NEAR(static_cast<double>(ist.x), static_cast<double>(soll.x), 1e-10);
                EXPECT_NEAR(static_cast<double>(ist.y), static_cast<double>(soll.y), 1e-10);
                EXPECT_TRUE(urteil(p, p.punkt));
                // A point 1e-6 of the figure beside it is not on the figure, and not the other point.
                const Ort neben = soll + 1e-6L * weg(p, l, soll);
                einpunkten(Punkt("Daneben", platziert(l, neben)));
                EXPECT_FALSE(urteil(p, "Daneben"));
                loesche("Daneben");
            }
        }
}

// ---- a point rebuilt a thousand times --------------------------------------------------------------

// Program lines written as text: "code text text … | n1 n2 n3", lines apart by ";", "" an empty text.
std::vector<CodeZeile> programmAus(const std::string& text) {
    std::vector<CodeZeile> zeilen;
    std::stringstream zeilenText(text);
    std::string zeile;
    while (std::getline(zeilenText, zeile, ';')) {
        std::stringstream w(zeile);
        std::vector<std::string> t;
        std::array<double, 3> nummer{0, 0, 0};
        std::string wort;
        std::size_t zahlen = 0;
        bool nachStrich = false;
        while (w >> wort) {
            if (wort == "|") nachStrich = true;
            else if (nachStrich && zahlen < 3) nummer[zahlen++] = std::stod(wort);
            else t.push_back(wort == "\"\"" ? std::string() : wort);
        }
        if (t.empty()) continue;
        std::array<std::string, 4> ziel;
        for (std::size_t i = 1; i < t.size() && i <= 4; ++i) ziel[i - 1] = t[i];
        zeilen.emplace_back(*befehlAus(std::stoi(t[0])), ziel, nummer);
    }
    return zeilen;
}

void laufen(const std::string& text) {
    int nr = 0;
    for (const CodeZeile& z : programmAus(text)) zeileErsetzen(++nr, z);
    aktualisiereZeilennummer();
    programmStarten();
}

double formel(const std::string& n) {
    lok = true;
    return formelListe.at(n).wert();
}

// A point X of the circle k is rebuilt a thousand times as the foot of the centre on the tangent at X:
// each pass judges anew whether X lies on k (one tangent, not two). It stays one with X as typed, and
// two with the point Y 1e-6 beside it, at the drawing's size, about the origin and far from it, where
// the doubles of X and Y are one number.
TEST_F(Doppelgenau, TausendmalNeuGebautBleibtEinOrt) {
    for (const long long o : {0LL, 1000000000LL, 1000000000000LL}) {
        SCOPED_TRACE("Abstand " + std::to_string(o));
        plattform = frischerZustand();
        const Lage l{o, 0};
        const auto p = [&](long long v) { return dezimal(l, v); };
        laufen("10 M " + p(5000) + " " + p(5000) + "; 40 k M 0.3; 10 X " + p(6800) + " " + p(7400) + "; 10 X0 " +
               p(6800) + " " + p(7400) + "; 10 Y " + p(6800) + " " + dezimal({o, -2}, 740001) +
               "; 4 \"\" 1000; 24 t \"\" X k; 13 Z \"\" M t; 1 \"\" t; 65 \"\" X Z; 1 \"\" Z; 5; "
               "243 q X X0 | 0 0 1; 232 dy X Y | 0 0 1; 238 ak X k | 0 0 1; 21 l \"\" X Y");
        ASSERT_TRUE(lok) << message;
        EXPECT_EQ(punktListe.at("X").dist(punktListe.at("X0")), 0.0);
        EXPECT_EQ(formel("q"), 1.0);
        EXPECT_NEAR(formel("dy"), 1e-6, 1e-15);
        EXPECT_EQ(formel("ak"), 1.0);
        EXPECT_TRUE(istGerade("l"));
        EXPECT_FALSE(istPunkt("Bt"));
    }
}

// ---- the touching circles far from the origin ------------------------------------------------------

// The crossing X of g and hh is A itself, 0.56 from Pp: it is the crossing, and Pp lies 0.56 from it,
// whether the figure lies about the origin or at 1e10 or 1e12; the circles through Pp touching g and hh
// have the radii worked out by hand.
TEST_F(Doppelgenau, BeruehrkreiseFernAbDemUrsprung) {
    for (const long long o : {0LL, 10000000000LL, 1000000000000LL}) {
        SCOPED_TRACE("Abstand " + std::to_string(o));
        plattform = frischerZustand();
        const Lage l{o, 0};
        const auto p = [&](long long x, long long y) { return dezimal(l, x) + " " + dezimal(l, y); };
        laufen("10 A " + p(0, 0) + "; 10 B " + p(10000, 1000) + "; 10 C " + p(2000, 9000) + "; 10 Pp " + p(4500, 3300) +
               "; 21 g \"\" A B; 21 hh \"\" A C; 70 X \"\" g hh; 243 q X Pp | 0 0 1; 44 kt Pp g hh");
        ASSERT_TRUE(lok) << message;
        EXPECT_EQ(formel("q"), 0.0);
        EXPECT_EQ(punktListe.at("X").dist(punktListe.at("A")), 0.0);
        ASSERT_TRUE(istKreis("kt") && istKreis("kt2")) << message;
        // At size 1: P = (0.45, 0.33) in the angle between (1, 0.1) and (0.2, 0.9) at the origin.
        const Ort u{1 / std::sqrt(1.01L), 0.1L / std::sqrt(1.01L)}, v{0.2L / std::sqrt(0.85L), 0.9L / std::sqrt(0.85L)};
        const Ort w = (1 / laenge(u + v)) * (u + v), d{0.45L, 0.33L};
        const L sinus = std::fabs(w.x * u.y - w.y * u.x), cos2 = 1 - sinus * sinus, b = punkt(w, d);
        const L wurzel = std::sqrt(b * b - cos2 * punkt(d, d));
        const L r1 = sinus * (b - wurzel) / cos2, r2 = sinus * (b + wurzel) / cos2;
        EXPECT_NEAR(r1, 0.2077L, 1e-4L);
        EXPECT_NEAR(r2, 0.7843L, 1e-4L);
        // Which of the two is named first is the construction's choice.
        const double k1 = kreisListe.at("kt").radius, k2 = kreisListe.at("kt2").radius;
        EXPECT_NEAR(std::min(k1, k2), static_cast<double>(r1), 1e-12);
        EXPECT_NEAR(std::max(k1, k2), static_cast<double>(r2), 1e-12);
    }
}

}  // namespace
