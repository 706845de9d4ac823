// Regular polygons erected on segments, and simplices about a centre.
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generators/generators.h"
#include "generators/pruefung.h"
#include "kernel/kernel.h"
#include "mappings/mappings.h"
#include "model/model.h"
#include "numbers/berechnungen.h"
#include "store/store.h"

namespace zw {

using figur::ganz;

namespace {

constexpr int maxNeckEcken = 50;

// The corner count of an n-gon line, counts below 3 raised to 3 and the rest truncated toward zero.
std::optional<int> neckEckenzahl(const std::string& anz) {
    auto [ok, n] = wert(anz);
    if (!ok) {
        ablehnen("Die Eckenzahl " + anz + " lässt sich nicht auswerten.");
        return std::nullopt;
    }
    // Also refuses what is not a number at all: every comparison with it fails.
    if (!(n >= 0 && n <= maxNeckEcken)) {
        ablehnen("Die Eckenzahl " + anz + " ist nicht sinnvoll.");
        return std::nullopt;
    }
    return std::max(3, static_cast<int>(n));
}

// The regular polygon planned on one segment: the centre and the new corners, beginning next to bis.
struct NeckPlan {
    std::string von;
    std::string bis;
    bool ausgeartet = false;
    GVektor zentrum;
    std::vector<GVektor> ecken;
};

// The position p turned about z by the angle grad in degrees, in double-double: a quarter or half turn
// exactly.
GVektor gedreht(const GVektor& p, const GVektor& z, const Genau& grad) {
    const GVektor e = richtungGrad(grad);
    const GVektor d = differenz(p, z);
    return z + GVektor(e.x1 * d.x1 - e.x2 * d.x2, e.x2 * d.x1 + e.x1 * d.x2);
}

// Every position is found before anything is registered, so a polygon that cannot be worked out leaves
// no centre or half a polygon behind. Nothing then, with the refusal.
std::optional<NeckPlan> planeNeck(const std::string& vonName, const std::string& bisName, int p) {
    NeckPlan plan;
    plan.von = vonName;
    plan.bis = bisName;
    const Punkt& a = punktListe.at(vonName);
    const Punkt& b = punktListe.at(bisName);
    if (!(a.dist(b) > 0)) {
        plan.ausgeartet = true;
        return plan;
    }
    // The centre lies on the left of the way from a to b, over the middle of the side at half the side
    // times the tangent of the base angle 90 − 180/p, in degrees: cos(180/p)/sin(180/p).
    const GVektor ab = differenz(b.ort(), a.ort());
    const auto normale = ab.ortho().normiert();
    const GVektor halb = richtungGrad(Genau(180.0) / static_cast<double>(p));
    if (normale) {
        const Genau hoehe = malZweiHoch(ab.norm(), -1) * halb.x1 / halb.x2;
        plan.zentrum = skaliert(a.ort(), -1) + skaliert(b.ort(), -1) + hoehe * *normale;
    }
    for (int k = 1; k <= p - 2; ++k) {
        // The central angle k·360/p in one division: a square's corners turn by whole quarters.
        const GVektor e = gedreht(b.ort(), plan.zentrum, Genau(360.0 * k) / static_cast<double>(p));
        if (!normale || !endlich(e)) {
            ablehnen("Die Ecken des " + ganz(p) + "-Ecks über " + vonName + bisName + " lassen sich nicht berechnen.");
            return std::nullopt;
        }
        plan.ecken.push_back(e);
    }
    return plan;
}

// Registers the centre, the new corners and the polygon von, bis, corners, von.
void baueNeck(const std::string& name, const NeckPlan& plan) {
    einpunkten(Punkt(taufname("M" + name, grafikArt::punkt), plan.zentrum));
    std::vector<std::string> ecken{plan.von, plan.bis};
    for (std::size_t k = 0; k < plan.ecken.size(); ++k) {
        if (!weiterFuerNeuesObjekt()) return;
        const OhneBestaetigung still;
        const std::string en = taufname(name + "E" + ganz(static_cast<long long>(k) + 1), grafikArt::punkt);
        einpunkten(Punkt(en, plan.ecken[k]));
        ecken.push_back(en);
    }
    ecken.push_back(plan.von);
    einpolygonen(Polygon(taufname(name, grafikArt::polygon), ecken));
}

const char* const ausgeartetSatz = "Die Strecke darf nicht zu einem Punkt ausgeartet sein.";

// A segment whose end points are not both registered is treated like an unknown one.
bool streckeMitEnden(const std::string& sn) {
    auto s = streckenListe.find(sn);
    return s != streckenListe.end() && punktListe.count(s->second.von) != 0 && punktListe.count(s->second.bis) != 0;
}

}  // namespace

void genneck(const std::string& name, const std::string& sn, const std::string& anz) {
    if (istKlumpen(sn)) {
        std::vector<std::string> strecken;
        const Klumpen& k = klumpenListe.at(sn);
        const std::set<std::string>& zellen = k.zelle;
        // The segments are sought among all cells, each looked up in the store: the walk is work of the
        // line, and stops once the line may not go on.
        const long long jeZelle = klumpenArbeit(1, k);
        for (const std::string& z : zellen) {
            if (!weiterArbeiten(jeZelle)) return;
            if (istStrecke(z) && streckeMitEnden(z)) strecken.push_back(z);
        }
        // A cluster without segments makes nothing, and the program goes on.
        if (strecken.empty())
            return nichtsGemacht("Der Klumpen " + sn + " enthält keine Strecke; es wurde kein Vieleck gezeichnet.");
        const auto p = neckEckenzahl(anz);
        if (!p || !figur::objektzahlErlaubt(static_cast<double>(strecken.size()) * *p)) return;
        std::vector<NeckPlan> plaene;
        const long long jeStrecke = zellenArbeit(3, strecken.size(), zellenSpanne(k));
        for (const std::string& s : strecken) {
            if (!weiterArbeiten(jeStrecke)) return;
            const Strecke& st = streckenListe.at(s);
            auto plan = planeNeck(st.von, st.bis, *p);
            if (!plan) return;
            if (plan->ausgeartet) return ablehnen(ausgeartetSatz);
            plaene.push_back(*plan);
        }
        for (const NeckPlan& plan : plaene) {
            if (!weiterArbeiten(jeZelle)) return;
            baueNeck(name, plan);
        }
        return;
    }

    if (istPolygon(sn)) {
        const std::vector<std::string> ecken = polygonListe.at(sn).ecken;
        for (const std::string& e : ecken) {
            if (!weiterArbeiten(speicherArbeit(1))) return;
            if (punktListe.count(e) == 0) return ablehnen("Eine Ecke des Polygons " + sn + " ist kein Punkt.");
        }
        if (ecken.size() < 2) return ablehnen("Das Polygon " + sn + " hat keine Seite.");
        const auto p = neckEckenzahl(anz);
        // Each side brings its segment and its polygon of p objects.
        if (!p || !figur::objektzahlErlaubt(static_cast<double>(ecken.size() - 1) * (*p + 1))) return;
        // A side that is only a point refuses the whole line before any segment or polygon is made.
        std::vector<NeckPlan> plaene;
        for (std::size_t i = 0; i + 1 < ecken.size(); ++i) {
            if (!weiterArbeiten(speicherArbeit(2))) return;
            auto plan = planeNeck(ecken[i], ecken[i + 1], *p);
            if (!plan) return;
            if (plan->ausgeartet) return ablehnen(ausgeartetSatz);
            plaene.push_back(*plan);
        }
        for (std::size_t i = 0; i < plaene.size(); ++i) {
            if (!weiterFuerNeuesObjekt()) return;
            const std::string nummer = ganz(static_cast<long long>(i) + 1);
            einstrecken(Strecke(taufname(sn + "s" + nummer, grafikArt::strecke), plaene[i].von, plaene[i].bis));
            baueNeck(taufname(sn + "Eck" + nummer, grafikArt::polygon), plaene[i]);
        }
        return;
    }

    if (!istStrecke(sn) || !streckeMitEnden(sn)) return ablehnen("Eine Strecke " + sn + " ist dem Programm nicht bekannt.");
    const auto p = neckEckenzahl(anz);
    if (!p) return;
    const Strecke& s = streckenListe.at(sn);
    auto plan = planeNeck(s.von, s.bis, *p);
    if (!plan) return;
    if (plan->ausgeartet) return ablehnen(ausgeartetSatz);
    baueNeck(name, *plan);
}

void erzeugeSimplex(const std::string& sn, const std::string& ezstr, const std::string& zn, const std::string& bn) {
    if (!istPunkt(zn) || !istPunkt(bn))
        return ablehnen("Für ein Simplex müssen der Mittelpunkt " + zn + " und die erste Ecke " + bn +
                        " existierende Punkte sein.");
    double zahl = 0;
    if (!leseZahl(ezstr, zahl) || zahl != std::trunc(zahl))
        return ablehnen("Die Eckenzahl " + ezstr + " eines Simplex muss eine ganze Zahl sein.");
    if (zahl < 3) return ablehnen("Ein Simplex muss hier mindestens drei Ecken haben.");
    // n - 1 new corners, n(n - 1)/2 segments and the cluster.
    if (!figur::objektzahlErlaubt(zahl * (zahl - 1) / 2 + zahl)) return;
    const int n = static_cast<int>(zahl);

    const Punkt& z = punktListe.at(zn);
    const Punkt& b = punktListe.at(bn);
    if (z.dist(b) == 0)
        return ablehnen("Die erste Ecke " + bn + " eines Simplex darf nicht auf seinem Mittelpunkt " + zn + " liegen.");
    std::vector<GVektor> orte;
    for (int k = 1; k < n; ++k) {
        // The angle (k·360)/n in one division, as the product is taken first.
        const GVektor e = gedreht(b.ort(), z.ort(), Genau(static_cast<double>(k) * 360.0) / static_cast<double>(n));
        if (!endlich(e)) return ablehnen("Die Ecken des Simplex lassen sich nicht berechnen.");
        orte.push_back(e);
    }

    const std::string kname = taufname(sn, grafikArt::klumpen);
    std::set<std::string> ecken{bn};
    for (int k = 1; k < n; ++k) {
        if (!weiterFuerNeuesObjekt()) return;
        const OhneBestaetigung still;
        const std::string en = taufname(kname + "P" + ganz(k + 1), grafikArt::punkt);
        einpunkten(Punkt(en, orte[k - 1]));
        ecken.insert(en);
    }
    const std::vector<std::string> l(ecken.begin(), ecken.end());
    std::set<std::string> strecken;
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
        for (std::size_t j = i + 1; j < l.size(); ++j) {
            if (!weiterFuerNeuesObjekt()) return;
            const OhneBestaetigung still;
            const std::string s = taufname(kname + l[i] + l[j], grafikArt::strecke);
            einstrecken(Strecke(s, l[i], l[j], darstellung::unbezeichnet));
            strecken.insert(s);
        }
    // A corner may have fallen back on the wanted name; the cluster then takes a name of its own.
    einklumpen(Klumpen(taufname(kname, grafikArt::klumpen), std::move(strecken)));
}

}  // namespace zw
