#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/grenzen.h"
#include "kernel/intern.h"
#include "kernel/schnitte.h"
#include "kernel/zeilenarbeit.h"
#include "model/state.h"
#include "store/store.h"

namespace zw {

namespace {

// The three sides of a triangle in order (eck1-eck2, eck2-eck3, eck3-eck1) with the corner opposite
// each side.
struct Seite {
    std::string von, bis, gegenueber;
};

std::array<Seite, 3> seitenVon(const Dreieck& d) {
    return {Seite{d.eck1, d.eck2, d.eck3}, Seite{d.eck2, d.eck3, d.eck1}, Seite{d.eck3, d.eck1, d.eck2}};
}

// A side whose corners coincide has no crossing with a circle of its own; the neighbouring sides
// meet that corner.
void seiteMitKreis(const std::string& prefix, const std::string& seite, const std::string& kn) {
    if (kern::istPunktStrecke(streckenListe.at(seite))) return;
    streckenKreisSchnitt(prefix, seite, kn);
}

// All three temporary sides first, the prefix of each side chosen after they are registered; every
// side is deleted right after its own call.
template <typename Aufruf>
void dreieckSeitenweise(const std::string& spn, const Dreieck& d, Aufruf aufruf) {
    auto seiten = seitenVon(d);
    std::array<std::string, 3> temp;
    for (int i = 0; i < 3; ++i) temp[i] = kern::tempStrecke(seiten[i].von, seiten[i].bis);
    for (int i = 0; i < 3; ++i) {
        std::string prefix = taufname(spn + seiten[i].gegenueber, grafikArt::punkt);
        aufruf(prefix, temp[i]);
        loesche(temp[i]);
    }
    message = "";
}

// Removes a short-lived side; lok and message stay as the crossing with it left them.
void seiteWeg(const std::string& seite) {
    const bool war = lok;
    std::string satz = std::move(message);
    loesche(seite);
    lok = war;
    message = std::move(satz);
}

// One temporary side at a time, named by side number through taufname. The crossing of a side fails
// only when the line may not go on (its budget spent, the store at its bounds) or a point it found lies
// beyond the finite numbers: then the walk stops with that reason.
template <typename Aufruf>
void polygonSeitenweise(const std::string& spn, const Polygon& p, Aufruf aufruf) {
    Arbeitsgang gang;
    for (size_t i = 0; i + 1 < p.ecken.size(); ++i) {
        if (!gang.weiter(speicherArbeit(arbeitJeSeitenpaar))) return;
        std::string seite = kern::tempStrecke(p.ecken[i], p.ecken[i + 1]);
        std::string prefix = taufname(spn + std::to_string(i + 1), grafikArt::punkt);
        aufruf(prefix, seite);
        seiteWeg(seite);
        if (!lok) return;
    }
    message = "";
}

// The sides of a polygon as positions, each with its box, for the crossings of a segment with every side:
// they are worked out on coordinates, and only for the sides whose boxes meet the segment's, instead of
// through a short-lived side registered for each pair. Each box is widened by a millionth of its side's
// size and place, far beyond any rounding the crossing's own test allows, so that no side it would find
// a crossing with is passed over.
class Seitenkarte {
public:
    // With suche, the sides are sorted by box for the search of every side of a second polygon.
    Seitenkarte(const Polygon& p, bool suche) {
        const std::size_t n = p.ecken.size();
        ecken_.reserve(n);
        for (const std::string& e : p.ecken) ecken_.push_back(kern::punktAus(e).ort());
        for (std::size_t j = 0; j + 1 < n; ++j) boxen_.push_back(boxVon(grob(ecken_[j]), grob(ecken_[j + 1])));
        if (suche) sortieren();
    }
    std::size_t anzahl() const { return boxen_.size(); }
    const GVektor& von(std::size_t j) const { return ecken_[j]; }
    const GVektor& bis(std::size_t j) const { return ecken_[j + 1]; }

