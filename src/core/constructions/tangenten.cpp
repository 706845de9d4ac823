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
    const Vektor m = mp != nullptr ? mp->ortsvektor() : nullvec;
    const double r = k.radius;
    // The touching points lie on the polar line of p, symmetric about the line from the centre to p:
    // at the centre plus r²/|d|² · d, then ± r·√(|d|² − r²)/|d|² along d turned a quarter turn. This
    // form stays exact for a point just outside the circle, where solving the quadratic in one
    // coordinate would take the root of a rounding error.
    // Worked out on the figure divided by a power of two, so that the squares of far distances stay
    // finite.
    const int e = massstab({p.x, p.y, m.x1, m.x2, r});
    const Vektor mm = skaliert(m, -e);
    const Vektor d = skaliert(p.ortsvektor(), -e) - mm;
    const double rr = malZweiHoch(r, -e);
    const double dd = d * d;
    const double h = std::sqrt(std::fmax(dd - rr * rr, 0.0));
    const Vektor fuss = mm + (rr * rr / dd) * d;
    const Vektor quer = (rr * h / dd) * d.ortho();
    Vektor b1 = skaliert(fuss - quer, e);
    Vektor b2 = skaliert(fuss + quer, e);
    // The first point is the one with the smaller x, or with the smaller y when p lies level with
    // the centre.
    const bool tauschen = d.x2 != 0 ? b1.x1 > b2.x1 : b1.x2 > b2.x2;
    if (tauschen) std::swap(b1, b2);
    return {Punkt(punktname1, b1.x1, b1.x2), Punkt(punktname2, b2.x1, b2.x2)};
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

    const double g = k.radius - std::hypot(p.x - z.x, p.y - z.y);
    if (!endlich(g)) return zuGross();
    // On the circle within a share of its radius or the rounding of the figure.
    const double nah = toleranzFuer(toleranz::aufKreis, k.radius, rundungVon({p.x, p.y, z.x, z.y, k.radius}));
    if (g >= nah) return nichtsGemacht(pn + " liegt im Inneren des Kreises " + kname + ".");

    if (std::fabs(g) < nah) {
        // The tangent at a point of the circle is perpendicular to the radius through it.
        double a = 1, b = 0, c = p.x;
        if (p.y != z.y) {
            Vektor d = z.ortsvektor() - p.ortsvektor();
            // A far radius gives c beyond the finite numbers, the radius of a tiny circle about the origin
            // a c below those that keep all their digits: the same line with a normal near 1.
            const double produkt = std::max(std::fabs(d.x1), std::fabs(d.x2)) * std::max(std::fabs(p.x), std::fabs(p.y));
            if (!endlich(d * p.ortsvektor()) || produkt < std::numeric_limits<double>::min() / std::numeric_limits<double>::epsilon())
                d = skaliert(d, -massstab({d.x1, d.x2}));
            a = d.x1;
            b = d.x2;
            c = a * p.x + b * p.y;
        }
        if (!endlich(Gerade("", a, b, c))) return zuGross();
        const std::string t = taufname(neugn, grafikArt::gerade);
        eingeraden(Gerade(t, a, b, c));
        message += "Die Tangente " + t + "  an " + kname + " durch den Kreispunkt " + pn + " wurde hinzugefügt.";
        return;
    }

    auto [b1, b2] = beruehrPunkte(p, k, "", "");
    if (!endlich(b1.ortsvektor()) || !endlich(b2.ortsvektor())) return zuGross();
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
