#include <array>

#include "model/grenzen.h"
#include "kernel/intern.h"
#include "kernel/schnitte.h"
#include "kernel/zeilenarbeit.h"
#include "model/state.h"
#include "store/store.h"

namespace zw {

namespace {

// The three sides of a triangle in order (eck1-eck2, eck2-eck3, eck3-eck1) with the corner opposite
// each side.
struct Seite {
    std::string von, bis, gegenueber;
};

std::array<Seite, 3> seitenVon(const Dreieck& d) {
    return {Seite{d.eck1, d.eck2, d.eck3}, Seite{d.eck2, d.eck3, d.eck1}, Seite{d.eck3, d.eck1, d.eck2}};
}

// A side whose corners coincide has no crossing with a circle of its own; the neighbouring sides
// meet that corner.
void seiteMitKreis(const std::string& prefix, const std::string& seite, const std::string& kn) {
    if (kern::istPunktStrecke(streckenListe.at(seite))) return;
    streckenKreisSchnitt(prefix, seite, kn);
}

// All three temporary sides first, the prefix of each side chosen after they are registered; every
// side is deleted right after its own call.
template <typename Aufruf>
void dreieckSeitenweise(const std::string& spn, const Dreieck& d, Aufruf aufruf) {
    auto seiten = seitenVon(d);
    std::array<std::string, 3> temp;
    for (int i = 0; i < 3; ++i) temp[i] = kern::tempStrecke(seiten[i].von, seiten[i].bis);
    for (int i = 0; i < 3; ++i) {
        std::string prefix = taufname(spn + seiten[i].gegenueber, grafikArt::punkt);
        aufruf(prefix, temp[i]);
        loesche(temp[i]);
    }
    message = "";
}

// Removes a short-lived side; lok and message stay as the crossing with it left them.
void seiteWeg(const std::string& seite) {
    const bool war = lok;
    std::string satz = std::move(message);
    loesche(seite);
    lok = war;
    message = std::move(satz);
}

// One temporary side at a time, named by side number through taufname. The crossing of a side fails
// only when the line may not go on (its budget spent, the store at its bounds) or a point it found lies
// beyond the finite numbers: then the walk stops with that reason.
template <typename Aufruf>
void polygonSeitenweise(const std::string& spn, const Polygon& p, Aufruf aufruf) {
    Arbeitsgang gang;
    for (size_t i = 0; i + 1 < p.ecken.size(); ++i) {
        if (!gang.weiter(speicherArbeit(arbeitJeSeitenpaar))) return;
        std::string seite = kern::tempStrecke(p.ecken[i], p.ecken[i + 1]);
        std::string prefix = taufname(spn + std::to_string(i + 1), grafikArt::punkt);
        aufruf(prefix, seite);
        seiteWeg(seite);
        if (!lok) return;
    }
    message = "";
}

// One temporary side at a time; each side asks for the first free name spn0, spn1, ... anew. The names
// below the last one handed out stay taken, so the search goes on from there.
template <typename Aufruf>
void polygonSeitenFrei(const std::string& spn, const Polygon& p, Aufruf aufruf) {
    Arbeitsgang gang;
    FreieNamen namen(spn);
    for (size_t i = 0; i + 1 < p.ecken.size(); ++i) {
        if (!gang.weiter(speicherArbeit(arbeitJeSeitenpaar))) return;
        std::string seite = kern::tempStrecke(p.ecken[i], p.ecken[i + 1]);
        aufruf(namen.naechster(), seite);
        seiteWeg(seite);
        if (!lok) return;
    }
    message = "";
}

}  // namespace

void geradeDreieckSchnitt(const std::string& spn, const std::string& gn, const std::string& dn) {
    if (!istGerade(gn) || !istDreieck(dn)) {
        lok = false;
        message = "Mindestens eins der Objekte Gerade " + gn + " und Dreieck " + dn + " existiert nicht. ";
        return;
    }
    dreieckSeitenweise(spn, Dreieck(dreieckListe.at(dn)), [&](const std::string& prefix, const std::string& seite) {
        streckenGeradenSchnitt(prefix, gn, seite);
    });
}

void streckeDreieckSchnitt(const std::string& spn, const std::string& sn, const std::string& dn) {
    if (!istStrecke(sn) || !istDreieck(dn)) {
        lok = false;
        message = "Mindestens eins der Objekte Strecke " + sn + " und Dreieck " + dn + " existiert nicht. ";
        return;
    }
    dreieckSeitenweise(spn, Dreieck(dreieckListe.at(dn)), [&](const std::string& prefix, const std::string& seite) {
        streckenSchnitt(prefix, sn, seite);
    });
}

void dreieckKreisSchnitt(const std::string& spn, const std::string& dn, const std::string& kn) {
    if (!istDreieck(dn) || !istKreis(kn)) {
        lok = false;
        message = "Mindestens eins der Objekte Dreieck " + dn + " und Kreis " + kn + " existiert nicht. ";
        return;
    }
    dreieckSeitenweise(spn, Dreieck(dreieckListe.at(dn)), [&](const std::string& prefix, const std::string& seite) {
        seiteMitKreis(prefix, seite, kn);
    });
}

void dreieckDreieckSchnitt(const std::string& spn, const std::string& d1n, const std::string& d2n) {
    if (!istDreieck(d1n) || !istDreieck(d2n)) {
        lok = false;
        message = "Mindestens eines der Dreiecke " + d1n + " und " + d2n + " existiert nicht. ";
        return;
    }
    const auto seiten = seitenVon(dreieckListe.at(d1n));
    std::array<std::string, 3> temp;
    for (int i = 0; i < 3; ++i) temp[i] = kern::tempStrecke(seiten[i].von, seiten[i].bis);
    for (int i = 0; i < 3; ++i) {
        std::string prefix = taufname(spn + seiten[i].gegenueber, grafikArt::punkt);
        streckeDreieckSchnitt(prefix, temp[i], d2n);
    }
    for (int i = 0; i < 3; ++i) loesche(temp[i]);
    message = "";
}

void streckePolygonSchnitt(const std::string& spn, const std::string& sn, const std::string& pn) {
    if (!istStrecke(sn) || !istPolygon(pn)) {
        lok = false;
        message = "Strecke " + sn + " oder Polygon " + pn + " existieren nicht. ";
        return;
    }
    polygonSeitenFrei(spn, Polygon(polygonListe.at(pn)), [&](const std::string& prefix, const std::string& seite) {
        streckenSchnitt(prefix, sn, seite);
    });
}

void polygonGeradeSchnitt(const std::string& spn, const std::string& pn, const std::string& gn) {
    if (!istPolygon(pn) || !istGerade(gn)) {
        lok = false;
        message = "Polygon " + pn + " oder Gerade " + gn + " existieren nicht. ";
        return;
    }
    polygonSeitenweise(spn, Polygon(polygonListe.at(pn)), [&](const std::string& prefix, const std::string& seite) {
        streckenGeradenSchnitt(prefix, gn, seite);
    });
}

void polygonKreisSchnitt(const std::string& spn, const std::string& pn, const std::string& kn) {
    if (!istPolygon(pn) || !istKreis(kn)) {
        lok = false;
        message = "Polygon " + pn + " oder Kreis " + kn + " existieren nicht. ";
        return;
    }
    polygonSeitenweise(spn, Polygon(polygonListe.at(pn)), [&](const std::string& prefix, const std::string& seite) {
        seiteMitKreis(prefix, seite, kn);
    });
}

void polygonPolygonSchnitt(const std::string& spn, const std::string& pn, const std::string& p2n) {
    if (!istPolygon(pn) || !istPolygon(p2n)) {
        lok = false;
        message = "Mindestens eins der Polygone " + pn + " und " + p2n + " existiert nicht. ";
        return;
    }
    polygonSeitenFrei(spn, Polygon(polygonListe.at(pn)), [&](const std::string& prefix, const std::string& seite) {
        streckePolygonSchnitt(prefix, seite, p2n);
    });
}

void dreieckPolygonSchnitt(const std::string& spn, const std::string& dn, const std::string& p2n) {
    if (!istDreieck(dn) || !istPolygon(p2n)) {
        lok = false;
        message = "Dreieck " + dn + " oder Polygon " + p2n + " existiert nicht. ";
        return;
    }
    // Like the other triangle members, a side's points are named from spn and the corner opposite it.
    auto seiten = seitenVon(dreieckListe.at(dn));
    for (const Seite& s : seiten) {
        std::string seite = kern::tempStrecke(s.von, s.bis);
        std::string prefix = taufname(spn + s.gegenueber, grafikArt::punkt);
        streckePolygonSchnitt(prefix, seite, p2n);
        seiteWeg(seite);
        // The walk of the polygon's sides stopped the line.
        if (!lok) return;
    }
    message = "";
}

}  // namespace zw
