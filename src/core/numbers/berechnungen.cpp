// The distances between figures, their coordinates and comparisons, and the elementary functions of
// numeric texts; the measures of one figure stand in figurmasse.cpp.
#include "numbers/berechnungen.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>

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
#include "numbers/messhilfen.h"
#include "numbers/parser.h"
#include "numbers/state.h"
#include "store/namen.h"
#include "store/arten.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

// The test by Punkt::dist comes before the subtraction: two points it judges to be one position
// may still differ in the last digits of their double-double values, and that remainder must not
// count as a distance.
Genau punktAbstandG(const Punkt& p, const Punkt& q) {
    if (p.dist(q) == 0) return Genau(0.0);
    return abstandVektoren(q.ort(), p.ort());
}

// ---- distances ---------------------------------------------------------------------------------

Genau abstandPunktGerade(const std::string& pn, const std::string& gn) {
    // The distance is measured to the foot of the perpendicular dropped from p onto the line. Both
    // names are taken as known here; berechneAbstand settles their kinds before it calls.
    const GVektor p = punktListe.at(pn).ort();
    return abstandVektoren(p, lotFussG(p, geradenListe.at(gn)));
}

namespace {

// |r − dist(M, P)|: a point on the centre has the radius for its distance.
Genau abstandZumKreis(const Punkt& p, const Kreis& k) {
    // The absolute value serves both sides of the circumference: with radius 5, a point 3 from the
    // centre gives 2, and a point 8 from it gives 3.
    return absolut(k.radiusG() - punktAbstandG(punktListe.at(k.zentrum), p));
}

}  // namespace

Genau abstandPunktKreis(const std::string& pn, const std::string& kn) {
    return abstandZumKreis(punktListe.at(pn), kreisListe.at(kn));
}

// Gives the smallest distance from the point to the cells that are points, lines or circles. The
// flag is false for an unknown name, for a cluster without such a cell, and when the work budget
// runs out on the way; calcAbstandC tells the last case apart by asking arbeitAufgebraucht().
std::pair<bool, Genau> abstandPunktKlumpen(const std::string& pn, const std::string& kn) {
    auto kl = klumpenListe.find(kn);
    auto p = punktListe.find(pn);
    if (kl == klumpenListe.end() || p == punktListe.end()) return {false, Genau(0.0)};
    // Infinity lets the first finite distance win the comparison below. Whether a cell was
    // measured at all is told by gefunden, not by d.
    Genau d(std::numeric_limits<double>::infinity());
    bool gefunden = false;
    // A cell is sought among the points first, where most clusters have all their cells, and only
    // otherwise by its kind and its record, a circle's centre besides: a cluster of many cells stops at
    // the budget. The point itself is sought once, not again for every cell.
    const Punkt& q = p->second;
    const std::size_t zellen = kl->second.zelle.size();
    const std::size_t spanne = zellenSpanne(kl->second);
    // The charges depend on the cluster's size and the span of its names, not on the single cell,
    // so they are worked out once before the loop.
    const long long jeZelle = zellenArbeit(2 * arbeitJeNachschlagen, zellen, spanne);
    const long long jeFigur = zellenArbeit(arbeitJeNachschlagen, zellen, spanne);
    for (const auto& zelle : kl->second.zelle) {
        // A stop gives up the minimum found so far, because a cell not yet visited could lie
        // nearer.
        if (!weiterArbeiten(jeZelle)) return {false, Genau(0.0)};
        Genau e;
        if (auto z = punktListe.find(zelle); z != punktListe.end()) {
            e = punktAbstandG(q, z->second);
        } else {
            if (!weiterArbeiten(jeFigur)) return {false, Genau(0.0)};
            auto art = artVon(zelle);
            if (art == grafikArt::gerade) {
                e = abstandVektoren(q.ort(), lotFussG(q.ort(), geradenListe.at(zelle)));
            } else if (art == grafikArt::kreis) {
                if (!weiterArbeiten(speicherArbeit(arbeitJeNachschlagen))) return {false, Genau(0.0)};
                e = abstandZumKreis(q, kreisListe.at(zelle));
            } else {
                // A cell of another kind, or one with no kind, is passed over without setting
                // gefunden: a cluster holding nothing but segments has no distance.
                continue;
            }
        }
        if (e < d) d = e;
        gefunden = true;
    }
    return gefunden ? std::pair<bool, Genau>{true, d} : std::pair<bool, Genau>{false, Genau(0.0)};
}

