// Rings of touching circles in an annulus, and points on spirals about a centre.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generators/generators.h"
#include "generators/pruefung.h"
#include "kernel/kernel.h"
#include "mappings/klumpen.h"
#include "model/model.h"
#include "numbers/berechnungen.h"
#include "store/store.h"

namespace zw {

using figur::ganz;

namespace {

// Beyond this the step numbers of a spiral lose their whole-number labels.
constexpr double maxSpiralSchritt = 1e9;

}  // namespace

void genKreiseSerieKlumpen(const std::string& pn, const std::string& kn, const std::string& wieviel,
                           const std::string& durchm) {
    const std::string radiusText = stripNamen(durchm);
    if (!istPunkt(pn)) return ablehnen("Der Mittelpunkt " + pn + " des Kreisrings ist kein Punkt.");
    const auto c = figur::zahlWert(wieviel, "Die Anzahl der Kreise");
    if (!c) return;
    const auto e = figur::zahlWertG(radiusText, "Der Radius");
    if (!e) return;
    if (*c < 0) return ablehnen("Die Anzahl der Kreise " + wieviel + " darf nicht negativ sein.");
    // n small circles with their centres, the outer and the inner circle and the cluster.
    if (!figur::objektzahlErlaubt(2 * std::max(2.0, std::trunc(*c)) + 3)) return;
    const int n = std::max(2, static_cast<int>(*c));
    nKreiseRing(pn, kn, n, absolut(*e));
}

void nKreiseRing(const std::string& pn, const std::string& kn, int n, const Genau& R) {
    if (!istPunkt(pn)) return ablehnen("Der Mittelpunkt " + pn + " des Kreisrings ist kein Punkt.");
    if (n < 2 || !endlich(R) || R < 0.0) return ablehnen("Ein Kreisring braucht mindestens zwei Kreise und einen Radius ab 0.");
    // The wanted name is used unchanged: a ring run again replaces its cluster. It is marked as used
    // before the circles are named, so that none of them takes it, and never names the centre.
    const auto name = klumpenName(kn, pn);
    if (!name) return;
    const GVektor z = punktListe.at(pn).ort();
    // φ = π/n, half the turn over n: the circles sit at the odd multiples of φ.
    const Genau halbeTeilung = Genau(1.0) / static_cast<double>(2 * n);
    const Genau s = richtungUmlauf(halbeTeilung).x2;
    const Genau r = R * s / (1.0 + s);
    std::set<std::string> zelle;
    for (int k = 0; k < n; ++k) {
        if (!weiterFuerNeuesObjekt()) return;
        const OhneBestaetigung still;
        const GVektor m = z + (R - r) * richtungUmlauf(Genau(static_cast<double>(2 * k + 1)) / static_cast<double>(2 * n));
        const std::string mn = taufname("M" + ganz(k), grafikArt::punkt);
        einpunkten(Punkt(mn, m));
        const std::string kreis = taufname("k" + ganz(k), grafikArt::kreis);
        einkreisen(Kreis(kreis, mn, r));
        zelle.insert(kreis);
    }
    const std::string aussen = taufname("uk", grafikArt::kreis);
    einkreisen(Kreis(aussen, pn, R));
    zelle.insert(aussen);
    const std::string innen = taufname("ik", grafikArt::kreis);
    einkreisen(Kreis(innen, pn, R - malZweiHoch(r, 1)));
    zelle.insert(innen);
    einklumpen(Klumpen(*name, std::move(zelle)));
}

void genSpiralPunktKlumpenPrep(const std::string& kname, const std::string& anzahl2, const std::string& dick,
                               const std::string& zpn, double winkel) {
    const std::vector<std::string> teile = gehackterString2Stringfeld(anzahl2);
    const std::string anzahlText = teile[0];
    const std::string vorlaufText = teile.size() > 1 ? teile[1] : "0";
    if (!nameErlaubt(kname)) return ablehnen("Der Name " + kname + " ist für den Klumpen der Spirale nicht erlaubt oder schon vergeben.");
    if (!istPunkt(zpn) && !istKlumpen(zpn))
        return ablehnen("Das Zentrum " + zpn + " der Spirale ist weder ein Punkt noch ein Klumpen.");
    const auto a = figur::zahlWert(anzahlText, "Die Anzahl der Spiralpunkte");
    if (!a) return;
    const auto v = figur::zahlWert(vorlaufText, "Die Zahl der übersprungenen Schritte");
    if (!v) return;
    const auto d = figur::zahlWertG(dick, "Der Windungsabstand");
    if (!d) return;
    if (!std::isfinite(winkel)) return ablehnen("Der Winkelschritt der Spirale ist keine endliche Zahl.");
    // The sign of the product from its factors: that of a count of 1e-17 and a winding distance of 1e-308
    // is 0.
    if (!(produktVorzeichen(*a, grob(*d)) > 0))
        return ablehnen("Anzahl " + anzahlText + " und Windungsabstand " + dick +
                        " der Spirale müssen beide positiv sein.");
    if (std::fabs(*v) > maxSpiralSchritt || std::fabs(*a) > maxSpiralSchritt)
        return ablehnen("Die Schritte der Spirale müssen zwischen -" + ganz(static_cast<long long>(maxSpiralSchritt)) +
                        " und " + ganz(static_cast<long long>(maxSpiralSchritt)) + " liegen.");
    const double start = std::trunc(*v);
    const double ende = std::trunc(*v + *a);
    if (ende <= start)
        return ablehnen("Mit der Anzahl " + anzahlText + " gibt es keinen Spiralpunkt; es muss mindestens einer sein.");

    std::size_t zentren = 1;
    if (istKlumpen(zpn)) {
        zentren = klumpenListe.at(zpn).punktZellen().size();
        if (zentren == 0) return ablehnen("Der Klumpen " + zpn + " enthält keinen Punkt als Zentrum einer Spirale.");
    }
    // Per centre: the points, their cluster and their polygon.
    if (!figur::objektzahlErlaubt(static_cast<double>(zentren) * (ende - start + 2))) return;
    spiralPunktKlumpen(kname, *a, *v, zpn, *d, winkel);
}

void spiralPunktKlumpen(const std::string& kname, double anzahl, double vorlauf, const std::string& zpn,
                        const Genau& dick, double winkel) {
    if (istKlumpen(zpn)) {
        const Klumpen& k = klumpenListe.at(zpn);
        const std::vector<std::string> zentren = k.punktZellen();
        const long long jeZentrum = zellenArbeit(1, zentren.size(), zellenSpanne(k));
        for (const std::string& z : zentren) {
            if (!weiterArbeiten(jeZentrum)) return;
            spiralPunktKlumpen(kname, anzahl, vorlauf, z, dick, winkel);
        }
        return;
    }
    if (!istPunkt(zpn)) return ablehnen("Das Zentrum " + zpn + " der Spirale ist kein Punkt.");
    const long long start = static_cast<long long>(vorlauf);
    const long long ende = static_cast<long long>(vorlauf + anzahl);
    if (ende <= start) return ablehnen("Diese Spirale hat keinen Punkt.");
    const Punkt z = punktListe.at(zpn);
    const std::string kn = taufname(kname, grafikArt::klumpen);
    std::set<std::string> zelle;
    std::vector<std::string> ecken;
    for (long long nr = start; nr < ende; ++nr) {
        if (!weiterFuerNeuesObjekt()) return;
        const OhneBestaetigung still;
        const std::string pn = taufname(kn + "P" + ganz(ende - nr + start), grafikArt::punkt);
        einpunkten(spiralPunkt(pn, z, dick, static_cast<double>(nr), winkel));
        zelle.insert(pn);
        ecken.push_back(pn);
    }
    // A point may have fallen back on the cluster's name; the cluster then takes a name of its own.
    const std::string kEnd = taufname(kn, grafikArt::klumpen);
    einklumpen(Klumpen(kEnd, std::move(zelle)));
    einpolygonen(Polygon(taufname(kEnd + "Poly", grafikArt::polygon), ecken));
}

Punkt spiralPunkt(const std::string& name, const Punkt& zentrum, const Genau& dicke, double nr, double winkel) {
    // The angle of the step in degrees, exact as a product of two doubles; the radius grows by dicke per
    // turn of 360 degrees.
    const Genau grad = Genau(nr) * winkel;
    const Genau rho = dicke * grad / 360.0;
    return Punkt(name, zentrum.ort() + rho * richtungGrad(grad));
}

void klumpenPolygon(const std::string& pname, const std::string& kname) {
    if (!istKlumpen(kname)) return ablehnen("Es gibt keinen Klumpen " + kname + ".");
    std::set<std::string> punkte;
    for (const std::string& z : klumpenListe.at(kname).punktZellen()) punkte.insert(z);
    if (punkte.size() < 2) return ablehnen("Der Klumpen " + kname + " enthält keine zwei Punkte für ein Polygon.");
    einpolygonen(Polygon(taufname(pname, grafikArt::polygon), {punkte.begin(), punkte.end()}));
}

}  // namespace zw
