// The journal of a line: whatever a line changes in the store is taken back whole when the line is
// refused, and kept when it succeeds; the bytes the store counts as it changes stay the bytes it holds.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kernel/intern.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "support/verweise.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

// Everything of the store a line can change, as plain values.
struct Abbild {
    std::map<std::string, Punkt> punkte;
    std::map<std::string, Gerade> geraden;
    std::map<std::string, Strecke> strecken;
    std::map<std::string, Kreis> kreise;
    std::map<std::string, Polygon> polygone;
    std::map<std::string, Klumpen> klumpen;
    std::map<std::string, Zahlfolge> folgen;
    std::map<std::string, Abbildung> abbildungen;
    std::map<std::string, grafikArt> arten;
    std::set<std::string> verbraucht, indiziert;
    std::map<std::string, std::string> temporaer, texte, kommentare;
    std::map<std::string, Attribut> attribute;
    int ersatz = 0;
    std::string protokoll;
    std::size_t bytes = 0;
};

Abbild abbild() {
    return {punktListe, geradenListe, streckenListe, kreisListe, polygonListe, klumpenListe, zahlfolgenListe,
            abbildungListe, zw::index, verbrauchteNamen, indizierteNamen, tVerteiler, texte, kommentare,
            attrListe, ersatznummer, protokoll.text(), speicherBelegt()};
}

// Field by field, so that a failure names what differs.
void gleich(const Abbild& a, const Abbild& b) {
    auto namen = [](const auto& m) {
        std::vector<std::string> n;
        for (const auto& [k, v] : m) n.push_back(k);
        return n;
    };
    EXPECT_EQ(namen(a.punkte), namen(b.punkte));
    for (const auto& [n, p] : a.punkte)
        if (auto q = b.punkte.find(n); q != b.punkte.end()) {
            EXPECT_TRUE(p.x == q->second.x && p.y == q->second.y && p.vision == q->second.vision) << n;
        }
    EXPECT_EQ(namen(a.geraden), namen(b.geraden));
    EXPECT_EQ(namen(a.strecken), namen(b.strecken));
    EXPECT_EQ(namen(a.kreise), namen(b.kreise));
    EXPECT_EQ(namen(a.polygone), namen(b.polygone));
    for (const auto& [n, p] : a.polygone)
        if (auto q = b.polygone.find(n); q != b.polygone.end()) {
            EXPECT_EQ(p.ecken, q->second.ecken) << n;
        }
    EXPECT_EQ(namen(a.klumpen), namen(b.klumpen));
    for (const auto& [n, k] : a.klumpen)
        if (auto q = b.klumpen.find(n); q != b.klumpen.end()) {
            EXPECT_EQ(k.zelle, q->second.zelle) << n;
        }
    EXPECT_EQ(namen(a.folgen), namen(b.folgen));
    for (const auto& [n, f] : a.folgen)
        if (auto q = b.folgen.find(n); q != b.folgen.end()) {
            EXPECT_EQ(f.glieder, q->second.glieder) << n;
        }
    EXPECT_EQ(namen(a.abbildungen), namen(b.abbildungen));
    EXPECT_EQ(a.arten, b.arten);
    EXPECT_EQ(a.verbraucht, b.verbraucht);
    EXPECT_EQ(a.indiziert, b.indiziert);
    EXPECT_EQ(a.temporaer, b.temporaer);
    EXPECT_EQ(a.texte, b.texte);
    EXPECT_EQ(a.kommentare, b.kommentare);
    EXPECT_EQ(a.attribute, b.attribute);
    EXPECT_EQ(a.ersatz, b.ersatz);
    EXPECT_EQ(a.protokoll, b.protokoll);
    EXPECT_EQ(a.bytes, b.bytes);
}

class Journal : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        punkt("A", 0, 0);
        punkt("B", 4, 0);
        punkt("C", 0, 3);
        genStrecke("s", "A", "B");
        genKreis("k", "C", 1);
        genPolygon("p", "A,B,C,A");
        genKlumpen("K", "A,B,s");
        genZahl("z", "2");
        genFolge("f", "1,2,3");
        genGeradeDurch2Punkte("g", "A", "C");
        texte.ablegen("C", "Spitze");
        kommentare.ablegen("s", "die Grundseite");
        lok = true;
        message.clear();
    }
};

