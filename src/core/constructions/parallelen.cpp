#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "constructions/constructions.h"
#include "constructions/zellenweise.h"
#include "kernel/schnitte.h"
#include "model/state.h"
#include "store/store.h"

namespace zw {

namespace {

// Operands that give no parallel make nothing, and the program goes on.
void parallelVerweigert(const std::string& gNeuname, const std::string& gAltname, const std::string& pAltname,
                        const std::string& grund) {
    nichtsGemacht(gNeuname + " konnte nicht als Parallele zu " + gAltname + " durch " + pAltname +
                  " erzeugt werden: " + grund);
}

// The normal (a, b) of the figure's carrier line, or nothing (with the sentence of a line that made
// nothing) for a figure that has no direction.
std::optional<Gerade> richtungsGerade(const std::string& gAltname) {
    if (istGerade(gAltname)) return geradenListe.at(gAltname);
    if (istStrecke(gAltname)) {
        const Strecke& s = streckenListe.at(gAltname);
        std::optional<Gerade> g = s.laenge() > 0 ? s.traegerGerade() : std::nullopt;
        if (!g) nichtsGemacht("Die Strecke " + gAltname + " darf nicht zum Punkt ausgeartet sein.");
        return g;
    }
    if (istStrahl(gAltname)) {
        std::optional<Gerade> g = strahlListe.at(gAltname).traegerGerade();
        if (!g) nichtsGemacht("Der Strahl " + gAltname + " hat keine Richtung, weil seine Punkte zusammenfallen.");
        return g;
    }
    return std::nullopt;
}

}  // namespace

void genParalleleDurchPunkt(const std::string& gNeuname, const std::string& gAltname, const std::string& pAltname) {
    // A cluster stands for its members; the set is copied because the member calls register lines.
    if (istKlumpen(pAltname) || istKlumpen(gAltname)) {
        const auto linie = [](const std::string& n) { return istGerade(n) || istStrecke(n) || istStrahl(n); };
        if (!konstruktion::zellenPaareReichen(gAltname, linie, pAltname, istPunkt, 1, empfohleneNamensLaenge)) return;
        const bool punkte = istKlumpen(pAltname);
        const std::set<std::string> zelle = konstruktion::zellenVon(punkte ? pAltname : gAltname);
        Arbeitsgang gang;
        Teilschritte schritte;
        bool einer = false;
        const long long jeZelle = klumpenArbeit(nachschlagenJeZellkonstruktion * arbeitJeNachschlagen, punkte ? pAltname : gAltname, zelle.size());
        for (const std::string& m : zelle) {
            // The cell's name is looked up in the store by the walk and by the construction on it.
            if (!gang.weiter(jeZelle)) return;
            if (punkte ? !istPunkt(m) : !linie(m)) continue;
            einer = true;
            const FigurDerZeile figur(figurMitZelle(m));
            schritte.vor();
            if (punkte)
                genParalleleDurchPunkt(gNeuname, gAltname, m);
            else
                genParalleleDurchPunkt(gNeuname, m, pAltname);
            schritte.nach();
        }
        if (!einer)
            return parallelVerweigert(gNeuname, gAltname, pAltname,
                                      punkte ? "Der Klumpen " + pAltname + " enthält keinen Punkt."
                                             : "Der Klumpen " + gAltname + " enthält keine Gerade, Strecke oder Strahl.");
        schritte.ende();
        return;
    }
    if (!istPunkt(pAltname)) {
        parallelVerweigert(gNeuname, gAltname, pAltname, pAltname + " ist kein Punkt.");
        return;
    }
    if (!(istGerade(gAltname) || istStrecke(gAltname) || istStrahl(gAltname))) {
        parallelVerweigert(gNeuname, gAltname, pAltname, gAltname + " ist keine Gerade, Strecke oder Strahl.");
        return;
    }
    std::optional<Gerade> g = richtungsGerade(gAltname);
    if (!g) return;
    const GVektor p = punktListe.at(pAltname).ort();
    const Genau a = g->ga(), b = g->gb();
    Gerade h("", a, b, a * p.x1 + b * p.x2);
    // Through a far point the coefficients of the figure may carry c beyond the finite numbers; the same
    // parallel is then written from the point and the direction, with smaller coefficients.
    if (!endlich(h)) {
        const GGleichung q = gleichungNahEins(*g);
        std::optional<Gerade> l = geradeLaengs(p, GVektor(q.b, -q.a));
        if (l) h = *l;
    }
    h.name = taufname(gNeuname, grafikArt::gerade);
    eingeraden(std::move(h));
}

void genParalleleImAbstand(const std::string& gNeuname, const std::string& gAltname, const std::string& dist) {
    auto [ok, d] = wertG(dist);
    if (!ok || !endlich(d)) {
        lok = false;
        message = "Der Abstand " + dist + " der Parallelen ist keine Zahl.";
        return;
    }
    // Segments and rays are refused: the distance is measured from a line only.
    if (!istGerade(gAltname)) {
        lok = false;
        message = "Eine Parallele im Abstand " + dist + " gibt es nur zu einer Geraden; " + gAltname +
                  " ist keine Gerade.";
        return;
    }
    lok = true;
    const Gerade g = geradenListe.at(gAltname);
    // A stored line's direction is finite and never the null vector, so its normal can be normalised.
    // The line moved by d along that unit normal u keeps a and b and adds d·(a, b)·u to c: worked from c
    // itself, not from a point of the line, it keeps the digits c has at any size. The normal is the
    // direction (b, −a) turned a quarter turn, (a, b); for b = 0 the direction is (0, 1) and the normal
    // (−1, 0), which moves x = c/a towards smaller x whatever the sign of a.
    const GVektor n(g.ga(), g.gb());
    const Genau schub = g.b != 0 ? n.norm() : -g.ga();
    const Genau c = g.gc() + d * schub;
    if (!endlich(c)) {
        lok = false;
        message = "Der Abstand " + dist + " der Parallelen ist zu groß.";
        return;
    }
    eingeraden(Gerade(taufname(gNeuname, grafikArt::gerade), g.ga(), g.gb(), c));
}

}  // namespace zw
