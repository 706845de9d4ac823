// Proposal and Do it, the central execute-or-insert step and the road of a point.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <functional>
#include <vector>

#include "canvas/polygrafik.h"
#include "controller/bauer.h"
#include "controller/befehle.h"
#include "controller/steuerbefehle.h"
#include "support/leinwand.h"
#include "hilfe.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

// Counts the pixels at which two images differ inside a rectangle. Both images must contain the
// whole rectangle, since QImage::pixel has no valid result outside the image.
int geaenderteBildpunkte(const QImage& a, const QImage& b, QRect bereich) {
    int n = 0;
    // QRect::bottom() is top + height - 1, so the loops include their end value: a 13 by 13
    // rectangle yields 169 comparisons.
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}
}  // namespace

using Strasse = ControllerTest;

// Follows one point through the whole road: the proposal shows a template, the fields replace its
// placeholders, Do it stores and runs the line, and the canvas changes where the point lies.
TEST_F(Strasse, EinPunktVomVorschlagBisZurLeinwand) {
    // Has to be taken before the point exists, as it is the baseline for both pixel counts at the
    // end.
    QImage vorher = leinwandBild();

    vc->vorschlag(Befehl::punktX);
    // While a proposal is pending, the hint is the sentence of a line whose parameters are still
    // the field placeholders.
    EXPECT_EQ(vc->hinweisF, CodeZeile(Befehl::punktX, {":N", ":X", ":Y", ":Z"}, {0, 0, 0}).code2Text());
    EXPECT_NE(vc->hinweisF.find(":N"), std::string::npos);
    EXPECT_TRUE(vc->tuEsSichtbar);
    EXPECT_TRUE(vc->tusNichtSichtbar);

    vc->namensFeld = "P";
    vc->xWertFeld = "1";
    vc->yWertFeld = "2";
    vc->tuEsA();

    EXPECT_FALSE(vc->tuEsSichtbar);
    EXPECT_FALSE(vc->tusNichtSichtbar);
    EXPECT_EQ(codeFeld[1], punktZeile("P", "1", "2"));
    // The new line took the slot of the end line, which moved from 1 to 2; neueZeilenNr names that
    // slot, where the next line will go.
    EXPECT_EQ(codeFeld[2].befehl(), Befehl::endzeile);
    EXPECT_EQ(neueZeilenNr, 2);
    EXPECT_EQ(vc->nummerF, "1");
    EXPECT_EQ(vc->hinweisF, codeFeld[1].code2Text());
    EXPECT_EQ(vc->listFeld, "1.  " + codeFeld[1].code2Text() + "\n\n");
    ASSERT_TRUE(punktListe.count("P"));
    EXPECT_DOUBLE_EQ(punktListe.at("P").x, 1);
    EXPECT_DOUBLE_EQ(punktListe.at("P").y, 2);

    // World (1, 2) lies at view (492.5, 585) of the initial box; the image's y runs downwards.
    QImage nachher = leinwandBild();
    // The square covers x 486 to 498 and y 209 to 221, so its middle (492, 215) is the point's
    // place: 585 counted upwards and 215 counted downwards add up to 800.
    EXPECT_GT(geaenderteBildpunkte(vorher, nachher, QRect(486, 209, 13, 13)), 0);
    // A patch far from the point serves as control: if it changed too, the difference above could
    // come from a general redraw instead of the new point.
    EXPECT_EQ(geaenderteBildpunkte(vorher, nachher, QRect(100, 600, 60, 60)), 0);
}

// The buttons are made visible by hand without a proposal, so Do it has no code to build from. It
// still hides both buttons, and it stores nothing and does not beep.
TEST_F(Strasse, TuEsOhneVorschlagMachtNichtsUndVerbirgtKnoepfe) {
    vc->tuEsSichtbar = vc->tusNichtSichtbar = true;
    vc->tuEsA();
    EXPECT_FALSE(vc->tuEsSichtbar);
    EXPECT_FALSE(vc->tusNichtSichtbar);
    EXPECT_EQ(codeFeld[1].befehl(), Befehl::endzeile);
    EXPECT_EQ(plattform->piepser, 0);
}

