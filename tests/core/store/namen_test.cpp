/*
 * Exercises how the store proposes, checks, binds and releases names. The used names decide what
 * is free, tVerteiler maps temporary names with a leading # to real ones, indizierteNamen holds
 * the unlocked names that may be taken again, and ersatznummer numbers the spare names used once a
 * pool runs low. Proposing a name does not reserve it, so the tests enter it themselves before
 * asking for the next one. The choice is pinned by fixed cases at the edges of the pools and by a
 * comparison with a slow count after random changes. The last free entry of the construction list
 * is tested here as well.
 */
#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "model/state.h"
#include "program/state.h"
#include "store/store.h"
#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

class NamenTest : public ZwTest {};

TEST_F(NamenTest, ArtTestsSagenNurDieEingetrageneArt) {
    punkt("A", 0, 0);
    // Only the index gets an entry and the formula list none: the kind tests go by the index
    // alone.
    zw::index["f"] = grafikArt::formel;
    EXPECT_TRUE(istPunkt("A"));
    EXPECT_FALSE(istGerade("A"));
    EXPECT_FALSE(istPunkt(""));
    EXPECT_FALSE(istPunkt("B"));
    EXPECT_TRUE(istFormel("f"));
    for (auto test : {istPunkt, istGerade, istStrecke, istKreis, istPolygon, istDreieck, istKlumpen, istStrahl})
        EXPECT_FALSE(test("f"));
}

TEST_F(NamenTest, EmpfohleneNamenAufLeeremSpeicher) {
    // Nothing is reserved between the questions, so kinds that draw on the same names get the same
    // answer: lines, segments and rays a, polygons and clusters ka, formulas and sequences frml0.
    // The spare counter stays at 100 as long as the pools are full.
    const std::vector<std::pair<grafikArt, std::string>> faelle = {
        {grafikArt::punkt, "A"},     {grafikArt::gerade, "a"},   {grafikArt::strecke, "a"},
        {grafikArt::strahl, "a"},    {grafikArt::kreis, "k0"},   {grafikArt::polygon, "ka"},
        {grafikArt::klumpen, "ka"},  {grafikArt::dreieck, "d00"}, {grafikArt::formel, "frml0"},
        {grafikArt::folge, "frml0"}, {grafikArt::abbildung, "abb0"}};
    for (const auto& [art, name] : faelle) EXPECT_EQ(empfohlenerName(art), name) << rawValue(art);
    EXPECT_EQ(ersatznummer, 100);
}

TEST_F(NamenTest, PoolgroessenUndReihenfolge) {
    EXPECT_EQ(empfohlenePunktNamen.size(), 925u);
    EXPECT_EQ(empfohleneGeradenNamen.size(), 224u);
    EXPECT_EQ(empfohleneKreisNamen.size(), 126u);
    EXPECT_EQ(empfohlenePolygonNamen.size(), 378u);
    EXPECT_EQ(empfohleneDreieckNamen.size(), 100u);
    EXPECT_EQ(empfohlenePunktNamen.count("Z"), 0u);
    EXPECT_EQ(empfohleneGeradenNamen.count("g0"), 0u);
    EXPECT_EQ(empfohleneKreisNamen.count("k0"), 1u);

    // Taking every name of a kind in turn walks its pool in text order.
    struct Gang {
        grafikArt art;
        int schritte;
        std::vector<std::pair<int, std::string>> erwartet;
    };
    // Text order puts P00 right after P and before Q, and g10 right after g1 and before g2.
    // Counting from 0, the names A to O take steps 0 to 14, so P is step 15.
    const Gang gaenge[] = {
        {grafikArt::punkt, 18, {{15, "P"}, {16, "P00"}, {17, "P01"}}},
        {grafikArt::gerade, 9, {{6, "g"}, {7, "g1"}, {8, "g10"}}},
    };
    for (const Gang& g : gaenge) {
        std::vector<std::string> folge;
        for (int i = 0; i < g.schritte; ++i) {
            folge.push_back(empfohlenerName(g.art));
            // Without this reservation each step would get the same name again.
            namenReservieren(folge.back());
        }
        for (const auto& [i, name] : g.erwartet) EXPECT_EQ(folge[i], name) << rawValue(g.art) << " " << i;
    }
}

