// Every geometric command at every scale: one figure per code at size 1 near the origin, run again
// scaled by s and shifted by o. What the scaled run makes, brought back by (v − o) / s, is what the
// first run made within a few units of the rounding of its coordinates; or both runs refuse with the
// same sentence. Below it, the examples the tolerances once answered wrongly, against answers worked
// out here by hand or in long double.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "program/artbefehle.h"
#include "program/katalog.h"
#include "support/fixture.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;

namespace {

// How a number the program computes follows the figure: not at all (a count, an angle, a factor, a
// truth value), as a length, as an area, or as a coordinate; or it is none of the figure's (a variable
// and its function, whose value is not compared).
enum class Mass { zahl, laenge, flaeche, koordinate, ohne };

struct Fall {
    const char* was;
    // Lines "code text text …" separated by ";", the texts in the order of the line's fields; "" is an
    // empty text. The coordinates of point lines (10) and the right side of an equation line (20) follow
    // the figure by themselves; elsewhere a text "~v" is the length s·v and "@v" the coordinate o + s·v,
    // also as members of a list "@v,@w".
    const char* programm;
    // What the formulas and sequences measure; single names may differ.
    Mass mass = Mass::zahl;
    std::vector<std::pair<std::string, Mass>> namen = {};
    // For a code the table cannot hold: why.
    const char* warum = nullptr;
    // How much the figure magnifies the rounding of its coordinates, where a result hangs on the
    // direction of a short part.
    double kondition = 1;
    // Its shortest part, in units of its size: a column where that part keeps fewer than six digits
    // above the rounding of the coordinates is no figure the table can hold.
    double kuerzeste = 0.05;
    // The figure is refused at every size, for the same reason.
    bool abgewiesen = false;
    // The smallest size the figure holds at: a figure drawn by a formula holds only where the formula's
    // results stay above the 1e-7 below which the evaluator zeroes the result of an operation.
    double kleinste = 0;
};

// The figure the rows build on: a triangle, a line, a segment, a ray and a circle of size about 1.
const char* const grundfigur =
    "10 A 0 0; 10 B 1 0.1; 10 C 0.3 0.9; 10 D 0.8 0.7; 10 P 0.45 0.33; 10 Q 0.6 0.5; 30 d A,B,C; "
    "21 g \"\" A B; 60 s C D; 58 r A D; 40 k P ~0.3";

const std::vector<Fall>& faelle() {
    static const std::vector<Fall> f{
        // Points.
        {"10 Punkt", "10 X 0.2 0.7"},
        {"11 Mittelpunkt", "11 M \"\" A B"},
        {"13 Lotfußpunkt", "13 F \"\" P g"},
        {"13 Lotfußpunkt auf einem Kreis", "13 F \"\" Q k"},
        {"9 Schwerpunkt", "9 S d"},
        {"12 Teilpunkte", "12 T 4 s"},
        {"63 Zufallspunkte", "63 Z 5", Mass::zahl, {},
         "Zufallspunkte liegen auf einem festen Raster um den Ursprung, welche Größe die Figur auch hat."},
        {"67 Ursprung verschieben", "67 \"\" P"},
        // Lines, segments and rays.
        {"20 Gerade durch Gleichung", "20 h 0.3 1 0.4"},
        {"21 Gerade durch zwei Punkte", "21 h \"\" C D"},
        {"21 steile Gerade", "10 U 0.5 0; 10 V 0.50000001 1; 21 h \"\" U V"},
        {"23 Senkrechte", "23 h g P"},
        {"25 Mittelsenkrechte", "25 h \"\" A B"},
        {"26 Winkelhalbierende", "26 h B A C"},
        {"27 Trägergeraden", "27 h s; 27 t d"},
        {"28 Winkelhalbierende zweier Geraden", "21 h \"\" A C; 28 w \"\" g h"},
        {"220 Parallele durch einen Punkt", "220 h g P"},
        {"221 Parallele im Abstand", "221 h g ~0.2"},
        {"48 Eulergerade", "48 e d"},
        {"60 Strecke", "60 t A B"},
        {"58 Strahl", "58 t B C"},
        {"59 Strecke auf einem Strahl", "59 t ~0.5 r E"},
        {"66 Umkehren", "66 \"\" s"},
        {"82 Klon", "82 e d"},
        // Circles and arcs.
        {"40 Kreis", "40 m A ~0.4"},
        {"41 Kreis durch einen Punkt", "41 m A C"},
        {"42 Kreis durch drei Punkte", "42 m A,B,C"},
        {"43 Fasskreis", "43 m s 60"},
        {"44 Kreise durch einen Punkt an zwei Geraden", "21 h \"\" A C; 44 m P g h"},
        {"44 Punkt im Nebenwinkel", "21 h \"\" A C; 10 X -0.3 0.2; 44 m X g h"},
        {"44 Punkt zwischen Parallelen", "221 h g ~0.4; 44 m P g h"},
        {"45 Kreis durch zwei Punkte an einer Geraden", "45 m P Q g"},
        {"45 kleine Figur", "10 G1 0 0; 10 G2 1 0; 21 g2 \"\" G1 G2; 10 Pp 0.2 0.1; 10 Qq 0.7 0.5; 45 kt Pp Qq g2"},
        {"45 Punkte auf beiden Seiten", "10 G1 0 0; 10 G2 1 0; 21 g2 \"\" G1 G2; 10 Pp 0.2 0.1; 10 Qq 0.7 -0.5; 45 kt Pp Qq g2",
         Mass::zahl, {}, nullptr, 1, 0.05, true},
        {"45 ein Punkt auf der Geraden", "13 F \"\" Q g; 45 m P F g"},
        {"46 Bogen", "46 b A B 60"},
        {"22 Markierbogen", "22 b A B 60"},
        {"105 Thaleskreis", "105 t A B"},
        {"24 Tangenten", "10 X 1.2 0.9; 24 t \"\" X k"},
        {"24 Tangente in einem Kreispunkt", "13 F \"\" P g; 41 m P F; 24 t \"\" F m"},
        {"37 Umkreis", "37 u d"},
        {"38 Inkreis", "38 i d"},
        {"39 Ankreise", "39 a d"},
        {"248 Feuerbachkreis", "248 f d"},
        // Triangles.
        {"30 Dreieck", "30 e A,B,D"},
        {"29 Höhenfußpunktdreieck", "29 e d"},
        {"32 Mittendreieck", "32 e d"},
        {"33 Winkelhalbierende im Dreieck", "33 w d"},
        {"34 Schwerlinien", "34 w d"},
        {"35 Mittelsenkrechten", "35 w d"},
        {"36 Höhen", "36 w d"},
        {"36 Höhen eines Dreiecks mit einer sehr kurzen Seite",
         "10 A1 -3 -4; 10 B1 3 -4; 10 C1 3.000090920697183 -3.99993180786252; 30 d1 A1,B1,C1; 36 h d1", Mass::zahl, {},
         nullptr, 1e10, 1e-5},
        // Crossings.
        {"70 Gerade und Gerade", "21 h \"\" C D; 70 X \"\" g h"},
        {"70 Gerade und Kreis", "70 X \"\" g k"},
        {"70 Kreis und Kreis", "40 m A ~0.5; 70 X \"\" k m"},
        {"70 Strecke und Strecke", "10 Y 0.7 -0.2; 60 t A B; 60 u C Y; 70 X \"\" t u"},
        {"70 Strecke und Kreis", "60 u P D; 70 X \"\" u k"},
        {"70 Strecke und Gerade", "10 Y 0.7 -0.2; 60 u C Y; 70 X \"\" u g"},
        {"70 Strecke und Gerade durch ihr Ende", "60 u A B; 21 h \"\" B C; 70 X \"\" u h"},
        {"70 Gerade durch eine Dreiecksecke", "11 M \"\" C A; 21 h \"\" B M; 70 X \"\" h d"},
        {"70 Dreieck und Dreieck", "10 E 0.3 -0.2; 10 F 0.9 0.6; 10 G 0.1 0.6; 30 e E,F,G; 70 X \"\" d e"},
        {"70 Tangenten im Winkel von 2°", "40 m P ~0.3; 13 F1 \"\" Q m; 10 Q2 0.593976 0.505131; 13 F2 \"\" Q2 m; "
                                          "24 t1 \"\" F1 m; 24 t2 \"\" F2 m; 70 X \"\" t1 t2"},
        {"70 Strahl und Gerade, Strecke, Strahl",
         "10 R0 0 0; 10 R1 1 0.3; 58 rr R0 R1; 10 C0 0.5 -1; 10 E0 0.7 2; 60 ss C0 E0; 21 gg \"\" C0 E0; 58 r2 C0 E0; "
         "70 X1 \"\" rr ss; 70 X2 \"\" rr gg; 70 X3 \"\" rr r2"},
        {"70 Strahl und Kreis", "70 X \"\" r k"},
        {"70 Strahl und Dreieck", "58 t Q P; 70 X \"\" t d"},
        {"70 Strahl und Polygon", "80 p A,B,D,C,A; 58 t P Q; 70 X \"\" t p"},
        {"70 Dreieck und Kreis", "70 X \"\" d k"},
        {"70 Polygon und Polygon", "80 p A,B,D,A; 80 q P,C,Q,P; 70 X \"\" p q"},
        {"70 Polygon und Kreis", "80 p A,B,D,C,A; 70 X \"\" p k"},
        // Mappings, defined and applied.
        {"53 Drehung", "53 f P 30; 251 e d f"},
        {"54 Streckung", "54 f P 1.5; 251 e d f"},
        {"55 Spiegelung am Punkt", "55 f P; 251 e d f"},
        {"55 Spiegelung an der Geraden", "55 f g; 251 e d f; 251 h k f"},
        {"55 Spiegelung am Kreis", "55 f k; 251 E D f; 251 h g f; 40 m A ~0.2; 251 n m f; 41 o A P; 251 l o f"},
        {"56 Verschiebung", "56 f A P; 251 e d f"},
        {"57 Scherung", "57 f B D A; 251 e d f"},
        {"210 Stauchung", "210 f g 0.5; 251 e d f"},
        {"49 Drehstreckung", "49 f P 30 1.5; 251 e d f"},
        {"50 gleichsinnige Ähnlichkeit", "60 t A B; 50 f s t; 251 e d f"},
        {"52 gegensinnige Ähnlichkeit", "60 t A B; 52 f s t; 251 e d f"},
        {"252 Abbilden und tauschen", "56 f A P; 252 e d f"},
        {"251 Bilder einer Geraden", "53 f P 30; 251 h g f; 56 v A P; 251 i g v; 54 w P 1.5; 251 j g w; 21 n \"\" C D; "
                                     "210 z n 0.5; 251 k g z; 55 y P; 251 l g y"},
        // Generators.
        {"61 Harfe", "60 t A B; 61 h 5 s t"},
        {"62 Simplex", "62 e 5 A P"},
        {"80 Polygon", "80 p A,B,D,C"},
        {"159 Polygon verlängern", "80 p A,B; 159 p D"},
        {"81 regelmäßiges Vieleck", "81 n s 5"},
        {"85 Hülle", "90 K A,B,C,D,P,Q; 85 h K"},
        {"85 Hülle eines kleinen Quadrats",
         "10 Q0 0 0; 10 Q1 1 0; 10 Q2 1 1; 10 Q3 0 1; 10 I1 0.5 0.5; 10 I2 0.3 0.2; 90 pp Q0,Q1,Q2,Q3,I1,I2; 85 hu pp"},
        {"86 kleinster Kreis", "90 K A,B,C,D,P,Q; 86 m K"},
        {"130 Rechteck", "130 R A ~0.5 ~0.3"},
        {"131 Gitternetz", "80 v A,B,D,C,A; 131 G v 3 4"},
        {"160 Tortendiagramm", "140 f 1,2,3; 160 t f ~0.5 P"},
        {"161 Polygon aus Folgen", "140 fx @0.1,@0.5,@0.9; 140 fy @0.2,@0.8,@0.1; 161 p fx fy", Mass::koordinate},
        {"162 Fieberkurve", "140 f @0.1,@0.5,@0.3; 162 fk f P ~0.6", Mass::koordinate},
        {"163 Graph über einer Folge", "140 f @0.1,@0.5,@0.9; 64 x 0; 64 fu {o}+{s}*((x-{o})/{s})^2 #3:1; 163 gr f fu", Mass::koordinate,
         {{"x", Mass::ohne}, {"fu", Mass::ohne}}, nullptr, 1, 0.05, false, 1e-3},
        {"164 Graph über einem Intervall", "64 x 0; 64 fu {o}+{s}*((x-{o})/{s})^2 #3:1; 164 gr 5 fu,x @0,@1", Mass::ohne,
         {}, nullptr, 1, 0.05, false, 1e-3},
        {"170 Punktserie", "140 fx @0.1,@0.5,@0.9; 140 fy @0.2,@0.8,@0.1; 170 K fx fy S", Mass::koordinate},
        {"171 Kreisserie", "140 fx @0.1,@0.5; 140 fy @0.2,@0.8; 140 fr ~0.1,~0.2; 171 K fx fy fr",
         Mass::koordinate, {{"fr", Mass::laenge}}},
        {"172 Kreisring", "172 K 6 ~0.5 P"},
        {"173 Spirale", "173 S 20 ~0.1 P #15"},
        {"174 Parabel", "174 pa 20 P g #~0.05"},
        {"175 Ellipse", "175 el 20 A B #~0.2"},
        {"31 Stabdiagramm", "140 f 1,2,3; 31 sd f ~1 P"},
        {"101 Spur und 89 Spurpunkte", "10 S 0.5 0.4; 11 M \"\" S P; 101 5 S s M; 89 K T"},
        {"144 Folge aus Punktkoordinaten", "90 K A,B,C; 144 f K", Mass::koordinate},
        {"120 Punkte auf einer Linie", "11 M \"\" A B; 70 X \"\" g k; 120 K g; 120 L k; 120 N s; 120 O d"},
        {"87 Punkte eines Polygons", "80 p A,B,D,C,A; 87 K p"},
        {"88 Seiten eines Polygons", "80 p A,B,D,C,A; 88 K p"},
        // Measurements.
        {"231 Inhalt", "231 f d; 231 h k", Mass::flaeche},
        {"232 Abstand", "232 f P g; 232 h P Q", Mass::laenge},
        {"232 Abstand zweier Parallelen", "221 h g ~0.2; 232 f g h; 232 i h g", Mass::laenge},
        {"232 Abstand zu Strecke und Strahl", "10 X 1.4 0.3; 232 f X s; 232 h P s; 10 Y -0.3 0.2; 232 i Y r; 232 j Q r",
         Mass::laenge},
        {"233 Durchmesser", "233 f k", Mass::laenge},
        {"234 Länge", "234 f s; 234 h d", Mass::laenge},
        {"235 Winkel", "235 f B A C", Mass::zahl},
        {"237 kleiner oder gleich", "232 a P g; 232 b Q g; 237 f a b", Mass::zahl, {{"a", Mass::laenge}, {"b", Mass::laenge}}},
        {"238 liegt auf", "11 M \"\" A B; 70 X \"\" g k; 70 Y \"\" s k; 238 q1 M g; 238 q2 X k; 238 q3 X g; 238 q4 Y s; "
                          "238 q5 P k; 238 q6 P g; 238 q7 D r; 10 W 1.6 1.4; 238 q8 W r; 238 q9 A d"},
        {"238 großer Kreis", "10 O 0 0; 40 kk O ~1; 10 U -2 0.3; 10 V 2 0.7; 21 gg \"\" U V; 70 S \"\" gg kk; "
                             "238 q1 S kk; 238 q2 S gg; 10 X 1.05 0; 238 q3 X kk"},
        {"239 Ähnlichkeitsfaktor", "32 e d; 239 f d e"},
        {"241 x-Wert", "241 f P; 242 h P", Mass::koordinate},
        {"243 gleich", "11 M \"\" A B; 11 N \"\" B A; 243 f M N; 243 h M P"},
        {"243 Schwerpunkt und Schwerlinien",
         "9 S d; 11 Ma \"\" B C; 11 Mb \"\" C A; 21 ga \"\" A Ma; 21 gb \"\" B Mb; 70 X \"\" ga gb; 243 q X S; "
         "238 w X ga; 232 e X S"},
        {"21 durch zwei Punkte, die einer sind",
         "9 S d; 11 Ma \"\" B C; 11 Mb \"\" C A; 21 ga \"\" A Ma; 21 gb \"\" B Mb; 70 X \"\" ga gb; 21 h \"\" S X",
         Mass::zahl, {}, nullptr, 1, 0.05, true},
    };
    return f;
}

// The scales and offsets: the figure of size s lies o from the origin, where its coordinates keep at
// least some seven digits of their own.
const std::vector<std::pair<double, double>> lagen{{1e-6, 0},   {1e-3, 0},  {1e3, 0},    {1e6, 0},  {1e12, 0},
                                                   {1e-6, 1},   {1e-3, 1e3}, {1, 1e6},  {1e3, 1e12}, {1e6, 1e12}};

// A text as the evaluator reads it back exactly.
std::string zahl(double v) { return auswertbarerText(v); }

std::string verwandelt(std::string t, double s, double o) {
    for (const auto& [platz, wert] : {std::pair{std::string("{s}"), s}, std::pair{std::string("{o}"), o}})
        for (std::size_t i; (i = t.find(platz)) != std::string::npos;) t.replace(i, platz.size(), "(" + zahl(wert) + ")");
    if (t.find(',') != std::string::npos && (t.find('~') != std::string::npos || t.find('@') != std::string::npos)) {
        std::string r;
        std::stringstream teile(t);
        std::string teil;
        while (std::getline(teile, teil, ',')) r += (r.empty() ? "" : ",") + verwandelt(teil, s, o);
        return r;
    }
    if (t.size() > 1 && (t[0] == '~' || t[0] == '@')) {
        const double v = std::stod(t.substr(1));
        return zahl(t[0] == '~' ? s * v : o + s * v);
    }
    return t;
}

// The lines of a program text, with the figure scaled by s and shifted by o.
std::vector<CodeZeile> zeilen(const std::string& text, double s, double o) {
    std::vector<CodeZeile> programm(programmZeilen, endZeile());
    std::stringstream zeilenText(text);
    std::string zeile;
    int nr = 1;
    while (std::getline(zeilenText, zeile, ';')) {
        std::vector<std::string> t;
        std::stringstream w(zeile);
        std::string wort;
        // "#v" after the texts is the line's first number, "#3:v" its third.
        std::array<double, 3> nummer{0, 0, 0};
        while (w >> wort) {
            if (wort[0] == '#' && wort.size() > 2 && wort[2] == ':')
                nummer[static_cast<std::size_t>(wort[1] - '1')] = std::stod(verwandelt(wort.substr(3), s, o));
            else if (wort[0] == '#')
                nummer[0] = std::stod(verwandelt(wort.substr(1), s, o));
            else
                t.push_back(wort == "\"\"" ? std::string() : wort);
        }
        if (t.empty()) continue;
        const Befehl b = *befehlAus(std::stoi(t[0]));
        std::array<std::string, 4> ziel;
        for (std::size_t i = 1; i < t.size() && i <= 4; ++i) ziel[i - 1] = verwandelt(t[i], s, o);
        // A coordinate read from a formula follows the figure by itself.
        if (b == Befehl::punktX)
            for (std::size_t i : {1u, 2u})
                if (std::isdigit(static_cast<unsigned char>(t[i + 1].back())))
                    ziel[i] = zahl(o + s * std::stod(t[i + 1]));
        if (b == Befehl::geradeDurchGleichung)
            ziel[3] = zahl(s * std::stod(t[4]) + (std::stod(t[2]) + std::stod(t[3])) * o);
        programm[static_cast<std::size_t>(nr++)] = CodeZeile(b, ziel, nummer);
    }
    return programm;
}

// What a run made, brought back into the frame of the figure at size 1.
struct Ergebnis {
    bool ok = false;
    std::string satz;
    // Every object's name with its kind and the names it is made of.
    std::map<std::string, std::string> aufbau;
    // Every number, by object name and place.
    std::map<std::string, double> zahlen;
};

Ergebnis lauf(const Fall& f, double s, double o) {
    listeEinsetzen(zeilen(std::string(grundfigur) + "; " + f.programm, s, o));
    zufallSaat(7);
    programmStarten();
    Ergebnis e;
    e.ok = lok;
    e.satz = message;
    // After the origin has moved onto a point, positions are relative to it and keep no offset.
    const bool ursprung = std::string(f.programm).rfind("67 ", 0) == 0;
    const double oo = ursprung ? 0 : o;
    // The run's parameters are numbers of the run, not of the figure.
    const std::set<std::string> parameter{"nnx", "nny", "nnz", "nnw"};
    auto massVon = [&](const std::string& name) {
        for (const auto& [n, m] : f.namen)
            if (n == name) return m;
        return f.mass;
    };
    auto zurueck = [&](double v, Mass m) {
        switch (m) {
            case Mass::zahl: return v;
            case Mass::laenge: return v / s;
            case Mass::flaeche: return v / s / s;
            case Mass::koordinate: return (v - oo) / s;
            case Mass::ohne: return std::numeric_limits<double>::quiet_NaN();
        }
        return v;
    };
    for (const auto& [n, p] : punktListe) {
        e.aufbau[n] = "Punkt";
        e.zahlen[n + ".x"] = (p.x - oo) / s;
        e.zahlen[n + ".y"] = (p.y - oo) / s;
    }
    for (const auto& [n, g] : geradenListe) {
        e.aufbau[n] = "Gerade";
        // The unit normal, pointing right or up, and the distance from the figure's origin.
        double l = std::hypot(g.a, g.b);
        if (g.a < 0 || (g.a == 0 && g.b < 0)) l = -l;
        e.zahlen[n + ".a"] = g.a / l;
        e.zahlen[n + ".b"] = g.b / l;
        // A line keeps its equation when the origin moves.
        e.zahlen[n + ".c"] = (g.c / l - (g.a / l + g.b / l) * o) / s;
    }
    for (const auto& [n, k] : kreisListe) {
        e.aufbau[n] = "Kreis um " + k.zentrum + " " + std::to_string(k.startWinkel) + " " + std::to_string(k.endWinkel);
        e.zahlen[n + ".r"] = k.radius / s;
    }
    for (const auto& [n, x] : streckenListe) e.aufbau[n] = "Strecke " + x.von + " " + x.bis;
    for (const auto& [n, x] : strahlListe) e.aufbau[n] = "Strahl " + x.von + " " + x.durch;
    for (const auto& [n, x] : dreieckListe) e.aufbau[n] = "Dreieck " + x.eck1 + " " + x.eck2 + " " + x.eck3;
    for (const auto& [n, x] : polygonListe) {
        std::string a = "Polygon";
        for (const std::string& ecke : x.ecken) a += " " + ecke;
        e.aufbau[n] = a;
    }
    for (const auto& [n, x] : klumpenListe) {
        std::string a = "Klumpen";
        for (const std::string& z : x.zelle) a += " " + z;
        e.aufbau[n] = a;
    }
    for (const auto& [n, x] : formelListe) {
        if (parameter.count(n) != 0) continue;
        e.aufbau[n] = "Formel";
        lok = true;
        const double v = x.wert();
        e.zahlen[n] = lok ? zurueck(v, massVon(n)) : std::numeric_limits<double>::quiet_NaN();
    }
    for (const auto& [n, x] : zahlfolgenListe) {
        e.aufbau[n] = "Folge " + std::to_string(x.glieder.size());
        for (std::size_t i = 0; i < x.glieder.size(); ++i)
            e.zahlen[n + "[" + std::to_string(i) + "]"] = zurueck(grob(x.glieder[i]), massVon(n));
    }
    return e;
}

class Skalen : public ZwTest {};

// The figure f scaled by s and shifted by o against what it made at size 1.
void vergleiche(const Fall& f, const Ergebnis& soll, double s, double o) {
    if (f.kuerzeste * s < 1e6 * std::numeric_limits<double>::epsilon() * o || s < f.kleinste) return;
    SCOPED_TRACE("Größe " + kurzText(s) + ", Abstand " + kurzText(o));
    const Ergebnis ist = lauf(f, s, o);
    ASSERT_EQ(ist.ok, soll.ok) << ist.satz << " / " << soll.satz;
    if (!soll.ok) {
        EXPECT_EQ(ist.satz, soll.satz);
    }
    ASSERT_EQ(ist.aufbau, soll.aufbau);
    // A few units of the rounding of the coordinates, in units of the figure.
    const double rundung = 64 * f.kondition * std::numeric_limits<double>::epsilon() * std::max(1.0, o / s);
    for (const auto& [n, v] : soll.zahlen) {
        const double w = ist.zahlen.at(n);
        if (std::isnan(v)) {
            EXPECT_TRUE(std::isnan(w)) << n;
            continue;
        }
        EXPECT_NEAR(w, v, rundung * std::max(1.0, std::fabs(v))) << n;
    }
}

TEST_F(Skalen, JederBefehlGibtBeiJederGroesseUndLageDieVerwandelteFigur) {
    for (const Fall& f : faelle()) {
        SCOPED_TRACE(f.was);
        const Ergebnis soll = lauf(f, 1, 0);
        if (f.warum != nullptr) continue;
        EXPECT_EQ(soll.ok, !f.abgewiesen) << soll.satz;
        for (const auto& [s, o] : lagen) vergleiche(f, soll, s, o);
    }
}

// Every figure far below the drawing's size, where a whole unit is 1e15 figures and a line anchored at
// x = 1 lost its digits, and at the ends of the Doubles, where products of its sizes (the crossings of
// segments, lines and circles, parallels, angles, feet and centres, the shear and the similarities)
// would leave the finite numbers unless worked at a power of two.
TEST_F(Skalen, JederBefehlGibtAuchWinzigUndAnDenEndenDerZahlenDieVerwandelteFigur) {
    const std::vector<std::pair<double, double>> extreme{{1e-9, 0},   {1e-12, 0},  {1e-15, 0},     {1e-300, 0},
                                                         {1e300, 0},  {1e-300, 1e-298}, {1e290, 1e300},
                                                         // where squares of the figure's differences vanish
                                                         // or overflow, and their products with the figure's
                                                         {1e-162, 0}, {1e-200, 0},  {1e160, 0},      {1e200, 0}};
    // The rows that cannot hold there, with why.
    const std::map<std::string, std::string> ohne{
        {"231 Inhalt", "an area of 1e600 or 1e-600 is no Double"},
    };
    for (const Fall& f : faelle()) {
        if (f.warum != nullptr || ohne.count(f.was) != 0) continue;
        SCOPED_TRACE(f.was);
        const Ergebnis soll = lauf(f, 1, 0);
        EXPECT_EQ(soll.ok, !f.abgewiesen) << soll.satz;
        for (const auto& [s, o] : extreme) vergleiche(f, soll, s, o);
    }
}

// The codes the table's programs run, by their stored numbers: the figure beneath every row and each
// row's lines. A row that says why it cannot hold its code (warum) counts: the reason stands there.
std::set<Befehl> befehleDerTabelle() {
    std::set<Befehl> codes;
    auto lesen = [&](const std::string& programm) {
        std::stringstream zeilenText(programm);
        for (std::string zeile; std::getline(zeilenText, zeile, ';');) {
            std::stringstream w(zeile);
            int nummer = 0;
            if (w >> nummer)
                if (const std::optional<Befehl> b = befehlAus(nummer)) codes.insert(*b);
        }
    };
    lesen(grundfigur);
    for (const Fall& f : faelle()) lesen(f.programm);
    return codes;
}

// The commands that make no position of their own, by the reason why the table holds no figure of theirs.
// The lines of a block and those that read nothing of the store, and the display-mode, colour and cluster
// lines of whole kinds, are known from their catalogue rows (below); every other code is either a row of
// the table or named here.
struct OhneFigur {
    const char* warum;
    std::vector<Befehl> befehle;
};
const std::vector<OhneFigur> ohneFigur{
    {"löscht, benennt um, tauscht oder gibt Namen frei: keine neue Lage",
     {Befehl::loeschen, Befehl::umbenennen, Befehl::klumpenSamtInhaltLoeschen, Befehl::tauschen, Befehl::gibFrei,
      Befehl::alletVsFreigeben}},
    {"zeigt, verbirgt, färbt oder beschriftet genannte Objekte oder protokolliert sie",
     {Befehl::alleObjekteVereinheitlichen, Befehl::genannteVerbergen, Befehl::genannteUnbezeichnet,
      Befehl::genannteSichtbar, Befehl::punktBetextung, Befehl::insProtokoll, Befehl::faerbeSchwarz,
      Befehl::faerbeRot, Befehl::faerbeBlau, Befehl::faerbeGruen, Befehl::faerbeHellblau, Befehl::faerbeOrange,
      Befehl::faerbeBraun}},
    {"sammelt vorhandene Objekte nach Namen in einen Klumpen oder nimmt sie heraus",
     {Befehl::alphaKlumpen, Befehl::alphaPunktKlumpen, Befehl::bereichern, Befehl::beraubeKlumpenUmZelle}},
    {"rechnet mit Zahlen, Formeln und Folgen, die keine Größe der Figur tragen",
     {Befehl::indiziere, Befehl::plusN, Befehl::malN, Befehl::minusN, Befehl::folgenglied, Befehl::arithFolge,
      Befehl::geomFolge, Befehl::rotationLinks, Befehl::rotationRechts, Befehl::teilfolge, Befehl::riffle,
      Befehl::dekomponiere, Befehl::bildfolge, Befehl::summenFolge, Befehl::produktFolge, Befehl::appendFolge,
      Befehl::folgeOhneErstes, Befehl::folgeOhneLetztes, Befehl::summenFolge2, Befehl::produktFolge2,
      Befehl::differenzFolge2, Befehl::rechneFormel, Befehl::rechneKlumpendicke, Befehl::rechneFolgengliedWert,
      Befehl::rechneCos, Befehl::rechneSin, Befehl::rechneWurzel, Befehl::rechneAbs, Befehl::rechneMax,
      Befehl::rechneExp}},
};

// Why the catalogue row of b shows that its line makes no position, or nothing.
std::optional<std::string> ohneFigurNachKatalog(Befehl b) {
    const Befehlseintrag& e = katalogEintrag(b);
    if (!e.liestSpeicher()) return "liest nichts vom Speicher";
    if (e.steuer.rolle == Steuerrolle::anfang || e.steuer.rolle == Steuerrolle::mitte || e.steuer.rolle == Steuerrolle::ende)
        return "Zeile eines Blocks";
    for (const ArtBefehle& a : artBefehle)
        if (a.modus == b || a.faerben == b || a.klumpen == b) return "zeigt, färbt oder sammelt eine ganze Art";
    return std::nullopt;
}

// A new construction gets a row of the table, which runs it at every scale; a new command that makes no
// position is named above with its reason. A code named there that the table holds, or that the catalogue
// already shows to make none, is a reason that no longer holds.
TEST_F(Skalen, JederBefehlHatEineZeileDerTabelleOderEinenGrundOhne) {
    const std::set<Befehl> inTabelle = befehleDerTabelle();
    std::map<Befehl, std::string> genannt;
    for (const OhneFigur& o : ohneFigur)
        for (Befehl b : o.befehle) EXPECT_TRUE(genannt.emplace(b, o.warum).second) << "doppelt: " << nummer(b);
    for (const Befehlseintrag& e : befehlskatalog()) {
        const Befehl b = e.befehl;
        SCOPED_TRACE("Code " + std::to_string(nummer(b)));
        const bool zeile = inTabelle.count(b) != 0;
        const bool nachKatalog = ohneFigurNachKatalog(b).has_value();
        const bool grund = genannt.count(b) != 0;
        EXPECT_TRUE(zeile || nachKatalog || grund) << "weder eine Zeile der Skalentabelle noch ein Grund ohne";
        EXPECT_FALSE(grund && (zeile || nachKatalog)) << "ein Grund ohne Zeile, der nicht mehr gilt: " << genannt[b];
    }
}

}  // namespace

