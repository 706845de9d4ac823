#include "kernel/lagen.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <type_traits>

#include "kernel/intern.h"
#include "kernel/massstab.h"
#include "model/numerik.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "model/toleranzen.h"
#include "store/arten.h"
#include "store/store.h"

namespace zw {

namespace {

// a·b = c·d exactly: the rounded products and what each rounding left out (which fma gives exactly) agree.
bool gleicheProdukte(double a, double b, double c, double d) {
    const double p = a * b, q = c * d;
    return p == q && std::fma(a, b, -p) == std::fma(c, d, -q);
}

}  // namespace

geradenLagen geradenLage(const Gerade& g1, const Gerade& g2) {
    if (!g1.istParallelZu(g2)) return geradenLagen::schneidend;
    // Deliberately exact: the same line written with rounded coefficients counts as a parallel. Parallels
    // are one line when their equations are proportional, c with a and with b; asked of the equations
    // themselves and not of a point worked out on one of them, a line is always the same as itself. The
    // equations are taken near 1, so that the products neither overflow nor underflow, and compared to
    // their last bit.
    const Gerade e = koeffizientenNahEins(g1), f = koeffizientenNahEins(g2);
    if (gleicheProdukte(e.a, f.c, f.a, e.c) && gleicheProdukte(e.b, f.c, f.b, e.c)) return geradenLagen::identisch;
    return geradenLagen::punktfremd;
}

kreisLagen kreisLage(const Kreis& k1, const Kreis& k2) {
    Punkt m1 = kern::punktAus(k1.zentrum);
    Punkt m2 = kern::punktAus(k2.zentrum);
    double r1 = k1.radius;
    double r2 = k2.radius;
    double d = m1.dist(m2);
    if (d == 0)
        return kern::gleicherRadius(k1.radiusG(), k2.radiusG(), std::max({std::fabs(m1.x), std::fabs(m1.y), r1, r2}))
                   ? kreisLagen::identisch
                                                                            : kreisLagen::eingebettet;
    // Touching within a share of the larger radius, or the rounding of the figure.
    const double nah = toleranzFuer(toleranz::aufKreis, std::max(r1, r2), rundungVon({m1.x, m1.y, m2.x, m2.y, r1, r2}));
    const int s = std::fabs(d - r1 - r2) < nah ? 0 : (d - r1 - r2 < 0 ? -1 : 1);
    if (s == 1) return kreisLagen::isoliert;
    if (s == 0) return kreisLagen::beruehrendAussen;
    double innen = d + std::min(r1, r2);
    double gross = std::max(r1, r2);
    if (innen == gross) return kreisLagen::beruehrendInnen;
    if (innen < gross) return kreisLagen::eingebettet;
    return kreisLagen::schneidend;
}

namespace {

using Antwort = std::pair<std::string, double>;

const char* const nurGleicherTyp =
    "Es können nur geometrische Objekte vom gleichen Typ auf Ähnlichkeit überprüft werden.";

std::string gerundet(double v) { return rund(v, dezimalen); }

// The similarity of two objects x and y of one kind, one overload per dictionary type: the kind table
// hands over the dictionary both live in.
Antwort aehnlichkeit(const std::string& x, const std::string& y, const Verzeichnis<Strecke>& liste) {
    double ly = liste.at(y).laenge();
    double faktor = ly == 0 ? 0 : liste.at(x).laenge() / ly;
    return {"Das Längenverhältnis der Strecken " + x + " und " + y + " ist " + gerundet(faktor), faktor};
}

Antwort aehnlichkeit(const std::string& x, const std::string& y, const Verzeichnis<Kreis>& liste) {
    // A circle whose radius its centre's figure counts as no length is a point.
    const Kreis& ky = liste.at(y);
    const Punkt my = kern::punktAus(ky.zentrum);
    double faktor = radiusOhneLaenge(ky, my) ? 0 : liste.at(x).radius / ky.radius;
    if (faktor == 0)
        return {"Mindestens einer der beiden Kreise " + x + " und " + y + " ist zum Punkt ausgeartet.", 0};
    return {"Der Ähnlichkeitsfaktor der Kreise " + x + " und " + y + " beträgt " + gerundet(faktor) + ".", faktor};
}

Antwort aehnlichkeit(const std::string&, const std::string&, const Verzeichnis<Polygon>&) {
    return {"Fur Polygone ist eine Ähnlichkeitsüberprüfung in Zirkelwerk nicht vorgesehen.", 0};
}

Antwort aehnlichkeit(const std::string& x, const std::string& y, const Verzeichnis<Dreieck>& liste) {
    const Dreieck& dx = liste.at(x);
    const Dreieck& dy = liste.at(y);
    double faktor = dx.istAehnlichZu(dy);
    if (istNull(faktor)) return {"Die Dreiecke " + x + " und " + y + " sind nicht ähnlich.", faktor};
    std::string sinn = dx.orientierung() * dy.orientierung() < 0 ? "gegensinnig" : "gleichsinnig";
    return {"Die Dreiecke " + x + " und " + y + " sind " + sinn + " ähnlich mit Ähnlichkeitsfaktor " +
                gerundet(faktor) + ".",
            faktor};
}

// Points, lines and rays are all alike, so the question has no answer of interest; clusters, numbers and
// mappings are not compared at all.
template <typename Satz>
Antwort aehnlichkeit(const std::string&, const std::string&, const Verzeichnis<Satz>&) {
    if constexpr (std::is_same_v<Satz, Punkt> || std::is_same_v<Satz, Gerade> || std::is_same_v<Satz, Strahl>)
        return {"Die Fragestellung nach dem Längenverhältnis ist hier nicht sinnvoll.", 1};
    else
        return {nurGleicherTyp, 0};
}

}  // namespace

std::pair<std::string, double> aehnlichkeitsTest(const std::string& x, const std::string& y) {
    auto ax = artVon(x);
    auto ay = artVon(y);
    if (!ax || !ay) return {"Keine sinnvollen Objekte", 0};
    if (*ax != *ay) return {nurGleicherTyp, 0};
    return mitListe(*ax, [&](const auto& liste) { return aehnlichkeit(x, y, liste); });
}

std::string naechsterPunkt(const Punkt& p) {
    std::string bester;
    double abstand = toleranz::fangAbstand;
    for (const auto& [name, q] : punktListe) {
        double d = q.dist(p);
        if (d < abstand) {
            abstand = d;
            bester = name;
        }
    }
    return bester;
}

}  // namespace zw