TEST_F(NamenTest, ZweimalFragenOhneEintragGibtDenselbenNamen) {
    EXPECT_EQ(empfohlenerName(grafikArt::punkt), "A");
    EXPECT_EQ(empfohlenerName(grafikArt::punkt), "A");
}

// The used names are one set for all kinds, so ka is lost to polygons whatever kind of object took
// it.
TEST_F(NamenTest, KreisnameNimmtDenNamenAuchDenPolygonenWeg) {
    namenReservieren("ka");
    EXPECT_EQ(empfohlenerName(grafikArt::polygon), "kb");
}

// As soon as fewer than two pool names are free, a spare name joins the candidates and the counter
// moves, even if the pool name wins. With only frml9 free, yy101 is drawn but frml9 sorts first.
// The next question therefore starts at yy102, and each further one counts on, though nothing was
// reserved.
TEST_F(NamenTest, ErsatznamenWennDerPoolErschoepftIst) {
    for (int i = 0; i <= 8; ++i) namenReservieren("frml" + std::to_string(i));
    EXPECT_EQ(empfohlenerName(grafikArt::formel), "frml9");
    EXPECT_EQ(ersatznummer, 101);
    namenReservieren("frml9");
    EXPECT_EQ(empfohlenerName(grafikArt::formel), "yy102");
    EXPECT_EQ(empfohlenerName(grafikArt::formel), "yy103");
}

// The first nine questions find at least two free names and leave the counter at 100. The tenth
// finds only frml9 and uses up number 101, so the eleventh gets yy102.
TEST_F(NamenTest, ElfterFormelnameAufLeeremSpeicherIstYy102) {
    std::string name;
    for (int i = 0; i < 11; ++i) {
        name = empfohlenerName(grafikArt::formel);
        namenReservieren(name);
    }
    EXPECT_EQ(name, "yy102");
}

// The smallest candidate in text order wins, so yy101 is chosen although z is still free in the
// pool.
TEST_F(NamenTest, ErsatznameSortiertVorZ) {
    for (const std::string& n : empfohleneGeradenNamen)
        if (n != "z") namenReservieren(n);
    EXPECT_EQ(empfohlenerName(grafikArt::gerade), "yy101");
}

// Capital letters sort before small ones, so the last point name beats the spare name. The counter
// moves all the same.
TEST_F(NamenTest, LetzterPunktnameZ99KommtVorDemErsatznamen) {
    for (const std::string& n : empfohlenePunktNamen)
        if (n != "Z99") namenReservieren(n);
    EXPECT_EQ(empfohlenerName(grafikArt::punkt), "Z99");
    EXPECT_EQ(ersatznummer, 101);
}

// The counter skips spare names that are already in use, here two of them, and the name it stops
// at is proposed but not reserved.
TEST_F(NamenTest, ErsatznameIstNieSchonVergeben) {
    for (const std::string& n : empfohleneAbbildungNamen) namenReservieren(n);
    namenReservieren("yy101");
    namenReservieren("yy102");
    const std::string n = empfohlenerName(grafikArt::abbildung);
    EXPECT_EQ(n, "yy103");
    EXPECT_EQ(verbrauchteNamen.count(n), 0u);
}

TEST_F(NamenTest, NextFreeNameUndReservieren) {
    EXPECT_EQ(nextFreeName("S"), "S0");
    namenReservieren("S0");
    namenReservieren("S1");
    EXPECT_EQ(nextFreeName("S"), "S2");
    // The single underscore cannot be reserved; the call leaves the set of used names as it was.
    namenReservieren("_");
    EXPECT_EQ(verbrauchteNamen.count("_"), 0u);
}

TEST_F(NamenTest, NameErlaubt) {
    namenReservieren("B");
    tVerteiler["#t"] = "B";
    // Letters without umlaut, digits, the underscore and the star are allowed. A leading # is
    // allowed if something without a further # follows it and the name is not bound yet; B fails
    // only because it is in use.
    const std::vector<std::pair<std::string, bool>> faelle = {
        {"C", true},  {"a_1*", true}, {"B", false},   {"", false},  {"A 1", false}, {"A-1", false},
        {"P.1", false}, {"Ä", false}, {"#1", true},   {"#", false}, {"##a", false}, {"#t", false},
    };
    for (const auto& [name, erwartet] : faelle) EXPECT_EQ(nameErlaubt(name), erwartet) << name;
    indizierteNamen.insert("B");
    EXPECT_TRUE(nameErlaubt("B"));
    // Unlocking lifts the ban on a name in use but not the rule about characters.
    indizierteNamen.insert("A-1");
    EXPECT_FALSE(nameErlaubt("A-1"));
}

