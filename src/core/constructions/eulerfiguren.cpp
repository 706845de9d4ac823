// The Euler line and the nine-point circle of a triangle, both built from its circumcentre and
// orthocentre.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "constructions/constructions.h"
#include "model/numerik.h"
#include "model/toleranzen.h"
#include "model/records.h"
#include "model/state.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

namespace {

std::string jenseits(const std::string& was, const std::string& dn) {
    return was + " des Dreiecks " + dn + " läge außerhalb der darstellbaren Zahlen; es wurde nichts erzeugt.";
}

const Dreieck* brauchbaresDreieck(const std::string& dn) {
    if (!istDreieck(dn)) return nullptr;
    auto it = dreieckListe.find(dn);
    if (it == dreieckListe.end() || it->second.istEntartet()) return nullptr;
    return &it->second;
}

}  // namespace

void genEulergerade(const std::string& gn, const std::string& dn) {
    const Dreieck* d = brauchbaresDreieck(dn);
    lok = d != nullptr;
    if (!lok) return ablehnen("Dreieck " + dn + " ist dem Programm nicht bekannt.");
    const Dreieck dr = *d;
    const Vektor s = dr.schwerpunktVektor();
    const Vektor u = dr.umkreisMittelpunktVektor();
    const Vektor h = dr.hoehenSchnittpunktVektor();
    // Everything is worked out before anything is registered: the line is built whole or not at all.
    if (!endlich(s) || !endlich(u) || !endlich(h)) return ablehnen(jenseits("Die Eulergerade", dn));
    // The centroid and the circumcentre coincide, judged by the triangle's size: its longest side.
    const auto [a, b, c] = dr.seitenlaengen();
    if (!((s - u).norm() > toleranz::kuerzesteStrecke * std::max({a, b, c})) ||
        einOrt((s - u).norm(), {s.x1, s.x2, u.x1, u.x2}))
        return ablehnen("Das Dreieck darf nicht ausgeartet oder gleichseitig sein.");
    const Punkt pm(taufname("M_" + dn, grafikArt::punkt), u.x1, u.x2);
    einpunkten(pm);
    const Punkt ps(taufname("S_" + dn, grafikArt::punkt), s.x1, s.x2);
    einpunkten(ps);
    const std::string name = taufname(gn, grafikArt::gerade);
    std::optional<Gerade> g = punkte2Gerade(ps, pm);
    if (g) {
        g->name = name;
        eingeraden(*g);
    }
    einpunkten(Punkt(taufname("H_" + dn, grafikArt::punkt), h.x1, h.x2));
    message = "Die Eulergerade " + name + " wurde am Dreieck " + dn + " eingetragen ";
}

void genFeuerbachkreis(const std::string& kn, const std::string& dn) {
    const Dreieck* d = brauchbaresDreieck(dn);
    lok = d != nullptr;
    if (!lok) return ablehnen("Dreieck " + dn + " existiert nicht oder ist entartet.");
    const Dreieck dr = *d;
    const Vektor n = 0.5 * (dr.umkreisMittelpunktVektor() + dr.hoehenSchnittpunktVektor());
    const std::vector<Vektor> mitten = dr.seitenMittenVektoren();
    const double radius = mitten.empty() ? 0 : (n - mitten.front()).norm();
    if (!endlich(n) || !std::isfinite(radius)) return ablehnen(jenseits("Der Feuerbachkreis", dn));
    const std::string name = taufname(kn, grafikArt::kreis);
    const std::string zentrum = taufname("M_" + name, grafikArt::punkt);
    einpunkten(Punkt(zentrum, n.x1, n.x2));
    einkreisen(Kreis(name, zentrum, radius));
    message = "Der Feuerbachkreis zu Dreieck " + dn + " wurde eingezeichnet.";
}

}  // namespace zw