// A second proposal replaces the first. Cancelling just hides the buttons: the proposed code and
// the hint stay, so a later Do it can still use them.
TEST_F(Strasse, ZweiterVorschlagErsetztErstenAbbrechenBehaeltIhn) {
    vc->vorschlag(Befehl::geradeDurch2Punkte);
    vc->vorschlag(Befehl::punktX);
    std::string vorlage = vc->hinweisF;
    vc->tusNichtA();
    EXPECT_FALSE(vc->tuEsSichtbar);
    EXPECT_EQ(vc->codevorschlag, Befehl::punktX);
    EXPECT_EQ(vc->hinweisF, vorlage);
    vc->namensFeld = "Q";
    vc->xWertFeld = "0";
    vc->yWertFeld = "0";
    vc->tuEsA();  // Do it still builds the line of the last proposal
    EXPECT_EQ(codeFeld[1], punktZeile("Q", "0", "0"));
}

TEST_F(Strasse, AbgelehnterNameHinterlaesstKeineZeile) {
    punkt("A", "0", "0");
    vc->vorschlag(Befehl::punktX);
    vc->namensFeld = "A";
    vc->tuEsA();
    EXPECT_EQ(codeFeld[2].befehl(), Befehl::endzeile);
    EXPECT_FALSE(vc->tuEsSichtbar);
    // The alert keeps its text; the hint says what to change and how to go on, and that way leads on.
    EXPECT_EQ(letzteFrage(), "A ist bereits als Punkt vergeben.\n");
    EXPECT_EQ(vc->hinweisF, "Fehler bei der Parametereingabe.\nA ist bereits als Punkt vergeben: Bitte in :N einen "
                            "anderen Namen eintragen.\n" +
                                wiederWaehlen(Befehl::punktX));
    // The next accepted point lands in slot 2, which shows that the refusal used up no line
    // number.
    punkt("E", "5", "5");
    EXPECT_EQ(codeFeld[2].neun(), "E");
}

