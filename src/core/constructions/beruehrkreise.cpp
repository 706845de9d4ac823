#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "constructions/constructions.h"
#include "constructions/schrittfolge.h"
#include "constructions/zellenweise.h"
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

// The residual a·x + b·y − c of the position x, of the equation divided by the power of two that brings
// a and b near 1, in double-double: exactly the residual of the equation as written over that power, so
// its sign tells the side of g and its ratio to the normal's length the distance, whatever factor the
// equation carries (a·x of an equation of 1e-200 at a point of 1e-200 vanished, of 1e200 at 1e200
// overflowed).
Genau rest(const Gerade& g, const GVektor& x) {
    const GGleichung n = gleichungNahEins(g);
    return n.a * x.x1 + n.b * x.x2 - n.c;
}
Genau rest(const Gerade& g, const Punkt& p) { return rest(g, p.ort()); }

// The Euclidean distance of the position x from g.
Genau abstand(const Gerade& g, const GVektor& x) {
    const GGleichung n = gleichungNahEins(g);
    return absolut(n.a * x.x1 + n.b * x.x2 - n.c) / GVektor(n.a, n.b).norm();
}
Genau abstand(const Gerade& g, const Punkt& p) { return abstand(g, p.ort()); }

// Where g's anchor lies: the magnitude g brings into a judgement beside the positions judged.
double betragVon(const Gerade& g) { return g.anker().groesste(); }

// The side of g towards which v points from a point of g: the sign of the normal (a, b) times v.
int seite(const Gerade& g, const Vektor& v) { return skalarVorzeichen(Vektor(g.a, g.b), v); }

// Where a line nearly touches a circle of radius r, its two crossings lie within the square root of the
// error the values carry at the figure's magnitude betrag times the radius of each other and of the
// touching point: closer than this many times that they are one, and a circle built from them may miss P
// or a line by as much. Below 2^-918 the low word of a double-double value is a subnormal number, whose
// last place is the smallest number: the error is never below that many of them.
double rauschen(double betrag, double r) {
    const double fehler = std::fmax(schattenFehler(betrag),
                                    toleranz::schattenEinheiten * std::numeric_limits<double>::denorm_min());
    return toleranz::beruehrRauschen * std::sqrt(fehler) * std::sqrt(std::fabs(r));
}

// Far from the origin the auxiliary objects can run beyond the finite numbers. Such an object is not
// handed to the store: the construction fails with lok false and this reason in message.
bool jenseits() {
    ablehnen("Ein Hilfsobjekt der Konstruktion läge außerhalb der darstellbaren Zahlen.");
    return false;
}

// A point at v under the recommended point name; its name, or "" when it cannot be made (jenseits).
std::string neuerPunkt(const GVektor& v) {
    if (!endlich(v)) {
        jenseits();
        return "";
    }
    const std::string n = empfohlenerName(grafikArt::punkt);
    einpunkten(Punkt(n, v));
    return punktListe.count(n) != 0 ? n : "";
}

// Registers an auxiliary circle or line; whether it is in the store now (jenseits when not).
bool hilfsobjekt(const Kreis& k) {
    if (!std::isfinite(k.radius)) return jenseits();
    einkreisen(k);
    return kreisListe.count(k.name) != 0;
}
bool hilfsobjekt(const Gerade& g) {
    if (!endlich(g)) return jenseits();
    eingeraden(g);
    return geradenListe.count(g.name) != 0;
}

// A full circle about the registered point zn under the name taufname gives wunsch.
void neuerKreis(const std::string& wunsch, const std::string& zn, const Genau& radius) {
    einkreisen(Kreis(taufname(wunsch, grafikArt::kreis), zn, radius));
}