TEST_F(NamenTest, NamenInZahlform) {
    // A number may have one sign, needs a digit before or after its single point, and needs digits
    // after an e. So 5. and .5 count, while a lone point, 1e and --1 do not.
    const std::vector<std::pair<std::string, bool>> faelle = {
        {"12", true},  {"3.0", true},  {".5", true},   {"5.", true},    {"-1", true},   {"+2", true},
        {"2e5", true}, {"1E-3", true}, {"007", true},  {"", false},     {".", false},   {"e5", false},
        {"1e", false}, {"1.2.3", false}, {"a1", false}, {"1a", false},  {"_1", false},  {"1e5x", false},
        {"--1", false}, {"1-2", false}, {"#1", false},
        // Too large for a double, yet a number token of the evaluator.
        {std::string(400, '9'), true}, {std::string(400, '9') + ".5", true},
    };
    for (const auto& [name, erwartet] : faelle) EXPECT_EQ(liestSichAlsZahl(name), erwartet) << name;
}

TEST_F(NamenTest, Taufname) {
    EXPECT_EQ(taufname("B", grafikArt::punkt), "B");
    punkt("B", 0, 0);
    // The wish is in use, so the first free point name replaces it.
    EXPECT_EQ(taufname("B", grafikArt::punkt), "A");
    indizierteNamen.insert("B");
    EXPECT_EQ(taufname("B", grafikArt::punkt), "B");
    EXPECT_EQ(taufname("", grafikArt::gerade), "a");
    // A wish with characters that are not allowed is replaced by a recommended name, not refused.
    for (const char* schlecht : {"A 1", "A-1", "P.1", "Ä"}) EXPECT_EQ(taufname(schlecht, grafikArt::punkt), "A");
    // An unlocked name is kept even when its characters are not allowed.
    indizierteNamen.insert("A-1");
    EXPECT_EQ(taufname("A-1", grafikArt::punkt), "A-1");
}

TEST_F(NamenTest, EntsperrterPunktWirdNichtUnterSeinenNutzernZuEinerGeraden) {
    punkt("P", 0, 0);
    punkt("Q", 3, 4);
    genStrecke("s", "P", "Q");
    indiziere("P");
    ASSERT_TRUE(istIndiziert("P"));
    // Redefining the point stays possible; another kind under the name would orphan the segment.
    EXPECT_EQ(taufname("P", grafikArt::punkt), "P");
    EXPECT_EQ(taufname("P", grafikArt::gerade), "a");
    // An unlocked name that nothing uses may change its kind.
    punkt("R", 1, 1);
    indiziere("R");
    EXPECT_EQ(taufname("R", grafikArt::kreis), "R");
}

TEST_F(NamenTest, TaufnameBindetFreienTempNamen) {
    EXPECT_EQ(taufname("#t", grafikArt::kreis), "k0");
    EXPECT_EQ(tVerteiler.at("#t"), "k0");
    // Binding #t to k0 did not reserve k0; this does, as creating the circle would.
    namenReservieren("k0");
    // The temporary name is bound by now and so no longer free. The call proposes another name,
    // but the binding stays at k0.
    EXPECT_EQ(taufname("#t", grafikArt::kreis), "k1");
    EXPECT_EQ(tVerteiler.at("#t"), "k0");
}

TEST_F(NamenTest, SternUndKreuzfrei) {
    // The star is added to names of up to two characters; from three on the name comes back
    // unchanged.
    EXPECT_EQ(stern("A"), "A*");
    EXPECT_EQ(stern("AB"), "AB*");
    EXPECT_EQ(stern("ABC"), "ABC");
    EXPECT_EQ(stern(""), "*");
    EXPECT_FALSE(istKreuzfrei("a#b"));
    EXPECT_TRUE(istKreuzfrei("ab"));
    EXPECT_TRUE(istKreuzfrei(""));
}

TEST_F(NamenTest, FreieTempNamen) {
    // After the # letters, digits and the point are allowed but no underscore, the reverse of
    // ordinary names, where P.1 is refused and a_1* is allowed.
    for (const char* frei : {"#a1", "#1.5", "#A.b"}) EXPECT_TRUE(istFreierTempName(frei)) << frei;
    for (const char* nicht : {"#", "a#", "#a_1", "#a b", "##a", "#ä", ""})
        EXPECT_FALSE(istFreierTempName(nicht)) << nicht;
    tVerteiler["#a1"] = "A";
    EXPECT_FALSE(istFreierTempName("#a1"));
}

