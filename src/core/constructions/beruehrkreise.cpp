#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "constructions/constructions.h"
#include "constructions/schrittfolge.h"
#include "kernel/lagen.h"
#include "kernel/massstab.h"
#include "kernel/projektion.h"
#include "kernel/schnitte.h"
#include "model/grenzen.h"
#include "model/numerik.h"
#include "model/state.h"
#include "model/toleranzen.h"
#include "store/store.h"

namespace zw {

namespace {

// The residual a·x + b·y − c of p, of the equation divided by the power of two that brings a and b near
// 1: exactly the residual of the equation as written over that power, so its sign tells the side of g
// and its ratio to the normal's length the distance, whatever factor the equation carries (a·x of an
// equation of 1e-200 at a point of 1e-200 vanished, of 1e200 at 1e200 overflowed).
double rest(const Gerade& g, const Punkt& p) {
    const Gerade n = koeffizientenNahEins(g);
    return n.a * p.x + n.b * p.y - n.c;
}

// The Euclidean distance of p from g.
double abstand(const Gerade& g, const Punkt& p) {
    const Gerade n = koeffizientenNahEins(g);
    return std::fabs(n.a * p.x + n.b * p.y - n.c) / std::hypot(n.a, n.b);
}

// The side of g towards which v points from a point of g: the sign of the normal (a, b) times v.
int seite(const Gerade& g, const Vektor& v) { return skalarVorzeichen(Vektor(g.a, g.b), v); }

// Far from the origin the auxiliary objects can run beyond the finite numbers. Such an object is not
// handed to the store: the construction fails with lok false and this reason in message.
bool jenseits() {
    ablehnen("Ein Hilfsobjekt der Konstruktion läge außerhalb der darstellbaren Zahlen.");
    return false;
}

// A point at v under the recommended point name; its name, or "" when it cannot be made (jenseits).
std::string neuerPunkt(const Vektor& v) {
    if (!std::isfinite(v.x1) || !std::isfinite(v.x2)) {
        jenseits();
        return "";
    }
    const std::string n = empfohlenerName(grafikArt::punkt);
    einpunkten(Punkt(n, v.x1, v.x2));
    return punktListe.count(n) != 0 ? n : "";
}

// Registers an auxiliary circle or line; whether it is in the store now (jenseits when not).
bool hilfsobjekt(const Kreis& k) {
    if (!std::isfinite(k.radius)) return jenseits();
    einkreisen(k);
    return kreisListe.count(k.name) != 0;
}
bool hilfsobjekt(const Gerade& g) {
    if (!std::isfinite(g.a) || !std::isfinite(g.b) || !std::isfinite(g.c)) return jenseits();
    eingeraden(g);
    return geradenListe.count(g.name) != 0;
}

// A full circle about the registered point zn under the name taufname gives wunsch.
void neuerKreis(const std::string& wunsch, const std::string& zn, double radius) {
    einkreisen(Kreis(taufname(wunsch, grafikArt::kreis), zn, radius));
}

// ---- circles through a point touching two lines ------------------------------------------------

struct ZweiGeraden {
    std::string kn, pn, gn, hn;
    Punkt p;
    Gerade g, h;

    std::string gescheitert() const {
        return "Die Kreise durch " + pn + ", die die Geraden " + gn + " und " + hn +
               " berühren, konnten nicht konstruiert werden.";
    }

    // An auxiliary object the store turned away ends the construction; what was made for it goes
    // again, and the store's reason follows the sentence of the failure.
    void abgewiesen(bau::Schrittfolge& ablauf, const std::vector<std::string>& hilfen) const {
        const std::string grund = message;
        for (auto n = hilfen.rbegin(); n != hilfen.rend(); ++n) ablauf.weg(*n);
        lok = false;
        message = gescheitert() + " " + grund;
    }

    // The rounding of the coordinates the construction works with: the last place of the largest of P's
    // coordinates, of the positions v and of the lengths l.
    double rundung(std::initializer_list<Vektor> v, std::initializer_list<double> l) const {
        double groesste = std::max(std::fabs(p.x), std::fabs(p.y));
        for (const Vektor& x : v) groesste = std::max({groesste, std::fabs(x.x1), std::fabs(x.x2)});
        for (double x : l) groesste = std::max(groesste, std::fabs(x));
        return std::numeric_limits<double>::epsilon() * groesste;
    }