// The distance of a position worked out on the way from the point p: 0 where the two are one position.
Genau abstandVon(const GVektor& v, const Punkt& p) { return konstruktion::abstandG(Punkt("", v), p); }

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

    // The magnitude of the figure: P's coordinates, the lines' anchors and the positions and lengths the
    // construction works with.
    double betrag(std::initializer_list<GVektor> v, std::initializer_list<double> l) const {
        double groesste = std::max({p.ort().groesste(), betragVon(g), betragVon(h)});
        for (const GVektor& x : v) groesste = std::max(groesste, x.groesste());
        for (double x : l) groesste = std::max(groesste, std::fabs(x));
        return groesste;
    }

    // Whether the circle about m of radius r passes through P and touches both lines. The crossings the
    // circles are built from may nearly touch, where they carry the square root of the error of the
    // values times the radius; a circle wrong by more is worse than none.
    bool beruehrt(const GVektor& m, const Genau& r) const {
        const double rr = grob(r);
        const double grenze = rauschen(betrag({m}, {rr}), rr);
        const auto gleich = [&](const Genau& d) { return std::fabs(grob(d - r)) <= grenze; };
        return rr > 0 && std::isfinite(rr) && gleich(konstruktion::abstandG(m, p.ort())) && gleich(abstand(g, m)) &&
               gleich(abstand(h, m));
    }

    // Two circles with centres m1 and m2 through P.
    void zweiKreise(const GVektor& m1, const Genau& r1, const GVektor& m2, const Genau& r2) const {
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

    // P on (or next to) the line an: both circles touch it at P, their centres lie where the
    // perpendicular to it through P meets the bisectors.
    void amBeruehrpunkt(const std::string& an, const Gerade& w1, const Gerade& w2) const {
        bau::Schrittfolge ablauf;
        const std::string n =
            ablauf.hilfsgerade([&](const std::string& nn) { genSenkrechte(nn, an, pn); }, gescheitert());
        if (n.empty()) return ablauf.abschluss();
        const Gerade senk = geradenListe.at(n);
        ablauf.weg(n);
        if (senk.istParallelZu(w1) || senk.istParallelZu(w2)) ablauf.fehler(gescheitert());
        if (ablauf.gescheitert()) return ablauf.abschluss();
        const GVektor m1 = geradeGeradeSchnittG(senk, w1);
        const GVektor m2 = geradeGeradeSchnittG(senk, w2);
        zweiKreise(m1, abstandVon(m1, p), m2, abstandVon(m2, p));
    }

    void schneidend() const {
        const GVektor s = geradeGeradeSchnittG(g, h);
        if (Punkt("", s).dist(p) == 0) {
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

        const Genau restG = rest(g, p), restH = rest(h, p);
        if (restG == 0.0) return amBeruehrpunkt(gn, w1, w2);
        if (restH == 0.0) return amBeruehrpunkt(hn, w1, w2);

        // Auxiliary circles about the feet of P on the bisectors, touching both lines; the one in the
        // angle that holds P meets the line SP twice.
        const GVektor fv[2] = {lotFussG(p.ort(), w1), lotFussG(p.ort(), w2)};
        std::vector<std::string> hilfen{sn};
        std::string f[2], c[2];
        Genau r[2];
        for (int i = 0; i < 2; ++i) {
            f[i] = neuerPunkt(fv[i]);
            if (f[i].empty()) return abgewiesen(ablauf, hilfen);
            hilfen.push_back(f[i]);
            r[i] = konstruktion::abstandG(lotFussG(fv[i], g), fv[i]);
        }
        Kreis hilfskreis[2];
        for (int i = 0; i < 2; ++i) {
            c[i] = empfohlenerName(grafikArt::kreis);
            hilfskreis[i] = Kreis(c[i], f[i], r[i]);
            if (!hilfsobjekt(hilfskreis[i])) return abgewiesen(ablauf, hilfen);
            hilfen.push_back(c[i]);
        }
        std::optional<Gerade> l = punkte2Gerade(p, Punkt("", s));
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
        std::vector<GVektor> q[2];
        for (int i = 0; i < 2; ++i) {
            t[i] = geradeKreisSchnittfeld(" ", " ", *l, hilfskreis[i]);
            for (const std::string& n : t[i]) {
                auto it = punktListe.find(n);
                if (it == punktListe.end()) return abgewiesen(ablauf, hilfen);
                hilfen.push_back(n);
                q[i].push_back(it->second.ort());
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
        const Vektor r1 = w1.rVektor();
        const bool imErsten =
            (seite(g, r1) * seite(h, r1) > 0) == (produktVorzeichen(grob(restG), grob(restH)) > 0);
        const int wahl = imErsten ? 0 : 1;
        // Crossings that (nearly) coincide mean l (nearly) touches the circle: P lies next to one of the
        // lines. There the crossings carry the error of the values magnified to about its square root,
        // and the circles are better built at P.
        const double grenze = rauschen(betrag({fv[wahl], s}, {grob(r[wahl])}), grob(r[wahl]));
        const auto weit = [](const GVektor& a, const GVektor& b) { return grob(konstruktion::abstandG(a, b)); };
        const bool zwei = q[wahl].size() == 2 && weit(q[wahl][0], q[wahl][1]) > grenze && weit(q[wahl][0], s) > 0 &&
                          weit(q[wahl][1], s) > 0;
        if (!zwei) return abstand(g, p) <= abstand(h, p) ? amBeruehrpunkt(gn, w1, w2) : amBeruehrpunkt(hn, w1, w2);
        // The homothety about S that carries the auxiliary circle onto a circle through P.
        const Genau d = konstruktion::abstandG(p.ort(), s);
        const Genau k1 = d / konstruktion::abstandG(q[wahl][0], s);
        const Genau k2 = d / konstruktion::abstandG(q[wahl][1], s);
        const GVektor fs = fv[wahl] - s;
        zweiKreise(s + k1 * fs, k1 * r[wahl], s + k2 * fs, k2 * r[wahl]);
    }

    // One circle touching the line P lies on at P and the other line at the foot f.
    void amRand(const GVektor& f) const {
        const GVektor m = konstruktion::mitte(p.ort(), f);
        const std::string n = neuerPunkt(m);
        if (n.empty()) {
            bau::Schrittfolge ablauf;
            return abgewiesen(ablauf, {});
        }
        neuerKreis(kn, n, abstandVon(m, p));
    }

    void parallel() const {
        const Genau restG = rest(g, p), restH = rest(h, p);
        if (restG == 0.0) return amRand(lotFussG(p.ort(), h));
        if (restH == 0.0) return amRand(lotFussG(p.ort(), g));
        // Inside the strip the residuals differ in sign once h is oriented like g; read from the signs,
        // since their product vanishes for a figure of 1e-162.
        const int s = seite(g, Vektor(h.a, h.b)) > 0 ? 1 : -1;
        if (!(produktVorzeichen(grob(restG), grob(restH)) * s < 0)) {
            lok = false;
            message = "Wenn der Kreis die Parallelen " + gn + " und " + hn +
                      " beide berühren soll, darf der Punkt " + pn + " nicht außerhalb des Parallelstreifens liegen.";
            return;
        }
        // The centres lie on the mid-parallel at half the strip's width from P. Its equation is formed from
        // the equations near 1, whose products of coefficients neither vanish (equations of 1e-200) nor
        // overflow (1e200); it is the same line.
        const GGleichung e = gleichungNahEins(g), f = gleichungNahEins(h);
        const Genau cm = f.b != 0.0 ? (f.b * e.c + e.b * f.c) / mul_pwr2(f.b, 2.0)
                                    : (f.a * e.c + e.a * f.c) / mul_pwr2(f.a, 2.0);
        bau::Schrittfolge ablauf;
        const Gerade mitte(empfohlenerName(grafikArt::gerade), e.a, e.b, cm);
        if (!hilfsobjekt(mitte)) return abgewiesen(ablauf, {});
        const Genau r = mul_pwr2(distanzG(gn, hn), 0.5);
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
        // The circle touches the mid-parallel: P lies next to one of the lines.
        for (const std::string& n : t) loesche(n);
        lok = true;
        abstand(g, p) <= abstand(h, p) ? amRand(lotFussG(p.ort(), h)) : amRand(lotFussG(p.ort(), g));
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

    // The figure's size: the larger distance of P and Q from g.
    double groesse() const { return grob(std::max(abstand(g, p), abstand(g, q))); }
    // Its magnitude: the points' coordinates and g's anchor, with the figure's size.
    double betrag() const {
        return std::max({p.ort().groesste(), q.ort().groesste(), betragVon(g)}) + groesse();
    }
    // The distance of P and Q.
    double pq() const { return grob(konstruktion::abstandG(p.ort(), q.ort())); }
    // Whether x lies on g: closer than a share of |PQ| (from the drawing's unit on the number as written),
    // or within the error the values carry.
    bool aufG(const Punkt& x) const {
        return einOrt(grob(abstand(g, x)), toleranz::beruehrAufGerade, pq(), betrag());
    }

    // The perpendicular bisector of P and Q needs the points apart by a share of the figure's size.
    bool zuNahe() const {
        if (!einOrt(pq(), toleranz::kuerzesteStrecke, groesse(), betrag())) return false;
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
        if (aufG(p) && aufG(q)) {
            lok = false;
            message = "Die Punkte " + pn + " und " + qn + " dürfen nicht gleichzeitig auf der Geraden " + gn +
                      " liegen.";
            return;
        }
        if (zuNahe()) return;
        // Only the product of the residuals was tested: the point nearer to g is the touching point.
        const std::string& x = abstand(g, q) <= abstand(g, p) ? qn : pn;
        bau::Schrittfolge ablauf;
        const std::optional<Gerade> mitte = mittelsenkrechte(ablauf);
        const std::string n =
            ablauf.hilfsgerade([&](const std::string& nn) { genSenkrechte(nn, gn, x); }, gescheitert());
        std::optional<Gerade> senk;
        if (!n.empty()) senk = geradenListe.at(n);
        ablauf.weg(n);
        if (!ablauf.gescheitert() && mitte->istParallelZu(*senk)) ablauf.fehler(gescheitert());
        if (ablauf.gescheitert()) return ablauf.abschluss();
        const GVektor mv = geradeGeradeSchnittG(*mitte, *senk);
        const std::string m = neuerPunkt(mv);
        if (m.empty()) return abgewiesen(ablauf, {});
        neuerKreis(kn, m, abstandVon(mv, p));
    }

    void gleicheSeite() const {
        bau::Schrittfolge ablauf;
        const std::optional<Gerade> pqGerade = punkte2Gerade(p, q);
        if (!pqGerade) {
            lok = false;
            message = gescheitert() + " Ihre Bestimmung ist bei diesen Koordinaten zu ungenau.";
            return;
        }
        Gerade l = *pqGerade;
        const bool schneidend = geradenLage(g, l) == geradenLagen::schneidend;
        if (!schneidend && zuNahe()) return;
        l.name = empfohlenerName(grafikArt::gerade);
        if (!hilfsobjekt(l)) return abgewiesen(ablauf, {});
        std::string t;
        if (schneidend) {
            // The touching point T on g: |ST|² = |SP|·|SQ|, on the side of the feet of P and Q.
            const GVektor s = geradeGeradeSchnittG(g, l);
            const std::string sn = neuerPunkt(s);
            if (sn.empty()) return abgewiesen(ablauf, {l.name});
            // Root by root: the product of two far lengths would run beyond the finite numbers.
            const Genau laenge =
                wurzel(konstruktion::abstandG(s, q.ort())) * wurzel(konstruktion::abstandG(s, p.ort()));
            // The side is read along g's own direction, so a line PQ at right angles to g (feet at S)
            // needs no direction from a null vector: then either of the two mirror circles fits.
            const GGleichung n = gleichungNahEins(g);
            const GVektor richtung = n.b != 0.0 ? GVektor(n.b, -n.a) : GVektor(Genau(0.0), Genau(1.0));
            const GVektor r = konstruktion::einheit(richtung).value_or(GVektor(Genau(0.0), Genau(0.0)));
            const GVektor u = grob((lotFussG(p.ort(), g) - s) * r) >= 0 ? r : -r;
            t = neuerPunkt(s + laenge * u);
            if (t.empty()) return abgewiesen(ablauf, {l.name, sn});
            ablauf.weg(l.name);
            ablauf.weg(sn);
        } else {
            const std::optional<Gerade> mitte = mittelsenkrechte(ablauf);
            ablauf.weg(l.name);
            if (mitte && g.istParallelZu(*mitte)) ablauf.fehler(gescheitert());
            if (ablauf.gescheitert()) return ablauf.abschluss();
            t = neuerPunkt(geradeGeradeSchnittG(g, *mitte));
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
    // Two positions by the share of their larger distance from g, or within the error their values carry.
    lok = z.p.dist(z.q) > 0 && !einOrt(z.pq(), toleranz::beruehrVerschieden, z.groesse(), z.betrag());
    if (!lok) {
        message = "Die Punkte " + pn + " und " + qn + " müssen verschieden sein";
        return;
    }
    // The sides of g: a point on g, or the product of the two distances below the share of |PQ|² (from
    // the drawing's unit on the number as written), gives no side.
    const double l = std::fmin(z.pq(), 1.0);
    const double dp = grob(abstand(z.g, z.p)) / l, dq = grob(abstand(z.g, z.q)) / l;
    const int seite = z.aufG(z.p) || z.aufG(z.q) || dp * dq < toleranz::beruehrAufGerade
                          ? 0
                          : (rest(z.g, z.p) < 0.0) == (rest(z.g, z.q) < 0.0) ? 1 : -1;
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
