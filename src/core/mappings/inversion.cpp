#include <algorithm>
#include <cmath>
#include <limits>

#include "kernel/kernel.h"
#include "kernel/massstab.h"
#include "mappings/mappings.h"
#include "mappings/rueckbau.h"
#include "model/numerik.h"
#include "model/state.h"
#include "model/toleranzen.h"
#include "store/store.h"

namespace zw {

namespace {

using Bild = std::pair<std::optional<Gerade>, std::optional<Kreis>>;

Bild keinBild(const std::string& satz) {
    lok = false;
    message = satz;
    return {std::nullopt, std::nullopt};
}

// The centre point of a circle, or nothing with the reason in message.
std::optional<Punkt> mittelpunkt(const Kreis& k) {
    auto m = punktListe.find(k.zentrum);
    if (m == punktListe.end()) {
        lok = false;
        message = "Der Mittelpunkt " + k.zentrum + " des Kreises " + k.name + " ist unbekannt.";
        return std::nullopt;
    }
    return m->second;
}

bool hatRadius(const Kreis& k) { return std::isfinite(k.radius) && k.radius > 0; }

std::string ohneRadius(const Kreis& k) { return "Der Kreis " + k.name + " hat keinen Radius; es gibt kein Bild."; }

// Registers the image circle with its centre point; nothing registered stays when the circle is refused.
// The centre is no image of any point (not even of the source's centre), so it is named as every
// constructed centre is, after its circle: M_ and the circle's name, or a recommended point name; never
// the name of the source's own centre quellMitte, which an unlocked name would hand over.
std::optional<Kreis> bildkreisAnlegen(const Vektor& mitte, double radius, const std::string& tn,
                                      const std::string& quellMitte) {
    if (!endlich(mitte) || !std::isfinite(radius)) {
        lok = false;
        message = "Das Bild liegt außerhalb des darstellbaren Zahlenbereichs.";
        return std::nullopt;
    }
    abb::Rueckbau rb;
    const std::string n = taufname(tn, grafikArt::kreis);
    const std::string mittelWunsch = "M_" + n;
    const std::string mittelName =
        taufname(mittelWunsch == quellMitte ? std::string() : mittelWunsch, grafikArt::punkt);
    einpunkten(Punkt(mittelName, mitte.x1, mitte.x2));
    abb::angelegt(mittelName);
    einkreisen(Kreis(n, mittelName, radius));
    auto k = kreisListe.find(n);
    if (k == kreisListe.end() || k->second.zentrum != mittelName) {
        if (lok) message = "Der Bildkreis " + n + " ließ sich nicht anlegen.";
        return std::nullopt;
    }
    abb::angelegt(n);
    rb.behalten();
    return k->second;
}

}  // namespace

std::string punktAnKreisSpiegeln(const std::string& pn, const std::string& kn, const std::string& tn) {
    if (!istPunkt(pn) || !istKreis(kn)) {
        lok = false;
        message = "Punkt " + pn + " oder Kreis " + kn + " ist unbekannt.";
        return "";
    }
    auto b = punktAnKreisSpiegelung(punktListe.at(pn), kreisListe.at(kn), tn);
    if (!b) return "";
    const std::string name = b->name;
    einpunkten(*b);
    message = "Der Punkt " + pn + " wurde am Kreis " + kn + " mit dem Ergebnis " + name + " gespiegelt.";
    return name;
}

Bild geradeAnKreisSpiegelung(const Gerade& g, const Kreis& k, const std::string& tn) {
    auto m = mittelpunkt(k);
    if (!m) return {std::nullopt, std::nullopt};
    if (!hatRadius(k)) return keinBild(ohneRadius(k));
    if ((g.a == 0 && g.b == 0) || !std::isfinite(g.a) || !std::isfinite(g.b) || !std::isfinite(g.c))
        return keinBild("Die Gerade " + g.name + " hat keine Richtung; es gibt kein Bild.");
    const Vektor mv = m->ortsvektor();
    const Vektor fuss = lotFusspunktVektor(*m, g);
    const Vektor roh = fuss - mv;
    if (!endlich(roh)) return keinBild("Das Bild liegt außerhalb des darstellbaren Zahlenbereichs.");
    // Worked at the power of two that brings the larger of the foot's distance and the radius between 1
    // and 2, as the circles are: no square overflows or underflows.
    const int e = massstab({roh.x1, roh.x2, k.radius});
    const Vektor v = skaliert(roh, -e);
    const double r = malZweiHoch(k.radius, -e);
    const double abstand = v.norm();
    if (abstand < toleranzFuer(toleranz::spiegelGerade, r, malZweiHoch(rundungVon({mv.x1, mv.x2, fuss.x1, fuss.x2}), -e))) {
        message = "Beim Spiegeln am Kreis " + k.name + " ist die Gerade " + g.name + " ihr eigenes Bild.";
        return {g, std::nullopt};
    }
    // The image circle passes through the mirror centre and through the image of the foot, which lies
    // opposite the centre on it, (r / abstand)² times as far out as the foot.
    const double f = r / abstand;
    auto bild = bildkreisAnlegen(mv + skaliert((0.5 * f * f) * v, e), malZweiHoch(0.5 * f * r, e), tn, "");
    if (!bild) return {std::nullopt, std::nullopt};
    return {std::nullopt, bild};
}

std::string geradeAnKreisSpiegeln(const std::string& gn, const std::string& kn, const std::string& tn) {
    if (!istGerade(gn) || !istKreis(kn)) {
        lok = false;
        message = "Gerade " + gn + " oder Kreis " + kn + " sind nicht bekannt";
        return "";
    }
    auto [g, k] = geradeAnKreisSpiegelung(geradenListe.at(gn), kreisListe.at(kn), tn);
    if (g) return gn;
    if (k) return k->name;
    return "";
}

Bild kreisAnKreisSpiegelung(const Kreis& urk, const Kreis& sk, const std::string& tn) {
    auto n = mittelpunkt(urk);
    if (!n) return {std::nullopt, std::nullopt};
    auto m = mittelpunkt(sk);
    if (!m) return {std::nullopt, std::nullopt};
    if (!hatRadius(sk)) return keinBild(ohneRadius(sk));
    // A circle of radius 0 is a point drawn as a circle; it inverts like its centre.
    if (!hatRadius(urk) && urk.radius != 0) return keinBild(ohneRadius(urk));
    const Vektor mv = m->ortsvektor();
    const Vektor nmRoh = n->ortsvektor() - mv;
    if (!endlich(nmRoh)) return keinBild("Das Bild liegt außerhalb des darstellbaren Zahlenbereichs.");
    // The figure is worked at a power of two where its sizes lie between 1 and 2, relative to the
    // mirror centre: r², d² and s² then neither overflow nor underflow at any size, and the image comes
    // out to the last digits of the figure's own size.
    const int e = massstab({nmRoh.x1, nmRoh.x2, urk.radius, sk.radius});
    const Vektor nm = skaliert(nmRoh, -e);
    const double d = nm.norm();
    const double s = malZweiHoch(urk.radius, -e);
    const double r = malZweiHoch(sk.radius, -e);
    // A point circle inverts like its centre point (see inversionsBild).
    if (urk.radius == 0 &&
        !(d > toleranzFuer(toleranz::spiegelZentrum, r, malZweiHoch(rundungVon({mv.x1, mv.x2, n->x, n->y}), -e))))
        return keinBild("Spiegeln des Kreismittelpunkts an seinem Kreis führt in unendliche Weiten.");
    const double r2 = r * r;
    const double q = d * d - s * s;
    // A concentric circle has no direction towards the centre; every direction serves then.
    const Vektor u = d > 0 ? (1 / d) * nm : Vektor(1, 0);
    // The circle passes through the mirror centre when d and s agree within a share of the circle's own
    // size (at radius 1 the closeness of the centre to a point) or within the rounding of the
    // coordinates the distance d was taken from, whichever is larger.
    const double rundung = 8 * std::numeric_limits<double>::epsilon() *
                           (std::max(std::fabs(mv.x1), std::fabs(mv.x2)) + std::max(std::fabs(n->x), std::fabs(n->y)) +
                            urk.radius);
    const bool durchMitte = d > 0 && s > 0 &&
                            (std::abs(q) < toleranz::spiegelZentrum * s * s ||
                             std::abs(malZweiHoch(d - s, e)) <= rundung);
    if (durchMitte) {
        // Through the mirror centre: the image is the line through the images of two points of urk, the
        // one opposite the centre and the one a quarter turn on; both lie r² / (2s) from each other and
        // from the centre, so the line keeps its slope and place at every size.
        const Vektor v = u.ortho();
        const Vektor s1 = nm + s * u;
        const Vektor s2 = nm + s * v;
        const Vektor b1 = (r2 / (s1 * s1)) * s1;
        const Vektor b2 = (r2 / (s2 * s2)) * s2;
        const Vektor fuss = mv + skaliert(b1, e);
        const std::optional<Gerade> g = endlich(fuss) ? geradeLaengs(fuss, b2 - b1) : std::nullopt;
        if (!g || !endlich(*g)) return keinBild("Das Bild liegt außerhalb des darstellbaren Zahlenbereichs.");
        const std::string name = taufname(tn, grafikArt::gerade);
        Gerade bildGerade = *g;
        bildGerade.name = name;
        eingeraden(std::move(bildGerade));
        abb::angelegt(name);
        if (!istGerade(name)) {
            if (lok) message = "Die Bildgerade " + name + " ließ sich nicht anlegen.";
            lok = false;
            return {std::nullopt, std::nullopt};
        }
        message = "Die Bildgerade " + name + " ergibt sich durch Spiegelung des Kreises " + urk.name +
                  " am Kreis " + sk.name + ".";
        return {geradenListe.at(name), std::nullopt};
    }
    // The two points of urk on the line MN invert to the two ends of a diameter of the image.
    const double a1 = r2 / (d + s);
    const double a2 = r2 / (d - s);
    const Vektor mitte = mv + skaliert((0.5 * (a1 + a2)) * u, e);
    auto bild = bildkreisAnlegen(mitte, malZweiHoch(0.5 * std::abs(a1 - a2), e), tn, urk.zentrum);
    if (!bild) return {std::nullopt, std::nullopt};
    return {std::nullopt, bild};
}

std::string kreisAnKreisSpiegeln(const std::string& urkn, const std::string& skn, const std::string& tn) {
    if (!istKreis(urkn) || !istKreis(skn)) {
        lok = false;
        message = "Spiegelung eines Kreises " + urkn + " am Kreis " + skn + " konnte nicht durchgeführt werden.";
        return "";
    }
    auto [g, k] = kreisAnKreisSpiegelung(kreisListe.at(urkn), kreisListe.at(skn), tn);
    if (k) {
        message = "Der Kreis " + urkn + " wurde mit dem Bildkreis " + k->name + " am Kreis " + skn + " gespiegelt.";
        return k->name;
    }
    if (g) {
        message = "Der Kreis " + urkn + " wurde mit der Bildgeraden  " + g->name + " am Kreis " + skn + " gespiegelt.";
        return g->name;
    }
    return "";
}

}  // namespace zw
