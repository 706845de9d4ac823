#pragma once

#include "model/records.h"

// A circle given by the positions it rests on, and on which side of it a position lies, decided exactly.
// The search for the smallest enclosing circle asks this question for every position, many of them
// next to the circle by less than their rounding (positions that all lie on one circle); answered in
// floating point, the answers would contradict one another, and which circle the search ends with would
// depend on the order it asks them in. Answered exactly, they agree with the one smallest circle of the
// positions, whatever the order.
//
// Each answer is first worked out in floating point with a bound of its rounding: the distance from the
// centre decides for most positions. Where it does not, the distance is worked out in double words (a
// sum of two doubles, some 106 bits), from the centre and the squared radius as double words, with their
// bound; only where that does not decide either (a position exactly on the circle, or off it by less than
// some 2^-100 of its size) the question is answered in whole numbers of as many bits as it needs.
namespace zw::kern {

// How many answers were not decided in floating point: the work beyond a plain answer.
struct Seitenarbeit {
    long long doppelwort = 0;  // decided in double words
    long long exakt = 0;       // worked out in whole numbers
    long long wortprodukte = 0;  // products of 64-bit words these formed, which their time follows
};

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
        const double dx = p.x1 - mx_, dy = p.x2 - my_, d2 = dx * dx + dy * dy;
        if (d2 < innen2_) return -1;
        if (d2 > aussen2_) return 1;
        return genau(p, arbeit);
    }

    // The positions it rests on: 1, 2 or 3.
    int stuetzen() const { return n_; }

private:
    void durchmesserVorbereiten();
    void vorbereiten(double cxHi, double cxLo, double cyHi, double cyLo, double r2Hi, double r2Lo, double fehler);
    int genau(const Vektor& p, Seitenarbeit& arbeit) const;
    int n_ = 1;
    Vektor a_, b_, c_;
    // The centre in floating point, and squared distances from it below which a position lies inside
    // for certain and above which outside, whatever the rounding of the centre, the radius and the
    // distance (−1 and +inf where nothing is certain).
    double mx_ = 0, my_ = 0, innen2_ = -1, aussen2_ = 0;
    // The centre and the squared radius as double words, the centre within zentrumsFehler_ of the exact
    // one; doppelwort_ false where they are not held to their precision (near the smallest numbers or the
    // largest).
    double cxHi_ = 0, cxLo_ = 0, cyHi_ = 0, cyLo_ = 0, r2Hi_ = 0, r2Lo_ = 0, zentrumsFehler_ = 0;
    bool doppelwort_ = false;
};

}  // namespace zw::kern
