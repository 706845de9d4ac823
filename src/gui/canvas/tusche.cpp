/*
 * Lays smoothed straight pieces, circular arcs and corner fillings directly into rows of pixels.
 * Each shape limits itself to the rows of its band, which begins at y0_, finds the pixels it may
 * touch and hands lege() a share of cover for each. The share follows from the distance between
 * the pixel's centre, at +0.5, and the shape's edge, fading over one pixel. strecke() narrows its
 * rows with enge(), while gehrung() works out the outer corner between two pieces and leaves its
 * filling to ecke().
 */
#include "canvas/tusche.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zw {

namespace {

// Beyond every bound a range can have.
constexpr double unbegrenzt = 1e300;
// A piece whose across component exceeds this runs steeply enough through a row for the quick path:
// its rows between the ends take the share across alone.
constexpr double steilAb = 0.05;

}  // namespace

// Measures each pixel centre along and across the piece, relative to a. The share across is h less
// the distance from the centre line, capped at 1: for w = 3, h is 2, so distances 1, 1.5 and 2
// give 1, 0.5 and 0. Open ends fade out, the others are cut square for a neighbour to join.
void Tusche::strecke(QPointF a, QPointF b, double w, bool offenAnfang, bool offenEnde) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double laenge = std::sqrt(dx * dx + dy * dy);
    // Written as a negated comparison so that NaN is turned away too, before the division by the
    // length.
    if (!(laenge > pixel::kuerzestesStueck) || !std::isfinite(laenge)) return;
    const double ux = dx / laenge, uy = dy / laenge;  // along
    const double nx = -uy, ny = ux;                   // across
    // The 0 is never used as a reciprocal: enge() tests the coefficient itself first, and the
    // quick path runs only where nx is well away from 0.
    const double kehrUx = std::fabs(ux) < pixel::richtungNull ? 0 : 1 / ux;
    const double kehrNx = std::fabs(nx) < pixel::richtungNull ? 0 : 1 / nx;
    const double h = w / 2 + 0.5;
    // The first pair bounds where anything is drawn along the piece, the second where the ends no
    // longer weaken it. At a joint both coincide.
    const double vorn = offenAnfang ? -0.5 : 0, hinten = offenEnde ? laenge + 0.5 : laenge;
    const double innenVon = offenAnfang ? 0.5 : 0, innenBis = offenEnde ? laenge - 0.5 : laenge;
    // Across a row the stroke spans the centre line's crossing +- halb; along the piece that is
    // +- spiel (plus a pixel's slack against rounding).
    const bool steil = std::fabs(nx) > steilAb;
    // One pixel along the row changes the distance across by nx, so the stroke reaches h / |nx| to
    // each side: h = 1 and nx = 0.5 give 2 pixels.
    const double halb = steil ? h / std::fabs(nx) : 0;
    const double spiel = steil ? (halb + 1) * std::fabs(ux) : 0;
    const double rand = h + 1;
    const int yA = std::max(0, (abwaerts(std::min(a.y(), b.y()) - rand)) - y0_);
    const int yE = std::min(zeilen_ - 1, (aufwaerts(std::max(a.y(), b.y()) + rand)) - y0_);
    for (int z = yA; z <= yE; ++z) {
        const double yc = y0_ + z + 0.5 - a.y();
        if (steil) {
            // Most rows of a piece that is not flat lie wholly between its ends: the pixels
            // within the stroke's width around the centre line, with only the share across to
            // work out.
            const double mitte = -yc * ny * kehrNx;  // where the centre line crosses the row
            const double entlangMitte = mitte * ux + yc * uy;
            // Both extremes of the row's span must keep clear of the ends; otherwise the general
            // path below handles the row.
            if (entlangMitte - spiel >= innenVon && entlangMitte + spiel <= innenBis) {
                const int xA = std::max(0, aufwaerts(a.x() + mitte - halb - 0.5));
                const int xE = std::min(breite_ - 1, abwaerts(a.x() + mitte + halb - 0.5));
                QRgb* zeile = reihe(z);
                double quer = (xA + 0.5 - a.x()) * nx + yc * ny;
                for (int x = xA; x <= xE; ++x, quer += nx) {
                    const double anteil = h - std::fabs(quer);
                    if (anteil >= 1) lege(zeile[x]);
                    else if (anteil > 0) lege(zeile[x], anteil);
                }
                continue;
            }
        }
        // Where along the row pixel centres may be touched.
        double lo = -unbegrenzt, hi = unbegrenzt;
        // Both calls narrow the same range of x, counted from a: first by distance across, then by
        // position along. An empty range skips the row.
        if (!enge(nx, kehrNx, yc * ny, -h, h, lo, hi)) continue;
        if (!enge(ux, kehrUx, yc * uy, vorn, hinten, lo, hi)) continue;
        const int xA = std::max(0, aufwaerts(a.x() + lo - 0.5));
        const int xE = std::min(breite_ - 1, abwaerts(a.x() + hi - 0.5));
        if (xE < xA) continue;
        QRgb* zeile = reihe(z);
        // Inside [iA, iE] the pixel centres lie fully along the piece; only the share across
        // varies there.
        double iLo = -unbegrenzt, iHi = unbegrenzt;
        const bool innen = enge(ux, kehrUx, yc * uy, innenVon, innenBis, iLo, iHi);
        // Drawing back one pixel at each side keeps rounding from putting a weakened end pixel
        // into the inner run. Without an inner range iA exceeds iE, and randPixel takes the whole
        // row.
        const int iA = innen ? std::max(xA, aufwaerts(a.x() + iLo - 0.5) + 1) : xE + 1;
        const int iE = innen ? std::min(xE, abwaerts(a.x() + iHi - 0.5) - 1) : xE;
        auto randPixel = [&](int von, int bis) {
            for (int x = von; x <= bis; ++x) {
                const double px = x + 0.5 - a.x();
                double anteil = h - std::fabs(px * nx + yc * ny);
                if (anteil <= 0) continue;
                if (anteil > 1) anteil = 1;
                const double entlang = px * ux + yc * uy;
                if (entlang < 0 || entlang >= laenge) {
                    // Beyond an end: a cap fades out over half a pixel, a joint cuts off.
                    if (entlang < vorn || entlang >= hinten) continue;
                    // Together with the two branches below this makes one ramp across an open end:
                    // positions -0.25, 0 and 0.25 along give 0.25, 0.5 and 0.75.
                    anteil *= std::min(entlang - vorn, hinten - entlang);
                } else if (offenAnfang && entlang < 0.5) {
                    anteil *= entlang + 0.5;
                } else if (offenEnde && entlang > laenge - 0.5) {
                    anteil *= laenge + 0.5 - entlang;
                }
                lege(zeile[x], anteil);
            }
        };
        if (iA > iE) {
            randPixel(xA, xE);
            continue;
        }
        // The three runs adjoin without overlapping, so no pixel is laid twice by this piece.
        randPixel(xA, iA - 1);
        double quer = (iA + 0.5 - a.x()) * nx + yc * ny;
        for (int x = iA; x <= iE; ++x, quer += nx) {
            const double anteil = h - std::fabs(quer);
            if (anteil >= 1) lege(zeile[x]);
            else if (anteil > 0) lege(zeile[x], anteil);
        }
        randPixel(iE + 1, xE);
    }
}

