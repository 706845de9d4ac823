#include "controller/anzeigebefehle.h"

#include <iterator>
#include <string>

#include "controller/befehle.h"
#include "controller/viewcontroller.h"
#include "generators/spur.h"
#include "model/utf8.h"
#include "zirkelwerk.h"

namespace zw {

namespace {

// A line that acts on the objects named in :X: the names stand in the second text.
void genannteZeile(ViewController& vc, Befehl code) {
    lok = true;
    const std::string x = vc.liesXString();
    vc.codeBearb(CodeZeile(code, {"", x, "", ""}, {0, 0, 0}));
}

// A line that acts on a whole kind: no field is read, the mode or colour travels as first number.
void artZeile(ViewController& vc, Befehl code, double zahl) {
    lok = true;
    vc.codeBearb(CodeZeile(code, {"", "", "", ""}, {zahl, 0, 0}));
}

const char* const objekteKopf = "Definierte geometrische Objekte:\n ";

// The listing of one kind under its header, or the kind's empty text.
template <typename Liste>
void artZeigen(ViewController& vc, const char* kopf, const Liste& liste, std::string (*listing)(),
               const char* leer) {
    lok = true;
    vc.info(std::string(kopf) + (liste.empty() ? std::string(leer) : "\n" + listing()));
}

template <typename Liste>
void allesAnhaengen(std::string& t, const Liste& liste, std::string (*listing)(), const char* leer) {
    t += liste.empty() ? std::string(leer) : listing();
}

}  // namespace

// ---- Display modes -----------------------------------------------------------------------------------

void verbergenX(ViewController& vc) { genannteZeile(vc, Befehl::genannteVerbergen); }
void entschriftenX(ViewController& vc) { genannteZeile(vc, Befehl::genannteUnbezeichnet); }
void entbergenX(ViewController& vc) { genannteZeile(vc, Befehl::genannteSichtbar); }

void sichtbarkeitPunkte(ViewController& vc, double modus) {
    artZeile(vc, Befehl::allePunkteVereinheitlichen, modus);
}
void sichtbarkeitGeraden(ViewController& vc, double modus) {
    artZeile(vc, Befehl::alleGeradenVereinheitlichen, modus);
}
void sichtbarkeitStrecken(ViewController& vc, double modus) {
    artZeile(vc, Befehl::alleStreckenVereinheitlichen, modus);
}
void sichtbarkeitStrahlen(ViewController& vc, double modus) {
    artZeile(vc, Befehl::alleStrahlenVereinheitlichen, modus);
}
void sichtbarkeitDreiecke(ViewController& vc, double modus) {
    artZeile(vc, Befehl::alleDreieckeVereinheitlichen, modus);
}
void sichtbarkeitKreise(ViewController& vc, double modus) {
    artZeile(vc, Befehl::alleKreiseVereinheitlichen, modus);
}
void sichtbarkeitPolygone(ViewController& vc, double modus) {
    artZeile(vc, Befehl::allePolygoneVereinheitlichen, modus);
}
void sichtbarkeitAlles(ViewController& vc, double modus) {
    artZeile(vc, Befehl::alleObjekteVereinheitlichen, modus);
}

void verbergeAllePunkteB(ViewController& vc) { sichtbarkeitPunkte(vc, modusVerborgen); }
void entschrifteAllePunkteB(ViewController& vc) { sichtbarkeitPunkte(vc, modusUnbezeichnet); }
void entbergeAllePunkteB(ViewController& vc) { sichtbarkeitPunkte(vc, modusVollsichtbar); }
void verbergeAlleGeradenB(ViewController& vc) { sichtbarkeitGeraden(vc, modusVerborgen); }
void entschrifteAlleGeradenB(ViewController& vc) { sichtbarkeitGeraden(vc, modusUnbezeichnet); }
void entbergeAlleGeradenB(ViewController& vc) { sichtbarkeitGeraden(vc, modusVollsichtbar); }
void verbergeAlleStreckenB(ViewController& vc) { sichtbarkeitStrecken(vc, modusVerborgen); }
void entschrifteAlleStreckenB(ViewController& vc) { sichtbarkeitStrecken(vc, modusUnbezeichnet); }
void entbergeAlleStreckenB(ViewController& vc) { sichtbarkeitStrecken(vc, modusVollsichtbar); }
void verbergeAlleStrahlenB(ViewController& vc) { sichtbarkeitStrahlen(vc, modusVerborgen); }
void entschrifteAlleStrahlenB(ViewController& vc) { sichtbarkeitStrahlen(vc, modusUnbezeichnet); }
void entbergeAlleStrahlenB(ViewController& vc) { sichtbarkeitStrahlen(vc, modusVollsichtbar); }
void verbergeAlleDreieckeB(ViewController& vc) { sichtbarkeitDreiecke(vc, modusVerborgen); }
void entbergeAlleDreieckeB(ViewController& vc) { sichtbarkeitDreiecke(vc, modusVollsichtbar); }
void verbergeAlleKreiseB(ViewController& vc) { sichtbarkeitKreise(vc, modusVerborgen); }
void entschrifteAlleKreiseB(ViewController& vc) { sichtbarkeitKreise(vc, modusUnbezeichnet); }
void entbergeAlleKreiseB(ViewController& vc) { sichtbarkeitKreise(vc, modusVollsichtbar); }
void verbergeAllePolygoneB(ViewController& vc) { sichtbarkeitPolygone(vc, modusVerborgen); }
void entbergeAllePolygoneB(ViewController& vc) { sichtbarkeitPolygone(vc, modusVollsichtbar); }
void entschrifteAlleObjekteB(ViewController& vc) { sichtbarkeitAlles(vc, modusUnbezeichnet); }
void entbergeAlleObjekteB(ViewController& vc) { sichtbarkeitAlles(vc, modusVollsichtbar); }

// ---- Colours -----------------------------------------------------------------------------------------

void faerbenGenannte(ViewController& vc, int farbNr) {
    // By colour number, as the colour words are.
    static constexpr Befehl faerben[] = {Befehl::faerbeSchwarz, Befehl::faerbeRot,      Befehl::faerbeBlau,
                                         Befehl::faerbeGruen,   Befehl::faerbeHellblau, Befehl::faerbeOrange,
                                         Befehl::faerbeBraun};
    if (farbNr >= 0 && farbNr < static_cast<int>(std::size(faerben))) genannteZeile(vc, faerben[farbNr]);
}

void faerbeStrecken(ViewController& vc, double farbNr) { artZeile(vc, Befehl::faerbeAlleStrecken, farbNr); }
void faerbeStrahlen(ViewController& vc, double farbNr) { artZeile(vc, Befehl::faerbeAlleStrahlen, farbNr); }
void faerbeGeraden(ViewController& vc, double farbNr) { artZeile(vc, Befehl::faerbeAlleGeraden, farbNr); }
void faerbeDreiecke(ViewController& vc, double farbNr) { artZeile(vc, Befehl::faerbeAlleDreiecke, farbNr); }
void faerbePolygone(ViewController& vc, double farbNr) { artZeile(vc, Befehl::faerbeAllePolygone, farbNr); }
void faerbeKreise(ViewController& vc, double farbNr) { artZeile(vc, Befehl::faerbeAlleKreise, farbNr); }

void farbAktion(ViewController& vc, FarbZiel ziel, int farbNr) {
    const double nr = farbNr;
    switch (ziel) {
        case FarbZiel::objekte: faerbenGenannte(vc, farbNr); break;
        case FarbZiel::strecken: faerbeStrecken(vc, nr); break;
        case FarbZiel::geraden: faerbeGeraden(vc, nr); break;
        case FarbZiel::strahlen: faerbeStrahlen(vc, nr); break;
        case FarbZiel::kreise: faerbeKreise(vc, nr); break;
        case FarbZiel::dreiecke: faerbeDreiecke(vc, nr); break;
        case FarbZiel::polygone: faerbePolygone(vc, nr); break;
    }
}

// ---- Show and delete ---------------------------------------------------------------------------------

void zeigeB(ViewController& vc) {
    const std::string s = vc.liesXString();  // every blank removed; a field of blanks gives ""
    const std::string name = s.empty() ? "???" : s;
    std::string out;
    auto gebunden = tVerteiler.find(s);
    if (gebunden != tVerteiler.end()) out = " " + name + " = " + gebunden->second + "; ";
    out += zeige(stripNamen(name));
    if (zeichenAnzahl(out) >= 100)
        vc.botschaft(out);
    else
        vc.hinweis(out);
}

void zeigePunkte(ViewController& vc) {
    artZeigen(vc, objekteKopf, punktListe, allePunkteBeschreiben, " Keine Punkte");
}
void zeigeGeraden(ViewController& vc) {
    artZeigen(vc, objekteKopf, geradenListe, alleGeradenBeschreiben, " Keine Geraden");
}
void zeigeKreise(ViewController& vc) { artZeigen(vc, objekteKopf, kreisListe, alleKreiseBeschreiben, " Keine Kreise"); }
void zeigeDreiecke(ViewController& vc) {
    artZeigen(vc, objekteKopf, dreieckListe, alleDreieckeBeschreiben, " Keine Dreiecke");
}
void zeigeStrecken(ViewController& vc) {
    artZeigen(vc, objekteKopf, streckenListe, alleStreckenBeschreiben, " Keine Strecken");
}
void zeigeStrahlen(ViewController& vc) {
    artZeigen(vc, objekteKopf, strahlListe, alleStrahlenBeschreiben, " Keine Strahlen");
}
void zeigePolygone(ViewController& vc) {
    artZeigen(vc, objekteKopf, polygonListe, allePolygoneBeschreiben, " Keine Polygone");
}
void zeigeKlumpen(ViewController& vc) {
    artZeigen(vc, "Definierte geometrische Objekte\n ", klumpenListe, alleKlumpenBeschreiben, " Keine Klumpen");
}
void zeigeFormeln(ViewController& vc) {
    artZeigen(vc, "Definierte Formeln:\n ", formelListe, alleFormelnBeschreiben, " Keine Formeln");
}
void zeigeAbbildungen(ViewController& vc) {
    artZeigen(vc, "Definierte Abbildungen:\n ", abbildungListe, alleAbbildungenBeschreiben, " Keine Abbildungen");
}
void zeigeZahlenfolgen(ViewController& vc) {
    artZeigen(vc, "Definierte Zahlenfolgen:\n ", zahlfolgenListe, alleFolgenBeschreiben, " Keine Zahlenfolgen");
}

void allesZeigenB(ViewController& vc) {
    lok = true;
    std::string t = "Definierte geometrische Objekte\n";
    allesAnhaengen(t, punktListe, allePunkteBeschreiben, "\nPunkte: Keine\n");
    allesAnhaengen(t, geradenListe, alleGeradenBeschreiben, "\nGeraden: Keine\n");
    allesAnhaengen(t, streckenListe, alleStreckenBeschreiben, "\nStrecken: Keine\n");
    allesAnhaengen(t, strahlListe, alleStrahlenBeschreiben, "\nStrahlen: Keine\n");
    allesAnhaengen(t, kreisListe, alleKreiseBeschreiben, "\nKreise: Keine\n");
    allesAnhaengen(t, dreieckListe, alleDreieckeBeschreiben, "\nDreiecke: Keine\n");
    allesAnhaengen(t, polygonListe, allePolygoneBeschreiben, "\nPolygone: Keine\n");
    allesAnhaengen(t, klumpenListe, alleKlumpenBeschreiben, "\nKlumpen: Keine\n");
    allesAnhaengen(t, abbildungListe, alleAbbildungenBeschreiben, "\nAbbildungen: Keine\n");
    allesAnhaengen(t, formelListe, alleFormelnBeschreiben, "\nFormeln: Keine\n");
    allesAnhaengen(t, zahlfolgenListe, alleFolgenBeschreiben, "\nZahlenfolgen: Keine\n");
    vc.info(t);
}

void zeigetempVars(ViewController& vc) {
    lok = true;
    vc.info(std::string("Temporäre Namen:\n ") + (tVerteiler.empty() ? " Keine " : "\n" + alletempVarsAnzeigen()));
}

void zeigeIndizierte(ViewController& vc) {
    lok = true;
    std::string s;
    for (const auto& n : indizierteNamen) s += n + "  ";  // a std::set runs in ascending string order
    if (s.empty()) s = "Keine";
    vc.info("\n\n Entsperrte geometrische Objekte:\n " + s);
}

// The protocol actions report through the info field, which turns into the failure alert while lok is
// false: lok is set first, so that an earlier failed command never dresses up their texts as a failure.
void protokollZeigenB(ViewController& vc) {
    lok = true;
    if (!protokoll.empty())
        vc.info("Protokollierte Werte:\n" + protokoll);
    else
        auswahl("Das Protokoll ist (noch oder wieder) leer!", "Aha", "");
}

void loescheProtokollB(ViewController& vc) {
    if (auswahl("Wirklich alle bisher eingetragenen Protokolldaten unwiderruflich löschen?", "Ja, Löschen",
                "Nein, lieber doch nicht", 2) != "Ja, Löschen")
        return;
    if (protokoll.empty()) {
        vc.hinweis("Das Protokoll enthielt keinen Eintrag. Löschen war also überflüssig.");
        return;
    }
    protokoll.clear();
    lok = true;
    vc.info("");
    vc.hinweis("Das Protokoll wurde gelöscht.");
}

void loescheAlleObjekteB(ViewController& vc) {
    if (auswahl("Wirklich alle erzeugten Objekte löschen? Dabei bleiben die Konstruktionsanweisungen erhalten.",
                "ja, weg damit!", "Lieber doch nicht.", 2) != "ja, weg damit!") {
        vc.listAllAb(1);
        return;
    }
    // The attributes go first, so that emptying the lists leaves no reserve copy either: a later run
    // rebuilds every object with the default attributes.
    attrListe.clear();
    alleListenLeeren();
    spurpunktVektoren.clear();
    vc.fPutz();
    // The confirmation comes after the fields are emptied, and as a success, so that it stays visible.
    lok = true;
    vc.info("Alle Gebilde wurden gelöscht.");
}

void loescheSpurenB(ViewController& vc) {
    spurpunktVektoren.clear();
    for (const auto& n : spurpunktNamen) {
        // A trace point deleted since (with the cluster that held it) leaves its name behind; such a
        // name is skipped, and gets no comment that a later object of that name would inherit.
        auto p = punktListe.find(n);
        if (p == punktListe.end()) continue;
        kommentare[n] = n + " ist ein Spurpunkt.";
        // Only the mode changes: the point keeps its display attributes.
        p->second.vision = darstellung::verborgen;
    }
}

void spurZeigen(ViewController& vc) {
    lok = true;
    auto [x, y, z, w] = vc.liesXYZW();
    const std::string t = spurtest(x, y, z, w);
    if (lok)
        vc.codeBearb(CodeZeile(Befehl::spur, {w, x, y, z}, {0, 0, 0}));
    else
        auswahl(t, "ok", "");
}

// ---- Builder rows ------------------------------------------------------------------------------------

std::vector<BauerZeile> anzeigeBauer() {
    return {
        {Befehl::genannteVerbergen, verbergenX},
        {Befehl::genannteUnbezeichnet, entschriftenX},
        {Befehl::genannteSichtbar, entbergenX},
        {Befehl::spur, spurZeigen},
    };
}

}  // namespace zw
