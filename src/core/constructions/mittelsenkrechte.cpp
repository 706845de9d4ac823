#include <optional>

#include "constructions/constructions.h"
#include "kernel/schnitte.h"
#include "model/state.h"
#include "store/store.h"

namespace zw {

void genMittelsenkrechte(const std::string& neuname, const std::string& pname1, const std::string& pname2) {
    // Names that are no points make nothing, and the program goes on.
    if (!istPunkt(pname1) || !istPunkt(pname2))
        return nichtsGemacht(neuname + " konnte nicht als Mittelsenkrechte zu " + pname1 + " und " + pname2 +
                             " erzeugt werden: Es werden zwei Punkte gebraucht.");
    const Punkt a = punktListe.at(pname1);
    const Punkt b = punktListe.at(pname2);
    // Halves first: the sum and the difference of two far points may lie beyond the finite numbers.
    Vektor m(0.5 * a.x + 0.5 * b.x, 0.5 * a.y + 0.5 * b.y);
    if (!(a.dist(b) > 0)) {
        message = neuname + " konnte nicht als Mittelsenkrechte zu " + pname1 + " und " + pname2 +
                  " erzeugt werden: Die Punkte liegen an derselben Stelle.";
        lok = false;
        return;
    }
    // Built from the midpoint and the direction, the line keeps its direction at any distance from the
    // origin; the points are two positions, so the direction exists.
    std::optional<Gerade> laengs = geradeLaengs(m, (0.5 * b.ortsvektor() - 0.5 * a.ortsvektor()).ortho());
    if (!laengs) {
        message = neuname + " konnte nicht als Mittelsenkrechte zu " + pname1 + " und " + pname2 + " erzeugt werden.";
        lok = false;
        return;
    }
    Gerade g = *laengs;
    std::string n = taufname(neuname, grafikArt::gerade);
    g.name = n;
    eingeraden(g);
    message = n + " wurde als Mittelsenkrechte zu " + pname1 + " und " + pname2 + " definiert.";
}

void geradenSchnitt(const std::string& pname, const std::string& gn, const std::string& hn) {
    auto gIt = index.find(gn);
    auto hIt = index.find(hn);
    bool geht = nameErlaubt(pname) && gIt != index.end() && gIt->second == grafikArt::gerade &&
                hIt != index.end() && hIt->second == grafikArt::gerade &&
                !geradenListe.at(gn).istParallelZu(geradenListe.at(hn));
    if (!geht) {
        lok = false;
        message = "Der Schnittpunkt " + pname + " der Geraden " + gn + " und " + hn + " konnte nicht definiert werden.";
        return;
    }
    Vektor s = geradeGeradeSchnitt(geradenListe.at(gn), geradenListe.at(hn));
    einpunkten(Punkt(pname, s.x1, s.x2));
    message = "Der Schnittpunkt " + pname + " der Geraden " + gn + " und " + hn + " wurde definiert.";
}

}  // namespace zw
