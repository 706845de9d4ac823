#include "constructions/constructions.h"
#include "kernel/schnitte.h"
#include "model/state.h"
#include "store/store.h"

namespace zw {

void genMittelsenkrechte(const std::string& neuname, const std::string& pname1, const std::string& pname2) {
    if (!istPunkt(pname1) || !istPunkt(pname2)) return;
    const Punkt a = punktListe.at(pname1);
    const Punkt b = punktListe.at(pname2);
    Vektor m((a.x + b.x) / 2, (a.y + b.y) / 2);
    Vektor d = (b.ortsvektor() - a.ortsvektor()).ortho();
    if (d.istNullvektor()) {
        message = neuname + " konnte nicht als Mittelsenkrechte zu " + pname1 + " und " + pname2 + " erzeugt werden.";
        lok = false;
        return;
    }
    Vektor md = m + d;
    // The two points lie at least 1e-4 apart, so the line exists.
    Gerade g = *punkte2Gerade(Punkt("temP1", md.x1, md.x2), Punkt("temp2", m.x1, m.x2));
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