// Each change of the store that a line can make, alone and mixed with others.
const std::vector<std::pair<const char*, std::function<void()>>> aenderungen = {
    {"neue Objekte jeder Art",
     [] {
         punkt("D", 1, 1);
         genStrecke("t", "A", "D");
         genKreis("m", "D", 2);
         genKlumpen("L", "A,D");
         genFolge("h", "4,5");
         genZahl("y", "7");
     }},
    {"ersetzte Objekte", [] {
         punkt("A", 9, 9);
         genFolge("f", "7,8,9,10");
         genKlumpen("K", "C");
     }},
    {"gelöschte Objekte und ein Name, der danach neu vergeben wird", [] {
         loesche("K");
         loesche("p");
         loesche("s");
         punkt("s", 5, 5);
     }},
    {"umbenannt und getauscht", [] {
         umbenennen("k", "kreis");
         (void)tausche("A", "B");
     }},
    // Renaming and swapping move records in place: a record renamed, swapped with one the line made,
    // changed after both, and the one made deleted again.
    {"umbenannt und mit einem neuen Objekt getauscht, danach geändert und gelöscht", [] {
         genKlumpen("L", "A,C");
         umbenennen("K", "M");
         (void)tausche("M", "L");
         bereichereKlumpenUmZelle("L", "k");
         umbenennen("p", "q");
         polyPlus("q", "C");
         umbenennen("f", "g");
         loesche("L");
         umbenennen("M", "N");
     }},
    {"an Ort und Stelle geändert", [] {
         polyPlus("p", "B");
         polyPlus("p", "C");
         alleVereinheitlichen(grafikArt::punkt, 0);
         faerbeAlle(grafikArt::strecke, 2);
         punktBetextung("A", "Ursprung");
     }},
    {"temporäre Namen, entsperrte Namen und Ersatznamen", [] {
         checkNamen("#q", grafikArt::punkt);
         punkt(tVerteiler.at("#q"), 1, 2);
         indiziere("A");
         // The pool of number names runs out: the spare names count on.
         for (int i = 0; i < 12; ++i) genZahl(empfohlenerName(grafikArt::formel), "1");
     }},
    {"ein Klumpen samt Inhalt und das Protokoll", [] {
         klumpenSamtInhaltLoeschen("K");
         insProtokoll("g");
     }},
    // Objects the line makes and deletes again, changed in between, and a later one that may take the
    // memory of a deleted one.
    {"kurzlebige Objekte", [] {
         for (int i = 0; i < 40; ++i) {
             const std::string s = kern::tempStrecke("A", "B");
             punktBetextung(s, "kurz");
             if (i % 3 == 0) punkt("Z" + std::to_string(i), i, 1);
             loesche(s);
         }
         punkt("D", 1, 1);
         punktBetextung("D", "bleibt");
         alleVereinheitlichen(grafikArt::punkt, 0);
         loesche("D");
         genStrecke("t", "A", "C");
     }},
    {"die ganze Konstruktion geleert und neu begonnen", [] {
         alleListenLeeren();
         punkt("A", 1, 1);
     }},
};

TEST_F(Journal, EineAbgewieseneZeileHinterlaesstDenSpeicherWieVorIhr) {
    for (const auto& [was, aenderung] : aenderungen) {
        SCOPED_TRACE(was);
        const Abbild vorher = abbild();
        zeileBeginnen();
        aenderung();
        zeileZuruecknehmen();
        gleich(abbild(), vorher);
        EXPECT_EQ(speicherBelegt(), speicherGezaehlt());
        EXPECT_TRUE(fehlendeVerweise().empty()) << fehlendeVerweiseText();
    }
}

TEST_F(Journal, EineGelungeneZeileBehaeltIhreAenderungen) {
    for (const auto& [was, aenderung] : aenderungen) {
        SCOPED_TRACE(was);
        SetUp();
        aenderung();
        const Abbild ohneJournal = abbild();
        SetUp();
        zeileBeginnen();
        aenderung();
        zeileFestschreiben();
        gleich(abbild(), ohneJournal);
        EXPECT_EQ(speicherBelegt(), speicherGezaehlt());
        EXPECT_EQ(speicherstand.journal, 0u);
    }
}

// Taking a line back is work: while the line runs it is held against the budget, and a line taken back
// pays for it, one that succeeds does not.
TEST_F(Journal, DasZuruecknehmenIstArbeitImBudget) {
    for (const bool zurueck : {true, false}) {
        for (const auto& [was, aenderung] : aenderungen) {
            SCOPED_TRACE(std::string(was) + (zurueck ? ", zurückgenommen" : ", festgeschrieben"));
            SetUp();
            BudgetWache wache;
            arbeitNeuBeginnen();
            zeileBeginnen();
            EXPECT_EQ(ruecknahmeArbeit(), 0);
            aenderung();
            const long long reserviert = ruecknahmeArbeit();
            const long long getan = grenzenState.arbeit;
            EXPECT_GT(reserviert, 0);
            EXPECT_EQ(verbrauchteArbeit(), getan + reserviert);
            // The units spent alone fit the budget; with the taking back they do not.
            grenzenState.arbeitsGrenze = getan + reserviert - 1;
            EXPECT_TRUE(arbeitAufgebraucht());
            grenzenState.arbeitsGrenze = getan + reserviert;
            EXPECT_FALSE(arbeitAufgebraucht());
            if (zurueck)
                zeileZuruecknehmen();
            else
                zeileFestschreiben();
            EXPECT_EQ(grenzenState.arbeit, zurueck ? getan + reserviert : getan);
            EXPECT_EQ(ruecknahmeArbeit(), 0);
        }
    }
}

