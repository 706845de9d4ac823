// The names of the points an object is built on, and the distance of two named points.
#include <set>
#include <string>
#include <vector>

#include "generators/generators.h"
#include "mappings/klumpen.h"
#include "model/numerik.h"
#include "model/records.h"
#include "store/arten.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/state.h"

namespace zw {

namespace {

// The point field of objekt2Punktfeld: the corner names of the figures in order, repeats kept. A figure
// held by several clusters is walked once for each, so every cell and corner walked is work of the line,
// and the walk stops (angehalten) once the line may not go on.
struct Punktfeld {
    std::set<std::string>& besucht;  // the clusters expanded so far
    std::vector<std::string>& feld;
    bool angehalten = false;
    // The clusters being expanded, innermost last, each with the cells still to walk: a stack of the
    // walk's own, so that a chain of clusters as deep as the store allows leaves the call stack alone.
    std::vector<std::pair<std::set<std::string>::const_iterator, std::set<std::string>::const_iterator>> offen;
};

bool weiter(Punktfeld& z, long long schritte) {
    if (!z.angehalten && !weiterArbeiten(schritte)) z.angehalten = true;
    return !z.angehalten;
}

// The points a named object adds to the point field, and to the collector's set below.
void punktfeldAnhaengen(const std::string& on, Punktfeld& z);
void sammle(std::set<std::string>& m, const std::string& on, std::set<std::string>& besucht);

// What a record of each kind adds to the point field, one overload per record type.
void anhaengen(Punktfeld& z, const std::string&, const Strecke& s) {
    z.feld.push_back(s.von);
    z.feld.push_back(s.bis);
}

void anhaengen(Punktfeld& z, const std::string&, const Dreieck& d) {
    z.feld.push_back(d.eck1);
    z.feld.push_back(d.eck2);
    z.feld.push_back(d.eck3);
}

void anhaengen(Punktfeld& z, const std::string&, const Polygon& p) {
    if (!weiter(z, static_cast<long long>(p.ecken.size()))) return;
    z.feld.insert(z.feld.end(), p.ecken.begin(), p.ecken.end());
}

// A cluster may hold itself, directly or through other clusters: each cluster is expanded once per
// call, so such a cycle ends and nested clusters cannot multiply the work. Each cell is looked up in the
// store.
void anhaengen(Punktfeld& z, const std::string& kln, const Klumpen& k) {
    if (!z.besucht.insert(kln).second || !weiter(z, klumpenArbeit(static_cast<long long>(k.zelle.size()), k))) return;
    z.offen.emplace_back(k.zelle.begin(), k.zelle.end());
}

// Points, lines, rays and circles add nothing, nor do mappings, numbers and sequences. Every kind says
// so by an overload of its own: a kind without one does not compile.
void anhaengen(Punktfeld&, const std::string&, const Punkt&) {}
void anhaengen(Punktfeld&, const std::string&, const Gerade&) {}
void anhaengen(Punktfeld&, const std::string&, const Strahl&) {}
void anhaengen(Punktfeld&, const std::string&, const Kreis&) {}
void anhaengen(Punktfeld&, const std::string&, const Abbildung&) {}
void anhaengen(Punktfeld&, const std::string&, const Formel&) {}
void anhaengen(Punktfeld&, const std::string&, const Zahlfolge&) {}

// One object: its points, or a cluster opened on the stack.
void einesAnhaengen(const std::string& on, Punktfeld& z) {
    auto art = index.find(on);
    if (art == index.end()) return;
    mitListe(art->second, [&](const auto& liste) {
        auto it = liste.find(on);
        if (it != liste.end()) anhaengen(z, on, it->second);
    });
}

// Walks the clusters opened until none is left, in the order of a walk that descends into a cluster
// where it meets it.
void offeneAnhaengen(Punktfeld& z) {
    while (!z.offen.empty() && !z.angehalten) {
        auto& [naechste, ende] = z.offen.back();
        if (naechste == ende) {
            z.offen.pop_back();
            continue;
        }
        const std::string& zelle = *naechste++;
        if (istPunkt(zelle))
            z.feld.push_back(zelle);
        else
            einesAnhaengen(zelle, z);
    }
}

void punktfeldAnhaengen(const std::string& on, Punktfeld& z) {
    einesAnhaengen(on, z);
    offeneAnhaengen(z);
}

void klumpenfeldAnhaengen(const std::string& kln, Punktfeld& z) {
    auto k = klumpenListe.find(kln);
    if (k != klumpenListe.end()) anhaengen(z, kln, k->second);
    offeneAnhaengen(z);
}

// The collector's set: the points an object is built on, once each. Every object taken is looked up and
// its names are put in the set: work of the line, which stops the walk (angehalten) once the line may not
// go on.
struct Sammlung {
    std::set<std::string>& m;
    std::set<std::string>& besucht;  // the clusters opened so far
    // The clusters being opened, innermost last, with the cells still to take (as in Punktfeld).
    std::vector<std::pair<std::set<std::string>::const_iterator, std::set<std::string>::const_iterator>> offen;
    bool angehalten = false;
};

// The names a record adds to the collector's set, for the charge of taking it.
std::size_t namenZahl(const Polygon& p) { return p.ecken.size(); }
std::size_t namenZahl(const Klumpen& k) { return k.zelle.size(); }
template <typename Satz>
std::size_t namenZahl(const Satz&) {
    return 1;
}

// What a record of each kind adds to the collector's set, one overload per record type.
void sammeln(Sammlung& z, const std::string&, const Strecke& s) {
    z.m.insert(s.von);
    z.m.insert(s.bis);
}

void sammeln(Sammlung& z, const std::string&, const Strahl& s) { z.m.insert(s.von); }

void sammeln(Sammlung& z, const std::string&, const Kreis& k) { z.m.insert(k.zentrum); }

void sammeln(Sammlung& z, const std::string&, const Dreieck& d) {
    z.m.insert(d.eck1);
    z.m.insert(d.eck2);
    z.m.insert(d.eck3);
}

void sammeln(Sammlung& z, const std::string&, const Polygon& p) { z.m.insert(p.ecken.begin(), p.ecken.end()); }

void sammeln(Sammlung& z, const std::string& kln, const Klumpen& k) {
    if (!z.besucht.insert(kln).second) return;
    z.offen.emplace_back(k.zelle.begin(), k.zelle.end());
}

// Points are taken by name below; lines add nothing, nor do mappings, numbers and sequences. As above,
// every kind has an overload of its own.
void sammeln(Sammlung&, const std::string&, const Punkt&) {}
void sammeln(Sammlung&, const std::string&, const Gerade&) {}
void sammeln(Sammlung&, const std::string&, const Abbildung&) {}
void sammeln(Sammlung&, const std::string&, const Formel&) {}
void sammeln(Sammlung&, const std::string&, const Zahlfolge&) {}

// One object: its points, or a cluster opened on the stack.
void sammleEines(Sammlung& z, const std::string& on) {
    auto art = index.find(on);
    if (art == index.end()) {
        if (!weiterArbeiten(speicherArbeit(1))) z.angehalten = true;
        return;
    }
    // A point is known by its name alone: no lookup of its record, which a cluster of many points
    // would pay for every member.
    if (art->second == grafikArt::punkt) {
        if (!weiterArbeiten(speicherArbeit(2))) z.angehalten = true;
        z.m.insert(on);
        return;
    }
    mitListe(art->second, [&](const auto& liste) {
        auto it = liste.find(on);
        if (it == liste.end()) return;
        if (!weiterArbeiten(speicherArbeit(2 + static_cast<long long>(namenZahl(it->second))))) {
            z.angehalten = true;
            return;
        }
        sammeln(z, on, it->second);
    });
}

void sammle(std::set<std::string>& m, const std::string& on, std::set<std::string>& besucht) {
    Sammlung z{m, besucht, {}};
    sammleEines(z, on);
    while (!z.offen.empty() && !z.angehalten) {
        auto& [naechste, ende] = z.offen.back();
        if (naechste == ende) {
            z.offen.pop_back();
            continue;
        }
        sammleEines(z, *naechste++);
    }
}

}  // namespace

double punktDifferenz(const std::string& pn, const std::string& qn) {
    auto p = punktListe.find(pn);
    auto q = punktListe.find(qn);
    if (p == punktListe.end() || q == punktListe.end()) return 0;
    return p->second.dist(q->second);
}

std::vector<std::string> objekt2Punktfeld(const std::string& on) {
    std::vector<std::string> feld;
    std::set<std::string> besucht;
    Punktfeld z{besucht, feld, false, {}};
    punktfeldAnhaengen(on, z);
    if (z.angehalten) return {};
    return feld;
}

std::vector<std::string> klumpen2Punktfeld(const std::string& kln) {
    std::vector<std::string> feld;
    std::set<std::string> besucht;
    Punktfeld z{besucht, feld, false, {}};
    klumpenfeldAnhaengen(kln, z);
    if (z.angehalten) return {};
    return feld;
}

bool spurpunkteVorhanden() { return !spurpunktVektoren.empty(); }

std::vector<std::string> ohneDoppelpunkteBisAufLetzten(const std::vector<std::string>& qm) {
    if (qm.size() < 2) return qm;
    std::vector<bool> markiert(qm.size(), false);
    for (std::size_t i = 0; i + 1 < qm.size(); ++i)
        for (std::size_t j = i + 1; j < qm.size() && !markiert[i]; ++j)
            if (punktDifferenz(qm[i], qm[j]) == 0) markiert[i] = true;
    std::vector<std::string> ergebnis;
    for (std::size_t i = 0; i < qm.size(); ++i)
        if (!markiert[i]) ergebnis.push_back(qm[i]);
    return ergebnis;
}

std::set<std::string> stringFeld2Set(const std::vector<std::string>& feld) {
    return std::set<std::string>(feld.begin(), feld.end());
}

std::set<std::string> klumpen2PunktSet(const std::string& kln) {
    std::set<std::string> m;
    auto k = klumpenListe.find(kln);
    if (k == klumpenListe.end()) return m;
    for (const std::string& zelle : k->second.zelle) {
        // Member clusters stay closed here, unlike in the collector below.
        if (istKlumpen(zelle)) continue;
        std::set<std::string> leer;
        sammle(m, zelle, leer);
        if (auto s = strahlListe.find(zelle); s != strahlListe.end() && istStrahl(zelle)) m.insert(s->second.durch);
    }
    return m;
}

std::set<std::string> punktsammler(std::set<std::string> m, const std::string& on) {
    std::set<std::string> besucht;
    sammle(m, on, besucht);
    return m;
}

}  // namespace zw
