#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "constructions/constructions.h"
#include "constructions/zellenweise.h"
#include "kernel/massstab.h"
#include "model/state.h"
#include "model/numerik.h"
#include "model/toleranzen.h"
#include "store/store.h"

namespace zw {

using konstruktion::endlich;
using konstruktion::finde;
using konstruktion::fuerZellen;
using konstruktion::verweigere;
using konstruktion::zuGross;

std::pair<Punkt, Punkt> beruehrPunkte(const Punkt& p, const Kreis& k, const std::string& punktname1,
                                      const std::string& punktname2) {
    const Punkt* mp = finde(punktListe, k.zentrum);
    const GVektor m = mp != nullptr ? mp->ort() : GVektor(Genau(0.0), Genau(0.0));
    const Genau r = k.radiusG();
    // The touching points lie on the polar line of p, symmetric about the line from the centre to p:
    // at the centre plus r²/|d|² · d, then ± r·√(|d|² − r²)/|d|² along d turned a quarter turn. This
    // form stays exact for a point just outside the circle, where solving the quadratic in one
    // coordinate would take the root of a rounding error. Worked out in double-double on the figure
    // divided by a power of two, so that the squares of far distances stay finite.
    const GVektor pp = p.ort();
    const int e = massstab({grob(pp.x1), grob(pp.x2), grob(m.x1), grob(m.x2), grob(r)});
    const GVektor mm = skaliert(m, -e);
    const GVektor d = skaliert(pp, -e) - mm;
    const Genau rr = malZweiHoch(r, -e);
    const Genau dd = d * d;
    const Genau laenge = wurzel(dd);
    // |d|² − r² as a product: no difference of two squares, which would lose the digits of a point just
    // outside the circle.
    const Genau h = laenge > rr ? wurzel((laenge - rr) * (laenge + rr)) : Genau(0.0);
    const GVektor fuss = mm + (sqr(rr) / dd) * d;
    const GVektor quer = (rr * h / dd) * d.ortho();
    GVektor b1 = skaliert(fuss - quer, e);
    GVektor b2 = skaliert(fuss + quer, e);
    // The first point is the one with the smaller x, or with the smaller y when p lies level with
    // the centre.
    const bool tauschen = d.x2 != 0.0 ? b1.x1 > b2.x1 : b1.x2 > b2.x2;
    if (tauschen) std::swap(b1, b2);
    return {Punkt(punktname1, b1), Punkt(punktname2, b2)};
}

void kreisTangenten(const std::string& neugn, const std::string& pn, const std::string& kname) {
    // Two touching points and two tangents for each pair of a point and a circle.
    if (!konstruktion::zellenPaareReichen(pn, istPunkt, kname, istKreis, 4, empfohleneNamensLaenge)) return;
    if (istKlumpen(pn)) {
        fuerZellen(pn, istPunkt, [&](const std::string& z) { kreisTangenten(neugn, z, kname); },
                   "Der Klumpen " + pn + " enthält keinen Punkt, von dem Tangenten ausgehen könnten.");
        return;
    }
    if (istKlumpen(kname)) {
        fuerZellen(kname, istKreis, [&](const std::string& z) { kreisTangenten(neugn, pn, z); },
                   "Der Klumpen " + kname + " enthält keinen Kreis, an den Tangenten gelegt werden könnten.");
        return;
    }
    const Punkt* pp = istPunkt(pn) ? finde(punktListe, pn) : nullptr;
    const Kreis* kp = istKreis(kname) ? finde(kreisListe, kname) : nullptr;
    const Punkt* zp = kp != nullptr ? finde(punktListe, kp->zentrum) : nullptr;
    // Names that are no point and circle make nothing, and the program goes on; so does a point inside.
    if (pp == nullptr || kp == nullptr || zp == nullptr)
        return nichtsGemacht("Tangenten von " + pn + " an " + kname +
                             " wurden nicht gezeichnet: gebraucht werden ein Punkt und ein Kreis.");
    const Punkt p = *pp;
    const Kreis k = *kp;
    const Punkt z = *zp;
    if (!(k.radius > 0) || !std::isfinite(k.radius))
        return verweigere("Der Kreis " + kname + " hat keinen positiven Radius; an ihn gibt es keine Tangenten.");

    // The point's distance from the centre against the radius, in double-double: on the circle as the
    // circle judges its points (within the drawing's share of the radius, or the error the values carry),
    // inside or outside by the sign of what is left.
    const GVektor pv = p.ort(), zv = z.ort();
    const Genau abstand = konstruktion::abstandG(zv, pv);
    if (!endlich(abstand)) return zuGross();
    const bool aufKreis = k.enthaeltPunkt(pn);
    if (!aufKreis && abstand < k.radiusG()) return nichtsGemacht(pn + " liegt im Inneren des Kreises " + kname + ".");

    if (aufKreis) {
        // The tangent at a point of the circle is perpendicular to the radius through it.
        Genau a(1.0), b(0.0), c = pv.x1;
        if (pv.x2 != zv.x2) {
            GVektor d = zv - pv;
            // A far radius gives c beyond the finite numbers, the radius of a tiny circle about the origin
            // a c below those that keep all their digits: the same line with a normal near 1.
            const double produkt = d.groesste() * pv.groesste();
            if (!endlich(d * pv) || produkt < std::numeric_limits<double>::min() / std::numeric_limits<double>::epsilon())
                d = konstruktion::richtungNahEins(d);
            a = d.x1;
            b = d.x2;
            c = a * pv.x1 + b * pv.x2;
        }
        const Gerade tangente("", a, b, c);
        if (!endlich(tangente)) return zuGross();
        const std::string t = taufname(neugn, grafikArt::gerade);
        eingeraden(Gerade(t, a, b, c));
        message += "Die Tangente " + t + "  an " + kname + " durch den Kreispunkt " + pn + " wurde hinzugefügt.";
        return;
    }

    auto [b1, b2] = beruehrPunkte(p, k, "", "");
    if (!endlich(b1.ort()) || !endlich(b2.ort())) return zuGross();
    b1.name = taufname("B" + neugn, grafikArt::punkt);
    einpunkten(b1);
    b2.name = taufname("B" + neugn + "2", grafikArt::punkt);
    einpunkten(b2);
    // The lines through the point and a touching point cannot fail, since the point lies outside; a
    // failure would keep its own sentence.
    const bool vorher = lok;
    lok = true;
    const std::string t1 = taufname(neugn, grafikArt::gerade);
    genGerade(t1, pn, b1.name);
    const std::string t2 = taufname(neugn + "2", grafikArt::gerade);
    if (lok) genGerade(t2, pn, b2.name);
    if (!lok) return;
    lok = vorher;
    message += "Die Tangenten " + t1 + " und " + t2 + " von " + pn + " an " + kname + " wurden hinzugefügt.";
}

}  // namespace zw