    // The sides whose boxes meet that of the segment from a to b, in side order: by the search where the
    // sides are sorted, else by a look at every box. Each side looked at is work of the line; false once
    // the line may not go on.
    bool treffer(const GVektor& a, const GVektor& b, std::vector<std::size_t>& aus, Arbeitsgang& gang) const {
        aus.clear();
        const Box q = boxVon(grob(a), grob(b));
        if (baum_.empty()) {
            for (std::size_t j = 0; j < boxen_.size(); ++j) {
                if (!gang.weiter()) return false;
                if (treffen(boxen_[j], q)) aus.push_back(j);
            }
            return true;
        }
        // The sorted sides whose box starts left of the segment's end, and among them, through the
        // largest right end below each node of the tree, those whose box reaches its start.
        const std::size_t bis = static_cast<std::size_t>(
            std::upper_bound(nachX_.begin(), nachX_.end(), q.x1,
                             [&](double x, std::uint32_t j) { return x < boxen_[j].x0; }) -
            nachX_.begin());
        offen_.clear();
        offen_.push_back({1, 0, blatt_});
        while (!offen_.empty()) {
            const Knoten k = offen_.back();
            offen_.pop_back();
            if (k.links >= bis || baum_[k.nr] < q.x0) continue;
            if (!gang.weiter()) return false;
            if (k.rechts - k.links == 1) {
                const std::uint32_t j = nachX_[k.links];
                if (treffen(boxen_[j], q)) aus.push_back(j);
                continue;
            }
            const std::size_t mitte = (k.links + k.rechts) / 2;
            offen_.push_back({2 * k.nr + 1, mitte, k.rechts});
            offen_.push_back({2 * k.nr, k.links, mitte});
        }
        std::sort(aus.begin(), aus.end());
        return true;
    }

private:
    struct Box {
        double x0, x1, y0, y1;
    };
    struct Knoten {
        std::size_t nr, links, rechts;
    };
    static Box boxVon(const Vektor& a, const Vektor& b) {
        const double rand = 0x1p-20 * std::fmax(std::fmax(std::fabs(a.x1), std::fabs(a.x2)),
                                                std::fmax(std::fabs(b.x1), std::fabs(b.x2)));
        return {std::fmin(a.x1, b.x1) - rand, std::fmax(a.x1, b.x1) + rand, std::fmin(a.x2, b.x2) - rand,
                std::fmax(a.x2, b.x2) + rand};
    }
    static bool treffen(const Box& p, const Box& q) {
        return p.x0 <= q.x1 && q.x0 <= p.x1 && p.y0 <= q.y1 && q.y0 <= p.y1;
    }
    // The sides by the left end of their boxes, and above them a tree whose every node holds the largest
    // right end below it (leaves past the sides hold nothing that reaches anywhere).
    void sortieren() {
        const std::size_t n = boxen_.size();
        nachX_.resize(n);
        for (std::size_t j = 0; j < n; ++j) nachX_[j] = static_cast<std::uint32_t>(j);
        std::sort(nachX_.begin(), nachX_.end(), [&](std::uint32_t i, std::uint32_t j) { return boxen_[i].x0 < boxen_[j].x0; });
        blatt_ = 1;
        while (blatt_ < n) blatt_ *= 2;
        baum_.assign(2 * blatt_, -HUGE_VAL);
        for (std::size_t i = 0; i < n; ++i) baum_[blatt_ + i] = boxen_[nachX_[i]].x1;
        for (std::size_t k = blatt_ - 1; k >= 1; --k) baum_[k] = std::fmax(baum_[2 * k], baum_[2 * k + 1]);
    }

