#include "controller/viewcontroller.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "controller/bauer.h"
#include "controller/befehle.h"
#include "controller/laufbefehle.h"
#include "kernel/kernel.h"
#include "model/geheimhash.h"
#include "model/model.h"
#include "model/zahlform.h"
#include "platform/platform.h"
#include "program/descriptions/saetze.h"
#include "program/katalog.h"
#include "program/program.h"
#include "store/store.h"

namespace zw {

std::string ohneBlanks(const std::string& s) {
    std::string r;
    r.reserve(s.size());
    for (char c : s)
        if (c != ' ') r += c;
    return r;
}

int ganzzahlWert(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return static_cast<int>(liesGanzzahl(std::string_view(text).substr(i), INT_MAX).wert);
}

namespace {

// The numbers in exponent form that stand in a text as tokens of their own ("1e9", "2.5E-3" in
// "2*2.5E-3"), not as part of a name such as "a1e5"; the sign before one is not part of it.
std::vector<std::string> exponentZahlen(const std::string& t) {
    std::vector<std::string> zahlen;
    const std::size_t n = t.size();
    auto ziffer = [&](std::size_t k) { return k < n && std::isdigit(static_cast<unsigned char>(t[k])); };
    auto imWort = [&](std::size_t k) {
        const auto c = static_cast<unsigned char>(t[k]);
        return std::isalnum(c) || c == '_' || c == '#' || c == '.' || c >= 0x80;
    };
    std::size_t i = 0;
    while (i < n) {
        const bool anfang = ziffer(i) || (t[i] == '.' && ziffer(i + 1));
        if (!anfang || (i > 0 && imWort(i - 1))) {
            ++i;
            continue;
        }
        const std::size_t a = i;
        while (ziffer(i)) ++i;
        if (i < n && t[i] == '.') ++i;
        while (ziffer(i)) ++i;
        if (i < n && (t[i] == 'e' || t[i] == 'E')) {
            std::size_t j = i + 1;
            if (j < n && (t[j] == '+' || t[j] == '-')) ++j;
            if (ziffer(j)) {
                while (ziffer(j)) ++j;
                if (j == n || !imWort(j)) {
                    zahlen.push_back(t.substr(a, j - a));
                    i = j;
                    continue;
                }
            }
        }
        while (i < n && imWort(i)) ++i;
    }
    return zahlen;
}

// How to write a number of exponent form so that every reader takes it: written out (when that is
// short) and as a power of ten, which the evaluator computes.
std::string exponentErsatz(const std::string& zahl) {
    double v = 0;
    if (!leseZahl(zahl, v)) return zahl + " ist zu groß für eine Zahl";
    const std::size_t e = zahl.find_first_of("eE");
    const std::string mantisse = zahl.substr(0, e);
    std::size_t k = e + 1;
    const bool negativ = k < zahl.size() && zahl[k] == '-';
    if (k < zahl.size() && (zahl[k] == '+' || zahl[k] == '-')) ++k;
    const long long hoch = liesGanzzahl(std::string_view(zahl).substr(k), 100000).wert;
    // Beyond 10^308 the power itself is no number.
    std::string potenz;
    if (hoch != 0 && hoch <= 308 && v != 0) {
        const std::string zehner = "10^" + std::to_string(hoch);
        potenz = negativ ? mantisse + "/" + zehner : (mantisse == "1" ? zehner : mantisse + "*" + zehner);
    }
    std::string ausgeschrieben = auswertbarerText(v);
    if (ausgeschrieben.size() > 2 && ausgeschrieben.compare(ausgeschrieben.size() - 2, 2, ".0") == 0)
        ausgeschrieben.resize(ausgeschrieben.size() - 2);
    std::string ersatz;
    if (ausgeschrieben.size() <= 24 || potenz.empty()) ersatz = ausgeschrieben;
    if (!potenz.empty()) ersatz += (ersatz.empty() ? "" : " oder ") + potenz;
    return "statt " + zahl + " bitte " + ersatz + " schreiben";
}

}  // namespace

std::string mitExponentHinweis(const std::string& meldung, const std::vector<std::string>& eingaben) {
    // The message is read once for the numbers it quotes, however many the texts hold: a long refusal
    // is not searched once per number.
    const std::vector<std::string> imSatz = exponentZahlen(meldung);
    if (imSatz.empty()) return meldung;
    const GeheimeTextMenge<std::string> zitiert(imSatz.begin(), imSatz.end());
    // A few are enough to show the rule.
    constexpr std::size_t genug = 3;
    std::vector<std::string> zahlen;
    for (const auto& text : eingaben) {
        for (const auto& z : exponentZahlen(text)) {
            if (zahlen.size() == genug) break;
            if (zitiert.count(z) != 0 && std::find(zahlen.begin(), zahlen.end(), z) == zahlen.end()) zahlen.push_back(z);
        }
    }
    if (zahlen.empty()) return meldung;
    std::string satz = "Zahlen in Exponentschreibweise wie " + zahlen.front() + " werden nicht gelesen: ";
    for (std::size_t i = 0; i < zahlen.size(); ++i) satz += (i ? "; " : "") + exponentErsatz(zahlen[i]);
    return meldung + "\n" + satz + ".";
}

namespace {
std::function<void()> vorJederFrage;

// A line of the command b reads the store: its builder checks it against the store, and its line works
// on it, at once or in the list's run. A line without a command counts as one that does.
bool liestSpeicher(const std::optional<Befehl>& b) { return !b || katalogEintrag(*b).liestSpeicher(); }

// A name a switched-off line of the list gives, which the store does not hold: the sentence without its
// end.
std::string listenNamensSatz(const std::string& name, int zeile) {
    return zitat(name) + " ist bereits in Zeile " + std::to_string(zeile) +
           " der Anweisungsliste vergeben, die abgeschaltet ist; darum zeigt die Zeichnung kein Objekt dieses "
           "Namens";
}

// The sentence the hint keeps while the drawing shows the list before a change, or no objects after they
// were deleted; empty in every other state, where the run's own report or the refusal of a command says
// what the drawing shows.
std::string folgtNachLauf() {
    std::string satz;
    switch (zeichnung().stand) {
        case Zeichnungsstand::aeltereListe: satz = zeichnungFolgt; break;
        case Zeichnungsstand::geleert: satz = zeichnungLeer; break;
        default: return "";
    }
    // A run that halts shows the list only up to its first halt.
    return listeHaelt() ? satz + " " + zeichnungNachHalt : satz;
}

std::string fragen(const Frage& f) {
    if (vorJederFrage) vorJederFrage();
    return frage(f);
}
}  // namespace

void setzeVorJederFrage(std::function<void()> f) { vorJederFrage = std::move(f); }

std::string auswahl(const std::string& text, const std::string& option1, const std::string& option2,
                    int sicher) {
    std::string a = fragen(Frage{text, "", {option1, option2}, sicher - 1});
    if (a == option1) return option1;
    if (a == option2) return option2;
    return "Fehler";
}

std::string auswahlAus3(const std::string& text, const std::string& option1, const std::string& option2,
                        const std::string& option3, int sicher) {
    std::string a = fragen(Frage{text, "", {option1, option2, option3}, sicher - 1});
    if (a == option1) return option1;
    if (a == option2) return option2;
    if (a == option3) return option3;
    return "Fehler";
}

// ---------------------------------------------------------------------------------------------------
// Start-up

ViewController::ViewController() {
    dezimalenWahlWert = dezimalen;
}

// ---------------------------------------------------------------------------------------------------
// Output channels

void ViewController::zeigeWarnung(const std::string& text, int typ) {
    fragen(Frage{typ == 0 ? "Hinweis" : "Warnung", text, {"OK"}});
}

void ViewController::wasIstXHinweis() { zeigeWarnung("Das Eingabfeld :X darf hier nicht leer sein", 0); }

void ViewController::eingabefehler() {
    zeigeWarnung("Die Eingabe ist anscheinend fehlerhaft", 0);
    piep();
}

void ViewController::fehlermeldung() { nameAbgelehnt("Fehler bei der Parametereingabe."); }

void ViewController::nameAbgelehnt(const std::string& kopf, bool mitPiep) {
    if (mitPiep) piep();
    // Do it is gone: the hint says what to change and how to try again, whatever the length.
    hinweisF = kopf + "\n" +
               (namensGrund_.empty() ? wieWeiter("Nach dem Berichtigen") : namensGrund_ + "\n" + wieWeiter());
}

void ViewController::hinweis(const std::string& text) {
    if (zeichenAnzahl(text) >= 200)
        botschaft(text);
    else
        hinweisF = text;
    zeichnungsHinweis();
}

void ViewController::clrHinweis() { hinweis(""); }

void ViewController::botschaft(const std::string& text) { listFeld = text + "\n" + listFeld; }

void ViewController::info(const std::string& text) {
    if (!lok) {
        auswahl(text, "Schade", "");
        return;
    }
    info2Feld = "\n\n " + text;
    // The answer is the window's latest word: a refusal or a stored line's sentence left in the hint would
    // read as if it spoke of it. A proposal's sentence stays while its Do it waits.
    if (!(tuEsSichtbar && codevorschlag && hinweisF == vorschlagsHinweis(*codevorschlag))) clrHinweis();
}

// ---------------------------------------------------------------------------------------------------
// Input fields and name checks

std::string ViewController::liesName() const { return ohneBlanks(namensFeld); }

std::pair<bool, std::string> ViewController::liesName2(grafikArt gArt) { return nameCheck(liesName(), gArt); }

std::pair<bool, std::string> ViewController::nameCheck(const std::string& nomen, grafikArt gArt) {
    const std::string& n = nomen;
    bool t = true;
    if (!n.empty() && n[0] == '#') t = istFreierTempName(n);
    bool ok = t;
    std::string m = n;
    std::string s;
    bool sagtWasZuTun = false;
    auto eintrag = index.find(n);
    namensGrund_.clear();
    // A command run at once goes behind the list: a name a switched-off line gives is taken there once
    // that line is on, though the store does not hold it; what the lines that ran did with a name, the
    // store shows. Where the drawing is not the list's run, the command waits for the run before its
    // builder checks anything (tuEsA(), codeBearb()).
    const bool direkt = aktuellerModus == eingabeArt::direct;
    const int listenZeile = direkt && zeichnungZeigtListe() ? vonDerListeVergeben(n) : 0;
    if (eintrag != index.end() && indizierteNamen.count(n) == 0) {
        ok = false;
        s += zitat(n) + " ist bereits als " + rawValue(eintrag->second) + " vergeben.\n";
        namensGrund_ = zitat(n) + " ist bereits als " + rawValue(eintrag->second) +
                       " vergeben: Bitte in :N einen anderen Namen eintragen.";
    } else if (listenZeile > 0) {
        ok = false;
        s += listenNamensSatz(n, listenZeile) + ".\n";
        namensGrund_ = listenNamensSatz(n, listenZeile) + ": Bitte in :N einen anderen Namen eintragen.";
    } else if (n.empty()) {
        ok = false;
        s += leeresNamensfeld + "\n";
        namensGrund_ = leeresNamensfeld;
        sagtWasZuTun = true;
    } else if (!nameErlaubt(n) && tVerteiler.count(n) > 0 && n != "?") {
        ok = false;
        namensGrund_ = zitat(n) + " ist kein verwendbarer neuer Name: Der temporäre Name steht schon für " +
                       zitat(tVerteiler.at(n)) + ". Bitte einen anderen Namen wählen oder " + zitat(n) +
                       " zuerst freigeben.";
        s += namensGrund_ + "\n";
        sagtWasZuTun = true;
    }
    if (!ok && !strikteNamenWahl) {
        m = direkt ? taufname(n, gArt, listenNamen()) : taufname(n, gArt);
        s += "Darf stattdessen der Name " + m + " verwendet werden?";
        ok = auswahl(s, "ok", "Nein, Eingabe abbrechen!") == "ok";
    } else if (!s.empty()) {
        // A refusal that asks for other input says where to give it, since Do it is gone.
        if (sagtWasZuTun) s += wieWeiter() + "\n";
        auswahl(s, "ok", "");
    }
    return {(ok || m == "?") && t, m};
}

std::pair<bool, std::string> ViewController::liesName3(grafikArt gArt) {
    auto teile = gehackterString2Stringfeld(liesName());
    if (teile.size() != 2) return liesName2(gArt);
    auto [ok1, m1] = nameCheck(teile[0], gArt);
    auto [ok2, m2] = nameCheck(teile[1], gArt);
    return {ok1 && ok2, m1 + "," + m2};
}

std::string ViewController::liesXString() {
    if (xWertFeld.empty()) {
        wasIstXHinweis();
        return "*leer*";
    }
    return ohneBlanks(xWertFeld);
}

std::string ViewController::liesYString() const { return ohneBlanks(yWertFeld); }
std::string ViewController::liesZString() const { return ohneBlanks(zWertFeld); }
std::string ViewController::liesWString() const { return ohneBlanks(wWertFeld); }
double ViewController::liesWDouble() const { return string2Double(liesWString()); }

std::optional<int> ViewController::liesXAnzahl() {
    const auto v = ganzzahlText(liesXString(), INT_MAX);
    if (!v) return std::nullopt;
    return static_cast<int>(*v);
}

std::pair<std::string, std::string> ViewController::liesXY() {
    std::string x = liesXString();
    std::string y = liesYString();
    return entzerre2(x, y);
}

std::tuple<std::string, std::string, std::string> ViewController::liesXYZ() {
    std::string x = liesXString();
    std::string y = liesYString();
    std::string z = liesZString();
    return entzerre3(x, y, z);
}

std::tuple<std::string, std::string, std::string, std::string> ViewController::liesNXYZ() {
    auto [x, y, z] = liesXYZ();
    std::string n = liesName();
    return {n, x, y, z};
}

std::tuple<std::string, std::string, std::string, std::string> ViewController::liesXYZW() {
    auto [x, y, z] = liesXYZ();
    return {x, y, z, liesWString()};
}

void ViewController::paramFelderLeeren() {
    namensFeld.clear();
    xWertFeld.clear();
    yWertFeld.clear();
    zWertFeld.clear();
    wWertFeld.clear();
}

void ViewController::leereNXYZW() { paramFelderLeeren(); }

void ViewController::fPutz() {
    paramFelderLeeren();
    info2Feld.clear();
    clrHinweis();
}

std::string ViewController::eingabeKontrolle(const std::vector<std::string>& namen,
                                             const std::vector<grafikArt>& arten) {
    int falsch = 0;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        auto it = index.find(namen[i]);
        if (it == index.end() || i >= arten.size() || it->second != arten[i]) ++falsch;
    }
    if (falsch == 0) return "";
    return "Die Eingaben enthalten Fehler (" + std::to_string(falsch) + ").";
}

