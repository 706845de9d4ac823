/*
 * Checks clusters, which are named sets of object names: splitting a list of names, the record's
 * own queries, and collecting, adding and removing cells. The calls look names up in global lists
 * and write the cluster back there. They answer through two globals, the flag lok and the sentence
 * in message. A refusal leaves lok false, so a test sets it to true again before it checks a later
 * success.
 */
#include "support/fixture.h"

using namespace zw;

namespace {

using Namen = std::vector<std::string>;
using Zellen = std::set<std::string>;

// K and M share no cell, so merging or subtracting one shows in the other. message is cleared
// last, because registering the objects may leave sentences of its own.
class KlumpenTest : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        einpunkten(Punkt("A", 0, 0));
        einpunkten(Punkt("B", 1, 0));
        einpunkten(Punkt("C", 0, 1));
        eingeraden(Gerade("g", 0, 1, 0));
        einstrecken(Strecke("s", "A", "B"));
        einkreisen(Kreis("k", "A", 1));
        einklumpen(Klumpen("K", {"A", "g"}));
        einklumpen(Klumpen("M", {"B", "k"}));
        message.clear();
    }
    Zellen zellen(const std::string& n) { return klumpenListe.at(n).zelle; }
};

TEST(Splitter, CornerCases) {
    struct Fall {
        const char* text;
        Namen teile;
    };
    // Leading separators and runs of them vanish, while one after the last name leaves an empty
    // part: ",A;;B" gives A and B, "A," gives A and an empty name. A tab does not separate.
    const Fall faelle[] = {
        {"A, B", {"A", "B"}},   {",A;;B", {"A", "B"}}, {"A,", {"A", ""}},      {"A ", {"A", ""}},
        {"", {""}},             {" ", {""}},           {"A", {"A"}},           {";;,", {""}},
        {"A\tB", {"A\tB"}},     {"Ä ö", {"Ä", "ö"}},   {"A,,B, ", {"A", "B", ""}},
    };
    for (const auto& f : faelle) {
        // Starting from false shows that the splitter itself sets lok to true, so a failure noted
        // before a split is no longer visible after it.
        zw::lok = false;
        EXPECT_EQ(gehackterString2Stringfeld(f.text), f.teile) << "[" << f.text << "]";
        EXPECT_TRUE(zw::lok);
    }
}

TEST_F(KlumpenTest, RecordOperations) {
    EXPECT_EQ(klumpenListe.at("K").dicke(), 2);
    // The cells sort by character code: capitals come before small letters, and P10 before P2
    // because 1 is less than 2.
    Klumpen k("Z", {"g", "P10", "B", "P2", "a"});
    EXPECT_EQ(k.alsString(), "Z = {B, P10, P2, a, g}");
    EXPECT_EQ(Klumpen("L", {}).alsString(), "L = }");
    EXPECT_EQ(k.punktZellen(), Namen({"B"}));
    EXPECT_TRUE(k.enthaelt("g"));
    EXPECT_FALSE(k.enthaelt("C"));
    // P10, P2 and a name no registered object, so they go; B and g stay.
    k.bereinigt();
    EXPECT_EQ(k.zelle, Zellen({"B", "g"}));
    EXPECT_FALSE(k.rein());
    EXPECT_TRUE(Klumpen("L", {}).rein());

    einfolgen(Zahlfolge("f", {1, 2, 3, 4, 5}));
    EXPECT_EQ(klumpenDicke("K"), std::make_pair(true, 2.0));
    EXPECT_EQ(klumpenDicke("f"), std::make_pair(true, 5.0));
    EXPECT_EQ(klumpenDicke("A"), std::make_pair(false, 0.0));
    EXPECT_EQ(klumpenDicke("nix"), std::make_pair(false, 0.0));
}

TEST_F(KlumpenTest, AllObjectsOfOneKind) {
    einstrahlen(Strahl("r", "A", "B"));
    verklumpe("L", grafikArt::gerade);
    EXPECT_TRUE(lok);
    EXPECT_EQ(zellen("L"), Zellen({"g"}));
    EXPECT_EQ(message, "Alle Objekte von Typ Gerade wurden zum Klumpen L zusammengefasst.");
    verklumpe("P", grafikArt::punkt);
    EXPECT_EQ(zellen("P"), Zellen({"A", "B", "C"}));

    verklumpe("D", grafikArt::dreieck);
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Keine Objekte vom Typ Dreieck. Der Klumpen D wurde nicht erzeugt.");
    EXPECT_FALSE(klumpenListe.count("D"));

    // A name in use gives way to the recommended cluster name.
    lok = true;
    // Fetched before the call, because afterwards this name is taken and another would be
    // recommended.
    const std::string name = empfohlenerName(grafikArt::klumpen);
    verklumpe("A", grafikArt::kreis);
    EXPECT_TRUE(lok);
    EXPECT_EQ(message, "Alle Objekte von Typ Kreis wurden zum Klumpen " + name + " zusammengefasst.");
    EXPECT_EQ(zellen(name), Zellen({"k"}));
}

