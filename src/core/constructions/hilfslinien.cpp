/*
 * Builds a line through two points and the midpoint of two points, and measures distances, with
 * every object addressed by name. The two constructions check their names before they hand a
 * result to the store. Failure travels through the shared lok and message, so callers read those
 * rather than a return value.
 */
#include "constructions/constructions.h"
#include "constructions/zellenweise.h"
#include "kernel/projektion.h"
#include "model/state.h"
#include "store/store.h"

namespace zw {

void genGerade(const std::string& name, const std::string& pname1, const std::string& pname2) {
    // The name & asks for a recommended name; a given name that is not allowed is refused, not
    // replaced.
    std::string n = name == "&" ? empfohlenerName(grafikArt::gerade) : name;
    if (!nameErlaubt(n)) {
        message = "Name nicht verfügbar\n";
        lok = false;
        return;
    }
    if (!istPunkt(pname1) || !istPunkt(pname2)) {
        message += "Fehler bei den Punktnamen";
        lok = false;
        return;
    }
    const Punkt& p = punktListe.at(pname1);
    const Punkt& q = punktListe.at(pname2);
    auto g = punkte2Gerade(p, q);
    // g may be empty, so it is dereferenced only after this test.
    if (p.dist(q) == 0 || !g) {
        message += "Die Stützpunkte müssen verschieden sein.";
        lok = false;
        return;
    }
    g->name = n;
    g->rem = pname1 + "." + pname2;
    eingeraden(*g);
}

namespace {

// The distance of the point p from line gn: from p to its foot.
Genau punktGeradeAbstand(const Punkt& p, const std::string& gn) {
    // The foot is an unnamed temporary point and is never registered.
    return konstruktion::abstandG(p, Punkt("", lotFussG(p.ort(), geradenListe.at(gn))));
}

}  // namespace

double distanz(const std::string& o1n, const std::string& o2n) { return grob(distanzG(o1n, o2n)); }

Genau distanzG(const std::string& o1n, const std::string& o2n) {
    auto a1 = index.find(o1n);
    auto a2 = index.find(o2n);
    // An unknown name also yields 0, so lok must be read before the distance is used.
    if (a1 == index.end() || a2 == index.end()) {
        lok = false;
        message = "Die Objekte der Abstandsmessund müssen existieren.";
        return Genau(0.0);
    }
    grafikArt k1 = a1->second;
    grafikArt k2 = a2->second;
    if (k1 == grafikArt::punkt && k2 == grafikArt::punkt)
        return konstruktion::abstandG(punktListe.at(o1n), punktListe.at(o2n));
    if (k1 == grafikArt::punkt && k2 == grafikArt::gerade) return punktGeradeAbstand(punktListe.at(o1n), o2n);
    if (k1 == grafikArt::gerade && k2 == grafikArt::punkt) return punktGeradeAbstand(punktListe.at(o2n), o1n);
    // One position of the first line stands for all of it, which suffices for parallels.
    if (k1 == grafikArt::gerade && k2 == grafikArt::gerade) {
        return punktGeradeAbstand(Punkt("", geradenListe.at(o1n).anker()), o2n);
    }
    // Other existing kinds give 0 and leave lok as it was.
    return Genau(0.0);
}

void genMittelPunkt(const std::string& neuname, const std::string& altname1, const std::string& altname2) {
    if (!istPunkt(altname1)) {
        lok = false;
        message = "Es gibt keinen Punkt " + altname1 + ".";
    }
    if (!istPunkt(altname2)) {
        lok = false;
        message += "Es gibt keinen Punkt " + altname2 + ".";
    }
    // Unlike in genGerade, an unusable name is replaced here, unless it is indexed.
    std::string n = nameErlaubt(neuname) || istIndiziert(neuname) ? neuname : empfohlenerName(grafikArt::punkt);
    // Waiting until here lets message name both missing points; a lok already false on entry stops
    // the construction too.
    if (!lok) return;
    const Punkt& p = punktListe.at(altname1);
    const Punkt& q = punktListe.at(altname2);
    // Halves first: the sum of two far coordinates may lie beyond the finite numbers.
    einpunkten(Punkt(n, konstruktion::mitte(p.ort(), q.ort())));
    message = n + " wurde als Mittelpunkt zu " + altname1 + " und " + altname2 + " definiert.";
}

}  // namespace zw