TEST_F(NamenTest, OhneKreuzStripUndCheck) {
    EXPECT_EQ(ohneKreuz("#abc"), "abc");
    EXPECT_EQ(ohneKreuz("#"), "#");
    EXPECT_EQ(ohneKreuz("abc"), "abc");
    // Only one leading # is taken off, and a lone # is kept, so the result never becomes empty
    // here.
    EXPECT_EQ(ohneKreuz("##a"), "#a");
    tVerteiler["#t"] = "A";
    EXPECT_EQ(stripNamen("#t"), "A");
    EXPECT_EQ(stripNamen("B"), "B");
    // checkNamen returns a bound temporary name as it is. An unbound one is bound to the
    // recommended name, and that real name is returned, still without being reserved.
    EXPECT_EQ(checkNamen("#t", grafikArt::punkt), "#t");
    EXPECT_EQ(checkNamen("#u", grafikArt::gerade), "a");
    EXPECT_EQ(tVerteiler.at("#u"), "a");
    EXPECT_EQ(verbrauchteNamen.count("a"), 0u);
}

TEST_F(NamenTest, FreigabeUndListe) {
    EXPECT_EQ(alletempVarsAnzeigen(), "");
    tVerteiler["#a"] = "A";
    tVerteiler["#b"] = "B";
    EXPECT_EQ(alletempVarsAnzeigen(), " (#a : A)  (#b : B) ");
    namenReservieren("#a");
    texte["#b"] = "x";
    // Giving a temporary name free removes its binding, its reservation and a text stored under
    // it.
    gibFrei("#a, #b");
    EXPECT_TRUE(tVerteiler.empty());
    EXPECT_EQ(verbrauchteNamen.count("#a"), 0u);
    EXPECT_TRUE(texte.empty());
    // An unknown temporary name is passed over without a refusal.
    gibFrei("#z");
    EXPECT_TRUE(lok);
    tVerteiler["#c"] = "C";
    namenReservieren("C");
    alletVsFreigeben();
    EXPECT_TRUE(tVerteiler.empty());
    // Releasing the temporary names leaves the real names they stood for in use.
    EXPECT_EQ(verbrauchteNamen.count("C"), 1u);
}

TEST_F(NamenTest, PunktBetextung) {
    punkt("A", 0, 0);
    gerade("g", 1, 0, 0);
    // A name that is no point gets no text; the line says so without refusing.
    lok = true;
    punktBetextung("g", "Text");
    EXPECT_TRUE(texte.empty());
    EXPECT_TRUE(lok);
    EXPECT_TRUE(leerlauf);
    EXPECT_EQ(message, "g ist kein Punkt; es wurde kein Text angebracht.");
    // This marker would be overwritten if attaching or removing a text wrote a message.
    message = "vorher";
    punktBetextung("A", "Hallo");
    EXPECT_EQ(texte.at("A"), "Hallo");
    EXPECT_EQ(punktListe.at("A").vision, darstellung::verborgen);
    punktBetextung("A", "");
    EXPECT_EQ(texte.count("A"), 0u);
    // Attaching a text hides the point, and an empty text removes the text without showing the
    // point again.
    EXPECT_EQ(punktListe.at("A").vision, darstellung::verborgen);
    EXPECT_EQ(message, "vorher");
    alleTexteLoeschen();
    EXPECT_TRUE(texte.empty());
}

TEST_F(NamenTest, Entsperren) {
    punkt("A", 0, 0);
    punkt("B", 1, 0);
    punkt("C", 0, 1);
    dreieck("d00", "A", "B", "C");
    gerade("g1", 1, 0, 0);
    strecke("s", "A", "B");
    klumpen("K", {"s"});
    zw::index["z1"] = grafikArt::formel;
    namenReservieren("z1");

    // A can be unlocked although the triangle and the segment are built on it.
    indiziere("A, g1");
    EXPECT_EQ(message, "Entsperrt: A  g1  ");
    EXPECT_EQ(indizierteNamen, (std::set<std::string>{"A", "g1"}));

    // A formula is left out without a refusal; only the empty list in the message tells that
    // nothing was unlocked.
    indiziere("z1");
    EXPECT_EQ(message, "Entsperrt: ");
    EXPECT_TRUE(lok);
    EXPECT_EQ(indizierteNamen.count("z1"), 0u);

    indiziere("s");
    EXPECT_EQ(indizierteNamen.count("s"), 0u);
    // The call before did not unlock segment s, which cluster K holds. Once s is in the set, the
    // same call reports it as unlocked.
    indizierteNamen.insert("s");
    indiziere("s");
    EXPECT_EQ(message, "Entsperrt: s  ");
}