// ---------------------------------------------------------------------------------------------------
// Proposal and Do it

void ViewController::vorschlag(Befehl code) {
    codevorschlag = code;
    // The placeholders stand where the builder puts the fields it reads, so the sentence asks for
    // exactly the input that Do it takes; a field it cannot show gets a line of its own.
    hinweisF = vorschlagsHinweis(code);
    tuEsSichtbar = true;
    tusNichtSichtbar = true;
}

void ViewController::tuEsA() {
    if (codevorschlag) {
        const std::string hinweisVorher = hinweisF;
        const Programmliste listeVorher = codeFeld;
        imTuEs_ = true;
        // A builder that checks its fields against the store checks them on the list's run, or waits for
        // it before it asks or refuses anything.
        if (!wartetAufLauf(*codevorschlag)) bauerAufrufen(*this, *codevorschlag);
        imTuEs_ = false;
        // Do it is hidden whatever came of it. A refusal that left the proposal's sentence in the hint
        // (it went to a question, or the user declined one) would still ask for Do it: the hint says
        // that nothing was done and how to try again.
        if (hinweisF == hinweisVorher && codeFeld == listeVorher && vorschlagsEintrag(*codevorschlag))
            hinweisF = nichtAusgefuehrtSatz + "\n" + wieWeiter("Nach dem Berichtigen");
    }
    tuEsSichtbar = false;
    tusNichtSichtbar = false;
}

