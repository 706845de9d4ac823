// The measures of one figure (angle, area, length, diameter): each kind answers with a sentence of its
// own, so a kind without its answer fails to compile rather than measuring as another kind.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "kernel/kernel.h"
#include "kernel/massstab.h"
#include "model/grenzen.h"
#include "model/numerik.h"
#include "model/records.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "numbers/berechnungen.h"
#include "numbers/messhilfen.h"
#include "store/arten.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/state.h"

namespace zw {

// ---- angle, area, length, diameter -------------------------------------------------------------

namespace {

// The unsigned angle between u and v in degrees, in double-double; nothing where a leg gives no
// direction. Whether it does, and whether the legs are parallel, is judged as winkel() judges the
// doubles nearest them: parallel legs give exactly 0 or 180.
std::optional<Genau> winkelG(const GVektor& u, const GVektor& v) {
    const std::optional<double> w = winkel(grob(u), grob(v));
    if (!w || *w == 0 || *w == 180) return w ? std::optional<Genau>(Genau(*w)) : std::nullopt;
    const auto eu = u.normiert(), ev = v.normiert();
    if (!eu || !ev) return Genau(*w);
    // From the sine and the cosine together: the arc cosine alone loses half its digits near 0 and 180.
    const Genau sinus = absolut(kreuzprodukt(*eu, *ev)), kosinus = *eu * *ev;
    return atan2(sinus, kosinus) / Genau::_pi * 180.0;
}

}  // namespace

Ergebnis calcWinkelweiteC(const std::string& s1n, const std::string& schn, const std::string& s2n) {
    if (!istPunkt(s1n) || !istPunkt(schn) || !istPunkt(s2n))
        return {false, 0,
                "Mindestens eines der geometrischen Objekte " + s1n + ", " + schn + ",  " + s2n +
                    "  existiert nicht oder ist kein Punkt."};
    const Punkt& a = punktListe.at(s1n);
    const Punkt& s = punktListe.at(schn);
    const Punkt& b = punktListe.at(s2n);
    const std::string verschieden = "Der Scheitelpunkt und die beiden Schenkelpunkte müssen paarweise verschieden sein.";
    // An arm point that is one position with the vertex gives no direction, whatever the rest of its
    // value's error points to.
    if (a.dist(s) == 0 || b.dist(s) == 0) return {false, 0, verschieden};
    auto w = winkelG(differenz(a.ort(), s.ort()), differenz(b.ort(), s.ort()));
    if (!w) return {false, 0, verschieden};
    return {true, *w,
            "Der Winkel (" + s1n + "," + schn + "," + s2n + ") hat die Weite " + kurzText(grob(*w)) + "º."};
}

void calcWinkelweite(const std::string& s1n, const std::string& schn, const std::string& s2n) {
    auto [ok, v, text] = calcWinkelweiteC(s1n, schn, s2n);
    lok = ok;
    message = text;
}

namespace {

// Twice the area of the triangle of the positions a, b, c, unsigned: the cross product of two sides,
// worked out at the power of two that brings the sides near 1, so that a figure of 1e-162 or 1e160
// gives the product its size squared has, beyond the finite numbers or not.
Genau doppelteFlaeche(const GVektor& a, const GVektor& b, const GVektor& c) {
    const GVektor u = differenz(b, a), v = differenz(c, a);
    const int e = massstab({grob(u.x1), grob(u.x2), grob(v.x1), grob(v.x2)});
    const Genau k = absolut(kreuzprodukt(skaliert(u, -e), skaliert(v, -e)));
    // Twice e in two steps: an exponent beyond the doubles' range gives 0 or infinity, as ldexp does.
    return malZweiHoch(malZweiHoch(k, e), e);
}

// The corners of a polygon in their stored order, each looked up once: a walk charged as a walk over
// the corners of a polygon is (jeEcke for each, and a lookup of its name). Nothing once the line may not
// go on. A corner that names no point stands at the origin.
std::optional<std::vector<const Punkt*>> eckenDes(const Polygon& p, long long jeEcke) {
    static const Punkt ursprung;
    const long long arbeit = jeEcke + genannteArbeit(1, genannteSpanne(p.ecken));
    std::vector<const Punkt*> ecken;
    ecken.reserve(p.ecken.size());
    for (const auto& e : p.ecken) {
        if (!weiterArbeiten(arbeit)) return std::nullopt;
        auto q = punktListe.find(e);
        ecken.push_back(q == punktListe.end() ? &ursprung : &q->second);
    }
    return ecken;
}

// The area of a record of each kind that has one, one overload per record type.
Ergebnis inhalt(const std::string& obn, const Dreieck& d) {
    const Punkt& a = punktListe.at(d.eck1);
    const Punkt& b = punktListe.at(d.eck2);
    const Punkt& c = punktListe.at(d.eck3);
    // Two corners that are one position leave no area, whatever their values' error points to.
    const bool ausgeartet = a.dist(b) == 0 || b.dist(c) == 0 || c.dist(a) == 0;
    const Genau v = ausgeartet ? Genau(0.0) : malZweiHoch(doppelteFlaeche(a.ort(), b.ort(), c.ort()), -1);
    return {true, v, "Der Inhalt des Dreiecks " + obn + " beträgt " + kurzText(grob(v)) + "."};
}

Ergebnis inhalt(const std::string& obn, const Kreis& k) {
    const Genau v = Genau::_pi * sqr(k.radiusG());
    return {true, v, "Der Inhalt des Kreise " + obn + " beträgt " + kurzText(grob(v)) + "."};
}

Ergebnis inhalt(const std::string& obn, const Polygon& p) {
    // A walk over the corners starts only while the budget lasts: a listing of many areas stops measuring.
    // It is charged as a whole, so a walk that spends the budget counts as not made.
    if (arbeitAufgebraucht()) return {false, 0, nichtAusgewertet};
    const bool konvex = p.istKonvex();
    if (arbeitAufgebraucht()) return {false, 0, nichtAusgewertet};
    if (!konvex)
        return {true, 0, "Für das nicht konvexe Polygon " + obn + " ist hier keine Inhalsberechnung vorgesehen"};
    const auto ecken = eckenDes(p, 1);
    if (!ecken) return {false, 0, nichtAusgewertet};
    // The fan of triangles from the mean of the stored corners over every side.
    Genau v(0.0);
    if (ecken->size() >= 2) {
        GVektor summe(Genau(0.0), Genau(0.0));
        const double n = static_cast<double>(ecken->size());
        for (const Punkt* e : *ecken) summe = summe + GVektor(e->ort().x1 / n, e->ort().x2 / n);
        for (std::size_t i = 0; i + 1 < ecken->size(); ++i)
            v += doppelteFlaeche(summe, (*ecken)[i]->ort(), (*ecken)[i + 1]->ort());
        v = malZweiHoch(v, -1);
    }
    return {true, v, "Der Inhalt des Polygons " + obn + " beträgt " + kurzText(grob(v)) + "."};
}

// Triangles, circles and polygons.
template <typename Satz>
concept mitInhalt = requires(const std::string& obn, const Satz& s) { inhalt(obn, s); };

}  // namespace

Ergebnis calcInhaltC(const std::string& obn) {
    const Ergebnis keinInhalt{
        false, 0, "Eine Inhaltsberechnung wird hier nur für Kreise, Dreiecke und konvexe Polygone angeboten."};
    auto art = artVon(obn);
    if (!art) return keinInhalt;
    return mitListe(*art, [&](const auto& liste) -> Ergebnis {
        if constexpr (mitInhalt<typename std::decay_t<decltype(liste)>::mapped_type>) {
            auto it = liste.find(obn);
            // A name whose record is gone names no area either.
            if (it == liste.end()) return keinInhalt;
            return inhalt(obn, it->second);
        } else {
            return keinInhalt;
        }
    });
}

void calcInhalt(const std::string& obn) {
    auto [ok, v, text] = calcInhaltC(obn);
    lok = ok;
    message = text;
}

namespace {

// The record named n in liste, or nullptr: the index can list a name whose record is gone.
template <typename Satz>
const Satz* satzIn(const Verzeichnis<Satz>& liste, const std::string& n) {
    auto it = liste.find(n);
    return it == liste.end() ? nullptr : &it->second;
}

Ergebnis laengeUnbekannt(const std::string& obn) {
    return {false, 0, "Ein geometrisches Objekt namens " + obn + " ist nicht bekannt."};
}

// The length of a segment: the distance of its ends.
Genau streckenLaenge(const Strecke& s) { return punktAbstandG(punktListe.at(s.von), punktListe.at(s.bis)); }

// The three sides |AB|, |BC|, |CA| of a triangle.
std::array<Genau, 3> seiten(const Dreieck& d) {
    const Punkt& a = punktListe.at(d.eck1);
    const Punkt& b = punktListe.at(d.eck2);
    const Punkt& c = punktListe.at(d.eck3);
    return {punktAbstandG(a, b), punktAbstandG(b, c), punktAbstandG(c, a)};
}

// The length of an object of each kind, one overload per dictionary: every kind has an answer of its
// own, so a kind without one here does not compile. Only the kinds whose answer needs the record
// look it up.
Ergebnis laenge(const std::string& obn, const Verzeichnis<Punkt>&) {
    return {true, 0, "Der Punkt  " + obn + " hat den Umfang " + gerundet(0) + "."};
}

Ergebnis laenge(const std::string& obn, const Verzeichnis<Gerade>&) {
    return {true, 0, "Die beidseitig unbegrenzte Gerade " + obn + " hat eine unendliche Länge."};
}

Ergebnis laenge(const std::string& obn, const Verzeichnis<Strecke>& liste) {
    const Strecke* s = satzIn(liste, obn);
    if (s == nullptr) return laengeUnbekannt(obn);
    const Genau v = streckenLaenge(*s);
    return {true, v, "Die Strecke " + obn + " hat die Länge " + gerundet(grob(v)) + "."};
}

Ergebnis laenge(const std::string& obn, const Verzeichnis<Kreis>& liste) {
    const Kreis* k = satzIn(liste, obn);
    if (k == nullptr) return laengeUnbekannt(obn);
    // The arc's share of the full turn, in degrees: an arc from 0 to 90 is a quarter of the circle.
    const Genau v = Genau::_pi * k->radiusG() * static_cast<double>(k->endWinkel - k->startWinkel) / 180.0;
    return {true, v, "Der Kreis  " + obn + " hat den Umfang " + gerundet(grob(v)) + "."};
}

Ergebnis laenge(const std::string& obn, const Verzeichnis<Polygon>& liste) {
    const Polygon* p = satzIn(liste, obn);
    if (p == nullptr) return laengeUnbekannt(obn);
    if (arbeitAufgebraucht()) return {false, 0, nichtAusgewertet};
    const auto ecken = eckenDes(*p, arbeitJeLaengenEcke);
    if (!ecken) return {false, 0, nichtAusgewertet};
    Genau v(0.0);
    for (std::size_t i = 0; i + 1 < ecken->size(); ++i) v += punktAbstandG(*(*ecken)[i], *(*ecken)[i + 1]);
    return {true, v, "Das Polygon " + obn + " hat die Gesamtlänge " + gerundet(grob(v)) + "."};
}

Ergebnis laenge(const std::string& obn, const Verzeichnis<Dreieck>& liste) {
    const Dreieck* d = satzIn(liste, obn);
    if (d == nullptr) return laengeUnbekannt(obn);
    const auto [a, b, c] = seiten(*d);
    const Genau v = a + b + c;
    return {true, v, "Das Dreieck  " + obn + " hat den Umfang " + gerundet(grob(v)) + "."};
}

Ergebnis laenge(const std::string& obn, const Verzeichnis<Klumpen>&) {
    return {true, 0, "Der Klumpen " + obn + " hat keine Länge."};
}

Ergebnis laenge(const std::string& obn, const Verzeichnis<Strahl>&) {
    return {true, 0, "Der Strahl " + obn + " hat eine unendliche Länge."};
}

Ergebnis laenge(const std::string& obn, const Verzeichnis<Formel>&) {
    return {true, 0, "Die Formel " + obn + " hat einen Wert, aber keine Länge."};
}

Ergebnis laenge(const std::string& obn, const Verzeichnis<Abbildung>&) {
    return {true, 0, "Die Abbildung " + obn + " hat einen Wert, aber keine Länge."};
}

// A sequence whose record is gone has no members.
Ergebnis laenge(const std::string& obn, const Verzeichnis<Zahlfolge>& liste) {
    const Zahlfolge* f = satzIn(liste, obn);
    int n = f == nullptr ? 0 : f->anzahl();
    return {true, 0, "Die Folge " + obn + " hat " + std::to_string(n) + " Glieder."};
}

}  // namespace

Ergebnis calcLaengeC(const std::string& obn) {
    auto art = artVon(obn);
    if (!art) return laengeUnbekannt(obn);
    return mitListe(*art, [&](const auto& liste) { return laenge(obn, liste); });
}

void calcLaenge(const std::string& obn) {
    auto [ok, v, text] = calcLaengeC(obn);
    lok = ok;
    message = text;
}

namespace {

Ergebnis keinObjekt(const std::string& obn) { return {false, 0, "Es gibt kein Objekt mit Namen " + obn + "."}; }

// The diameter of a record of each kind that has one, one overload per record type.
Ergebnis durchmesser(const std::string& obn, const Punkt&) {
    return {true, 0, "Der Punkt " + obn + " hat den Durchmesser 0."};
}

Ergebnis durchmesser(const std::string& obn, const Strecke& s) {
    const Genau v = streckenLaenge(s);
    return {true, v, "Die Strecke " + obn + " hat die Länge " + gerundet(grob(v)) + "."};
}

Ergebnis durchmesser(const std::string& obn, const Kreis& k) {
    const Genau v = malZweiHoch(k.radiusG(), 1);
    return {true, v, "Der Kreis  " + obn + " hat den Durchmesser " + gerundet(grob(v)) + "."};
}

Ergebnis durchmesser(const std::string& obn, const Dreieck& d) {
    const auto [a, b, c] = seiten(d);
    const Genau ab = a > b ? a : b;
    const Genau v = ab > c ? ab : c;
    return {true, v, "Die längste Seite des Dreiecks " + obn + " hat die Länge  " + gerundet(grob(v)) + "."};
}

Ergebnis durchmesser(const std::string& obn, const Polygon& p) {
    // The corners are looked up once, each sought from the root as a typed name is: they may lie
    // anywhere among the store's points. A distance does not depend on the order of its two corners, so
    // each pair is measured once, a row at a time, so that a polygon of many corners stops at the
    // budget; a pair measured in double-double costs a unit more.
    const std::size_t n = p.ecken.size();
    std::vector<GVektor> werte;
    werte.reserve(n);
    const long long jeEcke = genannteArbeit(1, genannteSpanne(p.ecken));
    for (const auto& e : p.ecken) {
        if (!weiterArbeiten(jeEcke)) return {false, 0, nichtAusgewertet};
        werte.push_back(punktListe.at(e).ort());
    }
    // The pairs are sifted in doubles, on the corners' places relative to the first corner: those carry
    // the rounding of the polygon's size, not of its distance from the origin. A pair is measured in
    // double-double only where the square of its distance comes within rounding of the largest square met
    // so far; the pair of the largest distance is among them. Squares beyond the normal numbers lose that
    // precision: then every pair is measured so.
    std::vector<Vektor> orte;
    orte.reserve(n);
    for (const GVektor& w : werte) orte.push_back(n > 0 ? grob(differenz(w, werte[0])) : Vektor());
    constexpr double schwelle = 1 - 0x1p-40, klein = 0x1p-900, gross = 0x1p900;
    Genau d(0.0);
    double m = 0;
    std::size_t erste = 0, zweite = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vektor a = orte[i];
        long long gemessen = 0;
        for (std::size_t j = i + 1; j < n; ++j) {
            const double dx = orte[j].x1 - a.x1, dy = orte[j].x2 - a.x2;
            const double q = dx * dx + dy * dy;
            if (q >= m * schwelle || !(m >= klein && m <= gross)) {
                const Genau h = abstandVektoren(werte[j], werte[i]);
                if (h > d) d = h, erste = i, zweite = j;
                m = std::max(m, q);
                ++gemessen;
            }
        }
        if (!weiterArbeiten(eckenpaarArbeit(n - i) + gemessen)) return {false, 0, nichtAusgewertet};
    }
    // Two corners that are one position are 0 apart, judged by Punkt::dist by the figure they came from.
    if (n > 1 && punktListe.at(p.ecken[erste]).dist(punktListe.at(p.ecken[zweite])) == 0) d = 0.0;
    return {true, d, "Das Polygon " + obn + " hat den Durchmesser " + gerundet(grob(d)) + "."};
}

// Lines, rays, clusters, numbers, mappings and sequences have no durchmesser().
template <typename Satz>
concept mitDurchmesser = requires(const std::string& obn, const Satz& s) { durchmesser(obn, s); };

}  // namespace

Ergebnis calcDurchmesserC(const std::string& obn) {
    auto art = artVon(obn);
    if (!art) return keinObjekt(obn);
    return mitListe(*art, [&](const auto& liste) -> Ergebnis {
        // The kinds without a diameter say so by their kind alone, even where the record is gone.
        if constexpr (!mitDurchmesser<typename std::decay_t<decltype(liste)>::mapped_type>) {
            return {false, 0, obn + " hat keinen Durchmesser."};
        } else {
            auto it = liste.find(obn);
            if (it == liste.end()) return keinObjekt(obn);
            return durchmesser(obn, it->second);
        }
    });
}

void calcDurchmesser(const std::string& obn) {
    auto [ok, v, text] = calcDurchmesserC(obn);
    lok = ok;
    message = text;
}

}  // namespace zw