    // Whether the circle about m of radius r passes through P and touches both lines. The crossings the
    // circles are built from may nearly touch, where they carry the geometric mean of the rounding of the
    // coordinates and the radius; a circle wrong by more is worse than none.
    bool beruehrt(const Vektor& m, double r) const {
        const Punkt z("", m.x1, m.x2);
        const double rauschen = toleranz::beruehrRauschen * std::sqrt(rundung({m}, {r})) * std::sqrt(r);
        const auto gleich = [&](double d) { return std::fabs(d - r) <= rauschen; };
        return r > 0 && std::isfinite(r) && gleich(z.dist(p)) && gleich(abstand(g, z)) && gleich(abstand(h, z));
    }

    // Two circles with centres m1 and m2 through P.
    void zweiKreise(const Vektor& m1, double r1, const Vektor& m2, double r2) const {
        if (!beruehrt(m1, r1) || !beruehrt(m2, r2)) {
            lok = false;
            message = gescheitert() + " Ihre Bestimmung ist bei diesen Koordinaten zu ungenau.";
            return;
        }
        const std::string n1 = neuerPunkt(m1);
        const std::string n2 = n1.empty() ? "" : neuerPunkt(m2);
        if (n2.empty()) {
            bau::Schrittfolge ablauf;
            return abgewiesen(ablauf, {n1});
        }
        neuerKreis(kn, n1, r1);
        neuerKreis(kn + "2", n2, r2);
    }

    // P on (or, after rounding, next to) the line an: both circles touch it at P, their centres lie
    // where the perpendicular to it through P meets the bisectors.
    void amBeruehrpunkt(const std::string& an, const Gerade& w1, const Gerade& w2) const {
        bau::Schrittfolge ablauf;
        const std::string n =
            ablauf.hilfsgerade([&](const std::string& nn) { genSenkrechte(nn, an, pn); }, gescheitert());
        if (n.empty()) return ablauf.abschluss();
        const Gerade senk = geradenListe.at(n);
        ablauf.weg(n);
        if (senk.istParallelZu(w1) || senk.istParallelZu(w2)) ablauf.fehler(gescheitert());
        if (ablauf.gescheitert()) return ablauf.abschluss();
        const Vektor m1 = geradeGeradeSchnitt(senk, w1);
        const Vektor m2 = geradeGeradeSchnitt(senk, w2);
        zweiKreise(m1, Punkt("", m1.x1, m1.x2).dist(p), m2, Punkt("", m2.x1, m2.x2).dist(p));
    }

