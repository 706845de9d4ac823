// The Euler line and the nine-point circle of a triangle, both built from its circumcentre and
// orthocentre.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "constructions/constructions.h"
#include "constructions/zellenweise.h"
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

// The triangle dn, unless it is none or its corners give it no orientation (judged on their
// double-double values, as Dreieck::istEntartet() judges their doubles).
const Dreieck* brauchbaresDreieck(const std::string& dn) {
    if (!istDreieck(dn)) return nullptr;
    auto it = dreieckListe.find(dn);
    if (it == dreieckListe.end()) return nullptr;
    const auto [a, b, c] = it->second.eckPunkte();
    if (konstruktion::flachG(a.ort(), b.ort(), c.ort())) return nullptr;
    return &it->second;
}

}  // namespace

namespace {

// The centres of a triangle in double-double, from its circumcircle worked out about the first corner A:
// with the half sides m_AB = (B − A)/2 and m_AC = (C − A)/2 and the circumcentre's way u from A (all in
// the circle's frame, times 2^e), the centroid lies at A + (2/3)(m_AB + m_AC), the orthocentre at
// A + 2(m_AB + m_AC − u) and the centre of the nine-point circle halfway between the circumcentre and the
// orthocentre, at A + m_AB + m_AC − u/2, whose radius is half the circumradius.
struct Zentren {
    GVektor schwerpunkt, umkreis, hoehenschnitt, neunpunkt;
    Genau neunpunktRadius;
};

std::optional<Zentren> zentren(const Dreieck& d) {
    const auto [pa, pb, pc] = d.eckPunkte();
    const std::optional<Umkreis> u = umkreis(pa.ort(), pb.ort(), pc.ort());
    if (!u) return std::nullopt;
    const GVektor seiten = u->mAB + u->mAC;
    const auto vonA = [&](const GVektor& v, int e) { return u->a + skaliert(v, u->e + e); };
    Zentren z;
    z.schwerpunkt = vonA((Genau(2.0) / 3.0) * seiten, 0);
    z.umkreis = u->mitte();
    z.hoehenschnitt = vonA(seiten - u->vonA, 1);
    z.neunpunkt = vonA(seiten - malZweiHoch(Genau(1.0), -1) * u->vonA, 0);
    z.neunpunktRadius = malZweiHoch(u->radius(), -1);
    return z;
}

}  // namespace

void genEulergerade(const std::string& gn, const std::string& dn) {
    const Dreieck* d = brauchbaresDreieck(dn);
    lok = d != nullptr;
    if (!lok) return ablehnen("Dreieck " + dn + " ist dem Programm nicht bekannt.");
    const Dreieck dr = *d;
    const std::optional<Zentren> z = zentren(dr);
    if (!z) return ablehnen("Dreieck " + dn + " ist dem Programm nicht bekannt.");
    const GVektor s = z->schwerpunkt, u = z->umkreis, h = z->hoehenschnitt;
    // Everything is worked out before anything is registered: the line is built whole or not at all.
    if (!endlich(s) || !endlich(u) || !endlich(h)) return ablehnen(jenseits("Die Eulergerade", dn));
    // The centroid and the circumcentre coincide, judged by the triangle's size, its longest side: below
    // the drawing's unit a share of it, from the unit on the number as written; or within the error their
    // values carry at the magnitude of the corners.
    const auto [a, b, c] = dr.seitenlaengen();
    const double laengste = std::max({a, b, c});
    const double abstand = grob(konstruktion::abstandG(s, u));
    const double betrag = std::max({s.groesste(), u.groesste(), h.groesste()}) + laengste;
    if (einOrt(abstand, toleranz::kuerzesteStrecke, laengste, betrag))
        return ablehnen("Das Dreieck darf nicht ausgeartet oder gleichseitig sein.");
    const Punkt pm(taufname("M_" + dn, grafikArt::punkt), u);
    einpunkten(pm);
    const Punkt ps(taufname("S_" + dn, grafikArt::punkt), s);
    einpunkten(ps);
    const std::string name = taufname(gn, grafikArt::gerade);
    std::optional<Gerade> g = punkte2Gerade(ps, pm);
    if (g) {
        g->name = name;
        eingeraden(*g);
    }
    einpunkten(Punkt(taufname("H_" + dn, grafikArt::punkt), h));
    message = "Die Eulergerade " + name + " wurde am Dreieck " + dn + " eingetragen ";
}

void genFeuerbachkreis(const std::string& kn, const std::string& dn) {
    const Dreieck* d = brauchbaresDreieck(dn);
    lok = d != nullptr;
    if (!lok) return ablehnen("Dreieck " + dn + " existiert nicht oder ist entartet.");
    const std::optional<Zentren> z = zentren(*d);
    if (!z) return ablehnen("Dreieck " + dn + " existiert nicht oder ist entartet.");
    const GVektor n = z->neunpunkt;
    const Genau radius = z->neunpunktRadius;
    if (!endlich(n) || !endlich(radius)) return ablehnen(jenseits("Der Feuerbachkreis", dn));
    const std::string name = taufname(kn, grafikArt::kreis);
    const std::string zentrum = taufname("M_" + name, grafikArt::punkt);
    einpunkten(Punkt(zentrum, n));
    einkreisen(Kreis(name, zentrum, radius));
    message = "Der Feuerbachkreis zu Dreieck " + dn + " wurde eingezeichnet.";
}

}  // namespace zw
