#pragma once

#include <cstdint>

#include "model/records.h"

// A circle given by the positions it rests on, and on which side of it a position lies, decided exactly.
// The search for the smallest enclosing circle asks this question for every position, many of them
// next to the circle by less than their rounding (positions that all lie on one circle); answered in
// floating point, the answers would contradict one another, and which circle the search ends with would
// depend on the order it asks them in. Answered exactly, they agree with the one smallest circle of the
// positions, whatever the order.
//
// Each answer is first worked out in floating point with a bound of its rounding: the distance from the
// centre decides for nearly every position. Only where it does not, the answer goes on in stages, each
// exact where it decides and each prepared once for the circle when a position first needs it:
// - where the circle's positions and the position are whole numbers of at most 61 binary places in a
//   common unit (points of a grid, of whole coordinates, however far out), the answer is worked out in
//   whole numbers of four 64-bit words, exactly, in some hundred instructions;
// - otherwise the distance in double words (a sum of two doubles, some 106 bits), from the centre and the
//   squared radius as double words, with their bound, decides a position off the circle by more than some
//   2^-100 of its size;
// - and only a position exactly on the circle, or nearer to it than that, is answered in whole numbers of
//   as many words as its coordinates need.
namespace zw::kern {

// How many answers were not decided in floating point: the work beyond a plain answer.
struct Seitenarbeit {
    long long ganzzahlig = 0;    // worked out in whole numbers of four words or fewer
    long long kleineTerme = 0;   // of those, by the centre in lowest terms, in one word and squares of two
    long long doppelwort = 0;    // decided in double words
    long long exakt = 0;         // worked out in whole numbers of as many words as they need
    long long wortprodukte = 0;  // products of 64-bit words these formed, which their time follows
};

// How often the stages beyond the floating point have been entered in this process, for the tests: they
// hold these against the positions the floating point leaves undecided.
struct Stufenzahlen {
    long long ganzzahlig = 0;
    long long doppelwort = 0;
    long long exakt = 0;
};
Stufenzahlen stufenzahlen();

class Stuetzkreis {
public:
    // The circle of radius 0 at a.
    explicit Stuetzkreis(const Vektor& a);
    // The circle over a and b as diameter.
    Stuetzkreis(const Vektor& a, const Vektor& b);
    // The circle through a, b and c. Three positions on one line have none: then the circle over the two
    // farthest apart (the search never asks for it).
    Stuetzkreis(const Vektor& a, const Vektor& b, const Vektor& c);

    // −1 when p lies inside the circle, 0 when exactly on it, +1 outside. Most positions lie well inside
    // or outside: their distance from the centre in floating point decides.
    int seite(const Vektor& p, Seitenarbeit& arbeit) const {
        if (const int s = seiteGerundet(p)) return s;
        return ganzZuerst_ ? genau(p, arbeit) : weiterGenau(p, arbeit, false);
    }
    // Whether p lies outside, as seite() > 0.
    bool draussen(const Vektor& p, Seitenarbeit& arbeit) const {
        const double dx = p.x1 - mx_, dy = p.x2 - my_, d2 = dx * dx + dy * dy;
        if (d2 < innen2_) return false;
        if (d2 > aussen2_) return true;
        return (ganzZuerst_ ? genau(p, arbeit) : weiterGenau(p, arbeit, false)) > 0;
    }
    // The side as the floating point decides it with its bound of rounding: 0 where that does not decide.
    int seiteGerundet(const Vektor& p) const {
        const double dx = p.x1 - mx_, dy = p.x2 - my_, d2 = dx * dx + dy * dy;
        if (d2 < innen2_) return -1;
        if (d2 > aussen2_) return 1;
        return 0;
    }

    // The side in whole numbers of as many words as its coordinates need, without the stages before: what
    // every stage must answer where it decides (the tests hold them against it).
    int seiteInGanzenZahlen(const Vektor& p) const;

