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
std::optional<Kreis> bildkreisAnlegen(const GVektor& mitte, const Genau& radius, const std::string& tn,
                                      const std::string& quellMitte) {
    if (!endlich(mitte) || !endlich(radius)) {
        lok = false;
        message = "Das Bild liegt außerhalb des darstellbaren Zahlenbereichs.";
        return std::nullopt;
    }
    abb::Rueckbau rb;
    const std::string n = taufname(tn, grafikArt::kreis);
    const std::string mittelWunsch = "M_" + n;
    const std::string mittelName =
        taufname(mittelWunsch == quellMitte ? std::string() : mittelWunsch, grafikArt::punkt);
    einpunkten(Punkt(mittelName, mitte));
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
    const GVektor mv = m->ort();
    const GVektor fuss = lotFussG(mv, g);
    const GVektor roh = fuss - mv;
    if (!endlich(roh)) return keinBild("Das Bild liegt außerhalb des darstellbaren Zahlenbereichs.");
    // Worked at the power of two that brings the larger of the foot's distance and the radius between 1
    // and 2, as the circles are: no square overflows or underflows.
    const Genau radius = k.radiusG();
    const int e = massstab({roh.groesste(), k.radius});
    const GVektor v = skaliert(roh, -e);
    const Genau r = malZweiHoch(radius, -e);
    const Genau abstand = v.norm();
    // The line passes through the centre within the share of the radius, or within the error of the
    // values: the centre's, and the foot's, which lies on the line.
    if (einOrt(std::ldexp(grob(abstand), e), toleranz::spiegelGerade, k.radius,
               std::max(mv.groesste(), fuss.groesste()) + k.radius)) {
        message = "Beim Spiegeln am Kreis " + k.name + " ist die Gerade " + g.name + " ihr eigenes Bild.";
        return {g, std::nullopt};
    }
    // The image circle passes through the mirror centre and through the image of the foot, which lies
    // opposite the centre on it, (r / abstand)² times as far out as the foot.
    const Genau f = r / abstand;
    auto bild = bildkreisAnlegen(mv + skaliert(mul_pwr2(sqr(f), 0.5) * v, e), malZweiHoch(mul_pwr2(f * r, 0.5), e), tn, "");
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
    const GVektor mv = m->ort();
    const GVektor nv = n->ort();
    const GVektor nmRoh = nv - mv;
    if (!endlich(nmRoh)) return keinBild("Das Bild liegt außerhalb des darstellbaren Zahlenbereichs.");
    // The figure is worked at a power of two where its sizes lie between 1 and 2, relative to the
    // mirror centre: r², d² and s² then neither overflow nor underflow at any size, and the image comes
    // out to the last digits of the figure's own size.
    const int e = massstab({nmRoh.groesste(), urk.radius, sk.radius});
    const GVektor nm = skaliert(nmRoh, -e);
    const Genau d = nm.norm();
    const Genau s = malZweiHoch(urk.radiusG(), -e);
    const Genau r = malZweiHoch(sk.radiusG(), -e);
    // The error of the values at the figure's magnitude.
    const double betrag = std::max(mv.groesste(), nv.groesste()) + std::fabs(urk.radius) + sk.radius;
    // A point circle inverts like its centre point (see inversionsBild).
    if (urk.radius == 0 && einOrt(std::ldexp(grob(d), e), toleranz::spiegelZentrum, sk.radius, betrag))
        return keinBild("Spiegeln des Kreismittelpunkts an seinem Kreis führt in unendliche Weiten.");
    const Genau r2 = sqr(r);
    // A concentric circle has no direction towards the centre; every direction serves then.
    const GVektor u = grob(d) > 0 ? (Genau(1.0) / d) * nm : GVektor(Genau(1.0), Genau(0.0));
    // The circle passes through the mirror centre when the centre lies on it: within half the share of
    // its radius (a share of the squared distances at radius 1), or within the error of the values.
    const bool durchMitte = grob(d) > 0 && grob(s) > 0 &&
                            einOrt(std::ldexp(std::fabs(grob(d - s)), e), toleranz::spiegelZentrum / 2, urk.radius,
                                   betrag);
    if (durchMitte) {
        // Through the mirror centre: the image is the line through the images of two points of urk, the
        // one opposite the centre and the one a quarter turn on; both lie r² / (2s) from each other and
        // from the centre, so the line keeps its slope and place at every size.
        const GVektor v = u.ortho();
        const GVektor s1 = nm + s * u;
        const GVektor s2 = nm + s * v;
        const GVektor b1 = (r2 / (s1 * s1)) * s1;
        const GVektor b2 = (r2 / (s2 * s2)) * s2;
        const GVektor fuss = mv + skaliert(b1, e);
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
    const Genau a1 = r2 / (d + s);
    const Genau a2 = r2 / (d - s);
    const GVektor mitte = mv + skaliert(mul_pwr2(a1 + a2, 0.5) * u, e);
    auto bild = bildkreisAnlegen(mitte, malZweiHoch(mul_pwr2(absolut(a1 - a2), 0.5), e), tn, urk.zentrum);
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