TEST_F(NamenTest, PunktNameNimmtDenNaechstenPunktUnterEins) {
    EXPECT_EQ(punktName(0, 0), "A");
    punkt("A", 0, 0);
    // The distance must be below 1: at exactly 1 the point A no longer counts and the next free
    // name is proposed.
    EXPECT_EQ(punktName(1.0, 0), "B");
    EXPECT_EQ(punktName(0.999, 0), "A");
    punkt("B", 0.5, 0);
    // Both points are in reach, A at 0.4 and B at 0.1, and the nearer one wins.
    EXPECT_EQ(punktName(0.4, 0), "B");
}

TEST_F(NamenTest, PraefixSammlungen) {
    for (const char* n : {"P", "P1", "PQ", "p1"}) punkt(n, 0, 0);
    gerade("Pg", 1, 0, 0);
    // Each call replaces the collection of the one before. The prefix distinguishes capital from
    // small letters, so p1 is missing here, and an empty prefix matches every name.
    sammleAlphaPunktNamen("P");
    EXPECT_EQ(alphaNamen, (std::set<std::string>{"P", "P1", "PQ"}));
    sammleAlphaNamen("P");
    EXPECT_EQ(alphaNamen, (std::set<std::string>{"P", "P1", "PQ", "Pg"}));
    sammleAlphaPunktNamen("p");
    EXPECT_EQ(alphaNamen, (std::set<std::string>{"p1"}));
    sammleAlphaNamen("");
    EXPECT_EQ(alphaNamen.size(), 5u);
}

TEST_F(NamenTest, NaechsteZeilennummer) {
    aktualisiereZeilennummer();
    EXPECT_EQ(neueZeilenNr, 1);
    zeileErsetzen(1, CodeZeile(Befehl::punktX));
    zeileErsetzen(2, CodeZeile(Befehl::punktX));
    aktualisiereZeilennummer();
    EXPECT_EQ(neueZeilenNr, 3);
    EXPECT_TRUE(lok);
}

TEST_F(NamenTest, VolleListeRuehrtDieLetzteEndzeileNichtAn) {
    // With 498 lines entered the next number is 499, the entry that has to keep the end line. The
    // list therefore counts as full one entry early, and the call refuses instead of handing out
    // that place.
    for (int i = 1; i <= 498; ++i) zeileErsetzen(static_cast<std::size_t>(i), CodeZeile(Befehl::punktX));
    aktualisiereZeilennummer();
    EXPECT_EQ(neueZeilenNr, 499);
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Konstruktionsliste ist voll: es kann keine weitere Anweisung eingetragen werden.");
    EXPECT_EQ(codeFeld[499].befehl(), Befehl::endzeile);
}

TEST_F(NamenTest, FremdeNamenZwischenDenPoolnamenStoerenDieWahlNicht) {
    // These names sort before, between and after A and B without belonging to the pool. Counting
    // them as pool names taken would shift the choice; only A and B are gone, so C is next.
    for (const char* n : {"#x", "0", "A", "A0", "A1", "A2", "A3", "A4", "A5", "A6", "B", "Ba", "Bb"})
        namenReservieren(n);
    EXPECT_EQ(empfohlenerName(grafikArt::punkt), "C");
    // With 101 to 399 in use, the counter has to run to 400 in one question. That happens only at
    // the end: x, y and z are left at first, and once x and y are gone z is alone, so a spare name
    // is drawn and sorts before it.
    for (int i = 101; i < 400; ++i) namenReservieren("yy" + std::to_string(i));
    for (const std::string& n : empfohleneGeradenNamen)
        if (n < "x") namenReservieren(n);
    EXPECT_EQ(empfohlenerName(grafikArt::gerade), "x");
    namenReservieren("x");
    EXPECT_EQ(empfohlenerName(grafikArt::gerade), "y");
    namenReservieren("y");
    EXPECT_EQ(empfohlenerName(grafikArt::gerade), "yy400");
}

