/*
 * Checks zeige, which looks a name up in index and describes the object in one German sentence,
 * followed where they apply by bindings, temporary names, a measured value or a comment. Most
 * formulas are evaluated while they are described, and this runs through the shared lok and
 * message: a failed value can leave lok false, and a measurement leaves its sentence in message.
 * Tests therefore set both before the call they examine. Listing and logging show the same values
 * without that trace, and the last test compares the store before and after every description.
 */
#include <gtest/gtest.h>

#include "support/fixture.h"
#include "support/objekte.h"
#include "support/speicherabdruck.h"

using namespace zw;
using namespace zw::test;

namespace {
class ZeigeTest : public ZwTest {
protected:
    // A formula with its operands and the sentence that shows it.
    struct FormelFall {
        std::string name;
        berechnung art;
        std::string x, y;
        std::string satz;
    };
    // All formulas are stored first, so that one may read another.
    static void pruefeSaetze(const std::vector<FormelFall>& faelle) {
        for (const FormelFall& f : faelle) lege(neueFormel(f.name, f.art, f.x, f.y));
        for (const FormelFall& f : faelle) EXPECT_EQ(zeige(f.name), f.satz) << f.name;
    }
};
}  // namespace

TEST_F(ZeigeTest, PunktMitGerundetenKoordinaten) {
    lege(Punkt("A", 1, -2));
    EXPECT_EQ(zeige("A"), "A ist der Punkt (1.00, -2.00).");
    // dezimalen is read at the moment of describing, so the stored point needs no change to be
    // shown with fewer digits.
    dezimalen = 0;
    EXPECT_EQ(zeige("A"), "A ist der Punkt (1, -2).");
}

TEST_F(ZeigeTest, PunktNenntBindungenUndTempNamen) {
    lege(Punkt("A", 0, 0));
    lege(Punkt("B", 1, 0));
    lege(Strecke("s", "A", "B"));
    // Every bound name is followed by a comma and a space, the last one included, so the text ends
    // with both.
    EXPECT_EQ(zeige("A"), "A ist der Punkt (0.00, 0.00). Bindung an: Strecke s, ");

    // C has the same coordinates as A yet shows no binding to s: bindings go by name, not by
    // position.
    lege(Punkt("C", 0, 0));
    tVerteiler["#t"] = "C";
    tVerteiler["#u"] = "C";
    // tVerteiler is searched from value back to key. All keys that hold C are listed, and this
    // one, which holds A, must not show up in the text for C.
    tVerteiler["#v"] = "A";
    EXPECT_EQ(zeige("C"), "C ist der Punkt (0.00, 0.00). gehört zur tempVar #t . gehört zur tempVar #u .");
}

TEST_F(ZeigeTest, StringFeld2StringOhneWiederholungen) {
    // Each distinct string appears once, in order of first appearance, with the separator behind
    // it. Two empty strings therefore leave a single separator.
    EXPECT_EQ(stringFeld2String({"a", "b", "a"}), "a, b, ");
    EXPECT_EQ(stringFeld2String({}), "");
    EXPECT_EQ(stringFeld2String({"", ""}), ", ");
}

