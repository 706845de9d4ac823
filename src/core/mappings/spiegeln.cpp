/*
 * Builds the mirror images of figures in a point or in a line. The centre or axis is first wrapped
 * into a PunktBild, so the helpers can map a figure without knowing which kind of mirror is used.
 * The functions on records return the image without entering it, though for triangles and circles
 * they already register the images of the corners or the centre. The functions on names check the
 * names, fetch the records, enter the result and set message. A failure there sets lok to false
 * and message to a sentence, and a returned name is then empty.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "mappings/mappings.h"
#include "model/grenzen.h"
#include "model/state.h"
#include "store/store.h"

namespace zw {

namespace {

// A line needs a normal: a = b = 0 describes no line at all.
bool hatRichtung(const Gerade& g) { return !(g.a == 0 && g.b == 0) && std::isfinite(g.a) && std::isfinite(g.b); }

using PunktBild = std::function<Punkt(const Punkt&, const std::string&)>;

// The closure holds its own copy of the centre. The functions on names pass a reference into
// punktListe, and bildpunkt adds to that list between one use of the closure and the next.
PunktBild anPunkt(const Punkt& z) {
    return [z](const Punkt& p, const std::string& tn) { return punktAnPunktSpiegelung(p, z, tn); };
}
PunktBild anGerade(const Gerade& g) {
    return [g](const Punkt& p, const std::string& tn) { return punktAnGeradeSpiegelung(p, g, tn); };
}

// Reflects the stored point n, names the image after it and registers it.
std::string bildpunkt(const std::string& n, const PunktBild& bild, const std::string& tn = "") {
    Punkt b = bild(punktListe.at(n), tn);
    // The name is copied out before b is moved away, because a moved-from string no longer has a
    // dependable value.
    const std::string name = b.name;
    einpunkten(std::move(b));
    return name;
}

// Every point the figure names is a registered point.
bool punkteDa(std::initializer_list<std::string> namen) {
    // Asked before the first image is made, so that a figure with a missing point fails without
    // leaving the images of its other points registered.
    for (const auto& n : namen)
        if (!istPunkt(n)) return false;
    return true;
}

// Maps two points of the line and lays a new line through their images, which serves both kinds of
// mirror because a reflection takes lines to lines. There is no result if g has no direction or if
// punkte2Gerade finds no line through the two images.
std::optional<Gerade> geradenBild(const Gerade& g, const PunktBild& bild, const std::string& tn) {
    if (!hatRichtung(g)) return std::nullopt;
    // Image positions only; no point is registered for a line. The second point lies as far from the
    // first as the farther of the first and its image lies from the origin, so that the two images give
    // the image's direction to the error of their values.
    const GVektor a = g.anker();
    auto h1 = bild(Punkt("", a), "");
    // groesste() is the largest component, not the length: with the anchor at (3, -4) and its
    // image at (10, 2), the step along g is max(4, 10) = 10.
    auto h2 = bild(Punkt("", punktLaengs(g, a, std::max(a.groesste(), h1.ort().groesste()))), "");
    auto l = punkte2Gerade(h1, h2);
    if (!l) return std::nullopt;
    l->name = bildName(g.name, grafikArt::gerade, tn);
    return l;
}

std::optional<Dreieck> dreieckBild(const Dreieck& d, const PunktBild& bild, const std::string& tn) {
    if (!punkteDa({d.eck1, d.eck2, d.eck3})) return std::nullopt;
    const std::string e1 = bildpunkt(d.eck1, bild);
    const std::string e2 = bildpunkt(d.eck2, bild);
    const std::string e3 = bildpunkt(d.eck3, bild);
    return Dreieck(bildName(d.name, grafikArt::dreieck, tn), e1, e2, e3);
}

// Returns the empty name so that a caller can report the failure and leave in one return
// statement. It takes back nothing that was already entered.
std::string fehlschlag(const std::string& satz) {
    lok = false;
    message = satz;
    return "";
}

std::string nichtMoeglich(const std::string& a, const std::string& b) {
    return fehlschlag("Eine Spiegelung von " + a + " an " + b + " war nicht möglich.");
}

// The caller must have checked that sn is a segment and that the mirror is usable; only the
// endpoints are checked here. mn serves the messages alone, since the closure already carries the
// mirror.
std::string streckeSpiegeln(const std::string& sn, const std::string& mn, const PunktBild& bild, const std::string& tn) {
    const Strecke s = streckenListe.at(sn);
    if (!punkteDa({s.von, s.bis})) return nichtMoeglich(sn, mn);
    const std::string von = bildpunkt(s.von, bild);
    const std::string bis = bildpunkt(s.bis, bild);
    const std::string name = bildName(sn, grafikArt::strecke, tn);
    einstrecken(Strecke(name, von, bis));
    message = "Durch Spiegeln von " + sn + " an " + mn + " erhält man die Strecke " + name;
    return name;
}

// Returns the name of the new polygon, or an empty name that the caller turns into its own failure
// sentence: for a missing corner, for a polygon without corners and when weiterArbeiten refuses to
// go on.
std::string polygonSpiegeln(const std::string& pn, const PunktBild& bild, const std::string& tn) {
    const Polygon p = polygonListe.at(pn);
    std::vector<std::string> ecken;
    // A corner listed twice (the closing corner) keeps one image.
    std::map<std::string, std::string> schon;
    // This pass makes nothing. It finds a missing corner before the first image is registered, and
    // it asks weiterArbeiten at each corner so that a long list can be stopped here too.
    for (const auto& e : p.ecken) {
        if (!weiterArbeiten(speicherArbeit(1))) return "";
        if (!istPunkt(e)) return "";
    }
    if (p.ecken.empty()) return "";
    // Each new corner is mapped, named and made, as a cell of a cluster's image is.
    for (const auto& e : p.ecken) {
        // For the corners A, B, C, A the charge arbeitJeBildzelle falls due three times and
        // speicherArbeit(1) once, because the last A is already in schon. The image of A then
        // stands at both ends, so a closed corner list stays closed.
        if (!weiterArbeiten(schon.count(e) != 0 ? speicherArbeit(1) : arbeitJeBildzelle)) return "";
        auto s = schon.find(e);
        ecken.push_back(s != schon.end() ? s->second : (schon[e] = bildpunkt(e, bild)));
    }
    // Unlike the bildName calls above, this call is not given the original's name, so the new name
    // cannot be built from it.
    const std::string name = taufname(tn, grafikArt::polygon);
    einpolygonen(Polygon(name, ecken));
    return name;
}

}  // namespace

// ---- record level -----------------------------------------------------------------------------------

std::optional<Gerade> geradeAnPunktSpiegelung(const Gerade& g, const Punkt& z, const std::string& tn) {
    return geradenBild(g, anPunkt(z), tn);
}

std::optional<Gerade> geradeAnGeradeSpiegelung(const Gerade& quellg, const Gerade& achse, const std::string& tn) {
    // Only the axis is tested here; geradenBild tests the source line.
    if (!hatRichtung(achse)) return std::nullopt;
    return geradenBild(quellg, anGerade(achse), tn);
}

std::optional<Dreieck> dreieckAnPunktSpiegelung(const Dreieck& d, const Punkt& z, const std::string& tn) {
    return dreieckBild(d, anPunkt(z), tn);
}

std::optional<Dreieck> dreieckAnGeradeSpiegelung(const Dreieck& d, const Gerade& g, const std::string& tn) {
    // An axis without a direction is turned away before dreieckBild registers the first corner
    // image.
    if (!hatRichtung(g)) return std::nullopt;
    return dreieckBild(d, anGerade(g), tn);
}

std::optional<Kreis> kreisAnPunktSpiegelung(const Kreis& k, const Punkt& z, const std::string& tn) {
    if (!istPunkt(k.zentrum)) return std::nullopt;
    // Only the centre is mapped: a reflection keeps lengths, so the radius passes over unchanged.
    const std::string m = bildpunkt(k.zentrum, anPunkt(z));
    return Kreis(bildName(k.name, grafikArt::kreis, tn), m, k.radiusG());
}

std::optional<Kreis> kreisAnGeradeSpiegelung(const Kreis& k, const Gerade& g, const std::string& tn) {
    // Both conditions are tested before the centre's image is registered. The wish tn goes to the
    // circle, not to its centre.
    if (!istPunkt(k.zentrum) || !hatRichtung(g)) return std::nullopt;
    // The centre's image is wished under its starred name; bildName never hands out the centre's own.
    const std::string m = bildpunkt(k.zentrum, anGerade(g), taufname(stern(k.zentrum), grafikArt::punkt));
    return Kreis(bildName(k.name, grafikArt::kreis, tn), m, k.radiusG());
}

// ---- name level -------------------------------------------------------------------------------------

std::string punktAnPunktSpiegeln(const std::string& pn, const std::string& zn, const std::string& tn) {
    if (!istPunkt(pn) || !istPunkt(zn)) return nichtMoeglich(pn, zn);
    // bildpunkt has already registered the image, so no separate entry follows here as it does for
    // the other figures.
    const std::string name = bildpunkt(pn, anPunkt(punktListe.at(zn)), tn);
    message = "Durch Spiegeln von " + pn + " an " + zn + " erhält man den Punkt " + name;
    return name;
}

std::string streckeAnPunktSpiegeln(const std::string& sn, const std::string& zn, const std::string& tn) {
    if (!istStrecke(sn) || !istPunkt(zn)) return nichtMoeglich(sn, zn);
    return streckeSpiegeln(sn, zn, anPunkt(punktListe.at(zn)), tn);
}

void streckeAnGeradeSpiegeln(const std::string& sn, const std::string& gn, const std::string& tn) {
    // The order of the tests matters: geradenListe.at(gn) is reached only once istGerade has
    // confirmed the name. The direction must be tested here because streckeSpiegeln sees the axis
    // only as a closure.
    if (!istStrecke(sn) || !istGerade(gn) || !hatRichtung(geradenListe.at(gn))) {
        // The empty name is dropped, since this function returns nothing; the failure shows in lok
        // and message.
        nichtMoeglich(sn, gn);
        return;
    }
    streckeSpiegeln(sn, gn, anGerade(geradenListe.at(gn)), tn);
}

std::string geradeAnPunktSpiegeln(const std::string& gn, const std::string& zn, const std::string& tn) {
    if (!istGerade(gn) || !istPunkt(zn)) return nichtMoeglich(gn, zn);
    auto g = geradeAnPunktSpiegelung(geradenListe.at(gn), punktListe.at(zn), tn);
    if (!g) return nichtMoeglich(gn, zn);
    const std::string name = g->name;
    eingeraden(*g);
    message = "Durch Spiegeln von " + gn + " an " + zn + " erhält man die Gerade " + name;
    return name;
}

std::string geradeAnGeradeSpiegeln(const std::string& quellgn, const std::string& achsen, const std::string& tn) {
    // No direction is tested here: the call below returns nothing if either line lacks one, and
    // that ends in the same message.
    if (!istGerade(quellgn) || !istGerade(achsen)) return nichtMoeglich(quellgn, achsen);
    auto g = geradeAnGeradeSpiegelung(geradenListe.at(quellgn), geradenListe.at(achsen), tn);
    if (!g) return nichtMoeglich(quellgn, achsen);
    const std::string name = g->name;
    eingeraden(*g);
    message = "Durch Spiegeln von " + quellgn + " an " + achsen + " erhält man die Gerade " + name;
    return name;
}

std::string dreieckAnPunktSpiegeln(const std::string& dn, const std::string& zn, const std::string& tn) {
    if (!istDreieck(dn) || !istPunkt(zn)) return nichtMoeglich(dn, zn);
    auto d = dreieckAnPunktSpiegelung(dreieckListe.at(dn), punktListe.at(zn), tn);
    // With both names confirmed, only a corner that is not a registered point can lead here.
    if (!d) return nichtMoeglich(dn, zn);
    const std::string name = d->name;
    eindrecken(*d);
    message = "Durch Spiegeln von " + dn + " an " + zn + " erhält man das Dreieck " + name;
    return name;
}

std::string dreieckAnGeradeSpiegeln(const std::string& dn, const std::string& gn, const std::string& tn) {
    if (!istDreieck(dn) || !istGerade(gn) || !hatRichtung(geradenListe.at(gn))) return nichtMoeglich(dn, gn);
    auto d = dreieckAnGeradeSpiegelung(dreieckListe.at(dn), geradenListe.at(gn), tn);
    if (!d) return nichtMoeglich(dn, gn);
    const std::string name = d->name;
    eindrecken(*d);
    message = "Durch Spiegeln von " + dn + " an " + gn + " erhält man das Dreieck" + name;
    return name;
}

std::string kreisAnPunktSpiegeln(const std::string& kn, const std::string& zn, const std::string& tn) {
    if (!istKreis(kn) || !istPunkt(zn)) return nichtMoeglich(kn, zn);
    auto k = kreisAnPunktSpiegelung(kreisListe.at(kn), punktListe.at(zn), tn);
    if (!k) return nichtMoeglich(kn, zn);
    const std::string name = k->name;
    einkreisen(*k);
    message = "Durch Spiegeln von " + kn + " an " + zn + " erhält man den Kreis " + name;
    return name;
}

std::string kreisAnGeradeSpiegeln(const std::string& kn, const std::string& gn, const std::string& tn) {
    if (!istKreis(kn) || !istGerade(gn) || !hatRichtung(geradenListe.at(gn))) return nichtMoeglich(kn, gn);
    auto k = kreisAnGeradeSpiegelung(kreisListe.at(kn), geradenListe.at(gn), tn);
    // After the tests above, only a centre that is not a registered point can lead here.
    if (!k) return nichtMoeglich(kn, gn);
    const std::string name = k->name;
    einkreisen(*k);
    message = "Durch Spiegeln von " + kn + " an " + gn + " erhält man den Kreis " + name;
    return name;
}

std::string polygonAnPunktSpiegeln(const std::string& pn, const std::string& zn, const std::string& tn) {
    const std::string fehler = "Ein Spiegeln von " + pn + " am Zentrum " + zn + " war nicht möglich.";
    if (!istPolygon(pn) || !istPunkt(zn)) return fehlschlag(fehler);
    const std::string name = polygonSpiegeln(pn, anPunkt(punktListe.at(zn)), tn);
    if (name.empty()) return fehlschlag(fehler);
    message = "Durch Spiegeln von " + pn + " am Punkt  " + zn + " erhält man das Polygon " + name;
    return name;
}

std::string polygonAnGeradeSpiegeln(const std::string& pn, const std::string& gn, const std::string& tn) {
    const std::string fehler = "Ein Spiegeln von " + pn + " der Geraden " + gn + " war nicht möglich.";
    // polygonSpiegeln cannot look into the closure, so an axis with a = b = 0 has to be stopped
    // here.
    if (!istPolygon(pn) || !istGerade(gn) || !hatRichtung(geradenListe.at(gn))) return fehlschlag(fehler);
    const std::string name = polygonSpiegeln(pn, anGerade(geradenListe.at(gn)), tn);
    if (name.empty()) return fehlschlag(fehler);
    message = "Durch Spiegeln von " + pn + " an der Geraden  " + gn + " erhält man das Polygon " + name;
    return name;
}

}  // namespace zw
