#include "describe/farben.h"

#include <climits>
#include <cmath>
#include <functional>

#include "model/grenzen.h"
#include "store/arten.h"
#include "mappings/klumpen.h"
#include "model/namensliste.h"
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

bool jedesGenannte(const std::string& objekte, long long nachschlagen, const std::function<void(const std::string&)>& tue) {
    auto klumpen = klumpenListe.find(objekte);
    if (istKlumpen(objekte) && klumpen != klumpenListe.end()) {
        const long long jeZelle = klumpenArbeit(nachschlagen * arbeitJeNachschlagen, klumpen->second);
        for (const std::string& n : klumpen->second.zelle) {
            if (!weiterArbeiten(jeZelle)) return false;
            tue(n);
        }
        return true;
    }
    const bool vorher = lok;
    const std::vector<std::string> namen = gehackterString2Stringfeld(objekte);
    lok = vorher;  // splitting a text is no command of its own
    const long long jeName = genannteArbeit(nachschlagen, genannteSpanne(namen));
    for (const std::string& n : namen) {
        if (!weiterArbeiten(jeName)) return false;
        tue(n);
    }
    return true;
}

std::pair<bool, std::string> farbwechsel(const std::string& name, farbe col) {
    std::string fehler;
    bool ok = true;
    // The known names are coloured also where the line fails for an unknown one: a colour is no part of
    // the construction that a refused line could leave half made, so it stays past the refusal.
    struct OhneJournal {
        bool aktiv = zeilenjournal.aktiv;
        OhneJournal() { zeilenjournal.aktiv = false; }
        ~OhneJournal() { zeilenjournal.aktiv = aktiv; }
    } ohneJournal;
    // Each name is looked up by its kind, its record and its display entry: a long list stops at the
    // budget.
    const bool weiter = jedesGenannte(name, 3, [&](const std::string& n) {
        auto art = index.find(n);
        if (art != index.end()) {
            if (!recordVorhanden(art->second, n)) return;
            auto eintrag = attrListe.find(n);
            if (eintrag != attrListe.end()) attrListe.aendern(eintrag, [&](Attribut& a) { a.col = col; return 0; });
        } else {
            fehler += "\nKein geometrischesObjekt " + n + " bekannt.";
            ok = false;
        }
    });
    if (!weiter) return {false, message};
    return {ok, fehler};
}

void faerbeAlle(grafikArt art, int farbNr) {
    const farbe col = farbDecodierung(farbNr);
    // Each object's display entry is looked up in the store, in name order; an entry of that colour
    // already stays as it is.
    mitListe(art, [&](const auto& liste) {
        const long long jeObjekt = zellenArbeit(arbeitJeNachschlagen, liste.size());
        for (const auto& [name, objekt] : liste) {
            if (!weiterArbeiten(jeObjekt)) return;
            auto eintrag = attrListe.find(name);
            if (eintrag != attrListe.end() && eintrag->second.col != col)
                attrListe.aendern(eintrag, [&](Attribut& a) { a.col = col; return 0; });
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
