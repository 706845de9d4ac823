#include "numbers/berechnungen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <type_traits>

#include "kernel/kernel.h"
#include "model/grenzen.h"
#include "model/namensliste.h"
#include "model/numerik.h"
#include "store/groesse.h"
#include "store/punktauf.h"
#include "model/records.h"
#include "model/state.h"
#include "model/toleranzen.h"
#include "model/zahltext.h"
#include "numbers/parser.h"
#include "numbers/state.h"
#include "store/namen.h"
#include "store/arten.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

namespace {

constexpr double piWert = 3.14159265358979323846;


std::string gerundet(double v) { return rund(v, dezimalen); }

double abstandVektoren(const Vektor& a, const Vektor& b) { return (a - b).norm(); }

std::pair<bool, Genau> genauPaar(std::pair<bool, double> p) { return {p.first, Genau(p.second)}; }

}  // namespace

// ---- distances ---------------------------------------------------------------------------------

double abstandPunktGerade(const std::string& pn, const std::string& gn) {
    const Punkt& p = punktListe.at(pn);
    Vektor f = lotFusspunktVektor(p, geradenListe.at(gn));
    return abstandVektoren(p.ortsvektor(), f);
}

double abstandPunktKreis(const std::string& pn, const std::string& kn) {
    const Kreis& k = kreisListe.at(kn);
    double d = punktListe.at(k.zentrum).dist(punktListe.at(pn));
    return std::fabs(k.radius - d);
}

std::pair<bool, double> abstandPunktKlumpen(const std::string& pn, const std::string& kn) {
    auto kl = klumpenListe.find(kn);
    auto p = punktListe.find(pn);
    if (kl == klumpenListe.end() || p == punktListe.end()) return {false, 0};
    double d = std::numeric_limits<double>::infinity();
    bool gefunden = false;
    // A cell is sought among the points first, where most clusters have all their cells, and only
    // otherwise by its kind and its record, a circle's centre besides: a cluster of many cells stops at
    // the budget. The point itself is sought once, not again for every cell.
    const Punkt& q = p->second;
    const std::size_t zellen = kl->second.zelle.size();
    const std::size_t spanne = zellenSpanne(kl->second);
    const long long jeZelle = zellenArbeit(2 * arbeitJeNachschlagen, zellen, spanne);
    const long long jeFigur = zellenArbeit(arbeitJeNachschlagen, zellen, spanne);
    for (const auto& zelle : kl->second.zelle) {
        if (!weiterArbeiten(jeZelle)) return {false, 0};
        double e = 0;
        if (auto z = punktListe.find(zelle); z != punktListe.end()) {
            e = q.dist(z->second);
        } else {
            if (!weiterArbeiten(jeFigur)) return {false, 0};
            auto art = artVon(zelle);
            if (art == grafikArt::gerade) {
                e = abstandVektoren(q.ortsvektor(), lotFusspunktVektor(q, geradenListe.at(zelle)));
            } else if (art == grafikArt::kreis) {
                if (!weiterArbeiten(speicherArbeit(arbeitJeNachschlagen))) return {false, 0};
                const Kreis& k = kreisListe.at(zelle);
                e = std::fabs(k.radius - punktListe.at(k.zentrum).dist(q));
            } else {
                continue;
            }
        }
        d = std::min(d, e);
        gefunden = true;
    }
    return gefunden ? std::pair<bool, double>{true, d} : std::pair<bool, double>{false, 0};
}

std::pair<bool, double> abstandPunktStrecke(const std::string& pn, const std::string& sn) {
    if (!istPunkt(pn) || !istStrecke(sn)) return {false, 0};
    const Strecke& s = streckenListe.at(sn);
    if (s.laenge() == 0) return {true, abstandPunktPunkt(pn, s.von)};
    auto g = s.traegerGerade();
    if (!g) return {true, abstandPunktPunkt(pn, s.von)};
    const Punkt& p = punktListe.at(pn);
    Vektor a = punktListe.at(s.von).ortsvektor();
    Vektor b = punktListe.at(s.bis).ortsvektor();
    Vektor f = lotFusspunktVektor(p, *g);
    // The foot between the ends, by the sign alone: the product itself vanishes for a figure of 1e-162.
    if (skalarVorzeichen(a - f, b - f) <= 0) return {true, abstandVektoren(p.ortsvektor(), f)};
    return {true, std::min(abstandVektoren(a, p.ortsvektor()), abstandVektoren(b, p.ortsvektor()))};
}