std::string ViewController::wieWeiter(const std::string& wann) const {
    const MenueEintrag* e = codevorschlag ? vorschlagsEintrag(*codevorschlag) : nullptr;
    if (e == nullptr) return wann + " den Menüeintrag erneut wählen.";
    return wann + " '" + menueWeg(*e) + "' erneut wählen und 'Tu es!' drücken.";
}

void ViewController::tusNichtA() {
    tuEsSichtbar = false;
    tusNichtSichtbar = false;
}

// ---------------------------------------------------------------------------------------------------
// Executing or inserting a line

// A text holding "&" would split its line in the construction file, so it never enters the list.
bool ViewController::textPruefen(const CodeZeile& z) {
    for (const auto& t : z.ziel)
        if (t.find('&') != std::string::npos) {
            piep();
            auswahl("Das Zeichen & darf in keiner Eingabe vorkommen, weil es die Konstruktionsdatei "
                    "unlesbar machen würde. Die Anweisung wird nicht angenommen.",
                    "ok", "");
            return false;
        }
    if (!zeilenTexteErlaubt(z)) {
        piep();
        auswahl(message + " Die Anweisung wird nicht angenommen.", "ok", "");
        return false;
    }
    return true;
}

bool ViewController::wartetAufLauf(const std::optional<Befehl>& b) {
    // A loaded list that has not run takes no line, in either mode, while its run can start: with a block
    // open it cannot, and the line that closes the last block runs it. In direct mode a line that reads
    // the store is judged on it, by its builder and when it runs, and goes behind the list, so only the
    // list's run is a store to judge it on: on the store of a run before a change, at a halt or a failing
    // line, or after the objects were deleted, it could use or take a name, or find a value, otherwise than
    // the list's run does there, and fail, or do otherwise, at the next run. A line that reads nothing does
    // the same on any store, and a line that closes an open block is judged, with what it reads, by the run
    // of the whole list once the last block is closed. Edit mode runs nothing and goes on editing.
    const bool direkt = aktuellerModus == eingabeArt::direct;
    const bool geladenUngelaufen = warteAufStart && offeneBloecke().empty();
    if (!geladenUngelaufen && (!direkt || zeichnungZeigtListe() || !liestSpeicher(b) || schliesstOffenenBlock(b)))
        return false;
    // A command ends a waiting run, also one that waits.
    wartendenLaufBeenden();
    weiterSichtbar = false;
    const Zeichnung stand = geladenUngelaufen ? Zeichnung{Zeichnungsstand::geladen, 0, 0} : zeichnung();
    // The run refuses a list with a block open: the alert names the block to close instead.
    auswahl(offeneBloecke().empty() ? std::string(zuerstStarten)
                                    : zeichnungsGrund(stand) + " " + wegZumLauf(stand) + ".",
            "ok", "");
    // The way on leads to the list's run. Written in place, whatever its length, as the sentence of a
    // Do it that stored nothing.
    hinweisF = "Nicht ausgeführt: " + zeichnungsGrund(stand) + "\n" + wegZumLauf(stand) + "; " +
               (imTuEs_ ? wieWeiter("danach") : std::string("danach den Befehl erneut wählen."));
    return true;
}

