#include <cmath>
#include <optional>
#include <string>

#include "constructions/constructions.h"
#include "constructions/zellenweise.h"
#include "kernel/schnitte.h"
#include "mappings/mappings.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "store/store.h"

namespace zw {

using konstruktion::endlich;
using konstruktion::finde;
using konstruktion::verweigere;
using konstruktion::zuGross;

namespace {

// The direction of p seen from z in degrees, counter-clockwise from the positive x direction, in
// (−180, 180]: a point straight left of the centre lies at 180. From half the difference of the two
// values, which stays finite for any finite points and has the same direction.
double richtungsWinkel(const GVektor& z, const GVektor& p) {
    const GVektor d = konstruktion::richtungNahEins(konstruktion::halbeDifferenz(z, p));
    if (d.x1 == 0.0 && d.x2 == 0.0) return 0;
    return grob(atan2(d.x2, d.x1) * 180.0 / Genau::_pi);
}

// Arcs store whole degrees; a larger angle than this has no meaning for an arc and would not fit.
constexpr double groessterBogenWinkel = 1e6;

bool winkelBrauchbar(double w) { return std::isfinite(w) && std::fabs(w) <= groessterBogenWinkel; }

std::string winkelZuGross(const std::string& wi) {
    return "Der Winkel " + wi + " eines Bogens muss eine Zahl zwischen -1000000 und 1000000 Grad sein.";
}

// Whole degrees by truncation toward zero (45.7 gives 45, −45.7 gives −45); the angle is a checked
// one, so it fits.
int ganzeGrad(double w) { return static_cast<int>(std::trunc(w)); }

Kreis bogen(const std::string& name, const std::string& zentrum, const Genau& r, double start, double ende,
            darstellung vision) {
    Kreis k(name, zentrum, r);
    k.vision = vision;
    k.startWinkel = ganzeGrad(start);
    k.endWinkel = ganzeGrad(ende);
    return k;
}

}  // namespace

void genBogen(const std::string& neukreisname, const std::string& mpName, const std::string& pName,
              const std::string& wi) {
    const auto [ok, w] = wert(wi);
    const Punkt* zp = istPunkt(mpName) ? finde(punktListe, mpName) : nullptr;
    const Punkt* pp = istPunkt(pName) ? finde(punktListe, pName) : nullptr;
    if (zp == nullptr || pp == nullptr)
        return verweigere("Der Bogen zu den gegebenen Werten konnte nicht erstellt werden.");
    if (!ok) return verweigere("Der Winkel " + wi + " des Bogens lässt sich nicht als Zahl auswerten.");
    if (!winkelBrauchbar(w)) return verweigere(winkelZuGross(wi));
    const Punkt z = *zp;
    const Punkt p = *pp;
    const Genau r = konstruktion::abstandG(z, p);
    if (!endlich(r)) return zuGross();
    if (!(r > 0.0)) return verweigere("Der Kreisbogen ist zu einem Punkt entartet.");

    const bool tempFrei = istFreierTempName(neukreisname);
    const std::string k = taufname(neukreisname, grafikArt::kreis);
    // The arc's name is taken before the end point is named, so the two never share a name; it is
    // held until the end point exists, and given back if the turn fails.
    const bool kWarFrei = verbrauchteNamen.count(k) == 0;
    namenReservieren(k);
    const bool vorher = lok;
    lok = true;
    Punkt ende = punktDrehung(p, z, kurzText(w), taufname(pName + "2", grafikArt::punkt), "1");
    if (!lok) {
        if (kWarFrei) verbrauchteNamen.erase(k);
        if (tempFrei) tVerteiler.erase(neukreisname);
        return;
    }
    lok = vorher;
    const double s = richtungsWinkel(z.ort(), p.ort());
    einkreisen(bogen(k, mpName, r, s, s + w, darstellung::vollsichtbar));
    ende.vision = darstellung::vollsichtbar;
    einpunkten(ende);
    message = "Der " + kurzText(w) + "-Grad-Bogen zu Kreismittelpunkt " + mpName + " startend mit " + pName +
              " wurde konstruiert.";
}

void genMarkierBogen(const std::string& neukreisname, const std::string& mpName, const std::string& pName,
                     const std::string& wi) {
    // An empty width is the default width of 20 degrees, which the sentence of the arc names; a width
    // that is given but has no value refuses the arc rather than drawing one of 20 degrees.
    double w = 20;
    if (!wi.empty()) {
        const auto [ok, v] = wert(wi);
        if (!ok) return verweigere("Die Breite " + wi + " des Markierbogens lässt sich nicht als Zahl auswerten.");
        w = v;
    }
    const Punkt* zp = istPunkt(mpName) ? finde(punktListe, mpName) : nullptr;
    const Punkt* pp = istPunkt(pName) ? finde(punktListe, pName) : nullptr;
    if (zp == nullptr || pp == nullptr)
        return verweigere("Der Markierbogen zu den gegebenen Werten konnte nicht erstellt werden.");
    if (!winkelBrauchbar(w)) return verweigere(winkelZuGross(wi));
    const Genau r = konstruktion::abstandG(*zp, *pp);
    if (!endlich(r)) return zuGross();
    if (!(r > 0.0)) return verweigere("Der Markierbogen ist zu einem Punkt entartet.");
    const double s = richtungsWinkel(zp->ort(), pp->ort()) - w / 2;
    einkreisen(bogen(taufname(neukreisname, grafikArt::kreis), mpName, r, s, s + w, darstellung::unbezeichnet));
    message = "Der " + kurzText(w) + "-Grad-Markierbogen zu Kreismittelpunkt " + mpName + " durch " + pName +
              " wurde konstruiert.";
}

void genThaleskreis(const std::string& name, const std::string& von, const std::string& bis) {
    bool ok = true;
    message = "";
    if (!istPunkt(von)) {
        message = von + " ist kein definierter Punkt.\n";
        ok = false;
    }
    if (!istPunkt(bis)) {
        message = bis + " ist kein definierter Punkt.\n";
        ok = false;
    }
    if (ok && !(abstandPunktPunkt(von, bis) > 0)) {
        message = "Der Durchmesser für den Thaleskreis darf nicht den Wert 0 haben.";
        ok = false;
    }
    if (!ok) {
        lok = false;
        return;
    }
    const Punkt a = punktListe.at(von);
    const Punkt b = punktListe.at(bis);
    // The centre and the radius from the halves of the two values: finite for any finite points, also
    // where their distance is not.
    const GVektor m = konstruktion::mitte(a.ort(), b.ort());
    const Genau r = konstruktion::halbeDifferenz(a.ort(), b.ort()).norm();
    if (!endlich(m) || !endlich(r)) return zuGross();
    const std::string k = taufname(name, grafikArt::kreis);
    Punkt mitte(taufname("M" + k, grafikArt::punkt), m, darstellung::unbezeichnet);
    einpunkten(mitte);
    // From the direction of bis half a turn on: the half on the left of the diameter from von to bis.
    const double s = richtungsWinkel(m, b.ort());
    einkreisen(bogen(k, mitte.name, r, s, s + 180, darstellung::unbezeichnet));
}

}  // namespace zw
