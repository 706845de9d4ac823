#include "canvas/polygrafik.h"


#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <vector>

#include "generators/spur.h"
#include "kernel/projektion.h"
#include "describe/ansicht.h"
#include "model/numerik.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "platform/platform.h"
#include "program/interpreter.h"
#include "program/state.h"
#include "program/zeilen.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

namespace {

const char* const titelBereit = "Punkt!";
const char* const titelUndo = "undo";
const char* const titelBack = "back";

// The last line that can hold a command; line 499 always stays an end line.
constexpr int letzteBefehlsZeile = 498;

QColor qFarbe(farbe f) {
    FarbKomponenten k = farbwahl(f);
    return QColor::fromRgbF(float(k.rot), float(k.gruen), float(k.blau), float(k.alpha));
}

// A view position in the window's own coordinates, whose y grows downwards.
QPointF ort(double x, double y) {
    BildPos b = bildPunktOben(x, y);
    return {b.x, b.y};
}

// A position given in view coordinates that grow upwards.
QPointF oben(double x, double y) { return {x, ansichtHoehe - y}; }

// A mark: the centre, then a full circle appended from 0 degrees, so its radius to the rightmost point
// shows as well.
void marke(QPainterPath& pfad, const QPointF& c, double r) {
    pfad.moveTo(c);
    pfad.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 360);
}

// The counter-clockwise sweep from start to end in degrees: 300 to 60 sweeps 120, 0 to 360 the whole.
double bogenWeite(int start, int ende) {
    double d = double(ende) - double(start);
    if (d == 0) return 0;
    double w = std::fmod(d, 360.0);
    if (w <= 0) w += 360;
    return w;
}

bool gezeichnet(darstellung v) { return v != darstellung::verborgen; }