// Draws a ring of width w around radius r. The angles are radians here, counter-clockwise as seen
// on screen, whereas Szene::Bogen holds degrees.
void Tusche::bogen(QPointF c, double r, double start, double weite, double w) {
    if (!(r > 0) || !std::isfinite(r) || !std::isfinite(c.x()) || !std::isfinite(c.y()) ||
        !std::isfinite(start) || !std::isfinite(weite) || weite <= 0)
        return;
    const double h = w / 2 + 0.5;
    const double aussen = r + h, innen = r - h;
    // A full circle skips the end tests, which would otherwise fade a seam where start and end
    // meet.
    const bool voll = weite >= 2 * halbeDrehung - pixel::vollerKreis;
    // Ends as unit vectors, y upwards like the angles.
    const double e0x = std::cos(start), e0y = std::sin(start);
    const double e1x = std::cos(start + weite), e1y = std::sin(start + weite);
    const bool breit = weite > halbeDrehung;
    const int yA = std::max(0, abwaerts(c.y() - aussen - 1) - y0_);
    const int yE = std::min(zeilen_ - 1, aufwaerts(c.y() + aussen + 1) - y0_);
    for (int z = yA; z <= yE; ++z) {
        const double dy = y0_ + z + 0.5 - c.y();
        // Such a row misses the ring, and the root below would be taken of a negative number.
        if (std::fabs(dy) >= aussen) continue;
        const double xo = std::sqrt(aussen * aussen - dy * dy);
        // -1 marks a row that does not cross the hole and needs one run. For r = 10 and w = 2 the
        // radii are 11.5 and 8.5: dy = 10 gives one run, dy = 0 two, from 8.5 to 11.5 on either
        // side.
        const double xi = innen > 0 && std::fabs(dy) < innen ? std::sqrt(innen * innen - dy * dy) : -1;
        QRgb* zeile = reihe(z);
        auto lauf = [&](double von, double bis) {
            const int xA = std::max(0, aufwaerts(c.x() + von - 0.5));
            const int xE = std::min(breite_ - 1, abwaerts(c.x() + bis - 0.5));
            for (int x = xA; x <= xE; ++x) {
                const double dx = x + 0.5 - c.x();
                double anteil = h - std::fabs(std::sqrt(dx * dx + dy * dy) - r);
                if (anteil <= 0) continue;
                if (anteil > 1) anteil = 1;
                if (!voll) {
                    const double vy = -dy;
                    const double s0 = e0x * vy - e0y * dx;  // > 0: past the start, counter-clockwise
                    const double s1 = dx * e1y - vy * e1x;  // > 0: short of the end
                    // As the end vectors have length 1, s0 and s1 are distances in pixels from the
                    // line through centre and end. The second condition keeps to the end's own
                    // side, since that line also crosses the ring opposite.
                    const bool nahAnfang = std::fabs(s0) < 0.5 && e0x * dx + e0y * vy > 0;
                    const bool nahEnde = std::fabs(s1) < 0.5 && e1x * dx + e1y * vy > 0;
                    if (nahAnfang || nahEnde) {
                        double f = 1;
                        if (nahAnfang) f = std::min(f, s0 + 0.5);
                        if (nahEnde) f = std::min(f, s1 + 0.5);
                        // Up to half a turn a pixel must be past the start and short of the end;
                        // beyond that, failing only one of the two still leaves it inside the arc.
                        anteil *= f;
                    } else if (breit ? (s0 < 0 && s1 < 0) : (s0 < 0 || s1 < 0)) {
                        continue;
                    }
                }
                lege(zeile[x], anteil);
            }
        };
        if (xi < 0) {
            lauf(-xo, xo);
        } else {
            lauf(-xo, -xi);
            lauf(xi, xo);
        }
    }
}

