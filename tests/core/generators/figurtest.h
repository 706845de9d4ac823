#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/abweisung.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "zirkelwerk.h"

// What the generator tests share: running a program line, comparing positions, and telling a
// refusal that created nothing from one that left objects behind.
namespace zw::test {

inline constexpr double eps = 1e-9;

// Executes one program line as the interpreter does for a line of the list.
inline void fuehreAus(Befehl code, std::array<std::string, 4> ziel, std::array<double, 3> nummer = {0, 0, 0}) {
    CodeZeile(code, std::move(ziel), nummer).codeAusfuehrung();
}

inline Vektor ort(const std::string& pn) { return punktListe.at(pn).ortsvektor(); }

inline void erwarteOrt(const std::string& pn, double x, double y) {
    ASSERT_TRUE(istPunkt(pn)) << pn;
    EXPECT_NEAR(punktListe.at(pn).x, x, eps) << pn;
    EXPECT_NEAR(punktListe.at(pn).y, y, eps) << pn;
}

// The corners of a polygon as positions, in their order.
inline std::vector<Vektor> eckorte(const std::string& pon) {
    std::vector<Vektor> v;
    for (const auto& e : polygonListe.at(pon).ecken) v.push_back(ort(e));
    return v;
}

inline void erwarteOrte(const std::vector<Vektor>& ist, const std::vector<std::pair<double, double>>& soll) {
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        EXPECT_NEAR(ist[i].x1, soll[i].first, eps) << "position " << i;
        EXPECT_NEAR(ist[i].x2, soll[i].second, eps) << "position " << i;
    }
}

inline void erwarteOrte(const std::vector<GVektor>& ist, const std::vector<std::pair<double, double>>& soll) {
    std::vector<Vektor> grobe;
    for (const GVektor& v : ist) grobe.push_back(grob(v));
    erwarteOrte(grobe, soll);
}

// A refusal must leave the store exactly as it was: not a point, not an empty cluster.
struct Bestand {
    std::map<std::string, grafikArt> vorher = zw::index;
    void unveraendert() const { EXPECT_EQ(zw::index, vorher); }
};

// Each case is refused with its sentence and creates nothing.
inline void erwarteAbweisungenOhneObjekte(const std::vector<Abweisung>& faelle) {
    for (const Abweisung& f : faelle) {
        Bestand b;
        erwarteAbweisungen({f});
        b.unveraendert();
    }
}

// Each case makes nothing, says why with its sentence and is no refusal.
inline void erwarteNichtsGemachtOhneObjekte(const std::vector<Abweisung>& faelle) {
    for (const Abweisung& f : faelle) {
        Bestand b;
        erwarteNichtsGemacht({f});
        b.unveraendert();
    }
}

}  // namespace zw::test