    void schneidend() const {
        const Vektor s = geradeGeradeSchnitt(g, h);
        if (Punkt("", s.x1, s.x2).dist(p) == 0) {
            lok = false;
            message = "Der Punkt " + pn + " darf nicht mit dem Schnittpunkt der Geraden zusammenfallen";
            return;
        }
        bau::Schrittfolge ablauf;
        const std::string sn = neuerPunkt(s);
        if (sn.empty()) return abgewiesen(ablauf, {});

        // The bisectors, the second under the name it was really given.
        const std::string w = empfohlenerName(grafikArt::gerade);
        std::string w2n;
        ablauf.schritt([&] { w2n = genWinkelhalbierendeZweierGeraden(w, gn, hn); }, [&] { return istGerade(w); },
                       gescheitert());
        if (!ablauf.gescheitert() && (w2n.empty() || !istGerade(w2n))) ablauf.fehler(gescheitert());
        if (ablauf.gescheitert()) {
            ablauf.weg(w);
            ablauf.weg(sn);
            return ablauf.abschluss();
        }
        const Gerade w1 = geradenListe.at(w);
        const Gerade w2 = geradenListe.at(w2n);
        ablauf.weg(w);
        ablauf.weg(w2n);
        // A helper that could not be deleted (the work budget nearly spent) ends the construction with its
        // reason, before any circle confirms itself.
        if (ablauf.gescheitert()) return ablauf.abschluss();

        if (rest(g, p) == 0.0) return amBeruehrpunkt(gn, w1, w2);
        if (rest(h, p) == 0.0) return amBeruehrpunkt(hn, w1, w2);

        // Auxiliary circles about the feet of P on the bisectors, touching both lines; the one in the
        // angle that holds P meets the line SP twice.
        const Vektor fv[2] = {lotFusspunktVektor(p, w1), lotFusspunktVektor(p, w2)};
        std::vector<std::string> hilfen{sn};
        std::string f[2], c[2];
        double r[2];
        for (int i = 0; i < 2; ++i) {
            f[i] = neuerPunkt(fv[i]);
            if (f[i].empty()) return abgewiesen(ablauf, hilfen);
            hilfen.push_back(f[i]);
            r[i] = (lotFusspunktVektor(Punkt("", fv[i].x1, fv[i].x2), g) - fv[i]).norm();
        }
        Kreis hilfskreis[2];
        for (int i = 0; i < 2; ++i) {
            c[i] = empfohlenerName(grafikArt::kreis);
            hilfskreis[i] = Kreis(c[i], f[i], r[i]);
            if (!hilfsobjekt(hilfskreis[i])) return abgewiesen(ablauf, hilfen);
            hilfen.push_back(c[i]);
        }
        std::optional<Gerade> l = punkte2Gerade(p, Punkt("", s.x1, s.x2));
        if (!l) {
            for (auto n = hilfen.rbegin(); n != hilfen.rend(); ++n) ablauf.weg(*n);
            lok = false;
            message = gescheitert() + " Ihre Bestimmung ist bei diesen Koordinaten zu ungenau.";
            return;
        }
        l->name = empfohlenerName(grafikArt::gerade);
        if (!hilfsobjekt(*l)) return abgewiesen(ablauf, hilfen);
        hilfen.push_back(l->name);
        std::vector<std::string> t[2];
        std::vector<Vektor> q[2];
        for (int i = 0; i < 2; ++i) {
            t[i] = geradeKreisSchnittfeld(" ", " ", *l, hilfskreis[i]);
            for (const std::string& n : t[i]) {
                auto it = punktListe.find(n);
                if (it == punktListe.end()) return abgewiesen(ablauf, hilfen);
                hilfen.push_back(n);
                q[i].push_back(it->second.ortsvektor());
            }
        }
        for (const std::string& n : {c[0], c[1], f[0], f[1], l->name}) ablauf.weg(n);
        for (int i = 0; i < 2; ++i)
            for (const std::string& n : t[i]) ablauf.weg(n);
        if (ablauf.gescheitert()) return ablauf.abschluss();

        // Only the circle in the angle that holds P can meet l twice. When P lies on a bisector the
        // other foot is S and that circle shrinks to S, where rounding may still give it crossings;
        // so the angle is read from the signs of P's residuals, which agree in the two opposite angles
        // a bisector halves. Each product's sign is read from its factors: the product of two residuals
        // of a figure of 1e-162 vanishes.
        const Vektor sv = s;
        const Vektor r1 = w1.rVektor();
        const bool imErsten = (seite(g, r1) * seite(h, r1) > 0) == (produktVorzeichen(rest(g, p), rest(h, p)) > 0);
        const int wahl = imErsten ? 0 : 1;
        // Crossings that (nearly) coincide mean l (nearly) touches the circle: P lies next to one of the
        // lines. There the crossings carry the rounding of the coordinates magnified to about its square
        // root, and the circles are better built at P.
        const double rauschen =
            toleranz::beruehrRauschen * std::sqrt(rundung({fv[wahl], sv}, {r[wahl]})) * std::sqrt(r[wahl]);
        const bool zwei = q[wahl].size() == 2 && (q[wahl][0] - q[wahl][1]).norm() > rauschen &&
                          (q[wahl][0] - sv).norm() > 0 && (q[wahl][1] - sv).norm() > 0;
        if (!zwei) {
            return abstand(g, p) <= abstand(h, p) ? amBeruehrpunkt(gn, w1, w2) : amBeruehrpunkt(hn, w1, w2);
        }
        const Vektor pv = p.ortsvektor();
        const double d = (pv - sv).norm();
        const double k1 = d / (q[wahl][0] - sv).norm();
        const double k2 = d / (q[wahl][1] - sv).norm();
        zweiKreise(sv + k1 * (fv[wahl] - sv), k1 * r[wahl], sv + k2 * (fv[wahl] - sv), k2 * r[wahl]);
    }

