#include <optional>

#include "constructions/constructions.h"
#include "constructions/zellenweise.h"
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
    if (!(a.dist(b) > 0)) {
        message = neuname + " konnte nicht als Mittelsenkrechte zu " + pname1 + " und " + pname2 +
                  " erzeugt werden: Die Punkte liegen an derselben Stelle.";
        lok = false;
        return;
    }
    // Built from the midpoint and the direction, the line keeps its direction at any distance from the
    // origin; the points are two positions, so the direction exists. Halves: the sum and the difference of
    // two far points may lie beyond the finite numbers, their halves' do not.
    const GVektor m = konstruktion::mitte(a.ort(), b.ort());
    const GVektor quer = konstruktion::richtungNahEins(konstruktion::halbeDifferenz(a.ort(), b.ort())).ortho();
    std::optional<Gerade> laengs = geradeLaengs(m, quer);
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
    einpunkten(Punkt(pname, geradeGeradeSchnittG(geradenListe.at(gn), geradenListe.at(hn))));
    message = "Der Schnittpunkt " + pname + " der Geraden " + gn + " und " + hn + " wurde definiert.";
}

}  // namespace zw