void ViewController::codeBearb(const CodeZeile& z) {
    wartendenLaufBeenden();
    weiterSichtbar = false;
    if (wartetAufLauf(z.befehl())) return;
    if (!textPruefen(z)) return;
    // Names the checks of the builders do not look up in the list (a number, a clone, a renaming).
    if (aktuellerModus == eingabeArt::direct) {
        if (const auto [name, zeile] = vonDerListeVergeben(z); zeile > 0) {
            piep();
            auswahl(listenNamensSatz(name, zeile) + ".", "ok", "");
            const std::string wann = "Mit einem anderen Namen";
            hinweisF = "Nicht ausgeführt: " + listenNamensSatz(name, zeile) + ".\n" +
                       (imTuEs_ ? wieWeiter(wann) : wann + " den Befehl erneut wählen.");
            return;
        }
    }
    lok = true;
    if (aktuellerModus == eingabeArt::edit) {
        einfueg(z);
        return;
    }
    // The last line stays an end line: a full list takes no further command, and the command is not run.
    switch (zeileAusfuehrenUndAnhaengen(z, false)) {
        case Anhang::voll:
            piep();
            auswahl(volleListe, "ok", "");
            return;
        case Anhang::gespeichert:
            eingetragen(z);
            konstruktionGeaendert();
            return;
        case Anhang::gelaufen:
            // Below the line's sentence: that the whole list ran with it.
            eingetragen(z, true);
            konstruktionGeaendert();
            return;
        case Anhang::gescheitert: break;
    }
    // A line the run of the whole list refused has rebuilt the store before it, whichever the drawing
    // showed: the hint says what the drawing shows now, and where the run failed.
    const bool lauf = abgelehnterLauf().zeile != 0;
    if (lauf) {
        const std::size_t ende = message.find('\n');
        hinweisF = message.substr(0, ende);
        konstruktionGeaendert();
    }
    if (auswahl(mitExponentHinweis(message, {z.ziel.begin(), z.ziel.end()}) +
                    "\nDie Anweisung kann aufgrund eines Fehlers nicht ausgeführt werden. Soll sie "
                    "dennoch gespeichert werden?",
                "Nein, besser nicht!",
                "Trotzdem in die Konstruktionsliste eintragen!") != "Trotzdem in die Konstruktionsliste eintragen!")
        return;
    if (zeileAnhaengen(z) == 0) {
        piep();
        auswahl(volleListe, "ok", "");
        return;
    }
    eingetragen(z);
    // Stored though the run with it fails: the hint names the line where it fails, and the pass.
    if (lauf)
        hinweisF = (hinweisF.empty() ? "" : hinweisF + "\n") + zeichnungsGrund() + "\n" + wegZumLauf(zeichnung()) + ".";
    lok = false;
}

