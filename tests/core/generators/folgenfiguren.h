#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/fixture.h"
#include "support/objekte.h"
#include "zirkelwerk.h"

// Looking at what the generators of figures from number sequences have made.
namespace zw::test {

using Lage = std::pair<double, double>;

inline Lage lage(const std::string& p) {
    const Punkt& q = punktListe.at(p);
    return {q.x, q.y};
}

// The positions of the named points, in order.
inline std::vector<Lage> lagen(const std::vector<std::string>& namen) {
    std::vector<Lage> l;
    for (const auto& n : namen) l.push_back(lage(n));
    return l;
}

inline std::vector<std::string> ecken(const std::string& poly) { return polygonListe.at(poly).ecken; }
inline std::set<std::string> zellen(const std::string& k) { return klumpenListe.at(k).zelle; }

// Positions equal up to rounding of a cosine or a quotient.
inline void erwarteLagen(const std::vector<Lage>& ist, const std::vector<Lage>& soll, double toleranz = 1e-12) {
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i) {
        EXPECT_NEAR(ist[i].first, soll[i].first, toleranz) << "Punkt " << i;
        EXPECT_NEAR(ist[i].second, soll[i].second, toleranz) << "Punkt " << i;
    }
}

// The whole object store as names and kinds, to show that a refusal left it as it was.
inline std::map<std::string, grafikArt> bestand() { return {zw::index.begin(), zw::index.end()}; }

}  // namespace zw::test