std::pair<bool, double> abstandPunktStrahl(const std::string& pn, const std::string& sn) {
    if (!istPunkt(pn) || !istStrahl(sn)) return {false, 0};
    const Strahl& s = strahlListe.at(sn);
    const Punkt& p = punktListe.at(pn);
    Vektor z = punktListe.at(s.von).ortsvektor();
    Vektor d = punktListe.at(s.durch).ortsvektor();
    auto g = s.traegerGerade();
    // A ray whose two points coincide is just its start point.
    if (!g) return {true, abstandVektoren(z, p.ortsvektor())};
    Vektor f = lotFusspunktVektor(p, *g);
    if (skalarVorzeichen(z - f, z - d) >= 0) return {true, abstandVektoren(p.ortsvektor(), f)};
    return {true, abstandVektoren(z, p.ortsvektor())};
}

double abstandGeradeGerade(const std::string& g1n, const std::string& g2n) {
    const Gerade g1 = geradenListe.at(g1n);
    const Gerade g2 = geradenListe.at(g2n);
    if (!g1.istParallelZu(g2)) return 0;
    Vektor s = g1.apktVektor();
    std::string hilf = empfohlenerName(grafikArt::punkt);
    einpunkten(Punkt(hilf, s.x1, s.x2));
    double d = abstandPunktGerade(hilf, g2n);
    loesche(hilf);
    return d;
}

double abstandGeradeKreis(const std::string& gn, const std::string& kn) {
    const Kreis& k = kreisListe.at(kn);
    const Punkt& m = punktListe.at(k.zentrum);
    Vektor f = lotFusspunktVektor(m, geradenListe.at(gn));
    double d = abstandVektoren(f, m.ortsvektor());
    return k.radius >= d ? 0 : d - k.radius;
}

double abstandKreisKreis(const std::string& k1n, const std::string& k2n) {
    const Kreis& k1 = kreisListe.at(k1n);
    const Kreis& k2 = kreisListe.at(k2n);
    double d = punktListe.at(k1.zentrum).dist(punktListe.at(k2.zentrum));
    double r1 = k1.radius, r2 = k2.radius;
    if (d > r1 + r2) return d - r1 - r2;
    double gross = std::max(r1, r2), klein = std::min(r1, r2);
    if (gross > d + klein) return gross - klein - d;
    return 0;
}

std::pair<bool, Genau> berechneAbstand(const std::string& ob1n, const std::string& ob2n) {
    std::string n1 = stripNamen(ob1n), n2 = stripNamen(ob2n);
    auto a1 = artVon(n1), a2 = artVon(n2);
    if (!a1 || !a2) return {false, Genau(0.0)};
    using G = grafikArt;
    G k1 = *a1, k2 = *a2;
    if (k1 == G::punkt) {
        switch (k2) {
            case G::punkt: return {true, Genau(abstandPunktPunkt(n1, n2))};
            case G::gerade: return {true, Genau(abstandPunktGerade(n1, n2))};
            case G::strecke: return genauPaar(abstandPunktStrecke(n1, n2));
            case G::kreis: return {true, Genau(abstandPunktKreis(n1, n2))};
            case G::klumpen: return genauPaar(abstandPunktKlumpen(n1, n2));
            case G::strahl: return genauPaar(abstandPunktStrahl(n1, n2));
            default: return {false, Genau(0.0)};
        }
    }
    if (k2 == G::punkt) {
        switch (k1) {
            case G::gerade: return {true, Genau(abstandPunktGerade(n2, n1))};
            case G::strecke: return genauPaar(abstandPunktStrecke(n2, n1));
            case G::kreis: return {true, Genau(abstandPunktKreis(n2, n1))};
            case G::klumpen: return genauPaar(abstandPunktKlumpen(n2, n1));
            case G::strahl: return genauPaar(abstandPunktStrahl(n2, n1));
            default: return {false, Genau(0.0)};
        }
    }
    if (k1 == G::gerade && k2 == G::gerade) return {true, Genau(abstandGeradeGerade(n2, n1))};
    if (k1 == G::gerade && k2 == G::kreis) return {true, Genau(abstandGeradeKreis(n1, n2))};
    if (k1 == G::kreis && k2 == G::gerade) return {true, Genau(abstandGeradeKreis(n2, n1))};
    if (k1 == G::kreis && k2 == G::kreis) return {true, Genau(abstandKreisKreis(n1, n2))};
    return {false, Genau(0.0)};
}