namespace {

// A program text at size 1 with nothing scaled, run as it stands.
void laufen(const std::string& text) {
    listeEinsetzen(zeilen(text, 1, 0));
    programmStarten();
}

// "d" followed by n zeros: a large number written out in digits.
std::string ziffern(char d, int nullen) { return std::string(1, d) + std::string(static_cast<std::size_t>(nullen), '0'); }

double formel(const std::string& n) {
    lok = true;
    return formelListe.at(n).wert();
}

TEST_F(Skalen, DieBeispieleDerToleranzenGebenDieRichtigeAntwort) {
    // A ray's crossings far from the origin. The crossing of the rays from A through B and from C through
    // E, worked out relative to A in long double from the numbers as typed.
    {
        laufen("10 A 300000000000 300000000000; 10 B 300000000001 300000000000.3; 58 r A B; "
               "10 C 300000000000.5 299999999999; 10 E 300000000000.7 300000000002; 60 s C E; 21 g \"\" C E; "
               "58 r2 C E; 70 X1 \"\" r s; 70 X2 \"\" r g; 70 X3 \"\" r r2");
        ASSERT_TRUE(lok) << message;
        using L = long double;
        const L ax = 300000000000.0, ay = 300000000000.0;
        const L bx = L(300000000001.0) - ax, by = L(300000000000.3) - ay;
        const L cx = L(300000000000.5) - ax, cy = L(299999999999.0) - ay;
        const L ex = L(300000000000.7) - ax, ey = L(300000000002.0) - ay;
        // A + t·(B − A) = C + u·(E − C).
        const L det = bx * -(ey - cy) + by * (ex - cx);
        const L t = (cx * -(ey - cy) + cy * (ex - cx)) / det;
        EXPECT_NEAR(static_cast<double>(t * bx), 0.578, 1e-3);
        EXPECT_NEAR(static_cast<double>(t * by), 0.173, 1e-3);
        for (const char* x : {"X1", "X2", "X3"}) {
            ASSERT_EQ(punktListe.count(x), 1u) << x;
            // Within a few units of the last place of 3e11 (6.1e-5).
            EXPECT_NEAR(punktListe.at(x).x - 300000000000.0, static_cast<double>(t * bx), 1e-3) << x;
            EXPECT_NEAR(punktListe.at(x).y - 300000000000.0, static_cast<double>(t * by), 1e-3) << x;
        }
    }
    // The circle through P and Q touching g at a tenth of a millimetre: tangent to y = 0 through both,
    // centre (h, ρ) with (px − h)² + py² = 2·py·ρ and the same for Q; of the two the smaller.
    {
        laufen("10 A 0 0; 10 B 0.001 0; 21 g \"\" A B; 10 Pp 0.0002 0.0001; 10 Q 0.0007 0.0005; 45 kt Pp Q g");
        ASSERT_TRUE(lok) << message;
        using L = long double;
        const L px = 0.0002L, py = 0.0001L, qx = 0.0007L, qy = 0.0005L;
        const L a = qy - py, b = -2 * (qy * px - py * qx), c = qy * (px * px + py * py) - py * (qx * qx + qy * qy);
        const L w = std::sqrt(b * b - 4 * a * c);
        L beste = 0, radius = 1;
        for (const L h : {(-b - w) / (2 * a), (-b + w) / (2 * a)}) {
            const L r = ((px - h) * (px - h) + py * py) / (2 * py);
            if (r < radius) {
                radius = r;
                beste = h;
            }
        }
        EXPECT_NEAR(static_cast<double>(beste), 0.00043295, 1e-8);
        EXPECT_NEAR(static_cast<double>(radius), 0.00032132, 1e-8);
        const Kreis& k = kreisListe.at("kt");
        EXPECT_NEAR(k.radius, static_cast<double>(radius), 1e-15);
        EXPECT_NEAR(punktListe.at(k.zentrum).x, static_cast<double>(beste), 1e-15);
        EXPECT_NEAR(punktListe.at(k.zentrum).y, static_cast<double>(radius), 1e-15);
        laufen("10 A 0 0; 10 B 0.001 0; 21 g \"\" A B; 10 Pp 0.0002 0.0001; 10 Q 0.0007 -0.0005; 45 kt Pp Q g");
        EXPECT_FALSE(lok);
        EXPECT_NE(message.find("Die Punkte Pp und Q dürfen nicht auf verschiedenen Seiten der Geraden g liegen."),
                  std::string::npos)
            << message;
        EXPECT_FALSE(istKreis("kt"));
    }
    // Incidence on a large circle and a line: the crossings lie within a unit of rounding of both; and a
    // point 5 % off a tiny circle is off it.
    {
        laufen("10 O 0 0; 40 k O 1000000000; 10 U -2000000000 300000000; 10 V 2000000000 700000000; 21 g \"\" U V; "
               "70 S \"\" g k; 238 q1 S k; 238 q2 S g; 238 q3 S2 k; 238 q4 S2 g; 120 K g; 120 L k");
        ASSERT_TRUE(lok) << message;
        for (const char* q : {"q1", "q2", "q3", "q4"}) EXPECT_EQ(formel(q), 1.0) << q;
        for (const char* kl : {"K", "L"}) {
            const auto& z = klumpenListe.at(kl).zelle;
            EXPECT_EQ(z.count("S"), 1u) << kl;
            EXPECT_EQ(z.count("S2"), 1u) << kl;
        }
        laufen("10 O 0 0; 40 k O 0.000001; 10 X 0.00000105 0; 238 q X k");
        ASSERT_TRUE(lok) << message;
        EXPECT_EQ(formel("q"), 0.0);
    }
    // The hull of a square of side 1e-5 (and 5e-6) with two points inside: its four corners.
    for (const double seite : {1e-5, 5e-6}) {
        const std::string a = zahl(seite), h = zahl(seite / 2);
        laufen("10 Q0 0 0; 10 Q1 " + a + " 0; 10 Q2 " + a + " " + a + "; 10 Q3 0 " + a + "; 10 I1 " + h + " " + h +
               "; 10 I2 " + zahl(0.3 * seite) + " " + zahl(0.2 * seite) + "; 90 pp Q0,Q1,Q2,Q3,I1,I2; 85 hu pp");
        ASSERT_TRUE(lok) << message;
        std::vector<std::string> ecken = polygonListe.at("hu").ecken;
        ASSERT_EQ(ecken.size(), 5u) << seite;
        ecken.pop_back();
        std::sort(ecken.begin(), ecken.end());
        EXPECT_EQ(ecken, (std::vector<std::string>{"Q0", "Q1", "Q2", "Q3"})) << seite;
    }
    // Point and line inverted in a circle of radius 1e160: r² overflows, the images do not. Worked out
    // in long double, whose range holds r².
    {
        const std::string r = ziffern('1', 160);
        laufen("10 O 0 0; 40 k O " + r + "; 55 inv k; 10 X " + ziffern('5', 159) + " " + ziffern('3', 159) +
               "; 251 Xb X inv; 10 U " + ziffern('5', 159) + " 0; 10 V " + ziffern('5', 159) + " " + ziffern('1', 159) +
               "; 21 g \"\" U V; 251 gb g inv");
        ASSERT_TRUE(lok) << message;
        using L = long double;
        const L rr = 1e160L * 1e160L;
        const L x = 5e159L, y = 3e159L;
        const L f = rr / (x * x + y * y);
        EXPECT_NEAR(punktListe.at("Xb").x / static_cast<double>(f * x), 1.0, 1e-14);
        EXPECT_NEAR(punktListe.at("Xb").y / static_cast<double>(f * y), 1.0, 1e-14);
        // The line x = 5e159 becomes the circle through O of diameter r² / 5e159 = 2e160.
        const Kreis& b = kreisListe.at("gb");
        EXPECT_NEAR(b.radius / 1e160, 1.0, 1e-14);
        EXPECT_NEAR(punktListe.at(b.zentrum).x / 1e160, 1.0, 1e-14);
        EXPECT_NEAR(punktListe.at(b.zentrum).y / 1e160, 0.0, 1e-14);
    }
    // Three points lie on one line by the figure's size: a triangle with sides of 1e-4 has a circumcircle,
    // the flat triangle of 1000 and a height of 4e-5 has none.
    {
        laufen("10 A 0 0; 10 B 0.0001 0; 10 C 0.00005 0.00008; 30 d A,B,C; 37 u d");
        ASSERT_TRUE(lok) << message;
        // The centre on the bisector x = 5e-5, as far from A as from C.
        const double y = (0.00008 * 0.00008 - 0.00005 * 0.00005) / (2 * 0.00008);
        EXPECT_NEAR(kreisListe.at("u").radius, std::hypot(0.00005, y), 1e-18);
        laufen("10 A 0 0; 10 B 1000 0; 10 C 500 0.00004; 30 d A,B,C; 37 u d");
        EXPECT_NE(message.find("keinen Umkreis"), std::string::npos) << message;
        EXPECT_FALSE(istKreis("u"));
    }
    // The orthocentre of a flat triangle whose altitude from B is all but vertical: the crossing of the
    // altitudes from A and B, worked out in long double.
    {
        laufen("10 A -3 -4; 10 B 3 -4; 10 C 3.000090920697183 -3.99993180786252; 30 d A,B,C; 36 h d");
        ASSERT_TRUE(lok) << message;
        using L = long double;
        const L ax = -3, ay = -4, bx = 3, by = -4, cx = 3.000090920697183L, cy = -3.99993180786252L;
        // H = A + t·n_a with n_a ⟂ BC, and (H − B)·(C − A) = 0.
        const L nx = -(cy - by), ny = cx - bx;
        const L t = -((ax - bx) * (cx - ax) + (ay - by) * (cy - ay)) / (nx * (cx - ax) + ny * (cy - ay));
        const L hx = ax + t * nx, hy = ay + t * ny;
        // The altitude from B runs 7.7e-10 across over 6.8e-5: its slope is known to some 5e-7, and H lies
        // 8 along it.
        bool gefunden = false;
        for (const auto& [n, p] : punktListe)
            if (std::fabs(p.x - static_cast<double>(hx)) < 1e-9 && std::fabs(p.y - static_cast<double>(hy)) < 1e-5)
                gefunden = true;
        EXPECT_TRUE(gefunden) << static_cast<double>(hx) << ", " << static_cast<double>(hy);
    }
}

// Crossings at a segment's end, parallels by their angle, lines anchored where their figure is, the
// extremes of the Doubles, concentric circles, points near a short segment far out: the examples that
// were answered wrongly, against answers worked out here by hand or in long double.
TEST_F(Skalen, DieBeispieleDerEndenParallelenUndExtremeGebenDieRichtigeAntwort) {
    using L = long double;
    // A line through a segment's end point crosses the segment there.
    laufen("10 A 0.1 0.2; 10 B 0.7 0.9; 10 C 0.4 0.1; 60 s A B; 21 g \"\" B C; 70 X \"\" s g");
    ASSERT_TRUE(lok) << message;
    ASSERT_TRUE(istPunkt("X"));
    EXPECT_NEAR(punktListe.at("X").x, 0.7, 1e-15);
    EXPECT_NEAR(punktListe.at("X").y, 0.9, 1e-15);
    // The tangent at a circle point of radius 1e12 and the perpendicular to the radius through another
    // point are parallel, as they are at size 1: both refused alike, and nothing is made.
    for (const std::string& n : {ziffern('1', 0), ziffern('1', 12)}) {
        const std::string d = n.substr(1);
        laufen("10 O 0 0; 10 Q 12" + d + " 16" + d + "; 40 k O 1" + d + "; 13 Fu \"\" Q k; 24 t \"\" Fu k; 10 Q2 9" + d +
               " 13" + d + "; 21 rl \"\" O Fu; 23 n rl Q2; 70 Y \"\" t n");
        EXPECT_FALSE(lok) << n;
        EXPECT_NE(message.find("Der Schnittpunkt Y der Geraden t und n konnte nicht definiert werden."), std::string::npos)
            << message;
        EXPECT_FALSE(istPunkt("Y")) << n;
    }
    // The tangents of a circle of radius 1e-4 at two points 2° apart cross at (r, r · tan 1°).
    {
        const L r = 1e-4L, w = 2 * std::acos(-1.0L) / 180;
        laufen("10 O 0 0; 40 k O 0.0001; 10 P1 0.0001 0; 10 P2 " + zahl(static_cast<double>(r * std::cos(w))) + " " +
               zahl(static_cast<double>(r * std::sin(w))) + "; 24 t1 \"\" P1 k; 24 t2 \"\" P2 k; 70 X \"\" t1 t2");
        ASSERT_TRUE(lok) << message;
        EXPECT_NEAR(punktListe.at("X").x, 1e-4, 1e-18);
        EXPECT_NEAR(punktListe.at("X").y, static_cast<double>(r * std::tan(w / 2)), 1e-18);
    }
    // Two perpendicular lines given with coefficients of 1e-4 cross in the origin.
    laufen("20 g 0.0001 0.0001 0; 20 h 0.0001 -0.0001 0; 70 X \"\" g h");
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(punktListe.at("X").x, 0);
    EXPECT_EQ(punktListe.at("X").y, 0);
    // A segment crossed with a line, the parallel at a distance and the distance of the two, and the
    // image of the line turned by 30° about a point, at 1e-15: within 1e-13 of the figure, worked out in
    // long double from the numbers as typed.
    for (const double f : {1e-9, 1e-12, 1e-15}) {
        SCOPED_TRACE("Größe " + kurzText(f));
        const auto p = [f](double x) { return zahl(f * x); };
        laufen("10 A " + p(0.2) + " " + p(0.1) + "; 10 B " + p(0.9) + " " + p(0.5) + "; 21 g \"\" A B; 10 C " + p(0.3) +
               " " + p(0.6) + "; 10 D " + p(0.7) + " " + p(-0.2) + "; 60 s C D; 70 X \"\" s g; 221 h g " + p(0.2) +
               "; 232 d g h; 10 Z " + p(0.5) + " " + p(0.3) + "; 53 r Z 30; 251 gr g r");
        ASSERT_TRUE(lok) << message;
        const L ax = L(f) * 0.2L, ay = L(f) * 0.1L, bx = L(f) * 0.9L, by = L(f) * 0.5L;
        const L cx = L(f) * 0.3L, cy = L(f) * 0.6L, dx = L(f) * 0.7L, dy = L(f) * -0.2L;
        // C + u·(D − C) on the line through A and B.
        const L u = ((ax - cx) * (by - ay) - (ay - cy) * (bx - ax)) / ((dx - cx) * (by - ay) - (dy - cy) * (bx - ax));
        EXPECT_NEAR(punktListe.at("X").x / f, static_cast<double>((cx + u * (dx - cx)) / f), 1e-13);
        EXPECT_NEAR(punktListe.at("X").y / f, static_cast<double>((cy + u * (dy - cy)) / f), 1e-13);
        EXPECT_NEAR(formel("d") / f, 0.2, 1e-13);
        // The parallel lies 0.2 from A, the image passes through A turned about Z.
        const Gerade& h = geradenListe.at("h");
        EXPECT_NEAR(std::fabs(static_cast<double>((h.a * ax + h.b * ay - h.c) / std::hypot(h.a, h.b))) / f, 0.2, 1e-13);
        const L zx = L(f) * 0.5L, zy = L(f) * 0.3L, c = std::cos(std::acos(-1.0L) / 6), sn = std::sin(std::acos(-1.0L) / 6);
        for (const auto& [px, py] : {std::pair{ax, ay}, std::pair{bx, by}}) {
            const L qx = zx + c * (px - zx) - sn * (py - zy), qy = zy + sn * (px - zx) + c * (py - zy);
            const Gerade& gr = geradenListe.at("gr");
            EXPECT_NEAR(static_cast<double>((gr.a * qx + gr.b * qy - gr.c) / std::hypot(gr.a, gr.b)) / f, 0, 1e-13);
        }
    }
    // Crossings and an angle at the ends of the Doubles: segments and triangles at 1e300 cross where they
    // cross at size 1, and the angle of legs of 1e-300 is atan(1.6) = 57.99°.
    {
        const std::string e = ziffern('1', 300), e3 = ziffern('3', 299), e4 = ziffern('4', 299), e5 = ziffern('5', 299);
        laufen("10 A 0 0; 10 B " + e + " 0; 10 C " + e3 + " -" + e5 + "; 10 D " + e4 + " " + e5 + "; 60 s A B; 60 t C D; "
               "70 X \"\" s t; 30 d A,B,D; 10 E " + ziffern('1', 299) + " " + ziffern('1', 299) + "; 10 F " + ziffern('8', 299) +
               " " + ziffern('1', 299) + "; 10 G " + e5 + " -" + e3 + "; 30 f E,F,G; 70 Y \"\" d f");
        ASSERT_TRUE(lok) << message;
        EXPECT_NEAR(punktListe.at("X").x / 1e300, 0.35, 1e-15);
        EXPECT_EQ(punktListe.at("X").y, 0);
        // Side AB of d crosses EG at x = 0.2 and FG at x = 0.725; its other sides meet f nowhere.
        std::vector<double> xs;
        for (const auto& [n, q] : punktListe)
            if (n.rfind("Y", 0) == 0) xs.push_back(q.x / 1e300);
        std::sort(xs.begin(), xs.end());
        ASSERT_EQ(xs.size(), 2u);
        EXPECT_NEAR(xs[0], 0.2, 1e-15);
        EXPECT_NEAR(xs[1], 0.725, 1e-15);
        laufen("10 A 0 0; 10 B " + zahl(1e-300) + " 0; 10 C " + zahl(0.5e-300) + " " + zahl(0.8e-300) + "; 235 w B A C");
        ASSERT_TRUE(lok) << message;
        EXPECT_NEAR(formel("w"), static_cast<double>(std::atan(1.6L) * 180 / std::acos(-1.0L)), 1e-12);
    }
    // A circle through three points and the circle about its centre through one of them are one circle,
    // although their radii, worked out two ways, differ in the last places of their double-double values.
    laufen("10 A 0.1 0.1; 10 B 0.7 0.9; 10 C 0.2 0.5; 42 u A,B,C; 41 w M_u C");
    ASSERT_TRUE(lok) << message;
    EXPECT_NE(kreisListe.at("u").radiusG(), kreisListe.at("w").radiusG());
    CodeZeile(Befehl::schnittpunkte, {"Y", "", "u", "w"}, {0, 0, 0}).codeAusfuehrung();
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "Die Kreise u und w sind identisch .");
    EXPECT_FALSE(istPunkt("Y"));
    // A point 0.1 % of a segment of 0.002 off its middle at 1e6 from the origin is not on it; its
    // midpoint is.
    laufen("10 A 1000000 1000000; 10 B 1000000.002 1000000; 60 s A B; 10 X 1000000.001 1000000.000002; 11 M \"\" A B; "
           "238 q X s; 238 r M s");
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(formel("q"), 0.0);
    EXPECT_EQ(formel("r"), 1.0);
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------------------------------
// One position by the figure a point was worked out from.

// The points of a triangle A, B, C (every name followed by n) and the points, lines and circles that
// coincide by construction: the centroid S and the crossing X of two medians, the orthocentre H as the
// crossing of two altitudes, the circumcentre U as the crossing of two perpendicular bisectors, the foot F
// of U on c, the centre of the nine-point circle and the midpoint N of H and U. Then their comparisons
// (243), distances (232) and incidences (238); q.. and d.. by construction one position, o.. two. Then the
// same positions made again through a mapping, a clone, formulas and sequences: the centroid copied
// through its coordinates (P) and through a sequence of the coordinates of S and X (T0, T1), A reflected
// in the midpoint of c and in its perpendicular bisector (both B), the midpoint of a stretched by −2 about
// the centroid (A), a clone of X (the centroid).
std::string dreiecksProgramm(const std::array<double, 6>& e, const std::string& n) {
    auto z = [&](const char* was) {
        std::string t = was;
        for (std::size_t i; (i = t.find('$')) != std::string::npos;) t.replace(i, 1, n);
        return t;
    };
    return z("10 A$ ") + zahl(e[0]) + " " + zahl(e[1]) + z("; 10 B$ ") + zahl(e[2]) + " " + zahl(e[3]) + z("; 10 C$ ") +
           zahl(e[4]) + " " + zahl(e[5]) +
           z("; 30 d$ A$,B$,C$; 9 S$ d$; 11 Ma$ \"\" B$ C$; 11 Mb$ \"\" C$ A$; 11 Mc$ \"\" A$ B$; "
             "21 ga$ \"\" A$ Ma$; 21 gb$ \"\" B$ Mb$; 21 gc$ \"\" C$ Mc$; 70 X$ \"\" ga$ gb$; "
             "21 a$ \"\" B$ C$; 21 b$ \"\" C$ A$; 21 c$ \"\" A$ B$; 23 ha$ a$ A$; 23 hb$ b$ B$; 23 hc$ c$ C$; "
             "70 H$ \"\" ha$ hb$; 25 ma$ \"\" B$ C$; 25 mb$ \"\" C$ A$; 25 mc$ \"\" A$ B$; 70 U$ \"\" ma$ mb$; "
             "13 F$ \"\" U$ c$; 37 u$ d$; 248 f$ d$; 11 N$ \"\" H$ U$; "
             "243 qxs$ X$ S$; 232 dxs$ X$ S$; 238 qxg$ X$ gc$; 238 qhh$ H$ hc$; 243 quu$ U$ M_u$; 238 qum$ U$ mc$; "
             "243 qfm$ F$ Mc$; 232 dfm$ F$ Mc$; 243 qnm$ N$ M_f$; 243 oas$ A$ S$; 232 oab$ A$ B$; 238 oag$ B$ ga$; "
             "241 xs$ S$; 242 ys$ S$; 10 P$ xs$ ys$; 243 qpx$ P$ X$; 238 qpg$ P$ gc$; "
             "90 K$ S$,X$; 144 fk$ K$; 149 kx$ ky$ fk$; 170 W$ kx$ ky$ T$; 243 qtt$ T$0 T$1; 232 dtt$ T$0 T$1; "
             "55 sp$ Mc$; 251 Bp$ A$ sp$; 243 qbp$ Bp$ B$; 55 sm$ mc$; 251 Bm$ A$ sm$; 243 qbm$ Bm$ B$; "
             "54 st$ S$ -2; 251 As$ Ma$ st$; 243 qas$ As$ A$; 238 qag$ As$ ga$; 82 Xk$ X$; 243 qks$ Xk$ S$; "
             "243 oap$ As$ Ma$; 243 obp$ Bp$ C$");
}

// What the numbers of the drawing's size answer about the positions a run stored: two points are not
// different within 1e-5 (243), their distance is 0 below 1e-9 (232), a point lies on a line when the
// residual of its equation is below 1e-7 (238).
double nachDenZahlen(const std::string& name) {
    const Formel& f = formelListe.at(name);
    const Punkt& p = punktListe.at(f.x);
    if (f.art == berechnung::istTeilVon) {
        const Gerade& g = geradenListe.at(f.y);
        return std::fabs(g.a * p.x + g.b * p.y - g.c) < 1e-7 ? 1 : 0;
    }
    const Punkt& q = punktListe.at(f.y);
    const double d = std::hypot(p.x - q.x, p.y - q.y);
    if (f.art == berechnung::gleich) return d > 1e-5 ? 0 : 1;
    return d < 1e-9 ? 0 : d;
}

// The names of the formulas of dreiecksProgramm: by construction one position, and two.
const std::vector<std::string> einOrtFormeln{"qxs", "dxs", "qxg", "qhh", "quu", "qum", "qfm", "dfm", "qnm", "qpx",
                                             "qpg", "qtt", "dtt", "qbp", "qbm", "qas", "qag", "qks"};
const std::vector<std::string> zweiOrteFormeln{"oas", "oab", "oag", "oap", "obp"};

// The value of every formula of dreiecksProgramm of the triangle n, distances brought back by the scale s.
std::map<std::string, double> antworten(const std::string& n, double s) {
    std::map<std::string, double> a;
    for (const auto* liste : {&einOrtFormeln, &zweiOrteFormeln})
        for (const std::string& f : *liste) {
            const double v = formel(f + n);
            a[f] = f[0] == 'd' || f == "oab" ? v / s : v;
        }
    return a;
}

// Triangles of the drawing's size: sides 0.1 to 100, about the origin and some sizes away from it, of
// every shape and flat ones down to a height of 1e-4 of the base.
std::vector<std::array<double, 6>> zeichnungsDreiecke() {
    std::vector<std::array<double, 6>> d;
    std::mt19937_64 zufall(57);
    std::uniform_real_distribution<double> eins(0, 1);
    for (const double groesse : {0.1, 1.0, 10.0, 100.0})
        for (const double weg : {0.0, 7.0})
            for (const double hoehe : {0.0, 1e-2, 1e-3, 1e-4})
                for (int i = 0; i < 2; ++i) {
                    const double w = 2 * std::acos(-1.0) * eins(zufall);
                    const double mx = weg * (eins(zufall) - 0.3), my = weg * (eins(zufall) - 0.6);
                    const double ux = std::cos(w), uy = std::sin(w);
                    // The base from A to B, the apex C over a point of it, at a height of its own.
                    const double t = 0.1 + 0.8 * eins(zufall);
                    const double h = hoehe > 0 ? hoehe : 0.2 + 0.8 * eins(zufall);
                    const double ax = mx - groesse * ux / 2, ay = my - groesse * uy / 2;
                    d.push_back({ax, ay, ax + groesse * ux, ay + groesse * uy, ax + groesse * (t * ux - h * uy),
                                 ay + groesse * (t * uy + h * ux)});
                }
    return d;
}

TEST_F(Skalen, ZusammenfallendeLagenSindEinOrtWieBeiDerZeichnungsGroesse) {
    for (const std::array<double, 6>& e : zeichnungsDreiecke()) {
        SCOPED_TRACE("Dreieck " + zahl(e[0]) + " " + zahl(e[1]) + ", " + zahl(e[2]) + " " + zahl(e[3]) + ", " +
                     zahl(e[4]) + " " + zahl(e[5]));
        laufen(dreiecksProgramm(e, ""));
        ASSERT_TRUE(lok) << message;
        const std::map<std::string, double> soll = antworten("", 1);
        // Every coincidence is one position, as the numbers of the drawing's size have it, and the
        // other pairs are two.
        for (const std::string& f : einOrtFormeln) {
            EXPECT_EQ(nachDenZahlen(f), f[0] == 'd' ? 0 : 1) << f;
            EXPECT_EQ(soll.at(f), nachDenZahlen(f)) << f;
        }
        for (const std::string& f : zweiOrteFormeln) {
            // The distance of two corners is that of their values read from the typed digits, the double
            // nearest it, worked out here in long double from the same digits; the doubles' own difference
            // carries the rounding of the coordinates.
            if (f == "oab") {
                const auto gelesen = [&](std::size_t i) { return std::strtold(zahl(e[i]).c_str(), nullptr); };
                const long double l = std::hypot(gelesen(2) - gelesen(0), gelesen(3) - gelesen(1));
                EXPECT_NEAR(soll.at(f), static_cast<double>(l), 2 * std::numeric_limits<double>::epsilon() * soll.at(f));
            } else {
                EXPECT_EQ(soll.at(f), nachDenZahlen(f)) << f;
            }
            EXPECT_NE(soll.at(f), f == "oab" ? 0 : 1) << f;
        }
        // Scaled by any factor, the figure answers the same. Where a negative coordinate comes below 1e-6
        // the figure is typed in the first quadrant, a few of its sizes from the origin, so that every
        // coordinate is a plain number without a sign.
        double groesste = 0;
        for (double v : e) groesste = std::max(groesste, std::fabs(v));
        for (const double s : {1e-6, 1e-3, 1e3, 1e6, 1e12}) {
            SCOPED_TRACE("Größe " + kurzText(s));
            const bool klein = std::any_of(e.begin(), e.end(), [&](double v) { return v < 0 && -s * v < 1e-6; });
            listeEinsetzen(zeilen(dreiecksProgramm(e, ""), s, klein ? 2 * s * groesste : 0));
            programmStarten();
            ASSERT_TRUE(lok) << message;
            const std::map<std::string, double> ist = antworten("", s);
            for (const auto& [f, v] : soll) {
                if (f[0] == 'd' || f == "oab")
                    EXPECT_NEAR(ist.at(f), v, 1e-12 * v) << f;
                else
                    EXPECT_EQ(ist.at(f), v) << f;
            }
        }
    }
}

// A tiny figure beside a huge one, and a small one far from the origin, answer as each alone.
TEST_F(Skalen, EineKleineFigurNebenEinerGrossenAntwortetWieAllein) {
    const std::array<double, 6> flach{0.2, 0.1, 0.9, 0.5, 0.56, 0.306};
    auto skaliert = [](const std::array<double, 6>& e, double s, double o) {
        std::array<double, 6> r{};
        for (std::size_t i = 0; i < 6; ++i) r[i] = o + s * e[i];
        return r;
    };
    laufen(dreiecksProgramm(flach, ""));
    ASSERT_TRUE(lok) << message;
    const std::map<std::string, double> soll = antworten("", 1);
    laufen(dreiecksProgramm(skaliert(flach, 1e-6, 0), "k") + "; " + dreiecksProgramm(skaliert(flach, 1e6, 0), "g") + "; " +
           dreiecksProgramm(skaliert(flach, 1, 1000), "w"));
    ASSERT_TRUE(lok) << message;
    for (const auto& [n, s] : {std::pair{"k", 1e-6}, std::pair{"g", 1e6}, std::pair{"w", 1.0}}) {
        const std::map<std::string, double> ist = antworten(n, s);
        for (const auto& [f, v] : soll) {
            if (f[0] == 'd' || f == "oab")
                EXPECT_NEAR(ist.at(f), v, 1e-9 * v) << n << " " << f;
            else
                EXPECT_EQ(ist.at(f), v) << n << " " << f;
        }
    }
}

// The examples of points that coincide by construction, each with its answer known from the theorem that
// makes them coincide: the medians meet in the centroid, the altitudes of an equilateral triangle meet in
// it too, and its nine-point circle is its incircle.
TEST_F(Skalen, PunkteDieDurchIhreKonstruktionZusammenfallenSindEinOrt) {
    struct Verweigert {
        std::string zeile, name, satz;
        // A line that makes nothing without refusing, so that the run goes on.
        bool ohneAbweisung = false;
    };
    struct Beispiel {
        const char* was;
        std::string programm;
        // Formula names and their values.
        std::vector<std::pair<std::string, double>> formeln;
        // Lines run after the program, each making nothing because it would need two positions: the line,
        // the name of the object it would make, and its sentence where the test pins it.
        std::vector<Verweigert> abgewiesen;
    };
    const std::string schwerlinien = "; 30 d A,B,C; 9 S d; 11 Ma \"\" B C; 11 Mb \"\" C A; 11 Mc \"\" A B; "
                                     "21 ga \"\" A Ma; 21 gb \"\" B Mb; 21 gc \"\" C Mc; 70 X \"\" ga gb; "
                                     "243 q X S; 238 r X gc; 243 a A S";
    const std::vector<Verweigert> zweiPunkte{
        {"21 g \"\" S X", "g", "Die Punkte müssen verschieden sein, um eine Gerade zu bestimmen."},
        {"41 k S X", "k", "S und X müssen verschieden sein.", true},
        {"58 s S X", "s", ""},
        {"25 m \"\" S X", "m", ""},
        {"105 t S X", "t", ""},
    };
    std::vector<Beispiel> beispiele{
        {"Dreieck um den Ursprung", "10 A 2.13 -1.41; 10 B -3.07 2.26; 10 C 0.94 -0.85" + schwerlinien,
         {{"q", 1}, {"r", 1}, {"a", 0}}, zweiPunkte},
        {"dasselbe Dreieck um (7, 5)", "10 A 9.13 3.59; 10 B 3.93 7.26; 10 C 7.94 4.15" + schwerlinien,
         {{"q", 1}, {"r", 1}, {"a", 0}}, zweiPunkte},
        {"flaches Dreieck", "10 A 0.2 0.1; 10 B 0.9 0.5; 10 C 0.56 0.306" + schwerlinien,
         {{"q", 1}, {"r", 1}, {"a", 0}}, zweiPunkte},
        {"gleichseitiges Dreieck um den Ursprung",
         "10 A 0 1.2; 10 B -1.0392304845413265 -0.6; 10 C 1.0392304845413265 -0.6; 30 d A,B,C; 9 S d; "
         "21 a \"\" B C; 21 b \"\" C A; 23 ha a A; 23 hb b B; 70 X \"\" ha hb; 243 q X S",
         {{"q", 1}}, zweiPunkte},
    };
    // Triangles with two-decimal corners and their centroid at the origin.
    std::mt19937 zufall(42);
    std::uniform_int_distribution<int> hundertstel(-500, 500);
    while (beispiele.size() < 4 + 42) {
        const int ax = hundertstel(zufall), ay = hundertstel(zufall), bx = hundertstel(zufall), by = hundertstel(zufall);
        const int cx = -ax - bx, cy = -ay - by;
        // Twice the area in hundredths squared: far from flat, and within the corners' range.
        if (std::abs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) < 20000 || std::abs(cx) > 500 || std::abs(cy) > 500)
            continue;
        auto h = [](int v) { return zahl(v / 100.0); };
        beispiele.push_back({"Schwerpunkt im Ursprung",
                             "10 A " + h(ax) + " " + h(ay) + "; 10 B " + h(bx) + " " + h(by) + "; 10 C " + h(cx) + " " +
                                 h(cy) + schwerlinien,
                             {{"q", 1}, {"r", 1}, {"a", 0}},
                             {zweiPunkte[0]}});
    }
    for (const Beispiel& b : beispiele) {
        SCOPED_TRACE(std::string(b.was) + ": " + b.programm);
        laufen(b.programm);
        ASSERT_TRUE(lok) << message;
        for (const auto& [n, v] : b.formeln) EXPECT_EQ(formel(n), v) << n;
        for (const Verweigert& v : b.abgewiesen) {
            SCOPED_TRACE(v.zeile);
            laufen(b.programm + "; " + v.zeile);
            EXPECT_EQ(lok, v.ohneAbweisung);
            if (!v.satz.empty()) {
                EXPECT_NE(message.find(v.satz), std::string::npos) << message;
            }
            EXPECT_EQ(zw::index.count(v.name), 0u);
        }
    }
    // The nine-point circle of the equilateral triangle is its incircle: one circle, crossed in the line
    // and afterwards, without a point.
    const std::string gleichseitig =
        "10 A 0 1.2; 10 B -1.0392304845413265 -0.6; 10 C 1.0392304845413265 -0.6; 30 d A,B,C; 248 f d; 38 i d";
    laufen(gleichseitig + "; 70 T \"\" f i");
    EXPECT_TRUE(lok) << message;
    EXPECT_FALSE(istPunkt("T"));
    laufen(gleichseitig);
    lok = true;
    genSchnittpunkte("T", "f", "i");
    EXPECT_EQ(message, "Die Kreise f und i sind identisch .");
    EXPECT_FALSE(istPunkt("T"));
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------------------------------
// One position by the error a point's value carries and by the figure its line reads, one step back.

// The program of the points P0 … P40: stretched by 2 about the origin twenty times, then by 0.5 twenty
// times, back where it started (every step exact).
std::string gestreckt() {
    std::string t = "10 Z 0 0; 54 up Z 2; 54 dn Z 0.5; 10 P0 0.3 0.2";
    for (int i = 1; i <= 40; ++i)
        t += "; 251 P" + std::to_string(i) + " P" + std::to_string(i - 1) + (i <= 20 ? " up" : " dn");
    return t;
}

TEST_F(Skalen, EinOrtNachDerGetragenenRundungUndDerFigurEinenSchrittZurueck) {
    struct Beispiel {
        const char* was;
        std::string programm;
        // Formula names and the answers worked out by hand below.
        std::vector<std::pair<std::string, double>> formeln;
        // Lines run after the program, each making nothing because it would need two positions, with the
        // object it would make; and objects the program must have made.
        std::vector<std::pair<std::string, std::string>> nichts = {};
        std::vector<std::string> da = {};
    };
    // A point 1e-4 above a line 20 long, and its foot: 1e-4 apart, more than 1e-5.
    const double fussAbstand = 0.0001;
    // Inverted twice in the unit circle, P is P again; Q lies 0.002 from it.
    const double inversionQ = 0.004 - 0.002;
    // The chord of the circle of radius 0.001 whose centre lies 0.0005 above the line.
    const double sehne = 2 * std::sqrt(0.001 * 0.001 - 0.0005 * 0.0005);
    // The lines 7x + 5y = 17.5, 6.99x + 5y = 17.49 and 7x − 9y = −11.9 all pass through (1, 2.1).
    for (const auto& [a, b, c] : {std::array<long double, 3>{7, 5, 17.5L}, {6.99L, 5, 17.49L}, {7, -9, -11.9L}})
        ASSERT_NEAR(static_cast<double>(a + b * 2.1L - c), 0, 1e-15);
    // The centroid of A, B, C is the origin: their coordinates sum to 0 in exact decimals.
    ASSERT_NEAR(static_cast<double>(2.13L - 3.07L + 0.94L), 0, 1e-15);
    ASSERT_NEAR(static_cast<double>(-1.41L + 2.26L - 0.85L), 0, 1e-15);
    const std::string dreieck = "10 A 2.13 -1.41; 10 B -3.07 2.26; 10 C 0.94 -0.85; 30 d A,B,C; 9 S d; 11 Ma \"\" B C; "
                                "11 Mb \"\" C A; 21 ga \"\" A Ma; 21 gb \"\" B Mb; 70 X \"\" ga gb";
    const std::vector<Beispiel> beispiele{
        {"ein Punkt über einer langen Geraden und sein Fußpunkt",
         "10 L -10 0; 10 R 10 0; 21 xa \"\" L R; 10 P 0.3 0.0001; 13 F \"\" P xa; 243 q P F | 0 0 1; 232 d P F",
         {{"q", fussAbstand > 1e-5 ? 0 : 1}, {"d", fussAbstand}}},
        {"zwanzigmal gestreckt und zurück",
         gestreckt() + "; 10 Q 3.0 0.2; 243 q Q P40 | 0 0 1; 243 p P0 P40 | 0 0 1; 243 r P20 P40; 10 N 0.3 0.2000001; "
                       "21 l \"\" P40 N",
         {{"q", 0}, {"p", 1}, {"r", 0}},
         {},
         {"l"}},
        {"zweimal am Einheitskreis gespiegelt",
         "10 M 0 0; 40 k M 1; 55 inv k; 10 P 0.002 0.0007; 251 P1 P inv; 251 P2 P1 inv; 10 Q 0.004 0.0007; "
         "243 q P2 Q | 0 0 1; 243 p P2 P | 0 0 1; 232 d P2 Q",
         {{"q", 0}, {"p", 1}, {"d", inversionQ}}},
        {"ein kleiner Kreis an einer langen Geraden",
         "10 L -1000 0; 10 R 1000 0; 21 xa \"\" L R; 10 M 0.3 0.0005; 40 k M 0.001; 70 X \"\" xa k; 13 F \"\" X xa; "
         "10 T 0.3 0.0001; 13 G \"\" T xa; 243 q X F; 243 o X2 G; 232 d X X2",
         {{"q", 1}, {"o", 0}, {"d", sehne}}},
        {"drei Gleichungen durch einen Punkt",
         "20 g 7 5 17.5; 20 h 6.99 5 17.49; 20 k 7 -9 -11.9; 70 X \"\" g h; 70 Y \"\" g k; 243 q X Y | 0 0 1; "
         "238 t X k | 0 0 1; 238 u Y h",
         {{"q", 1}, {"t", 1}, {"u", 1}},
         {{"21 l \"\" X Y", "l"}}},
        // The centroid S is the origin, and X is S; their values differ by the error of a figure of size 5,
        // some 1e-31. A number read off a position carries the figure it was measured in: copied through
        // formulas or sequences, the two positions are judged at size 5 and are one.
        {"das Dreieck durch Formeln kopiert",
         dreieck + "; 241 xs S; 242 ys S; 241 xt X; 242 yt X; 10 P xs ys; 10 Q xt yt; 243 q P Q | 0 0 1; "
                   "10 U xs+1 ys; 10 V xt+1 yt; 243 r U V; 243 o P U",
         {{"q", 1}, {"r", 1}, {"o", 0}},
         {{"21 g \"\" P Q", "g"}, {"41 k P Q", "k"}, {"21 h \"\" U V", "h"}}},
        {"das Dreieck durch Folgen kopiert",
         dreieck + "; 90 K S,X; 144 f K; 149 fx fy f; 170 W fx fy T; 243 q T0 T1 | 0 0 1; 152 f2 f 2; 149 gx gy f2; "
                   "170 W2 gx gy V; 243 r V0 V1",
         {{"q", 1}, {"r", 1}},
         {{"21 g \"\" T0 T1", "g"}, {"21 h \"\" V0 V1", "h"}},
         {"T0", "T1", "V0", "V1"}},
        {"das Dreieck als Polygon aus Folgen kopiert",
         dreieck + "; 90 K S,X; 144 f K; 149 fx fy f; 161 pg fx fy; 243 q pgP_0 pgP_1 | 0 0 1",
         {{"q", 1}},
         {{"21 g \"\" pgP_0 pgP_1", "g"}},
         {"pgP_0", "pgP_1"}},
    };
    for (const Beispiel& f : beispiele) {
        SCOPED_TRACE(std::string(f.was) + ": " + f.programm);
        zw::test::wieGeschrieben(f.programm);
        ASSERT_TRUE(lok) << message;
        for (const auto& [n, v] : f.formeln) {
            ASSERT_EQ(formelListe.count(n), 1u) << n;
            if (v == 0 || v == 1) EXPECT_EQ(formel(n), v) << n;
            else EXPECT_NEAR(formel(n), v, 1e-12 * v) << n;
        }
        for (const std::string& n : f.da) EXPECT_EQ(zw::index.count(n), 1u) << n;
        for (const auto& [zeile, n] : f.nichts) {
            zw::test::wieGeschrieben(f.programm + "; " + zeile);
            EXPECT_EQ(zw::index.count(n), 0u) << zeile;
        }
    }
}

}  // namespace