TEST_F(ZeigeTest, JedeArtHatIhrenSatz) {
    lege(Gerade("g", 1, -1, 0));
    lege(Strecke("s", "A", "B"));
    lege(Strahl("r", "A", "B"));
    Kreis bogen("b", "M", 2);
    // The angles make this a partial circle, but the sentence does not mention them: b reads just
    // like k.
    bogen.startWinkel = 30;
    bogen.endWinkel = 90;
    lege(Kreis("k", "M", 2));
    lege(bogen);
    lege(Dreieck("d", "A", "B", "C"));
    lege(Polygon("p", {"A", "B", "C", "A"}));
    // Given as B, A and shown as {A, B}: the members appear sorted, not in the order of entry.
    lege(Klumpen("K", {"B", "A"}));
    lege(Klumpen("L", {}));
    lege(Zahlfolge("f", {}));
    lege(Zahlfolge("h", {1, 2.5, 3}));
    lege(Abbildung("v", abbArt::verschiebung, "A", "B"));

    EXPECT_EQ(zeige("g"), "g ist die Gerade mit der Gleichung 1.00x + -1.00y = 0.00.");
    EXPECT_EQ(zeige("s"), "s ist die Strecke zwischen A und B");
    EXPECT_EQ(zeige("r"), "r ist der Strahl von A durch B");
    EXPECT_EQ(zeige("k"), "k ist der Kreis um M mit Radius 2.0.");
    EXPECT_EQ(zeige("b"), "b ist der Kreis um M mit Radius 2.0.");
    // The radius ignores dezimalen and keeps its own number form, so k reads the same as before.
    dezimalen = 5;
    EXPECT_EQ(zeige("k"), "k ist der Kreis um M mit Radius 2.0.");
    EXPECT_EQ(zeige("d"), "d ist ein Dreieck mit den Ecken  A, B und C.");
    EXPECT_EQ(zeige("p"), " p mit Eckenfolge [A,B,C,A]  ist ein Polygon  .");
    EXPECT_EQ(zeige("K"), " K = {A, B} ist ein Klumpen .");
    EXPECT_EQ(zeige("L"), " L = } ist ein Klumpen .");
    EXPECT_EQ(zeige("f"), "f ist die leere Folge [].");
    EXPECT_EQ(zeige("h"), "h ist die  Folge [1.0, 2.5, 3.0].");
    EXPECT_EQ(zeige("v"), abbildungListe.at("v").alsString());
    // The line above compares two texts from the same source; this one also fixes how the sentence
    // has to begin.
    EXPECT_EQ(zeige("v").rfind("v ist die ", 0), 0u);
}

TEST_F(ZeigeTest, NichtFormelnLassenLokUndLeereMessage) {
    lege(Punkt("A", 0, 0));
    lege(Zahlfolge("f", {1}));
    // Both starting values are needed: a zeige that simply set lok to true or to false would pass
    // with one of them and fail with the other.
    for (bool vorher : {true, false}) {
        lok = vorher;
        message = "alt";
        zeige("A");
        EXPECT_EQ(message, "");
        EXPECT_EQ(lok, vorher);
        message = "alt";
        zeige("f");
        EXPECT_EQ(message, "");
        EXPECT_EQ(lok, vorher);
    }
}

TEST_F(ZeigeTest, KommentarFolgtOhneZwischenraum) {
    lege(Strecke("s", "A", "B"));
    // The comment is appended as it stands, so a space between the sentences would have to be part
    // of the comment itself.
    kommentare["s"] = "Sie ist kurz.";
    EXPECT_EQ(zeige("s"), "s ist die Strecke zwischen A und BSie ist kurz.");
}

TEST_F(ZeigeTest, UnbekannterNamePiepstUndIgnoriertKommentar) {
    kommentare["Q"] = "Kommentar";
    lok = false;
    message = "alt";
    EXPECT_EQ(zeige("Q"), "Es gibt kein geometrisches Objekt mit dem Namen  Q.");
    // piepser counts the beeps: one for each request that finds nothing, the empty name below
    // included.
    EXPECT_EQ(plattform->piepser, 1);
    EXPECT_EQ(message, "");
    EXPECT_FALSE(lok);
    EXPECT_EQ(zeige(""), "Es gibt kein geometrisches Objekt mit dem Namen  .");
    EXPECT_EQ(plattform->piepser, 2);
}

// The store can leave a name in index whose record is gone: it reads as unknown, and the lookup
// must not create an empty record on the way.
TEST_F(ZeigeTest, VerwaisterIndexNameGiltAlsUnbekannt) {
    for (auto art : {grafikArt::punkt, grafikArt::gerade, grafikArt::strecke, grafikArt::kreis, grafikArt::polygon,
                     grafikArt::dreieck, grafikArt::klumpen, grafikArt::strahl, grafikArt::formel,
                     grafikArt::abbildung, grafikArt::folge}) {
        // Each round gives the same name another kind, so every kind's lookup has to cope with a
        // missing record.
        zw::index["P"] = art;
        EXPECT_EQ(zeige("P"), "Es gibt kein geometrisches Objekt mit dem Namen  P.") << rawValue(art);
    }
    // One beep for each of the eleven kinds.
    EXPECT_EQ(plattform->piepser, 11);
    EXPECT_TRUE(punktListe.empty());
    EXPECT_TRUE(formelListe.empty());
    EXPECT_TRUE(zahlfolgenListe.empty());
}

