#include "controller/viewcontroller.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "controller/bauer.h"
#include "controller/befehle.h"
#include "controller/state.h"
#include "zirkelwerk.h"
#include "generators/spur.h"
#include "describe/ansicht.h"
#include "program/katalog.h"

namespace zw {

namespace {

std::string ohneBlanks(const std::string& s) {
    std::string r;
    r.reserve(s.size());
    for (char c : s)
        if (c != ' ') r += c;
    return r;
}

// A whole number as the line-number field takes it: optional sign and digits, nothing else.
std::optional<long long> strengeGanzzahl(const std::string& s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (i == s.size()) return std::nullopt;
    long long v = 0;
    for (std::size_t j = i; j < s.size(); ++j) {
        if (!std::isdigit(static_cast<unsigned char>(s[j]))) return std::nullopt;
        if (v > (LLONG_MAX - 9) / 10) return std::nullopt;
        v = v * 10 + (s[j] - '0');
    }
    return s[0] == '-' ? -v : v;
}

const std::string letztstand = "Letztstand";
const std::string volleListe =
    "Die Anweisungsliste ist voll: Es können höchstens 498 Anweisungen gespeichert werden.";

}  // namespace

int ganzzahlWert(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    long long v = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        v = std::min<long long>(v * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
        ++i;
    }
    if (negativ) v = -v;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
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
    long long hoch = 0;
    for (; k < zahl.size(); ++k) hoch = std::min<long long>(hoch * 10 + (zahl[k] - '0'), 100000);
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
    std::vector<std::string> zahlen;
    for (const auto& text : eingaben)
        for (const auto& z : exponentZahlen(text))
            if (meldung.find(z) != std::string::npos &&
                std::find(zahlen.begin(), zahlen.end(), z) == zahlen.end())
                zahlen.push_back(z);
    if (zahlen.empty()) return meldung;
    // A few are enough to show the rule.
    if (zahlen.size() > 3) zahlen.resize(3);
    std::string satz = "Zahlen in Exponentschreibweise wie " + zahlen.front() + " werden nicht gelesen: ";
    for (std::size_t i = 0; i < zahlen.size(); ++i) satz += (i ? "; " : "") + exponentErsatz(zahlen[i]);
    return meldung + "\n" + satz + ".";
}

namespace {
std::function<void()> vorJederFrage;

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

std::string zeilenTextform(const CodeZeile& z) {
    auto zitat = [](const std::string& s) {
        std::string r = "\"";
        for (unsigned char c : s) {
            switch (c) {
                case '"': r += "\\\""; break;
                case '\\': r += "\\\\"; break;
                case '\n': r += "\\n"; break;
                case '\r': r += "\\r"; break;
                case '\t': r += "\\t"; break;
                default:
                    if (c < 0x20) {
                        char buf[12];
                        std::snprintf(buf, sizeof buf, "\\u{%x}", c);
                        r += buf;
                    } else {
                        r += static_cast<char>(c);
                    }
            }
        }
        return r + "\"";
    };
    std::string s = "CodeZeile(code: " + std::to_string(z.speicherNummer()) + ", ziel: [";
    for (std::size_t i = 0; i < z.ziel.size(); ++i) s += (i ? ", " : "") + zitat(z.ziel[i]);
    s += "], nummer: [";
    for (std::size_t i = 0; i < z.nummer.size(); ++i) s += (i ? ", " : "") + kurzText(z.nummer[i]);
    return s + "])";
}

// ---------------------------------------------------------------------------------------------------
// Start-up

ViewController::ViewController() {
    if (codeFeld.empty()) codeFeld.assign(static_cast<std::size_t>(maximaleZeilenNummer), endZeile());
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

void ViewController::fehlermeldung() {
    piep();
    hinweis("Fehler bei der Parametereingabe.");
}

void ViewController::hinweis(const std::string& text) {
    if (zeichenAnzahl(text) >= 200)
        botschaft(text);
    else
        hinweisF = text;
}

void ViewController::clrHinweis() { hinweis(""); }

void ViewController::botschaft(const std::string& text) { listFeld = text + "\n" + listFeld; }

void ViewController::info(const std::string& text) {
    if (!lok)
        auswahl(text, "Schade", "");
    else
        info2Feld = "\n\n " + text;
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
    auto eintrag = index.find(n);
    if (eintrag != index.end() && indizierteNamen.count(n) == 0) {
        ok = false;
        s += n + " ist bereits als " + rawValue(eintrag->second) + " vergeben.\n";
    } else if (n.empty() || (!nameErlaubt(n) && tVerteiler.count(n) > 0 && n != "?")) {
        ok = false;
        s += n + " ist kein verwendbarer neuer Name.\n";
    }
    if (!ok && !strikteNamenWahl) {
        m = taufname(n, gArt);
        s += "Darf stattdessen der Name " + m + " verwendet werden?";
        ok = auswahl(s, "ok", "Nein, Eingabe abbrechen!") == "ok";
    } else if (!s.empty()) {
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
    auto v = strengeGanzzahl(liesXString());
    if (!v || *v < INT_MIN || *v > INT_MAX) return std::nullopt;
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

std::tuple<std::string, std::string, std::string> ViewController::liesNXY() {
    std::string n = liesName();
    auto [x, y] = liesXY();
    return {n, x, y};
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
    if (codevorschlag) bauerAufrufen(*this, *codevorschlag);
    tuEsSichtbar = false;
    tusNichtSichtbar = false;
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
    return true;
}

void ViewController::codeBearb(const CodeZeile& z) {
    haltzeile = 0;
    weiterSichtbar = false;
    if (warteAufStart) {
        auswahl("Zuerst einmal die Programmausführung ('Führe alle Anweisungen aus') starten", "ok", "");
        return;
    }
    if (!textPruefen(z)) return;
    lok = true;
    if (aktuellerModus == eingabeArt::edit) {
        einfueg(z);
        return;
    }
    // Line 499 stays an end line: a full list takes no further command, and the command is not run.
    aktualisiereZeilennummer();
    if (neueZeilenNr >= maximaleZeilenNummer - 1) {
        piep();
        auswahl(volleListe, "ok", "");
        return;
    }
    message.clear();
    z.codeAusfuehrung();
    if (lok) {
        eintrag(z);
        // What the info field said was about the construction before this line.
        info2Feld.clear();
    } else if (auswahl(mitExponentHinweis(message, {z.ziel.begin(), z.ziel.end()}) +
                           "\nDie Anweisung kann aufgrund eines Fehlers nicht ausgeführt werden. Soll sie "
                           "dennoch gespeichert werden?",
                       "Nein, besser nicht!",
                       "Trotzdem in die Konstruktionsliste eintragen!") ==
               "Trotzdem in die Konstruktionsliste eintragen!") {
        eintrag(z);
        lok = false;
    }
}

void ViewController::eintrag(const CodeZeile& cz) {
    aktualisiereZeilennummer();
    int n = neueZeilenNr;
    if (n < 1 || n >= maximaleZeilenNummer - 1) {
        piep();
        auswahl(volleListe, "ok", "");
        return;
    }
    codeFeld[static_cast<std::size_t>(n)] = cz;
    nummerF = std::to_string(n);
    neueZeilenNr = n + 1;
    listAllAb(std::max(n + 1 - 10, 1));
    hinweis(cz.code2Text());
}

void ViewController::einfueg(const CodeZeile& codez) {
    long long n = ganzzahlWert(nummerF);
    long long e = endZeilenNummer();
    if ((e - n) * n < 1) {
        auswahl("Zeilennummer außerhalb des zulässigen Bereichs!", "Aha", "");
    } else {
        auto i = static_cast<std::size_t>(n);
        const CodeZeile alt = codeFeld[i];
        if (alt.speicherNummer() != 0) {
            if (auswahl("Wirklich die Zeile \n" + alt.code2Text() + " \n überschreiben durch die Zeile\n" +
                            codez.code2Text() + "?",
                        "Ja, überschreiben", "Lieber nicht") == "Ja, überschreiben") {
                codeFeld[i] = codez;
                info2Feld.clear();
                listVonBis(std::max(1, static_cast<int>(n) - 5),
                           std::min(maximaleZeilenNummer - 1, static_cast<int>(n) + 5));
            }
        } else {
            codeFeld[i] = codez;
            info2Feld.clear();
            listAllAb(0);
        }
    }
    doItSichtbar = false;
    gezeigteZeile = 0;
}

int ViewController::endZeilenNummer() const {
    int letzte = static_cast<int>(codeFeld.size()) - 1;
    int i = 1;
    while (i < letzte && !codeFeld[static_cast<std::size_t>(i)].ist(Befehl::endzeile)) ++i;
    return i;
}

// ---------------------------------------------------------------------------------------------------
// Running the program

void ViewController::execB() { ausfuehrung(); }

void ViewController::ausfuehrung() {
    // Both checks come first: a refused run leaves the texts, unlocked names, traces and temporary
    // names of the last run as they were.
    auto [ok1, t1] = strukturKontrolle();
    auto [ok2, t2] = spurEinrichtungKontrolle();
    if (ok1 && ok2) {
        alleTexteLoeschen();
        indizierteNamen.clear();
        message.clear();
        spurpunktVektoren.clear();
        warteAufStart = false;
        clrHinweis();
        listFeld.clear();
        alletVsFreigeben();
        execListe();
        undoMoeglich = false;
        // The run built every object anew: nothing the info field said about the old ones holds.
        info2Feld.clear();
        listAllAb(1);
        hinweis(laufMeldung());
    } else {
        auswahl(t1 + "," + t2, "ok", "");
        listAllAb(1);
    }
}

void ViewController::execListe() {
    aktuellerModus = eingabeArt::direct;
    directModeAn = true;
    editModeAn = false;
    // Re-editing belongs to edit mode: the run leaves it, so its button goes off too.
    test2Aktiv = false;
    alleListenLeeren();
    parameterEinlesen();
    aktuelleZeilenNr = 0;
    haltzeile = 0;
    progAusfuehrung();
    if (haltzeile >= 1) {
        weiterSichtbar = true;
        weiterAktiv = true;
    }
}

void ViewController::parameterEinlesen() {
    // Empty fields simply keep the previous values: a run (also the one right after loading, which
    // empties the fields) never asks for :X.
    auto [x, y, z] = entzerre3(ohneBlanks(xWertFeld), liesYString(), liesZString());
    const std::string w = liesWString();
    const std::string texte[4] = {x, y, z, w};
    for (std::size_t i = 0; i < 4; ++i) {
        double v = 0;
        if (!leseZahl(texte[i], v)) v = prms[i];
        prms[i] = v;
        laufparameterEinformeln(static_cast<int>(i), v, berechnung::komplex);
    }
}

void ViewController::weiterB() {
    if (haltzeile < 1) {
        auswahl("Die Anweisungsausführung befindet sich nicht im Wartezustand.", "ok", "");
        return;
    }
    lok = true;
    aktuelleZeilenNr = haltzeile;
    haltzeile = 0;
    progAusfuehrung();
    info2Feld.clear();
    hinweis(laufMeldung());
    weiterSichtbar = haltzeile >= 1;
}

std::string ViewController::laufMeldung() const {
    // A run that failed stands at its failing line.
    if (lok || aktuelleZeilenNr < 1 || aktuelleZeilenNr >= static_cast<int>(codeFeld.size())) return message;
    const auto& ziel = codeFeld[static_cast<std::size_t>(aktuelleZeilenNr)].ziel;
    return mitExponentHinweis(message, {ziel.begin(), ziel.end()});
}

void ViewController::letzteParamsB() {
    xWertFeld = kurzText(prms[0]);
    yWertFeld = kurzText(prms[1]);
    zWertFeld = kurzText(prms[2]);
    wWertFeld = kurzText(prms[3]);
    namensFeld = aktuellerListenName;
}

void ViewController::neuStartB() { neuStart(); }

void ViewController::neuStart() {
    if (auswahl("Alle Anweisungen und Daten (außer einem ggf. eingetragenen Anwendungsblock) gehen beim "
                "Neustart verloren.",
                "Dennoch neu starten!", "Nicht neu starten!", 2) != "Dennoch neu starten!")
        return;
    alleTexteLoeschen();
    indizierteNamen.clear();
    message.clear();
    spurpunktVektoren.clear();
    warteAufStart = false;
    clrHinweis();
    listFeld.clear();
    info2Feld.clear();
    alleListenLeeren();
    initCodes();
    paramFelderLeeren();
    // A line number of the old program names no line of the empty one.
    nummerF.clear();
    // A halted run of the old program must not be continued on the new one.
    haltzeile = 0;
    weiterSichtbar = false;
    weiterAktiv = false;
    gezeigteZeile = 0;
    doItSichtbar = false;
}

// ---------------------------------------------------------------------------------------------------
// Program-list editing

void ViewController::modusB() {
    if (directModeAn) {
        aktuellerModus = eingabeArt::direct;
        test2Aktiv = false;
        doItSichtbar = false;
        gezeigteZeile = 0;
        listAllAb(0);
        editModeAn = false;
    } else if (editModeAn) {
        fPutz();
        aktuellerModus = eingabeArt::edit;
        test2Aktiv = true;
        directModeAn = false;
        fokus = Fokus::nummerF;
    }
}

void ViewController::waehleDirektModus() {
    directModeAn = true;
    editModeAn = false;
    modusB();
}

void ViewController::waehleEditModus() {
    editModeAn = true;
    directModeAn = false;
    modusB();
}

void ViewController::einfuegZeileB() {
    long long n = ganzzahlWert(nummerF);
    if ((neueZeilenNr - n + 1) * n < 1) {
        nummerF = "???";
        piep();
        return;
    }
    // Line 499 must stay an end line: the list takes a blank line only while there is room for it.
    if (neueZeilenNr + 1 > maximaleZeilenNummer - 2) {
        piep();
        auswahl(volleListe, "ok", "");
        return;
    }
    neueZeilenNr = neueZeilenNr + 1;
    for (int i = neueZeilenNr; i >= n; --i)
        codeFeld[static_cast<std::size_t>(i) + 1] = codeFeld[static_cast<std::size_t>(i)];
    codeFeld[static_cast<std::size_t>(n)] = leerCodeZeile;
    listAllAb(0);
}

void ViewController::verschiebZeile() {
    auto teile = gehackterString2Stringfeld(nummerF);
    long long a = 0;
    long long b = 0;
    if (teile.size() == 2) {
        a = strengeGanzzahl(teile[0]).value_or(0);
        b = strengeGanzzahl(teile[1]).value_or(0);
    }
    bool gueltig = teile.size() == 2 && (a > 0) == (b > 0) && a != 0 && b != 0;
    if (!gueltig) {
        piep();
        return;
    }
    // Compared, not multiplied: a typed number of many digits would overflow the product.
    const long long neu = neueZeilenNr;
    if (a < 1 || a >= neu || b < 1 || b >= neu) return;
    if (aktuellerModus != eingabeArt::edit) {
        editModeVerweis("Verschieben von Zeilen");
        return;
    }
    auto ia = static_cast<std::size_t>(a);
    auto ib = static_cast<std::size_t>(b);
    CodeZeile z = codeFeld[ia];
    if (a < b) {
        for (std::size_t i = ia; i < ib; ++i) codeFeld[i] = codeFeld[i + 1];
        codeFeld[ib] = z;
        listAllAb(static_cast<int>(a));
    } else if (b < a) {
        for (std::size_t i = ia; i > ib; --i) codeFeld[i] = codeFeld[i - 1];
        codeFeld[ib] = z;
        listAllAb(static_cast<int>(b));
    }
}

void ViewController::zeileLoeschB() {
    if (aktuellerModus != eingabeArt::edit) {
        editModeVerweis("Löschen von einzelnen Zeilen");
        return;
    }
    auto [von, bis] = zeilenWahl(nummerF);
    if (von > bis) {
        nummerF = "???";
        return;
    }
    std::string text = von == bis ? "Wirklich Zeile " + std::to_string(von) + " löschen?"
                                  : "Wirklich Zeilen " + std::to_string(von) + " bis " + std::to_string(bis) +
                                        " löschen?";
    if (auswahl(text, "Ja, löschen!", "Lieber doch nicht", 2) == "Ja, löschen!") {
        zeilenLoeschen(von, bis);
        listAllAb(0);
    }
}

void ViewController::deaktiviereZeile(int von, int bis) {
    for (int i = std::max(1, von); i <= std::min(bis, maximaleZeilenNummer - 2); ++i) {
        codeFeld[static_cast<std::size_t>(i)].abschalten();
    }
}

void ViewController::aktiviereZeile(int von, int bis) {
    for (int i = std::max(1, von); i <= std::min(bis, maximaleZeilenNummer - 2); ++i) {
        codeFeld[static_cast<std::size_t>(i)].einschalten();
    }
}

void ViewController::deaktiviereZeile() {
    auto [von, bis] = zeilenWahl(nummerF);
    deaktiviereZeile(von, bis);
    listVonBis(von - 8, bis + 8);
    hinweis(von < bis ? "Die Zeilen " + std::to_string(von) + " bis " + std::to_string(bis) +
                            " sind deaktiviert."
                      : "Die Zeile " + std::to_string(von) + " ist deaktiviert.");
}

void ViewController::aktiviereZeile() {
    auto [von, bis] = zeilenWahl(nummerF);
    aktiviereZeile(von, bis);
    listVonBis(von - 8, bis + 8);
    hinweis(von < bis ? "Die Zeilen " + std::to_string(von) + " bis " + std::to_string(bis) + " sind aktiviert."
                      : "Die Zeile " + std::to_string(von) + " ist aktiviert.");
}

void ViewController::editModeVerweis(const std::string& was) {
    auswahl(was + " ist nur im Editier-Modus möglich!", "ok", "");
}

// ---------------------------------------------------------------------------------------------------
// Listings

void ViewController::listAllB() {
    if (codeFeld[1].ist(Befehl::endzeile)) {
        piep();
        botschaft("Die Anweisungsliste ist leer.");
    } else {
        listAllAb(1);
    }
}

void ViewController::listAllAbB() {
    clrHinweis();
    auto [von, bis] = zeilenWahl(nummerF);
    listVonBis(von, bis);
}

void ViewController::listAllAb(int n) {
    clrHinweis();
    listFeld.clear();
    botschaft(listing(std::max(1, n)));
}

void ViewController::listVonBis(int von, int bis) {
    undoMoeglich = false;
    clrHinweis();
    listFeld.clear();
    int lo = std::max(1, von);
    int hi = std::min(bis, maximaleZeilenNummer - 2);
    if (hi < lo) return;
    std::string text;
    for (int i = lo; i <= hi; ++i) {
        const CodeZeile& z = codeFeld[static_cast<std::size_t>(i)];
        if (!z.ist(Befehl::endzeile)) text += listenzeile(i, z);
    }
    botschaft(text);
}

std::string ViewController::konstruktionstext() const {
    std::string text;
    for (int i = 1; i <= maximaleZeilenNummer - 2; ++i) {
        const CodeZeile& z = codeFeld[static_cast<std::size_t>(i)];
        if (!z.ist(Befehl::endzeile)) text += std::to_string(i) + ".  " + z.code2Text() + "\n";
    }
    return text;
}

// ---------------------------------------------------------------------------------------------------
// Re-editing a line

void ViewController::zeilenInhaltZeigen(int zn) {
    if (zn < 1 || zn >= static_cast<int>(codeFeld.size()) - 1) return;
    nummerF = std::to_string(zn);
    auto felder = parameter(zn);
    std::string satz = codeFeld[static_cast<std::size_t>(zn)].code2Text();
    fPutz();
    namensFeld = felder[0];
    xWertFeld = felder[1];
    yWertFeld = felder[2];
    zWertFeld = felder[3];
    wWertFeld = felder[4];
    hinweis(std::to_string(zn) + ":  " + satz);
    doItSichtbar = true;
    gezeigteZeile = zn;
    gezeigterInhalt = codeFeld[static_cast<std::size_t>(zn)];
}

void ViewController::editZeileB() {
    int n = ganzzahlWert(nummerF);
    if (aktuellerModus == eingabeArt::edit && 0 < n && n < neueZeilenNr && n < maximaleZeilenNummer - 1) {
        zeilenInhaltZeigen(n);
        fokus = Fokus::namensFeld;
    } else {
        piep();
        fPutz();
    }
}

void ViewController::editNB() {
    std::string name = liesXString();
    auto [text, zeile] = editTest(name);
    if (zeile != 0) {
        nummerF = std::to_string(zeile);
        zeilenInhaltZeigen(zeile);
    } else {
        hinweis(text);
        piep();
    }
}

void ViewController::DoIt() {
    if (!editModeAn || gezeigteZeile < 1) {
        doItSichtbar = false;
        gezeigteZeile = 0;
        return;
    }
    // The commit belongs to the line that was shown: its number, its code and its carried numbers.
    const int k = gezeigteZeile;
    if (k >= static_cast<int>(codeFeld.size()) || !(codeFeld[static_cast<std::size_t>(k)] == gezeigterInhalt)) {
        auswahl("Die Zeile " + std::to_string(k) +
                    " hat sich verändert, seit sie zum Bearbeiten angezeigt wurde. Bitte die Zeile erneut "
                    "anzeigen lassen.",
                "ok", "");
        doItSichtbar = false;
        gezeigteZeile = 0;
        return;
    }
    std::string n = liesName();
    std::string x = liesXString();
    std::string y = yWertFeld;
    std::string z = liesZString();
    double w = liesWDouble();
    const CodeZeile& alt = gezeigterInhalt;
    // A comment keeps its blanks.
    if (alt.ist(Befehl::kommentar)) x = xWertFeld;
    CodeZeile zeile = codeRekonstruktion(alt, n, x, y, z, w);
    // The number the line carries while it is edited is the shown line's, whatever line's fields were
    // read since.
    if (const std::optional<Befehl> b = alt.befehlAuchAbgeschaltet()) {
        const Traeger t = katalogEintrag(*b).felder.traeger;
        if (t == Traeger::real1) zeile.nummer[0] = alt.nummer[0];
        if (t == Traeger::real3) zeile.nummer[2] = alt.nummer[2];
    }
    if (!textPruefen(zeile)) {
        doItSichtbar = false;
        gezeigteZeile = 0;
        return;
    }
    nummerF = std::to_string(k);
    einfueg(zeile);
    doItSichtbar = false;
    gezeigteZeile = 0;
}

// ---------------------------------------------------------------------------------------------------
// Construction files

bool ViewController::dateinamePruefen(const std::string& name) {
    if (dateinameErlaubt(name)) return true;
    piep();
    if (name.empty())
        auswahl("Bitte im Feld :N einen Namen für die Datei angeben.", "ok", "");
    else
        auswahl("Der Dateiname " + name +
                    " ist nicht erlaubt: Dateinamen dürfen weder /, \\ oder .. noch Steuerzeichen enthalten "
                    "und nicht mit einem Punkt beginnen.",
                "ok", "");
    return false;
}

void ViewController::speichernB() { speichern(liesName()); }
void ViewController::speichernAlt() { speichern(letzterDateiname); }

void ViewController::ueberschreibeAktuelles() {
    if (aktuellerListenName.empty()) {
        info("Es wurde noch keine Liste geladen, die überschrieben werden könnte. Zum Speichern bitte "
             "\"Speichern unter\" wählen.");
        return;
    }
    std::string behalten = namensFeld;
    namensFeld = aktuellerListenName;
    speichern(aktuellerListenName);
    namensFeld = behalten;
}

void ViewController::speichereLetztstandB() {
    std::string behalten = namensFeld;
    namensFeld = letztstand;
    speichern(letztstand);
    namensFeld = behalten;
}

void ViewController::speichern(const std::string& nomen) {
    if (!dateinamePruefen(nomen)) return;
    std::string f = "Zir_" + nomen;
    if (auswahl("Beim Speichern unter dem Namen " + f +
                    " wird eine eventuell existierende Datei dieses Namens überschrieben. Trotzdem speichern?",
                "Ja", "Lieber doch nicht.", 2) != "Ja")
        return;
    codeFeld[0].nummer[0] = endZeilenNummer() + 2;
    auto [ok, fehler] = schreiben(f, codefeld2String(), "zrk");
    if (ok) {
        hinweis("Die aktuelle Anweisungsliste wurde unter dem Namen " + f + " gespeichert.");
        letzterDateiname = nomen;
    } else {
        auswahl(fehler, "hab ich verstanden", "");
    }
}

std::pair<bool, std::string> ViewController::letztstandSpeichern() {
    codeFeld[0].nummer[0] = endZeilenNummer() + 2;
    return schreiben("Zir_" + letztstand, codefeld2String(), "zrk");
}

void ViewController::ladenB() { laden(); }

void ViewController::laden() {
    std::string name = liesName();
    if (!dateinamePruefen(name)) return;
    const std::string sofort = "Laden und sofort ausführen";
    const std::string nurLaden = "Nur Laden";
    std::string antwort = auswahlAus3(
        "Beim Laden wird die alte Konstruktionsdatei vollständig überschrieben und die neue sofort ausgeführt. "
        "Trotzdem Zir_" + name + " laden?",
        sofort, nurLaden, "Lieber doch nicht.", 3);
    if (antwort != sofort && antwort != nurLaden) return;
    auto [gelesen, text] = lesen("Zir_" + name);
    if (!gelesen) {
        // A file that is there but does not read as text is no construction file; only a missing
        // file was searched for in vain.
        std::error_code ec;
        if (std::filesystem::is_regular_file(std::filesystem::path(dokumentenOrdner()) / ("Zir_" + name + ".zrk"), ec)) {
            piep();
            auswahl("Das ist keine korrekte Zirkelwerk-Datei!", "ok", "");
            lok = false;
            return;
        }
        auswahl("Suchen nach einer Datei Zir_" + name + " war erfolglos.", "Schade!", "");
        return;
    }
    // The file is read into the list only on trial: a text that does not read leaves the old program,
    // its objects and its display attributes as they were.
    const std::vector<CodeZeile> altesFeld = codeFeld;
    const int alteNummer = neueZeilenNr;
    neueZeilenNr = 1;
    lok = true;
    string2Codefeld(text);
    if (!lok) {
        codeFeld = altesFeld;
        neueZeilenNr = alteNummer;
        piep();
        auswahl("Das ist keine korrekte Zirkelwerk-Datei!", "ok", "");
        lok = false;
        return;
    }
    fPutz();
    attrListe.clear();
    alleListenLeeren();
    aktuellerListenName = name;
    haltzeile = 0;
    weiterSichtbar = false;
    gezeigteZeile = 0;
    doItSichtbar = false;
    listAllAb(0);
    message = "Die Konstruktionsliste " + name + " wurde geladen.";
    letzterDateiname = name;
    aktuelleZeilenNr = endZeilenNummer();
    if (antwort == sofort) {
        execB();
        nummerF.clear();
    } else if (neueZeilenNr > 1) {
        warteAufStart = true;
    }
    if (!lok) botschaft(message);
}

void ViewController::switchN() {
    if (namensFeld == "vosh") {
        auto liste = attrListeCodieren();
        std::ostringstream aus;
        aus << "[";
        for (std::size_t i = 0; i < liste.size(); ++i) {
            const auto& [name, dx, dy, breite, farbNr] = liste[i];
            aus << (i ? ", " : "") << "(\"" << name << "\", " << dx << ", " << dy << ", " << breite << ", "
                << farbNr << ")";
        }
        aus << "]\n" << liste.size() << "\n";
        std::cout << aus.str() << std::flush;
        attrListe = attrListeDecodieren(liste);
        return;
    }
    std::string behalten = namensFeld;
    namensFeld = letztstand;
    laden();
    namensFeld = behalten;
}

void ViewController::zeigeFilesB() {
    if (!dateiWahl) return;
    auto gewaehlt = dateiWahl();
    if (!gewaehlt || gewaehlt->empty()) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path pfad(*gewaehlt);
    fs::path ordner = fs::weakly_canonical(fs::path(dokumentenOrdner()), ec);
    fs::path dort = fs::weakly_canonical(pfad.parent_path(), ec);
    std::string datei = pfad.filename().string();
    const std::string vorsilbe = "Zir_";
    const std::string endung = ".zrk";
    std::string kern;
    bool passt = !ec && dort == ordner && datei.size() > vorsilbe.size() + endung.size() &&
                 datei.compare(0, vorsilbe.size(), vorsilbe) == 0 &&
                 datei.compare(datei.size() - endung.size(), endung.size(), endung) == 0;
    if (passt) {
        kern = datei.substr(vorsilbe.size(), datei.size() - vorsilbe.size() - endung.size());
        passt = dateinameErlaubt(kern);
    }
    if (!passt) {
        piep();
        auswahl("Es können nur Zirkelwerk-Dateien (Zir_<Name>.zrk) aus dem Dokumenten-Ordner gewählt werden.",
                "ok", "");
        return;
    }
    namensFeld = kern;
    std::string url = "file://" + (ordner / datei).string();
    std::string antwort = auswahlAus3("Was soll mit der gewählten Datei " + url + " geschehen?", "Laden",
                                      "Vom Datenträger Löschen", "Nichts dergleichen!.");
    if (antwort == "Laden")
        laden();
    else if (antwort == "Vom Datenträger Löschen")
        loeschen();
}

void ViewController::loescheFileB() { loeschen(); }

void ViewController::loeschen() {
    std::string n = liesName();
    if (!dateinamePruefen(n)) return;
    if (auswahl("Wirklich die Datei Zir_" + n + " von der Festplatte löschen?", "Lieber doch nicht.",
                "Ja. löschen") != "Ja. löschen")
        return;
    if (loescheFile(n)) {
        auswahl("Das File Zir_" + n + " im Dokument-Ordner wurde gelöscht.", "ok", "");
        fPutz();
    } else {
        auswahl("Ooops! Löschen hat nicht geklappt!\nEin Zirkelwerk-File Zir_" + n +
                    " im Dokument-Ordner wurde anscheinend nicht gefunden.",
                "schade!", "");
    }
}

void ViewController::exportB() {
    std::string n = liesName();
    std::string name = exportname(n) ? n : "ZirExport";
    if (!dateinamePruefen(name)) return;
    if (auswahl("Beim Speichern unter dem Namen " + name +
                    " wird eine eventuell existierende Datei dieses Namens überschrieben. Trotzdem speichern?",
                "Ja", "Lieber doch nicht.", 2) != "Ja")
        return;
    auto [ok, fehler] = schreiben(name, konstruktionstext(), "txt");
    if (ok)
        auswahl("Die Konstruktionsbeschreibung wurde unter " + name + " im Dokumentenorder gespeichert.", "ok",
                "");
    else
        auswahl(fehler, "hab ich verstanden", "");
}

// ---------------------------------------------------------------------------------------------------
// Settings

void ViewController::dezimalenWahlB() { dezimalen = std::clamp(dezimalenWahlWert, 0, 8); }

void ViewController::dezWahl(int n) {
    dezimalen = std::clamp(n, 0, 8);
    dezimalenWahlWert = dezimalen;  // the slider shows the choice of the menu
}

void ViewController::setzeRepMax() {
    int n = liesXAnzahl().value_or(0);
    if (n < 2 || n > 501) return;
    bool gleich = n == maxrep;
    std::string text = "Beim Starten von Zirkelwerk ist die Maximalzahl (aktuell " + std::to_string(maxrep) +
                       ") der Wiederholungen in einer Solange-Schleife auf 30 festgelegt. Soll sie wirklich auf " +
                       std::to_string(n) + " gesetzt " + (gleich ? "bleiben ?" : "werden ?");
    if (auswahl(text, "ja", gleich ? "" : "lieber nicht") == "ja") maxrep = n;
}

void ViewController::strikteWahlAktivieren() { strikteNamenWahl = true; }
void ViewController::strikteWahlDeAktivieren() { strikteNamenWahl = false; }

// ---------------------------------------------------------------------------------------------------
// Help and quit

void ViewController::showhelp() {
    std::string t = liesName();
    if (t != "qank") {
        listFeld = infotext;
        if (*handbuchAdresse) hinweis(std::string("Ausführliches Handbuch (mit ca. 40 Seiten) unter ") + handbuchAdresse);
        auswahl("Info zum Programm steht im Fenster unten links (ggf. nach oben scrollen).", "ok", "");
        return;
    }
    int e = endZeilenNummer();
    std::string s;
    for (int i = 0; i <= e; ++i)
        s += " " + std::to_string(i) + ": " + zeilenTextform(codeFeld[static_cast<std::size_t>(i)]) + " \n";
    info2Feld = s + std::to_string(tempKonstanten.size());
}

void ViewController::beenden() {
    const std::string ohne = "Ja, ohne Speichern beenden";
    const std::string nein = "Nein, noch nicht beenden";
    const std::string mit = "Ja, beenden und aktuelle Anweisungsliste als 'Letztstand' speichern";
    // Only an explicit yes ends the program: Enter and Escape answer no, a dismissed question keeps it open.
    std::string antwort = auswahlAus3("Wirklich beenden?", ohne, nein, mit, 2);
    if (antwort == ohne) {
        prozessBeenden(0);
    } else if (antwort == mit) {
        auto [ok, fehler] = letztstandSpeichern();
        if (!ok) {
            auswahl(fehler + "\nZirkelwerk wird nicht beendet, damit nichts verloren geht.", "hab ich verstanden",
                    "");
            return;
        }
        prozessBeenden(0);
    }
}

// ---------------------------------------------------------------------------------------------------
// Blocks

void ViewController::blockSichernB() {
    if (aktuellerModus != eingabeArt::edit) {
        editModeVerweis("Sichern eines Anweisungsblocks");
        return;
    }
    auto [von, bis] = zeilenWahl(nummerF);
    if (von > bis) {
        nummerF = "???";
        return;
    }
    std::string text = von == bis ? "Wirklich Anweisungsblock (Zeile " + std::to_string(von) + ") sichern?"
                                  : "Wirklich Anweisungsblock (Zeilen " + std::to_string(von) + " bis " +
                                        std::to_string(bis) + ") sichern?";
    text += "\n";
    if (!codeBlock.empty()) text += "Der bisher bereitgestellte Anweisungsblock wird dadurch überschrieben.";
    if (auswahl(text, "Ja, Anweisungsblock sichern!", "Lieber doch nicht") == "Ja, Anweisungsblock sichern!") {
        blockSichern(von, bis);
        listBlock();
    }
}

void ViewController::blockEinfuegenB() {
    if (aktuellerModus != eingabeArt::edit) {
        editModeVerweis("Einfügen eines Anweisungsblocks");
        return;
    }
    int k = static_cast<int>(codeBlock.size());
    if (k == 0) return;
    int h = ganzzahlWert(nummerF);
    int ende = letzteZeilenNummer();
    if (h >= ende || h < 0) return;
    // Line 499 stays an end line: a block that does not fit is refused and changes nothing.
    if (ende + k > maximaleZeilenNummer - 1) {
        piep();
        auswahl("Der Anweisungsblock passt nicht mehr in die Anweisungsliste: Es können höchstens 498 "
                "Anweisungen gespeichert werden.",
                "ok", "");
        return;
    }
    lok = true;
    blockEinfuegen(h);
    if (!lok) {
        auswahl(message, "ok", "");
        return;
    }
    neueZeilenNr = neueZeilenNr + k;
    listAllAb(1);
    hinweis("Die Zeilen " + std::to_string(h + 1) + " - " + std::to_string(h + k) +
            " wurden in die Anweisungsliste eingefügt.");
}

void ViewController::blockZeigenB() { listBlock(); }

void ViewController::listBlock() {
    lok = !codeBlock.empty();
    if (!lok)
        zeigeWarnung("Es wurde kein Anweisungsblock gesichert.", 1);
    else
        info("Bereitgestellter AnweisungsBlock: \n\n" + listingBlock());
}

void ViewController::tempVTotalFreigabeB() { codeBearb(CodeZeile(Befehl::alletVsFreigeben)); }

}  // namespace zw
