#include <cmath>
#include <set>
#include <vector>

#include "model/toleranzen.h"
#include "model/grenzen.h"
#include "model/namensliste.h"
#include "store/nachschlagen.h"
#include "model/numerik.h"
#include "model/records.h"
#include "generators/punktalgorithmen.h"
#include "model/state.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

using modell::punktNamens;

namespace {

// The corners in their order, each looked up once, with their values and the figures they carry; a
// corner that names no point stands at the origin, as punktNamens has it.
std::vector<Punkt> eckPunkte(const std::vector<std::string>& ecken) {
    std::vector<Punkt> punkte;
    punkte.reserve(ecken.size());
    for (const std::string& e : ecken) {
        auto p = punktListe.find(e);
        if (p == punktListe.end()) {
            punkte.emplace_back("", 0.0, 0.0);
            continue;
        }
        punkte.emplace_back("", p->second.ort());
        punkte.back().figur = p->second.figur;
    }
    return punkte;
}

Genau streckenzug(const std::vector<Punkt>& punkte) {
    Genau summe(0.0);
    for (std::size_t i = 0; i + 1 < punkte.size(); ++i) summe += abstandG(punkte[i], punkte[i + 1]);
    return summe;
}

// Worked out on the corners' positions alone: a measurement leaves the store as it found it. The
// perimeter of the corners' hull against the length of the polygon.
bool konvex(const std::vector<std::string>& ecken, const Genau& laenge) {
    // The distinct corners in name order, the order in which the hull command gathers a cluster's points.
    const std::set<std::string> namen(ecken.begin(), ecken.end());
    std::vector<Punkt> punkte;
    std::vector<Vektor> orte;
    for (const std::string& n : namen)
        if (auto p = punktListe.find(n); p != punktListe.end()) {
            punkte.emplace_back("", p->second.ort());
            punkte.back().figur = p->second.figur;
            orte.push_back(p->second.ortsvektor());
        }
    // Fewer than two distinct corners, or corners too far out for the hull, leave no hull to compare with.
    const std::vector<std::size_t> huelle = orte.size() < 2 ? std::vector<std::size_t>{} : huellenEcken(orte);
    if (huelle.empty()) return false;
    // The hull's perimeter, as the closed hull polygon measures it.
    Genau umfang(0.0);
    for (std::size_t i = 0; i < huelle.size(); ++i)
        umfang += abstandG(punkte[huelle[i]], punkte[huelle[(i + 1) % huelle.size()]]);
    return std::fabs(grob(laenge - umfang)) < toleranz::konvex * grob(umfang);
}

// A walk over the corners, jeEcke for each and its lookups in the store: the corners of a polygon may lie
// anywhere among the store's points, so each is sought from the root of its tree, or within the stretch of
// the store they span (genannteSpanne).
long long eckenArbeit(const std::vector<std::string>& ecken, long long jeEcke, long long nachschlagen) {
    return (jeEcke + gesuchtArbeit(nachschlagen * arbeitJeGenanntemNamen, genannteSpanne(ecken))) *
           static_cast<long long>(ecken.size());
}

}  // namespace

// The walks over the corners are work of the line that asks for them.
Genau Polygon::laengeG() const {
    arbeite(eckenArbeit(ecken, arbeitJeLaengenEcke, 1));
    return streckenzug(eckPunkte(ecken));
}

double Polygon::laenge() const { return grob(laengeG()); }

std::string Polygon::alsString() const {
    std::string c;
    for (const auto& e : ecken) c += e + ",";
    if (!c.empty()) c.pop_back();
    return name + modell::verborgenMarke(vision) + " mit Eckenfolge [" + c + "]";
}

GVektor Polygon::schwerpunktG() const {
    arbeite(eckenArbeit(ecken, 1, 1));
    std::vector<GVektor> orte;
    orte.reserve(ecken.size());
    for (const auto& e : ecken) orte.push_back(punktNamens(e).ort());
    return mittelDerOrteG(orte);
}

