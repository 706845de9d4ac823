#include "controller/anzeigebefehle.h"

#include <cctype>
#include <iterator>
#include <string>

#include "controller/befehle.h"
#include "controller/viewcontroller.h"
#include "describe/describe.h"
#include "generators/spur.h"
#include "model/model.h"
#include "model/utf8.h"
#include "program/artbefehle.h"
#include "program/program.h"
#include "store/store.h"

namespace zw {

namespace {

// A line that acts on the objects named in :X: the names stand in the second text.
void genannteZeile(ViewController& vc, Befehl code) {
    lok = true;
    const std::string x = vc.liesXString();
    vc.codeBearb(CodeZeile(code, {"", x, "", ""}, {0, 0, 0}));
}

}  // namespace

// ---- Display modes -----------------------------------------------------------------------------------

void verbergenX(ViewController& vc) { genannteZeile(vc, Befehl::genannteVerbergen); }
void entschriftenX(ViewController& vc) { genannteZeile(vc, Befehl::genannteUnbezeichnet); }
void entbergenX(ViewController& vc) { genannteZeile(vc, Befehl::genannteSichtbar); }

void artweiteZeile(ViewController& vc, Befehl code, double zahl) {
    lok = true;
    vc.codeBearb(CodeZeile(code, {"", "", "", ""}, {zahl, 0, 0}));
}

// ---- Colours -----------------------------------------------------------------------------------------

void faerbenGenannte(ViewController& vc, int farbNr) {
    // By colour number, as the colour words are.
    static constexpr Befehl faerben[] = {Befehl::faerbeSchwarz, Befehl::faerbeRot,      Befehl::faerbeBlau,
                                         Befehl::faerbeGruen,   Befehl::faerbeHellblau, Befehl::faerbeOrange,
                                         Befehl::faerbeBraun};
    if (farbNr >= 0 && farbNr < static_cast<int>(std::size(faerben))) genannteZeile(vc, faerben[farbNr]);
}

const std::vector<FarbZiel>& farbZiele() {
    static const std::vector<FarbZiel> ziele = [] {
        std::vector<FarbZiel> z = {{"obj", "Objekte :X", std::nullopt}};
        for (const ArtBefehle& b : artBefehle) {
            if (!b.faerben) continue;
            const ArtWorte worte = artWorte(b.art);
            std::string name = worte.wort;
            for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            z.push_back({name, "alle " + std::string(mitZeile(b.art, [](const auto& zeile) { return zeile.mehrzahl; })),
                         b.faerben});
        }
        return z;
    }();
    return ziele;
}

void farbAktion(ViewController& vc, const FarbZiel& ziel, int farbNr) {
    if (ziel.artCode)
        artweiteZeile(vc, *ziel.artCode, farbNr);
    else
        faerbenGenannte(vc, farbNr);
}

// ---- Show and delete ---------------------------------------------------------------------------------

void zeigeB(ViewController& vc) {
    const std::string s = vc.liesXString();  // every blank removed; a field of blanks gives ""
    const std::string name = s.empty() ? "???" : s;
    std::string out;
    auto gebunden = tVerteiler.find(s);
    if (gebunden != tVerteiler.end()) out = " " + zitat(name) + " = " + gebunden->second + "; ";
    out += zeige(stripNamen(name));
    if (zeichenAnzahl(out) >= 100) {
        vc.botschaft(out);
        // The hint no longer tells what it told before: a refusal's hint would read as if it still stood.
        vc.hinweis("Die Antwort zu " + zitat(name) + " steht oben in der Liste.");
    } else {
        vc.hinweis(out);
    }
}

void artZeigen(ViewController& vc, grafikArt art) {
    lok = true;
    vc.info(mitZeile(art, [&](const auto& zeile) {
        return zeile.listenKopf + ((storeState.*zeile.liste).empty() ? " Keine " + std::string(zeile.mehrzahl)
                                                                      : "\n" + alleBeschreiben(art));
    }));
}

void allesZeigenB(ViewController& vc) {
    lok = true;
    std::string t = "Definierte geometrische Objekte\n";
    fuerJedeArt([&](const auto& zeile) {
        t += (storeState.*zeile.liste).empty() ? "\n" + std::string(zeile.mehrzahl) + ": Keine\n"
                                               : alleBeschreiben(zeile.art);
    });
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
        vc.info("Protokollierte Werte:\n" + protokoll.text());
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
    alleObjekteLoeschen();
    vc.fPutz();
    vc.leinwandBerichtVeraltet = true;
    // The confirmation comes after the fields are emptied, and as a success, so that it stays visible.
    lok = true;
    vc.info("Alle Gebilde wurden gelöscht.");
    // The hint says that the drawing is empty, and, while the list holds lines, how its drawing comes back
    // (the sentence the hint keeps in that state).
    if (zeichnung().stand != Zeichnungsstand::geleert)
        vc.hinweis("Die Zeichnung ist leer: Alle Objekte sind gelöscht, und die Anweisungsliste hat keine Zeilen.");
}

void loescheSpurenB(ViewController&) { spurenLoeschen(); }

void spurZeigen(ViewController& vc) {
    lok = true;
    auto [x, y, z, w] = vc.liesXYZW();
    const std::string t = spurtest(x, y, z, w, !ungeprueft(Befehl::spur));
    if (lok)
        vc.codeBearb(CodeZeile(Befehl::spur, {w, x, y, z}, {0, 0, 0}));
    else
        auswahl(t, "ok", "");
}

}  // namespace zw
