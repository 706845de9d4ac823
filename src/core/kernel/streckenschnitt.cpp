#include <algorithm>
#include <cmath>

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

// The error a crossing's parameter along a segment carries: the error the values of the figures carry at
// their largest coordinate betrag (in the frame 2^e), times the length of the other figure's direction
// over |d|, the cross product of the two directions. The other figure, uncertain by that much across
// itself, moves the crossing along the segment by that much over the sine of their angle.
double kreuzungsFehler(double betrag, int e, const Genau& laenge, const Genau& d) {
    return kern::fehlerImRahmen(betrag, e) * grob(laenge) / std::fabs(grob(d));
}

void registriere(const std::string& name, const GVektor& v, const std::string& rem) {
    Punkt p(name, v);
    p.rem = rem;
    einpunkten(p);
}

}  // namespace

kern::Streckenkreuzung kern::streckenKreuzung(const GVektor& a, const GVektor& b, const GVektor& c, const GVektor& dd) {
    // Worked at a power of two, so that the cross products neither overflow for far figures nor underflow
    // for tiny ones; the parameters are the same at every scale.
    const int e = massstab({grob(a.x1), grob(a.x2), grob(b.x1), grob(b.x2), grob(c.x1), grob(c.x2), grob(dd.x1), grob(dd.x2)});
    const GVektor pa = skaliert(a, -e), pb = skaliert(b, -e), pc = skaliert(c, -e), pd = skaliert(dd, -e);
    const GVektor v = pb - pa;
    const GVektor w = pd - pc;
    const Genau d = v.x2 * w.x1 - v.x1 * w.x2;
    if (grob(d) == 0) return {Streckenkreuzung::Lage::parallel, {}};
    Genau t = kreuzprodukt(pa - pc, w) / d;
    Genau u = -kreuzprodukt(v, pa - pc) / d;
    const double betrag = std::max({pa.groesste(), pb.groesste(), pc.groesste(), pd.groesste()});
    if (!kern::aufStrecke(t, kreuzungsFehler(betrag, e, w.norm(), d)) || !kern::aufStrecke(u, kreuzungsFehler(betrag, e, v.norm(), d)))
        return {Streckenkreuzung::Lage::aussen, {}};
    // A crossing at an end is that end itself.
    if (t != 0.0 && t != 1.0 && (u == 0.0 || u == 1.0)) return {Streckenkreuzung::Lage::schnitt, u == 0.0 ? c : dd};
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
    const kern::Streckenkreuzung k = kern::streckenKreuzung(kern::punktAus(s1.von).ort(), kern::punktAus(s1.bis).ort(),
                                                            kern::punktAus(s2.von).ort(), kern::punktAus(s2.bis).ort());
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
    const GVektor a = kern::punktAus(s.von).ort();
    const GVektor b = kern::punktAus(s.bis).ort();
    const GVektor p0 = g.anker();
    // The segment and the line's anchor at a power of two, the equation near 1: the cross products stay
    // within the finite numbers at every scale, and the parameter is the same.
    const int e = massstab({grob(a.x1), grob(a.x2), grob(b.x1), grob(b.x2), grob(p0.x1), grob(p0.x2)});
    const GVektor pa = skaliert(a, -e), pb = skaliert(b, -e), pp = skaliert(p0, -e);
    const GGleichung q = gleichungNahEins(g);
    const GVektor r(q.b, -q.a);
    const GVektor v = pb - pa;
    const Genau d = v.x2 * r.x1 - v.x1 * r.x2;
    if (grob(d) == 0) {
        message = "Die Strecke " + sn + " und die Gerade " + gn + " verlaufen parallel.";
        return;
    }
    Genau t = kreuzprodukt(pa - pp, r) / d;
    const double betrag = std::max({pa.groesste(), pb.groesste(), pp.groesste()});
    if (!kern::aufStrecke(t, kreuzungsFehler(betrag, e, r.norm(), d))) {
        message = "Die Strecke  " + sn + " und die Gerade " + gn + " schneiden sich nicht.";
        return;
    }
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
    const GVektor a = kern::punktAus(s.von).ort();
    const GVektor b = kern::punktAus(s.bis).ort();
    // The crossings of the carrier line, decided as a line's are, kept where they lie on the segment.
    const SehnenParameter sp = sehnenParameter(a, b, kern::punktAus(k.zentrum).ort(), k.radiusG());
    if (!(grob(sp.rest) >= 0)) {
        message = "Die Strecke " + sn + " (und auch ihre Verlängerung) schneidet den Kreis " + kn + " nicht.";
        return;
    }
    const auto aufDerStrecke = [&](Genau& t) { return kern::aufStrecke(t, sp.rand); };
    if (grob(sp.rest) == 0) {
        Genau t = sp.fuss;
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
    Genau t1 = sp.t1;
    Genau t2 = sp.t2;
    bool auf1 = aufDerStrecke(t1);
    bool auf2 = aufDerStrecke(t2);
    // A chord beyond an end within its rounding is that end, once.
    if (auf1 && auf2 && t1 == t2 && (t1 == 0.0 || t1 == 1.0)) auf2 = false;
    if (!auf1 && !auf2) {
        message = "Die Strecke " + sn + " schneidet den Kreis " + kn + " nicht. Dazu müsste sie verlängert werden.";
        return;
    }
    if (auf1 != auf2) {
        const Genau t = auf1 ? t1 : t2;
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
