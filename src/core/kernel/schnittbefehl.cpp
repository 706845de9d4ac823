#include <algorithm>
#include <set>

#include "constructions/constructions.h"
#include "kernel/intern.h"
#include "kernel/schnitte.h"
#include "model/namensliste.h"
#include "model/state.h"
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
// clusters reachable from kn are free of such loops.
std::string schleifenKlumpen(const std::string& kn, std::vector<std::string>& pfad, std::set<std::string>& fertig) {
    if (std::find(pfad.begin(), pfad.end(), kn) != pfad.end()) return kn;
    if (fertig.count(kn)) return "";
    auto it = klumpenListe.find(kn);
    if (it == klumpenListe.end()) return "";
    pfad.push_back(kn);
    for (const std::string& m : it->second.zelle) {
        if (!istKlumpen(m)) continue;
        std::string s = schleifenKlumpen(m, pfad, fertig);
        if (!s.empty()) return s;
    }
    pfad.pop_back();
    fertig.insert(kn);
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
        static const std::set<G> mitStrahl{G::gerade, G::strecke, G::kreis, G::polygon, G::dreieck, G::strahl};
        if (k1 == G::strahl && mitStrahl.count(k2))
            strahlSchnitt(snamen, o1, o2);
        else if (k2 == G::strahl && mitStrahl.count(k1))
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
    if (!behandelt) {
        // Nothing can be created for such a pair; a program run must not go on as if it had been.
        lok = false;
        message = keineSchnittObjekte;
    }
    // Only the scratch point goes; another object that happens to carry the name keeps its entry.
    punktListe.erase("_");
    if (auto it = index.find("_"); it != index.end() && it->second == grafikArt::punkt) index.erase(it);
}

void genKlumpenschnitt(const std::string& snamen, const std::string& o1, const std::string& o2) {
    auto it = klumpenListe.find(o1);
    if (it == klumpenListe.end()) return;
    std::vector<std::string> pfad;
    std::set<std::string> fertig;
    std::string schleife = schleifenKlumpen(o1, pfad, fertig);
    if (!schleife.empty()) {
        lok = false;
        message = "Der Klumpen " + schleife +
                  " enthält sich selbst (auch über andere Klumpen) und kann nicht Glied für Glied geschnitten werden.";
        return;
    }
    // Points, numbers and other members without a figure are passed over. The line succeeds when one
    // member could be intersected, whatever the members are called and in which order they come.
    static const std::set<grafikArt> schneidbar{grafikArt::gerade,  grafikArt::strecke, grafikArt::strahl,
                                                grafikArt::kreis,   grafikArt::polygon, grafikArt::dreieck,
                                                grafikArt::klumpen};
    const std::set<std::string> glieder = it->second.zelle;
    bool gelungen = false;
    std::string ersterFehler, letzteMeldung;
    for (const std::string& m : glieder) {
        auto art = index.find(m);
        if (art == index.end() || !schneidbar.count(art->second)) continue;
        lok = true;
        message.clear();
        genSchnittpunkte(snamen + m, m, o2);
        if (lok) {
            gelungen = true;
            letzteMeldung = message;
        } else if (ersterFehler.empty()) {
            ersterFehler = message;
        }
    }
    // An empty cluster has nothing to cut and is no error.
    lok = gelungen || glieder.empty();
    if (glieder.empty()) return;
    if (gelungen)
        message = letzteMeldung;
    else
        message = ersterFehler.empty() ? "Kein Glied des Klumpens " + o1 + " lässt sich mit " + o2 + " schneiden."
                                       : ersterFehler;
}

}  // namespace zw