TEST_F(ZeigeTest, ZahlenZeigenGetipptesOderGespeichertenWert) {
    lege(neueFormel("z", berechnung::zahl, "3.5", "", "", 3.5));
    // No a is stored, so 7.00 can only be the value kept with the formula; the term is not
    // calculated again. For z the typed text is already the number, and no value is added.
    lege(neueFormel("w", berechnung::zahl, "2*a", "", "", 7));
    EXPECT_EQ(zeige("z"), "z ist die Zahl 3.5 .");
    EXPECT_EQ(zeige("w"), "w ist die Zahl 2*a mit dem Wert 7.00.");
}

TEST_F(ZeigeTest, FormelnNachIhrerArt) {
    // Operands are kept as text and may be numbers or terms: 1+2 is worked out to 3.00 on
    // description. A comparison that does not hold, such as 3 <= 2, gains the word nicht; one that
    // holds leaves a second space in its place.
    pruefeSaetze({
        {"v", berechnung::kleinergleich, "1", "2", "v ist der  zutreffende Vergleich 1 <= 2."},
        {"n", berechnung::kleinergleich, "3", "2", "n ist der nicht zutreffende Vergleich 3 <= 2."},
        {"e", berechnung::gleich, "2", "2", "e ist der  zutreffende Vergleich 2 = 2."},
        {"f", berechnung::komplex, "1+2", "", "f ist die Formel 1+2 mit dem Wert 3.00."},
        {"c", berechnung::cos, "0", "", "c ist cos(0˚). Der Wert beträgt   1.00."},
        {"q", berechnung::wurzel, "4", "", "q ist die Wurzel aus 4. Der Wert beträgt  2.00."},
        {"m", berechnung::max, "1", "5", "m ist das Maximum von 5 und 1. Sein Wert beträgt   5.00."},
        {"b", berechnung::abs, "-2", "", "b ist der Betrag von -2˚. Der Wert beträgt   2.00."},
    });

    // The factor is the ratio of the radii, 3 / 2 = 1.5. The centre M does not have to exist for
    // that.
    lege(Kreis("k1", "M", 3));
    lege(Kreis("k2", "M", 2));
    // Unlike the factor, sine and exponential function follow this setting and show 1.0. The
    // operand of the sine is in degrees, so 90 gives 1.
    dezimalen = 1;
    pruefeSaetze({
        {"s", berechnung::sin, "90", "", "s ist sin(90˚). Der Wert beträgt   1.0."},
        {"x", berechnung::exp, "0", "", "x ist exp(0). Der Wert beträgt   1.0."},
        // The factor is a number text, untouched by the decimals.
        {"a", berechnung::aehnlichkeitsFaktor, "k1", "k2",
         "a ist der Ähnlichkeitsfaktor zwischen k1 und k2; er beträgt  1.5."},
    });
}

TEST_F(ZeigeTest, PunktbezogeneFormeln) {
    lege(Punkt("A", 1, 2));
    lege(Punkt("B", 4, 6));
    lege(Strecke("s", "A", "B"));
    lege(Klumpen("K", {"A", "B", "s"}));
    lege(Zahlfolge("F", {1, 2, 3}));
    // A is an end of s and counts as lying on it. From (1, 2) to (4, 6) the steps are 3 and 4, so
    // the distance is 5. The number of members is shown without decimals, and members of a
    // sequence are counted from 1, so the second of 1, 2, 3 is 2.
    pruefeSaetze({
        {"t", berechnung::istTeilVon, "A", "s", "t ist die zu bejahende Frage, ob der Punkt A auf s liegt."},
        {"a", berechnung::abstand, "A", "B", "a ist der Abstand von A zu B. Er beträgt 5.00."},
        {"x", berechnung::xwert, "A", "", "x ist der x-Wert (1. Koordinate) von A; er beträgt  1.00."},
        {"y", berechnung::ywert, "A", "", "y ist der y-Wert (2.Koordinate) von A ; er beträgt  2.00."},
        {"d", berechnung::klumpendicke, "K", "", "d ist die Anzahl der Elemente im Klumpen K ; sie beträgt 3."},
        {"g", berechnung::folgenglied, "F", "2", "g ist 2. Glied der Folge F. Sein Wert beträgt   2.00."},
    });
}

