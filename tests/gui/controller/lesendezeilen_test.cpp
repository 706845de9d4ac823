// A line that reads the store, a control line with its count or condition among them, is entered at once
// only on the list's run, and there it is judged as the next run will meet it; a line that reads nothing
// closes a block opened before whatever the drawing shows. A name the list's run has freed can be given
// again; one a switched-off line gives stays given.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "controller/anzeigebefehle.h"
#include "controller/steuerbefehle.h"
#include "hilfe.h"
#include "support/menue.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

class LesendeZeilen : public ControllerTest {
protected:
    // A number defined at once, as the user defines one: :N, :X, then "Zahl".
    void zahl(const std::string& n, const std::string& x) {
        plattform->antworten = {"Zahl"};
        befehl(Befehl::zahlOderFunktion, n, x);
    }
    // The command waited for the run: the alert, nothing stored, the hint on the way to the run.
    void wartete(const Programmliste& liste, std::size_t fragenVorher) {
        ASSERT_GT(plattform->gestellt.size(), fragenVorher);
        EXPECT_EQ(plattform->gestellt[fragenVorher].nachricht, zuerstStarten);
        EXPECT_EQ(codeFeld, liste);
        EXPECT_EQ(vc->hinweisF.rfind("Nicht ausgeführt: ", 0), 0u) << vc->hinweisF;
    }
    // "Wiederhole x mal" waits for the run.
    void zaehlungWartet(const std::string& x) {
        const Programmliste liste = codeFeld;
        const std::size_t fragen = plattform->gestellt.size();
        befehl(Befehl::wiederholStart, "", x);
        wartete(liste, fragen);
    }
    // The names of the store with their kinds.
    static std::map<std::string, grafikArt> speicher() {
        std::map<std::string, grafikArt> m;
        for (const auto& [name, art] : zw::index) m.emplace(name, art);
        return m;
    }
    bool letzteZeileIst(Befehl b, const std::string& altn) const {
        const CodeZeile& z = codeFeld[static_cast<std::size_t>(neueZeilenNr - 1)];
        return z.ist(b) && z.altn() == altn;
    }
};

// ---- fault: control lines that read the store -----------------------------------------------------------

// At a halt: a list defines n, halts, then renames n to m. "Wiederhole n mal" waits for the run (the store
// at the halt still holds n); after the run to the end it is refused, since the list's run has no n, and
// "Wiederhole m mal" is taken. The list saved runs.
TEST_F(LesendeZeilen, EineZaehlungWartetAmHaltAufDenLauf) {
    zahl("n", "3");
    haltB(*vc);
    befehl(Befehl::umbenennen, "m", "n");
    ASSERT_EQ(neueZeilenNr, 4);
    execB(*vc);
    ASSERT_EQ(zeichnung().stand, Zeichnungsstand::halt);
    ASSERT_TRUE(istFormel("n"));

    const Programmliste liste = codeFeld;
    zaehlungWartet("n");
    EXPECT_EQ(vc->hinweisF,
              "Nicht ausgeführt: Die Zeichnung zeigt den Lauf nur bis zum Halt in Zeile 2, nicht die ganze "
              "Anweisungsliste.\nZuerst 'Führe alle Anweisungen aus' drücken und nach jedem Halt 'Weiter', bis das "
              "Ende der Anweisungsliste erreicht ist; " +
                  wiederWaehlen(Befehl::wiederholStart, "danach"));

    bisZumEnde();
    ASSERT_TRUE(zeichnungZeigtListe()) << zeichnungsGrund();
    befehl(Befehl::wiederholStart, "", "n");
    EXPECT_EQ(codeFeld, liste);
    EXPECT_EQ(vc->hinweisF.rfind("Keine Wiederholung eingefügt: n hat keinen Zahlenwert.", 0), 0u) << vc->hinweisF;
    befehl(Befehl::wiederholStart, "", "m");
    punkt("P", "0", "1");
    rekursionEnde(*vc);
    EXPECT_TRUE(letzteZeileIst(Befehl::wiederholEnde, ""));
    EXPECT_TRUE(codeFeld[4].ist(Befehl::wiederholStart) && codeFeld[4].altn() == "m");
    EXPECT_EQ(gespeichertLaeuft(), "");
}