// The nearest place of a segment is either the foot of the perpendicular, if that lies between the
// ends, or the nearer end. Names that are not a point and a segment give a false flag.
std::pair<bool, Genau> abstandPunktStrecke(const std::string& pn, const std::string& sn) {
    if (!istPunkt(pn) || !istStrecke(sn)) return {false, Genau(0.0)};
    const Strecke& s = streckenListe.at(sn);
    const Punkt& p = punktListe.at(pn);
    const Punkt& pa = punktListe.at(s.von);
    const Punkt& pb = punktListe.at(s.bis);
    // A segment of length 0 has no direction for a carrier line, so it is measured as the single
    // point pa.
    auto g = s.laenge() == 0 ? std::nullopt : s.traegerGerade();
    if (!g) return {true, punktAbstandG(p, pa)};
    const GVektor a = pa.ort(), b = pb.ort();
    // Seen from the foot, the ends lie in opposite directions exactly when the foot is between
    // them. With the ends at 0 and 10 on an axis, a foot at 4 sees -4 and 6, a negative product,
    // and the perpendicular counts; a foot at 12 sees -12 and -2, a positive product, and the
    // nearer end counts.
    const GVektor f = lotFussG(p.ort(), *g);
    // The foot between the ends, by the sign alone: the product itself vanishes for a figure of 1e-162.
    if (skalarVorzeichen(grob(differenz(a, f)), grob(differenz(b, f))) <= 0)
        return {true, abstandVektoren(p.ort(), f)};
    const Genau da = punktAbstandG(p, pa), db = punktAbstandG(p, pb);
    return {true, da < db ? da : db};
}

std::pair<bool, Genau> abstandPunktStrahl(const std::string& pn, const std::string& sn) {
    if (!istPunkt(pn) || !istStrahl(sn)) return {false, Genau(0.0)};
    const Strahl& s = strahlListe.at(sn);
    const Punkt& p = punktListe.at(pn);
    const Punkt& start = punktListe.at(s.von);
    auto g = s.traegerGerade();
    // A ray whose two points coincide is just its start point.
    if (!g) return {true, punktAbstandG(p, start)};
    const GVektor z = start.ort(), d = punktListe.at(s.durch).ort();
    const GVektor f = lotFussG(p.ort(), *g);
    // The foot lies on the ray if it is on the same side of the start as the second point. With
    // the start at 0 and the second point at 5, a foot at 3 gives -3 times -5, positive, so the
    // perpendicular counts; a foot at -2 gives 2 times -5, negative, so the start point is
    // nearest. At 0 the foot is the start itself.
    if (skalarVorzeichen(grob(differenz(z, f)), grob(differenz(z, d))) >= 0)
        return {true, abstandVektoren(p.ort(), f)};
    return {true, punktAbstandG(p, start)};
}

// Lines that are not parallel meet, so their distance is 0. For parallel lines one anchor point
// stands for the whole line. It is entered in the store under a helper name because
// abstandPunktGerade looks its point up by name, so loesche may only follow once the distance has
// been taken.
Genau abstandGeradeGerade(const std::string& g1n, const std::string& g2n) {
    const Gerade g1 = geradenListe.at(g1n);
    const Gerade g2 = geradenListe.at(g2n);
    if (!g1.istParallelZu(g2)) return Genau(0.0);
    std::string hilf = empfohlenerName(grafikArt::punkt);
    einpunkten(Punkt(hilf, g1.anker()));
    const Genau d = abstandPunktGerade(hilf, g2n);
    loesche(hilf);
    return d;
}

Genau abstandGeradeKreis(const std::string& gn, const std::string& kn) {
    const Kreis& k = kreisListe.at(kn);
    const GVektor m = punktListe.at(k.zentrum).ort();
    const Genau d = abstandVektoren(lotFussG(m, geradenListe.at(gn)), m);
    const Genau r = k.radiusG();
    // A line that touches or cuts the circle is 0 away. As a line is unbounded it cannot lie
    // wholly inside, so the only other case is outside: radius 2 and centre distance 5 give 3.
    return r >= d ? Genau(0.0) : d - r;
}