// A calculation that fails has no value: its sentence says so instead of showing a 0.
TEST_F(ZeigeTest, FehlschlagendeFormelZeigtKeineNull) {
    lege(neueFormel("t", berechnung::istTeilVon, "X", "s"));
    lege(neueFormel("a", berechnung::abstand, "X", "Y"));
    lege(neueFormel("x", berechnung::xwert, "X"));
    lok = true;
    EXPECT_EQ(zeige("t"), "t ist die Frage, ob der Punkt X auf s liegt; sie lässt sich nicht beantworten.");
    EXPECT_EQ(zeige("a"), "a ist der Abstand von X zu Y.");
    // The two descriptions above may have left lok false; only after this reset does the check
    // below prove that the failed x-value clears it.
    lok = true;
    EXPECT_EQ(zeige("x"), "x ist der x-Wert (1. Koordinate) von X; er lässt sich nicht ermitteln.");
    EXPECT_FALSE(lok);

    // Each form of the value says so in its own way; a factor that always counts as found keeps its 0.
    lege(neueFormel("d", berechnung::klumpendicke, "X"));
    lege(neueFormel("v", berechnung::kleinergleich, "X", "1"));
    lege(neueFormel("f", berechnung::aehnlichkeitsFaktor, "X", "Y"));
    lok = true;
    EXPECT_EQ(zeige("d"), "d ist die Anzahl der Elemente im Klumpen X ; sie lässt sich nicht ermitteln.");
    EXPECT_FALSE(lok);
    // lok is still false from the previous formula, and the comparison nevertheless gets its own
    // sentence.
    EXPECT_EQ(zeige("v"), "v ist der Vergleich X <= 1; er lässt sich nicht auswerten.");
    // Without this reset the check below would see the failure of the earlier formulas instead of
    // the outcome for f.
    lok = true;
    EXPECT_EQ(zeige("f"), "f ist der Ähnlichkeitsfaktor zwischen X und Y; er beträgt  0.0.");
    EXPECT_TRUE(lok);
}

// The four measurement kinds leave the measurement's own sentence in message, and the description
// carries it after its own sentence, so that it shows the value wherever it is shown.
TEST_F(ZeigeTest, MessungenHinterlassenIhrenSatzUndZeigenIhn) {
    // A right angle at A with legs 3 and 4: the area is 3 * 4 / 2 = 6, the angle B, A, C with its
    // vertex in the middle is 90 degrees, and s has length 3, which is also its diameter.
    lege(Punkt("A", 0, 0));
    lege(Punkt("B", 3, 0));
    lege(Punkt("C", 0, 4));
    lege(Strecke("s", "A", "B"));
    lege(Dreieck("d", "A", "B", "C"));
    lege(neueFormel("i", berechnung::inhalt, "d"));
    lege(neueFormel("l", berechnung::laenge, "s"));
    lege(neueFormel("w", berechnung::winkel, "B", "A", "C"));
    lege(neueFormel("m", berechnung::durchmesser, "s"));
    lege(neueFormel("q", berechnung::laenge, "weg"));

    struct Fall {
        std::string name;
        std::string satz;
        // The same measurement, called directly. It gives the reference for what zeige should
        // leave in message and lok.
        std::function<void()> messung;
        std::string ergebnis;
    };
    const std::vector<Fall> faelle = {
        {"i", "i ist der Inhalt von d. ", [] { calcInhalt("d"); }, "Der Inhalt des Dreiecks d beträgt 6.0."},
        {"l", "l ist die Länge von s.", [] { calcLaenge("s"); }, "Die Strecke s hat die Länge 3.00."},
        {"w", "w ist der Winkel B,A,C.", [] { calcWinkelweite("B", "A", "C"); },
         "Der Winkel (B,A,C) hat die Weite 90.0º."},
        {"m", "m ist der Durchmesser von s.", [] { calcDurchmesser("s"); }, "Die Strecke s hat die Länge 3.00."},
        // Without a value the description says why.
        {"q", "q ist die Länge von weg.", [] { calcLaenge("weg"); },
         "Ein geometrisches Objekt namens weg ist nicht bekannt."},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        lok = true;
        const std::string text = zeige(f.name);
        // Both values are copied at once, because the direct measurement further down overwrites
        // message and lok.
        const std::string nachZeige = message;
        const bool lokNachZeige = lok;
        EXPECT_EQ(nachZeige, f.ergebnis);
        // Exactly one space joins the two sentences. The one for i already ends in a space, so
        // none is added there.
        EXPECT_EQ(text, f.satz + (f.satz.back() == ' ' ? "" : " ") + f.ergebnis);
        message = "";
        // The direct measurement has to start from the same state as zeige did, or the comparison
        // of lok would say nothing.
        lok = true;
        f.messung();
        EXPECT_EQ(nachZeige, message);
        EXPECT_EQ(lokNachZeige, lok);
        // The listing's line carries the same sentence and changes neither flag nor text.
        lok = true;
        message = "alt";
        EXPECT_EQ(messSatz(formelListe.at(f.name)), f.ergebnis);
        EXPECT_TRUE(lok);
        EXPECT_EQ(message, "alt");
    }

    // The protocol line writes description and value; one without a value is logged with the reason
    // and leaves the run going.
    protokoll.clear();
    lok = true;
    insProtokoll("l");
    insProtokoll("q");
    EXPECT_TRUE(lok);
    // Here message stays empty, whereas zeige leaves the measured sentence in it.
    EXPECT_EQ(message, "");
    EXPECT_EQ(protokoll.text(), "\nl ist die Länge von s. Die Strecke s hat die Länge 3.00."
                         "\nq ist die Länge von weg. Ein geometrisches Objekt namens weg ist nicht bekannt.");
}