    // One circle touching the line P lies on at P and the other line at the foot f.
    void amRand(const Vektor& f) const {
        const Vektor m = 0.5 * (p.ortsvektor() + f);
        const std::string n = neuerPunkt(m);
        if (n.empty()) {
            bau::Schrittfolge ablauf;
            return abgewiesen(ablauf, {});
        }
        neuerKreis(kn, n, Punkt("", m.x1, m.x2).dist(p));
    }

    void parallel() const {
        if (rest(g, p) == 0.0) return amRand(lotFusspunktVektor(p, h));
        if (rest(h, p) == 0.0) return amRand(lotFusspunktVektor(p, g));
        // Inside the strip the residuals differ in sign once h is oriented like g; read from the signs,
        // since their product vanishes for a figure of 1e-162.
        const int s = seite(g, Vektor(h.a, h.b)) > 0 ? 1 : -1;
        if (!(produktVorzeichen(rest(g, p), rest(h, p)) * s < 0)) {
            lok = false;
            message = "Wenn der Kreis die Parallelen " + gn + " und " + hn +
                      " beide berühren soll, darf der Punkt " + pn + " nicht außerhalb des Parallelstreifens liegen.";
            return;
        }
        // The centres lie on the mid-parallel at half the strip's width from P. Its equation is formed from
        // the equations near 1, whose products of coefficients neither vanish (equations of 1e-200) nor
        // overflow (1e200); it is the same line.
        const Gerade e = koeffizientenNahEins(g), f = koeffizientenNahEins(h);
        const double cm = f.b != 0.0 ? (f.b * e.c + e.b * f.c) / (2.0 * f.b) : (f.a * e.c + e.a * f.c) / (2.0 * f.a);
        bau::Schrittfolge ablauf;
        const Gerade mitte(empfohlenerName(grafikArt::gerade), e.a, e.b, cm);
        if (!hilfsobjekt(mitte)) return abgewiesen(ablauf, {});
        const double r = distanz(gn, hn) / 2.0;
        const Kreis hilfskreis(empfohlenerName(grafikArt::kreis), pn, r);
        if (!hilfsobjekt(hilfskreis)) return abgewiesen(ablauf, {mitte.name});
        const std::vector<std::string> t = geradeKreisSchnittfeld(" ", " ", mitte, hilfskreis);
        loesche(hilfskreis.name);
        loesche(mitte.name);
        for (const std::string& n : t)
            if (!istPunkt(n)) return abgewiesen(ablauf, t);
        if (t.size() == 2) {
            neuerKreis(kn, t[0], r);
            neuerKreis(kn + "2", t[1], r);
            return;
        }
        // Rounding lets the circle miss or touch the mid-parallel: P lies next to one of the lines.
        for (const std::string& n : t) loesche(n);
        lok = true;
        abstand(g, p) <= abstand(h, p) ? amRand(lotFusspunktVektor(p, h)) : amRand(lotFusspunktVektor(p, g));
    }
};

}  // namespace

void genKreiseDurchPunktAnZweiGeraden(const std::string& kn, const std::string& pn, const std::string& gn,
                                      const std::string& hn) {
    lok = istPunkt(pn) && istGerade(gn) && istGerade(hn);
    if (!lok) {
        message = "Der Punkt oder mindestens eine der beiden Geraden scheinen nicht zu existieren.";
        return;
    }
    const ZweiGeraden z{kn, pn, gn, hn, punktListe.at(pn), geradenListe.at(gn), geradenListe.at(hn)};
    switch (geradenLage(z.g, z.h)) {
        case geradenLagen::identisch:
            lok = false;
            message = "Die Geraden dürfen nicht identisch sein.";
            return;
        case geradenLagen::schneidend:
            return z.schneidend();
        case geradenLagen::punktfremd:
            return z.parallel();
    }
}

// ---- circle through two points touching a line -------------------------------------------------

namespace {

struct ZweiPunkte {
    std::string kn, pn, qn, gn;
    Punkt p, q;
    Gerade g;