namespace {

// A position copied through the numbers read off it carries the figure it was read in: a copy is one with
// the copy of a position that is one with it by construction, and two with a point 1e-6 away at size 1.
TEST_F(Skalen, KopienDurchZahlenTragenDieFigurIhrerPunkte) {
    // The centroid S of a triangle of size about 1 is the origin, and the crossing X of two medians is S;
    // their values differ by an error of that figure, far below 1e-6.
    for (const auto& [a, b] : {std::pair<long double, long double>{0.426L - 0.614L + 0.188L, -0.282L + 0.452L - 0.17L}})
        ASSERT_NEAR(static_cast<double>(std::fabs(a) + std::fabs(b)), 0, 1e-15);
    const std::string dreieck =
        "10 A 0.426 -0.282; 10 B -0.614 0.452; 10 C 0.188 -0.17; 30 d A,B,C; 9 S d; 11 Ma \"\" B C; 11 Mb \"\" C A; "
        "21 ga \"\" A Ma; 21 gb \"\" B Mb; 70 X \"\" ga gb";
    struct Kopie {
        const char* was;
        // Makes the copies p (of S) and q (of X).
        std::string kopie;
        const char* p;
        const char* q;
        // Where a point 1e-6 from Q lies.
        const char* daneben;
    };
    const std::vector<Kopie> faelle{
        {"durch Formeln", "241 xs S; 242 ys S; 241 xt X; 242 yt X; 10 P xs ys; 10 Q xt yt", "P", "Q", "0.000001 0"},
        {"durch eine Folge", "90 K S,X; 144 f K; 149 fx fy f; 170 W fx fy T", "T0", "T1", "0.000001 0"},
        {"durch eine Formel, die 1 hinzuzählt",
         "241 xs S; 242 ys S; 241 xt X; 242 yt X; 64 ua xs+1; 64 ub xt+1; 10 P ua ys; 10 Q ub yt", "P", "Q",
         "1.000001 0"},
    };
    for (const Kopie& f : faelle) {
        const std::string p = f.p, q = f.q;
        const std::string programm = dreieck + "; " + f.kopie + "; 10 N " + f.daneben + "; 243 q " + p + " " + q +
                                     " | 0 0 1; 243 o " + q + " N | 0 0 1";
        SCOPED_TRACE(std::string(f.was) + ": " + programm);
        zw::test::wieGeschrieben(programm);
        ASSERT_TRUE(lok) << message;
        EXPECT_EQ(formel("q"), 1);
        // No line passes through the two copies; one passes through a copy and the point 1e-6 beside it
        // (which the comparison of two points, with its coarser share, would call one).
        zw::test::wieGeschrieben(programm + "; 21 g \"\" " + p + " " + q);
        EXPECT_EQ(zw::index.count("g"), 0u);
        zw::test::wieGeschrieben(programm + "; 21 h \"\" " + q + " N");
        EXPECT_EQ(zw::index.count("h"), 1u);
    }
}

}  // namespace
