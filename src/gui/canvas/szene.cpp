/*
 * Turns figures, pictures and texts into steps appended in drawing order. A figure's step holds
 * half-open index ranges into arrays shared by the whole scene, so those arrays may only grow
 * until leeren() empties them together with the steps. Curves are flattened by kurve() unless the
 * caller supplies arcs in their place. textAbschnitt() has to run after the last step is laid, as
 * it stores an index into the finished list.
 */
#include "canvas/szene.h"

#include <algorithm>
#include <cmath>

#include "canvas/toleranzen.h"

namespace zw {

void Szene::leeren() {
    schritte.clear();
    punkte.clear();
    zugPunkte.clear();
    zuege.clear();
    boegen.clear();
}

void Szene::strich(Inhalt inhalt, const std::string* objekt, const QPainterPath& pfad, const QColor& farbe,
                   double breite, const std::vector<Bogen>& alsBoegen) {
    if (pfad.isEmpty()) return;
    Schritt s;
    s.art = Art::strich;
    s.inhalt = inhalt;
    s.objekt = objekt;
    s.farbe = farbe;
    s.breite = breite;
    // A one-point pen is the same as a hairline here (no scaling), and hairlines take the fast
    // line drawer.
    s.kosmetisch = breite <= 1;
    s.von = int(punkte.size());
    s.zugVon = int(zuege.size());
    int beginn = -1;
    auto zugEnde = [&] {
        // A run needs two points to become a polyline. A lone start stays in `zugPunkte`, but no
        // range refers to it.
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
                // A curve takes three elements: two control points and its end. One cut short is
                // not read past the path's last element.
                if (i + 2 < n) {
                    const QPainterPath::Element& c2 = pfad.elementAt(i + 1);
                    const QPainterPath::Element& z = pfad.elementAt(i + 2);
                    punkte.push_back(c2);
                    punkte.push_back(z);
                    if (alsBoegen.empty()) {
                        // Every element handled so far pushed its end point, so the last point is
                        // where this curve starts.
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
    // The control points' box encloses the curves too, since a cubic stays within the hull of its
    // control points. A width of 1 gives a margin of 3.
    s.huelle = pfad.controlPointRect().adjusted(-rand, -rand, rand, rand);
    schritte.push_back(std::move(s));
}

void Szene::kurve(QPointF p0, QPointF c1, QPointF c2, QPointF p3) {
    // The larger second difference of the control points bounds the bend: n pieces stray at most
    // 0.75 * d / n² from the curve. With d = 50 and a bound of 0.05 the root is about 27.4, so 28
    // pieces.
    const double d = std::max(std::hypot(p0.x() - 2 * c1.x() + c2.x(), p0.y() - 2 * c1.y() + c2.y()),
                              std::hypot(c1.x() - 2 * c2.x() + p3.x(), c1.y() - 2 * c2.y() + p3.y()));
    int stuecke = std::isfinite(d) ? int(std::ceil(std::sqrt(0.75 * d / pixel::kurvenAbweichung))) : 1;
    // A straight, evenly spaced curve has d = 0 and would get no piece, losing its end point.
    stuecke = std::clamp(stuecke, 1, pixel::kurvenStueckeHoechstens);
    // Starts at 1 because p0 is already in the list; the last t is exactly 1 and lands on p3.
    for (int k = 1; k <= stuecke; ++k) {
        const double t = double(k) / stuecke, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, e = t * t * t;
        zugPunkte.emplace_back(a * p0.x() + b * c1.x() + c * c2.x() + e * p3.x(),
                               a * p0.y() + b * c1.y() + c * c2.y() + e * p3.y());
    }
}

void Szene::bild(Inhalt inhalt, const std::string* objekt, const QImage& b, const QPointF& ort) {
    Schritt s;
    s.art = Art::bild;
    s.inhalt = inhalt;
    s.objekt = objekt;
    // Only the address is kept, so the picture must stay in place while the scene is in use.
    s.bild = &b;
    s.ort = ort;
    s.huelle = QRectF(ort, b.deviceIndependentSize()).adjusted(-1, -1, 1, 1);
    schritte.push_back(std::move(s));
}

void Szene::text(const std::string* objekt, const QPointF& grund, const QString& t) {
    Schritt s;
    s.art = Art::text;
    s.inhalt = Inhalt::text;
    s.objekt = objekt;
    s.ort = grund;
    s.text = t;
    schritte.push_back(std::move(s));
}

// Pictures laid after the first text also count as part of the text section, which preserves the
// order in which steps cover each other.
void Szene::textAbschnitt() {
    ersterText = int(schritte.size());
    for (size_t i = 0; i < schritte.size(); ++i)
        if (schritte[i].art == Art::text) {
            ersterText = int(i);
            break;
        }
}

void marke(QPainterPath& pfad, const QPointF& c, double r) {
    pfad.moveTo(c);
    pfad.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 360);
}

}  // namespace zw