Ergebnis calcAbstandC(const std::string& ob1n, const std::string& ob2n) {
    std::string n1 = stripNamen(ob1n), n2 = stripNamen(ob2n);
    if (!artVon(n1) || !artVon(n2))
        return {false, 0, "Mindestens eines der geometrischen Objekte " + n1 + ", " + n2 + " existiert nicht."};
    auto [ok, d] = berechneAbstand(n1, n2);
    if (ok) return {true, d, " Der Abstand beträgt " + gerundet(grob(d)) + "."};
    if (arbeitAufgebraucht()) return {false, 0, nichtAusgewertet};
    return {false, d,
            "Bei der Abstandsmessung sind bisher nur Geraden, Kreise und Punkte sowie Abstand Punkt-Klumpen, "
            "Punkt-Strecke und Punkt-Strahl zugelassen."};
}

void calcAbstand(const std::string& ob1n, const std::string& ob2n) {
    auto [ok, v, text] = calcAbstandC(ob1n, ob2n);
    lok = ok;
    message = text;
}

// ---- angle, area, length, diameter -------------------------------------------------------------

Ergebnis calcWinkelweiteC(const std::string& s1n, const std::string& schn, const std::string& s2n) {
    if (!istPunkt(s1n) || !istPunkt(schn) || !istPunkt(s2n))
        return {false, 0,
                "Mindestens eines der geometrischen Objekte " + s1n + ", " + schn + ",  " + s2n +
                    "  existiert nicht oder ist kein Punkt."};
    Vektor s = punktListe.at(schn).ortsvektor();
    Vektor u = punktListe.at(s1n).ortsvektor() - s;
    Vektor v = punktListe.at(s2n).ortsvektor() - s;
    auto w = winkel(u, v);
    if (!w) return {false, 0, "Der Scheitelpunkt und die beiden Schenkelpunkte müssen paarweise verschieden sein."};
    return {true, *w, "Der Winkel (" + s1n + "," + schn + "," + s2n + ") hat die Weite " + kurzText(*w) + "º."};
}

void calcWinkelweite(const std::string& s1n, const std::string& schn, const std::string& s2n) {
    auto [ok, v, text] = calcWinkelweiteC(s1n, schn, s2n);
    lok = ok;
    message = text;
}