TEST_F(KlumpenTest, Adding) {
    bereichereKlumpenUmZelle("K", "C");
    EXPECT_EQ(zellen("K"), Zellen({"A", "C", "g"}));
    EXPECT_EQ(message, "Die Zelle(n) C befindet sich (nun) im Klumpen K.");
    // The list ends in a separator, so its last part is empty; the message still speaks of k.
    bereichereKlumpenUmZelle("K", "s,k;");
    EXPECT_EQ(zellen("K"), Zellen({"A", "C", "g", "k", "s"}));
    EXPECT_EQ(message, "Die Zelle(n) k befindet sich (nun) im Klumpen K.");

    // A leading separator keeps the single name whole, and it is not found.
    bereichereKlumpenUmZelle("M", " A");
    EXPECT_EQ(zellen("M"), Zellen({"B", "k"}));
    bereichereKlumpenUmZelle("M", "A ");
    EXPECT_EQ(zellen("M"), Zellen({"A", "B", "k"}));
    bereichereKlumpenUmZelle("M", "nix");
    EXPECT_EQ(zellen("M"), Zellen({"A", "B", "k"}));
    EXPECT_TRUE(lok);

    bereichereKlumpenUmZelle("K", "M");
    EXPECT_EQ(zellen("K"), Zellen({"A", "B", "C", "g", "k", "s"}));
    EXPECT_EQ(message, "Der Klumpen M wurde in den Klumpen K eingeschmolzen.");
    EXPECT_TRUE(klumpenListe.count("M"));
    bereichereKlumpenUmZelle("M", "M");
    EXPECT_EQ(zellen("M"), Zellen({"A", "B", "k"}));
    EXPECT_EQ(message, "Der Klumpen M wurde in den Klumpen M eingeschmolzen.");

    bereichereKlumpenUmZelle("A", "B");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Bereicherung von Klumpen A um B war nicht möglich.");
}

TEST_F(KlumpenTest, Removing) {
    bereichereKlumpenUmZelle("K", "B,C,k");
    beraubeKlumpenUmZelle("K", "M");
    EXPECT_EQ(zellen("K"), Zellen({"A", "C", "g"}));
    beraubeKlumpenUmZelle("K", "C;nix,");
    EXPECT_EQ(zellen("K"), Zellen({"A", "g"}));
    EXPECT_TRUE(lok);

    // A is a point, not a cluster. The list splits into B and an empty name, and the sentence
    // tells of the last one, hence its gap.
    beraubeKlumpenUmZelle("A", "B,");
    EXPECT_FALSE(lok);
    EXPECT_EQ(message, "Beraubung von Klumpen A um  war nicht möglich.");

    // The last cells go; the cluster stays registered and reads as empty.
    lok = true;
    beraubeKlumpenUmZelle("K", "A g");
    EXPECT_TRUE(zellen("K").empty());
    EXPECT_EQ(klumpenListe.at("K").alsString(), "K = }");
    EXPECT_EQ(klumpenDicke("K"), std::make_pair(true, 0.0));
}

// A list changes the cluster as its names would one after another, though the cluster is registered
// once: a later name sees what the earlier ones did, and the message is the last one that did anything.
TEST_F(KlumpenTest, AListActsNameAfterName) {
    bereichereKlumpenUmZelle("M", "C,M,nix");
    EXPECT_EQ(zellen("M"), Zellen({"B", "C", "k"}));
    EXPECT_EQ(message, "Der Klumpen M wurde in den Klumpen M eingeschmolzen.");
    bereichereKlumpenUmZelle("K", "M,s");
    EXPECT_EQ(zellen("K"), Zellen({"A", "B", "C", "g", "k", "s"}));
    EXPECT_EQ(message, "Die Zelle(n) s befindet sich (nun) im Klumpen K.");

    // M takes B, C and k away and leaves A, g and s; K then removes its own cells, so A finds
    // nothing. The sentence is the one from registering the emptied cluster.
    beraubeKlumpenUmZelle("K", "M,K,A");
    EXPECT_TRUE(zellen("K").empty());
    EXPECT_EQ(message, "K mit Zellen [] wurde in die Klumpenliste eingefügt.");
    EXPECT_TRUE(lok);
}

TEST_F(KlumpenTest, CellsOfDeletedObjectsCanBeRemoved) {
    // Removal goes by the names in the set, so a cell without an object can still be taken out.
    klumpenListe["M"].zelle.insert("weg");
    beraubeKlumpenUmZelle("M", "weg");
    EXPECT_EQ(zellen("M"), Zellen({"B", "k"}));
}

}  // namespace