// The choice at the edges of the pools: which names are in use (the whole pool but some, plus extra
// names), the name chosen, and the spare counter afterwards.
TEST_F(NamenTest, EmpfohleneNamenAnDenGrenzenDerPools) {
    struct Fall {
        grafikArt art;
        // No value leaves the pool untouched, while an empty set puts the whole pool in use.
        std::optional<std::set<std::string>> poolAusser;  // the whole pool is in use but these
        std::vector<std::string> belegt;
        std::string erwartet;
        int zaehler;
    };
    const std::vector<std::string> aBisP = {"A", "B", "C", "D", "E", "F", "G", "H",
                                            "I", "J", "K", "L", "M", "N", "O", "P"};
    std::vector<std::string> aBisO(aBisP.begin(), aBisP.end() - 1);
    // The counter tells whether a spare name was drawn. With ka and kz free it stays at 100. With
    // only qz free it moves to 101 although qz is chosen. With yy101 in use it passes on to 102,
    // and for the mappings it stops in the gap at 103, before the used yy104.
    const std::vector<Fall> faelle = {
        {grafikArt::punkt, std::nullopt, aBisP, "P00", 100},
        {grafikArt::punkt, std::nullopt, aBisO, "P", 100},
        {grafikArt::punkt, std::nullopt, {"Z", "AA", "A0", "#a"}, "A", 100},
        {grafikArt::gerade, std::nullopt, {"a", "b", "c", "d", "e", "f", "g"}, "g1", 100},
        {grafikArt::strahl, std::nullopt, {"a", "b", "c", "d", "e", "f", "g", "g1"}, "g10", 100},
        {grafikArt::strecke, std::set<std::string>{"g2", "h"}, {}, "g2", 100},
        {grafikArt::gerade, std::set<std::string>{"z"}, {}, "yy101", 101},
        {grafikArt::kreis, std::nullopt, {"k0", "k1"}, "k10", 100},
        {grafikArt::kreis, std::set<std::string>{"ka", "kz"}, {}, "ka", 100},
        {grafikArt::polygon, std::nullopt, {"ka"}, "kb", 100},
        {grafikArt::klumpen, std::set<std::string>{"qz"}, {}, "qz", 101},
        {grafikArt::punkt, std::set<std::string>{"Z99"}, {}, "Z99", 101},
        {grafikArt::dreieck, std::set<std::string>{"d99"}, {"yy101"}, "d99", 102},
        {grafikArt::formel, std::set<std::string>{"frml9"}, {}, "frml9", 101},
        {grafikArt::folge, std::set<std::string>{}, {}, "yy101", 101},
        {grafikArt::abbildung, std::set<std::string>{}, {"yy101", "yy102", "yy104"}, "yy103", 103},
    };
    for (const Fall& f : faelle) {
        // Each case needs an empty set of used names and the counter back at 100, or the numbers
        // expected would depend on the cases before.
        resetAll();
        if (f.poolAusser)
            for (const std::string& n : namenPool(f.art))
                if (f.poolAusser->count(n) == 0) namenReservieren(n);
        for (const std::string& n : f.belegt) namenReservieren(n);
        EXPECT_EQ(empfohlenerName(f.art), f.erwartet) << rawValue(f.art) << " " << f.erwartet;
        EXPECT_EQ(ersatznummer, f.zaehler) << rawValue(f.art) << " " << f.erwartet;
    }
}

