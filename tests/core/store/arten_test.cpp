// The kind table leads every kind to its own dictionary: a row pointing at the wrong one would let
// deleting, renaming or swapping touch the records of another kind.
#include <gtest/gtest.h>

#include <functional>

#include "kernel/projektion.h"
#include "mappings/mappings.h"
#include "store/arten.h"
#include "store/groesse.h"
#include "store/punktauf.h"
#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

namespace {

class Arten : public ZwTest {};

struct Fall {
    grafikArt art;
    std::function<void(const std::string&)> lege;
};

const std::vector<Fall>& faelle() {
    static const std::vector<Fall> f = {
        {grafikArt::punkt, [](const std::string& n) { legePunkt(n, 1, 2); }},
        {grafikArt::gerade, [](const std::string& n) { lege(Gerade(n, 1, 1, 0)); }},
        {grafikArt::strecke, [](const std::string& n) { lege(Strecke(n, "A", "B")); }},
        {grafikArt::kreis, [](const std::string& n) { lege(Kreis(n, "A", 1)); }},
        {grafikArt::polygon, [](const std::string& n) { lege(Polygon(n, {"A", "B", "C", "A"})); }},
        {grafikArt::dreieck, [](const std::string& n) { lege(Dreieck(n, "A", "B", "C")); }},
        {grafikArt::klumpen, [](const std::string& n) { lege(Klumpen(n, {"A"})); }},
        {grafikArt::strahl, [](const std::string& n) { lege(Strahl(n, "A", "B")); }},
        {grafikArt::formel, [](const std::string& n) { legeZahl(n, 2); }},
        {grafikArt::abbildung, [](const std::string& n) { lege(Abbildung(n, abbArt::spiegelung, "g", "")); }},
        {grafikArt::folge, [](const std::string& n) { lege(Zahlfolge(n, {1, 2})); }},
    };
    return f;
}

}  // namespace

// A kind without a row would be led to the last row's dictionary.
TEST_F(Arten, JedeArtHatIhreZeile) {
    std::size_t arten = 0;
    for (int i = 0; !rawValue(static_cast<grafikArt>(i)).empty(); ++i, ++arten) {
        const auto art = static_cast<grafikArt>(i);
        EXPECT_EQ(mitZeile(art, [](const auto& zeile) { return zeile.art; }), art) << rawValue(art);
    }
    EXPECT_EQ(arten, anzahlArten);
}

TEST_F(Arten, JedeArtFindetNurIhreEigeneListe) {
    for (const Fall& f : faelle()) {
        plattform = frischerZustand();
        f.lege("X");
        for (const Fall& andere : faelle())
            EXPECT_EQ(recordVorhanden(andere.art, "X"), andere.art == f.art)
                << rawValue(f.art) << " seen as " << rawValue(andere.art);
        // Removing through the table empties exactly that dictionary.
        mitListe(f.art, [](auto& liste) { liste.erase("X"); });
        EXPECT_FALSE(recordVorhanden(f.art, "X")) << rawValue(f.art);
    }
}

TEST_F(Arten, UmbenennenTraegtDenRecordJederArtMit) {
    for (const Fall& f : faelle()) {
        plattform = frischerZustand();
        legePunkt("A", 0, 0);
        legePunkt("B", 1, 0);
        legePunkt("C", 0, 1);
        f.lege("X");
        lok = true;
        umbenennEinzel("X", "Y");
        EXPECT_TRUE(lok) << rawValue(f.art) << ": " << message;
        EXPECT_FALSE(recordVorhanden(f.art, "X")) << rawValue(f.art);
        EXPECT_TRUE(recordVorhanden(f.art, "Y")) << rawValue(f.art);
        EXPECT_EQ(zw::index.count("Y"), 1u) << rawValue(f.art);
    }
}

// The byte bound holds only if every kind's dictionary counts what its records own: a kind whose
// records counted as owning nothing would let a loop of long names pass the bound unseen.
TEST_F(Arten, JedeArtZaehltDieBytesIhrerRecords) {
    const std::string lang(60, 'n');
    for (const Fall& f : faelle()) {
        plattform = frischerZustand();
        const std::size_t vorher = mitListe(f.art, [](const auto& liste) { return liste.bytes(); });
        const std::size_t belegtVorher = speicherBelegt();
        f.lege(lang);
        const std::size_t zuwachs = mitListe(f.art, [](const auto& liste) { return liste.bytes(); }) - vorher;
        mitListe(f.art, [&](const auto& liste) {
            using Element = typename std::decay_t<decltype(liste)>::value_type;
            // The node, the key and the record's own copy of the name at the least.
            EXPECT_GE(zuwachs, block(knotenKopf + sizeof(Element)) + 2 * heap(lang)) << rawValue(f.art);
        });
        EXPECT_GE(speicherBelegt() - belegtVorher, zuwachs) << rawValue(f.art);
        EXPECT_EQ(speicherGezaehlt(), speicherBelegt()) << rawValue(f.art);
    }
}

// What each kind is, as the operations that ask about kinds see it: its colour where it has none of
// its own, whether a point can lie on it, whether the point button finds a place on it, whether a
// mapping applies to it and whether a mapping may name it as its figure.
TEST_F(Arten, EigenschaftenJederArt) {
    struct Eigenschaften {
        grafikArt art;
        std::optional<farbe> grundfarbe;
        bool traegtPunkte, lotFuss, abbildbar, abbildungsLinie;
    };
    const Eigenschaften faelle[] = {
        {grafikArt::punkt, farbe::schwarz, false, false, true, false},
        {grafikArt::gerade, farbe::schwarz, true, true, true, true},
        {grafikArt::strecke, farbe::schwarz, true, true, true, true},
        {grafikArt::strahl, farbe::braun, true, true, true, false},
        {grafikArt::kreis, farbe::blau, true, true, true, true},
        {grafikArt::dreieck, farbe::hellblau, true, true, true, false},
        {grafikArt::polygon, farbe::rot, true, true, true, false},
        {grafikArt::klumpen, std::nullopt, false, false, true, false},
        {grafikArt::formel, std::nullopt, false, false, false, false},
        {grafikArt::abbildung, std::nullopt, false, false, false, true},
        {grafikArt::folge, std::nullopt, false, false, false, false},
    };
    ASSERT_EQ(std::size(faelle), alleGrafikArten.size());
    for (const Eigenschaften& e : faelle) {
        EXPECT_EQ(artFarbe(e.art), e.grundfarbe) << rawValue(e.art);
        EXPECT_EQ(kannPunktTragen(e.art), e.traegtPunkte) << rawValue(e.art);
        EXPECT_EQ(hatLotFuss(e.art), e.lotFuss) << rawValue(e.art);
        EXPECT_EQ(abbildbar(e.art), e.abbildbar) << rawValue(e.art);
        EXPECT_EQ(mitZeile(e.art, [](const auto& zeile) { return zeile.abbildungsLinie; }), e.abbildungsLinie)
            << rawValue(e.art);
    }
}