// Do it is hidden after every press, also when nothing was stored. The hint then says how to go on (the
// menu entry again, the fields as they are, Do it) instead of the proposal's sentence, which would ask
// for Do it; and that way leads on.
TEST_F(Strasse, NachEinerAblehnungSagtDerHinweisWieEsWeitergeht) {
    punkt("A", "0", "0");
    punkt("B", "4", "0");
    punkt("C", "0", "3");
    struct Fall {
        const char* was;
        Befehl code;
        std::array<std::string, 4> felder;  // :N, :X, :Y, :Z
        std::string hinweis;
        // Corrects the one wrong field and no other, so the second attempt succeeds only if the
        // refusal and the new proposal kept the remaining input.
        std::function<void(ViewController&)> berichtigen;
    };
    const std::vector<Fall> faelle = {
        {"an empty :N, refused by a question", Befehl::strecke, {"", "A", "B", ""},
         "Die Eingabe ist anscheinend fehlerhaft.\nDas Feld :N ist leer: Bitte dort den Namen des neuen Objekts "
         "eintragen (Buchstaben, Ziffern, _ oder *, etwa P1).\nDanach 'Linien > Strecke(n)' erneut wählen und 'Tu "
         "es!' drücken.",
         [](ViewController& v) { v.namensFeld = "s"; }},
        {"a failing line the user does not store", Befehl::punktX, {"P", "1", "zwei", ""},
         nichtAusgefuehrt(Befehl::punktX), [](ViewController& v) { v.yWertFeld = "2"; }},
        {"a refusal in the hint", Befehl::scherung, {"sch", "A", "B", "D"},
         "Eine Scherung braucht in :X, :Y und :Z drei vorhandene Punkte (oder alle drei durch Kommas getrennt in "
         ":X); D ist keiner.\nDanach 'Abbildungen > Scherung' erneut wählen und 'Tu es!' drücken.",
         [](ViewController& v) { v.zWertFeld = "C"; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const int neu = neueZeilenNr;
        befehl(f.code, f.felder[0], f.felder[1], f.felder[2], f.felder[3]);
        EXPECT_EQ(neueZeilenNr, neu);
        EXPECT_FALSE(vc->tuEsSichtbar);
        EXPECT_EQ(vc->hinweisF, f.hinweis);

        // vorschlagsEintrag gives a null pointer for a code without a menu entry, so a case added
        // to the table needs a code that the menu proposes.
        menueAusfuehren(*vc, *vorschlagsEintrag(f.code));
        EXPECT_TRUE(vc->tuEsSichtbar);
        EXPECT_EQ(vc->hinweisF, vorschlagsHinweis(f.code));
        EXPECT_EQ(vc->xWertFeld, f.felder[1]);
        f.berichtigen(*vc);
        vc->tuEsA();
        // Stops here on failure, since the next check reads slot neu as the line just written.
        ASSERT_EQ(neueZeilenNr, neu + 1) << message;
        EXPECT_EQ(vc->hinweisF, codeFeld[neu].code2Text());
    }
}

TEST_F(Strasse, DoItRuftDenBauerDesVorgeschlagenenCodes) {
    punkt("A", "0", "0");
    punkt("B", "2", "4");
    vc->vorschlag(Befehl::mittelPunkt);
    vc->namensFeld = "M";
    vc->xWertFeld = "A";
    vc->yWertFeld = "B";
    vc->tuEsA();
    // The builder does not copy the fields slot by slot: A and B were typed into :X and :Y but are
    // stored as third and fourth parameter, with the second left empty.
    EXPECT_EQ(codeFeld[3], CodeZeile(Befehl::mittelPunkt, {"M", "", "A", "B"}, {0, 0, 0}));
    ASSERT_TRUE(punktListe.count("M"));
    // Halfway between the y values 0 of A and 4 of B.
    EXPECT_DOUBLE_EQ(punktListe.at("M").y, 2);
    // A code without a menu row has no builder to call: Do it stores and runs nothing.
    vc->vorschlag(Befehl::klumpenSamtInhaltLoeschen);
    vc->xWertFeld = "M";
    vc->tuEsA();
    EXPECT_EQ(codeFeld[4].befehl(), Befehl::endzeile);
    EXPECT_TRUE(punktListe.count("M"));
}

TEST_F(Strasse, JederCodeHatGenauEineBauerzeile) {
    // Two menu groups giving a builder for the same code would leave one of them silently unused.
    std::map<Befehl, int> zeilen;
    // Counts the raw rows rather than looking codes up in bauerTabelle(), where a code is found at
    // most once and a duplicate row would not show.
    for (const auto& z : bauerZeilen()) {
        ++zeilen[z.code];
        EXPECT_TRUE(static_cast<bool>(z.bauer)) << z.code;
    }
    for (const auto& [code, n] : zeilen) EXPECT_EQ(n, 1) << code;
}

TEST_F(Strasse, DieMenuetabelleSchlaegtJedenCodeGenauEinmalVor) {
    std::map<Befehl, int> zaehler;
    // Entries without a code act at once and propose nothing, so they are left out of the count.
    for (const auto& e : menueEintraege())
        if (e.code) {
            ++zaehler[*e.code];
        }
    for (const auto& [code, n] : zaehler) EXPECT_EQ(n, 1) << code;
    using B = Befehl;
    for (B code : {B::loeschen, B::punktX, B::rotationLinks, B::rotationRechts, B::rechneExp})
        EXPECT_NE(vorschlagsEintrag(code), nullptr) << code;
    for (B code : {B::klumpenSamtInhaltLoeschen, B::wiederholEnde, B::halt, B::alletVsFreigeben})
        EXPECT_EQ(vorschlagsEintrag(code), nullptr) << code;
    // Every entry either proposes a code that has a builder or acts at once, and the window can tell
    // its items apart by their object names.
    std::set<std::string> kennungen;
    for (const auto& e : menueEintraege()) {
        EXPECT_TRUE(e.code ? bauerTabelle().count(*e.code) == 1 : static_cast<bool>(e.aktion)) << e.titel;
        // The insertion reports false when the identifier is already in the set, which makes a
        // duplicate fail at its second entry.
        EXPECT_TRUE(kennungen.insert(e.kennung).second) << e.kennung;
    }
}

using Bearbeitung = ControllerTest;

// Runs the same failing line twice with opposite answers. A refusal leaves the list as it was;
// consent stores the line, yet lok stays false because storing does not make the execution
// succeed.
TEST_F(Bearbeitung, FehlschlagFragtUndSpeichertNurAufWunsch) {
    plattform->antworten = {"Nein, besser nicht!"};
    vc->codeBearb(punktZeile("P", "nix", "1"));
    EXPECT_FALSE(lok);
    ASSERT_EQ(plattform->gestellt.size(), 1u);
    const std::string frageText = plattform->gestellt[0].nachricht;
    EXPECT_NE(frageText.find("\nDie Anweisung kann aufgrund eines Fehlers nicht ausgeführt werden. Soll sie "
                             "dennoch gespeichert werden?"),
              std::string::npos);
    EXPECT_EQ(plattform->gestellt[0].knoepfe,
              (std::vector<std::string>{"Nein, besser nicht!", "Trotzdem in die Konstruktionsliste eintragen!"}));
    EXPECT_EQ(codeFeld[1].befehl(), Befehl::endzeile);
    EXPECT_EQ(neueZeilenNr, 1);

    plattform->antworten = {"Trotzdem in die Konstruktionsliste eintragen!"};
    vc->codeBearb(punktZeile("P", "nix", "1"));
    EXPECT_EQ(codeFeld[1], punktZeile("P", "nix", "1"));
    EXPECT_EQ(neueZeilenNr, 2);
    EXPECT_FALSE(lok);
}

// While the program waits for its start, a new line is neither stored nor run. The attempt also
// ends the halt: haltzeile goes back to 0 and the continue button disappears.
TEST_F(Bearbeitung, WartenAufStartVerweigertJedeZeileUndHaltEndet) {
    zeileAnhaengen(CodeZeile(Befehl::halt, {"", "", "", ""}, {0, 0, 0}));
    programmStarten();
    ASSERT_EQ(haltzeile, 1);
    warteAufStart = true;
    vc->weiterSichtbar = true;
    vc->codeBearb(punktZeile("P", "1", "1"));
    EXPECT_EQ(haltzeile, 0);
    EXPECT_FALSE(vc->weiterSichtbar);
    EXPECT_EQ(letzteFrage(), "Zuerst einmal die Programmausführung ('Führe alle Anweisungen aus') starten");
    EXPECT_EQ(codeFeld[2].befehl(), Befehl::endzeile);
    EXPECT_FALSE(punktListe.count("P"));
}

// The ban on the character covers comments as well, although a comment computes nothing.
TEST_F(Bearbeitung, UndZeichenWirdAbgelehnt) {
    vc->codeBearb(CodeZeile(Befehl::kommentar, {"", "Text & mehr", "", ""}, {0, 0, 0}));
    EXPECT_EQ(codeFeld[1].befehl(), Befehl::endzeile);
    EXPECT_EQ(plattform->piepser, 1);
    EXPECT_NE(letzteFrage().find("Das Zeichen & darf in keiner Eingabe vorkommen"), std::string::npos);
}

// A text too long for a line is refused as it is typed, whether the line would run or only be stored; a
// comment, which nothing reads, is bounded only by the file.
TEST_F(Bearbeitung, UeberlangerTextWirdAbgelehnt) {
    for (eingabeArt modus : {eingabeArt::direct, eingabeArt::edit}) {
        aktuellerModus = modus;
        // One character above the limit of 100000, so the test catches a bound that is off by one
        // on this side.
        vc->codeBearb(CodeZeile(Befehl::punktBetextung, {"", "A", std::string(100001, 'x'), ""}, {0, 0, 0}));
        EXPECT_EQ(codeFeld[1].befehl(), Befehl::endzeile);
        EXPECT_NE(letzteFrage().find("ist 100001 Zeichen lang; ein Text einer Programmzeile hat höchstens 100000 "
                                     "Zeichen. Die Anweisung wird nicht angenommen."),
                  std::string::npos);
    }
    aktuellerModus = eingabeArt::direct;
    vc->codeBearb(CodeZeile(Befehl::kommentar, {"", std::string(150000, 'x'), "", ""}, {0, 0, 0}));
    EXPECT_EQ(codeFeld[1].befehl(), Befehl::kommentar);
}

// The 15 existing lines put the new one at 16, and 16 - 9 = 7 is the first line listed.
TEST_F(Bearbeitung, ListingBeginntNeunZeilenVorDerNeuenZeile) {
    programmMit(15);
    starte();
    vc->codeBearb(punktZeile("Q", "1", "1"));
    EXPECT_EQ(vc->nummerF, "16");
    EXPECT_EQ(vc->listFeld.rfind("7.  ", 0), 0u);
}

TEST_F(Bearbeitung, VolleListeBehaeltIhreLetzteEndzeile) {
    programmMit(498);
    starte();
    vc->codeBearb(punktZeile("Q", "1", "1"));
    EXPECT_EQ(codeFeld[499].befehl(), Befehl::endzeile);
    EXPECT_FALSE(punktListe.count("Q"));  // refused before it runs
    EXPECT_EQ(letzteFrage(), "Die Anweisungsliste ist voll: Es können höchstens 498 Anweisungen gespeichert werden.");
    EXPECT_EQ(letzteZeilenNummer(), 499);
}

TEST_F(Bearbeitung, EditModusSchreibtNurInVorhandeneZeilen) {
    programmMit(5);
    aktuellerModus = eingabeArt::edit;
    // Besides text that is no number, this tries both borders: 0 lies just below the first line,
    // and 6 is the slot of the end line behind five instructions, which may not be overwritten.
    for (const char* nr : {"0", "-1", "", "6", "x"}) {
        plattform->gestellt.clear();
        vc->nummerF = nr;
        // Set again in each round, so that the check below sees the refusal itself hide the
        // button.
        vc->doItSichtbar = true;
        vc->codeBearb(punktZeile("Q", "9", "9"));
        EXPECT_EQ(letzteFrage(), "Zeilennummer außerhalb des zulässigen Bereichs!") << nr;
        EXPECT_EQ(plattform->gestellt.back().knoepfe, (std::vector<std::string>{"Aha", ""}));
        EXPECT_FALSE(vc->doItSichtbar);
    }
    EXPECT_EQ(codeFeld[6].befehl(), Befehl::endzeile);

    vc->nummerF = "3";
    // Has to be read before the attempt, because the question quotes the old sentence next to the
    // new one.
    std::string alterSatz = codeFeld[3].code2Text();
    plattform->antworten = {"Lieber nicht"};
    vc->codeBearb(punktZeile("Q", "9", "9"));
    EXPECT_EQ(codeFeld[3].neun(), "P3");
    EXPECT_EQ(letzteFrage(), "Wirklich die Zeile \n" + alterSatz + " \n überschreiben durch die Zeile\n" +
                                 punktZeile("Q", "9", "9").code2Text() + "?");

    plattform->antworten = {"Ja, überschreiben"};
    vc->codeBearb(punktZeile("Q", "9", "9"));
    EXPECT_EQ(codeFeld[3], punktZeile("Q", "9", "9"));
    EXPECT_FALSE(punktListe.count("Q"));  // written, not executed
    // Overwriting adds no line: with five instructions the next free slot is still 6.
    EXPECT_EQ(neueZeilenNr, 6);
    EXPECT_EQ(vc->nummerF, "3");
    EXPECT_EQ(vc->listFeld.rfind("1.  ", 0), 0u);
    EXPECT_NE(vc->listFeld.find("5.  "), std::string::npos);
}

// This code has no menu proposal, so the action writes its line directly, without fields or Do it,
// and leaves all four parameters empty.
TEST_F(Bearbeitung, AlleTempNamenFreigebenIstEineSofortZeile) {
    tempVTotalFreigabeB(*vc);
    EXPECT_EQ(codeFeld[1], CodeZeile(Befehl::alletVsFreigeben, {"", "", "", ""}, {0, 0, 0}));
}
