// The run of one line and of the program list, within the bounds of a run: the line's budget, its
// journal and its refusal, the run loop and its step bound.
#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/grenzen.h"
#include "model/model.h"
#include "model/zahlform.h"
#include "program/ausfuehrung.h"
#include "program/descriptions/saetze.h"
#include "program/interpreter.h"
#include "program/katalog.h"
#include "program/state.h"
#include "program/textform.h"
#include "store/figur.h"
#include "store/groesse.h"
#include "store/journal.h"
#include "store/store.h"

namespace zw {

namespace {

using ausfuehrung::Felder;
using ausfuehrung::ganzImBereich;
using ausfuehrung::langeTexteKuerzen;

std::string aufgeloest(const std::string& s) {
    if (tVerteiler.empty()) return s;
    auto it = tVerteiler.find(s);
    return it == tVerteiler.end() ? s : it->second;
}

// The texts of a line within their bounds; otherwise lok false and the sentence, before the line does
// anything. A name too long to be one is no reason to refuse: the line's naming takes a recommended name
// in its place, as for every other name that cannot be used.
bool texteErlaubt(const CodeZeile& cz) {
    for (const std::string& t : cz.ziel)
        if (t.size() > maxZeilenTextLaenge) return zeilenTexteErlaubt(cz);
    return true;
}

// A trace stopped by an error or a halt while it still has passes to come puts its scout back at the
// typed coordinates (a finished trace has done so itself, and a scout line edited since then keeps its
// new texts). A halt keeps the positions still to visit, so that 'Weiter' goes on with the trace.
void scoutZuruecksetzen(const Laufgatter& lauf, bool angehalten) {
    for (int i = 0; i < programmZeilen; ++i) {
        const CodeZeile& z = codeFeld[i];
        if (!z.ist(Befehl::spur) || !(z.nummer[0] > 0)) continue;
        int s = 0;
        if (!ganzImBereich(z.nummer[1], 1, programmZeilen - 2, s) || !codeFeld[s].ist(Befehl::punktX)) continue;
        laufTextSetzen(lauf, s, 1, auswertbarerText(codeFeld[s].nummer[1]));
        laufTextSetzen(lauf, s, 2, auswertbarerText(codeFeld[s].nummer[2]));
    }
    if (!angehalten) scoutliste.clear();
}

// The figure of the objects a line's three operand texts name. A line the budget stops while it reads
// is refused for the budget.
void operandenLesen(Figurrahmen& rahmen, const void* kontext) {
    const Felder& f = *static_cast<const Felder*>(kontext);
    if (figurDerTexte(rahmen, f.altn)) {
        if (figurDerTexte(rahmen, f.ob1)) figurDerTexte(rahmen, f.ob2());
    }
}

// The line itself: its texts checked, its temporary names resolved, its operation called. b is the
// line's command, eintrag its row of the catalogue, and lauf the run's gate for the line at its cursor.
void zeileAusfuehren(const CodeZeile& cz, const std::optional<Befehl>& b, const Befehlseintrag* eintrag,
                     const Laufgatter* lauf) {
    if (!texteErlaubt(cz)) return;
    const auto& ziel = cz.ziel;
    Felder f{cz, aufgeloest(ziel[1]), aufgeloest(ziel[2]), lauf};
    // A line reads its texts (a list of names is split into characters first); what it walks of the
    // objects they name, the operations count where they walk it.
    arbeite(zeilenArbeit(ziel[0].size() + ziel[1].size() + ziel[2].size() + ziel[3].size()));
    if (b) {
        if (eintrag->siehtAlle) arbeite(arbeitJeGesehenemObjekt * static_cast<long long>(index.size()));
        const Ausfuehrer a = eintrag->ausfuehren;
        // The line starts without a text, so that a reason it gives is told from the text of an earlier
        // line even where both read the same.
        std::string vorher;
        if (!message.empty()) {
            vorher = std::move(message);
            message.clear();
        }
        storeState.verweigerteEintragung.clear();
        // The line judges one position by the figure of the objects its operands name (Figur), read where
        // it first judges one or registers what it made. A control line names none and judges none, and a
        // line that reads nothing of the store makes nothing: neither sets up the reader.
        std::optional<FigurDerZeile> figur;
        if (a != nullptr && !eintrag->steuer.steuert() && eintrag->liestSpeicher()) figur.emplace(operandenLesen, &f);
        // Executed directly, a control line is not the line at the cursor: it leaves the list alone.
        if (a != nullptr && (lauf != nullptr || !eintrag->steuer.steuert())) a(f);
        // A refused line is taken back whole: its message is the reason of the step that refused, not
        // what its other steps confirmed before or after it.
        if (!lok && zeilenjournal.aktiv) zeilenGrundEinsetzen();
        // An object the store turned away fails the line with its reason, also where the operation
        // went on and wrote its success sentence: a line is refused or done, never both.
        if (const std::string& satz = storeState.verweigerteEintragung; !satz.empty()) {
            lok = false;
            if (message.find(satz) == std::string::npos) message = satz;
        }
        // A refusal that wrote nothing would leave the user with the text of an earlier line, or none.
        if (!lok && message.empty()) message = "Die Anweisung lässt sich mit diesen Angaben nicht ausführen.";
        if (!message.empty()) {
            // A number typed with a decimal comma reads as no number, or as two: a refusal, or the reason
            // of a line that made nothing, that quotes one says how to write it. A sound line, whose
            // sentence quotes no such number, is not read for it.
            if (!lok || leerlauf) {
                if (std::string hinweis = kommaHinweis(message, ziel.data(), ziel.size());
                    !hinweis.empty() && !istBestaetigung(message))
                    message += hinweis;
            }
            // Most lines have no text longer than a quote.
            if (std::any_of(ziel.begin(), ziel.end(), [](const std::string& t) { return t.size() > zitatLaenge; }))
                langeTexteKuerzen(message, ziel);
        }
        // A line that says nothing leaves the earlier text standing.
        if (lok && message.empty() && !vorher.empty()) message = std::move(vorher);
    }
}

// "_" names a result that a command does not keep, as the scratch point of the intersection commands:
// whatever the store holds under it goes after every line, kept or taken back, whatever its kind. The name
// is never among the names in use, so an object left under it could be named by no later line.
void kratzpunktWeg() {
    static const std::string kratzpunkt = "_";
    punktListe.erase(kratzpunkt);
    auto k = index.find(kratzpunkt);
    if (k == index.end()) return;
    const grafikArt art = k->second;
    index.erase(k);
    mitListe(art, [](auto& liste) { liste.erase(kratzpunkt); });
    if (art == grafikArt::abbildung) kombiAbbListe.erase(kratzpunkt);
}

// A line executed by the run loop gets the run's gate (lauf); one executed at once, also from inside a
// run, gets none.
void codeZeileAusfuehren(const CodeZeile& z, const Laufgatter* lauf) {
    // A line executed outside a run has a budget of its own.
    std::optional<BudgetWache> budget;
    if (!Laufgatter::laeuft()) {
        arbeitNeuBeginnen();
        budget.emplace();
    }
    lok = true;
    leerlauf = false;
    const std::optional<Befehl> b = z.befehl();
    const Befehlseintrag* eintrag = b ? &katalogEintrag(*b) : nullptr;
    // A control line changes the list, not the store, apart from the trace's emptying of the store
    // between its passes, which stays; every other line is taken back whole when it is refused.
    const bool zuruecknehmbar = eintrag != nullptr && !eintrag->steuer.steuert();
    if (zuruecknehmbar) zeileBeginnen();
    try {
        zeileAusfuehren(z, b, eintrag, lauf);
    } catch (const std::bad_alloc&) {
        lok = false;
        message = "Für diese Anweisung reicht der Speicher nicht; sie wurde nicht ausgeführt.";
    } catch (...) {
        lok = false;
        message = "Bei dieser Anweisung ist ein innerer Fehler aufgetreten; sie wurde nicht ausgeführt.";
    }
    // A line that spent the budget, or took the store past one of its bounds, is refused itself, so
    // that the sentence names the line that did it.
    if (grenzenState.budgetAktiv) speicherWachstumAnrechnen();
    if (arbeitAufgebraucht()) {
        lok = false;
        message = arbeitsSatz();
    } else if (lok && grenzenState.budgetAktiv && (objektGrenzeUeberschritten() || !speicherReicht())) {
        lok = false;
    }
    // An operation that failed in one of its steps and went on may have confirmed a later one: the line
    // is refused all the same, and a confirmation would read as if it had been done.
    if (!lok && zuruecknehmbar && istBestaetigung(message))
        message = "Diese Anweisung ist an einem ihrer Schritte gescheitert und wurde ganz zurückgenommen.";
    // A refused line is no line that made nothing: its message is its reason.
    if (!lok) leerlauf = false;
    // A line that made nothing leaves nothing behind either, not even a temporary name it bound on the way.
    if (zuruecknehmbar) {
        if (lok && !leerlauf)
            zeileFestschreiben();
        else
            zeileZuruecknehmen();
    }
    // Only lines put anything under "_", and each takes it away again: a line that touches nothing of the
    // store (an empty line, a comment, the end of a block) leaves nothing there, and skipping it keeps the
    // lookups off the cheapest lines.
    if (eintrag == nullptr || eintrag->speicher != Speicherzugriff::keiner) kratzpunktWeg();
}

}  // namespace

void CodeZeile::codeAusfuehrung() const { codeZeileAusfuehren(*this, nullptr); }

void progAusfuehrung(const Laufgatter& lauf) {
    lok = true;
    // A run from the first line builds the store from the list as it stands.
    const bool vonAnfang = aktuelleZeilenNr == 0;
    if (aktuelleZeilenNr < 0 || aktuelleZeilenNr > programmZeilen - 2) {
        lok = false;
        message = "Die Fortsetzungszeile " + std::to_string(aktuelleZeilenNr) + " liegt außerhalb der Liste.";
        zeichnungNachLauf(lauf, vonAnfang, Zeichnungsstand::fehler, 0);
        return;
    }
    if (auto [gut, text] = sprungzieleKontrolle(); !gut) {
        lok = false;
        message = text;
        zeichnungNachLauf(lauf, vonAnfang, Zeichnungsstand::fehler, 0);
        return;
    }
    arbeitNeuBeginnen();
    BudgetWache budget;
    bool laeuft = true;
    bool angehalten = false;
    long long schritte = 0;
    // How often each line has run since line 1, a continuation going on with the counts of the run it
    // continues: a line met again runs in a later pass of a loop or a trace.
    std::vector<long long>& durchgaenge = laufState.durchgaenge;
    if (vonAnfang || durchgaenge.size() != static_cast<std::size_t>(programmZeilen))
        durchgaenge.assign(programmZeilen, 0);
    // A line that made nothing lets the run go on; the first one's reason is told when the run ends.
    std::string ersterLeerlauf;
    long long leerlaeufe = 0;
    laufState.ausgefuehrteZeilen = 0;
    while (lok && laeuft) {
        message.clear();
        // The cursor is the run's own and moves only inside the list, so neither can happen: line 499 is
        // an end line, and no line moves the cursor before line 0. Both ends are checked all the same,
        // since the next line is read at the cursor.
        if (aktuelleZeilenNr < 0) {
            lok = false;
            message = "Die Fortsetzungszeile " + std::to_string(aktuelleZeilenNr) + " liegt außerhalb der Liste.";
            break;
        }
        if (aktuelleZeilenNr >= programmZeilen - 1) {
            lok = false;
            message = "Das Programm hat keine Endzeile.";
            break;
        }
        aktuelleZeileSetzen(lauf, aktuelleZeilenNr + 1);
        if (++schritte > programState.schrittGrenze) {
            lok = false;
            message = "Programmabbruch in Zeile " + std::to_string(aktuelleZeilenNr) + ": Es wurden mehr als " +
                      std::to_string(programState.schrittGrenze) + " Zeilen ausgeführt." +
                      (grenzenState.schleifeGelaufen ? " " + schleifenFrage : "");
            break;
        }
        const int nr = aktuelleZeilenNr;
        const CodeZeile zeile = codeFeld[nr];
        // A line that runs a second time runs in the next pass of a loop or a trace.
        if (durchgaenge[static_cast<std::size_t>(nr)]++ != 0) grenzenState.schleifeGelaufen = true;
        // A line that passes a bound of the run is refused and taken back by itself.
        codeZeileAusfuehren(zeile, &lauf);
        if (laufState.nachJederZeile != nullptr) laufState.nachJederZeile();
        if (lok && leerlauf) {
            if (leerlaeufe == 0) ersterLeerlauf = "Zeile " + std::to_string(nr) + " hat nichts bewirkt: " + message;
            ++leerlaeufe;
        }
        if (lok) {
            if (zeile.ist(Befehl::endzeile)) laeuft = false;
        } else {
            laeuft = false;
            // The refusal names the line that was refused, also where it had already moved the cursor (a
            // trace line that ran out of work while it began a pass).
            aktuelleZeileSetzen(lauf, nr);
            const std::string n = std::to_string(nr);
            angehalten = zeile.ist(Befehl::halt);
            if (angehalten)
                message = "Programmstopp durch Anweisung in Zeile " + n + " - weiter mit 'Weiter'.";
            else
                message.insert(0, " Fehler in Zeile " + n + ":   " + code2TextGekuerzt(zeile) + "\n ");
        }
    }
    laufState.ausgefuehrteZeilen = schritte;
    // Every line starts without a text, so only the last line's success needs the closing sentence.
    if (lok && haltzeile == 0) message = "Ende der Anweisungsliste erreicht.";
    // Also after an error: a later line may have failed for want of what an earlier one did not make.
    if (leerlaeufe > 0)
        message += "\n" + ersterLeerlauf +
                   (leerlaeufe > 1 ? "\nNoch " + std::to_string(leerlaeufe - 1) +
                                         (leerlaeufe == 2 ? " weiteres Mal hat" : " weitere Male hat") +
                                         " eine Zeile nichts bewirkt."
                                   : "");
    if (!lok) scoutZuruecksetzen(lauf, angehalten);
    if (lok)
        zeichnungNachLauf(lauf, vonAnfang, Zeichnungsstand::liste, 0);
    else
        zeichnungNachLauf(lauf, vonAnfang, angehalten ? Zeichnungsstand::halt : Zeichnungsstand::fehler, aktuelleZeilenNr);
}

}  // namespace zw