    std::string gescheitert() const {
        return "Der Kreis durch " + pn + " und " + qn + ", der die Gerade " + gn +
               " berührt, konnte nicht konstruiert werden.";
    }

    // An auxiliary point the store turned away: what was made for it goes again (see ZweiGeraden).
    void abgewiesen(bau::Schrittfolge& ablauf, const std::vector<std::string>& hilfen) const {
        const std::string grund = message;
        for (auto n = hilfen.rbegin(); n != hilfen.rend(); ++n) ablauf.weg(*n);
        lok = false;
        message = gescheitert() + " " + grund;
    }

    // The rounding the distance of a point from g carries from the terms of its residual.
    double rundungVonG(const Punkt& x) const {
        return toleranz::rundungen * rundungVon({g.a * x.x, g.b * x.y, g.c}) / std::hypot(g.a, g.b);
    }
    // The figure's size: the larger distance of P and Q from g.
    double groesse() const { return std::max(abstand(g, p), abstand(g, q)); }
    // Whether x lies on g: within the rounding of its residual, or closer than a share of |PQ|.
    bool aufG(const Punkt& x) const {
        const double d = abstand(g, x);
        return d <= rundungVonG(x) || d < toleranz::beruehrAufGerade * p.dist(q);
    }

    // The perpendicular bisector of P and Q needs the points apart by a share of the figure's size.
    bool zuNahe() const {
        if (!((q.ortsvektor() - p.ortsvektor()).norm() <= toleranz::kuerzesteStrecke * groesse())) return false;
        lok = false;
        message = "Die Punkte " + pn + " und " + qn + " liegen zu nahe beieinander.";
        return true;
    }

    // The perpendicular bisector of P and Q as a value; nothing (and a failure in the course) when it
    // could not be made.
    std::optional<Gerade> mittelsenkrechte(bau::Schrittfolge& ablauf) const {
        const std::string b =
            ablauf.hilfsgerade([&](const std::string& n) { genMittelsenkrechte(n, qn, pn); }, gescheitert());
        if (b.empty()) return std::nullopt;
        const Gerade m = geradenListe.at(b);
        ablauf.weg(b);
        return m;
    }

    // One of the points lies on g: the circle touches g there.
    void amBeruehrpunkt() const {
        const double rp = rest(g, p);
        const double rq = rest(g, q);
        if (aufG(p) && aufG(q)) {
            lok = false;
            message = "Die Punkte " + pn + " und " + qn + " dürfen nicht gleichzeitig auf der Geraden " + gn +
                      " liegen.";
            return;
        }
        if (zuNahe()) return;
        // Only the product of the residuals was tested: the point nearer to g is the touching point.
        const std::string& x = std::fabs(rq) <= std::fabs(rp) ? qn : pn;
        bau::Schrittfolge ablauf;
        const std::optional<Gerade> mitte = mittelsenkrechte(ablauf);
        const std::string n =
            ablauf.hilfsgerade([&](const std::string& nn) { genSenkrechte(nn, gn, x); }, gescheitert());
        std::optional<Gerade> senk;
        if (!n.empty()) senk = geradenListe.at(n);
        ablauf.weg(n);
        if (!ablauf.gescheitert() && mitte->istParallelZu(*senk)) ablauf.fehler(gescheitert());
        if (ablauf.gescheitert()) return ablauf.abschluss();
        const Vektor mv = geradeGeradeSchnitt(*mitte, *senk);
        const std::string m = neuerPunkt(mv);
        if (m.empty()) return abgewiesen(ablauf, {});
        neuerKreis(kn, m, Punkt("", mv.x1, mv.x2).dist(p));
    }

