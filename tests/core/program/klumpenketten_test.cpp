// Clusters nested as deep as a user likes: every code that walks into clusters ends with a result or
// its German sentence, and a refused line leaves the store as it was.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "program/katalog.h"
#include "support/fixture.h"
#include "support/namensbestand.h"
#include "support/programm.h"
#include "support/verweise.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

using B = Befehl;

// Deeper than any call stack takes a recursion per level.
constexpr int tiefe = 200000;

class Klumpenketten : public ZwTest {
protected:
    // K0 = {A, B, C, s} with the segment s from A to B, then K1 = {K0}, K2 = {K1}, ... up to the outer
    // cluster K200000; beside them the line g (x = 1).
    void SetUp() override {
        ZwTest::SetUp();
        kette();
    }
    void kette() {
        einpunkten(Punkt("A", 0, 0));
        einpunkten(Punkt("B", 4, 0));
        einpunkten(Punkt("C", 0, 3));
        einstrecken(Strecke("s", "A", "B"));
        eingeraden(Gerade("g", 1, 0, 1));
        einklumpen(Klumpen("K0", {"A", "B", "C", "s"}));
        for (int i = 1; i <= tiefe; ++i) einklumpen(Klumpen("K" + std::to_string(i), {"K" + std::to_string(i - 1)}));
        lok = true;
        message.clear();
    }
    const std::string aussen = "K" + std::to_string(tiefe);
};


// What a refused line must leave as it was, in short: the number of names and the bytes of the store.
std::pair<std::size_t, std::size_t> umfang() { return {zw::index.size(), speicherBelegt()}; }

// Runs one line as the list runs it, and checks that it ends with a result or its reason, and that a
// refused line kept nothing; genau compares the whole store, else its size.
void zeileLaufen(const CodeZeile& z, bool genau = true) {
    const Namensbestand vorher = genau ? namensbestand() : Namensbestand{};
    const auto vorherUmfang = umfang();
    lok = true;
    message.clear();
    z.codeAusfuehrung();
    if (!lok) {
        EXPECT_FALSE(message.empty());
        EXPECT_EQ(message.find("wurde in die"), std::string::npos) << message;
        EXPECT_EQ(message.find("wurde gelöscht"), std::string::npos) << message;
        EXPECT_EQ(umfang(), vorherUmfang);
        if (genau) {
            EXPECT_EQ(namensbestand(), vorher);
        }
    }
    if (!genau) return;
    EXPECT_TRUE(fehlendeVerweise().empty()) << fehlendeVerweiseText();
    EXPECT_EQ(speicherBelegt(), speicherGezaehlt());
}

TEST_F(Klumpenketten, JederBefehlAufEinerTiefenKetteEndetMitErgebnisOderGrund) {
    struct Fall {
        Befehl code;
        std::array<std::string, 4> ziel;
        double r1 = 0;
        bool gelingt;  // whether the line makes its result, or is refused with its reason
    };
    const std::string k = aussen;
    const std::vector<Fall> faelle = {
        {B::einhuellen, {"H", k, "", ""}, 0, true},
        {B::minimalEinhuellen, {"M", k, "", ""}, 0, true},
        {B::schnittpunkte, {"S", "", k, "g"}, 0, true},
        {B::schnittpunkte, {"S", "", k, "s"}, 0, true},
        {B::umkehren, {"", k, "", ""}, 0, true},
        {B::kreisDurch3, {"k", k + ",B,C", "", ""}, 0, false},
        // Each place is walked once, not once for every combination of the places before it.
        {B::kreisDurch3, {"k", k + "," + k + "," + k, "", ""}, 0, false},
        {B::bildePDekompKlumpen, {"Z", k, "", ""}, 0, true},
        {B::distanzPunkte, {"T", "3", k, ""}, 0, false},
        {B::parabelPrep, {"p", "10", k, "g"}, 1, false},
        {B::ellipsePrep, {"e", "10", k, "A"}, 10, false},
        {B::klumpenSamtInhaltLoeschen, {"", k, "", ""}, 0, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(nummer(f.code)));
        zeileLaufen(CodeZeile(f.code, f.ziel, {f.r1, 0, 0}));
        EXPECT_EQ(lok, f.gelingt) << message;
    }
}

// Every code with the chain in each of its fields ends, whatever it makes of it.
TEST_F(Klumpenketten, KeinBefehlLaeuftSichInDerKetteTot) {
    for (Befehl b : alleBefehle) {
        if (katalogEintrag(b).steuer.steuert()) continue;
        SCOPED_TRACE(std::to_string(nummer(b)));
        // A code that deleted the chain or emptied the store leaves the next one a new chain.
        if (!istKlumpen(aussen) || !istKlumpen("K0")) {
            plattform = frischerZustand();
            kette();
        }
        zeileLaufen(CodeZeile(b, {"N", aussen, aussen, aussen}, {1, 1, 1}), false);
    }
}

// Describing, listing and recording the chain, and deleting it, reach its end without a recursion.
TEST_F(Klumpenketten, BeschreibenUndLoeschenDerKette) {
    EXPECT_NE(zeige(aussen).find("K" + std::to_string(tiefe - 1)), std::string::npos);
    EXPECT_NE(alleBeschreiben(grafikArt::klumpen).find(aussen), std::string::npos);
    insProtokoll(aussen);
    zeileLaufen(CodeZeile(B::loeschen, {"", aussen, "", ""}, {0, 0, 0}));
    EXPECT_TRUE(lok) << message;
    EXPECT_FALSE(istKlumpen(aussen));
}

}  // namespace