    // The corners with their double-double values, for the crossings.
    std::vector<GVektor> ecken_;
    std::vector<Box> boxen_;
    std::vector<std::uint32_t> nachX_;
    std::vector<double> baum_;
    std::size_t blatt_ = 0;
    mutable std::vector<Knoten> offen_;
};

// The corners of the polygon p, each sought in the store's trees for the map of its sides: within the
// stretch of the store its corners span, from the root where they lie anywhere among the store's points.
// (Where every side of a second polygon is crossed with the map, its own walk of the sides outweighs
// this.)
void eckenGesucht(const Polygon& p) {
    arbeite(static_cast<long long>(p.ecken.size()) * genannteArbeit(1, genannteSpanne(p.ecken)));
}

// The crossings of the segment sn from a to b with the sides of the polygon in karte, in side order,
// named and described as the crossing of sn with each side registered as a short-lived segment of its
// own: each point takes the next free name of namen (spn0, spn1, ...), and a point's remark names the side
// by the segment name it would have had. The crossings are found on coordinates; nothing is registered
// for a side. False once the line may not go on (its budget spent, the store at its bounds, a point
// beyond the finite numbers), with the reason.
bool streckeSeitenSchnitt(FreieNamen& namen, const std::string& sn, const GVektor& a, const GVektor& b,
                          const Seitenkarte& karte, std::vector<std::size_t>& treffer) {
    Arbeitsgang gang;
    if (!karte.treffer(a, b, treffer, gang)) return false;
    for (std::size_t j : treffer) {
        if (!gang.weiter(arbeitJeSeitenvergleich)) return false;
        const kern::Streckenkreuzung k = kern::streckenKreuzung(a, b, karte.von(j), karte.bis(j));
        if (k.lage != kern::Streckenkreuzung::Lage::schnitt) continue;
        // The short-lived side would have taken the first free segment name; the first free point name
        // passed it over.
        const std::string seite = empfohlenerName(grafikArt::strecke);
        const std::string p = taufname(namen.naechster(seite), grafikArt::punkt);
        Punkt punkt(p, k.ort);
        punkt.rem = kern::streckenSchnittSatz(p, sn, seite);
        einpunkten(std::move(punkt));
        if (!lok) return false;
    }
    return true;
}

// One temporary side at a time; each side asks for the first free name spn0, spn1, ... anew. The names
// below the last one handed out stay taken, so the search goes on from there.
template <typename Aufruf>
void polygonSeitenFrei(const std::string& spn, const Polygon& p, Aufruf aufruf) {
    Arbeitsgang gang;
    FreieNamen namen(spn);
    for (size_t i = 0; i + 1 < p.ecken.size(); ++i) {
        if (!gang.weiter(speicherArbeit(arbeitJeSeitenpaar))) return;
        std::string seite = kern::tempStrecke(p.ecken[i], p.ecken[i + 1]);
        aufruf(namen.naechster(), seite);
        seiteWeg(seite);
        if (!lok) return;
    }
    message = "";
}

}  // namespace

void geradeDreieckSchnitt(const std::string& spn, const std::string& gn, const std::string& dn) {
    if (!istGerade(gn) || !istDreieck(dn)) {
        lok = false;
        message = "Mindestens eins der Objekte Gerade " + gn + " und Dreieck " + dn + " existiert nicht. ";
        return;
    }
    dreieckSeitenweise(spn, Dreieck(dreieckListe.at(dn)), [&](const std::string& prefix, const std::string& seite) {
        streckenGeradenSchnitt(prefix, gn, seite);
    });
}

void streckeDreieckSchnitt(const std::string& spn, const std::string& sn, const std::string& dn) {
    if (!istStrecke(sn) || !istDreieck(dn)) {
        lok = false;
        message = "Mindestens eins der Objekte Strecke " + sn + " und Dreieck " + dn + " existiert nicht. ";
        return;
    }
    dreieckSeitenweise(spn, Dreieck(dreieckListe.at(dn)), [&](const std::string& prefix, const std::string& seite) {
        streckenSchnitt(prefix, sn, seite);
    });
}

void dreieckKreisSchnitt(const std::string& spn, const std::string& dn, const std::string& kn) {
    if (!istDreieck(dn) || !istKreis(kn)) {
        lok = false;
        message = "Mindestens eins der Objekte Dreieck " + dn + " und Kreis " + kn + " existiert nicht. ";
        return;
    }
    dreieckSeitenweise(spn, Dreieck(dreieckListe.at(dn)), [&](const std::string& prefix, const std::string& seite) {
        seiteMitKreis(prefix, seite, kn);
    });
}

void dreieckDreieckSchnitt(const std::string& spn, const std::string& d1n, const std::string& d2n) {
    if (!istDreieck(d1n) || !istDreieck(d2n)) {
        lok = false;
        message = "Mindestens eines der Dreiecke " + d1n + " und " + d2n + " existiert nicht. ";
        return;
    }
    const auto seiten = seitenVon(dreieckListe.at(d1n));
    std::array<std::string, 3> temp;
    for (int i = 0; i < 3; ++i) temp[i] = kern::tempStrecke(seiten[i].von, seiten[i].bis);
    for (int i = 0; i < 3; ++i) {
        std::string prefix = taufname(spn + seiten[i].gegenueber, grafikArt::punkt);
        streckeDreieckSchnitt(prefix, temp[i], d2n);
    }
    for (int i = 0; i < 3; ++i) loesche(temp[i]);
    message = "";
}

void streckePolygonSchnitt(const std::string& spn, const std::string& sn, const std::string& pn) {
    if (!istStrecke(sn) || !istPolygon(pn)) {
        lok = false;
        message = "Strecke " + sn + " oder Polygon " + pn + " existieren nicht. ";
        return;
    }
    const Strecke& s = streckenListe.at(sn);
    const Seitenkarte karte(polygonListe.at(pn), false);
    eckenGesucht(polygonListe.at(pn));
    std::vector<std::size_t> treffer;
    FreieNamen namen(spn);
    if (streckeSeitenSchnitt(namen, sn, kern::punktAus(s.von).ort(), kern::punktAus(s.bis).ort(), karte, treffer))
        message = "";
}

void polygonGeradeSchnitt(const std::string& spn, const std::string& pn, const std::string& gn) {
    if (!istPolygon(pn) || !istGerade(gn)) {
        lok = false;
        message = "Polygon " + pn + " oder Gerade " + gn + " existieren nicht. ";
        return;
    }
    polygonSeitenweise(spn, Polygon(polygonListe.at(pn)), [&](const std::string& prefix, const std::string& seite) {
        streckenGeradenSchnitt(prefix, gn, seite);
    });
}

void polygonKreisSchnitt(const std::string& spn, const std::string& pn, const std::string& kn) {
    if (!istPolygon(pn) || !istKreis(kn)) {
        lok = false;
        message = "Polygon " + pn + " oder Kreis " + kn + " existieren nicht. ";
        return;
    }
    polygonSeitenweise(spn, Polygon(polygonListe.at(pn)), [&](const std::string& prefix, const std::string& seite) {
        seiteMitKreis(prefix, seite, kn);
    });
}

void polygonPolygonSchnitt(const std::string& spn, const std::string& pn, const std::string& p2n) {
    if (!istPolygon(pn) || !istPolygon(p2n)) {
        lok = false;
        message = "Mindestens eins der Polygone " + pn + " und " + p2n + " existiert nicht. ";
        return;
    }
    // Every side of pn meets the sides of p2n whose boxes it meets, found through the sides sorted once.
    const Polygon p = polygonListe.at(pn);
    const Seitenkarte karte(polygonListe.at(p2n), true);
    std::vector<std::size_t> treffer;
    std::size_t i = 0;
    // A side's beginning stays free while the names numbered after it are taken, so the sides mostly get
    // the same one: the search for their points' names goes on from where the side before stopped, since
    // the names below it stay taken, instead of walking every point the crossing has named so far.
    std::optional<FreieNamen> punktNamen;
    std::string anfang;
    polygonSeitenFrei(spn, p, [&](const std::string& prefix, const std::string& seite) {
        if (!punktNamen || prefix != anfang) {
            punktNamen.emplace(prefix);
            anfang = prefix;
        }
        streckeSeitenSchnitt(*punktNamen, seite, kern::punktAus(p.ecken[i]).ort(), kern::punktAus(p.ecken[i + 1]).ort(),
                             karte, treffer);
        ++i;
    });
}

void dreieckPolygonSchnitt(const std::string& spn, const std::string& dn, const std::string& p2n) {
    if (!istDreieck(dn) || !istPolygon(p2n)) {
        lok = false;
        message = "Dreieck " + dn + " oder Polygon " + p2n + " existiert nicht. ";
        return;
    }
    // Like the other triangle members, a side's points are named from spn and the corner opposite it.
    auto seiten = seitenVon(dreieckListe.at(dn));
    const Seitenkarte karte(polygonListe.at(p2n), false);
    eckenGesucht(polygonListe.at(p2n));
    std::vector<std::size_t> treffer;
    for (const Seite& s : seiten) {
        std::string seite = kern::tempStrecke(s.von, s.bis);
        FreieNamen namen(taufname(spn + s.gegenueber, grafikArt::punkt));
        streckeSeitenSchnitt(namen, seite, kern::punktAus(s.von).ort(), kern::punktAus(s.bis).ort(), karte, treffer);
        seiteWeg(seite);
        // The walk of the polygon's sides stopped the line.
        if (!lok) return;
    }
    message = "";
}

}  // namespace zw
