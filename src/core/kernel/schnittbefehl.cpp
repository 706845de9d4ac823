#include <algorithm>
#include <set>

#include "constructions/constructions.h"
#include "kernel/intern.h"
#include "kernel/schnitte.h"
#include "kernel/zeilenarbeit.h"
#include "model/grenzen.h"
#include "model/namensliste.h"
#include "model/state.h"
#include "store/groesse.h"
#include "store/store.h"

namespace zw {

namespace {

const char* const keineSchnittObjekte =
    "Die zu schneidenden Objekte müssen bisher definierte Kreise, Strecken, Geraden, Dreiecke odeer Polygone sein.";

void kreisUndGerade(const std::string& n1, const std::string& n2, const std::string& kn, const std::string& gn) {
    const Kreis k = kreisListe.at(kn);
    const Gerade g = geradenListe.at(gn);
    std::vector<std::string> namen = geradeKreisSchnittfeld(n1, n2, g, k);
    if (!lok) return;
    if (namen.size() == 1) {
        message = "Die Gerade " + gn + " berührt den Kreis " + kn + " im Punkte " + kern::punktAus(namen[0]).alsString() +
                  ".";
    } else if (namen.size() == 2) {
        message = "Die Gerade " + gn + " schneidet den Kreis " + kn + " in den Punkten ";
        message += namen[0] == "_" ? "_ und " : kern::punktAus(namen[0]).alsString() + " und ";
        message += namen[1] == "_" ? "_ ." : kern::punktAus(namen[1]).alsString() + ".";
    } else {
        message = "Die Gerade schneidet den Kreis nicht.";
    }
}

void zweiKreise(const std::string& n1, const std::string& n2, const std::string& o1, const std::string& o2) {
    std::vector<std::string> namen = kreisSchnittFeld(n1, n2, kreisListe.at(o1), kreisListe.at(o2));
    if (!lok) return;
    if (namen.size() == 1 && istKreis(namen[0])) {
        message = "Die Kreise " + o1 + " und " + o2 + " sind identisch .";
    } else if (namen.size() == 1) {
        message = "Die Kreise berühren sich im Punkte " + kern::punktAus(namen[0]).alsString() + ".";
    } else if (namen.size() == 2) {
        message = "Die Kreise schneiden sich in den Punkten";
        message += namen[0] == "_" ? " _ und" : " " + kern::punktAus(namen[0]).alsString() + " und";
        message += namen[1] == "_" ? " _ ." : " " + kern::punktAus(namen[1]).alsString() + ".";
    } else {
        message = "Die Kreise haben keine gemeinsamen Punkte.";
    }
}

// A cluster reached again while it is being taken apart contains itself; its name, or "" when the
// clusters reachable from kn are free of such loops. The clusters being taken apart stand on a stack of
// the walk's own, innermost last, since the user decides how deep clusters nest.
std::string schleifenKlumpen(const std::string& kn) {
    struct Offen {
        const std::string* name;
        std::set<std::string>::const_iterator naechste, ende;
    };
    std::vector<Offen> pfad;
    std::set<std::string> aufDemPfad, fertig;
    // Opens m on the path; m itself when it is on the path already.
    auto betreten = [&](const std::string& m) -> const std::string* {
        if (aufDemPfad.count(m) != 0) return &m;
        if (fertig.count(m) != 0) return nullptr;
        auto it = klumpenListe.find(m);
        if (it == klumpenListe.end()) return nullptr;
        pfad.push_back({&it->first, it->second.zelle.begin(), it->second.zelle.end()});
        aufDemPfad.insert(m);
        return nullptr;
    };
    if (const std::string* s = betreten(kn)) return *s;
    while (!pfad.empty()) {
        Offen& offen = pfad.back();
        if (offen.naechste == offen.ende) {
            aufDemPfad.erase(*offen.name);
            fertig.insert(*offen.name);
            pfad.pop_back();
            continue;
        }
        const std::string& m = *offen.naechste++;
        if (!istKlumpen(m)) continue;
        if (const std::string* s = betreten(m)) return *s;
    }
    return "";
}

}  // namespace

void genSchnittpunkte(const std::string& snamen, const std::string& erstes, const std::string& zweites) {
    if (istKlumpen(erstes) && !istKlumpen(zweites)) {
        genKlumpenschnitt(snamen, erstes, zweites);
        return;
    }
    std::vector<std::string> teile = gehackterString2Stringfeld(snamen);
    std::string n1 = teile.size() == 1 ? snamen : teile[0];
    std::string n2 = teile.size() == 1 ? kern::zweitName(snamen) : teile[1];
    auto a1 = index.find(erstes);
    auto a2 = index.find(zweites);
    if (a1 == index.end() || a2 == index.end()) {
        lok = false;
        message = "Beide Objekte müssen definiert sein!";
        return;
    }
    using G = grafikArt;
    // Of a line and a circle the circle goes first. The swap needs no second pass through the checks
    // above: a circle is no cluster, and the names and kinds stay the same.
    const bool kreisZuerst = a1->second == G::gerade && a2->second == G::kreis;
    const std::string& o1 = kreisZuerst ? zweites : erstes;
    const std::string& o2 = kreisZuerst ? erstes : zweites;
    grafikArt k1 = kreisZuerst ? a2->second : a1->second;
    grafikArt k2 = kreisZuerst ? a1->second : a2->second;
    auto paar = [&](G x, G y) { return (k1 == x && k2 == y) || (k1 == y && k2 == x); };
    // The name of the figure of kind x in the pair.
    auto von = [&](G x) { return k1 == x ? o1 : o2; };

    bool behandelt = true;
    if (k1 == G::strahl || k2 == G::strahl) {
        if (k1 == G::strahl && artSchnitt(k2) == Schnitt::figur)
            strahlSchnitt(snamen, o1, o2);
        else if (k2 == G::strahl && artSchnitt(k1) == Schnitt::figur)
            strahlSchnitt(snamen, o2, o1);
        else
            behandelt = false;
    } else if (paar(G::gerade, G::gerade)) {
        geradenSchnitt(taufname(n1, G::punkt), o1, o2);
    } else if (paar(G::gerade, G::strecke)) {
        streckenGeradenSchnitt(snamen, von(G::gerade), von(G::strecke));
    } else if (k1 == G::kreis && k2 == G::gerade) {
        kreisUndGerade(n1, n2, o1, o2);
    } else if (paar(G::gerade, G::polygon)) {
        polygonGeradeSchnitt(snamen, von(G::polygon), von(G::gerade));
    } else if (paar(G::gerade, G::dreieck)) {
        geradeDreieckSchnitt(snamen, von(G::gerade), von(G::dreieck));
    } else if (paar(G::strecke, G::strecke)) {
        streckenSchnitt(snamen, o1, o2);
    } else if (paar(G::strecke, G::kreis)) {
        streckenKreisSchnitt(snamen, von(G::strecke), von(G::kreis));
    } else if (paar(G::strecke, G::polygon)) {
        streckePolygonSchnitt(snamen, von(G::strecke), von(G::polygon));
    } else if (paar(G::strecke, G::dreieck)) {
        streckeDreieckSchnitt(snamen, von(G::strecke), von(G::dreieck));
    } else if (paar(G::kreis, G::kreis)) {
        zweiKreise(n1, n2, o1, o2);
    } else if (paar(G::kreis, G::polygon)) {
        polygonKreisSchnitt(snamen, von(G::polygon), von(G::kreis));
    } else if (paar(G::kreis, G::dreieck)) {
        dreieckKreisSchnitt(snamen, von(G::dreieck), von(G::kreis));
    } else if (paar(G::polygon, G::polygon)) {
        polygonPolygonSchnitt(snamen, o1, o2);
    } else if (paar(G::polygon, G::dreieck)) {
        dreieckPolygonSchnitt(snamen, von(G::dreieck), von(G::polygon));
    } else if (paar(G::dreieck, G::dreieck)) {
        dreieckDreieckSchnitt(snamen, o1, o2);
    } else {
        behandelt = false;
    }
    // Nothing is created for such a pair, and the program goes on.
    if (!behandelt) nichtsGemacht(keineSchnittObjekte);
    // Only the scratch point goes; another object that happens to carry the name keeps its entry.
    punktListe.erase("_");
    if (auto it = index.find("_"); it != index.end() && it->second == grafikArt::punkt) index.erase(it);
}

namespace {

// The members of a cluster taken apart for one crossing, clusters inside it followed.
struct Gliederschnitt {
    const std::string& o2;
    // Every member met, clusters included: a member that several clusters of the walk share is crossed
    // once, under the names of the first way to it, and nested clusters cannot multiply the walk.
    std::set<std::string> besucht;
    bool gelungen = false;
    std::string ersterFehler, letzteMeldung, ersterLeerlauf;
};

// Points, numbers and other members without a figure are passed over.
bool schneidbar(grafikArt art) {
    return artSchnitt(art) != Schnitt::keiner;
}

// Crosses the members of the cluster k with s.o2 in name order, clusters inside it where they stand,
// the wished names snamen followed by the clusters on the way and the member. False once the line may
// not go on.
bool gliederSchneiden(const std::string& snamen, const Klumpen& k, Gliederschnitt& s) {
    // The clusters being crossed, innermost last, on a stack of the walk's own since the user decides
    // how deep clusters nest. Each holds a copy of its members (the crossings register points while the
    // walk runs) and the length of the wished names before its own name was added.
    struct Offen {
        std::vector<std::string> glieder;
        std::size_t naechstes = 0;
        std::size_t namensLaenge;
    };
    std::vector<Offen> offen;
    std::string namen = snamen;
    offen.push_back({{k.zelle.begin(), k.zelle.end()}, 0, namen.size()});
    Arbeitsgang gang;
    // A member is a whole crossing: its kinds and figures looked up, its points named and registered,
    // its sentence written.
    const long long jeGlied = klumpenArbeit(arbeitJeGliedschnitt, k);
    while (!offen.empty()) {
        Offen& o = offen.back();
        if (o.naechstes == o.glieder.size()) {
            namen.resize(o.namensLaenge);
            offen.pop_back();
            continue;
        }
        const std::string m = o.glieder[o.naechstes++];
        if (!gang.weiter(jeGlied)) return false;
        auto art = index.find(m);
        if (art == index.end() || !schneidbar(art->second) || !s.besucht.insert(m).second) continue;
        if (art->second == grafikArt::klumpen) {
            auto inner = klumpenListe.find(m);
            if (inner == klumpenListe.end()) continue;
            // An empty cluster has nothing to cut and is no error.
            if (inner->second.zelle.empty()) {
                s.gelungen = true;
                s.letzteMeldung.clear();
                continue;
            }
            offen.push_back({{inner->second.zelle.begin(), inner->second.zelle.end()}, 0, namen.size()});
            namen += m;
            continue;
        }
        lok = true;
        message.clear();
        // Each member is crossed as a figure of its own beside the other operand.
        const FigurDerZeile figur(figurMitZelle(m));
        leerlauf = false;
        genSchnittpunkte(namen + m, m, s.o2);
        if (!gang.weiter(0)) return false;
        // Only the last success, the first failure and the first member that made nothing are told: the
        // sentence is taken, not copied.
        if (lok && !leerlauf) {
            s.gelungen = true;
            s.letzteMeldung.swap(message);
        } else if (!lok && s.ersterFehler.empty()) {
            s.ersterFehler.swap(message);
        } else if (lok && s.ersterLeerlauf.empty()) {
            s.ersterLeerlauf.swap(message);
        }
    }
    return true;
}

}  // namespace

void genKlumpenschnitt(const std::string& snamen, const std::string& o1, const std::string& o2) {
    auto it = klumpenListe.find(o1);
    if (it == klumpenListe.end()) return;
    std::string schleife = schleifenKlumpen(o1);
    if (!schleife.empty()) {
        lok = false;
        message = "Der Klumpen " + schleife +
                  " enthält sich selbst (auch über andere Klumpen) und kann nicht Glied für Glied geschnitten werden.";
        return;
    }
    // The line succeeds when one member could be intersected, whatever the members are called and in
    // which order they come. Where none was refused and none gave points, the line made nothing and the
    // program goes on.
    if (it->second.zelle.empty()) return nichtsGemacht("Der Klumpen " + o1 + " ist leer; es wurde nichts geschnitten.");
    Gliederschnitt s{o2, {o1}, false, "", "", ""};
    if (!gliederSchneiden(snamen, it->second, s)) return;
    leerlauf = false;
    lok = s.gelungen || s.ersterFehler.empty();
    if (s.gelungen)
        message = s.letzteMeldung;
    else if (!s.ersterFehler.empty())
        message = s.ersterFehler;
    else
        nichtsGemacht(s.ersterLeerlauf.empty() ? "Kein Glied des Klumpens " + o1 + " lässt sich mit " + o2 + " schneiden."
                                               : s.ersterLeerlauf);
}

}  // namespace zw
