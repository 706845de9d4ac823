// The store behind the list's run: what the drawing shows of the list, and how a line entered behind it
// is judged before the service stores it. All of it only reads the list and its book.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kernel/kernel.h"
#include "model/model.h"
#include "model/toleranzen.h"
#include "program/hinterlauf.h"
#include "program/katalog.h"
#include "program/listenaenderung.h"
#include "program/zeilen.h"
#include "store/state.h"

namespace zw {

// Whether z, appended now, makes the list whole with what it changes in a run: the line that closes the
// last block open behind the list, or a trace outside every block. Run at once a control line does
// nothing, so the lines of its block ran once each, not as a run repeats, skips or traces them, and what
// the line reads in a run (the condition of an until loop) the run reads on the store its passes leave.
// Only the run of the whole list judges such a line, and that run needs no particular drawing. While a
// block stays open, the lines entered into it at once go on running once each, as its closing line will
// need them.
bool machtListeGanz(const CodeZeile& z) {
    const std::optional<Befehl> b = z.befehl();
    if (!b) return false;
    const std::size_t offen = offeneBloecke().size();
    if (*b == Befehl::spur) return offen == 0;
    return katalogEintrag(*b).steuer.rolle == Steuerrolle::ende && offen == 1;
}

namespace {

// The text a control line reads as its count or condition when the run reaches it, a temporary name
// resolved as the run resolves it; nothing for a line that reads none.
std::optional<std::string> steuertext(const CodeZeile& z) {
    const std::optional<Befehl> b = z.befehl();
    if (!b) return std::nullopt;
    const Befehlseintrag& e = katalogEintrag(*b);
    const Steuerrolle r = e.steuer.rolle;
    if (!e.liestSpeicher() || (r != Steuerrolle::anfang && r != Steuerrolle::ende) || e.felder.x != Operand::altn)
        return std::nullopt;
    std::string text = z.altn();
    if (const auto gebunden = tVerteiler.find(text); gebunden != tVerteiler.end()) text = gebunden->second;
    return text;
}

}  // namespace

// A control line does nothing run at once: its count or condition is read when the list runs, on the store
// the lines before it leave, which behind the list's run is the store now. One without a value there
// would stop the next run at this line, so it fails here as it would there.
bool steuertextHatWert(const CodeZeile& z) {
    const std::optional<std::string> text = steuertext(z);
    if (!text || wert(*text).first) return true;
    lok = false;
    if (message.empty())
        message = (z.ist(Befehl::wiederholStart) ? "Die Anzahl der Wiederholungen " : "Die Bedingung ") + zitat(*text) +
                  " lässt sich nicht auswerten.";
    return false;
}

namespace {

// Whether a run that reaches the opening line z, appended behind the list's run, skips the block it
// opens: a condition without the value 1, a count without a pass. An until loop tests its condition
// before its first pass as well, but that condition stands behind the body, which is entered first: its
// lines run at once as the first pass.
bool oeffnetUebersprungenenBlock(const CodeZeile& z) {
    const std::optional<Befehl> b = z.befehl();
    if (b != Befehl::wenn && b != Befehl::solange && b != Befehl::wiederholStart) return false;
    const auto [ok, v] = wert(steuertext(z).value_or(""));
    if (!ok) return false;
    return *b == Befehl::wiederholStart ? !(v > toleranz::zaehlerRest) : v != 1;
}

}  // namespace

// The line that opens the outermost part a run skips where a line of the command b is appended behind
// the list's run (an if or else part, a loop's body), or 0 where the run reaches it. The part a middle or
// closing line closes does not hold it.
int uebersprungenAb(const std::optional<Befehl>& b) {
    if (!zeichnungZeigtListe()) return 0;
    const std::vector<int>& ueber = programState.buch.uebersprungen();
    if (ueber.empty()) return 0;
    std::vector<std::pair<Befehl, int>> offen = offeneBloecke();
    const Steuerrolle r = b ? katalogEintrag(*b).steuer.rolle : Steuerrolle::keine;
    if ((r == Steuerrolle::mitte || r == Steuerrolle::ende) && !offen.empty()) offen.pop_back();
    for (const auto& [befehl, zeile] : offen)
        if (std::find(ueber.begin(), ueber.end(), zeile) != ueber.end()) return zeile;
    return 0;
}

// Whether z, reached by the run behind the list's run, opens a part the run skips: a block whose opening
// line skips it, or the else of an if whose condition holds, so that the run took its first part.
bool oeffnetUebersprungenenTeil(const CodeZeile& z) {
    if (!z.ist(Befehl::sonst)) return oeffnetUebersprungenenBlock(z);
    const std::vector<std::pair<Befehl, int>> offen = offeneBloecke();
    const std::vector<int>& ueber = programState.buch.uebersprungen();
    return !offen.empty() && std::find(ueber.begin(), ueber.end(), offen.back().second) == ueber.end();
}

// The pass of a loop or trace as a German ordinal: "2." for the second.
std::string durchgangText(long long durchgang) { return std::to_string(durchgang) + "."; }

bool hinterListeUebersprungen(Befehl b) { return uebersprungenAb(b) != 0; }

Zeichnung zeichnung() { return programState.buch.zeichnung(); }

bool zeichnungZeigtListe() { return programState.buch.zeichnung().stand == Zeichnungsstand::liste; }

bool zeichnungZeigtAeltereListe() { return programState.buch.zeichnung().stand == Zeichnungsstand::aeltereListe; }

std::string zeichnungsGrund() { return zeichnungsGrund(programState.buch.zeichnung()); }

std::string zeichnungsGrund(const Zeichnung& z) {
    const std::string zeile = std::to_string(z.zeile);
    switch (z.stand) {
        case Zeichnungsstand::liste: return "";
        case Zeichnungsstand::aeltereListe: return zeichnungAlt;
        case Zeichnungsstand::halt:
            return "Die Zeichnung zeigt den Lauf nur bis zum Halt in Zeile " + zeile +
                   ", nicht die ganze Anweisungsliste.";
        case Zeichnungsstand::fehler:
            if (z.zeile < 1)
                return "Die Zeichnung zeigt die Anweisungsliste nicht: Ihr letzter Lauf wurde abgebrochen.";
            if (z.durchgang > 1)
                return "Die Zeichnung zeigt die Anweisungsliste nur bis vor Zeile " + zeile + ", die sich im " +
                       durchgangText(z.durchgang) + " Durchgang nicht ausführen lässt.";
            return "Die Zeichnung zeigt die Anweisungsliste nur bis vor Zeile " + zeile +
                   ", die sich nicht ausführen lässt.";
        case Zeichnungsstand::geleert:
            return "Die Objekte sind gelöscht: Die Zeichnung zeigt die Anweisungsliste erst nach einem Lauf wieder.";
        case Zeichnungsstand::geladen: return "Die geladene Anweisungsliste ist noch nicht gelaufen.";
    }
    return "";
}

std::string wegZumLauf(const Zeichnung& z) {
    // A list with a block open does not run; the line that closes its last block runs it, on through its
    // halts.
    const std::size_t offen = offeneBloecke().size();
    const std::string ab = " ab Zeile " + std::to_string(aeussererOffenerBlock()) + " schließen";
    const std::string lauf = offen == 1 ? "den offenen Block" + ab
                             : offen > 1 ? "die " + std::to_string(offen) + " offenen Blöcke" + ab
                             : z.stand == Zeichnungsstand::halt || listeHaelt()
                                 ? "'Führe alle Anweisungen aus' drücken und nach jedem Halt 'Weiter', bis das "
                                   "Ende der Anweisungsliste erreicht ist"
                                 : "'Führe alle Anweisungen aus' drücken";
    if (z.stand == Zeichnungsstand::fehler && z.zeile >= 1)
        return "Zuerst Zeile " + std::to_string(z.zeile) + " im Editier-Modus berichtigen und " + lauf;
    return "Zuerst " + lauf;
}

AbgelehnterLauf abgelehnterLauf() { return programState.buch.abgelehnterLauf(); }

}  // namespace zw