// Circles can be apart in two ways. Side by side, radii 3 and 2 with centres 10 apart leave 10 - 3
// - 2 = 5. One inside the other, radii 5 and 2 with centres 1 apart leave 5 - 2 - 1 = 2. In
// between they touch or cross, and the distance is 0.
Genau abstandKreisKreis(const std::string& k1n, const std::string& k2n) {
    const Kreis& k1 = kreisListe.at(k1n);
    const Kreis& k2 = kreisListe.at(k2n);
    const Genau d = punktAbstandG(punktListe.at(k1.zentrum), punktListe.at(k2.zentrum));
    const Genau r1 = k1.radiusG(), r2 = k2.radiusG();
    if (d > r1 + r2) return d - r1 - r2;
    const Genau gross = r1 > r2 ? r1 : r2, klein = r1 > r2 ? r2 : r1;
    if (gross > d + klein) return gross - klein - d;
    return Genau(0.0);
}

// Chooses the measurement by the kinds of the two stripped names. A false flag covers unknown
// names, pairs of kinds without a measurement, and a measurement that itself gave none.
std::pair<bool, Genau> berechneAbstand(const std::string& ob1n, const std::string& ob2n) {
    std::string n1 = stripNamen(ob1n), n2 = stripNamen(ob2n);
    auto a1 = artVon(n1), a2 = artVon(n2);
    if (!a1 || !a2) return {false, Genau(0.0)};
    using G = grafikArt;
    G k1 = *a1, k2 = *a2;
    if (k1 == G::punkt) {
        switch (k2) {
            case G::punkt: return {true, punktAbstandG(punktListe.at(n1), punktListe.at(n2))};
            case G::gerade: return {true, abstandPunktGerade(n1, n2)};
            case G::strecke: return abstandPunktStrecke(n1, n2);
            case G::kreis: return {true, abstandPunktKreis(n1, n2)};
            case G::klumpen: return abstandPunktKlumpen(n1, n2);
            case G::strahl: return abstandPunktStrahl(n1, n2);
            default: return {false, Genau(0.0)};
        }
    }
    // The pairs with the point in second place use the same functions with the names exchanged,
    // since a distance does not depend on the order; two points were already answered above.
    if (k2 == G::punkt) {
        switch (k1) {
            case G::gerade: return {true, abstandPunktGerade(n2, n1)};
            case G::strecke: return abstandPunktStrecke(n2, n1);
            case G::kreis: return {true, abstandPunktKreis(n2, n1)};
            case G::klumpen: return abstandPunktKlumpen(n2, n1);
            case G::strahl: return abstandPunktStrahl(n2, n1);
            default: return {false, Genau(0.0)};
        }
    }
    if (k1 == G::gerade && k2 == G::gerade) return {true, abstandGeradeGerade(n2, n1)};
    if (k1 == G::gerade && k2 == G::kreis) return {true, abstandGeradeKreis(n1, n2)};
    if (k1 == G::kreis && k2 == G::gerade) return {true, abstandGeradeKreis(n2, n1)};
    if (k1 == G::kreis && k2 == G::kreis) return {true, abstandKreisKreis(n1, n2)};
    return {false, Genau(0.0)};
}

