#include <cmath>

#include "kernel/kernel.h"
#include "mappings/mappings.h"
#include "mappings/rueckbau.h"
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
    const double abstand = (fuss - mv).norm();
    if (abstand < toleranz::spiegelGerade) {
        message = "Beim Spiegeln am Kreis " + k.name + " ist die Gerade " + g.name + " ihr eigenes Bild.";
        return {g, std::nullopt};
    }
    // The image circle passes through the mirror centre and through the image of the foot, which lies
    // opposite the centre on it.
    const double r2 = k.radius * k.radius;
    const Vektor fussBild = mv + (r2 / (abstand * abstand)) * (fuss - mv);
    auto bild = bildkreisAnlegen(0.5 * (mv + fussBild), r2 / (2 * abstand), tn, "");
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
    const Vektor nm = n->ortsvektor() - mv;
    const double d = nm.norm();
    if (urk.radius == 0 && d < toleranz::spiegelZentrum)
        return keinBild("Spiegeln des Kreismittelpunkts an seinem Kreis führt in unendliche Weiten.");
    const double s = urk.radius;
    const double r2 = sk.radius * sk.radius;
    const double q = d * d - s * s;
    // A concentric circle has no direction towards the centre; every direction serves then.
    const Vektor u = d > 0 ? (1 / d) * nm : Vektor(1, 0);
    if (d > 0 && std::abs(q) < toleranz::spiegelZentrum && std::abs(d - s) < toleranz::spiegelZentrum) {
        // Through the mirror centre: the image is the line perpendicular to MN through the image of
        // the point of urk opposite the centre.
        const Vektor fuss = mv + (r2 / (d + s)) * u;
        const Vektor weiter = fuss + u.ortho();
        if (!endlich(fuss)) return keinBild("Das Bild liegt außerhalb des darstellbaren Zahlenbereichs.");
        auto g = punkte2Gerade(Punkt("", fuss.x1, fuss.x2), Punkt("", weiter.x1, weiter.x2));
        const std::string name = taufname(tn, grafikArt::gerade);
        g->name = name;
        eingeraden(*g);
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
    const Vektor mitte = mv + (0.5 * (a1 + a2)) * u;
    auto bild = bildkreisAnlegen(mitte, 0.5 * std::abs(a1 - a2), tn, urk.zentrum);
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