// Fills the gap outside the corner p, where a piece along u1 meets one along u2, both unit
// directions. For p = (0, 0), u1 = (1, 0), u2 = (0, 1) and w = 2, a is (0, -1), b is (1, 0) and
// the tip (1, -1).
void Tusche::gehrung(QPointF p, QPointF u1, QPointF u2, double w) {
    const double kreuz = u1.x() * u2.y() - u1.y() * u2.x();
    if (std::fabs(kreuz) < pixel::gehrungGerade) return;
    const double seite = kreuz > 0 ? -1 : 1;
    const QPointF o1(-u1.y() * seite, u1.x() * seite), o2(-u2.y() * seite, u2.x() * seite);
    const double hw = w / 2;
    const QPointF a = p + o1 * hw, b = p + o2 * hw;
    const QPointF mitte = o1 + o2;
    const double ml = std::hypot(mitte.x(), mitte.y());
    // The tip lies hw / (ml / 2) from p. Once that exceeds the pen width, or the normals cancel, a
    // bevel between a and b replaces it.
    if (ml > pixel::umkehr && hw / (ml / 2) <= 2 * hw) {
        const QPointF viereck[4] = {p, a, p + mitte / ml * (hw / (ml / 2)), b};
        // Entry i belongs to the edge from corner i to the next. The edges at p border the pieces'
        // cut ends and stay hard; only the outer ones fade.
        const bool weich[4] = {false, true, true, false};
        ecke(viereck, weich, 4);
    } else {
        const QPointF dreieck[3] = {p, a, b};
        const bool weich[3] = {false, true, false};
        ecke(dreieck, weich, 3);
    }
}