// Describing any object and listing every kind read the store and leave it as it was: no measurement
// registers and deletes scratch objects, takes a name from a pool or a spare name, or changes a display
// attribute. The store holds an object of every kind, made by program lines, and a formula of every
// calculation kind, the area of a convex and of a non-convex polygon among them.
TEST_F(ZeigeTest, BeschreibenUndAuflistenLassenDenSpeicherUnberuehrt) {
    // The order matters, because later lines use objects made by earlier ones: w reads z, ip reads
    // p, and fo adds ip and iq. In q the corner E at (2, 1) lies inside the line from B to D,
    // which passes x = 2 at height 1.5; that is what makes q non-convex.
    const CodeZeile zeilen[] = {
        CodeZeile(Befehl::punktX, {"A", "0", "0", ""}, {0, 0, 0}),
        CodeZeile(Befehl::punktX, {"B", "4", "0", ""}, {0, 0, 0}),
        CodeZeile(Befehl::punktX, {"C", "4", "3", ""}, {0, 0, 0}),
        CodeZeile(Befehl::punktX, {"D", "0", "3", ""}, {0, 0, 0}),
        CodeZeile(Befehl::punktX, {"E", "2", "1", ""}, {0, 0, 0}),
        CodeZeile(Befehl::punktX, {"#p", "1", "1", ""}, {0, 0, 0}),
        CodeZeile(Befehl::punktBetextung, {"", "E", "Mitte", ""}, {0, 0, 0}),
        CodeZeile(Befehl::geradeDurchGleichung, {"g", "1", "1", "1"}, {0, 0, 0}),
        CodeZeile(Befehl::strecke, {"s", "A", "B", ""}, {0, 0, 0}),
        CodeZeile(Befehl::strahl, {"r", "A", "C", ""}, {0, 0, 0}),
        CodeZeile(Befehl::kreis, {"k", "A", "2", ""}, {0, 0, 0}),
        CodeZeile(Befehl::bogen, {"b", "A", "B", "90"}, {0, 0, 0}),
        CodeZeile(Befehl::dreieck, {"d", "A,B,C", "", ""}, {0, 0, 0}),
        CodeZeile(Befehl::polygon, {"p", "A,B,C,D,A", "", ""}, {0, 0, 0}),
        CodeZeile(Befehl::polygon, {"q", "A,B,E,D,A", "", ""}, {0, 0, 0}),
        CodeZeile(Befehl::klumpen, {"K", "A,s,k", "", ""}, {0, 0, 0}),
        CodeZeile(Befehl::drehung, {"m", "A", "30", ""}, {0, 0, 0}),
        CodeZeile(Befehl::folge, {"Fo", "1,2,3", "", ""}, {0, 0, 0}),
        CodeZeile(Befehl::zahlOderFunktion, {"z", "2", "", ""}, {0, 0, 0}),
        CodeZeile(Befehl::zahlOderFunktion, {"w", "z*z", "", ""}, {0, 0, 1}),
        CodeZeile(Befehl::rechneInhalt, {"ip", "p", "", ""}, {0, 0, 1}),
        CodeZeile(Befehl::rechneInhalt, {"iq", "q", "", ""}, {0, 0, 1}),
        CodeZeile(Befehl::rechneInhalt, {"id", "d", "", ""}, {0, 0, 1}),
        CodeZeile(Befehl::rechneInhalt, {"ik", "k", "", ""}, {0, 0, 1}),
        CodeZeile(Befehl::rechneAbstand, {"ab", "A", "g", ""}, {0, 0, 2}),
        CodeZeile(Befehl::rechneDurchmesser, {"dm", "K", "", ""}, {0, 0, 3}),
        CodeZeile(Befehl::rechneLaenge, {"la", "q", "", ""}, {0, 0, 4}),
        CodeZeile(Befehl::rechneWinkel, {"wi", "B", "A", "C"}, {0, 0, 5}),
        CodeZeile(Befehl::rechneKleinergleich, {"kg", "z", "w", ""}, {0, 0, 7}),
        CodeZeile(Befehl::rechneIstTeilVon, {"tv", "A", "s", ""}, {0, 0, 8}),
        CodeZeile(Befehl::rechneAehnlichkeitsFaktor, {"af", "d", "d", ""}, {0, 0, 9}),
        CodeZeile(Befehl::rechneKlumpendicke, {"kd", "K", "", ""}, {0, 0, 10}),
        CodeZeile(Befehl::rechneXwert, {"xw", "C", "", ""}, {0, 0, 11}),
        CodeZeile(Befehl::rechneYwert, {"yw", "Fo", "", ""}, {0, 0, 12}),
        CodeZeile(Befehl::rechneGleich, {"gl", "z", "2", ""}, {0, 0, 13}),
        CodeZeile(Befehl::rechneFolgengliedWert, {"fg", "Fo", "2", ""}, {0, 0, 14}),
        CodeZeile(Befehl::rechneCos, {"co", "60", "", ""}, {0, 0, 245}),
        CodeZeile(Befehl::rechneSin, {"si", "30", "", ""}, {0, 0, 246}),
        CodeZeile(Befehl::rechneWurzel, {"wu", "w", "", ""}, {0, 0, 247}),
        CodeZeile(Befehl::rechneAbs, {"be", "-3", "", ""}, {0, 0, 257}),
        CodeZeile(Befehl::rechneMax, {"ma", "z", "w", ""}, {0, 0, 258}),
        CodeZeile(Befehl::rechneExp, {"ex", "1", "", ""}, {0, 0, 259}),
        CodeZeile(Befehl::rechneFormel, {"fo", "ip+iq", "", ""}, {0, 0, 6}),
    };
    for (const CodeZeile& z : zeilen) {
        z.codeAusfuehrung();
        // Checked after every line, since lok is shared and a later line could hide an earlier
        // failure. ASSERT stops the test here, as the comparisons mean little with an incomplete
        // store.
        ASSERT_TRUE(lok) << z.code2Text() << ": " << message;
    }
    indiziere("D");
    // The pools of recommended point, polygon and cluster names all but used up: a scratch object would
    // take a spare name and count it off.
    for (const auto* pool : {&empfohlenePunktNamen, &empfohlenePolygonNamen})
        for (auto n = std::next(pool->begin()); n != pool->end(); ++n) namenReservieren(*n);
    // p is the rectangle of 4 by 3, so its area is 12.
    ASSERT_EQ(formelListe.at("ip").wert(), 12);
    ASSERT_EQ(formelListe.at("iq").wert(), 0);

    // Taken only after the setup and the reserving of names, so that every later difference comes
    // from describing or listing.
    const std::string vorher = speicherAbdruck();
    // A copy of the names, because running over index itself would be unsound if a description
    // added or removed entries, the very thing this test is meant to notice.
    const std::vector<std::pair<std::string, grafikArt>> namen(zw::index.begin(), zw::index.end());
    for (const auto& [name, art] : namen) {
        EXPECT_FALSE(zeige(name).empty()) << name;
        // Compared after each single object, so that a failure names the description that caused
        // it.
        EXPECT_EQ(speicherAbdruck(), vorher) << "beim Beschreiben von " << name;
    }
    for (grafikArt art : {grafikArt::punkt, grafikArt::gerade, grafikArt::strecke, grafikArt::kreis, grafikArt::polygon,
                          grafikArt::dreieck, grafikArt::klumpen, grafikArt::strahl, grafikArt::formel,
                          grafikArt::abbildung, grafikArt::folge}) {
        // One call evaluates all formulas of the store in a row, so the listing is compared
        // separately from the single descriptions.
        EXPECT_FALSE(alleBeschreiben(art).empty()) << rawValue(art);
        EXPECT_EQ(speicherAbdruck(), vorher) << "beim Auflisten der Art " << rawValue(art);
    }
}
