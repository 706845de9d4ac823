// The text form of the program list, its reader and the construction files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "constructions/constructions.h"
#include "describe/describe.h"
#include "generators/generators.h"
#include "mappings/mappings.h"
#include "support/fixture.h"
#include "support/programm.h"

using namespace zw;
using namespace zw::test;

namespace {

// Checks that the program list codeFeld survives the way to "&"-separated text and back, first in
// memory through programmText() and ladeText(), then as Zir_ files through sichereKonstruktion()
// and ladeKonstruktion(). The functions under test work on global state: a load reports through
// lok and message and, on success, replaces codeFeld and moves neueZeilenNr. Many tests therefore
// fill the list with recognisable old content first, then look whether it was replaced or, after a
// refusal, left untouched. The last tests cover the rules for file names and for what counts as
// UTF-8 text.
const std::string endText = "&99&&&&&0.0&0.0&0.0&";

class Textform : public ZwTest {
protected:
    // Expected text of a program with one point line. Each line is a code, four texts and three
    // numbers, with "&" before, between and after them, so "&&" between two lines is the end of
    // one and the start of the next. The header count 4.0 goes with seven written lines here: the
    // header, the point and five end lines.
    std::string beispiel() {
        std::string s = "&99&&&&&4.0&0.0&0.0&&10&A&1&2&&0.0&0.0&0.0&";
        for (int i = 0; i < 5; ++i) s += endText;
        return s;
    }
};

TEST_F(Textform, EineZeile) {
    // Whole numbers are written with a decimal part, 0 as "0.0" and -1 as "-1.0", and an empty
    // text leaves two adjacent "&".
    EXPECT_EQ(cz2String(CodeZeile(Befehl::punktX, {"A", "1", "2", ""}, {0, 0, 0})), "&10&A&1&2&&0.0&0.0&0.0&");
    // gespeichert() takes the stored number itself, sign included, so a negative code can be put
    // straight into the text.
    EXPECT_EQ(cz2String(CodeZeile::gespeichert(-23, {"g", "h", "P", ""}, {0.1, 0.00001, -1})),
              "&-23&g&h&P&&0.1&1e-05&-1.0&");
}

TEST_F(Textform, DasBeispielByteFuerByteUndZurueck) {
    punktZeile(1, "A", "1", "2");
    auto [gut, text] = programmText();
    ASSERT_TRUE(gut);
    EXPECT_EQ(text, beispiel());
    // The count also stands in the header line of the list itself, not just in the returned text.
    EXPECT_EQ(codeFeld[0].nummer[0], 4);

    programmMit(16);
    ASSERT_EQ(neueZeilenNr, 17);
    ladeText(beispiel());
    EXPECT_TRUE(lok);
    EXPECT_EQ(codeFeld[1], CodeZeile(Befehl::punktX, {"A", "1", "2", ""}, {0, 0, 0}));
    for (int i = 2; i < programmZeilen; ++i) EXPECT_EQ(codeFeld[i], endZeile()) << i;
    EXPECT_EQ(neueZeilenNr, 2);
}

TEST_F(Textform, TexteUndZahlenKommenUnveraendertZurueck) {
    // Umlauts, a double space and a semicolon must come back byte for byte; "&" is the separator
    // and has its own test.
    gespeicherteZeile(1, -23, {"Größe", "a b  c", "Äpfel;Öl", "ß"}, {0.1, 0.00001, -1});
    // 1.0 / 3 has no short decimal form, so the comparison holds only if the writer gives enough
    // digits to read the same double again.
    zeile(2, Befehl::zahlOderFunktion, {"x", "1/3", "", ""}, {1.0 / 3, 1e300, -0.0});
    zeile(3, Befehl::spur, {"20", "S", "s", "P"}, {-1, 4, 0});
    // Numbers that name no command keep their number: the older switched-off form, the blank line
    // switched off, and numbers no command has.
    int nr = 4;
    for (int n : {512, -100, 777, -2147483647 - 1}) gespeicherteZeile(nr++, n, {"a", "", "", ""}, {1, 0, 0});
    const auto vorher = codeFeld;
    auto [gut, text] = programmText();
    ASSERT_TRUE(gut);
    // The list is emptied first, so equal lines afterwards can come only from the text.
    programmNeuStart();
    ladeText(text);
    ASSERT_TRUE(lok) << message;
    for (int i = 1; i < nr; ++i) EXPECT_EQ(codeFeld[i], vorher[i]) << i;
    EXPECT_EQ(neueZeilenNr, nr);
}

TEST_F(Textform, KaputteTexteAendernNichts) {
    const std::string gut = beispiel();
    // Shows that the undamaged text is accepted, so a refusal below is due to the damage in each
    // entry.
    ladeText(gut);
    ASSERT_TRUE(lok) << "the uncut text reads";
    punktZeile(1, "Alt", "7", "7");
    aktualisiereZeilennummer();
    const auto vorher2 = codeFeld;
    const std::vector<std::string> kaputt = {
        "&99&&&&&4.0&0.0&0.0&&10&A&1&2&&0.0&0.0&0.0&&99&&&",                        // cut off inside a line
        "&99&&&&&9.0&0.0&0.0&&10&A&1&2&&0.0&0.0&0.0&&99&&&&&0.0&0.0&0.0&",          // announces more lines
        "&99&&&&&4.0&0.0&0.0&&10&A&1&2&&0.0&0.0&0.0&",                              // ends after a line
        "",                                                  // empty
        "keine Datei",                                       // no "&"
        "&99&&&&",                                           // ends inside the header
        "&99&&&&&4.0&0.0&0.0&&1x&A&1&2&&0.0&0.0&0.0&",       // code not a whole number
        "&99&&&&&4.0&0.0&0.0&&10&A&1&2&&zwei&0.0&0.0&",      // number field not a number
        "&99&&&&&nan&0.0&0.0&",                              // header count not a number
        "&99&&&&&1.0&0.0&0.0&",                              // header counts describing lines outside
        "&99&&&&&2.0&0.0&0.0&",
        "&99&&&&&502.0&0.0&0.0&" + gut,
        "&99&&&&&4.0&0.0&0.0&&10&A&1&2&&0.0&1e999&0.0&",     // a number out of range
        "&99&&&&&4.0&0.0&0.0&&99999999999&A&1&2&&0.0&0.0&0.0&",
    };
    for (const auto& s : kaputt) {
        // lok stays false after a refusal, so without this reset a text wrongly accepted could
        // pass on the result of the one before it.
        lok = true;
        message = "";
        ladeText(s);
        EXPECT_FALSE(lok) << s;
        EXPECT_EQ(message, "Das ist keine korrekte Zirkelwerk-Datei!");
        EXPECT_TRUE(codeFeld == vorher2) << s;
        EXPECT_EQ(neueZeilenNr, 2);
    }
}

// A text beyond the bound of line texts is refused where it is read, with the line and its length; the
// program list stays as it was. A text of exactly the bound reads; a comment and a number list are bounded
// only by the file.
TEST_F(Textform, UeberlangeTexteWerdenBeimLesenAbgewiesen) {
    punktZeile(1, "Alt", "7", "7");
    const auto vorher = codeFeld;
    // One character more than the bound of 100000.
    const std::string lang(100001, 'x');
    // The long text stands once in the second text of a line, once in the first text of the header
    // and once in the third text of a line with code 68. The header is thus bounded too, and code
    // 68 is exempt only in its second text, as the loop at the end shows.
    for (const std::string& s : {"&99&&&&&4.0&0.0&0.0&&64&f&" + lang + "&&&0.0&0.0&1.0&",
                                 "&99&" + lang + "&&&&4.0&0.0&0.0&&68&&x&&&0.0&0.0&0.0&",
                                 "&99&&&&&4.0&0.0&0.0&&68&&x&" + lang + "&&0.0&0.0&0.0&"}) {
        ladeText(s);
        EXPECT_FALSE(lok);
        // The search begins at the colon, so the line designation before it may differ between the
        // three cases.
        EXPECT_NE(message.find(": Der Text xxxxxxxxxxxxxxxxxxxx… ist 100001 Zeichen lang; ein Text einer "
                               "Programmzeile hat höchstens 100000 Zeichen."),
                  std::string::npos)
            << message;
        EXPECT_TRUE(codeFeld == vorher);
    }
    // Dropping one character gives exactly 100000. The end line behind it is needed because a
    // header count of 4 asks for two lines after the header; with one, the text would be refused
    // as cut off.
    ladeText("&99&&&&&4.0&0.0&0.0&&64&f&" + lang.substr(1) + "&&&0.0&0.0&1.0&&99&&&&&0.0&0.0&0.0&");
    EXPECT_TRUE(lok) << message;
    EXPECT_EQ(codeFeld[1].ziel[1].size(), 100000u);
    // The exemption holds for the switched-off form -68 as well.
    for (int code : {68, -68, 140}) {
        ladeText("&99&&&&&4.0&0.0&0.0&&" + std::to_string(code) + "&F&" + lang + "&&&0.0&0.0&0.0&&99&&&&&0.0&0.0&0.0&");
        EXPECT_TRUE(lok) << code << ": " << message;
        EXPECT_EQ(codeFeld[1].ziel[1], lang) << code;
    }
}

TEST_F(Textform, KopfzahlNullLiestAchtundneunzigZeilen) {
    std::string s = "&99&&&&&0.0&0.0&0.0&";
    for (int i = 1; i <= 498; ++i) s += "&100&&&&&0.0&0.0&0.0&";
    ladeText(s);
    ASSERT_TRUE(lok) << message;
    EXPECT_EQ(codeFeld[497].speicherNummer(), 100);
    EXPECT_EQ(codeFeld[498], endZeile());
    EXPECT_EQ(codeFeld[499], endZeile());
    EXPECT_EQ(neueZeilenNr, 499);
}

TEST_F(Textform, CodeNullBeendetDasLesenOhneFehler) {
    punktZeile(3, "Alt", "7", "7");
    // The count 8.0 announces more lines than follow; without the code 0 such a text is refused as
    // cut off.
    ladeText("&99&&&&&8.0&0.0&0.0&&10&A&1&2&&0.0&0.0&0.0&&0&&&&&0.0&0.0&0.0&");
    EXPECT_TRUE(lok);
    EXPECT_EQ(codeFeld[1].ziel[0], "A");
    EXPECT_EQ(codeFeld[3].ziel[0], "Alt");  // lines from the code 0 on keep what they held
    EXPECT_EQ(codeFeld[6], endZeile());
    EXPECT_EQ(neueZeilenNr, 2);
}

TEST_F(Textform, EinUndZeichenImTextWirdBeimSchreibenAbgewiesen) {
    // A "&" inside a text would be read back as a field boundary and shift all fields after it, so
    // the writer has to refuse it.
    zeile(1, Befehl::kommentar, {"", "Kommentar & mehr", "", ""});
    auto [gut, text] = programmText();
    EXPECT_FALSE(gut);
    EXPECT_NE(text.find("Zeile 1"), std::string::npos) << text;
    auto [gespeichert, meldung] = sichereKonstruktion("Mit");
    EXPECT_FALSE(gespeichert);
    // Saving passes on the writer's own message, which names the line.
    EXPECT_EQ(meldung, text);
    // Also the plain way of the save command: header count, list text, write.
    EXPECT_FALSE(programmText().first);
    EXPECT_FALSE(schreiben("Zir_Mit", codefeld2String(), "zrk").first);
    EXPECT_FALSE(std::filesystem::exists(plattform->ordner + "/Zir_Mit.zrk"));
}

TEST_F(Textform, WriterNeverReadsBeyondTheList) {
    // A header count of 0 means every line, and 501 reaches past the last line.
    for (const char* kopf : {"0.0", "501.0"}) {
        // The text serves to plant the header count: the code 0 right behind the header ends the
        // reading at once, so even 501 is accepted without any lines to back it.
        ASSERT_TRUE(ladeText(std::string("&99&&&&&") + kopf + "&0.0&0.0&&0&&&&&0.0&0.0&0.0&")) << kopf;
        const std::string s = codefeld2String();
        int zeilen = 0;
        // The header and the untouched lines all carry code 99, so counting "&99&" counts the
        // written lines: 500 for the indices 0 to 499. A read past the end or an early stop would
        // change the number.
        for (std::size_t p = s.find("&99&"); p != std::string::npos; p = s.find("&99&", p + 1)) ++zeilen;
        EXPECT_EQ(zeilen, 500) << kopf;
    }
}

// ---- files -----------------------------------------------------------------------------------------------

TEST_F(Textform, SpeichernLadenUndErsetzen) {
    punktZeile(1, "A", "1", "2");
    auto [gut, text] = sichereKonstruktion("Dreieck");
    ASSERT_TRUE(gut) << text;
    const std::string pfad = plattform->ordner + "/Zir_Dreieck.zrk";
    std::string inhalt;
    ASSERT_TRUE(leseDatei(pfad, inhalt));
    EXPECT_EQ(inhalt, beispiel());
    EXPECT_EQ(letzterDateiname, "Dreieck");
    // Saving again under the same name replaces the file without an error.
    punktZeile(1, "B", "1", "2");
    ASSERT_TRUE(sichereKonstruktion("Dreieck").first);
    ASSERT_TRUE(leseDatei(pfad, inhalt));
    EXPECT_NE(inhalt.find("&10&B&"), std::string::npos);
    EXPECT_EQ(fileNamenKern("file://" + pfad), "Dreieck");

    programmNeuStart();
    // X is made by running a line that is not in the list, so it exists only among the objects,
    // and its absence after loading shows that they were cleared.
    CodeZeile(Befehl::punktX, {"X", "0", "0", ""}, {0, 0, 0}).codeAusfuehrung();
    ASSERT_EQ(ladeKonstruktion("Dreieck"), Ladeausgang::geladen);
    EXPECT_EQ(codeFeld[1].ziel[0], "B");
    EXPECT_FALSE(istPunkt("X")) << "loading empties the object lists";
    EXPECT_EQ(aktuelleZeilenNr, letzteZeilenNummer()) << "the run cursor stands on the end line";
}

TEST_F(Textform, EinMisslungenesLadenLaesstProgrammUndObjekteStehen) {
    // Cut off in the middle of the point line, and with a count that announces more lines.
    ASSERT_TRUE(schreiben("Zir_Kaputt", "&99&&&&&9.0&0.0&0.0&&10&A&1", "zrk").first);
    punktZeile(1, "Alt", "1", "1");
    CodeZeile(Befehl::punktX, {"Alt", "1", "1", ""}, {0, 0, 0}).codeAusfuehrung();
    // The attributes are kept apart from the points, so they are checked separately.
    attrListe["Alt"] = Attribut(1, 1, 3, farbe::rot);
    const auto vorher = codeFeld;
    for (const char* name : {"Kaputt", "Fehlt"}) {
        EXPECT_NE(ladeKonstruktion(name), Ladeausgang::geladen);
        EXPECT_FALSE(lok);
        EXPECT_EQ(codeFeld, vorher);
        EXPECT_TRUE(istPunkt("Alt"));
        EXPECT_EQ(attrListe.count("Alt"), 1u);
    }
    // Both failures leave the same state; the return value and the message tell a damaged file
    // from a missing one.
    EXPECT_EQ(ladeKonstruktion("Kaputt"), Ladeausgang::keineKonstruktion);
    EXPECT_EQ(message, "Das ist keine korrekte Zirkelwerk-Datei!");
    EXPECT_EQ(ladeKonstruktion("Fehlt"), Ladeausgang::fehlt);
    EXPECT_EQ(message, "Suchen nach einer Datei Zir_Fehlt war erfolglos.");
    // A file that is there but is no text is no construction file, not one searched for in vain.
    ASSERT_TRUE(schreibeDateiAtomar(plattform->ordner + "/Zir_Bin.zrk", std::string("\xff\xfe&99", 5)));
    // The bytes FF and FE cannot occur in UTF-8, so the file fails as text before its fields
    // matter.
    EXPECT_EQ(ladeKonstruktion("Bin"), Ladeausgang::keineKonstruktion);
    EXPECT_EQ(message, "Das ist keine korrekte Zirkelwerk-Datei!");
    EXPECT_EQ(codeFeld, vorher);
}

TEST_F(Textform, LesenUndLoeschen) {
    auto [gut, text] = lesen("Zir_Nichts");
    EXPECT_FALSE(gut);
    EXPECT_EQ(text, "Keine Zirkelwerk-Datei Zir_Nichts im Dokumenten-Ordner gefunden.");
    ASSERT_TRUE(schreiben("Zahlen", "1 2 3", "txt").first);
    EXPECT_EQ(lesen2("Zahlen"), (std::pair<bool, std::string>{true, "1 2 3"}));
    // Zahlen.txt exists, yet lesen() does not find it: unlike lesen2() it does not take the ending
    // txt.
    EXPECT_FALSE(lesen("Zahlen").first);
    // A file that is not UTF-8 text cannot be read.
    ASSERT_TRUE(schreibeDateiAtomar(plattform->ordner + "/Zir_Bin.zrk", std::string("\xff\xfe&99", 5)));
    EXPECT_FALSE(lesen("Zir_Bin").first);
    EXPECT_FALSE(loescheFile("Nichts"));
    ASSERT_TRUE(schreiben("Zir_Weg", "x", "zrk").first);
    // loescheFile() takes the bare name and adds "Zir_" and the ending itself, whereas schreiben()
    // and lesen() are given the name with its prefix.
    EXPECT_TRUE(loescheFile("Weg"));
    EXPECT_FALSE(std::filesystem::exists(plattform->ordner + "/Zir_Weg.zrk"));
}

TEST_F(Textform, ZuGrosseDateiWirdNichtGelesen) {
    // A sparse file: its size is what counts, nothing of it need be written.
    const std::string pfad = plattform->ordner + "/Zir_Riesig.zrk";
    ASSERT_TRUE(schreibeDateiAtomar(pfad, "&"));
    // One byte over the bound. The message rounds up, so 64 MB and one byte are reported as 65 MB
    // instead of the contradictory 64.
    std::filesystem::resize_file(pfad, maxDateiBytes + 1);
    const auto vorher = codeFeld;
    EXPECT_EQ(ladeKonstruktion("Riesig"), Ladeausgang::zuGross);
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Die Datei Zir_Riesig.zrk ist 65 MB groß; eine Zirkelwerk-Datei hat höchstens 64 MB.");
    EXPECT_EQ(codeFeld, vorher);
    // At the bound the file is read (and refused for what it holds, not for its size).
    std::filesystem::resize_file(pfad, maxDateiBytes);
    // An empty result means no objection on size, which holds at exactly the bound and also for a
    // file that does not exist.
    EXPECT_EQ(zuGrosseDatei("Zir_Riesig", "zrk"), "");
    EXPECT_EQ(zuGrosseDatei("Zir_Fehlt", "zrk"), "");
}

TEST_F(Textform, DateinamenVerlassenNieDenDokumentenOrdner) {
    // The parent folder is where "../x" would end up if the name were used as it is.
    const std::string aussen = std::filesystem::path(plattform->ordner).parent_path().string();
    const std::vector<std::string> namen = {"../x", "a/b", "a\\b", "..", ".versteckt", "", "a\nb", "a\tb",
                                            "/etc/passwd", "a\x7f"};
    // Each way to a file must refuse the name by itself, since every one of them can be called
    // directly. Loading reports unzulaessig, not fehlt, so a forbidden name is not mistaken for a
    // missing file.
    for (const std::string& name : namen) {
        EXPECT_FALSE(dateinameErlaubt(name)) << name;
        auto [gut, text] = schreiben(name, "x", "zrk");
        EXPECT_FALSE(gut) << name;
        EXPECT_FALSE(text.empty());
        EXPECT_FALSE(lesen(name).first);
        EXPECT_FALSE(loescheFile(name));
        EXPECT_FALSE(sichereKonstruktion(name).first);
        EXPECT_EQ(ladeKonstruktion(name), Ladeausgang::unzulaessig);
    }
    EXPECT_FALSE(std::filesystem::exists(aussen + "/x.zrk"));
    // A dot is forbidden at the start, not inside; spaces, underscores and umlauts are allowed.
    for (const char* name : {"Dreieck", "Zir_a_b", "Größe 2", "a.b"}) EXPECT_TRUE(dateinameErlaubt(name)) << name;
}

TEST_F(Textform, ExportnameUndDateinamenKern) {
    // The prefix "Zir" is case-sensitive and must be complete.
    for (const char* n : {"", "Zi", "Export1", "zir1"}) EXPECT_FALSE(exportname(n)) << n;
    for (const char* n : {"Zir", "ZirBild", "Zir_2"}) EXPECT_TRUE(exportname(n)) << n;
    EXPECT_EQ(fileNamenKern("file:///Users/nutzer/Documents/Zir_Dreieck.zrk"), "Dreieck");
    // The core begins after the first underscore; later ones belong to the name.
    EXPECT_EQ(fileNamenKern("Zir_a_b.zrk"), "a_b");
    EXPECT_EQ(fileNamenKern("ohne Strich"), "");
    // Only the last path component counts.
    EXPECT_EQ(fileNamenKern("/Users/nutzer_b/Documents/Zir_x.zrk"), "x");
    // A dot stops the collecting and a later underscore resumes it without being kept: "a" is
    // taken, ".b_" drops out, "c" is taken.
    EXPECT_EQ(fileNamenKern("Zir_a.b_c"), "ac");
}

TEST_F(Textform, NurWohlgeformtesUtf8GiltAlsText) {
    struct Fall {
        const char* was;
        std::string bytes;
        bool gut;
    };
    // The refused cases have plausible lead bytes but break a rule. C1 BF would give 1 * 64 + 63 =
    // 127, which fits in one byte and is therefore overlong; F4 90 80 80 would give U+110000, one
    // past the last code point, which F4 8F BF BF still reaches.
    const Fall faelle[] = {
        {"ASCII", "A=1", true},
        {"Umlaut", "\xC3\xA4", true},
        {"Euro", "\xE2\x82\xAC", true},
        {"letzter Punkt", "\xF4\x8F\xBF\xBF", true},
        {"überlang zwei Bytes", "\xC0\x80", false},
        {"überlang C1", "\xC1\xBF", false},
        {"überlang drei Bytes", "\xE0\x80\x80", false},
        {"überlang vier Bytes", "\xF0\x80\x80\x80", false},
        {"Ersatzhälfte", "\xED\xA0\x80", false},
        {"über U+10FFFF", "\xF4\x90\x80\x80", false},
        {"F5", "\xF5\x80\x80\x80", false},
        {"abgeschnitten", "\xE2\x82", false},
        {"Folgebyte allein", "\x80", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(istUtf8(f.bytes), f.gut) << f.was;
}

}  // namespace