    void gleicheSeite() const {
        bau::Schrittfolge ablauf;
        const std::optional<Gerade> pq = punkte2Gerade(p, q);
        if (!pq) {
            lok = false;
            message = gescheitert() + " Ihre Bestimmung ist bei diesen Koordinaten zu ungenau.";
            return;
        }
        Gerade l = *pq;
        const bool schneidend = geradenLage(g, l) == geradenLagen::schneidend;
        if (!schneidend && zuNahe()) return;
        l.name = empfohlenerName(grafikArt::gerade);
        if (!hilfsobjekt(l)) return abgewiesen(ablauf, {});
        std::string t;
        if (schneidend) {
            // The touching point T on g: |ST|² = |SP|·|SQ|, on the side of the feet of P and Q.
            const Vektor s = geradeGeradeSchnitt(g, l);
            const std::string sn = neuerPunkt(s);
            if (sn.empty()) return abgewiesen(ablauf, {l.name});
            // Root by root: the product of two far lengths would run beyond the finite numbers.
            const double laenge = std::sqrt((q.ortsvektor() - s).norm()) * std::sqrt((p.ortsvektor() - s).norm());
            // The side is read along g's own direction, so a line PQ at right angles to g (feet at S)
            // needs no direction from a null vector: then either of the two mirror circles fits.
            const Vektor r = g.rVektor().normiert().value_or(nullvec);
            const Vektor u = (lotFusspunktVektor(p, g) - s) * r >= 0 ? r : -1.0 * r;
            t = neuerPunkt(s + laenge * u);
            if (t.empty()) return abgewiesen(ablauf, {l.name, sn});
            ablauf.weg(l.name);
            ablauf.weg(sn);
        } else {
            const std::optional<Gerade> mitte = mittelsenkrechte(ablauf);
            ablauf.weg(l.name);
            if (mitte && g.istParallelZu(*mitte)) ablauf.fehler(gescheitert());
            if (ablauf.gescheitert()) return ablauf.abschluss();
            t = neuerPunkt(geradeGeradeSchnitt(g, *mitte));
            if (t.empty()) return abgewiesen(ablauf, {});
        }
        const std::string k = taufname(kn, grafikArt::kreis);
        const size_t kreise = kreisListe.size();
        const bool da = ablauf.schritt([&] { genKreisDurch3(k, pn + "," + qn + "," + t); },
                                       [&] { return istKreis(k) || kreisListe.size() > kreise; }, gescheitert());
        if (!da) ablauf.weg(t);
        ablauf.abschluss();
    }
};

}  // namespace

void genKreisDurchZweiPunktAnGerade(const std::string& kn, const std::string& pn, const std::string& qn,
                                    const std::string& gn) {
    lok = istPunkt(pn) && istPunkt(qn) && istGerade(gn);
    if (!lok) {
        message = "Die Punkte " + pn + " und " + qn + " sowie die Gerade " + gn + " müssen existieren.";
        return;
    }
    const ZweiPunkte z{kn, pn, qn, gn, punktListe.at(pn), punktListe.at(qn), geradenListe.at(gn)};
    lok = z.p.dist(z.q) > toleranzFuer(toleranz::beruehrVerschieden, z.groesse(),
                                       rundungVon({z.p.x, z.p.y, z.q.x, z.q.y}));
    if (!lok) {
        message = "Die Punkte " + pn + " und " + qn + " müssen verschieden sein";
        return;
    }
    // The sides of g: the product of the two distances is judged by |PQ|², so that a figure's side
    // does not depend on its size; a point within the rounding of its residual lies on g.
    const double l = z.p.dist(z.q);
    const double dp = abstand(z.g, z.p) / l, dq = abstand(z.g, z.q) / l;
    const int seite = z.aufG(z.p) || z.aufG(z.q) || dp * dq < toleranz::beruehrAufGerade
                          ? 0
                          : (rest(z.g, z.p) < 0) == (rest(z.g, z.q) < 0) ? 1 : -1;
    switch (seite) {
        case -1:
            lok = false;
            message = "Die Punkte " + pn + " und " + qn + " dürfen nicht auf verschiedenen Seiten der Geraden " + gn +
                      " liegen.";
            return;
        case 0:
            return z.amBeruehrpunkt();
        default:
            return z.gleicheSeite();
    }
}

}  // namespace zw
