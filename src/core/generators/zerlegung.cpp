// The positions along which the trace line moves its scout point.
#include <cmath>

#include "generators/generators.h"
#include "model/model.h"
#include "store/store.h"

namespace zw {

std::vector<Vektor> streckenZerlegungSpur(const std::string& sn, double anzahl) {
    std::vector<Vektor> liste;
    auto s = streckenListe.find(sn);
    if (s == streckenListe.end()) {
        lok = false;
        return liste;
    }
    auto a = punktListe.find(s->second.von);
    auto b = punktListe.find(s->second.bis);
    lok = a != punktListe.end() && b != punktListe.end();
    double n = std::isfinite(anzahl) ? std::trunc(anzahl) : 0;
    lok = lok && n > 2 && n <= 1e6;
    if (!lok) return liste;
    const double ax = a->second.x, ay = a->second.y, bx = b->second.x, by = b->second.y;
    const double f = 1.0 / (n - 1);
    const double sx = f * (ax - bx), sy = f * (ay - by);
    for (int k = 0; k < static_cast<int>(n); ++k) liste.emplace_back(bx + k * sx, by + k * sy);
    return liste;
}

std::vector<Vektor> kreisZerlegungSpur(const std::string& kn, double anzahl) {
    std::vector<Vektor> liste;
    auto k = kreisListe.find(kn);
    if (k == kreisListe.end()) {
        lok = false;
        return liste;
    }
    auto idx = index.find(k->second.zentrum);
    lok = idx != index.end() && idx->second == grafikArt::punkt;
    auto m = punktListe.find(k->second.zentrum);
    double n = std::isfinite(anzahl) ? std::trunc(anzahl) : 0;
    lok = lok && n > 1 && n <= 1e6;
    if (m == punktListe.end() || n > 1e6) {
        lok = false;
        return liste;
    }
    const double r = k->second.radius;
    const double w = 2 * 3.141592653589793 / n;
    for (int i = 0; i < static_cast<int>(n); ++i)
        liste.emplace_back(m->second.x + r * std::cos(i * w), m->second.y + r * std::sin(i * w));
    return liste;
}

}  // namespace zw