// After the lines that define c and n are deleted in edit mode, the store still holds c and n: "Wenn c" and
// "Wiederhole n mal" wait for the run. On the list's run, which has neither, the count is refused by its
// builder, and the condition, entered though no formula of that name is known, fails as the next run would
// fail there: stored only on request, and then the next command waits for that line to be corrected.
TEST_F(LesendeZeilen, NachDemLoeschenDerDefinitionWartenBedingungUndZaehlung) {
    punkt("A", "0", "0");
    zahl("n", "3");
    zahl("c", "1");
    waehleEditModus(*vc);
    vc->nummerF = "2-3";
    plattform->antworten = {"Ja, löschen!"};
    zeileLoeschB(*vc);
    waehleDirektModus(*vc);
    ASSERT_TRUE(zeichnungZeigtAeltereListe());
    ASSERT_TRUE(istFormel("c") && istFormel("n"));

    const Programmliste liste = codeFeld;
    for (const auto& [code, x] : {std::pair{Befehl::wenn, "c"}, std::pair{Befehl::wiederholStart, "n"}}) {
        SCOPED_TRACE(x);
        const std::size_t fragen = plattform->gestellt.size();
        befehl(code, "", x);
        wartete(liste, fragen);
    }

    execB(*vc);
    ASSERT_TRUE(zeichnungZeigtListe());
    befehl(Befehl::wiederholStart, "", "n");
    EXPECT_EQ(codeFeld, liste);
    plattform->antworten = {"ja, dennoch eingeben!", "Nein, besser nicht!"};
    const std::size_t fragen = plattform->gestellt.size();
    befehl(Befehl::wenn, "", "c");
    ASSERT_EQ(plattform->gestellt.size(), fragen + 2);
    EXPECT_EQ(plattform->gestellt.back().nachricht,
              "Die Bedingung c lässt sich nicht auswerten.\nDie Anweisung kann aufgrund eines Fehlers nicht "
              "ausgeführt werden. Soll sie dennoch gespeichert werden?");
    EXPECT_EQ(codeFeld, liste);
    EXPECT_TRUE(zeichnungZeigtListe());
    EXPECT_EQ(gespeichertLaeuft(), "");
}

// A number defined inside a branch the run skips: entered at once, it is stored without running, as the
// run skips it, and the hint says so. Closing the branch runs the list, which skips it: the count is
// refused at once.
TEST_F(LesendeZeilen, EineZahlAusEinemUebersprungenenZweigZaehltNicht) {
    zahl("c", "0");
    befehl(Befehl::wenn, "", "c");
    zahl("n", "3");
    EXPECT_TRUE(letzteZeileIst(Befehl::zahlOderFunktion, "3"));
    EXPECT_FALSE(istFormel("n"));
    EXPECT_NE(vc->hinweisF.find("Nur eingetragen, nicht ausgeführt: Ein Lauf der Anweisungsliste überspringt diese "
                                "Zeile wie den ganzen Teil ab Zeile 2."),
              std::string::npos)
        << vc->hinweisF;
    wennEndeB(*vc);
    ASSERT_TRUE(zeichnungZeigtListe()) << zeichnungsGrund();
    ASSERT_FALSE(istFormel("n"));
    befehl(Befehl::wiederholStart, "", "n");
    EXPECT_EQ(neueZeilenNr, 5);
    EXPECT_TRUE(codeFeld[4].ist(Befehl::bedingungEnde));
    EXPECT_EQ(gespeichertLaeuft(), "");
}

// The else part of a condition that does not hold is judged on the store the run leaves there, without
// what the if part would make: a count the if part alone defines is refused, so nothing the next run
// rejects is stored, and the else part written as the run meets it is taken and runs.
TEST_F(LesendeZeilen, DerSonstZweigSiehtNichtWasDerUebersprungeneWennZweigMacht) {
    zahl("c", "0");
    befehl(Befehl::wenn, "", "c");
    zahl("n", "3");
    sonstB(*vc);
    ASSERT_TRUE(zeichnungZeigtListe()) << zeichnungsGrund();
    const Programmliste liste = codeFeld;
    befehl(Befehl::wiederholStart, "", "n");
    EXPECT_EQ(codeFeld, liste);
    EXPECT_EQ(vc->hinweisF.rfind("Keine Wiederholung eingefügt: n hat keinen Zahlenwert.", 0), 0u) << vc->hinweisF;

    zahl("n", "2");
    befehl(Befehl::wiederholStart, "", "n");
    punkt("P", "1", "1");
    EXPECT_TRUE(istPunkt("P"));
    rekursionEnde(*vc);
    wennEndeB(*vc);
    EXPECT_EQ(neueZeilenNr, 10);
    EXPECT_EQ(gespeichertLaeuft(), "");
}