    // The positions it rests on: 1, 2 or 3.
    int stuetzen() const { return n_; }
    // Whether p is one of them, and so on the circle without a test.
    bool stuetzt(const Vektor& p) const {
        const auto bei = [&p](const Vektor& v) { return p.x1 == v.x1 && p.x2 == v.x2; };
        return bei(a_) || (n_ >= 2 && bei(b_)) || (n_ == 3 && bei(c_));
    }

    // The exact circle's centre and radius, each the double nearest to it (halves to the even one): the
    // same circle gives the same doubles whichever of its positions it was made of. Counts its work in
    // arbeit (as exact answers and their products of words).
    struct Gerundet {
        Vektor zentrum;
        double radius = 0;
    };
    Gerundet gerundet(Seitenarbeit& arbeit) const;

private:
    void vorbereiten(double mx, double my, double rTief, double rHoch, double zentrumsFehler);
    void unbestimmt();
    void durchmesser(const Vektor& a, const Vektor& b);
    int exaktesDZeichen();
    void aufEinerGeraden();
    int genau(const Vektor& p, Seitenarbeit& arbeit) const;
    [[gnu::noinline]] int weiterGenau(const Vektor& p, Seitenarbeit& arbeit, bool ganzVersucht) const;
    void ganzVorbereiten() const;
    int ganzSeite(const Vektor& p, bool& entschieden, Seitenarbeit& arbeit) const;
    [[gnu::noinline]] int vierwortSeite(long long qx, long long qy) const;
    void kleinVorbereiten() const;
    void doppelwortVorbereiten() const;
    int doppelwortSeite(const Vektor& p) const;

    int n_ = 1;
    Vektor a_, b_, c_;
    // The centre in floating point, and squared distances from it below which a position lies inside
    // for certain and above which outside, whatever the rounding of the centre, the radius and the
    // distance (−1 and +inf where nothing is certain).
    double mx_ = 0, my_ = 0, innen2_ = -1, aussen2_ = 0;

    // Prepared when a position first needs them.
    // Whole numbers in units of 2^ganzEinheit_ (the lowest binary place of the circle's positions), where
    // each coordinate is below 2^61 of them: a, and b − a (two positions) or the circle through the three
    // as a + (ux, uy) / 2d (d, and ux and uy in four words from the lowest, in two's complement).
    mutable bool ganzBereit_ = false, ganzMoeglich_ = false, ganzZuerst_ = false, ganzUnterlauf_ = false;
    mutable int ganzEinheit_ = 0;
    mutable double ganzSkala_ = 0;  // 2^-ganzEinheit_
    mutable long long gax_ = 0, gay_ = 0, gwx_ = 0, gwy_ = 0;
    mutable __int128 gd_ = 0;
    mutable std::uint64_t gu_[4][4] = {};  // ux, −ux, uy, −uy
    // The centre as a + (kNx_, kNy_) / kNenner_ in lowest terms, where each is below 2^62 (klein_): then a
    // position near the circle is answered in one word of each coordinate and squares of two, as for
    // points of a grid on a circle about a point of the grid. Tried once the circle has given
    // kleinNachAntworten answers in four words.
    mutable bool kleinVersucht_ = false, klein_ = false;
    mutable int vierwortAntworten_ = 0;
    mutable long long kNenner_ = 0, kNx_ = 0, kNy_ = 0;
    mutable unsigned __int128 kR2_ = 0;
    // The centre and the squared radius as double words, the centre within zentrumsFehler_ of the exact
    // one; doppelwort_ false where they are not held to their precision (near the smallest numbers or the
    // largest).
    mutable bool doppelwortBereit_ = false, doppelwort_ = false;
    mutable double cxHi_ = 0, cxLo_ = 0, cyHi_ = 0, cyLo_ = 0, r2Hi_ = 0, r2Lo_ = 0, zentrumsFehler_ = 0;
};

}  // namespace zw::kern