// What taking back costs follows the records and the size of the dictionaries they are sought in: a
// line that makes many objects in a large store reserves more for each than one in a small store, while
// a change taken back through its address (a mode) costs the same in both.
TEST_F(Journal, DieRuecknahmeWaechstMitDenEintraegenUndDerGroesse) {
    auto reserve = [](const std::function<void()>& aenderung) {
        zeileBeginnen();
        aenderung();
        const long long r = ruecknahmeArbeit();
        zeileZuruecknehmen();
        return r;
    };
    auto neue = [](int n) {
        return [n] {
            for (int i = 0; i < n; ++i) punkt("N" + std::to_string(i), i, 1);
        };
    };
    const auto verbergen = [] { alleVereinheitlichen(grafikArt::punkt, 0); };
    const long long hundert = reserve(neue(100)), tausend = reserve(neue(1000));
    EXPECT_GE(tausend, 9 * hundert);
    for (int i = 0; i < 1000; ++i) punkt("V" + std::to_string(i), i, 2);
    const long long verborgenKlein = reserve(verbergen);
    for (int i = 1000; i < 100000; ++i) punkt("V" + std::to_string(i), i, 2);
    EXPECT_GT(reserve(neue(100)), hundert);
    // A hundred times the points hidden: a hundred times the reserve, not more.
    EXPECT_LE(reserve(verbergen), 101 * verborgenKlein);
}

// All the changes of the table in one line, taken back at once.
TEST_F(Journal, VieleAenderungenEinerZeileGehenZusammenZurueck) {
    const Abbild vorher = abbild();
    zeileBeginnen();
    for (const auto& [was, aenderung] : aenderungen) aenderung();
    EXPECT_GT(speicherstand.journal, 0u);
    zeileZuruecknehmen();
    gleich(abbild(), vorher);
    EXPECT_EQ(speicherstand.journal, 0u);
}

// A value replaced again and again within one line is kept once in the journal: its size does not grow
// with the number of changes.
TEST_F(Journal, EinOftErsetzterWertStehtEinmalImJournal) {
    std::string zellen;
    for (int i = 0; i < 200; ++i) zellen += "Q" + std::to_string(i) + ",";
    for (int i = 0; i < 200; ++i) punkt("Q" + std::to_string(i), i, 0);
    genKlumpen("L", zellen);
    // Unlocked, the name is taken again by each line that names it.
    indiziere("L");
    zeileBeginnen();
    genKlumpen("L", zellen);
    const std::size_t einmal = speicherstand.journal;
    for (int i = 0; i < 50; ++i) genKlumpen("L", zellen);
    EXPECT_EQ(speicherstand.journal, einmal);
    EXPECT_EQ(klumpenListe.size(), 2u);
    zeileZuruecknehmen();
}

// Objects a line makes and deletes right away (the sides of a polygon it crosses) leave nothing in its
// journal: a line that makes a million of them needs no more memory than one that makes a hundred.
TEST_F(Journal, KurzlebigeObjekteFuellenDasJournalNicht) {
    const Abbild vorher = abbild();
    zeileBeginnen();
    auto kurzlebig = [](int n) {
        for (int i = 0; i < n; ++i) loesche(kern::tempStrecke("A", "B"));
    };
    kurzlebig(100);
    const std::size_t nachHundert = speicherstand.journal;
    const long long ruecknahmeNachHundert = ruecknahmeArbeit();
    kurzlebig(20000);
    EXPECT_EQ(speicherstand.journal, nachHundert);
    EXPECT_EQ(ruecknahmeArbeit(), ruecknahmeNachHundert);
    EXPECT_EQ(zeilenjournal.geaendert.size(), std::set<Rueckbuchbar*>(zeilenjournal.geaendert.begin(),
                                                                       zeilenjournal.geaendert.end()).size());
    zeileZuruecknehmen();
    gleich(abbild(), vorher);
}

}  // namespace