Vektor Polygon::schwerpunktVektor() const { return grob(schwerpunktG()); }

bool Polygon::istNEck(int n) const {
    return !ecken.empty() && static_cast<long long>(ecken.size()) == static_cast<long long>(n) + 1 &&
           ecken.front() == ecken.back();
}

bool Polygon::istKonvex() const {
    arbeite(eckenArbeit(ecken, arbeitJeFlaechenEcke, 2));
    return konvex(ecken, streckenzug(eckPunkte(ecken)));
}

std::optional<Genau> Polygon::konvexerInhaltG() const {
    // One walk that looks each corner up once; the convexity test sorts the corners' names and looks them
    // up again.
    arbeite(eckenArbeit(ecken, arbeitJeFlaechenEcke, 2));
    const std::vector<Punkt> punkte = eckPunkte(ecken);
    if (!konvex(ecken, streckenzug(punkte))) return std::nullopt;
    if (ecken.size() < 2) return Genau(0.0);
    // The fan of triangles from the centroid over every side.
    std::vector<GVektor> orte;
    orte.reserve(punkte.size());
    for (const Punkt& p : punkte) orte.push_back(p.ort());
    const Punkt mitte("", mittelDerOrteG(orte));
    Genau f(0.0);
    for (std::size_t i = 0; i + 1 < punkte.size(); ++i) f += dreiecksInhaltG(mitte, punkte[i], punkte[i + 1]);
    return f;
}

std::optional<double> Polygon::konvexerInhalt() const {
    const std::optional<Genau> f = konvexerInhaltG();
    if (!f) return std::nullopt;
    return grob(*f);
}

Genau Polygon::inhaltG() const { return konvexerInhaltG().value_or(Genau(0.0)); }

double Polygon::inhalt() const { return grob(inhaltG()); }

GVektor mittelDerOrteG(const std::vector<GVektor>& orte) {
    if (orte.empty()) return GVektor(Genau(0.0), Genau(0.0));
    const double n = static_cast<double>(orte.size());
    GVektor summe(Genau(0.0), Genau(0.0));
    for (const GVektor& v : orte) summe = summe + v;
    if (endlich(summe)) return GVektor(summe.x1 / n, summe.x2 / n);
    // Far positions: their sum runs beyond the finite numbers, that of their shares does not.
    const Genau k = Genau(1.0) / n;
    summe = GVektor(Genau(0.0), Genau(0.0));
    for (const GVektor& v : orte) summe = summe + k * v;
    return summe;
}

bool istViereck(const std::string& name) {
    if (!istPolygon(name)) return false;
    auto it = polygonListe.find(name);
    return it != polygonListe.end() && it->second.istNEck(4);
}

void polyPlus(const std::string& pon, const std::string& pun) {
    std::string p = stripNamen(pon);
    std::string q = stripNamen(pun);
    if (!istPolygon(p) || !istPunkt(q)) return;
    auto it = polygonListe.find(p);
    if (it == polygonListe.end()) return;
    // The corner is appended in place: a polygon grown corner by corner in a loop costs one corner a
    // pass, and taking the line back takes the corner off again.
    polygonListe.aendern(
        it,
        [&](Polygon& neu) {
            const std::size_t vorher = block(neu.ecken.capacity() * sizeof(std::string));
            neu.ecken.push_back(q);
            return static_cast<std::ptrdiff_t>(block(neu.ecken.capacity() * sizeof(std::string)) + heap(neu.ecken.back())) -
                   static_cast<std::ptrdiff_t>(vorher);
        },
        [kapazitaet = it->second.ecken.capacity()](Polygon& neu) {
            neu.ecken.pop_back();
            // A corner that made the corners move leaves them as large as before.
            if (neu.ecken.capacity() != kapazitaet) {
                neu.ecken.shrink_to_fit();
                neu.ecken.reserve(kapazitaet);
            }
        });
}

}  // namespace zw
