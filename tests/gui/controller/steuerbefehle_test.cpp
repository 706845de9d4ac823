// The control-structure lines and the object and number commands of the window: the line each command
// writes, its refusals, and programs built through the menu that run to the expected objects.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "controller/bauer.h"
#include "controller/befehle.h"
#include "support/menue.h"
#include "controller/steuerbefehle.h"
#include "hilfe.h"
#include "support/objekte.h"
#include "support/programm.h"
#include "zirkelwerk.h"

using namespace zw;

namespace {

struct Felder {
    Felder(std::string n_ = "", std::string x_ = "", std::string y_ = "")
        : n(std::move(n_)), x(std::move(x_)), y(std::move(y_)) {}
    std::string n, x, y;
};

class Steuerbefehle : public ControllerTest {
protected:
    // The objects the line-building tests refer to: points P, Q, the line g, the circle k, the
    // triangle d1, the polygon p1, the condition b, the numbers z and f5 (value 5).
    void vorrat() {
        test::punkt("P", 0, 0);
        test::punkt("Q", 1, 0);
        test::gerade("g", 0, 1, 0);
        test::kreis("k", "P", 1);
        test::dreieck("d1", {{0, 0}, {4, 0}, {0, 3}});
        test::polygon("p1", {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        test::formel("b", berechnung::kleinergleich, "1", "2");
        test::zahl("z", 1);
        test::zahl("f5", 5);
    }

    // Edit mode with line 1 free: what a command hands on lands there unexecuted. The slot is put in
    // place beside the store the test built, as a harness puts a list.
    void editSlot() {
        aktuellerModus = eingabeArt::edit;
        std::vector<CodeZeile> liste = codeFeld.zeilen();
        liste[1] = CodeZeile::gespeichert(0, {"", "", "", ""}, {0, 0, 0});
        listeEinsetzen(std::move(liste));
        vc->nummerF = "1";
    }
    std::optional<CodeZeile> geschrieben() const {
        if (codeFeld[1].speicherNummer() == 0) return std::nullopt;
        return codeFeld[1];
    }

    void fuellen(const Felder& f) {
        vc->namensFeld = f.n;
        vc->xWertFeld = f.x;
        vc->yWertFeld = f.y;
    }
    // The menu entry proposing the code, the fields, then Do it.
    void vorschlagen(Befehl code, const Felder& f) {
        const MenueEintrag* e = vorschlagsEintrag(code);
        ASSERT_NE(e, nullptr) << code;
        menueAusfuehren(*vc, *e);
        fuellen(f);
        vc->tuEsA();
    }
    std::optional<CodeZeile> bauen(Befehl code, const Felder& f) {
        editSlot();
        vorschlagen(code, f);
        return geschrieben();
    }
    std::optional<CodeZeile> sofort(const std::string& aktion, const Felder& f = {}) {
        editSlot();
        fuellen(f);
        waehleMenuepunkt(*vc, aktion);
        return geschrieben();
    }

    // Direct mode on an empty list.
    void direktLeer() {
        aktuellerModus = eingabeArt::direct;
        listeEinsetzen({});
    }
    // A command given in direct mode, as the user gives it: a proposal is done, an action acts.
    void direkt(Befehl code, const Felder& f) { vorschlagen(code, f); }
    void direkt(const std::string& aktion) { waehleMenuepunkt(*vc, aktion); }

    std::vector<std::string> fragen() const {
        std::vector<std::string> r;
        for (const auto& f : plattform->gestellt) r.push_back(f.nachricht);
        return r;
    }
    double zahlwert(const std::string& name) const { return wert(name).second; }
};

// ---- the lines --------------------------------------------------------------------------------------

TEST_F(Steuerbefehle, ZeilenOhneOperandEntstehenSofortWasAuchInDenFeldernSteht) {
    struct Fall {
        std::string aktion;
        Befehl code;
    };
    const std::vector<Fall> faelle = {{"haltB", Befehl::halt},
                                      {"sonstB", Befehl::sonst},
                                      {"wennEndeB", Befehl::bedingungEnde},
                                      {"rekursionEnde", Befehl::wiederholEnde},
                                      {"solangeStart", Befehl::bisStart},
                                      {"whileDoEnde", Befehl::solangeEnde}};
    for (const auto& f : faelle) {
        plattform->gestellt.clear();
        auto z = sofort(f.aktion, {"N", "", "Y"});  // an empty :X would warn if it were read
        ASSERT_TRUE(z) << f.aktion;
        EXPECT_EQ(*z, CodeZeile(f.code, {"", "", "", ""}, {0, 0, 0})) << f.aktion;
        EXPECT_TRUE(fragen().empty()) << f.aktion;
        EXPECT_FALSE(vc->tuEsSichtbar) << f.aktion;
    }
}

TEST_F(Steuerbefehle, JederBauerSchreibtSeineZeile) {
    vorrat();
    struct Fall {
        Befehl code;
        Felder felder;
        CodeZeile zeile;
    };
    const std::vector<Fall> faelle = {
        {Befehl::wenn, {"", "b"}, CodeZeile(Befehl::wenn, {"", "b", "", ""}, {999, 0, -1})},
        {Befehl::wiederholStart, {"", " 3 "}, CodeZeile(Befehl::wiederholStart, {"", "3", "", ""}, {0, 0, 0})},
        {Befehl::wiederholStart, {"", "3.7"}, CodeZeile(Befehl::wiederholStart, {"", "3.7", "", ""}, {0, 0, 0})},
        // A count by name keeps the name: it is evaluated again whenever the line runs.
        {Befehl::wiederholStart, {"", "f5"}, CodeZeile(Befehl::wiederholStart, {"", "f5", "", ""}, {0, 0, 0})},
        {Befehl::bisBedingung, {"", "b"}, CodeZeile(Befehl::bisBedingung, {"", "b", "", ""}, {0, 0, 0})},
        {Befehl::solange, {"", "b"}, CodeZeile(Befehl::solange, {"", "b", "", ""}, {0, 0, 0})},
        {Befehl::insProtokoll, {"", "P"}, CodeZeile(Befehl::insProtokoll, {"", "P", "", ""}, {0, 0, 0})},
        {Befehl::insProtokoll, {"", "z"}, CodeZeile(Befehl::insProtokoll, {"", "z", "", ""}, {0, 0, 0})},
        // A temporary name is taken whether it is bound or not; blanks alone read as the empty text.
        {Befehl::insProtokoll, {"", "#t"}, CodeZeile(Befehl::insProtokoll, {"", "#t", "", ""}, {0, 0, 0})},
        {Befehl::insProtokoll, {"", "   "}, CodeZeile(Befehl::insProtokoll, {"", "", "", ""}, {0, 0, 0})},
        {Befehl::kommentar,
         {"", "  zwei  Worte "},
         CodeZeile(Befehl::kommentar, {"", "  zwei  Worte ", "", ""}, {0, 0, 0})},
        {Befehl::kommentar, {"", ""}, CodeZeile(Befehl::kommentar, {"", "", "", ""}, {0, 0, 0})},
        {Befehl::bildePDekompKlumpen,
         {"k1", "d1"},
         CodeZeile(Befehl::bildePDekompKlumpen, {"k1", "d1", "", ""}, {0, 0, 0})},
        {Befehl::bildePDekompKlumpen,
         {" k 2", "p1"},
         CodeZeile(Befehl::bildePDekompKlumpen, {"k2", "p1", "", ""}, {0, 0, 0})},
        {Befehl::bildeSDekompKlumpen,
         {"k1", "p1"},
         CodeZeile(Befehl::bildeSDekompKlumpen, {"k1", "p1", "", ""}, {0, 0, 0})},
        {Befehl::plusN, {"z", "2.5"}, CodeZeile(Befehl::plusN, {"z", "2.5", "", ""}, {0, 0, 0})},
        {Befehl::plusN, {"z", "-2"}, CodeZeile(Befehl::plusN, {"z", "-2", "", ""}, {0, 0, 0})},
        {Befehl::plusN, {"z", "f5"}, CodeZeile(Befehl::plusN, {"z", "f5", "", ""}, {0, 0, 0})},
        {Befehl::malN, {"z", "3"}, CodeZeile(Befehl::malN, {"z", "3", "", ""}, {0, 0, 0})},
        {Befehl::malN, {"z", "f5"}, CodeZeile(Befehl::malN, {"z", "f5", "", ""}, {0, 0, 0})},
        {Befehl::minusN, {"z", "-1.5"}, CodeZeile(Befehl::minusN, {"z", "-1.5", "", ""}, {0, 0, 0})},
        {Befehl::minusN, {"z", "f5"}, CodeZeile(Befehl::minusN, {"z", "f5", "", ""}, {0, 0, 0})},
        // Renaming checks nothing: the run decides.
        {Befehl::umbenennen, {"R, S", "P, Q"}, CodeZeile(Befehl::umbenennen, {"R,S", "P,Q", "", ""}, {0, 0, 0})},
        {Befehl::umbenennen,
         {"R", "gibtsnicht"},
         CodeZeile(Befehl::umbenennen, {"R", "gibtsnicht", "", ""}, {0, 0, 0})},
        {Befehl::tauschen, {"", "P", "Q"}, CodeZeile(Befehl::tauschen, {"", "P", "Q", ""}, {0, 0, 0})},
        // Two names in :X are the pair, whatever :Y holds; two numbers pass here, the run decides.
        {Befehl::tauschen, {"", "P,Q", "g"}, CodeZeile(Befehl::tauschen, {"", "P", "Q", ""}, {0, 0, 0})},
        {Befehl::tauschen, {"", "z", "f5"}, CodeZeile(Befehl::tauschen, {"", "z", "f5", ""}, {0, 0, 0})},
    };
    for (const auto& f : faelle) {
        plattform->gestellt.clear();
        auto z = bauen(f.code, f.felder);
        ASSERT_TRUE(z) << f.code << " " << f.felder.x << (fragen().empty() ? "" : ": " + fragen().back());
        EXPECT_EQ(*z, f.zeile) << f.code << " " << f.felder.x;
        EXPECT_TRUE(fragen().empty()) << f.code << " " << f.felder.x << ": " << fragen().front();
    }
}

TEST_F(Steuerbefehle, WennOhneBekannteBedingungFragtNach) {
    const std::string frage =
        "Es ist keine Formel oder Bedingung mit dem Namen 1 bekannt. Soll die Anweisung trotzdem erfolgen?";
    plattform->antworten = {"Nein, Eingabe abbrechen!"};
    EXPECT_FALSE(bauen(Befehl::wenn, {"", "1"}));
    ASSERT_EQ(fragen().size(), 1u);
    EXPECT_EQ(fragen()[0], frage);
    EXPECT_EQ(plattform->gestellt[0].knoepfe,
              (std::vector<std::string>{"ja, dennoch eingeben!", "Nein, Eingabe abbrechen!"}));
    plattform->antworten = {"ja, dennoch eingeben!"};
    EXPECT_EQ(*bauen(Befehl::wenn, {"", "1"}), CodeZeile(Befehl::wenn, {"", "1", "", ""}, {999, 0, -1}));
    // A point is no condition either.
    test::punkt("P", 0, 0);
    plattform->gestellt.clear();
    plattform->antworten = {"Nein, Eingabe abbrechen!"};
    EXPECT_FALSE(bauen(Befehl::wenn, {"", "P"}));
    EXPECT_EQ(fragen().size(), 1u);
}

TEST_F(Steuerbefehle, WiederholungOhneZweiDurchlaeufeSagtWarum) {
    test::zahl("eins", 1);
    test::zahl("riesig", 1e300);
    struct Fall {
        std::string x, hinweis;
    };
    const std::string kein = "Keine Wiederholung eingefügt: ";
    const std::vector<Fall> faelle = {
        {"1", kein + "Die Anzahl 1 ergibt weniger als zwei Durchläufe."},
        {"1.9", kein + "Die Anzahl 1.9 ergibt weniger als zwei Durchläufe."},
        {"0", kein + "Die Anzahl 0 ergibt weniger als zwei Durchläufe."},
        {"-5", kein + "Die Anzahl -5 ergibt weniger als zwei Durchläufe."},
        {"eins", kein + "Die Anzahl eins ergibt weniger als zwei Durchläufe."},
        {"riesig", kein + "Die Anzahl riesig ist zu groß."},
        {"3000000000", kein + "Die Anzahl 3000000000 ist zu groß."},
        {"drei", kein + "drei hat keinen Zahlenwert."},
        {"abc", kein + "abc hat keinen Zahlenwert."},
        {"1/0", kein + "1/0 hat keinen Zahlenwert."},
        // A decimal comma gets the way to write the number.
        {"2,5", kein + "2,5 hat keinen Zahlenwert.\nEine Dezimalzahl wird mit Punkt geschrieben: 2.5 statt 2,5."},
    };
    // Every refusal ends with the way on: the menu entry again, the corrected count, Do it.
    const std::string weiter = "\n" + wiederWaehlen(Befehl::wiederholStart, "Nach dem Berichtigen");
    for (const auto& f : faelle) {
        plattform->piepser = 0;
        vc->hinweisF.clear();
        EXPECT_FALSE(bauen(Befehl::wiederholStart, {"", f.x})) << f.x;
        EXPECT_EQ(vc->hinweisF, f.hinweis + weiter) << f.x;
        EXPECT_EQ(plattform->piepser, 1) << f.x;
    }
    // The way on leads on: the entry chosen again, the count written as the hint says, Do it.
    EXPECT_FALSE(bauen(Befehl::wiederholStart, {"", "2,5"}));
    EXPECT_EQ(*bauen(Befehl::wiederholStart, {"", "2.5"}), CodeZeile(Befehl::wiederholStart, {"", "2.5", "", ""}, {0, 0, 0}));
    // An empty field warns first and is then refused as a count without value.
    plattform->gestellt.clear();
    EXPECT_FALSE(bauen(Befehl::wiederholStart, {"", ""}));
    EXPECT_EQ(plattform->gestellt.at(0).info, "Das Eingabfeld :X darf hier nicht leer sein");
    EXPECT_EQ(vc->hinweisF, kein + "*leer* hat keinen Zahlenwert." + weiter);
    // The largest count an Int holds still passes.
    EXPECT_TRUE(bauen(Befehl::wiederholStart, {"", "2147483647"}));
    EXPECT_TRUE(bauen(Befehl::wiederholStart, {"", "2"}));
}

TEST_F(Steuerbefehle, BisUndSolangeBrauchenEineBedingung) {
    test::punkt("P", 0, 0);
    // Until: a warning alert.
    EXPECT_FALSE(bauen(Befehl::bisBedingung, {"", "P"}));
    ASSERT_EQ(plattform->gestellt.size(), 1u);
    EXPECT_EQ(plattform->gestellt[0].nachricht, "Warnung");
    EXPECT_EQ(plattform->gestellt[0].info, "Fehler: :X muss eine definierte Bedingung sein.");
    // While: the same text in the hint field only, with the way on.
    plattform->gestellt.clear();
    EXPECT_FALSE(bauen(Befehl::solange, {"", "P"}));
    EXPECT_TRUE(plattform->gestellt.empty());
    EXPECT_EQ(vc->hinweisF, "Fehler: :X muss eine definierte Bedingung sein.\n" +
                                wiederWaehlen(Befehl::solange, "Nach dem Berichtigen"));
    // An empty field is no condition: the empty-field warning, then the refusal.
    plattform->gestellt.clear();
    EXPECT_FALSE(bauen(Befehl::bisBedingung, {"", ""}));
    EXPECT_EQ(fragen(), (std::vector<std::string>{"Hinweis", "Warnung"}));
}

TEST_F(Steuerbefehle, ProtokollzeileNurFuerBekannteOderTemporaereNamen) {
    EXPECT_FALSE(bauen(Befehl::insProtokoll, {"", "q"}));
    ASSERT_EQ(plattform->gestellt.size(), 1u);
    EXPECT_EQ(plattform->gestellt[0].nachricht, "Hinweis");
    EXPECT_EQ(plattform->gestellt[0].info, "Dem Programm ist kein Objekt q bekannt");
    plattform->gestellt.clear();
    EXPECT_FALSE(bauen(Befehl::insProtokoll, {"", ""}));
    EXPECT_EQ(plattform->gestellt.back().info, "Dem Programm ist kein Objekt *leer* bekannt");
}

TEST_F(Steuerbefehle, ObjektUndZahlbefehleWeisenUnpassendesAb) {
    vorrat();
    enum class Kanal { hinweisUndPiep, hinweisAlarm, warnungAlarm, info };
    struct Fall {
        Befehl code;
        Felder felder;
        Kanal kanal;
        std::string text;
    };
    const std::string zerlegen = " kein hier erlaubter Name oder kein Dreieck (bzw.Polygon) ";
    const std::string plus = "Fehler: :N muss eine definierte Formel, :X eine Zahl oder definierte Formel sein.";
    const std::string mal = "Fehler: :N muss eine definierte Formel, :X eine positive Zahl sein.";
    const std::string tausch = "\n\n Der Namenstausch kann so nicht ausgeführt weerden.";
    const std::vector<Fall> faelle = {
        {Befehl::bildePDekompKlumpen, {"k1", "k"}, Kanal::hinweisUndPiep, "k1" + zerlegen + "k vorhanden."},
        {Befehl::bildeSDekompKlumpen, {"k1", "P"}, Kanal::hinweisUndPiep, "k1" + zerlegen + "P vorhanden."},
        {Befehl::bildePDekompKlumpen, {"", "d1"}, Kanal::hinweisUndPiep, zerlegen + "d1 vorhanden."},
        {Befehl::bildeSDekompKlumpen, {"Q", "p1"}, Kanal::hinweisUndPiep, "Q" + zerlegen + "p1 vorhanden."},
        {Befehl::bildePDekompKlumpen, {"k-1", "d1"}, Kanal::hinweisUndPiep, "k-1" + zerlegen + "d1 vorhanden."},
        {Befehl::plusN, {"P", "2"}, Kanal::warnungAlarm, plus},
        {Befehl::plusN, {"z", "P"}, Kanal::warnungAlarm, plus},
        {Befehl::plusN, {"z", "2,5"}, Kanal::warnungAlarm, plus},
        {Befehl::plusN, {"z", "1+1"}, Kanal::warnungAlarm, plus},
        {Befehl::plusN, {"neu", "2"}, Kanal::warnungAlarm, plus},
        {Befehl::minusN, {"z", "q"}, Kanal::warnungAlarm, plus},
        {Befehl::minusN, {"b2", "1"}, Kanal::warnungAlarm, plus},
        // A product takes only a positive number, as its message says.
        {Befehl::malN, {"z", "-2"}, Kanal::hinweisAlarm, mal},
        {Befehl::malN, {"z", "0"}, Kanal::hinweisAlarm, mal},
        {Befehl::malN, {"z", "-0.5"}, Kanal::hinweisAlarm, mal},
        {Befehl::malN, {"P", "2"}, Kanal::hinweisAlarm, mal},
        {Befehl::malN, {"z", "g"}, Kanal::hinweisAlarm, mal},
        {Befehl::tauschen, {"", "P", "g"}, Kanal::info, tausch},
        {Befehl::tauschen, {"", "P", "X9"}, Kanal::info, tausch},
        {Befehl::tauschen, {"", "X9", "P"}, Kanal::info, tausch},
    };
    for (const auto& f : faelle) {
        plattform->gestellt.clear();
        plattform->piepser = 0;
        vc->hinweisF.clear();
        vc->info2Feld.clear();
        EXPECT_FALSE(bauen(f.code, f.felder)) << f.code << " " << f.felder.n << " " << f.felder.x;
        const std::string fall = std::to_string(nummer(f.code)) + " " + f.felder.n + " " + f.felder.x;
        switch (f.kanal) {
            case Kanal::hinweisUndPiep:
                EXPECT_EQ(vc->hinweisF, f.text + "\n" + wiederWaehlen(f.code, "Nach dem Berichtigen")) << fall;
                EXPECT_EQ(plattform->piepser, 1) << fall;
                EXPECT_TRUE(plattform->gestellt.empty()) << fall;
                break;
            case Kanal::hinweisAlarm:
            case Kanal::warnungAlarm:
                ASSERT_EQ(plattform->gestellt.size(), 1u) << fall;
                EXPECT_EQ(plattform->gestellt[0].nachricht, f.kanal == Kanal::warnungAlarm ? "Warnung" : "Hinweis")
                    << fall;
                EXPECT_EQ(plattform->gestellt[0].info, f.text) << fall;
                break;
            case Kanal::info:
                EXPECT_EQ(vc->info2Feld, f.text) << fall;
                EXPECT_TRUE(plattform->gestellt.empty()) << fall;
                // The hint says why and how to go on.
                EXPECT_EQ(vc->hinweisF, "Nicht getauscht: " + f.felder.x + " und " + f.felder.y +
                                            " müssen vorhandene Objekte derselben Art sein.\n" +
                                            wiederWaehlen(f.code, "Nach dem Berichtigen"))
                    << fall;
                break;
        }
    }
}

TEST_F(Steuerbefehle, EntsperrenWirktSofortAuchImEditModus) {
    vorrat();
    ASSERT_FALSE(istIndiziert("P"));
    auto z = sofort("indizierB", {"", "P, Q"});
    ASSERT_TRUE(z);
    EXPECT_EQ(*z, CodeZeile(Befehl::indiziere, {"", "P,Q", "", ""}, {0, 0, 0}));
    EXPECT_TRUE(istIndiziert("P"));
    EXPECT_TRUE(istIndiziert("Q"));
    // A point name unlocked may be given to a new point at once.
    EXPECT_TRUE(nameErlaubt("P"));

    // Blanks only: nothing to unlock, a hint and a beep, no line.
    plattform->piepser = 0;
    EXPECT_FALSE(sofort("indizierB", {"", "   "}));
    EXPECT_EQ(vc->hinweisF, "Kein entsperrbares Objekt bei \nBitte in :X die Namen der Objekte eintragen, die neu "
                            "definiert werden sollen, und den Menüeintrag erneut wählen.");
    EXPECT_EQ(plattform->piepser, 1);
    // An empty field warns and writes its line with the placeholder.
    EXPECT_EQ(*sofort("indizierB", {"", ""}), CodeZeile(Befehl::indiziere, {"", "*leer*", "", ""}, {0, 0, 0}));
}

// ---- running what the commands build -----------------------------------------------------------------

TEST_F(Steuerbefehle, ObjektUndZahlbefehleWirkenImDirektmodus) {
    direktLeer();
    test::punkt("P", 0, 0);
    test::punkt("Q", 3, 4);
    test::punkt("R", 0, 4);
    test::dreieck("d1", "P", "Q", "R");
    test::punkt("T", 5, 5);
    test::zahl("z", 2);

    direkt(Befehl::bildePDekompKlumpen, {"ecken", "d1"});
    ASSERT_TRUE(istKlumpen("ecken")) << message;
    EXPECT_EQ(klumpenListe.at("ecken").zelle, (std::set<std::string>{"P", "Q", "R"}));
    direkt(Befehl::bildeSDekompKlumpen, {"seiten", "d1"});
    ASSERT_TRUE(istKlumpen("seiten")) << message;
    EXPECT_EQ(klumpenListe.at("seiten").zelle.size(), 3u);
    for (const auto& s : klumpenListe.at("seiten").zelle) EXPECT_TRUE(istStrecke(s)) << s;

    direkt(Befehl::plusN, {"z", "3"});
    EXPECT_DOUBLE_EQ(zahlwert("z"), 5);
    direkt(Befehl::malN, {"z", "4"});
    EXPECT_DOUBLE_EQ(zahlwert("z"), 20);
    direkt(Befehl::minusN, {"z", "2.5"});
    EXPECT_DOUBLE_EQ(zahlwert("z"), 17.5);

    direkt(Befehl::tauschen, {"", "P,Q"});
    EXPECT_DOUBLE_EQ(punktListe.at("P").x, 3);
    EXPECT_DOUBLE_EQ(punktListe.at("Q").x, 0);
    direkt(Befehl::umbenennen, {"U", "T"});
    EXPECT_TRUE(istPunkt("U"));
    EXPECT_FALSE(istPunkt("T"));

    // Every line ran and was stored without a question.
    EXPECT_TRUE(plattform->gestellt.empty()) << fragen().front();
    const std::vector<Befehl> codes = {Befehl::bildePDekompKlumpen,
                                       Befehl::bildeSDekompKlumpen,
                                       Befehl::plusN,
                                       Befehl::malN,
                                       Befehl::minusN,
                                       Befehl::tauschen,
                                       Befehl::umbenennen};
    for (std::size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(codeFeld[i + 1].befehl(), codes[i]) << i;
    EXPECT_EQ(neueZeilenNr, 8);
}

TEST_F(Steuerbefehle, UmbenennenUnbekannterNamenScheitertErstBeimAusfuehren) {
    direktLeer();
    plattform->antworten = {"Nein, besser nicht!"};
    direkt(Befehl::umbenennen, {"S", "gibtsnicht"});
    ASSERT_EQ(fragen().size(), 1u);
    EXPECT_NE(fragen()[0].find("Umbenennung von gibtsnicht zu S ist nicht erfolgt: Es gibt kein Objekt gibtsnicht."),
              std::string::npos)
        << fragen()[0];
    EXPECT_EQ(neueZeilenNr, 1);
}

// A program written through the menu in direct mode: every control structure, a log line and a
// comment; the run makes exactly the objects the conditions select. Each block, once closed, runs with
// the list before the next command is taken, as the drawing shows its lines only once each till then.
TEST_F(Steuerbefehle, ProgrammMitAllenKontrollstrukturenLaeuft) {
    direktLeer();
    plattform->antworten = {"Zahl"};
    auto zahl = [&](const std::string& n, const std::string& x) {
        plattform->antworten = {"Zahl"};
        direkt(Befehl::zahlOderFunktion, {n, x});
    };
    // while z <= 2: z + 1
    zahl("z", "0");
    direkt(Befehl::rechneKleinergleich, {"b", "z", "2"});
    direkt(Befehl::solange, {"", "b"});
    direkt(Befehl::plusN, {"z", "1"});
    direkt("whileDoEnde");
    execB(*vc);
    // repeat 4 times: n + 1, with a comment inside
    zahl("n", "0");
    direkt(Befehl::wiederholStart, {"", "4"});
    direkt(Befehl::plusN, {"n", "1"});
    direkt(Befehl::kommentar, {"", "n zählt mit"});
    direkt("rekursionEnde");
    execB(*vc);
    // repeat u + 2 until 6 <= u
    zahl("u", "0");
    // (the condition is tested before the first pass, so it is defined before the loop)
    direkt(Befehl::rechneKleinergleich, {"c", "6", "u"});
    direkt("solangeStart");
    direkt(Befehl::plusN, {"u", "2"});
    direkt(Befehl::bisBedingung, {"", "c"});
    execB(*vc);
    // if c (true after the loop): P, else Q
    direkt(Befehl::wenn, {"", "c"});
    direkt(Befehl::punktX, {"P", "1", "1"});
    direkt("sonstB");
    direkt(Befehl::punktX, {"Q", "2", "2"});
    direkt("wennEndeB");
    execB(*vc);
    // if b (false after the while loop): R, else S
    direkt(Befehl::wenn, {"", "b"});
    direkt(Befehl::punktX, {"R", "3", "3"});
    direkt("sonstB");
    direkt(Befehl::punktX, {"S", "4", "4"});
    direkt("wennEndeB");
    execB(*vc);
    // the value of z goes into the log
    direkt(Befehl::insProtokoll, {"", "z"});
    ASSERT_EQ(neueZeilenNr, 27) << listing(1);
    for (const char* f : {"b", "c"}) ASSERT_TRUE(istFormel(f)) << f;

    protokoll.clear();
    vc->xWertFeld.clear();
    execB(*vc);
    EXPECT_EQ(vc->hinweisF, "Ende der Anweisungsliste erreicht.") << listing(1);
    EXPECT_DOUBLE_EQ(zahlwert("z"), 3);
    EXPECT_DOUBLE_EQ(zahlwert("n"), 4);
    EXPECT_DOUBLE_EQ(zahlwert("u"), 6);
    EXPECT_TRUE(istPunkt("P"));
    EXPECT_FALSE(istPunkt("Q"));
    EXPECT_FALSE(istPunkt("R"));
    EXPECT_TRUE(istPunkt("S"));
    EXPECT_NE(protokoll.text().find(zeige("z")), std::string::npos) << protokoll.text();

    // The run a second time gives the same.
    execB(*vc);
    EXPECT_DOUBLE_EQ(zahlwert("n"), 4);
    EXPECT_TRUE(istPunkt("S") && !istPunkt("Q"));
}

TEST_F(Steuerbefehle, WiederholungMitFormelAnzahlUndVerschachtelt) {
    direktLeer();
    auto zahl = [&](const std::string& n, const std::string& x) {
        plattform->antworten = {"Zahl"};
        direkt(Befehl::zahlOderFunktion, {n, x});
    };
    zahl("m", "3");
    zahl("s", "0");
    // 3 outer passes of 2 inner ones: s counts 6.
    direkt(Befehl::wiederholStart, {"", "m"});
    direkt(Befehl::wiederholStart, {"", "2"});
    direkt(Befehl::plusN, {"s", "1"});
    direkt("rekursionEnde");
    direkt("rekursionEnde");
    EXPECT_EQ(codeFeld[3], CodeZeile(Befehl::wiederholStart, {"", "m", "", ""}, {0, 0, 0}));
    execB(*vc);
    EXPECT_EQ(vc->hinweisF, "Ende der Anweisungsliste erreicht.");
    EXPECT_DOUBLE_EQ(zahlwert("s"), 6);
}

TEST_F(Steuerbefehle, HaltImProgrammHaeltDenLaufAn) {
    direktLeer();
    // In direct mode a halt is only written into the list: stopping needs a run.
    direkt(Befehl::punktX, {"A", "0", "0"});
    direkt("haltB");
    direkt(Befehl::punktX, {"B", "1", "0"});
    EXPECT_TRUE(plattform->gestellt.empty()) << fragen().front();
    EXPECT_EQ(codeFeld[2], CodeZeile(Befehl::halt, {"", "", "", ""}, {0, 0, 0}));
    EXPECT_EQ(haltzeile, 0);
    execB(*vc);
    EXPECT_EQ(vc->hinweisF, "Programmstopp durch Anweisung in Zeile 2 - weiter mit 'Weiter'.");
    EXPECT_TRUE(istPunkt("A"));
    EXPECT_FALSE(istPunkt("B"));
    weiterB(*vc);
    EXPECT_TRUE(istPunkt("B"));
}

TEST_F(Steuerbefehle, EditModusSchreibtDieZeileUnausgefuehrtAnIhrePlatz) {
    vorrat();
    const double vorher = zahlwert("z");
    auto z = bauen(Befehl::plusN, {"z", "4"});
    ASSERT_TRUE(z);
    EXPECT_DOUBLE_EQ(zahlwert("z"), vorher);
    EXPECT_TRUE(sofort("haltB"));
    EXPECT_EQ(haltzeile, 0);
}

TEST_F(Steuerbefehle, KeinerDieserBefehleIstNochUnverfuegbar) {
    vorrat();
    const std::vector<std::string> aktionen = {"haltB",        "sonstB",        "wennEndeB", "rekursionEnde",
                                               "solangeStart", "whileDoEnde",  "indizierB"};
    for (const auto& a : aktionen) {
        editSlot();
        vc->hinweisF.clear();
        vc->xWertFeld = "P";
        waehleMenuepunkt(*vc, a);
        EXPECT_EQ(vc->hinweisF.find("noch nicht verfügbar"), std::string::npos) << a;
    }
    for (Befehl code : {Befehl::wenn, Befehl::wiederholStart, Befehl::bisBedingung, Befehl::solange,
                        Befehl::insProtokoll, Befehl::kommentar, Befehl::bildePDekompKlumpen,
                        Befehl::bildeSDekompKlumpen, Befehl::punktAufLinieKlumpen, Befehl::plusN, Befehl::malN,
                        Befehl::minusN, Befehl::umbenennen, Befehl::tauschen}) {
        const MenueEintrag* e = vorschlagsEintrag(code);
        ASSERT_NE(e, nullptr) << code;
        EXPECT_TRUE(bauerTabelle().count(code)) << code;
        editSlot();
        vorschlagen(code, {"z", "P"});
        EXPECT_EQ(vc->hinweisF.find("noch nicht verfügbar"), std::string::npos) << code;
    }
}

}  // namespace
