// The list's service: the one place that writes the list and its book, so every change ends what it must
// (the undo step on offer, a waiting run); how a line entered behind the run is judged is hinterlauf.cpp's.
#include "program/listenaenderung.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generators/spur.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "model/stets.h"
#include "model/toleranzen.h"
#include "program/ausfuehrung.h"
#include "program/hinterlauf.h"
#include "program/interpreter.h"
#include "program/katalog.h"
#include "program/lauf.h"
#include "program/laufstate.h"
#include "program/textform.h"
#include "program/zeilen.h"
#include "store/register.h"
#include "store/store.h"
#include "store/state.h"

namespace zw {

// The one way to the lines of the list: the type lets only this class write them, and only this file
// defines it.
class Listendienst {
public:
    static std::vector<CodeZeile>& zeilen() { return programState.codeFeld.zeilen_; }
    static int& neueZeile() { return programState.buch.neueZeilenNr_; }
    static int& halt() { return programState.buch.haltzeile_; }
    static Rueckschritt& schritt() { return programState.buch.rueckschritt_; }
    static Zeichnung& zeichnung() { return programState.buch.zeichnung_; }
    static std::vector<int>& uebersprungen() { return programState.buch.uebersprungen_; }
    static AbgelehnterLauf& abgelehnt() { return programState.buch.abgelehnterLauf_; }
};

namespace {

std::vector<CodeZeile>& feld() { return Listendienst::zeilen(); }
int& naechste() { return Listendienst::neueZeile(); }

// New start of the lines: all end lines, the cursor back to the header and the next command to line 1.
void listeLeeren() {
    feld().assign(programmZeilen, endZeile());
    aktuelleZeileSetzen(0);
    naechste() = 1;
}

// What every change of the list ends: the undo step offered before it, a run waiting at a halt line,
// which Continue would carry on with the halt line, jump addresses and trace of the old list, and the
// line the run of the whole list refused last, which belongs to the list before.
void listeGeaendert() {
    Listendienst::schritt() = {};
    Listendienst::halt() = 0;
    Listendienst::abgelehnt() = {};
}

// Every new state of the drawing comes from a run, a change without one or a closed block: the branches
// entered at once before it say nothing about the store any more.
void zeichnungSetzen(Zeichnungsstand stand, int zeile = 0, long long durchgang = 0) {
    Listendienst::zeichnung() = {stand, zeile, durchgang};
    Listendienst::uebersprungen().clear();
}

// The list holds at least one line before its first end line.
bool listeHatZeilen() { return letzteZeilenNummer() > 1; }

// A change the store does not follow: the drawing shows the list before it until the next run. An empty
// store, deleted or loaded, shows no list at all, and says so still.
void ohneLaufGeaendert() {
    listeGeaendert();
    const Zeichnungsstand s = programState.buch.zeichnung().stand;
    if (s != Zeichnungsstand::geleert && s != Zeichnungsstand::geladen) zeichnungSetzen(Zeichnungsstand::aeltereListe);
}


// The first end line when it can take a command, else 0 with the refusal. neueZeilenNr follows it,
// whatever it said before.
int freieZeile() {
    const int ende = letzteZeilenNummer();
    naechste() = ende;
    if (ende >= 1 && ende <= programmZeilen - 2) return ende;
    lok = false;
    message = volleListe;
    return 0;
}

int speichern(int nr, const CodeZeile& z) {
    feld()[nr] = z;
    naechste() = nr + 1;
    return nr;
}

// Writes a line at nr, which lies in 1 to programmZeilen - 2 (the last line stays an end line); false
// with the refusal otherwise.
bool zeileSchreiben(int nr, const CodeZeile& cz) {
    if (nr < 1 || nr > programmZeilen - 2) {
        lok = false;
        message = "Zeile " + std::to_string(nr) + " liegt außerhalb der Anweisungsliste (Zeilen 1 bis " +
                  std::to_string(programmZeilen - 2) + ").";
        return false;
    }
    feld()[nr] = cz;
    return true;
}

// The line at nr is still the one the change wrote: the same command defining the same name.
bool unveraendert(const Rueckschritt& r) {
    if (r.zeile < 1 || r.zeile > programmZeilen - 2) return false;
    const CodeZeile& jetzt = codeFeld[r.zeile];
    return jetzt.speicherNummer() == r.neu.speicherNummer() && jetzt.neun() == r.neu.neun();
}

void schalten(int von, int bis, bool an) {
    const int erste = std::max(1, von);
    const int letzte = std::min(bis, programmZeilen - 2);
    if (erste <= letzte)
        ohneLaufGeaendert();
    else
        listeGeaendert();
    for (int i = erste; i <= letzte; ++i) {
        if (an)
            feld()[i].einschalten();
        else
            feld()[i].abschalten();
    }
}

// Runs z at once, behind the list's run, as the next line of the list. A line in a part the run skips
// does not run either (leerlauf, with its reason in message): the lines entered behind it are judged on
// the store the run leaves there, and the run never judges it. True when z opens a part the run skips,
// to be noted once z stands in the list; lok false when z failed.
bool sofortLaufen(const CodeZeile& z) {
    if (const int ab = uebersprungenAb(z.befehl()); ab != 0) {
        leerlauf = true;
        message = "Nur eingetragen, nicht ausgeführt: Ein Lauf der Anweisungsliste überspringt diese Zeile wie "
                  "den ganzen Teil ab Zeile " + std::to_string(ab) + ".";
        return false;
    }
    const bool teil = zeichnungZeigtListe() && oeffnetUebersprungenenTeil(z);
    z.codeAusfuehrung();
    return teil;
}

// What a continuation costs beyond its lines (a new budget, the jump check, the record of the lines run):
// no benchmark row; a reading of the CPU clock, a microsecond, over the median unit (BM_Befehl/~Median).
constexpr long long arbeitJeFortsetzung = 30;

// How a run of the whole list went: whether its checks let it start, and how many halts it went on from.
struct GanzerLauf {
    bool gestartet = false;
    long long halte = 0;
};

// The run from line 1 to the end line, on through its halts: a halt inside a closed block would leave its
// later passes unjudged. Each continuation begins a budget of its own, so the whole run keeps one: the
// units of its parts are summed, and a halt inside a loop of many passes spends it, as any loop does.
GanzerLauf ganzerLauf() {
    GanzerLauf lauf;
    if (!programmStarten()) return lauf;
    lauf.gestartet = true;
    long long arbeit = grenzenState.arbeit;
    while (!lok && haltzeile >= 1) {
        arbeit += arbeitJeFortsetzung;
        if (arbeit > grenzenState.arbeitsGrenze) {
            // The passes through the halt are a loop's, whichever continuation ran them.
            grenzenState.schleifeGelaufen = true;
            lok = false;
            message = arbeitsSatz();
            return lauf;
        }
        ++lauf.halte;
        programmFortsetzen();
        arbeit += grenzenState.arbeit;
    }
    return lauf;
}

// Builds the store that a line making the list whole at nr (now the end line of liste) meets: the list's
// run up to the block that line closes, opening at line anfang (nr for a trace), then the block's lines at
// once, as if entered one by one behind the list's run, each run or skipped as such a line is. The lines
// keep what they held, not what the runs wrote into them. Whatever the drawing showed before, it is then
// the list's run behind which the block stays open; should the run before the block or a line of the block
// fail now, the drawing says that the store ends before that line.
void vorDemBlockschluss(int anfang, int nr, const std::vector<CodeZeile>& liste) {
    for (int i = anfang; i <= nr; ++i) feld()[i] = endZeile();
    naechste() = anfang;
    const GanzerLauf lauf = ganzerLauf();
    // A run that fails says itself where the store ends; one the checks refuse built nothing.
    const bool vorDemBlockGelaufen = lok;
    if (!lauf.gestartet) zeichnungSetzen(Zeichnungsstand::fehler, 0);
    int fehlzeile = 0;
    for (int i = anfang; i < nr; ++i) {
        lok = true;
        const bool laeuft = vorDemBlockGelaufen && fehlzeile == 0;
        const bool teil = laeuft && sofortLaufen(liste[i]);
        if (laeuft && !lok) fehlzeile = i;
        speichern(i, liste[i]);
        if (teil) Listendienst::uebersprungen().push_back(i);
    }
    feld() = liste;
    naechste() = nr;
    if (fehlzeile != 0) zeichnungSetzen(Zeichnungsstand::fehler, fehlzeile);
}

// The sentence of a run of the whole list that reached its end line after so many halts.
std::string ganzGelaufen(long long halte) {
    const std::string satz = "Die ganze Anweisungsliste ist mit dieser Zeile von Zeile 1 an gelaufen";
    if (halte == 0) return satz + ".";
    return satz + ", über " + (halte == 1 ? std::string("einen Halt") : std::to_string(halte) + " Halte") + " hinweg.";
}

// The line z at nr makes the list whole (machtListeGanz()); anfang is the line that opens the block it
// closes, nr for a trace, and liste the list before it. The list runs from line 1 as the window's run
// runs it, on through its halts, whatever the drawing showed, so that a pass of a loop or trace that only
// a later pass reaches is judged too. A run that ends builds the list's drawing, and message says that the
// whole list ran (gelaufen). One that fails takes the line back and says where the run failed, and in
// which pass; the store is then what the line met on the list's run (vorDemBlockschluss()), and the line
// is kept as refused, for a store on request (gescheitert). A run its checks refuse changed nothing, and
// nothing is built.
Anhang listeGanzLaufen(int nr, int anfang, const std::vector<CodeZeile>& liste, const CodeZeile& z) {
    const std::vector<CodeZeile> mit = codeFeld.zeilen();
    const GanzerLauf lauf = ganzerLauf();
    if (lok) {
        // The lines stay as they were typed; the next run writes its counters anew. What the run found that
        // made nothing stays below the sentence.
        feld() = mit;
        naechste() = nr + 1;
        const std::size_t rest = message.find('\n');
        message = ganzGelaufen(lauf.halte) + (rest == std::string::npos ? "" : message.substr(rest));
        return Anhang::gelaufen;
    }
    std::string grund = message;
    if (!grund.empty() && grund.front() == ' ') grund.erase(0, 1);
    const Zeichnung fehler = zeichnung().stand == Zeichnungsstand::fehler && lauf.gestartet
                                 ? zeichnung()
                                 : Zeichnung{Zeichnungsstand::fehler, 0, 0};
    if (lauf.gestartet) {
        vorDemBlockschluss(anfang, nr, liste);
    } else {
        feld() = liste;
        naechste() = nr;
    }
    lok = false;
    leerlauf = false;
    std::string satz = "Die Zeile wurde nicht eingetragen: Ein Lauf der Anweisungsliste mit ihr scheitert.";
    if (fehler.zeile >= 1)
        satz = "Die Zeile wurde nicht eingetragen: Ein Lauf der Anweisungsliste von Zeile 1 an scheitert mit ihr " +
               (fehler.durchgang > 1 ? "im " + durchgangText(fehler.durchgang) + " Durchgang " : std::string()) +
               "in Zeile " + std::to_string(fehler.zeile) + ".";
    message = satz + "\n" + grund;
    Listendienst::abgelehnt() = {nr, z, fehler};
    return Anhang::gescheitert;
}

}  // namespace

Anhang zeileAusfuehrenUndAnhaengen(const CodeZeile& z, bool mitRueckschritt) {
    // Refused inside a run (a platform callback in one of its lines): the line would stand behind a list
    // the run is still reading, on a store the run has not finished.
    if (imLaufVerweigert(listeImLauf)) return Anhang::gescheitert;
    Listendienst::abgelehnt() = {};
    const int nr = freieZeile();
    if (nr == 0) return Anhang::voll;
    message.clear();
    lok = true;
    if (std::string einwand = anhangEinwand(z); !einwand.empty()) {
        lok = false;
        message = std::move(einwand);
        return Anhang::gescheitert;
    }
    if (machtListeGanz(z)) {
        // The list before the line, to take it back when the run with it fails; a refused line ends no
        // undo step.
        const int anfang = z.ist(Befehl::spur) ? nr : aeussererOffenerBlock();
        const std::vector<CodeZeile> vorher = codeFeld.zeilen();
        const Rueckschritt schritt = programState.buch.rueckschritt();
        speichern(nr, z);
        listeGeaendert();
        const Anhang a = listeGanzLaufen(nr, anfang, vorher, z);
        if (a != Anhang::gelaufen)
            Listendienst::schritt() = schritt;
        else if (mitRueckschritt)
            Listendienst::schritt() = {Rueckschritt::Art::angehaengt, nr, z, endZeile()};
        return a;
    }
    // Only on the list's run is the store the one a control line's count or condition is read on; on any
    // other, the run of the whole list judges it once its block is closed.
    if (zeichnungZeigtListe() && uebersprungenAb(z.befehl()) == 0 && !steuertextHatWert(z)) return Anhang::gescheitert;
    const bool teilUebersprungen = sofortLaufen(z);
    if (!lok) return Anhang::gescheitert;
    speichern(nr, z);
    listeGeaendert();
    if (teilUebersprungen) Listendienst::uebersprungen().push_back(nr);
    if (mitRueckschritt) Listendienst::schritt() = {Rueckschritt::Art::angehaengt, nr, z, endZeile()};
    return Anhang::gespeichert;
}

int zeileAnhaengen(const CodeZeile& z) {
    // Refused inside a run: the run reads the list line by line.
    if (imLaufVerweigert(listeImLauf)) return 0;
    const int nr = freieZeile();
    if (nr == 0) return 0;
    const AbgelehnterLauf abgelehnt = programState.buch.abgelehnterLauf();
    listeGeaendert();
    if (abgelehnt.zeile == nr && abgelehnt.neu == z && abgelehnt.fehler.zeile >= 1)
        // The run of the whole list with the line failed there, and so will the next.
        zeichnungSetzen(Zeichnungsstand::fehler, abgelehnt.fehler.zeile, abgelehnt.fehler.durchgang);
    else if (zeichnungZeigtListe())
        // The store lacks what the line makes, and a run stops where the line fails.
        zeichnungSetzen(Zeichnungsstand::fehler, nr);
    return speichern(nr, z);
}

bool zeileErsetzen(int nr, const CodeZeile& z) {
    // Refused inside a run: the run would end with its drawing marked as a list it did not read.
    if (imLaufVerweigert(listeImLauf)) return false;
    if (!zeileSchreiben(nr, z)) return false;
    ohneLaufGeaendert();
    return true;
}

bool zeileErsetzenUndNeuLaufen(int nr, const CodeZeile& z) {
    // Refused inside a run: the run reads the list line by line.
    if (imLaufVerweigert(listeImLauf)) return false;
    if (nr < 1 || nr > programmZeilen - 2) return zeileSchreiben(nr, z);
    const CodeZeile vorher = codeFeld[nr];
    feld()[nr] = z;
    // A run the checks refuse leaves the drawing of the list before.
    ohneLaufGeaendert();
    programmStarten();
    // The run forgot any earlier step; this one is offered after it.
    Listendienst::schritt() = {Rueckschritt::Art::ersetzt, nr, z, vorher};
    return true;
}

bool zeileEinfuegen(int nr, const CodeZeile& z) {
    // Refused inside a run: the lines behind the cursor would move under the run.
    if (imLaufVerweigert(listeImLauf)) return false;
    if (nr < 1 || nr > neueZeilenNr + 1) {
        lok = false;
        message = "Zeile " + std::to_string(nr) + " liegt außerhalb der Anweisungsliste (Zeilen 1 bis " +
                  std::to_string(neueZeilenNr + 1) + ").";
        return false;
    }
    // The last line must stay an end line: the list takes another line only while there is room for it.
    if (neueZeilenNr + 1 > programmZeilen - 2) {
        lok = false;
        message = volleListe;
        return false;
    }
    naechste() += 1;
    for (int i = neueZeilenNr; i >= nr; --i) feld()[i + 1] = codeFeld[i];
    feld()[nr] = z;
    ohneLaufGeaendert();
    return true;
}

bool zeilenLoeschen(int von, int bis) {
    // Refused inside a run: the lines behind the cursor would move under the run.
    if (imLaufVerweigert(listeImLauf)) return false;
    const int letzte = programmZeilen - 1;
    if (von < 1 || von > bis || bis > letzte) return false;
    const int k = bis - von + 1;
    for (int i = von; i <= letzte - k; ++i) feld()[i] = codeFeld[i + k];
    for (int i = programmZeilen - k; i <= letzte; ++i) feld()[i] = endZeile();
    naechste() = std::max(1, neueZeilenNr - k);
    ohneLaufGeaendert();
    return true;
}

bool zeileVerschieben(int von, int nach) {
    // Refused inside a run: the run reads the list line by line.
    if (imLaufVerweigert(listeImLauf)) return false;
    if (von < 1 || von >= neueZeilenNr || nach < 1 || nach >= neueZeilenNr) return false;
    const CodeZeile z = codeFeld[von];
    for (int i = von; i < nach; ++i) feld()[i] = codeFeld[i + 1];
    for (int i = von; i > nach; --i) feld()[i] = codeFeld[i - 1];
    feld()[nach] = z;
    ohneLaufGeaendert();
    return true;
}

// Both refused inside a run (lok false, message why, nothing switched): the run reads the list line by line.
void deaktiviereZeilen(int von, int bis) {
    if (!imLaufVerweigert(listeImLauf)) schalten(von, bis, false);
}

void aktiviereZeilen(int von, int bis) {
    if (!imLaufVerweigert(listeImLauf)) schalten(von, bis, true);
}

bool blockEinfuegen(int hinterNr) {
    // Refused inside a run: the lines behind the cursor would move under the run.
    if (imLaufVerweigert(listeImLauf)) return false;
    const int e = letzteZeilenNummer();
    const int laenge = static_cast<int>(codeBlock.size());
    if (laenge == 0) return true;
    if (hinterNr < 0 || hinterNr >= e) {
        lok = false;
        message = "Der Block kann nur hinter einer Zeile von 0 bis " + std::to_string(e - 1) + " eingefügt werden.";
        return false;
    }
    // The moved end line must still lie inside the list, so that the last line stays an end line.
    if (e + laenge > programmZeilen - 1) {
        lok = false;
        message = vollerBlock;
        return false;
    }
    const std::vector<CodeZeile> dahinter(feld().begin() + hinterNr + 1, feld().begin() + e + 1);
    for (int k = 0; k < laenge; ++k) feld()[hinterNr + 1 + k] = codeBlock[k];
    for (int k = 0; k < static_cast<int>(dahinter.size()); ++k) feld()[hinterNr + 1 + laenge + k] = dahinter[k];
    naechste() += laenge;
    ohneLaufGeaendert();
    return true;
}

bool ladeText(const std::string& text) {
    // Refused inside a run: the run would go on in another list, over an emptied store.
    if (imLaufVerweigert(ladenImLauf)) return false;
    // The text is read into a copy; only a text that reads replaces the list.
    std::optional<GeleseneListe> gelesen = listeAusText(text, feld());
    if (!gelesen) return false;
    feld() = std::move(gelesen->zeilen);
    naechste() = gelesen->neueZeilenNr;
    attrListe.clear();
    alleListenLeeren();
    listeGeaendert();
    // The store is empty: the list's run while the list is empty, else nothing of the list.
    zeichnungSetzen(listeHatZeilen() ? Zeichnungsstand::geladen : Zeichnungsstand::liste);
    return true;
}

Ladeausgang ladeKonstruktion(const std::string& name) {
    // Refused inside a run, before the file is read: the run would go on in another list.
    if (imLaufVerweigert(ladenImLauf)) return Ladeausgang::imLauf;
    std::string text;
    if (const Ladeausgang a = konstruktionsText(name, text); a != Ladeausgang::geladen) return a;
    if (!ladeText(text)) return Ladeausgang::keineKonstruktion;
    letzterDateiname = name;
    aktuelleZeileSetzen(letzteZeilenNummer());
    return Ladeausgang::geladen;
}

std::pair<bool, std::string> programmText() {
    // The header count a saved file carries is no change of the program: it ends nothing.
    feld()[0].nummer[0] = letzteZeilenNummer() + 2;
    auto [gut, text] = textformPruefen();
    if (!gut) return {false, text};
    return {true, codefeld2String()};
}

std::pair<bool, std::string> sichereKonstruktion(const std::string& name) {
    if (!dateinameErlaubt(name)) return {false, unzulaessigerDateiname(name)};
    auto [gut, text] = programmText();
    if (!gut) return {false, text};
    auto ergebnis = schreiben("Zir_" + name, text, "zrk");
    if (ergebnis.first) letzterDateiname = name;
    return ergebnis;
}

void programmNeuStart() {
    // Refused inside a run (lok false, message why): the run would go on in an empty list.
    if (imLaufVerweigert(listeImLauf)) return;
    laufRueckstaendeLeeren();
    listeLeeren();
    listeGeaendert();
    zeichnungSetzen(Zeichnungsstand::liste);
}

// The last line of the list is always an end line: when every line before it holds a command, the list
// is full, and storing at the last line would leave the program without an end line. That is
// reported, not done.
void aktualisiereZeilennummer() {
    // Refused inside a run (lok false, message why): where the next command goes is the list's book.
    if (imLaufVerweigert(listeImLauf)) return;
    const int letzte = programmZeilen - 1;
    int i = letzteZeilenNummer();
    if (i >= letzte) {
        i = letzte;
        lok = false;
        message = "Die Konstruktionsliste ist voll: es kann keine weitere Anweisung eingetragen werden.";
    }
    naechste() = i;
}

void listeEinsetzen(std::vector<CodeZeile> zeilen) {
    // Refused inside a run (lok false, message why): the run would go on in another list.
    if (imLaufVerweigert(listeImLauf)) return;
    zeilen.resize(programmZeilen, endZeile());
    zeilen[programmZeilen - 1] = endZeile();
    feld() = std::move(zeilen);
    naechste() = letzteZeilenNummer();
    listeGeaendert();
    // The harness or tool put the store in place beside the list it builds.
    zeichnungSetzen(Zeichnungsstand::liste);
}

// A point line whose coordinate is an expression or a name cannot be shifted by subtraction; then no
// line is changed at all, so the program never ends up half shifted.
void verschiebeUrsprungAufX(const std::string& pn) {
    // Refused inside a run (lok false, message why): the point lines would change under the run.
    if (imLaufVerweigert(listeImLauf)) return;
    auto gefunden = istPunkt(pn) ? punktListe.find(pn) : punktListe.end();
    const Punkt* u = gefunden != punktListe.end() ? &gefunden->second : nullptr;
    if (u == nullptr || (u->x == 0 && u->y == 0)) return;
    auto lies = [](const std::string& t, double& v) {
        if (t.empty()) {
            v = 0;
            return true;
        }
        return leseZahl(t, v);
    };
    std::vector<std::pair<std::size_t, std::pair<double, double>>> neu;
    for (std::size_t i = 0; i < codeFeld.size(); ++i) {
        const CodeZeile& z = codeFeld[i];
        if (!z.ist(Befehl::punktX)) continue;
        double x = 0, y = 0;
        if (!lies(z.ziel[1], x) || !lies(z.ziel[2], y)) {
            lok = false;
            message = "Die Koordinaten in Zeile " + std::to_string(i) +
                      " sind keine Zahlen; der Ursprung wurde nicht verschoben.";
            return;
        }
        neu.push_back({i, {x - u->x, y - u->y}});
    }
    for (const auto& [i, xy] : neu) {
        feld()[i].ziel[1] = auswertbarerText(xy.first);
        feld()[i].ziel[2] = auswertbarerText(xy.second);
    }
    if (!neu.empty()) ohneLaufGeaendert();
}

// A run's writes need the gate of the run that holds it; one that is not open cannot reach here but by
// a fault of the interpreter.
void laufZahlSetzen(const Laufgatter& lauf, int nr, int feld_, double wert) {
    ZW_STETS(lauf.offen());
    if (nr >= 0 && nr < programmZeilen - 1 && feld_ >= 0 && feld_ < 3) feld()[nr].nummer[feld_] = wert;
}

void laufTextSetzen(const Laufgatter& lauf, int nr, int feld_, const std::string& text) {
    ZW_STETS(lauf.offen());
    if (nr >= 0 && nr < programmZeilen - 1 && feld_ >= 0 && feld_ < 4) feld()[nr].ziel[feld_] = text;
}

void haltzeileSetzen(const Laufgatter& lauf, int nr) {
    ZW_STETS(lauf.offen());
    Listendienst::halt() = nr;
}

void zeichnungNachLauf(const Laufgatter& lauf, bool vonAnfang, Zeichnungsstand stand, int zeile) {
    ZW_STETS(lauf.offen());
    if (!vonAnfang && programState.buch.zeichnung().stand != Zeichnungsstand::halt) return;
    // A line that fails in a later pass of a loop or a trace ran there before; one failing in the first
    // pass needs no pass named.
    const auto nr = static_cast<std::size_t>(zeile);
    long long durchgang = 0;
    if (stand == Zeichnungsstand::fehler && zeile >= 1 && nr < laufState.durchgaenge.size())
        durchgang = laufState.durchgaenge[nr];
    zeichnungSetzen(stand, zeile, durchgang > 1 ? durchgang : 0);
}

// Refused inside a run (lok false, message why): the halt line is the run's to set.
void wartendenLaufBeenden() {
    if (!imLaufVerweigert(listeImLauf)) Listendienst::halt() = 0;
}

void alleObjekteLoeschen() {
    // Refused inside a run (lok false, message why, nothing deleted): the run would end with its drawing
    // marked as the list's run over a store that is not.
    if (imLaufVerweigert(objekteImLauf)) return;
    // The attributes go first, so that emptying the lists leaves no reserve copy either: a later run
    // rebuilds every object with the default attributes.
    attrListe.clear();
    alleListenLeeren();
    spurpunktVektoren.clear();
    zeichnungSetzen(listeHatZeilen() ? Zeichnungsstand::geleert : Zeichnungsstand::liste);
}

Rueckschritt::Art angebotenerRueckschritt() { return programState.buch.rueckschritt().art; }

void rueckschrittVergessen() { Listendienst::schritt() = {}; }

Rueckschritt zuruecknehmen() {
    // Refused inside a run (lok false, message why, the step stays on offer): it changes the list.
    if (imLaufVerweigert(listeImLauf)) return {};
    const Rueckschritt r = programState.buch.rueckschritt();
    Listendienst::schritt() = {};
    if (!unveraendert(r)) return {};
    switch (r.art) {
        case Rueckschritt::Art::angehaengt:
            // Something appended since stands behind it: then the line is no longer the change to undo.
            if (r.zeile != neueZeilenNr - 1) return {};
            loesche(r.neu.neun());
            feld()[r.zeile] = endZeile();
            naechste() = r.zeile;
            listeGeaendert();
            return r;
        case Rueckschritt::Art::ersetzt:
            feld()[r.zeile] = r.vorher;
            programmStarten();
            return r;
        case Rueckschritt::Art::keiner: break;
    }
    return {};
}

}  // namespace zw
