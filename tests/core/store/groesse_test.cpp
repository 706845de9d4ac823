// What looking up the names of a list the user typed costs: within the stretch of the store that the
// list's names span, and from the root where they lie scattered over it.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/fixture.h"
#include "support/objekte.h"

using namespace zw;
using namespace zw::test;

namespace {

class Groesse : public ZwTest {};

// A store of 100,000 points: Q0 … Q97999, and the block Z1 … Z2000 that no other name sorts into.
void grosserStore() {
    for (int i = 0; i < 98000; ++i) punkt("Q" + std::to_string(i), i, 0);
    for (int i = 1; i <= 2000; ++i) punkt("Z" + std::to_string(i), i, 1);
}

std::string liste(const std::string& anfang, int von, int schritt, int anzahl) {
    std::string s;
    for (int i = 0; i < anzahl; ++i) s += (i ? "," : "") + anfang + std::to_string(von + i * schritt);
    return s;
}

std::vector<std::string> namen(const std::string& s) { return gehackterString2Stringfeld(s); }

// The units a line charges, run in a journal that takes it back, so that the next line meets the same
// store; vorher is what the line finds made, within the same journal but not counted.
long long einheitenDerZeile(const char* was, const std::function<void()>& zeile,
                            const std::function<void()>& vorher = nullptr) {
    zeileBeginnen();
    if (vorher) vorher();
    lok = true;
    const long long anfang = grenzenState.arbeit;
    zeile();
    const long long n = grenzenState.arbeit - anfang;
    EXPECT_TRUE(lok) << was << ": " << message;
    zeileZuruecknehmen();
    return n;
}

TEST_F(Groesse, DieSpanneZaehltDieNamenZwischenDemKleinstenUndDemGroessten) {
    grosserStore();
    struct Fall {
        const char* was;
        std::string liste;
        std::size_t spanne;
    };
    const std::vector<Fall> faelle = {
            {"der ganze Block, in seiner Reihenfolge", liste("Z", 1, 1, 2000), 2000},
            {"der Block rückwärts", liste("Z", 2000, -1, 2000), 2000},
            {"ein Name, dreimal", "Z7,Z7,Z7", 1},
            {"drei Namen, von denen zehn reichen", "Z1999,Z1990,Z1995", 10},
            // The walk stops after four names for each name of the list.
            {"zwei Namen, von denen zehn reichen", "Z1999,Z1990", zw::index.size()},
            {"Namen, die es nicht gibt, zwischen denen keiner liegt", "Y1,Y2,Y3", 0},
            // Q0 … Q97999 sort between Q0 and Q9999: more than four names for each name of the list.
            {"über den ganzen Store verstreut", liste("Q", 0, 49, 2000), zw::index.size()},
            {"der Block und ein Name weit weg", liste("Z", 1, 1, 1999) + ",Q5", zw::index.size()},
    };
    for (const Fall& f : faelle) {
        const long long vorher = grenzenState.arbeit;
        const std::vector<std::string> n = namen(f.liste);
        EXPECT_EQ(genannteSpanne(n), f.spanne) << f.was;
        // One lookup from the root and at most the walk's bound, however wide the list spreads.
        EXPECT_LE(grenzenState.arbeit - vorher,
                  gesuchtArbeit(arbeitJeGenanntemNamen, zw::index.size()) +
                          static_cast<long long>(n.size() * spanneJeName) * arbeitJeGesehenemObjekt)
                << f.was;
    }
}

// Every line that looks up a typed list of names: a list of neighbouring names costs its lookups in its
// stretch, a scattered one from the root. The line runs in a journal that takes it back, so that each
// list meets the same store.
TEST_F(Groesse, JedeGetippteListeZahltIhreNachschlagenInIhrerSpanne) {
    grosserStore();
    punkt("A", 0, 5);
    genKlumpen("K", "A");
    punkt("B", 0.5, -1);
    punkt("C", 0.5, 3);
    einstrecken(Strecke("s", "B", "C"));
    struct Fall {
        const char* was;
        std::function<void(const std::string&)> zeile;
        // What the line finds made of the list before it.
        std::function<void(const std::string&)> vorher = nullptr;
    };
    const auto mitPolygon = [](const std::string& l) { genPolygon("P", l); };
    const std::vector<Fall> faelle = {
            {"löschen", [](const std::string& l) { loesche(l); }},
            {"umbenennen", [](const std::string& l) { umbenennen(l, liste("W", 1, 1, 2000)); }},
            {"entsperren", [](const std::string& l) { indiziere(l); }},
            {"verbergen", [](const std::string& l) { alleGenanntenVereinheitlichen(l, darstellung::verborgen); }},
            {"färben", [](const std::string& l) { farbwechsel(l, farbe::rot); }},
            {"Polygon", [](const std::string& l) { genPolygon("P", l); }},
            {"Klumpen", [](const std::string& l) { genKlumpen("L", l); }},
            {"Klumpen bereichern", [](const std::string& l) { bereichereKlumpenUmZelle("K", l); }},
            {"Klumpen berauben", [](const std::string& l) { beraubeKlumpenUmZelle("K", l); }},
            {"Figur der Texte", [](const std::string& l) {
                 Figurrahmen r;
                 figurDerTexte(r, l);
             }},
            // A polygon keeps the corners it was typed with: what walks them looks them up as a list.
            {"Umfang eines Polygons", [](const std::string&) { polygonListe.at("P").laenge(); }, mitPolygon},
            {"Seiten eines Polygons", [](const std::string&) { bildeSDekompKlumpen("S", "P"); }, mitPolygon},
            {"Strecke mit einem Polygon", [](const std::string&) { streckePolygonSchnitt("X", "s", "P"); }, mitPolygon},
    };
    const std::string nah = liste("Z", 1, 1, 2000), verstreut = liste("Q", 0, 49, 2000);
    auto einheiten = [](const Fall& f, const std::string& l) {
        const std::function<void()> vorher = f.vorher ? std::function<void()>([&] { f.vorher(l); }) : nullptr;
        return einheitenDerZeile(f.was, [&] { f.zeile(l); }, vorher);
    };
    for (const Fall& f : faelle) {
        const long long naheListe = einheiten(f, nah), verstreuteListe = einheiten(f, verstreut);
        EXPECT_LT(3 * naheListe, 2 * verstreuteListe) << f.was;
        // The scattered list is charged a lookup from the root for each of its names.
        EXPECT_GE(verstreuteListe, 2000 * speicherArbeit(arbeitJeGenanntemNamen)) << f.was;
    }
}

}  // namespace