Ergebnis calcAbstandC(const std::string& ob1n, const std::string& ob2n) {
    std::string n1 = stripNamen(ob1n), n2 = stripNamen(ob2n);
    if (!artVon(n1) || !artVon(n2))
        return {false, 0, "Mindestens eines der geometrischen Objekte " + n1 + ", " + n2 + " existiert nicht."};
    auto [ok, d] = berechneAbstand(n1, n2);
    if (ok) return {true, d, " Der Abstand beträgt " + gerundet(grob(d)) + "."};
    // berechneAbstand returns the same false flag for a spent budget as for an unsupported pair,
    // so the budget is asked first; otherwise a stopped cluster would be reported as a kind that
    // cannot be measured.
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

// ---- comparisons -------------------------------------------------------------------------------

std::pair<bool, double> calcXletY(const std::string& x, const std::string& y) {
    auto [okx, a] = parserG(x);
    auto [oky, b] = parserG(y);
    bool ok = okx && oky;
    // Equal values count as yes. This compares the values directly, whereas calcXgleichY leaves
    // the judgement of the difference to istNull.
    return {ok, ok && b >= a ? 1.0 : 0.0};
}

std::pair<bool, double> calcXgleichY(const std::string& x, const std::string& y) {
    // Two point names are compared as points, before either text is parsed as a number.
    if (istPunkt(x) && istPunkt(y)) return {true, verschieden(x, y) ? 0.0 : 1.0};
    auto [okx, a] = parserG(x);
    auto [oky, b] = parserG(y);
    bool ok = okx && oky;
    // The difference is formed in double-double and rounded to a double only afterwards, so values
    // that agree in their leading digits do not lose the rest before the test.
    return {ok, ok && istNull(grob(a - b)) ? 1.0 : 0.0};
}

std::pair<bool, double> calcxIstTeilVonY(const std::string& x, const std::string& y) {
    auto art = artVon(y);
    if (!istPunkt(x) || !art || !kannPunktTragen(*art)) return {false, 0};
    // The sides of a polygon are tested one by one; a test stopped by the bounds of the run has no answer.
    const bool vorher = lok;
    // istTeilVon reports a stopped test through the global lok. It is set to true first, so that a
    // false left from earlier is not mistaken for a stop.
    lok = true;
    const bool drauf = istTeilVon(x, y);
    // After a stop lok stays false; only a finished test puts back the value it had before.
    if (!lok) return {false, 0};
    lok = vorher;
    return {true, drauf ? 1.0 : 0.0};
}

// ---- coordinates and members -------------------------------------------------------------------

namespace {

// For a point, erste chooses x or y; for a sequence it chooses the first or the last member.
// Points are sought first. The value returned is the double-double one, while the sentence shows
// it rounded.
Ergebnis koordinate(const std::string& pn, bool erste) {
    if (istPunkt(pn)) {
        const Punkt& p = punktListe.at(pn);
        const GVektor ort = p.ort();
        if (erste) return {true, ort.x1, "Der x-Wert des Punktes " + pn + " ist " + gerundet(p.x) + "."};
        return {true, ort.x2, "Der y-Wert des Punktes " + pn + " ist " + gerundet(p.y) + "."};
    }
    auto f = zahlfolgenListe.find(pn);
    if (f != zahlfolgenListe.end()) {
        const Zahlfolge& z = f->second;
        // An empty sequence has neither a first nor a last member. Members count from 1, so this
        // test also keeps both accesses below within range.
        if (z.anzahl() == 0) return {false, 0, ""};
        if (erste) {
            const Genau v = z.gliedG(1);
            return {true, v, "Das erste Glied der Folge " + pn + " ist " + gerundet(grob(v)) + "."};
        }
        const Genau v = z.gliedG(z.anzahl());
        return {true, v, "Das letzte Glied der Folge " + pn + " ist " + gerundet(grob(v)) + "."};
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
    zahlFigurGelesen(z.figur);
    // The bounds are checked before the conversion, as a double outside the range of int must not
    // be converted. A fraction is cut off: with 5 members, 5.7 reads member 5, while 6 and 0.5 are
    // refused.
    if (std::isfinite(n) && n >= 1 && n < static_cast<double>(z.anzahl()) + 1) {
        int k = static_cast<int>(std::trunc(n));
        const Genau v = z.gliedG(k);
        return {ok, ok ? v : Genau(0.0), "Das " + nr + ". Glied von " + fn + " hat den Wert " + kurzText(grob(v)) + "."};
    }
    return {false, 0, "Fehlerhafter Index bei Folge " + fn + "."};
}

void calcFolgenglied(const std::string& fn, const std::string& nr) {
    auto [ok, v, text] = calcFolgengliedC(fn, nr);
    lok = ok;
    message = text;
}

// ---- elementary functions ----------------------------------------------------------------------

GVektor richtungUmlauf(const Genau& anteil) {
    // Infinity and not-a-number are turned away here, because the quarter computed below is
    // converted to an int for the switch.
    if (!endlich(anteil)) {
        const Genau nan(std::numeric_limits<double>::quiet_NaN());
        return GVektor(nan, nan);
    }
    // The turn in quarters, reduced to the nearest whole quarter q and the rest within half a quarter
    // either side: whole quarters are exact, and the library's sine and cosine see no more than π/4.
    const Genau viertel = malZweiHoch(anteil - nint(anteil), 2);
    // For a share of 0.3 the turn is 1.2 quarters, so q is 1 and the rest 0.2 of a quarter, or 18
    // degrees. Case 1 then gives (-sin 18°, cos 18°), the direction of 108 degrees.
    const Genau q = nint(viertel);
    const Genau rest = viertel - q;
    Genau c(1.0), s(0.0);
    // Without a rest, c and s keep their exact 1 and 0, which makes the quarter turns exact.
    if (rest != 0.0) sincos(rest * Genau::_pi2, s, c);
    // A quarter turn's 0 is +0 in either component: turned, -0 would show as "-0.00".
    const auto gegen = [](const Genau& g) { return g == 0.0 ? Genau(0.0) : -g; };
    // A half turn can arrive as 2 or as -2, depending on the side from which it was reduced, so
    // both share one case.
    switch (static_cast<int>(grob(q))) {
        case 1: case -3: return GVektor(gegen(s), c);
        case 2: case -2: return GVektor(gegen(c), gegen(s));
        case 3: case -1: return GVektor(s, gegen(c));
        default: return GVektor(c, s);
    }
}

GVektor richtungGrad(const Genau& grad) {
    if (!endlich(grad)) return richtungUmlauf(grad);
    // Whole turns are taken off in degrees first, where a multiple of 90 stays exact.
    const Genau rest = grad - 360.0 * nint(grad / 360.0);
    // For 270 degrees one whole turn is taken off, leaving -90; the share is exactly -0.25, and
    // the result exactly (0, -1).
    return richtungUmlauf(rest / 360.0);
}

namespace {

// Evaluates the text x, applies f, and builds the sentence around the text as it was typed. Only
// the sentence is rounded; the value keeps its double-double digits.
Ergebnis einstellig(const std::string& x, Genau (*f)(const Genau&), const std::string& vor, const std::string& nach) {
    auto [ok, v] = wertG(x);
    if (!ok) return {false, 0, "Es gibt keine Formel " + x + "."};
    const Genau e = f(v);
    return {true, e, vor + x + nach + gerundet(grob(e)) + "."};
}

Genau cosGrad(const Genau& x) { return richtungGrad(x).x1; }
Genau sinGrad(const Genau& x) { return richtungGrad(x).x2; }
// e^x; where the double-double library gives up short of the largest double, the double's own power.
Genau expWert(const Genau& x) {
    // std::exp also settles the extremes: 800 gives infinity, -800 gives 0, and not-a-number stays
    // so.
    if (!endlich(x) || grob(x) >= 709 || grob(x) <= -708) return Genau(std::exp(grob(x)));
    return exp(x);
}
Genau absWert(const Genau& x) { return absolut(x); }

}  // namespace

Ergebnis calcCos(const std::string& x) { return einstellig(x, cosGrad, "cos(", "˚) = "); }

Ergebnis calcSin(const std::string& x) { return einstellig(x, sinGrad, "sin(", "˚) = "); }

Ergebnis calcExp(const std::string& x) { return einstellig(x, expWert, "exp(", ") = "); }

Ergebnis calcAbs(const std::string& x) { return einstellig(x, absWert, "|", "| = "); }

Ergebnis calcWurzel(const std::string& x) {
    auto [ok, v] = wertG(x);
    if (!ok) return {false, 0, "Es gibt keine Formel " + x};
    // The sign is tested before the root is taken; a radicand of 0 is allowed.
    if (v < 0.0) return {false, 0, "Der Radikand (" + x + " darf nicht negativ sein."};
    const Genau e = wurzel(v);
    return {true, e, "Wurzel(" + x + ") = " + gerundet(grob(e)) + "."};
}

// Both texts are evaluated before either is judged, and if both fail, x is the one named. The
// sentence shows the evaluated numbers, not the typed texts.
Ergebnis calcMax(const std::string& x, const std::string& y) {
    auto [okx, a] = wertG(x);
    auto [oky, b] = wertG(y);
    if (!okx) return {false, 0, "Es gibt keine Formel " + x + "."};
    if (!oky) return {false, 0, "Es gibt keine Formel " + y + "."};
    const Genau e = a > b ? a : b;
    return {true, e, "max(" + kurzText(grob(a)) + ", " + kurzText(grob(b)) + ") = " + gerundet(grob(e)) + "."};
}

}  // namespace zw
