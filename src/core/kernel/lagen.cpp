#include "kernel/lagen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <type_traits>
#include <utility>

#include "kernel/intern.h"
#include "kernel/massstab.h"
#include "model/numerik.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "model/toleranzen.h"
#include "store/arten.h"
#include "store/store.h"

namespace zw {

geradenLagen geradenLage(const Gerade& g1, const Gerade& g2) {
    if (!g1.istParallelZu(g2)) return geradenLagen::schneidend;
    // Parallels are one line when their equations are proportional, c with a and with b: asked of the
    // equations' values themselves and not of a point worked out on one of them, so that a line is
    // always the same as itself. Exact, as the values have it: two lines written a hair apart are two
    // parallels; only the error the values carry is no difference. The equations are taken near 1, which
    // is exact, so that the products neither overflow nor underflow.
    const GGleichung e = gleichungNahEins(g1), f = gleichungNahEins(g2);
    const double figur = std::max(figurVon(g1.figur).groesse, figurVon(g2.figur).groesse);
    const double betrag =
        std::fmin(std::max(std::fabs(grob(e.c)), std::fabs(grob(f.c))) + figur, std::numeric_limits<double>::max());
    // The normals near 1: their cross product is the sine of the lines' angle, at most eight times over.
    const bool richtung = std::fabs(grob(e.a * f.b - f.a * e.b)) <= schattenFehler(1);
    const bool lage = std::fabs(grob(e.a * f.c - f.a * e.c)) <= schattenFehler(betrag) &&
                      std::fabs(grob(e.b * f.c - f.b * e.c)) <= schattenFehler(betrag);
    return richtung && lage ? geradenLagen::identisch : geradenLagen::punktfremd;
}

kreisLagen kreisLage(const Kreis& k1, const Kreis& k2) {
    const Punkt m1 = kern::punktAus(k1.zentrum);
    const Punkt m2 = kern::punktAus(k2.zentrum);
    const Genau r1 = k1.radiusG(), r2 = k2.radiusG();
    const double umfeld = std::max({figurVon(m1.figur).groesse, figurVon(m2.figur).groesse,
                                    figurVon(k1.figur).groesse, figurVon(k2.figur).groesse});
    // Beyond the largest number a magnitude tells no more than the largest number does.
    const double betrag = std::fmin(std::max({m1.ort().groesste(), m2.ort().groesste(), grob(r1), grob(r2)}) + umfeld,
                                    std::numeric_limits<double>::max());
    // Centres that are one position are one centre.
    if (m1.dist(m2) == 0)
        return kern::gleicherRadius(r1, r2, betrag) ? kreisLagen::identisch : kreisLagen::eingebettet;
    const Genau d = differenz(m2.ort(), m1.ort()).norm();
    // Touching from outside within the share of the larger radius as the drawing's numbers judge it, or
    // within the error the values carry; from inside exactly, as the values have it.
    const Genau aussen = d - (r1 + r2);
    const double groesser = std::max(grob(r1), grob(r2));
    if (einOrt(std::fabs(grob(aussen)), toleranz::aufKreis, groesser, betrag)) return kreisLagen::beruehrendAussen;
    if (grob(aussen) > 0) return kreisLagen::isoliert;
    const bool ersterKleiner = r1 < r2;
    const Genau innen = d + (ersterKleiner ? r1 : r2) - (ersterKleiner ? r2 : r1);
    if (std::fabs(grob(innen)) <= schattenFehler(betrag)) return kreisLagen::beruehrendInnen;
    if (grob(innen) < 0) return kreisLagen::eingebettet;
    return kreisLagen::schneidend;
}

namespace {

using Antwort = std::pair<std::string, Genau>;

const char* const nurGleicherTyp =
    "Es können nur geometrische Objekte vom gleichen Typ auf Ähnlichkeit überprüft werden.";

std::string gerundet(const Genau& v) { return rund(grob(v), dezimalen); }

// The length of a segment in double-double; 0 where its ends are one position.
Genau laengeG(const Strecke& s) {
    return abstandG(kern::punktAus(s.von), kern::punktAus(s.bis));
}

// The similarity of two objects x and y of one kind, one overload per dictionary type: the kind table
// hands over the dictionary both live in.
Antwort aehnlichkeit(const std::string& x, const std::string& y, const Verzeichnis<Strecke>& liste) {
    const Genau ly = laengeG(liste.at(y));
    const Genau faktor = grob(ly) == 0 ? Genau(0.0) : laengeG(liste.at(x)) / ly;
    return {"Das Längenverhältnis der Strecken " + x + " und " + y + " ist " + gerundet(faktor), faktor};
}

Antwort aehnlichkeit(const std::string& x, const std::string& y, const Verzeichnis<Kreis>& liste) {
    // A circle whose radius its centre's figure counts as no length is a point.
    const Kreis& ky = liste.at(y);
    const Punkt my = kern::punktAus(ky.zentrum);
    const Genau faktor = radiusOhneLaenge(ky, my) ? Genau(0.0) : liste.at(x).radiusG() / ky.radiusG();
    if (grob(faktor) == 0)
        return {"Mindestens einer der beiden Kreise " + x + " und " + y + " ist zum Punkt ausgeartet.", Genau(0.0)};
    return {"Der Ähnlichkeitsfaktor der Kreise " + x + " und " + y + " beträgt " + gerundet(faktor) + ".", faktor};
}

Antwort aehnlichkeit(const std::string&, const std::string&, const Verzeichnis<Polygon>&) {
    return {"Fur Polygone ist eine Ähnlichkeitsüberprüfung in Zirkelwerk nicht vorgesehen.", Genau(0.0)};
}

Antwort aehnlichkeit(const std::string& x, const std::string& y, const Verzeichnis<Dreieck>& liste) {
    const Dreieck& dx = liste.at(x);
    const Dreieck& dy = liste.at(y);
    const Genau faktor = dx.istAehnlichZuG(dy);
    if (istNull(grob(faktor))) return {"Die Dreiecke " + x + " und " + y + " sind nicht ähnlich.", faktor};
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
        return {"Die Fragestellung nach dem Längenverhältnis ist hier nicht sinnvoll.", Genau(1.0)};
    else
        return {nurGleicherTyp, Genau(0.0)};
}

}  // namespace

std::pair<std::string, Genau> aehnlichkeitsTestG(const std::string& x, const std::string& y) {
    auto ax = artVon(x);
    auto ay = artVon(y);
    if (!ax || !ay) return {"Keine sinnvollen Objekte", Genau(0.0)};
    if (*ax != *ay) return {nurGleicherTyp, Genau(0.0)};
    return mitListe(*ax, [&](const auto& liste) { return aehnlichkeit(x, y, liste); });
}

std::pair<std::string, double> aehnlichkeitsTest(const std::string& x, const std::string& y) {
    auto [satz, faktor] = aehnlichkeitsTestG(x, y);
    return {std::move(satz), grob(faktor)};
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