namespace {

// A line that walks the cells of a cluster while it makes objects walks a copy of them, taken beside the
// store: memory the run has not held before, which the system hands over page by page, is charged as the
// store's growth is; the same line again finds the memory the first copy gave back.
TEST_F(Groesse, EineKopieDerZellenZahltDenSpeicherDenDerLaufNochNichtHatte) {
    punkt("A", 0, 0);
    punkt("B", 1, 1);
    einstrecken(Strecke("h", "A", "B"));
    std::set<std::string> strecken;
    for (int i = 0; i < 20000; ++i) {
        const std::string n = std::to_string(i);
        punkt("P" + n, i, 1);
        einstrecken(Strecke("s" + n, "A", "P" + n));
        strecken.insert("s" + n);
    }
    // A cluster of segments only: the constructions on its points make nothing, and what they charge
    // beyond the walk is the copy.
    einklumpen(Klumpen("K", std::move(strecken)));
    const long long kopie = static_cast<long long>(klumpenBytes(20000)) / bytesJeEinheit;
    // The stretch of the cells is counted by the first walk and kept: counted before, it leaves the copy
    // as what the two lines differ by.
    zellenSpanne(klumpenListe.at("K"));
    struct Fall {
        const char* was;
        std::function<void()> zeile;
    };
    const std::vector<Fall> faelle = {
            {"Lot von jedem Punkt", [] { genLotFusspunkt("#f", "K", "h"); }},
            {"Strecke von jedem Punkt", [] { genStrecke("#s", "K", "A"); }},
    };
    for (const Fall& f : faelle) {
        grenzenState.speicherHoch = keinSpeicherstand;
        speicherWachstumAnrechnen();
        auto einheiten = [&] {
            zeileBeginnen();
            const long long vorher = grenzenState.arbeit;
            f.zeile();
            const long long n = grenzenState.arbeit - vorher;
            zeileZuruecknehmen();
            return n;
        };
        const long long erste = einheiten(), zweite = einheiten();
        EXPECT_GE(erste - zweite, kopie * 9 / 10) << f.was;
        EXPECT_LE(erste - zweite, kopie * 11 / 10) << f.was;
    }
}

// The names of the store from the least to the greatest cell of k, counted one by one.
std::size_t genaueSpanne(const Klumpen& k) {
    std::size_t n = 0;
    for (auto it = zw::index.lower_bound(*k.zelle.begin()); it != zw::index.end() && it->first <= *k.zelle.rbegin(); ++it)
        ++n;
    return n;
}

// The stretch kept with a cluster is a bound, never below the stretch its cells span now, whatever
// happened to the store and to the cluster since it was counted; and it stays near the stretch, so that
// a cluster of neighbouring names keeps its lower charge.
TEST_F(Groesse, DieGemerkteSpanneEinesKlumpensReichtUeberAlleNamenZwischenSeinenZellen) {
    grosserStore();
    std::set<std::string> block;
    for (int i = 1; i <= 2000; ++i) block.insert("Z" + std::to_string(i));
    klumpen("K", block);
    const auto punkteIm = [](const std::string& anfang, int anzahl) {
        for (int i = 0; i < anzahl; ++i) punkt(anfang + std::to_string(i), i, 2);
    };
    struct Fall {
        const char* was;
        std::function<void()> aenderung;
        bool weit = false;  // the cells are spread over the store: its size is the stretch
    };
    const std::vector<Fall> faelle = {
            {"wie gezählt", [] {}},
            {"500 Namen zwischen den Zellen", [&] { punkteIm("Z5a", 500); }},
            {"3000 Namen mehr zwischen den Zellen", [&] { punkteIm("Z5b", 3000); }},
            {"2000 Namen außerhalb der Zellen", [&] { punkteIm("Zz", 2000); }},
            // Counted while a line has taken names out; the line is taken back and puts them in again.
            // Counted again in a line that took names out from between the cells (and put as many more
            // outside them); the line is taken back and puts them in again.
            {"Namen einer Zeile gelöscht, gezählt, zurückgenommen",
             [&] {
                 zeileBeginnen();
                 for (int i = 0; i < 3000; ++i) loescheEinzel("Z5b" + std::to_string(i));
                 punkteIm("Zzz", 8000);
                 EXPECT_EQ(zellenSpanne(klumpenListe.at("K")), genaueSpanne(klumpenListe.at("K")));
                 zeileZuruecknehmen();
             }},
            // As many cells as before, but one of them far away.
            {"eine Zelle im Store durch einen fernen Namen ersetzt",
             [] {
                 klumpenListe.aendern(klumpenListe.find("K"), [](Klumpen& k) {
                     k.zelle.erase("Z2000");
                     k.zelle.insert("Q5");
                     return 0;
                 });
             },
             true},
    };
    for (const Fall& f : faelle) {
        f.aenderung();
        const Klumpen& k = klumpenListe.at("K");
        const std::size_t genau = genaueSpanne(k), gemerkt = zellenSpanne(k);
        EXPECT_GE(gemerkt, f.weit ? zw::index.size() : genau) << f.was;
        EXPECT_LE(gemerkt, f.weit ? zw::index.size() : 2 * genau) << f.was;
    }
    // A copy of the cluster starts without the count: its cells may change apart from the original's.
    Klumpen kopie = klumpenListe.at("K");
    EXPECT_FALSE(kopie.spanne.gezaehlt);
}

// A walk through a cluster's cells is charged within their stretch: the cells of a block of neighbouring
// names cost less than as many cells scattered over the store. Each line runs in a journal that takes it
// back, so that both clusters meet the same store.
TEST_F(Groesse, JederGangDurchDieZellenZahltSeineNachschlagenInIhrerSpanne) {
    grosserStore();
    std::set<std::string> nah, verstreut;
    for (int i = 0; i < 2000; ++i) {
        nah.insert("Z" + std::to_string(i + 1));
        verstreut.insert("Q" + std::to_string(49 * i));
    }
    klumpen("N", nah);
    klumpen("V", verstreut);
    struct Fall {
        const char* was;
        std::function<void(const std::string&)> zeile;
    };
    const std::vector<Fall> faelle = {
            {"Punktzellen", [](const std::string& k) { klumpenListe.at(k).punktZellen(); }},
            {"färben", [](const std::string& k) { farbwechsel(k, farbe::rot); }},
            {"Schwerpunkt", [](const std::string& k) { genSchwerPunktVonX("S", k); }},
            {"Kreis um jeden Punkt", [](const std::string& k) { genKreis("c", k, Genau(1.0)); }},
    };
    auto einheiten = [](const Fall& f, const std::string& k) {
        zellenSpanne(klumpenListe.at(k));
        return einheitenDerZeile(f.was, [&] { f.zeile(k); });
    };
    for (const Fall& f : faelle) EXPECT_LT(3 * einheiten(f, "N"), 2 * einheiten(f, "V")) << f.was;
}

}  // namespace