void ViewController::eingetragen(const CodeZeile& cz, bool mitMeldung) {
    const int n = neueZeilenNr - 1;
    nummerF = std::to_string(n);
    listAllAb(std::max(n + 1 - 10, 1));
    const std::string satz = code2TextGekuerzt(cz);
    // A line that made nothing says why below its sentence, with the advice on exponent form where it
    // quotes such a number; written in place, whatever its length, so that the proposal's sentence does
    // not stay standing above a line that is stored. So does a line whose message tells what came of it.
    if (mitMeldung || (lok && leerlauf))
        hinweisF = satz + "\n" + mitExponentHinweis(message, {cz.ziel.begin(), cz.ziel.end()});
    else
        hinweis(satz);
}

void ViewController::einfueg(const CodeZeile& codez) {
    long long n = ganzzahlWert(nummerF);
    long long e = letzteZeilenNummer();
    if ((e - n) * n < 1) {
        auswahl("Zeilennummer außerhalb des zulässigen Bereichs!", "Aha", "");
    } else {
        auto i = static_cast<std::size_t>(n);
        const CodeZeile alt = codeFeld[i];
        if (alt.speicherNummer() != 0) {
            if (auswahl("Wirklich die Zeile \n" + code2TextGekuerzt(alt) + " \n überschreiben durch die Zeile\n" +
                            code2TextGekuerzt(codez) + "?",
                        "Ja, überschreiben", "Lieber nicht") == "Ja, überschreiben" &&
                zeileErsetzen(static_cast<int>(n), codez)) {
                konstruktionGeaendert();
                listVonBis(std::max(1, static_cast<int>(n) - 5),
                           std::min(programmZeilen - 1, static_cast<int>(n) + 5));
            }
        } else if (zeileErsetzen(static_cast<int>(n), codez)) {
            konstruktionGeaendert();
            listAllAb(0);
        }
    }
    doItSichtbar = false;
    gezeigteZeile = 0;
}

