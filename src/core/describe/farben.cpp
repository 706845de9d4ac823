#include "describe/farben.h"

#include <climits>
#include <cmath>

#include "model/grenzen.h"
#include "store/arten.h"
#include "mappings/klumpen.h"
#include "model/state.h"
#include "store/groesse.h"
#include "store/namen.h"

namespace zw {

int farbCodierung(farbe color) {
    for (int n = 0; n < static_cast<int>(farbenNachNummer.size()); ++n) {
        if (farbenNachNummer[n] == color) return n;
    }
    return 0;
}

farbe farbDecodierung(long long n) {
    if (n < 0 || n >= static_cast<long long>(farbenNachNummer.size())) return farbe::schwarz;
    return farbenNachNummer[static_cast<std::size_t>(n)];
}

int farbNummer(double real1) {
    const long long n = ganzeZahl(real1).value_or(0);
    return n < INT_MIN || n > INT_MAX ? 0 : static_cast<int>(n);
}

std::pair<bool, std::string> farbwechsel(const std::string& name, farbe col) {
    std::string fehler;
    bool ok = true;
    std::vector<std::string> namen;
    auto klumpen = klumpenListe.find(name);
    if (istKlumpen(name) && klumpen != klumpenListe.end()) {
        arbeite(static_cast<long long>(klumpen->second.zelle.size()));
        namen.assign(klumpen->second.zelle.begin(), klumpen->second.zelle.end());
    } else {
        const bool vorher = lok;
        namen = gehackterString2Stringfeld(name);
        lok = vorher;  // splitting a text is no command of its own
    }
    // The known names are coloured also where the line fails for an unknown one: a colour is no part of
    // the construction that a refused line could leave half made, so it stays past the refusal.
    struct OhneJournal {
        bool aktiv = zeilenjournal.aktiv;
        OhneJournal() { zeilenjournal.aktiv = false; }
        ~OhneJournal() { zeilenjournal.aktiv = aktiv; }
    } ohneJournal;
    // Each name is looked up by its kind, its record and its display entry: a long list stops at the
    // budget.
    const long long jeName = speicherArbeit(3 * arbeitJeNachschlagen);
    for (const auto& n : namen) {
        if (!weiterArbeiten(jeName)) return {false, message};
        auto art = index.find(n);
        if (art != index.end()) {
            if (!recordVorhanden(art->second, n)) continue;
            auto eintrag = attrListe.find(n);
            if (eintrag != attrListe.end()) attrListe.aendern(eintrag, [&](Attribut& a) { a.col = col; return 0; });
        } else {
            fehler += "\nKein geometrischesObjekt " + n + " bekannt.";
            ok = false;
        }
    }
    return {ok, fehler};
}

void faerbeAlle(grafikArt art, int farbNr) {
    const farbe col = farbDecodierung(farbNr);
    mitListe(art, [&](const auto& liste) {
        for (const auto& [name, objekt] : liste) {
            auto eintrag = attrListe.find(name);
            if (eintrag != attrListe.end()) attrListe.aendern(eintrag, [&](Attribut& a) { a.col = col; return 0; });
        }
    });
}

std::vector<AttributTupel> attrListeCodieren() {
    std::vector<AttributTupel> liste;
    liste.reserve(attrListe.size());
    for (const auto& [name, a] : attrListe) {
        liste.emplace_back(name, a.xVersatz, a.yVersatz, a.linienBreite, farbCodierung(a.col));
    }
    return liste;
}

std::map<std::string, Attribut> attrListeDecodieren(const std::vector<AttributTupel>& quelle) {
    std::map<std::string, Attribut> tabelle;
    for (const auto& [name, dx, dy, breite, farbNr] : quelle) {
        tabelle[name] = Attribut(dx, dy, breite, farbDecodierung(farbNr));
    }
    return tabelle;
}

}  // namespace zw