namespace {

// The area of a record of each kind that has one, one overload per record type.
Ergebnis inhalt(const std::string& obn, const Dreieck& d) {
    double v = d.inhalt();
    return {true, v, "Der Inhalt des Dreiecks " + obn + " beträgt " + kurzText(v) + "."};
}

Ergebnis inhalt(const std::string& obn, const Kreis& k) {
    double v = k.inhalt();
    return {true, v, "Der Inhalt des Kreise " + obn + " beträgt " + kurzText(v) + "."};
}

Ergebnis inhalt(const std::string& obn, const Polygon& p) {
    // A walk over the corners starts only while the budget lasts: a listing of many areas stops measuring.
    // It is charged as a whole, so a walk that spends the budget counts as not made.
    if (arbeitAufgebraucht()) return {false, 0, nichtAusgewertet};
    const std::optional<double> v = p.konvexerInhalt();
    if (arbeitAufgebraucht()) return {false, 0, nichtAusgewertet};
    if (v) return {true, *v, "Der Inhalt des Polygons " + obn + " beträgt " + kurzText(*v) + "."};
    return {true, 0, "Für das nicht konvexe Polygon " + obn + " ist hier keine Inhalsberechnung vorgesehen"};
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
    double v = s->laenge();
    return {true, v, "Die Strecke " + obn + " hat die Länge " + gerundet(v) + "."};
}

Ergebnis laenge(const std::string& obn, const Verzeichnis<Kreis>& liste) {
    const Kreis* k = satzIn(liste, obn);
    if (k == nullptr) return laengeUnbekannt(obn);
    double v = k->umfang();
    return {true, v, "Der Kreis  " + obn + " hat den Umfang " + gerundet(v) + "."};
}

Ergebnis laenge(const std::string& obn, const Verzeichnis<Polygon>& liste) {
    const Polygon* p = satzIn(liste, obn);
    if (p == nullptr) return laengeUnbekannt(obn);
    if (arbeitAufgebraucht()) return {false, 0, nichtAusgewertet};
    double v = p->laenge();
    if (arbeitAufgebraucht()) return {false, 0, nichtAusgewertet};
    return {true, v, "Das Polygon " + obn + " hat die Gesamtlänge " + gerundet(v) + "."};
}

Ergebnis laenge(const std::string& obn, const Verzeichnis<Dreieck>& liste) {
    const Dreieck* d = satzIn(liste, obn);
    if (d == nullptr) return laengeUnbekannt(obn);
    double v = d->umfang();
    return {true, v, "Das Dreieck  " + obn + " hat den Umfang " + gerundet(v) + "."};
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
    double v = s.laenge();
    return {true, v, "Die Strecke " + obn + " hat die Länge " + gerundet(v) + "."};
}

Ergebnis durchmesser(const std::string& obn, const Kreis& k) {
    double v = 2 * k.radius;
    return {true, v, "Der Kreis  " + obn + " hat den Durchmesser " + gerundet(v) + "."};
}

Ergebnis durchmesser(const std::string& obn, const Dreieck& d) {
    auto [a, b, c] = d.seitenlaengen();
    double v = std::max({a, b, c});
    return {true, v, "Die längste Seite des Dreiecks " + obn + " hat die Länge  " + gerundet(v) + "."};
}

Ergebnis durchmesser(const std::string& obn, const Polygon& p) {
    // The corners are looked up once, each sought from the root as a typed name is: they may lie
    // anywhere among the store's points. A distance does not depend on the order of its two corners, so
    // each pair is measured once, a row at a time, so that a polygon of many corners stops at the
    // budget; a pair measured exactly costs a unit more.
    const std::size_t n = p.ecken.size();
    std::vector<Vektor> orte;
    orte.reserve(n);
    const long long jeEcke = genannteArbeit(1, genannteSpanne(p.ecken));
    for (const auto& e : p.ecken) {
        if (!weiterArbeiten(jeEcke)) return {false, 0, nichtAusgewertet};
        orte.push_back(punktListe.at(e).ortsvektor());
    }
    // A pair is measured exactly (hypot, as Punkt::dist does) only where the square of its distance comes
    // within rounding of the largest square met so far; the pair of the largest distance is among them.
    // Squares beyond the normal numbers lose that precision: then every pair is measured exactly.
    constexpr double schwelle = 1 - 0x1p-40, klein = 0x1p-900, gross = 0x1p900;
    double d = 0, m = 0;
    std::size_t erste = 0, zweite = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vektor a = orte[i];
        long long genau = 0;
        for (std::size_t j = i + 1; j < n; ++j) {
            const double dx = orte[j].x1 - a.x1, dy = orte[j].x2 - a.x2;
            const double q = dx * dx + dy * dy;
            if (q >= m * schwelle || !(m >= klein && m <= gross)) {
                const double h = std::hypot(dx, dy);
                if (h > d) d = h, erste = i, zweite = j;
                m = std::max(m, q);
                ++genau;
            }
        }
        if (!weiterArbeiten(eckenpaarArbeit(n - i) + genau)) return {false, 0, nichtAusgewertet};
    }
    // Two corners that are one position are 0 apart, judged by Punkt::dist by the figure they came from.
    if (n > 1 && punktListe.at(p.ecken[erste]).dist(punktListe.at(p.ecken[zweite])) == 0) d = 0;
    return {true, d, "Das Polygon " + obn + " hat den Durchmesser " + gerundet(d) + "."};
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

// ---- comparisons -------------------------------------------------------------------------------

std::pair<bool, double> calcXletY(const std::string& x, const std::string& y) {
    auto [okx, a] = parser(x);
    auto [oky, b] = parser(y);
    bool ok = okx && oky;
    return {ok, ok && b >= a ? 1.0 : 0.0};
}

std::pair<bool, double> calcXgleichY(const std::string& x, const std::string& y) {
    if (istPunkt(x) && istPunkt(y)) return {true, verschieden(x, y) ? 0.0 : 1.0};
    auto [okx, a] = parser(x);
    auto [oky, b] = parser(y);
    bool ok = okx && oky;
    return {ok, ok && istNull(a - b) ? 1.0 : 0.0};
}

std::pair<bool, double> calcxIstTeilVonY(const std::string& x, const std::string& y) {
    auto art = artVon(y);
    if (!istPunkt(x) || !art || !kannPunktTragen(*art)) return {false, 0};
    // The sides of a polygon are tested one by one; a test stopped by the bounds of the run has no answer.
    const bool vorher = lok;
    lok = true;
    const bool drauf = istTeilVon(x, y);
    if (!lok) return {false, 0};
    lok = vorher;
    return {true, drauf ? 1.0 : 0.0};
}

// ---- coordinates and members -------------------------------------------------------------------

namespace {

Ergebnis koordinate(const std::string& pn, bool erste) {
    if (istPunkt(pn)) {
        const Punkt& p = punktListe.at(pn);
        if (erste) return {true, p.x, "Der x-Wert des Punktes " + pn + " ist " + gerundet(p.x) + "."};
        return {true, p.y, "Der y-Wert des Punktes " + pn + " ist " + gerundet(p.y) + "."};
    }
    auto f = zahlfolgenListe.find(pn);
    if (f != zahlfolgenListe.end()) {
        const Zahlfolge& z = f->second;
        if (z.anzahl() == 0) return {false, 0, ""};
        if (erste) {
            double v = z.glied(1);
            return {true, v, "Das erste Glied der Folge " + pn + " ist " + gerundet(v) + "."};
        }
        double v = z.glied(z.anzahl());
        return {true, v, "Das letzte Glied der Folge " + pn + " ist " + gerundet(v) + "."};
    }
    return {false, 0, "Fehler bei " + pn + "."};
}

}  // namespace

Ergebnis calcXWert(const std::string& pn) { return koordinate(pn, true); }

Ergebnis calcYWert(const std::string& pn) { return koordinate(pn, false); }

Ergebnis calcFolgengliedC(const std::string& fn, const std::string& nr) {
    // The sequence is sought by name in the kinds and the sequences, and its member number evaluated.
    arbeite(berechnungsArbeit());
    auto [okn, n] = wert(nr);
    bool ok = okn && n > 0;
    auto art = artVon(fn);
    auto f = zahlfolgenListe.find(fn);
    if (!art || *art != grafikArt::folge || f == zahlfolgenListe.end() || n == 0)
        return {false, 0, "Fehler bei Angabe von Folge " + fn + " oder Index " + nr + "."};
    const Zahlfolge& z = f->second;
    if (std::isfinite(n) && n >= 1 && n < static_cast<double>(z.anzahl()) + 1) {
        int k = static_cast<int>(std::trunc(n));
        double v = z.glied(k);
        return {ok, ok ? v : 0, "Das " + nr + ". Glied von " + fn + " hat den Wert " + kurzText(v) + "."};
    }
    return {false, 0, "Fehlerhafter Index bei Folge " + fn + "."};
}

void calcFolgenglied(const std::string& fn, const std::string& nr) {
    auto [ok, v, text] = calcFolgengliedC(fn, nr);
    lok = ok;
    message = text;
}

// ---- elementary functions ----------------------------------------------------------------------

namespace {

Ergebnis einstellig(const std::string& x, double (*f)(double), const std::string& vor, const std::string& nach) {
    auto [ok, v] = wert(x);
    if (!ok) return {false, 0, "Es gibt keine Formel " + x + "."};
    double e = f(v);
    return {true, e, vor + x + nach + gerundet(e) + "."};
}

double cosGrad(double x) { return std::cos((x * piWert) / 180); }
double sinGrad(double x) { return std::sin((x * piWert) / 180); }
double expWert(double x) { return std::exp(x); }
double absWert(double x) { return std::fabs(x); }

}  // namespace

Ergebnis calcCos(const std::string& x) { return einstellig(x, cosGrad, "cos(", "˚) = "); }

Ergebnis calcSin(const std::string& x) { return einstellig(x, sinGrad, "sin(", "˚) = "); }

Ergebnis calcExp(const std::string& x) { return einstellig(x, expWert, "exp(", ") = "); }

Ergebnis calcAbs(const std::string& x) { return einstellig(x, absWert, "|", "| = "); }

Ergebnis calcWurzel(const std::string& x) {
    auto [ok, v] = wert(x);
    if (!ok) return {false, 0, "Es gibt keine Formel " + x};
    if (v < 0) return {false, 0, "Der Radikand (" + x + " darf nicht negativ sein."};
    double e = std::sqrt(v);
    return {true, e, "Wurzel(" + x + ") = " + gerundet(e) + "."};
}

Ergebnis calcMax(const std::string& x, const std::string& y) {
    auto [okx, a] = wert(x);
    auto [oky, b] = wert(y);
    if (!okx) return {false, 0, "Es gibt keine Formel " + x + "."};
    if (!oky) return {false, 0, "Es gibt keine Formel " + y + "."};
    double e = a > b ? a : b;
    return {true, e, "max(" + kurzText(a) + ", " + kurzText(b) + ") = " + gerundet(e) + "."};
}

}  // namespace zw
