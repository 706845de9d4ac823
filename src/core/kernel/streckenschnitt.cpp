#include <cmath>
#include <initializer_list>

#include "kernel/intern.h"
#include "kernel/massstab.h"
#include "kernel/schnitte.h"
#include "model/numerik.h"
#include "model/state.h"
#include "model/toleranzen.h"
#include "store/store.h"

namespace zw {

double det(const Vektor& v, const Vektor& w) { return v.x1 * w.x2 - v.x2 * w.x1; }

namespace {

// The rounding the positions of a crossing's figures carry: a few units of the last place of their largest
// coordinate. Multiplied by the length of the other figure's direction and divided by |d|, the cross
// product of the two directions, it is the rounding of the crossing's parameter along a segment: the other
// figure, uncertain by this much across itself, moves the crossing along the segment by this much over
// the sine of their angle.
double kreuzungsRundung(std::initializer_list<double> koordinaten) {
    return toleranz::endeRundungen * rundungVon(koordinaten);
}

void registriere(const std::string& name, const Vektor& v, const std::string& rem) {
    Punkt p(name, v.x1, v.x2);
    p.rem = rem;
    einpunkten(p);
}

}  // namespace

kern::Streckenkreuzung kern::streckenKreuzung(const Vektor& a, const Vektor& b, const Vektor& c, const Vektor& dd) {
    // Worked at a power of two, so that the cross products neither overflow for far figures nor underflow
    // for tiny ones; the parameters are the same at every scale.
    const int e = massstab({a.x1, a.x2, b.x1, b.x2, c.x1, c.x2, dd.x1, dd.x2});
    const Vektor pa = skaliert(a, -e), pb = skaliert(b, -e), pc = skaliert(c, -e), pd = skaliert(dd, -e);
    const Vektor v = pb - pa;
    const Vektor w = pd - pc;
    const double d = v.x2 * w.x1 - v.x1 * w.x2;
    if (d == 0) return {Streckenkreuzung::Lage::parallel, {}};
    double t = det(pa - pc, w) / d;
    double u = -det(v, pa - pc) / d;
    const double rundung = kreuzungsRundung({pa.x1, pa.x2, pb.x1, pb.x2, pc.x1, pc.x2, pd.x1, pd.x2}) / std::fabs(d);
    if (!kern::aufStrecke(t, rundung * w.norm()) || !kern::aufStrecke(u, rundung * v.norm()))
        return {Streckenkreuzung::Lage::aussen, {}};
    // The crossing carries the rounding of the figures the line reads, the more the narrower they cross.
    const Vektor ort = kern::ortAuf(pa, pb, t);
    rundungMelden(schnittRundung(zeilenRundung(), zeilenRundung(), std::fabs(d) / (v.norm() * w.norm()),
                                 std::ldexp(ort.norm(), e)));
    // A crossing at an end is that end itself.
    if (t != 0 && t != 1 && (u == 0 || u == 1)) return {Streckenkreuzung::Lage::schnitt, u == 0 ? c : dd};
    return {Streckenkreuzung::Lage::schnitt, kern::ortAuf(a, b, t)};
}

std::string kern::streckenSchnittSatz(const std::string& p, const std::string& s1n, const std::string& s2n) {
    return p + " ist der Schnittpunkt der Strecken " + s1n + " und " + s2n + ".";
}

void streckenSchnitt(const std::string& spn, const std::string& s1n, const std::string& s2n) {
    if (!istStrecke(s1n) || !istStrecke(s2n)) {
        lok = false;
        message = "Beide Strecken " + s1n + " und " + s2n + " müssen unter diesen Namen angemeldet sein.";
        return;
    }
    const Strecke& s1 = streckenListe.at(s1n);
    const Strecke& s2 = streckenListe.at(s2n);
    const kern::Streckenkreuzung k =
        kern::streckenKreuzung(kern::punktAus(s1.von).ortsvektor(), kern::punktAus(s1.bis).ortsvektor(),
                               kern::punktAus(s2.von).ortsvektor(), kern::punktAus(s2.bis).ortsvektor());
    if (k.lage == kern::Streckenkreuzung::Lage::parallel) {
        message = "Die Strecken " + s1n + " und " + s2n +
                  " verlaufen parallel oder mindestens eine von ihnen ist ausgeartet.";
        return;
    }
    if (k.lage == kern::Streckenkreuzung::Lage::aussen) {
        message = "Die Strecken  " + s1n + " und " + s2n + " schneiden sich nicht.";
        return;
    }
    std::string p = taufname(spn, grafikArt::punkt);
    registriere(p, k.ort, kern::streckenSchnittSatz(p, s1n, s2n));
    message = "Die Die Strecken  " + s1n + " und " + s2n + " schneiden sich in einem Punkt " + p + ". ";
}

void streckenGeradenSchnitt(const std::string& spn, const std::string& gn, const std::string& sn) {
    if (!istGerade(gn) || !istStrecke(sn)) {
        lok = false;
        message = "Beide - GeradeSt " + gn + " und Strecke " + sn + " müssen unter diesen Namen angemeldet sein.";
        return;
    }
    const Strecke& s = streckenListe.at(sn);
    const Gerade& g = geradenListe.at(gn);
    const Vektor a = kern::punktAus(s.von).ortsvektor();
    const Vektor b = kern::punktAus(s.bis).ortsvektor();
    const Vektor p0 = g.apktVektor();
    // The segment and the line's point at a power of two, the direction at one of its own: the cross
    // products stay within the finite numbers at every scale, and the parameter is the same.
    const int e = massstab({a.x1, a.x2, b.x1, b.x2, p0.x1, p0.x2});
    const Vektor pa = skaliert(a, -e), pb = skaliert(b, -e), pp = skaliert(p0, -e);
    const Vektor rv = g.rVektor();
    const Vektor r = skaliert(rv, -massstab({rv.x1, rv.x2}));
    const Vektor v = pb - pa;
    const double d = v.x2 * r.x1 - v.x1 * r.x2;
    if (d == 0) {
        message = "Die Strecke " + sn + " und die Gerade " + gn + " verlaufen parallel.";
        return;
    }
    double t = det(pa - pp, r) / d;
    if (!kern::aufStrecke(t, kreuzungsRundung({pa.x1, pa.x2, pb.x1, pb.x2, pp.x1, pp.x2}) * r.norm() / std::fabs(d))) {
        message = "Die Strecke  " + sn + " und die Gerade " + gn + " schneiden sich nicht.";
        return;
    }
    // The crossing carries the rounding of the segment's points and of the line there.
    const Vektor ort = kern::ortAuf(a, b, t);
    rundungMelden(schnittRundung(zeilenRundung(), g.rundungBei(ort), std::fabs(d) / (v.norm() * r.norm()), ort.norm()));
    std::string p = taufname(spn, grafikArt::punkt);
    registriere(p, kern::ortAuf(a, b, t), p + " ist Schnittpunkt der Strecke " + sn + " mit der Geraden " + gn + ".");
    message = "Die Die Strecke " + sn + " schneidet die Gerade " + gn + " im Punkt " + p + ". ";
}

void streckenKreisSchnitt(const std::string& spn, const std::string& sn, const std::string& kn) {
    if (!istStrecke(sn) || !istKreis(kn)) {
        lok = false;
        message = "Mindestens eines der Objekte " + sn + ", " + kn + " existiert nicht.";
        return;
    }
    const Strecke& s = streckenListe.at(sn);
    const Kreis& k = kreisListe.at(kn);
    // The crossing parameters are measured in the segment's length: a segment shrunk to a point has none.
    if (kern::istPunktStrecke(s)) {
        lok = false;
        message = "Die Strecke " + sn + " ist zu einem Punkt ausgeartet und kann den Kreis " + kn +
                  " nicht schneiden.";
        return;
    }
    const Vektor a = kern::punktAus(s.von).ortsvektor();
    const Vektor b = kern::punktAus(s.bis).ortsvektor();
    // The crossings of the carrier line, decided as a line's are, kept where they lie on the segment.
    const SehnenParameter sp = sehnenParameter(a, b, kern::punktAus(k.zentrum).ortsvektor(), k.radius);
    if (!(sp.rest >= 0)) {
        message = "Die Strecke " + sn + " (und auch ihre Verlängerung) schneidet den Kreis " + kn + " nicht.";
        return;
    }
    const auto aufDerStrecke = [&](double& t) { return kern::aufStrecke(t, sp.rand); };
    if (sp.rest == 0) {
        double t = sp.fuss;
        if (!aufDerStrecke(t)) {
            message = "Die Verlängerung der Strecke " + sn + " berührt zwar den Kreis " + kn +
                      ", aber die Strecke selbst hat mit dem Kreis keine gemeinsamen Punkte.";
            return;
        }
        std::string p1 = taufname(spn, grafikArt::punkt);
        registriere(p1, kern::ortAuf(a, b, t), p1 + " ist Berührpunkt der Strecke " + sn + " mit dem Kreis " + kn + ".");
        message = "Die Strecke " + sn + " berührt  den Kreis " + kn + " im Punkte " + p1 + ".";
        return;
    }
    double t1 = sp.t1;
    double t2 = sp.t2;
    bool auf1 = aufDerStrecke(t1);
    bool auf2 = aufDerStrecke(t2);
    // A chord beyond an end within its rounding is that end, once.
    if (auf1 && auf2 && t1 == t2 && (t1 == 0 || t1 == 1)) auf2 = false;
    if (!auf1 && !auf2) {
        message = "Die Strecke " + sn + " schneidet den Kreis " + kn + " nicht. Dazu müsste sie verlängert werden.";
        return;
    }
    if (auf1 != auf2) {
        double t = auf1 ? t1 : t2;
        std::string p1 = taufname(spn, grafikArt::punkt);
        registriere(p1, kern::ortAuf(a, b, t), p1 + " ist Schnittpunkt der Strecke " + sn + " mit dem Kreis " + kn + ".");
        message = "Die Strecke " + sn + " schneidet  den Kreis " + kn + " im Punkte " + p1 + ".";
        return;
    }
    auto rem = [&](const std::string& n) {
        return n + " ist einer der beiden Schnittpunkte der Strecke " + sn + " mit dem Kreis " + kn + ".";
    };
    std::string p1 = taufname(spn, grafikArt::punkt);
    registriere(p1, kern::ortAuf(a, b, t1), rem(p1));
    std::string p2 = taufname(kern::zweitName(spn), grafikArt::punkt);
    registriere(p2, kern::ortAuf(a, b, t2), rem(p2));
    message = "Die Strecke " + sn + " schneidet den Kreis " + kn + " in den Punkten " + p1 + " und " + p2 + ".";
}

}  // namespace zw