void ViewController::zeichnungsHinweis() {
    const std::string satz = folgtNachLauf();
    if (satz.empty() || hinweisF.find(satz) != std::string::npos) return;
    hinweisF = hinweisF.empty() ? satz : hinweisF + "\n" + satz;
}

void ViewController::neuerStand() {
    // What the info field said was about the construction before the change.
    info2Feld.clear();
    weiterSichtbar = haltzeile >= 1;
    if (weiterSichtbar) weiterAktiv = true;
}

void ViewController::konstruktionGeaendert() {
    neuerStand();
    leinwandBerichtVeraltet = true;
}

void ViewController::konstruktionErsetzt() {
    konstruktionGeaendert();
    // A line number of the old program names no line of the new one.
    nummerF.clear();
    gezeigteZeile = 0;
    doItSichtbar = false;
}

void ViewController::punktknopfGeaendert(int zeile, bool gelaufen) {
    neuerStand();
    // An undone point line is gone: the program then ends one line earlier, where the list stops too.
    const int letzte = letzteZeilenNummer() - 1;
    const int n = std::clamp(zeile, 0, letzte);
    listAllAb(std::max(n - 9, 1));
    // In edit mode the field names the line the user means to write next; the button does not take it.
    if (aktuellerModus == eingabeArt::direct) nummerF = n >= 1 ? std::to_string(n) : "";
    if (gelaufen) {
        hinweis(laufMeldung());
    } else if (n == zeile && n >= 1) {
        const std::string satz = code2TextGekuerzt(codeFeld[static_cast<std::size_t>(n)]);
        // A point line in a part the run skips is only entered: the reason stands below its sentence, as
        // for a line typed there.
        if (lok && leerlauf)
            hinweisF = satz + "\n" + message;
        else
            hinweis(satz);
    }
}

// ---------------------------------------------------------------------------------------------------
// Showing the list

void ViewController::listAllAb(int n) {
    clrHinweis();
    listFeld.clear();
    botschaft(listing(std::max(1, n)));
}

void ViewController::listVonBis(int von, int bis) {
    clrHinweis();
    listFeld.clear();
    int lo = std::max(1, von);
    int hi = std::min(bis, programmZeilen - 2);
    if (hi < lo) return;
    std::string text;
    for (int i = lo; i <= hi; ++i) {
        const CodeZeile& z = codeFeld[static_cast<std::size_t>(i)];
        if (!z.ist(Befehl::endzeile)) text += listenzeile(i, z);
    }
    botschaft(text);
}

}  // namespace zw