// The free pool names that the used names keep must match a plain count of the pool through every
// kind of change: filling a pool up to its last names, freeing names, foreign and spare names in use,
// and emptying the set.
TEST_F(NamenTest, EmpfohlenerNameStimmtMitDemAbzaehlenDesPoolsUeberein) {
    // One kind for each pool.
    const std::vector<grafikArt> arten = {grafikArt::punkt,   grafikArt::gerade,  grafikArt::kreis,
                                          grafikArt::polygon, grafikArt::dreieck, grafikArt::formel,
                                          grafikArt::abbildung};
    // The reference for the choice: it walks the whole pool, adds a spare name if fewer than two
    // names are free, and takes the smallest. It moves the counter it is given, not the store's.
    auto abgezaehlt = [](grafikArt art, int& zaehler) {
        std::set<std::string> kandidaten;
        for (const std::string& n : namenPool(art))
            if (verbrauchteNamen.count(n) == 0) kandidaten.insert(n);
        if (kandidaten.size() < 2) {
            std::string ersatz;
            do ersatz = "yy" + std::to_string(++zaehler);
            while (verbrauchteNamen.count(ersatz) != 0);
            kandidaten.insert(ersatz);
        }
        return *kandidaten.begin();
    };
    std::string ersterFehler;
    int vergleiche = 0;
    auto vergleicheAlle = [&] {
        for (grafikArt art : arten) {
            // The counter is copied before the store is asked, because empfohlenerName moves the
            // original.
            int zaehler = ersatznummer;
            const std::string erwartet = abgezaehlt(art, zaehler);
            const std::string gewaehlt = empfohlenerName(art);
            ++vergleiche;
            // Only the first difference is kept, as later ones may merely follow from it; it also
            // ends the rounds.
            if (ersterFehler.empty() && (gewaehlt != erwartet || zaehler != ersatznummer))
                ersterFehler = rawValue(art) + ": " + gewaehlt + " statt " + erwartet;
        }
    };
    // The fixed seed makes the generator give the same numbers in each run, so that a failure can
    // be repeated.
    std::mt19937 zufall(20261214);
    const std::vector<std::string> fremde = {"Z", "g0", "h0", "AA", "k100", "d100", "frml10", "#t", "_x"};
    // Each pool in turn is filled up to its last few names, then half emptied again.
    for (int runde = 0; runde < 4 * 7 && ersterFehler.empty(); ++runde) {
        // Seven rounds visit each pool once. Rounds 0 to 6 and 14 to 20 fill the pools, 7 to 13
        // and 21 to 27 free names again.
        const std::set<std::string>& pool = namenPool(arten[static_cast<std::size_t>(runde) % arten.size()]);
        std::vector<std::string> namen(pool.begin(), pool.end());
        std::shuffle(namen.begin(), namen.end(), zufall);
        if ((runde / 7) % 2 == 0) {
            const std::size_t frei = zufall() % 4;
            // From 0 to 3 names stay free, which covers both sides of the limit of two. Adding
            // frei to i avoids an unsigned subtraction that could wrap.
            for (std::size_t i = 0; i + frei < namen.size(); ++i) {
                namenReservieren(namen[i]);
                // Near the end of the pool each step is compared, since the choice changes its
                // manner there; before that a comparison comes about once in 128 steps, as each
                // one counts all seven pools.
                if (namen.size() - i < 6 || zufall() % 128 == 0) vergleicheAlle();
            }
            namenReservieren(fremde[zufall() % fremde.size()]);
            // A spare name one to three numbers ahead is put in use, so that the counter has to
            // step over it.
            namenReservieren("yy" + std::to_string(ersatznummer + 1 + static_cast<int>(zufall() % 3)));
            vergleicheAlle();
            // The first comparison may have moved the counter, so the second starts from a
            // different number with the same names in use.
            vergleicheAlle();
        } else {
            for (std::size_t i = 0; i < namen.size() / 2; ++i) {
                // The names were shuffled, so this frees a random half; erasing a name that is not
                // in use changes nothing.
                verbrauchteNamen.erase(namen[i]);
                if (zufall() % 64 == 0) vergleicheAlle();
            }
            verbrauchteNamen.erase(fremde[zufall() % fremde.size()]);
            vergleicheAlle();
        }
    }
    verbrauchteNamen.clear();
    vergleicheAlle();
    EXPECT_EQ(ersterFehler, "");
    // Most comparisons depend on chance, so this makes sure that enough of them took place for the
    // empty error text to mean something.
    EXPECT_GT(vergleiche, 500);
}

TEST_F(NamenTest, EntsperrenGibtDenLeerenNamenNichtFrei) {
    gerade("g1", 1, 0, 0);
    // The comma leaves an empty second name. If it were unlocked, taufname would keep the empty
    // wish, as it keeps any unlocked name, and an object could end up without a name.
    indiziere("g1,");
    EXPECT_EQ(message, "Entsperrt: g1  ");
    EXPECT_EQ(indizierteNamen, (std::set<std::string>{"g1"}));
    EXPECT_EQ(taufname("", grafikArt::punkt), "A");
    EXPECT_FALSE(nameErlaubt(""));
}
