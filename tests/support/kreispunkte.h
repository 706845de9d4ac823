#pragma once

// Positions on one circle for the tests and the benchmark of the smallest enclosing circle: whole-numbered
// points exactly on a circle, and the same angles on the unit circle in floating point, within the
// rounding of cosine and sine; and random positions in a square.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

#include "model/records.h"

namespace zw::test {

// The whole-numbered points of x² + y² = c², c the product of the first `primzahlen` primes of the form
// 4k + 1 (5, 13, 17, …; at most ten, so that c stays below 2^53 and every coordinate is exact), sorted by
// their angle: 4 · 3^primzahlen points. Each such prime is a product of Gaussian whole numbers a ± bi,
// and each point of the circle a product of one of (a + bi)², a² + b² and (a − bi)² for every prime,
// turned by a quarter turn zero to three times.
inline std::vector<Vektor> ganzzahligAufKreis(int primzahlen) {
    static const long long zerlegt[10][2] = {{2, 1}, {3, 2}, {4, 1}, {5, 2}, {6, 1}, {5, 4}, {7, 2}, {6, 5}, {8, 3}, {8, 5}};
    using Gauss = std::pair<__int128, __int128>;
    std::vector<Gauss> z{{1, 0}};
    for (int i = 0; i < std::min(primzahlen, 10); ++i) {
        const __int128 a = zerlegt[i][0], b = zerlegt[i][1];
        const Gauss faktoren[3] = {{a * a - b * b, 2 * a * b}, {a * a + b * b, 0}, {a * a - b * b, -2 * a * b}};
        std::vector<Gauss> neu;
        for (const Gauss& g : z)
            for (const Gauss& f : faktoren)
                neu.push_back({g.first * f.first - g.second * f.second, g.first * f.second + g.second * f.first});
        z = std::move(neu);
    }
    std::vector<Vektor> orte;
    for (const Gauss& g : z) {
        __int128 x = g.first, y = g.second;
        for (int viertel = 0; viertel < 4; ++viertel) {
            orte.emplace_back(static_cast<double>(x), static_cast<double>(y));
            const __int128 t = x;
            x = -y;
            y = t;
        }
    }
    std::sort(orte.begin(), orte.end(),
              [](const Vektor& a, const Vektor& b) { return std::atan2(a.x2, a.x1) < std::atan2(b.x2, b.x1); });
    return orte;
}

// n of those points, spread evenly over the circle.
inline std::vector<Vektor> ganzzahligAufKreis(int primzahlen, std::size_t n) {
    const std::vector<Vektor> alle = ganzzahligAufKreis(primzahlen);
    std::vector<Vektor> orte;
    for (std::size_t i = 0; i < n && i < alle.size(); ++i) orte.push_back(alle[i * alle.size() / n]);
    return orte;
}

// The angles of the positions on the unit circle, in floating point.
inline std::vector<Vektor> aufDemEinheitskreis(const std::vector<Vektor>& orte) {
    std::vector<Vektor> aus;
    for (const Vektor& v : orte) {
        const double w = std::atan2(v.x2, v.x1);
        aus.emplace_back(std::cos(w), std::sin(w));
    }
    return aus;
}

// The 180 whole-numbered points of x² + y² = 5525², exactly on it, each coordinate v as faktor · v moved
// by (dx, dy).
inline std::vector<Vektor> gitterKreis(double faktor, double dx, double dy) {
    std::vector<Vektor> orte;
    const long long r = 5525;
    for (long long x = -r; x <= r; ++x) {
        const long long y2 = r * r - x * x;
        const auto y = static_cast<long long>(std::llround(std::sqrt(static_cast<double>(y2))));
        if (y * y != y2) continue;
        orte.emplace_back(faktor * static_cast<double>(x) + dx, faktor * static_cast<double>(y) + dy);
        if (y != 0) orte.emplace_back(faktor * static_cast<double>(x) + dx, faktor * static_cast<double>(-y) + dy);
    }
    return orte;
}

// n positions drawn evenly from the square [-1, 1]², seeded: the same in every run.
inline std::vector<Vektor> zufaelligeOrte(int n) {
    std::mt19937_64 zufall(86);
    std::uniform_real_distribution<double> gleich(-1, 1);
    std::vector<Vektor> orte;
    for (int i = 0; i < n; ++i) orte.emplace_back(gleich(zufall), gleich(zufall));
    return orte;
}

}  // namespace zw::test