// The mirror case: a condition that holds skips the else part. Its lines are stored without running, and a
// count they define is taken there though the store has no value for it, since no run reads it; the list
// saved runs from line 1.
TEST_F(LesendeZeilen, DerSonstZweigEinerErfuelltenBedingungWirdNurEingetragen) {
    zahl("c", "1");
    befehl(Befehl::wenn, "", "c");
    punkt("A", "0", "0");
    sonstB(*vc);
    zahl("n", "3");
    befehl(Befehl::wiederholStart, "", "n");
    EXPECT_TRUE(letzteZeileIst(Befehl::wiederholStart, "n")) << vc->hinweisF;
    punkt("P", "1", "1");
    rekursionEnde(*vc);
    wennEndeB(*vc);
    EXPECT_EQ(neueZeilenNr, 10);
    EXPECT_TRUE(istPunkt("A"));
    EXPECT_FALSE(istFormel("n") || istPunkt("P"));
    EXPECT_EQ(gespeichertLaeuft(), "");
}

// Every opening line whose part the run skips, and the else of a condition that holds: the part's line is
// stored and not run, and the list saved runs from line 1.
TEST_F(LesendeZeilen, EinTeilDenDerLaufUeberspringtLaeuftNicht) {
    struct Fall {
        const char* name;
        std::function<void()> oeffnen;
        std::function<void()> schliessen;
    };
    const std::vector<Fall> faelle = {
        {"Wenn", [&] { zahl("c", "0"), befehl(Befehl::wenn, "", "c"); }, [&] { wennEndeB(*vc); }},
        {"Sonst", [&] { zahl("c", "1"), befehl(Befehl::wenn, "", "c"), sonstB(*vc); }, [&] { wennEndeB(*vc); }},
        {"Solange", [&] { zahl("c", "0"), befehl(Befehl::solange, "", "c"); }, [&] { whileDoEnde(*vc); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        frisch();
        f.oeffnen();
        punkt("P", "1", "1");
        EXPECT_TRUE(letzteZeileIst(Befehl::punktX, "1"));
        EXPECT_FALSE(istPunkt("P"));
        f.schliessen();
        EXPECT_EQ(gespeichertLaeuft(), "");
    }
}

// In a part the run skips, a builder that checks its operands against the store takes its line as typed:
// the objects it names come from lines of the same part, which did not run either, and no run judges it
// there. Each line is stored and draws nothing, no question is asked, and the list saved runs from line 1.
TEST_F(LesendeZeilen, ImUebersprungenenTeilPruefenDieBauerIhreOperandenNicht) {
    struct Fall {
        const char* was;
        Befehl code;
        std::function<void()> tun;
    };
    const auto feld = [this](Befehl code, std::string n, std::string x, std::string y = "", std::string z = "") {
        return [=, this] { befehl(code, n, x, y, z); };
    };
    const std::vector<Fall> faelle = {
        {"segment", Befehl::strecke, feld(Befehl::strecke, "s", "P", "Q")},
        {"midpoint", Befehl::mittelPunkt, feld(Befehl::mittelPunkt, "M", "P", "Q")},
        {"translation", Befehl::verschiebung, feld(Befehl::verschiebung, "v", "P", "Q")},
        {"shear", Befehl::scherung, feld(Befehl::scherung, "w", "P", "Q", "R")},
        {"image", Befehl::abbilden, feld(Befehl::abbilden, "P2", "P", "v")},
        {"image with swapped names", Befehl::abbildenUndTauschen, feld(Befehl::abbildenUndTauschen, "P3", "Q", "v")},
        {"clone", Befehl::klon, feld(Befehl::klon, "K", "P")},
        {"triangle", Befehl::dreieck, feld(Befehl::dreieck, "d", "P", "Q", "R")},
        {"triangle taken apart", Befehl::bildePDekompKlumpen, feld(Befehl::bildePDekompKlumpen, "e", "d")},
        {"cluster", Befehl::klumpen, feld(Befehl::klumpen, "k", "P,Q")},
        {"cluster enriched", Befehl::bereichern, feld(Befehl::bereichern, "k", "R")},
        {"points on a line", Befehl::punktAufLinieKlumpen, feld(Befehl::punktAufLinieKlumpen, "L", "s")},
        {"plus on a number", Befehl::plusN, feld(Befehl::plusN, "n", "1")},
        {"times a number", Befehl::malN, feld(Befehl::malN, "n", "n")},
        {"minus on a number", Befehl::minusN, feld(Befehl::minusN, "n", "2")},
        {"subsequence", Befehl::teilfolge, feld(Befehl::teilfolge, "g", "f", "1", "2")},
        {"sequence without its first member", Befehl::folgeOhneErstes, feld(Befehl::folgeOhneErstes, "f", "")},
        {"sum into a sequence", Befehl::summenFolge2, feld(Befehl::summenFolge2, "f", "n")},
        {"into the protocol", Befehl::insProtokoll, feld(Befehl::insProtokoll, "", "s")},
        {"names swapped", Befehl::tauschen, feld(Befehl::tauschen, "", "P", "Q")},
        {"names unlocked", Befehl::indiziere, [this] { vc->xWertFeld = "M"; indizierB(*vc); }},
        {"deletion", Befehl::loeschen, feld(Befehl::loeschen, "", "P")},
    };
    // A run first registers the run parameters, which every later run makes.
    execB(*vc);
    zahl("c", "0");
    befehl(Befehl::wenn, "", "c");
    punkt("P", "1", "1");
    punkt("Q", "3", "1");
    punkt("R", "2", "4");
    zahl("n", "3");
    befehl(Befehl::folge, "f", "1,2,3");
    const std::map<std::string, grafikArt> vorher = speicher();
    ASSERT_EQ(vorher.size(), speicher().size());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const int zeile = neueZeilenNr;
        const std::size_t fragen = plattform->gestellt.size();
        f.tun();
        EXPECT_EQ(neueZeilenNr, zeile + 1) << vc->hinweisF;
        EXPECT_TRUE(codeFeld[static_cast<std::size_t>(zeile)].ist(f.code));
        EXPECT_EQ(plattform->gestellt.size(), fragen) << letzteFrage();
        EXPECT_EQ(speicher(), vorher);
        EXPECT_TRUE(indizierteNamen.empty());
    }
    wennEndeB(*vc);
    EXPECT_TRUE(zeichnungZeigtListe()) << zeichnungsGrund();
    EXPECT_EQ(speicher(), vorher);
    EXPECT_EQ(gespeichertLaeuft(), "");
}

// A loop whose body runs once at once but fails on its second pass is refused at its closing line: the
// run with it fails, the line is not stored, the reason names the failing line, and the store is what it
// was before, so that the body can be mended at once. Closed again, the list runs from line 1 at once:
// the drawing is its run and the next line is taken without waiting.
TEST_F(LesendeZeilen, EineSchleifeDieErstImZweitenDurchlaufScheitertWirdNichtGeschlossen) {
    execB(*vc);
    punkt("A", "0", "0");
    punkt("B", "4", "0");
    befehl(Befehl::wiederholStart, "", "2");
    befehl(Befehl::strecke, "s", "A", "B");
    befehl(Befehl::loeschen, "", "s,A");
    ASSERT_FALSE(istPunkt("A"));
    const Programmliste liste = codeFeld;
    const std::map<std::string, grafikArt> vorher = speicher();

    plattform->antworten = {"Nein, besser nicht!"};
    rekursionEnde(*vc);
    EXPECT_EQ(letzteFrage().rfind("Die Zeile wurde nicht eingetragen: Ein Lauf der Anweisungsliste von Zeile 1 an "
                                  "scheitert mit ihr im 2. Durchgang in Zeile 4.\nFehler in Zeile 4:",
                                  0),
              0u)
        << letzteFrage();
    EXPECT_EQ(codeFeld, liste);
    EXPECT_EQ(neueZeilenNr, 6);
    EXPECT_TRUE(zeichnungZeigtListe()) << zeichnungsGrund();
    EXPECT_EQ(speicher(), vorher);

    // Mended at once: the body makes A anew after deleting it.
    punkt("A", "0", "0");
    EXPECT_TRUE(istPunkt("A")) << letzteFrage();
    rekursionEnde(*vc);
    EXPECT_TRUE(letzteZeileIst(Befehl::wiederholEnde, ""));
    EXPECT_TRUE(zeichnungZeigtListe()) << zeichnungsGrund();
    punkt("C", "1", "1");
    EXPECT_TRUE(istPunkt("C")) << letzteFrage();
    EXPECT_EQ(neueZeilenNr, 9);
    EXPECT_EQ(gespeichertLaeuft(), "");
}

// A halt inside a loop of a billion passes: closing the loop runs the list on through its halts, and the
// continuations share one budget, so the closing line is refused with the budget's sentence instead of
// running a billion continuations, each with a budget of its own.
TEST_F(LesendeZeilen, EinHaltInEinerLangenSchleifeVerbrauchtEinBudget) {
    execB(*vc);
    punkt("A", "0", "0");
    befehl(Befehl::wiederholStart, "", "1000000000");
    haltB(*vc);
    const Programmliste liste = codeFeld;
    const std::map<std::string, grafikArt> vorher = speicher();
    grenzenState.arbeitsGrenze = 2000000;
    plattform->antworten = {"Nein, besser nicht!"};
    rekursionEnde(*vc);
    EXPECT_NE(letzteFrage().find("Das Arbeitsbudget von 2000000 Schritten"), std::string::npos) << letzteFrage();
    EXPECT_NE(letzteFrage().find(schleifenFrage), std::string::npos) << letzteFrage();
    EXPECT_EQ(codeFeld, liste);
    EXPECT_EQ(speicher(), vorher);
}

// The store brought back after a refused closing line is the one the block's lines left at once, the part
// the run skips included: the lines of a skipped else part stay unrun, and a line behind the inner block is
// still judged on the store the run leaves there.
TEST_F(LesendeZeilen, NachDemAbgelehntenSchlussBleibtDerUebersprungeneTeilUngelaufen) {
    execB(*vc);
    zahl("c", "1");
    punkt("A", "0", "0");
    befehl(Befehl::wiederholStart, "", "2");
    befehl(Befehl::wenn, "", "c");
    befehl(Befehl::loeschen, "", "A");
    sonstB(*vc);
    punkt("P", "1", "1");
    wennEndeB(*vc);
    ASSERT_FALSE(istPunkt("A") || istPunkt("P"));
    const Programmliste liste = codeFeld;
    const std::map<std::string, grafikArt> vorher = speicher();
    plattform->antworten = {"Nein, besser nicht!"};
    rekursionEnde(*vc);
    EXPECT_EQ(codeFeld, liste);
    EXPECT_EQ(speicher(), vorher);
    EXPECT_TRUE(zeichnungZeigtListe()) << zeichnungsGrund();
    // The else part is closed: a line behind it runs at once.
    punkt("A", "0", "0");
    EXPECT_TRUE(istPunkt("A")) << letzteFrage();
    rekursionEnde(*vc);
    EXPECT_TRUE(letzteZeileIst(Befehl::wiederholEnde, ""));
    EXPECT_EQ(gespeichertLaeuft(), "");
}

// Every control line of the catalogue, and a comment, entered through the window as the user enters it, in
// every state of the drawing: on the list's run it is taken; on a store that is not the list's run it waits
// for the run when it reads the store (a count, a condition, the trace's objects), and is taken when it
// reads nothing or closes the block opened before, so that the block still closes. While a loaded list
// that can run waits for its first run, every line waits. A line that closes the last block, and a trace
// outside every block, runs the whole list in every state: where the list fails (a failing line stored on
// request, a line put wrong in edit mode) that run fails there and the line is refused. Wherever a line
// was taken and no block is left open, the list saved runs.
struct Steuerfall {
    Befehl code;
    const char* kennung;  // the menu item that writes it at once; nullptr: proposed, Do it with :X to :W
    std::vector<std::string> felder;
    bool liest;
};

const std::vector<Steuerfall>& steuerfaelle() {
    static const std::vector<Steuerfall> faelle = {
        {Befehl::wiederholStart, nullptr, {"n"}, true},
        {Befehl::wiederholEnde, "rekursionEnde", {}, false},
        {Befehl::bisStart, "solangeStart", {}, false},
        {Befehl::bisBedingung, nullptr, {"c"}, true},
        {Befehl::wenn, nullptr, {"c"}, true},
        {Befehl::sonst, "sonstB", {}, false},
        {Befehl::bedingungEnde, "wennEndeB", {}, false},
        {Befehl::solange, nullptr, {"c"}, true},
        {Befehl::solangeEnde, "whileDoEnde", {}, false},
        {Befehl::spur, nullptr, {"S", "k", "S", "10"}, true},
        {Befehl::halt, "haltB", {}, false},
        // Not a control line, but it reads nothing either.
        {Befehl::kommentar, nullptr, {"Zwischenschritt"}, false},
    };
    return faelle;
}

const Steuerfall* steuerfall(Befehl b) {
    for (const Steuerfall& f : steuerfaelle())
        if (f.code == b) return &f;
    return nullptr;
}

TEST_F(LesendeZeilen, JedeSteuerzeileDesKatalogsHatIhrenFall) {
    for (const Befehlseintrag& e : befehlskatalog())
        if (e.steuer.steuert()) {
            EXPECT_NE(steuerfall(e.befehl), nullptr) << e.befehl;
        }
}

TEST_F(LesendeZeilen, EineSteuerzeileWartetGenauDannWennSieDenSpeicherLiest) {
    auto eingeben = [this](const Steuerfall& f) {
        if (f.kennung != nullptr) return waehleMenuepunkt(*vc, f.kennung);
        const std::vector<std::string> t = [&] {
            std::vector<std::string> v = f.felder;
            v.resize(4);
            return v;
        }();
        menueAusfuehren(*vc, *vorschlagsEintrag(f.code));
        vc->xWertFeld = t[0];
        vc->yWertFeld = t[1];
        vc->zWertFeld = t[2];
        vc->wWertFeld = t[3];
        vc->tuEsA();
    };
    struct Zustand {
        const char* was;
        std::function<void()> herstellen;
        int fehlzeile = 0;     // the line at which the run of the whole list fails, 0 where it runs
        bool imBlock = false;  // that line stands in the block opened before
    };
    auto laden = [this](const char* antwort) {
        ASSERT_TRUE(sichereKonstruktion("probe").first);
        plattform->antworten = {antwort, "ok"};
        vc->namensFeld = "probe";
        zw::laden(*vc);
    };
    const std::vector<Zustand> zustaende = {
        {"the list's run", [] {}},
        {"at a halt",
         [this] {
             haltB(*vc);
             plattform->antworten = {"ok"};
             execB(*vc);
         }},
        {"after a run stopped at an error",
         [this] {
             waehleEditModus(*vc);
             vc->nummerF = "2";
             plattform->antworten = {"Ja, überschreiben"};
             vc->codeBearb(punktZeile("Z", "QQ", "9"));
             waehleDirektModus(*vc);
             plattform->antworten = {"ok"};
             execB(*vc);
         },
         2},
        {"after loading with 'Laden und sofort ausführen'", [&] { laden("Laden und sofort ausführen"); }},
        {"after 'Nur Laden'", [&] { laden("Nur Laden"); }},
        {"after a point moved by the button",
         [this] {
             // What the button does: the point's line rewritten, the list run again, the window told.
             zeileErsetzenUndNeuLaufen(1, punktZeile("A", "0.5", "0"));
             vc->punktknopfGeaendert(1, true);
         }},
        {"after a refused unlock",
         [this] {
             waehleEditModus(*vc);
             vc->nummerF = "20";
             vc->xWertFeld = "A";
             plattform->antworten = {"Aha"};
             indizierB(*vc);
             waehleDirektModus(*vc);
         }},
        {"after a change without a run",
         [this] {
             waehleEditModus(*vc);
             vc->nummerF = "2";
             deaktiviereZeile(*vc);
             waehleDirektModus(*vc);
         }},
        {"after deleting all objects",
         [this] {
             plattform->antworten = {"ja, weg damit!"};
             loescheAlleObjekteB(*vc);
         }},
        {"after a failing line stored on request",
         [this] {
             plattform->antworten = {"Trotzdem in die Konstruktionsliste eintragen!"};
             befehl(Befehl::strecke, "t", "A", "Q");
         },
         8, true},
    };
    for (const Zustand& zustand : zustaende) {
        for (const Steuerfall& f : steuerfaelle()) {
            SCOPED_TRACE(std::string(zustand.was) + ", code " + std::to_string(nummer(f.code)));
            frisch();
            punkt("A", "0", "0");
            punkt("Z", "9", "9");
            punkt("S", "1", "0");
            befehl(Befehl::kreisDurch1, "k", "A", "S");
            zahl("n", "3");
            zahl("c", "1");
            // A line that closes a block closes one opened before, on the list's run.
            const Steuerung& st = katalogEintrag(f.code).steuer;
            if (st.rolle == Steuerrolle::mitte || st.rolle == Steuerrolle::ende) eingeben(*steuerfall(*st.schliesst[0]));
            ASSERT_TRUE(zeichnungZeigtListe()) << zeichnungsGrund();
            zustand.herstellen();
            const bool listenlauf = zeichnungZeigtListe();
            const bool geladenWartet = warteAufStart && offeneBloecke().empty();
            const Programmliste liste = codeFeld;
            const std::size_t fragen = plattform->gestellt.size();
            // The line runs the whole list: it closes the last block, or it is a trace outside every block.
            const bool ganz = st.rolle == Steuerrolle::ende || (f.code == Befehl::spur && offeneBloecke().empty());
            plattform->antworten = {"Nein, besser nicht!"};
            eingeben(f);
            if (geladenWartet || (f.liest && !listenlauf && st.rolle != Steuerrolle::ende)) {
                wartete(liste, fragen);
                continue;
            }
            // An until loop tests its condition c = 1 before its first pass: a failing line in its body never
            // runs.
            if (ganz && zustand.fehlzeile != 0 && !(zustand.imBlock && f.code == Befehl::bisBedingung)) {
                ASSERT_EQ(plattform->gestellt.size(), fragen + 1);
                EXPECT_EQ(letzteFrage().rfind("Die Zeile wurde nicht eingetragen: Ein Lauf der Anweisungsliste von "
                                              "Zeile 1 an scheitert mit ihr in Zeile " +
                                                  std::to_string(zustand.fehlzeile) + ".",
                                              0),
                          0u)
                    << letzteFrage();
                EXPECT_EQ(codeFeld, liste);
                continue;
            }
            EXPECT_EQ(plattform->gestellt.size(), fragen) << letzteFrage();
            ASSERT_NE(codeFeld, liste);
            EXPECT_TRUE(codeFeld[static_cast<std::size_t>(neueZeilenNr - 1)].ist(f.code));
            EXPECT_EQ(vc->hinweisF.rfind(codeFeld[static_cast<std::size_t>(neueZeilenNr - 1)].code2Text(), 0), 0u)
                << vc->hinweisF;
            if (ganz) {
                EXPECT_TRUE(zeichnungZeigtListe()) << zeichnungsGrund();
            }
            if (offeneBloecke().empty() && zustand.fehlzeile == 0) {
                EXPECT_EQ(gespeichertLaeuft(), "");
            }
        }
    }
}

// On the list's run a line that would keep the list from running fails as a line that fails: a line that
// closes a block where none of its kind is open, a second trace, a trace whose scout has no typed
// coordinates. Refused, nothing is stored; the list saved still runs.
TEST_F(LesendeZeilen, EineZeileDieDenLaufVerhindertScheitert) {
    const std::string kein = "Mit ihr ließe sich die Anweisungsliste nicht mehr ausführen.";
    struct Fall {
        const char* was;
        std::function<void()> vorher;
        std::function<void()> tun;
        std::string grund;
    };
    const std::vector<Fall> faelle = {
        {"end of an if, nothing open", [] {}, [this] { wennEndeB(*vc); },
         "Vor dieser Zeile ist in der Anweisungsliste kein Block offen, den sie schließen könnte: " + kein},
        {"else, nothing open", [] {}, [this] { sonstB(*vc); },
         "Vor dieser Zeile ist in der Anweisungsliste kein Block offen, den sie schließen könnte: " + kein},
        {"end of a repeat inside an if", [this] { befehl(Befehl::wenn, "", "c"); }, [this] { rekursionEnde(*vc); },
         "Diese Zeile passt nicht zum zuletzt geöffneten Block, Zeile 6 (Führe die folgenden Schritte nur aus, "
         "wenn Bedingung c erfüllt ist.): " +
             kein},
        {"a second else",
         [this] {
             befehl(Befehl::wenn, "", "c");
             sonstB(*vc);
         },
         [this] { sonstB(*vc); },
         "Diese Zeile passt nicht zum zuletzt geöffneten Block, Zeile 7 (Führe die folgenden Schritte nur aus, "
         "wenn die Bedingung im Wenn-Aufruf nicht erfüllt war.): " +
             kein},
        {"a second trace",
         [this] {
             befehl(Befehl::spur, "", "S", "k", "S");
             execB(*vc);
         },
         [this] {
             vc->wWertFeld = "10";
             befehl(Befehl::spur, "", "S", "k", "S");
         },
         "Die Anweisungsliste verfolgt schon in Zeile 6 eine Spur, und ein Lauf verfolgt nur eine: " + kein},
        {"a scout at computed coordinates", [this] { punkt("T", "n/3", "0"); },
         [this] {
             vc->wWertFeld = "10";
             befehl(Befehl::spur, "", "T", "k", "T");
         },
         "Die Punktkoordinaten des Scouts bei Verfolgung müssen Zahlen sein (Zeile 6): " + kein},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        frisch();
        punkt("A", "0", "0");
        punkt("S", "1", "0");
        befehl(Befehl::kreisDurch1, "k", "A", "S");
        zahl("n", "3");
        zahl("c", "1");
        vc->wWertFeld = "10";
        f.vorher();
        ASSERT_TRUE(zeichnungZeigtListe());
        const Programmliste liste = codeFeld;
        plattform->antworten = {"Nein, besser nicht!"};
        f.tun();
        EXPECT_EQ(letzteFrage(), f.grund +
                                     "\nDie Anweisung kann aufgrund eines Fehlers nicht ausgeführt werden. Soll sie "
                                     "dennoch gespeichert werden?");
        EXPECT_EQ(codeFeld, liste);
        // The branch left open is closed, so that the list can be saved and run.
        if (!offeneBloecke().empty()) wennEndeB(*vc);
        ASSERT_TRUE(offeneBloecke().empty());
        EXPECT_EQ(gespeichertLaeuft(), "");
    }
}

// ---- fault: names the list's run frees ------------------------------------------------------------------

// A name the list's run has freed is given again in direct mode: a helper point deleted, an image deleted,
// a point renamed away, a point deleted inside a loop. The new object takes it, and the list saved runs
// from line 1 with the object where the new line puts it.
TEST_F(LesendeZeilen, EinNameDenDerListenlaufFreigibtIstWiederFrei) {
    struct Fall {
        const char* was;
        std::function<void()> aufbauen;
        std::function<void()> vergeben;
        std::string name;
        grafikArt art;
    };
    const std::vector<Fall> faelle = {
        {"a helper point deleted",
         [this] {
             punkt("H", "2", "0");
             befehl(Befehl::strecke, "s", "A", "H");
             befehl(Befehl::loeschen, "", "s,H");
         },
         [this] { punkt("H", "5", "5"); }, "H", grafikArt::punkt},
        {"a helper point deleted, the name given to a circle",
         [this] {
             punkt("H", "2", "0");
             befehl(Befehl::loeschen, "", "H");
         },
         [this] { befehl(Befehl::kreis, "H", "A", "2"); }, "H", grafikArt::kreis},
        {"an image deleted",
         [this] {
             punkt("B", "3", "1");
             befehl(Befehl::spiegelung, "s", "A");
             befehl(Befehl::abbilden, "B2", "B", "s");
             ASSERT_TRUE(istPunkt("B2"));
             befehl(Befehl::loeschen, "", "B2");
         },
         [this] { befehl(Befehl::abbilden, "B2", "A", "s"); }, "B2", grafikArt::punkt},
        {"a point renamed away",
         [this] {
             punkt("H", "2", "0");
             befehl(Befehl::umbenennen, "K", "H");
         },
         [this] { punkt("H", "5", "5"); }, "H", grafikArt::punkt},
        {"a point deleted inside a loop",
         [this] {
             befehl(Befehl::wiederholStart, "", "2");
             punkt("H", "2", "0");
             befehl(Befehl::loeschen, "", "H");
             rekursionEnde(*vc);
             execB(*vc);
         },
         [this] { punkt("H", "5", "5"); }, "H", grafikArt::punkt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        frisch();
        punkt("A", "0", "0");
        f.aufbauen();
        ASSERT_TRUE(zeichnungZeigtListe()) << zeichnungsGrund();
        ASSERT_EQ(zw::index.count(f.name), 0u);
        const int zeile = neueZeilenNr;
        f.vergeben();
        EXPECT_EQ(codeFeld[static_cast<std::size_t>(zeile)].neun(), f.name) << letzteFrage();
        ASSERT_EQ(zw::index.count(f.name), 1u);
        EXPECT_EQ(zw::index.at(f.name), f.art);
        EXPECT_EQ(gespeichertLaeuft(), "");
    }
}

// A name a switched-off line gives stays given, since switched on the line gives it first: refused, with
// the line named. A deletion, renaming or unlock after that line frees it, as the run does once the line is
// switched on; one inside a loop or a branch, which may not run, does not.
TEST_F(LesendeZeilen, EinNameEinerAbgeschaltetenZeileBleibtVergebenBisErFreiWird) {
    const CodeZeile wiederH = punktZeile("H", "3", "0");
    struct Fall {
        const char* was;
        std::vector<CodeZeile> danach;  // the lines behind the switched-off point line H
        bool frei;
    };
    const std::vector<Fall> faelle = {
        {"nothing after it", {}, false},
        {"a deletion after it", {wiederH, CodeZeile(Befehl::loeschen, {"", "H", "", ""})}, true},
        {"a renaming after it", {wiederH, CodeZeile(Befehl::umbenennen, {"K", "H", "", ""})}, true},
        {"an unlock after it", {CodeZeile(Befehl::indiziere, {"", "H", "", ""})}, true},
        {"a deletion inside a branch",
         {CodeZeile(Befehl::zahlOderFunktion, {"c", "1", "", ""}), CodeZeile(Befehl::wenn, {"", "c", "", ""}, {999, 0, -1}),
          wiederH, CodeZeile(Befehl::loeschen, {"", "H", "", ""}), CodeZeile(Befehl::bedingungEnde)},
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        frisch();
        std::vector<CodeZeile> zeilen = codeFeld.zeilen();
        zeilen[1] = punktZeile("A", "0", "0");
        zeilen[2] = punktZeile("H", "2", "0");
        zeilen[2].abschalten();
        for (std::size_t i = 0; i < f.danach.size(); ++i) zeilen[3 + i] = f.danach[i];
        listeEinsetzen(zeilen);
        execB(*vc);
        ASSERT_TRUE(zeichnungZeigtListe()) << message;
        ASSERT_FALSE(istPunkt("H"));
        const Programmliste liste = codeFeld;
        punkt("H", "5", "5");
        if (f.frei) {
            EXPECT_TRUE(istPunkt("H")) << letzteFrage();
            EXPECT_EQ(codeFeld[static_cast<std::size_t>(neueZeilenNr - 1)].neun(), "H");
        } else {
            EXPECT_EQ(letzteFrage(), "H ist bereits in Zeile 2 der Anweisungsliste vergeben, die abgeschaltet ist; "
                                     "darum zeigt die Zeichnung kein Objekt dieses Namens.\n");
            EXPECT_EQ(codeFeld, liste);
            EXPECT_FALSE(istPunkt("H"));
        }
        // Switched on, the list runs too.
        waehleEditModus(*vc);
        vc->nummerF = "2";
        aktiviereZeile(*vc);
        EXPECT_EQ(gespeichertLaeuft(), "");
    }
}

}  // namespace