// Fills a convex shape of at most four corners, the size of the edge arrays, by testing each pixel
// against every edge.
void Tusche::ecke(const QPointF* p, const bool* weich, int n) {
    double kx[4], ky[4], kc[4];  // edges as kx*x + ky*y + kc >= 0 inside
    double flaeche = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF& u = p[i];
        const QPointF& v = p[(i + 1) % n];
        flaeche += u.x() * v.y() - v.x() * u.y();
    }
    if (std::fabs(flaeche) < pixel::flaecheNull) return;
    // Turns the edge normals inwards whichever way round the corners are given.
    const double seite = flaeche > 0 ? 1 : -1;
    double xMin = unbegrenzt, xMax = -unbegrenzt, yMin = unbegrenzt, yMax = -unbegrenzt;
    for (int i = 0; i < n; ++i) {
        const QPointF& u = p[i];
        const QPointF& v = p[(i + 1) % n];
        const double ex = v.x() - u.x(), ey = v.y() - u.y();
        const double l = std::hypot(ex, ey);
        if (l < pixel::kanteNull) {
            kx[i] = ky[i] = 0;
            // Makes the distance to this edge huge everywhere, so it never limits a share.
            kc[i] = unbegrenzt;
        } else {
            kx[i] = -ey / l * seite;
            ky[i] = ex / l * seite;
            kc[i] = -(kx[i] * u.x() + ky[i] * u.y());
        }
        xMin = std::min(xMin, u.x());
        xMax = std::max(xMax, u.x());
        yMin = std::min(yMin, u.y());
        yMax = std::max(yMax, u.y());
    }
    const int yA = std::max(0, abwaerts(yMin - 1) - y0_);
    const int yE = std::min(zeilen_ - 1, aufwaerts(yMax + 1) - y0_);
    const int xA = std::max(0, abwaerts(xMin - 1));
    const int xE = std::min(breite_ - 1, aufwaerts(xMax + 1));
    for (int z = yA; z <= yE; ++z) {
        const double yc = y0_ + z + 0.5;
        QRgb* zeile = reihe(z);
        for (int x = xA; x <= xE; ++x) {
            double anteil = 1;
            for (int i = 0; i < n && anteil > 0; ++i) {
                const double d = kx[i] * (x + 0.5) + ky[i] * yc + kc[i];
                // A centre on a soft edge gets half, one 0.25 inside gets 0.75. The smallest share
                // among the edges counts.
                if (weich[i]) anteil = std::min(anteil, d + 0.5);
                else if (d < 0) anteil = 0;
            }
            if (anteil > 0) lege(zeile[x], anteil);
        }
    }
}

// Narrows lo..hi to the x for which k * x + m lies between von and bis, and returns false when
// nothing is left. `kehr` is 1 / k: k = 0.5, m = 1 and bounds -2 and 2 give -6 to 2.
bool Tusche::enge(double k, double kehr, double m, double von, double bis, double& lo, double& hi) {
    // Without a slope the value is m along the whole row, so the row passes or fails as one and
    // the range stays as it was.
    if (std::fabs(k) < pixel::richtungNull) return m > von && m < bis;
    double a = (von - m) * kehr, b = (bis - m) * kehr;
    // A negative k reverses the two bounds.
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
    return lo < hi;
}

}  // namespace zw