// A mouse coordinate text as a number: a value that counts as zero becomes exactly 0, so "-0.00" never
// reaches a program line.
double mausWert(const std::string& text) {
    double v = 0;
    if (!leseZahl(text, v)) v = 0;
    if (istNull(v)) v = 0;
    return v;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

// Finds keys that are sought in ascending order, as when another dictionary is walked by name: a
// few steps on from the last place, a fresh search when the key lies further away.
template <typename Map>
class Laeufer {
public:
    explicit Laeufer(Map& m) : m_(m), it_(m.begin()) {}
    void vonVorn() { it_ = m_.begin(); }
    typename Map::iterator finde(const std::string& k) {
        for (int i = 0; i < 8 && it_ != m_.end() && it_->first < k; ++i) ++it_;
        if (it_ != m_.end() && it_->first < k) it_ = m_.lower_bound(k);
        if (it_ != m_.end() && it_->first == k) return it_;
        return m_.end();
    }
    // Where the key last sought is or would be.
    typename Map::iterator stelle() const { return it_; }

private:
    Map& m_;
    typename Map::iterator it_;
};

// Smooth strokes drawn straight into the rows of a band. Every pixel's share of a stroke is worked
// out from the figure alone (never from where the band ends), so a band shows exactly what the same
// rows of one whole picture show. A share is how much of the stroke lies within half a pixel of the
// pixel's centre, across the stroke and along it. Where two pieces of one polyline meet, the
// boundary between them is sharp: each pixel centre belongs to one piece only, so nothing is laid on
// twice along a circle cut into short pieces or at the corner of a polygon.
class Tusche {
public:
    static constexpr double halbeDrehung = 3.141592653589793;

    // Whole numbers at or below, at or above, for the pixel ranges: without a library call, and kept
    // far outside any picture where a figure runs off to the far distance (not a number counts as
    // far to the left).
    static int abwaerts(double v) {
        v = begrenzt(v);
        const int i = int(v);
        return i - (v < i);
    }
    static int aufwaerts(double v) {
        v = begrenzt(v);
        const int i = int(v);
        return i + (v > i);
    }
    static double begrenzt(double v) {
        if (!(v > -1e9)) return -1e9;
        return v < 1e9 ? v : 1e9;
    }

    // The band: rows y0 .. y0 + zeilen of a picture `breite` pixels wide, of 32-bit opaque pixels.
    Tusche(unsigned char* bits, qsizetype zeilenBytes, int breite, int y0, int zeilen)
        : bits_(bits), zeilenBytes_(zeilenBytes), breite_(breite), y0_(y0), zeilen_(zeilen) {}

    void farbe(const QColor& f) {
        const QRgb c = f.rgba();
        farbe_ = c | 0xff000000u;
        alpha_ = qAlpha(c);
    }

    // A straight piece from a to b (pixels of the whole picture), w pixels wide. An open end (a
    // polyline's first or last) is a flat, smoothed cap; an inner end is the sharp boundary to the
    // neighbouring piece.
    void strecke(QPointF a, QPointF b, double w, bool offenAnfang, bool offenEnde) {
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        const double laenge = std::sqrt(dx * dx + dy * dy);
        if (!(laenge > 1e-9) || !std::isfinite(laenge)) return;
        const double ux = dx / laenge, uy = dy / laenge;  // along
        const double nx = -uy, ny = ux;                   // across
        const double kehrUx = std::fabs(ux) < 1e-12 ? 0 : 1 / ux, kehrNx = std::fabs(nx) < 1e-12 ? 0 : 1 / nx;
        const double h = w / 2 + 0.5;
        const double vorn = offenAnfang ? -0.5 : 0, hinten = offenEnde ? laenge + 0.5 : laenge;
        const double innenVon = offenAnfang ? 0.5 : 0, innenBis = offenEnde ? laenge - 0.5 : laenge;
        // Across a row the stroke spans the centre line's crossing +- halb; along the piece that is
        // +- spiel (plus a pixel's slack against rounding).
        const bool steil = std::fabs(nx) > 0.05;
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
                if (entlangMitte - spiel >= innenVon && entlangMitte + spiel <= innenBis) {
                    const int xA = std::max(0, aufwaerts(a.x() + mitte - halb - 0.5));
                    const int xE = std::min(breite_ - 1, abwaerts(a.x() + mitte + halb - 0.5));
                    QRgb* zeile = reinterpret_cast<QRgb*>(bits_ + qsizetype(z) * zeilenBytes_);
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
            double lo = -1e300, hi = 1e300;
            if (!enge(nx, kehrNx, yc * ny, -h, h, lo, hi)) continue;
            if (!enge(ux, kehrUx, yc * uy, vorn, hinten, lo, hi)) continue;
            const int xA = std::max(0, aufwaerts(a.x() + lo - 0.5));
            const int xE = std::min(breite_ - 1, abwaerts(a.x() + hi - 0.5));
            if (xE < xA) continue;
            QRgb* zeile = reinterpret_cast<QRgb*>(bits_ + qsizetype(z) * zeilenBytes_);
            // Inside [iA, iE] the pixel centres lie fully along the piece; only the share across
            // varies there.
            double iLo = -1e300, iHi = 1e300;
            const bool innen = enge(ux, kehrUx, yc * uy, innenVon, innenBis, iLo, iHi);
            const int iA = innen ? std::max(xA, aufwaerts(a.x() + iLo - 0.5) + 1) : xE + 1;
            const int iE = innen ? std::min(xE, abwaerts(a.x() + iHi - 0.5) - 1) : xE;
            auto rand = [&](int von, int bis) {
                for (int x = von; x <= bis; ++x) {
                    const double px = x + 0.5 - a.x();
                    double anteil = h - std::fabs(px * nx + yc * ny);
                    if (anteil <= 0) continue;
                    if (anteil > 1) anteil = 1;
                    const double entlang = px * ux + yc * uy;
                    if (entlang < 0 || entlang >= laenge) {
                        // Beyond an end: a cap fades out over half a pixel, a joint cuts off.
                        if (entlang < vorn || entlang >= hinten) continue;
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
                rand(xA, xE);
                continue;
            }
            rand(xA, iA - 1);
            double quer = (iA + 0.5 - a.x()) * nx + yc * ny;
            for (int x = iA; x <= iE; ++x, quer += nx) {
                const double anteil = h - std::fabs(quer);
                if (anteil >= 1) lege(zeile[x]);
                else if (anteil > 0) lege(zeile[x], anteil);
            }
            rand(iE + 1, xE);
        }
    }

    // A circular arc about c (pixels) of radius r, w pixels wide, from the angle `start` sweeping
    // `weite` counter-clockwise as seen on screen (radians; a whole turn or more is the full circle),
    // with flat, smoothed ends.
    void bogen(QPointF c, double r, double start, double weite, double w) {
        if (!(r > 0) || !std::isfinite(r) || !std::isfinite(c.x()) || !std::isfinite(c.y()) ||
            !std::isfinite(start) || !std::isfinite(weite) || weite <= 0)
            return;
        const double h = w / 2 + 0.5;
        const double aussen = r + h, innen = r - h;
        const bool voll = weite >= 2 * halbeDrehung - 1e-12;
        // Ends as unit vectors, y upwards like the angles.
        const double e0x = std::cos(start), e0y = std::sin(start);
        const double e1x = std::cos(start + weite), e1y = std::sin(start + weite);
        const bool breit = weite > halbeDrehung;
        const int yA = std::max(0, abwaerts(c.y() - aussen - 1) - y0_);
        const int yE = std::min(zeilen_ - 1, aufwaerts(c.y() + aussen + 1) - y0_);
        for (int z = yA; z <= yE; ++z) {
            const double dy = y0_ + z + 0.5 - c.y();
            if (std::fabs(dy) >= aussen) continue;
            const double xo = std::sqrt(aussen * aussen - dy * dy);
            const double xi = innen > 0 && std::fabs(dy) < innen ? std::sqrt(innen * innen - dy * dy) : -1;
            QRgb* zeile = reinterpret_cast<QRgb*>(bits_ + qsizetype(z) * zeilenBytes_);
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
                        const bool nahAnfang = std::fabs(s0) < 0.5 && e0x * dx + e0y * vy > 0;
                        const bool nahEnde = std::fabs(s1) < 0.5 && e1x * dx + e1y * vy > 0;
                        if (nahAnfang || nahEnde) {
                            double f = 1;
                            if (nahAnfang) f = std::min(f, s0 + 0.5);
                            if (nahEnde) f = std::min(f, s1 + 0.5);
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

    // The mitred corner of a wide stroke at p, where a piece along u1 meets the next along u2: the
    // outer edges extended until they meet, cut back to a bevel where they would reach further than
    // the pen's width from the corner. It fills the gap outside both pieces; its sides along their
    // ends are sharp, so it meets them without overlap.
    void gehrung(QPointF p, QPointF u1, QPointF u2, double w) {
        const double kreuz = u1.x() * u2.y() - u1.y() * u2.x();
        if (std::fabs(kreuz) < 0.02) return;  // almost straight on: the gap is far below a pixel
        const double seite = kreuz > 0 ? -1 : 1;
        const QPointF o1(-u1.y() * seite, u1.x() * seite), o2(-u2.y() * seite, u2.x() * seite);
        const double hw = w / 2;
        const QPointF a = p + o1 * hw, b = p + o2 * hw;
        const QPointF mitte = o1 + o2;
        const double ml = std::hypot(mitte.x(), mitte.y());
        if (ml > 1e-9 && hw / (ml / 2) <= 2 * hw) {
            const QPointF viereck[4] = {p, a, p + mitte / ml * (hw / (ml / 2)), b};
            const bool weich[4] = {false, true, true, false};
            ecke(viereck, weich, 4);
        } else {
            const QPointF dreieck[3] = {p, a, b};
            const bool weich[3] = {false, true, false};
            ecke(dreieck, weich, 3);
        }
    }

private:
    // A convex polygon (three or four corners, either way round), filled; a soft edge fades over a
    // pixel, a sharp one takes the pixel centres on its inner side.
    void ecke(const QPointF* p, const bool* weich, int n) {
        double kx[4], ky[4], kc[4];  // edges as kx*x + ky*y + kc >= 0 inside
        double flaeche = 0;
        for (int i = 0; i < n; ++i) {
            const QPointF& u = p[i];
            const QPointF& v = p[(i + 1) % n];
            flaeche += u.x() * v.y() - v.x() * u.y();
        }
        if (std::fabs(flaeche) < 1e-9) return;
        const double seite = flaeche > 0 ? 1 : -1;
        double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300;
        for (int i = 0; i < n; ++i) {
            const QPointF& u = p[i];
            const QPointF& v = p[(i + 1) % n];
            const double ex = v.x() - u.x(), ey = v.y() - u.y();
            const double l = std::hypot(ex, ey);
            if (l < 1e-12) {
                kx[i] = ky[i] = 0;
                kc[i] = 1e300;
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
            QRgb* zeile = reinterpret_cast<QRgb*>(bits_ + qsizetype(z) * zeilenBytes_);
            for (int x = xA; x <= xE; ++x) {
                double anteil = 1;
                for (int i = 0; i < n && anteil > 0; ++i) {
                    const double d = kx[i] * (x + 0.5) + ky[i] * yc + kc[i];
                    if (weich[i]) anteil = std::min(anteil, d + 0.5);
                    else if (d < 0) anteil = 0;
                }
                if (anteil > 0) lege(zeile[x], anteil);
            }
        }
    }

    // Narrows [lo, hi] to the x with von < k*x + m < bis (kehr is 1/k, or 0 where k is about 0);
    // false when nothing is left.
    static bool enge(double k, double kehr, double m, double von, double bis, double& lo, double& hi) {
        if (std::fabs(k) < 1e-12) return m > von && m < bis;
        double a = (von - m) * kehr, b = (bis - m) * kehr;
        if (a > b) std::swap(a, b);
        lo = std::max(lo, a);
        hi = std::min(hi, b);
        return lo < hi;
    }
    // Lays the colour over the pixel, wholly or with the share given; both kept opaque.
    Q_ALWAYS_INLINE void lege(QRgb& ziel) {
        if (alpha_ == 255) ziel = farbe_;
        else lege(ziel, 1.0);
    }
    Q_ALWAYS_INLINE void lege(QRgb& ziel, double anteil) {
        const unsigned a = unsigned(anteil * alpha_ + 0.5);
        if (a == 0) return;
        if (a >= 255) {
            ziel = farbe_;
            return;
        }
        const unsigned b = 255 - a, c = farbe_, d = ziel;
        unsigned rb = (c & 0xff00ffu) * a + (d & 0xff00ffu) * b;
        rb = ((rb + ((rb >> 8) & 0xff00ffu) + 0x800080u) >> 8) & 0xff00ffu;
        unsigned ag = ((c >> 8) & 0xff00ffu) * a + ((d >> 8) & 0xff00ffu) * b;
        ag = (ag + ((ag >> 8) & 0xff00ffu) + 0x800080u) & 0xff00ff00u;
        ziel = ag | rb;
    }

    unsigned char* bits_;
    qsizetype zeilenBytes_;
    int breite_, y0_, zeilen_;
    QRgb farbe_ = 0xff000000u;
    int alpha_ = 255;
};

}  // namespace


// What a pass draws, in order, worked out once on the GUI thread: figures as their path points with
// the pen (and, for smooth bands, as polylines and circular arcs), pictures (marks and names) by
// place, texts by baseline. Bands replay it, each drawing only the steps that reach into it. What
// bands read are plain numbers and colours and the canvas's own pictures, none of which changes or
// caches anything on use, so bands on several threads share the scene read-only; paths, fonts and
// texts are used on the GUI thread alone.
struct PolyGrafik::Szene {
    enum class Art : unsigned char { strich, bild, text };
    struct Schritt {
        Art art = Art::strich;
        bool kosmetisch = false;
        QColor farbe;
        double breite = 1;
        int von = 0, bis = 0;          // path points of a figure in `punkte`
        int zugVon = 0, zugBis = 0;    // its polylines in `zuege`
        int bogenVon = 0, bogenBis = 0;  // its arcs in `boegen`
        const QImage* bild = nullptr;
        QPointF ort;                   // top-left of a picture, start of a text's baseline
        QString text;
        QRectF huelle;                 // all the step may touch, view points
    };
    std::vector<Schritt> schritte;
    std::vector<QPainterPath::Element> punkte;
    std::vector<QPointF> zugPunkte;
    std::vector<std::pair<int, int>> zuege;  // polylines as ranges of `zugPunkte`
    // A circular arc as the path's curves show it: centre and radius in view points, start and
    // counter-clockwise sweep in degrees.
    struct Bogen {
        QPointF mitte;
        double radius, start, weite;
    };
    std::vector<Bogen> boegen;
    int ersterText = 0;                // steps from here on are drawn on the GUI thread
    QFont schrift;

    void leeren() {
        schritte.clear();
        punkte.clear();
        zugPunkte.clear();
        zuege.clear();
        boegen.clear();
    }
    // A figure drawn with the pen; where the path's curves are exactly the arcs given, smooth bands
    // draw the arcs themselves instead of the curves.
    void strich(const QPainterPath& pfad, const QColor& farbe, double breite,
                const std::vector<Bogen>& alsBoegen = {}) {
        if (pfad.isEmpty()) return;
        Schritt s;
        s.art = Art::strich;
        s.farbe = farbe;
        s.breite = breite;
        // A one-point pen is the same as a hairline here (no scaling), and hairlines take the fast
        // line drawer.
        s.kosmetisch = breite <= 1;
        s.von = int(punkte.size());
        s.zugVon = int(zuege.size());
        int beginn = -1;
        auto zugEnde = [&] {
            if (beginn >= 0 && int(zugPunkte.size()) - beginn >= 2) zuege.emplace_back(beginn, int(zugPunkte.size()));
            beginn = -1;
        };
        const int n = pfad.elementCount();
        for (int i = 0; i < n; ++i) {
            const QPainterPath::Element& e = pfad.elementAt(i);
            punkte.push_back(e);
            switch (e.type) {
                case QPainterPath::MoveToElement:
                    zugEnde();
                    beginn = int(zugPunkte.size());
                    zugPunkte.emplace_back(e.x, e.y);
                    break;
                case QPainterPath::LineToElement:
                    zugPunkte.emplace_back(e.x, e.y);
                    break;
                case QPainterPath::CurveToElement:
                    if (i + 2 < n) {
                        const QPainterPath::Element& c2 = pfad.elementAt(i + 1);
                        const QPainterPath::Element& z = pfad.elementAt(i + 2);
                        punkte.push_back(c2);
                        punkte.push_back(z);
                        if (alsBoegen.empty()) {
                            const QPointF start = zugPunkte.empty() ? QPointF(e.x, e.y) : zugPunkte.back();
                            kurve(start, QPointF(e.x, e.y), QPointF(c2.x, c2.y), QPointF(z.x, z.y));
                        } else {
                            // The curve belongs to an arc: the polyline ends here, another may go on
                            // from its end.
                            zugEnde();
                            beginn = int(zugPunkte.size());
                            zugPunkte.emplace_back(z.x, z.y);
                        }
                    }
                    i += 2;
                    break;
                case QPainterPath::CurveToDataElement:
                    break;
            }
        }
        zugEnde();
        s.bis = int(punkte.size());
        s.zugBis = int(zuege.size());
        s.bogenVon = int(boegen.size());
        boegen.insert(boegen.end(), alsBoegen.begin(), alsBoegen.end());
        s.bogenBis = int(boegen.size());
        // Mitred corners reach at most one pen width past the path; the rest is room for smoothing.
        const double rand = std::max(1.0, breite) + 2;
        s.huelle = pfad.controlPointRect().adjusted(-rand, -rand, rand, rand);
        schritte.push_back(std::move(s));
    }
    // A cubic curve cut into pieces that stay within a twentieth of a point of it.
    void kurve(QPointF p0, QPointF c1, QPointF c2, QPointF p3) {
        const double d = std::max(std::hypot(p0.x() - 2 * c1.x() + c2.x(), p0.y() - 2 * c1.y() + c2.y()),
                                  std::hypot(c1.x() - 2 * c2.x() + p3.x(), c1.y() - 2 * c2.y() + p3.y()));
        int stuecke = std::isfinite(d) ? int(std::ceil(std::sqrt(0.75 * d / 0.05))) : 1;
        stuecke = std::clamp(stuecke, 1, 256);
        for (int k = 1; k <= stuecke; ++k) {
            const double t = double(k) / stuecke, u = 1 - t;
            const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, e = t * t * t;
            zugPunkte.emplace_back(a * p0.x() + b * c1.x() + c * c2.x() + e * p3.x(),
                                   a * p0.y() + b * c1.y() + c * c2.y() + e * p3.y());
        }
    }
    void bild(const QImage& b, const QPointF& ort) {
        Schritt s;
        s.art = Art::bild;
        s.bild = &b;
        s.ort = ort;
        s.huelle = QRectF(ort, b.deviceIndependentSize()).adjusted(-1, -1, 1, 1);
        schritte.push_back(std::move(s));
    }
    void text(const QPointF& grund, const QString& t) {
        Schritt s;
        s.art = Art::text;
        s.ort = grund;
        s.text = t;
        schritte.push_back(std::move(s));
    }

    // Draws the steps [von, bis) straight onto the painter with its current hints.
    void spiele(QPainter& m, int von, int bis) const {
        QPainterPath werk;
        QColor stiftFarbe;
        double stiftBreite = -1;
        m.setBrush(Qt::NoBrush);
        for (int i = von; i < bis; ++i) {
            const Schritt& s = schritte[size_t(i)];
            switch (s.art) {
                case Art::strich: {
                    if (s.farbe != stiftFarbe || s.breite != stiftBreite) {
                        QPen stift(s.farbe);
                        stift.setWidthF(s.breite);
                        stift.setCapStyle(Qt::FlatCap);
                        stift.setJoinStyle(Qt::MiterJoin);
                        stift.setCosmetic(s.kosmetisch);
                        m.setPen(stift);
                        stiftFarbe = s.farbe;
                        stiftBreite = s.breite;
                    }
                    werk.clear();
                    for (int k = s.von; k < s.bis; ++k) {
                        const QPainterPath::Element& e = punkte[size_t(k)];
                        switch (e.type) {
                            case QPainterPath::MoveToElement: werk.moveTo(e.x, e.y); break;
                            case QPainterPath::LineToElement: werk.lineTo(e.x, e.y); break;
                            case QPainterPath::CurveToElement:
                                if (k + 2 < s.bis) {
                                    const auto& c2 = punkte[size_t(k + 1)];
                                    const auto& z = punkte[size_t(k + 2)];
                                    werk.cubicTo(e.x, e.y, c2.x, c2.y, z.x, z.y);
                                }
                                k += 2;
                                break;
                            case QPainterPath::CurveToDataElement: break;
                        }
                    }
                    m.drawPath(werk);
                    break;
                }
                case Art::bild:
                    m.drawImage(s.ort, *s.bild);
                    break;
                case Art::text:
                    m.setFont(schrift);
                    m.setPen(Qt::black);
                    stiftBreite = -1;
                    m.drawText(s.ort, s.text);
                    break;
            }
        }
    }

    // Draws the steps before the first text, smooth, into one band: the picture `stueck` holds the
    // device rows y0 .. y0 + its height of the whole picture.
    void spieleBand(QImage& stueck, int y0, double dichte) const {
        constexpr double grad = Tusche::halbeDrehung / 180;
        const int zeilen = stueck.height();
        const QRectF fenster(0, y0 / dichte, stueck.width() / dichte, zeilen / dichte);
        Tusche tusche(stueck.bits(), stueck.bytesPerLine(), stueck.width(), y0, zeilen);
        std::optional<QPainter> maler;  // only for pictures
        for (int i = 0; i < ersterText; ++i) {
            const Schritt& s = schritte[size_t(i)];
            if (!fenster.intersects(s.huelle)) continue;
            if (s.art == Art::bild) {
                if (!maler) {
                    maler.emplace(&stueck);
                    maler->translate(0, -y0 / dichte);
                }
                maler->drawImage(s.ort, *s.bild);
                continue;
            }
            if (s.art != Art::strich) continue;
            tusche.farbe(s.farbe);
            // A hairline is one device pixel wide, any other pen scales with the device.
            const double w = s.kosmetisch ? 1.0 : s.breite * dichte;
            for (int k = s.bogenVon; k < s.bogenBis; ++k) {
                const Bogen& b = boegen[size_t(k)];
                tusche.bogen(b.mitte * dichte, b.radius * dichte, b.start * grad, b.weite * grad, w);
            }
            for (int t = s.zugVon; t < s.zugBis; ++t) {
                const auto [anfang, ende] = zuege[size_t(t)];
                // The pieces of the polyline that have a length; the first and last have open ends.
                int erstes = -1, letztes = -1;
                for (int k = anfang + 1; k < ende; ++k)
                    if (zugPunkte[size_t(k)] != zugPunkte[size_t(k - 1)]) {
                        if (erstes < 0) erstes = k;
                        letztes = k;
                    }
                QPointF richtung;
                bool hatRichtung = false;
                for (int k = erstes; k >= 0 && k <= letztes; ++k) {
                    const QPointF a = zugPunkte[size_t(k - 1)] * dichte;
                    const QPointF b = zugPunkte[size_t(k)] * dichte;
                    const QPointF d = b - a;
                    const double l = std::hypot(d.x(), d.y());
                    if (!(l > 1e-9)) continue;
                    const QPointF u = d / l;
                    tusche.strecke(a, b, w, k == erstes, k == letztes);
                    if (hatRichtung && w > 1) tusche.gehrung(a, richtung, u, w);
                    richtung = u;
                    hatRichtung = true;
                }
            }
        }
    }
};

PolyGrafik::PolyGrafik(QWidget* parent) : QWidget(parent), szene_(std::make_unique<Szene>()) {
    setFixedSize(800, 800);
    setFocusPolicy(Qt::WheelFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The model changes only in answer to user input; a repaint after each input event keeps the
    // picture current without drawing while nothing happens.
    if (qApp) qApp->installEventFilter(this);
}

PolyGrafik::~PolyGrafik() {
    if (qApp) qApp->removeEventFilter(this);
}

bool PolyGrafik::eventFilter(QObject* ziel, QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
            if (ziel->isWidgetType()) update();
            break;
        default:
            break;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------------
// Drawing pass

void PolyGrafik::paintEvent(QPaintEvent* e) {
    QPainter maler(this);
    zeichne(maler, QRectF(e->rect()));
}

void PolyGrafik::zeichne(QPainter& m, const QRectF& bereich) {
    m.save();
    // The pictures of marks and names are made for the pixel density of the device drawn on.
    const double dichte = m.device() ? m.device()->devicePixelRatioF() : 1.0;
    if (dichte != pixelDichte_) {
        marken_.clear();
        namen_.clear();
        namenBytes_ = 0;
        pixelDichte_ = dichte;
    }
    // The pass is first worked out here, with all it changes besides the picture (the clipped lines,
    // the pictures kept for marks and names, the read-outs), and only then drawn.
    Szene& szene = *szene_;
    szene.leeren();

    // The colour chosen last stays in force for an object that has no colour of its own.
    QColor aktuell = Qt::black;
    auto strich = [&](const QPainterPath& pfad, double breite) { szene.strich(pfad, aktuell, breite); };
    auto attribut = [&](const std::string& name, double& breite) {
        breite = 1;
        auto a = attrListe.find(name);
        if (a == attrListe.end()) return;
        aktuell = qFarbe(a->second.col);
        breite = a->second.linienBreite;
    };
    auto punktOrt = [&](const std::string& name) -> const Punkt* {
        auto p = punktListe.find(name);
        return p == punktListe.end() ? nullptr : &p->second;
    };

    // Axis points, in view coordinates that grow upwards.
    const double s = spitz;
    BildPos a = bildPunkt(xmin, 0), b = bildPunkt(xmax, 0), c = bildPunkt(0, ymin), d = bildPunkt(0, ymax);

    // Rays, one path in the kind colour.
    {
        aktuell = qFarbe(aktFarbe().at(grafikArt::strahl));
        QPainterPath pfad;
        rahmenListe.clear();
        for (const auto& [name, strahl] : strahlListe) {
            if (!gezeichnet(strahl.vision)) continue;
            if (auto stueck = rahmenPunkteStrahl(strahl)) rahmenListe[name] = *stueck;
        }
        for (const auto& [name, stueck] : rahmenListe) {
            pfad.moveTo(ort(stueck.first.x1, stueck.first.x2));
            pfad.lineTo(ort(stueck.second.x1, stueck.second.x2));
        }
        strich(pfad, linienDicke + 1);
        rahmenListe.clear();
    }

    // Lines, one path each.
    for (const auto& [name, gerade] : geradenListe) {
        if (!gezeichnet(gerade.vision)) continue;
        if (auto stueck = rahmenPunkte(gerade)) rahmenListe[name] = *stueck;
    }
    for (const auto& [name, stueck] : rahmenListe) {
        double breite;
        attribut(name, breite);
        QPainterPath pfad;
        pfad.moveTo(ort(stueck.first.x1, stueck.first.x2));
        pfad.lineTo(ort(stueck.second.x1, stueck.second.x2));
        strich(pfad, breite);
    }

    // Circles and arcs, one path each.
    const double massstab = ansichtMassstab();
    for (const auto& [name, kreis] : kreisListe) {
        double breite;
        attribut(name, breite);
        if (!gezeichnet(kreis.vision)) continue;
        const Punkt* mp = punktOrt(kreis.zentrum);
        if (!mp) continue;
        double r = kreis.radius * massstab;
        if (!std::isfinite(r)) continue;
        QPainterPath pfad;
        QPointF mitte = ort(mp->x, mp->y);
        std::vector<Szene::Bogen> boegen;
        if (gezeichnet(mp->vision)) {
            marke(pfad, mitte, 3);
            boegen.push_back({mitte, 3, 0, 360});
        }
        double w = kreis.startWinkel * pi / 180;
        const double weite = bogenWeite(kreis.startWinkel, kreis.endWinkel);
        pfad.moveTo(ort(mp->x + kreis.radius * std::cos(w), mp->y + kreis.radius * std::sin(w)));
        pfad.arcTo(QRectF(mitte.x() - r, mitte.y() - r, 2 * r, 2 * r), kreis.startWinkel, weite);
        boegen.push_back({mitte, r, double(kreis.startWinkel), weite});
        // Curves of any other shape (a radius below zero turns the arc over) are cut into pieces.
        if (!(r > 0)) boegen.clear();
        szene.strich(pfad, aktuell, breite, boegen);
    }

    // Axes; the colour is chosen even when they are hidden.
    {
        aktuell = QColor::fromRgbF(0, 1, 0);
        if (achsenkreuzSichtbar) {
            QPainterPath pfad;
            pfad.moveTo(oben(a.x - s, a.y));
            pfad.lineTo(oben(b.x + s, a.y));
            pfad.moveTo(oben(c.x, c.y - s));
            pfad.lineTo(oben(d.x, d.y + s));
            pfad.moveTo(oben(d.x - s, d.y));
            pfad.lineTo(oben(d.x, d.y + s));
            pfad.lineTo(oben(d.x + s, d.y));
            pfad.moveTo(oben(b.x, a.y + s));
            pfad.lineTo(oben(b.x + s, a.y));
            pfad.lineTo(oben(b.x, a.y - s));
            strich(pfad, 1);
        }
    }

    // Points, trace points and grid points: many equal marks, each stamped from one picture of the
    // mark drawn once in its colour.
    auto stempel = [&](const QImage& bild, double radius, const QPointF& c) {
        const int rand = int(radius) + 2;
        const double x = std::round(c.x()), y = std::round(c.y());
        if (x < -rand || y < -rand || x > 800 + rand || y > 800 + rand) return;
        szene.bild(bild, QPointF(int(x) - rand, int(y) - rand));
    };
    {
        aktuell = qFarbe(aktFarbe().at(grafikArt::punkt));
        const QImage& frei = markenBild(4, aktuell);
        const QImage& konstruiert = markenBild(2, aktuell);
        for (const auto& [name, p] : punktListe)
            if (gezeichnet(p.vision)) stempel(p.konstruiert ? konstruiert : frei, p.konstruiert ? 2 : 4, ort(p.x, p.y));
    }

    if (spurpunkteSichtbar) {
        aktuell = Qt::black;
        const QImage& bild = markenBild(1, aktuell);
        for (const Vektor& v : spurpunktVektoren) stempel(bild, 1, ort(v.x1, v.x2));
    }

    if (gitterpunkteSichtbar) {
        aktuell = QColor::fromRgbF(0.6f, 0.4f, 0.2f);
        const QImage& bild = markenBild(2, aktuell);
        for (const auto& [x, y] : gitternetz) stempel(bild, 2, ort(x, y));
    }

    // The path through the named points in order; a triangle or segment with a missing point is not
    // drawn at all, a polygon leaves the missing corner out.
    auto linienzug = [&](const auto& namen, bool ganzOderGarNicht) -> std::optional<QPainterPath> {
        QPainterPath pfad;
        bool erste = true;
        for (const std::string& n : namen) {
            const Punkt* p = punktOrt(n);
            if (!p) {
                if (ganzOderGarNicht) return std::nullopt;
                continue;
            }
            if (erste) pfad.moveTo(ort(p->x, p->y));
            else pfad.lineTo(ort(p->x, p->y));
            erste = false;
        }
        return pfad;
    };

    for (const auto& [name, dreieck] : dreieckListe) {
        double breite;
        attribut(name, breite);
        if (!gezeichnet(dreieck.vision)) continue;
        const std::array<std::string, 4> ecken{dreieck.eck1, dreieck.eck2, dreieck.eck3, dreieck.eck1};
        if (auto pfad = linienzug(ecken, true)) strich(*pfad, breite);
    }

    for (const auto& [name, strecke] : streckenListe) {
        double breite;
        attribut(name, breite);
        if (!gezeichnet(strecke.vision)) continue;
        const std::array<std::string, 2> enden{strecke.von, strecke.bis};
        if (auto pfad = linienzug(enden, true)) strich(*pfad, breite);
    }

    for (const auto& [name, polygon] : polygonListe) {
        double breite;
        attribut(name, breite);
        if (!gezeichnet(polygon.vision)) continue;
        strich(*linienzug(polygon.ecken, false), breite);
    }

    // Labels: the position is the lower-left corner of the text's box, so the baseline sits the
    // font's descent above it.
    QFont schrift(QStringLiteral("Palatino"));
    schrift.setStyleHint(QFont::Serif);
    schrift.setPixelSize(std::max(1, int(std::lround(fontsize))));
    szene.schrift = schrift;
    QFontMetricsF masse(schrift);
    const double unterlaenge = masse.descent();
    const double zeilenAbstand = masse.lineSpacing();
    const double oberlaenge = masse.ascent();
    auto schreibe = [&](double vx, double vy, const std::string& text) {
        QStringList zeilen = q(text).split(QLatin1Char('\n'));
        double grund = ansichtHoehe - vy - unterlaenge - zeilenAbstand * (zeilen.size() - 1);
        for (const QString& zeile : zeilen) {
            szene.text(QPointF(vx, grund), zeile);
            grund += zeilenAbstand;
        }
    };
    namenPruefen(schrift);
    Laeufer attribute(attrListe);
    Laeufer bilder(namen_);
    auto beschrifte = [&](const std::string& name, double x, double y, int dx, int dy) {
        auto attr = attribute.finde(name);
        auto bild = bilder.finde(name);
        BildPos p = beschriftungsStelle(x, y, attr == attrListe.end() ? nullptr : &attr->second, dx, dy);
        const double links = p.x;
        const double grund = ansichtHoehe - p.y - unterlaenge;
        if (links > 800 || grund < -zeilenAbstand || grund > 800 + zeilenAbstand) return;
        const QImage& gezeigt = bild != namen_.end() ? bild->second : namensBild(name, schrift, bilder.stelle());
        szene.bild(gezeigt, QPointF(std::round(links), std::round(grund - oberlaenge)));
    };
    auto neueArt = [&] {
        attribute.vonVorn();
        bilder.vonVorn();
    };

    for (const auto& [name, p] : punktListe)
        if (p.vision == darstellung::vollsichtbar) beschrifte(name, p.x, p.y, 2, 2);
    for (const auto& [name, text] : texte) {
        const Punkt* p = punktOrt(name);
        if (!p) continue;
        BildPos o = bildPunkt(p->x, p->y);
        schreibe(o.x, o.y, text);
    }
    auto anBezStelle = [&](const std::string& name) {
        auto [x, y] = bezStelle(name);
        beschrifte(name, x, y, 2, 4);
    };
    neueArt();
    for (const auto& [name, g] : geradenListe)
        if (g.vision == darstellung::vollsichtbar && rahmenPunkte(g)) anBezStelle(name);
    neueArt();
    for (const auto& [name, st] : streckenListe)
        if (st.vision == darstellung::vollsichtbar) anBezStelle(name);
    neueArt();
    for (const auto& [name, st] : strahlListe)
        if (st.vision == darstellung::vollsichtbar) anBezStelle(name);
    neueArt();
    for (const auto& [name, k] : kreisListe)
        if (k.vision == darstellung::vollsichtbar) anBezStelle(name);

    // Texts are laid out on this thread only: bands draw the steps before the first text, the rest
    // is drawn here on top of them.
    szene.ersterText = int(szene.schritte.size());
    for (size_t i = 0; i < szene.schritte.size(); ++i)
        if (szene.schritte[i].art == Szene::Art::text) {
            szene.ersterText = int(i);
            break;
        }

    const int baender = streifen();
    const bool raster = m.paintEngine() && m.paintEngine()->type() == QPaintEngine::Raster &&
                        m.worldTransform().type() <= QTransform::TxTranslate;
    m.setRenderHint(QPainter::Antialiasing, glatt_);
    m.setRenderHint(QPainter::TextAntialiasing, true);
    const QRect ziel = bereich.toAlignedRect() & QRect(0, 0, 800, 800);
    if (raster && glatt_ && !ziel.isEmpty()) {
        zeichneStreifen(m, ziel, baender);
        szene.spiele(m, szene.ersterText, int(szene.schritte.size()));
    } else {
        m.fillRect(bereich, Qt::white);
        szene.spiele(m, 0, int(szene.schritte.size()));
    }
    m.restore();

    if (xminL) xminL->setText(q(rund(xmin, 1)));
    if (yminL) yminL->setText(q(rund(ymin, 1)));
    if (breiteL) breiteL->setText(q(rund(xmax - xmin, 1)));
}

// Draws the steps before the first text into the rows of the buffer that hold the target, in bands on
// the helper threads and this one, and puts the target's part of it onto the painter.
void PolyGrafik::zeichneStreifen(QPainter& m, const QRect& ziel, int anzahl) {
    const double dichte = pixelDichte_;
    const int seite = int(std::ceil(800 * dichte));
    if (puffer_.width() != seite || puffer_.devicePixelRatio() != dichte) {
        puffer_ = QImage(seite, seite, QImage::Format_RGB32);
        puffer_.setDevicePixelRatio(dichte);
    }
    const int oben = std::clamp(int(std::floor(ziel.top() * dichte)), 0, seite);
    const int unten = std::clamp(int(std::ceil((ziel.bottom() + 1) * dichte)), oben, seite);
    const int zeilen = unten - oben;
    anzahl = std::clamp(anzahl, 1, std::max(1, zeilen));
    uchar* const basis = puffer_.bits();
    const qsizetype zeilenBytes = puffer_.bytesPerLine();
    const Szene& szene = *szene_;

    auto band = [&](int i) {
        const int y0 = oben + int(qint64(zeilen) * i / anzahl);
        const int y1 = oben + int(qint64(zeilen) * (i + 1) / anzahl);
        if (y1 <= y0) return;
        // The band's rows of the buffer, drawn in place; the picture's edge is the band's clip.
        QImage stueck(basis + y0 * zeilenBytes, seite, y1 - y0, zeilenBytes, QImage::Format_RGB32);
        stueck.setDevicePixelRatio(dichte);
        stueck.fill(Qt::white);
        szene.spieleBand(stueck, y0, dichte);
    };
    std::atomic<int> naechstes{0};
    auto arbeite = [&] {
        for (int i = naechstes.fetch_add(1); i < anzahl; i = naechstes.fetch_add(1)) band(i);
    };
    const int helfer = std::min(anzahl, zeichenFaeden()) - 1;
    QSemaphore fertig;
    if (helfer > 0) {
        if (!helfer_) {
            helfer_ = std::make_unique<QThreadPool>();
            // Waiting helpers sleep until the next pass instead of waking to retire.
            helfer_->setExpiryTimeout(-1);
        }
        helfer_->setMaxThreadCount(helfer);
        for (int k = 0; k < helfer; ++k)
            helfer_->start([&] {
                arbeite();
                fertig.release();
            });
    }
    arbeite();
    fertig.acquire(std::max(0, helfer));

    const QRectF quelle(ziel.x() * dichte, oben, ziel.width() * dichte, zeilen);
    m.drawImage(QRectF(ziel.x(), oben / dichte, ziel.width(), zeilen / dichte), puffer_, quelle);
}

void PolyGrafik::setzeKantenglaettung(bool an) {
    if (an == glatt_) return;
    glatt_ = an;
    update();
}

void PolyGrafik::setzeStreifen(int anzahl) { streifen_ = std::clamp(anzahl, 0, 64); }

int PolyGrafik::zeichenFaeden() const { return std::clamp(QThread::idealThreadCount(), 1, 4); }

int PolyGrafik::streifen() const {
    if (streifen_ > 0) return streifen_;
    const int faeden = zeichenFaeden();
    return faeden > 1 ? 2 * faeden : 1;
}

const QImage& PolyGrafik::markenBild(double radius, QColor farbe) {
    const int r = int(radius);
    auto schluessel = std::make_tuple(r, farbe.rgba(), glatt_);
    auto gefunden = marken_.find(schluessel);
    if (gefunden != marken_.end()) return gefunden->second;
    const int rand = r + 2;
    const int seite = int(std::ceil((2 * rand + 1) * pixelDichte_));
    QImage bild(seite, seite, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(pixelDichte_);
    bild.fill(Qt::transparent);
    {
        QPainter m(&bild);
        m.setRenderHint(QPainter::Antialiasing, glatt_);
        QPainterPath pfad;
        marke(pfad, QPointF(rand, rand), r);
        QPen stift(farbe);
        stift.setWidthF(1);
        stift.setCapStyle(Qt::FlatCap);
        stift.setJoinStyle(Qt::MiterJoin);
        m.strokePath(pfad, stift);
    }
    return marken_.emplace(schluessel, std::move(bild)).first->second;
}

void PolyGrafik::namenPruefen(const QFont& schrift) {
    // The pictures of the names of one font size; dropped when the size changes or they grow large.
    constexpr long long hoechstens = 48LL << 20;
    if (schrift.pixelSize() != namenGroesse_ || namenBytes_ > hoechstens) {
        namen_.clear();
        namenBytes_ = 0;
        namenGroesse_ = schrift.pixelSize();
    }
}

const QImage& PolyGrafik::namensBild(const std::string& name, const QFont& schrift,
                                     std::map<std::string, QImage>::iterator wo) {
    QFontMetricsF masse(schrift);
    const QString text = q(name);
    const int breite = int(std::ceil(masse.horizontalAdvance(text))) + 2;
    const int hoehe = int(std::ceil(masse.ascent() + masse.descent())) + 1;
    QImage bild(int(std::ceil(std::max(1, breite) * pixelDichte_)), int(std::ceil(std::max(1, hoehe) * pixelDichte_)),
                QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(pixelDichte_);
    bild.fill(Qt::transparent);
    {
        QPainter m(&bild);
        m.setFont(schrift);
        m.setPen(Qt::black);
        m.drawText(QPointF(0, masse.ascent()), text);
    }
    namenBytes_ += bild.sizeInBytes();
    return namen_.emplace_hint(wo, name, std::move(bild))->second;
}

// ---------------------------------------------------------------------------------------------------
// Input

void PolyGrafik::flagsChanged(Qt::KeyboardModifiers f) {
    t_Shift = f.testFlag(Qt::ShiftModifier);
    t_Alt = f.testFlag(Qt::AltModifier);
#ifdef Q_OS_MACOS
    // Qt reports the Command key as Control and the Control key as Meta there.
    t_Control = f.testFlag(Qt::MetaModifier);
    t_Command = f.testFlag(Qt::ControlModifier);
#else
    t_Control = f.testFlag(Qt::ControlModifier);
    t_Command = f.testFlag(Qt::MetaModifier);
#endif
}

void PolyGrafik::keyPressEvent(QKeyEvent* e) {
    flagsChanged(e->modifiers());
    e->ignore();
}

void PolyGrafik::keyReleaseEvent(QKeyEvent* e) {
    flagsChanged(e->modifiers());
    e->ignore();
}

void PolyGrafik::wheelEvent(QWheelEvent* e) {
    e->accept();
    flagsChanged(e->modifiers());
    // One notch of a wheel is one unit of delta. The X11 backend delivers Alt+wheel as a horizontal
    // delta; a touchpad sends events with no delta at all at the start and end of a gesture, which
    // must not zoom.
    QPoint delta = e->angleDelta();
    double d;
    if (delta.y() != 0)
        d = delta.y() / 120.0;
    else if (delta.x() != 0 && t_Alt)
        d = delta.x() / 120.0;
    else
        return;
    yValue = d;
    if (t_Control)
        horiShift(d);
    else if (t_Alt && !t_Command)
        vertiShift(d);
    else if (t_Command && t_Alt)
        linienBreite(d);
    else if (t_Command)
        fontSize(d);
    else
        zoom(d < 0 ? 0.1 : -0.1);
    klarSchiff();
}

void PolyGrafik::mousePressEvent(QMouseEvent* e) {
    // The left press is taken so that its drag events come here.
    e->accept();
    if (e->button() == Qt::RightButton) rightMouseDown();
}

void PolyGrafik::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    QPointF p(e->position().x(), ansichtHoehe - e->position().y());
    if (e->buttons() & Qt::LeftButton)
        mouseDragged(p);
    else if (e->buttons() & Qt::RightButton)
        rightMouseDragged(p);
}

void PolyGrafik::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

void PolyGrafik::mouseDragged(const QPointF& p) {
    std::string x = originalX(p.x());
    std::string y = originalY(p.y());
    if (mausfeld) mausfeld->setText(q("(" + x + ", " + y + ")"));
    angebotBeenden();
}

void PolyGrafik::rightMouseDragged(const QPointF& p) {
    if (traegerFeld) traegerFeld->setText(q(punktName(originalXw(p.x()), originalYw(p.y()))));
    angebotBeenden();
}

void PolyGrafik::rightMouseDown() {
    angebotBeenden();
    leereTraeger();
    if (mausfeld) mausfeld->clear();
}

void PolyGrafik::angebotBeenden() {
    undoMoeglich = false;
    setzeTitel(titelBereit);
}

void PolyGrafik::setzeTitel(const char* titel) {
    if (punktButton) punktButton->setText(QString::fromUtf8(titel));
}

std::string PolyGrafik::traeger() const { return traegerFeld ? traegerFeld->text().toStdString() : std::string(); }

void PolyGrafik::leereTraeger() {
    if (traegerFeld) traegerFeld->clear();
}

void PolyGrafik::zeigeMaus(const std::string& text) {
    if (!mausfeld) return;
    QString t = q(text);
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    mausfeld->setText(t);
}

// ---------------------------------------------------------------------------------------------------
// Operations of the scroll handler

void PolyGrafik::zoom(double wert) {
    if (wert == 0) return;
    if (wert > 0 && !(xmax - xmin > 0.4)) return;
    xmin += wert;
    xmax -= wert;
    ymin += wert;
    ymax -= wert;
    aktualisieren();
}

void PolyGrafik::horiShift(double st) {
    xmin += st;
    xmax += st;
}

void PolyGrafik::vertiShift(double st) {
    ymin += st;
    ymax += st;
}

void PolyGrafik::fontSize(double st) {
    if (st < 0 && fontsize < 48)
        fontsize += 1;
    else if (st > 0 && fontsize > 8)
        fontsize -= 1;
}

void PolyGrafik::linienBreite(double st) {
    auto a = attrListe.find(traeger());
    if (a == attrListe.end()) return;
    int& w = a->second.linienBreite;
    if (st > 0 && w > 1)
        w -= 1;
    else if (st < 0 && w < 48)
        w += 1;
}

void PolyGrafik::klarSchiff() {
    aktualisieren();
    undoMoeglich = false;
    if (mausfeld) mausfeld->clear();
    setzeTitel(titelBereit);
    update();
}

// ---------------------------------------------------------------------------------------------------
// View commands

void PolyGrafik::aktualisieren() { aktualisiereGitternetz(); }

void PolyGrafik::standardB() {
    xmin = -4;
    xmax = 4;
    ymin = -4;
    ymax = 4;
    aktualisieren();
    update();
}

void PolyGrafik::allePunkteFangB() {
    std::tie(xmin, xmax, ymin, ymax) = extremeWerte();
    aktualisieren();
    update();
}

void PolyGrafik::achsenAendern() {
    achsenkreuzSichtbar = !achsenkreuzSichtbar;
    update();
}

void PolyGrafik::rasterAendern() {
    // The flag first: the grid is built only while it is shown.
    gitterpunkteSichtbar = !gitterpunkteSichtbar;
    aktualisiereGitternetz();
    update();
}

void PolyGrafik::buchstabenPos(int dx, int dy) {
    auto a = attrListe.find(traeger());
    if (a == attrListe.end()) return;
    a->second.xVersatz += dx;
    a->second.yVersatz += dy;
    update();
}

void PolyGrafik::punktLinksB() { buchstabenPos(-2, 0); }
void PolyGrafik::punktRechtsB() { buchstabenPos(2, 0); }
void PolyGrafik::punktHochB() { buchstabenPos(0, 2); }
void PolyGrafik::punktTiefB() { buchstabenPos(0, -2); }

// ---------------------------------------------------------------------------------------------------
// Point placement by mouse

int PolyGrafik::endZeilenNummer2() { return letzteZeilenNummer(); }

void PolyGrafik::punktSetzen() {
    if (undoMoeglich) {
        QString titel = punktButton ? punktButton->text() : QString();
        if (titel == QLatin1String(titelUndo)) {
            int n = neueZeilenNr - 1;
            if (n >= 1 && n < int(codeFeld.size()) && codeFeld[n].ist(Befehl::punktX) &&
                codeFeld[n].neun() == letzterPunkt) {
                loesche(letzterPunkt);
                if (mausfeld) mausfeld->clear();
                neueZeilenNr -= 1;
                codeFeld[neueZeilenNr] = endZeile();
            }
        } else if (titel == QLatin1String(titelBack)) {
            if (backupCode && backupNr >= 1 && backupNr < int(codeFeld.size())) {
                codeFeld[backupNr] = *backupCode;
                zeigeMaus(backupCode->neun());
                neuLauf();
            }
            undoMoeglich = false;
        }
        undoMoeglich = false;
        setzeTitel(titelBereit);
        leereTraeger();
        update();
        return;
    }
    std::string t = traeger();
    if (istGerade(t) || istKreis(t) || istStrecke(t) || istDreieck(t) || istStrahl(t) || istPolygon(t)) {
        punktPlatzieren(t);
        leereTraeger();
    } else if (!istPunkt(t)) {
        punktFreiwahl();
    } else {
        punktVersetzen(t);
        leereTraeger();
    }
}

namespace {

// The line a new point line goes to, or 0 with a message when the list has no room for it.
int freieZeile(int ende) {
    if (ende >= 1 && ende <= letzteBefehlsZeile) return ende;
    lok = false;
    message = "Die Anweisungsliste ist voll: Für einen weiteren Punkt ist keine Zeile mehr frei.";
    return 0;
}

}  // namespace

// Runs a new point line and, when it succeeds, stores it at line nr with one step of undo; a line
// that fails is not stored and the user sees why.
void PolyGrafik::neuePunktzeile(int nr, const CodeZeile& zeile, const std::string& anzeige) {
    zeile.codeAusfuehrung();
    if (!lok) {
        zeigeMaus(message);
        piep();
        return;
    }
    codeFeld[nr] = zeile;
    neueZeilenNr = nr + 1;
    zeigeMaus(anzeige);
    letzterPunkt = zeile.ziel[0];
    undoMoeglich = true;
    setzeTitel(titelUndo);
    leereTraeger();
    update();
}

void PolyGrafik::punktFreiwahl() {
    int nr = freieZeile(endZeilenNummer2());
    if (nr == 0) {
        zeigeMaus(message);
        piep();
        return;
    }
    std::string name = taufname(traeger(), grafikArt::punkt);
    std::string x = auswertbarerText(mausWert(tempX));
    std::string y = auswertbarerText(mausWert(tempY));
    neuePunktzeile(nr, CodeZeile(Befehl::punktX, {name, x, y, ""}, {0, 0, 0}), name + "(" + x + ";" + y + ")");
}

void PolyGrafik::punktPlatzieren(const std::string& o) {
    lok = true;
    double x = mausWert(tempX);
    double y = mausWert(tempY);
    std::optional<Vektor> fuss;
    auto art = index.find(o);
    if (art != index.end()) {
        switch (art->second) {
            case grafikArt::gerade:
                if (auto g = geradenListe.find(o); g != geradenListe.end()) fuss = lotFusspunktVektorG(x, y, g->second);
                break;
            case grafikArt::strecke:
                if (auto s = streckenListe.find(o); s != streckenListe.end())
                    fuss = lotFusspunktVektorStrecke(x, y, s->second);
                break;
            case grafikArt::kreis:
                if (auto k = kreisListe.find(o); k != kreisListe.end()) fuss = lotFusspunktVektorK(x, y, k->second);
                break;
            case grafikArt::polygon:
                if (auto p = polygonListe.find(o); p != polygonListe.end())
                    fuss = lotFusspunktVektorPolygon(x, y, p->second);
                break;
            case grafikArt::dreieck:
                if (auto d = dreieckListe.find(o); d != dreieckListe.end())
                    fuss = lotFusspunktVektorDreieck(x, y, d->second);
                break;
            case grafikArt::strahl:
                if (auto s = strahlListe.find(o); s != strahlListe.end())
                    fuss = lotFusspunktVektorStrahl(x, y, s->second);
                break;
            default:
                break;
        }
    }
    if (!fuss) {
        lok = false;
        return;
    }
    int nr = freieZeile(endZeilenNummer2());
    if (nr == 0) {
        zeigeMaus(message);
        piep();
        return;
    }
    std::string name = empfohlenerName(grafikArt::punkt);
    neuePunktzeile(nr,
                   CodeZeile(Befehl::punktX, {name, auswertbarerText(fuss->x1), auswertbarerText(fuss->x2), ""},
                             {0, 0, 0}),
                   name + " auf " + o);
}

void PolyGrafik::punktVersetzen(const std::string& pn) {
    std::string x = auswertbarerText(mausWert(tempX));
    std::string y = auswertbarerText(mausWert(tempY));
    CodeZeile zeile(Befehl::punktX, {pn, x, y, ""}, {0, 0, 0});
    int n = zeilenNummer(pn);
    if (n < 1 || n > letzteBefehlsZeile) return;
    backupNr = n;
    backupCode = codeFeld[n];
    loesche(pn);
    codeFeld[n] = zeile;
    zeigeMaus(pn + "(" + x + ";" + y + ")");
    neuLauf();
    undoMoeglich = true;
    setzeTitel(titelBack);
    leereTraeger();
    update();
}

void PolyGrafik::neuLauf() {
    alleListenLeeren();
    aktuelleZeilenNr = 0;
    progAusfuehrung();
    if (!lok) {
        // The run stopped early: the objects after the failing line are missing, and the user sees why.
        zeigeMaus(message);
        piep();
    }
}

}  // namespace zw
