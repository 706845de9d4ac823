/*
 * Draws the incircle, the three excircles and the circumcircle of a triangle. The incircle and
 * excircles are composed from bisectors, perpendiculars and crossings: bisectors give a centre,
 * the foot of its perpendicular on a side gives a touch point, and the circle goes about the
 * centre through that point. The helpers pass names along, an empty name standing for a failed
 * step, and auxiliary objects are handed to weg after their last use while centres and circles
 * stay. The circumcircle needs no auxiliary lines here; it is a single step through the three
 * corners, tried only when they are not collinear.
 */
#include <string>

#include "constructions/constructions.h"
#include "constructions/schrittfolge.h"
#include "constructions/zellenweise.h"
#include "kernel/konstruktoren.h"
#include "model/state.h"
#include "store/store.h"

namespace zw {

namespace {

// The bisector of the angle p1 – s – p2 as an auxiliary line.
std::string hilfsWinkelhalbierende(bau::Schrittfolge& ablauf, const std::string& p1, const std::string& s,
                                   const std::string& p2, const std::string& dn) {
    return ablauf.hilfsgerade([&](const std::string& n) { genWinkelhalbierende(n, p1, s, p2); },
                              "Die Winkelhalbierende an der Ecke " + s + " des Dreiecks " + dn +
                                  " konnte nicht erzeugt werden.");
}

// The perpendicular to gn through pn as an auxiliary line. An empty input means an earlier step
// failed, so the result is empty too and no further step or error text is added for it.
std::string hilfsSenkrechte(bau::Schrittfolge& ablauf, const std::string& gn, const std::string& pn) {
    if (gn.empty() || pn.empty()) return "";
    return ablauf.hilfsgerade([&](const std::string& n) { genSenkrechte(n, gn, pn); },
                              "Die Senkrechte zu " + gn + " durch " + pn + " konnte nicht erzeugt werden.");
}

std::string hilfsSeite(bau::Schrittfolge& ablauf, const std::string& p1, const std::string& p2) {
    return ablauf.hilfsgerade([&](const std::string& n) { genGeradeDurch2Punkte(n, p1, p2); },
                              "Die Seite " + p1 + p2 + " ist keine Gerade.");
}

// The crossing of two lines as a point under the name recommended for the pool kind.
std::string hilfsSchnitt(bau::Schrittfolge& ablauf, grafikArt pool, const std::string& gn, const std::string& hn) {
    // The pool kind only decides which name is recommended; the object made is a point in either
    // case.
    if (gn.empty() || hn.empty()) return "";
    return ablauf.hilfsobjekt(pool, grafikArt::punkt, [&](const std::string& n) { geradenSchnitt(n, gn, hn); },
                              "Die Geraden " + gn + " und " + hn + " schneiden sich nicht.");
}

// The circle about zn through pn under the name that taufname gives wunsch; "" when it failed.
std::string kreisUmDurch(bau::Schrittfolge& ablauf, const std::string& wunsch, const std::string& zn,
                         const std::string& pn) {
    // A missing centre or touch point ends the chain here, without a step of its own.
    if (zn.empty() || pn.empty()) return "";
    const std::string n = taufname(wunsch, grafikArt::kreis);
    const bool da = ablauf.schritt([&] { genKreisDurch1(n, zn, pn); }, [&] { return istKreis(n); },
                                   "Der Kreis " + n + " um " + zn + " durch " + pn + " konnte nicht erzeugt werden.");
    return da ? n : "";
}

}  // namespace

void genInkreis(const std::string& ikn, const std::string& dn) {
    if (!istDreieck(dn)) {
        lok = false;
        message = "Der Inkreis " + ikn + " zu einem Dreieck " + dn + " konnte nicht erzeugt werden.";
        return;
    }
    // Clears a failure left by an earlier command before the first step runs.
    lok = true;
    const Dreieck d = dreieckListe.at(dn);
    const std::string& a = d.eck1;
    const std::string& b = d.eck2;
    const std::string& c = d.eck3;
    const std::string k = ikn.empty() ? "i" : ikn;
    bau::Schrittfolge ablauf;

    // These are the bisectors at B and at C; two are enough, since the third passes through the
    // same point.
    const std::string w1 = hilfsWinkelhalbierende(ablauf, a, b, c, dn);
    const std::string w2 = hilfsWinkelhalbierende(ablauf, b, c, a, dn);
    // The centre's wish is built from k, not from the name the circle finally gets.
    const std::string m = taufname("M" + k, grafikArt::punkt);
    bool mitte = false;
    if (!w1.empty() && !w2.empty())
        mitte = ablauf.schritt([&] { geradenSchnitt(m, w1, w2); }, [&] { return istPunkt(m); },
                               "Der Inkreismittelpunkt des Dreiecks " + dn + " konnte nicht bestimmt werden.");
    // Both bisectors go before the test for the centre, so they are dropped on the failure path as
    // well.
    ablauf.weg(w1);
    ablauf.weg(w2);
    if (!mitte) return ablauf.abschluss();

    // The touch point on AB: the foot of the perpendicular from the centre.
    const std::string s = hilfsSeite(ablauf, a, b);
    // The distance from the centre to this foot is the inradius. For A(0,0), B(4,0), C(0,3) the
    // centre is (1,1), the foot on AB is (1,0) and the radius is 1.
    const std::string n = hilfsSenkrechte(ablauf, s, m);
    const std::string t = hilfsSchnitt(ablauf, grafikArt::gerade, s, n);
    ablauf.weg(s);
    ablauf.weg(n);
    const std::string kreis = kreisUmDurch(ablauf, k, m, t);
    // The touch point may go only now, because the circle step looks it up by name.
    ablauf.weg(t);
    ablauf.abschluss("Der Inkreis " + kreis + " wurde mit Mittelpunkt " + m + " im Dreieck " + dn + " eingezeichnet.");
}

void genAnkreise(const std::string& kn, const std::string& dn) {
    if (!istDreieck(dn)) {
        lok = false;
        message = "Die Ankreise zu einem Dreieck " + dn + " konnten nicht erzeugt werden.";
        return;
    }
    lok = true;
    const Dreieck d = dreieckListe.at(dn);
    const std::string& a = d.eck1;
    const std::string& b = d.eck2;
    const std::string& c = d.eck3;
    bau::Schrittfolge ablauf;

    // Inner bisectors at B, C and A, and the outer bisectors at A, B and C at right angles to them.
    const std::string w1 = hilfsWinkelhalbierende(ablauf, a, b, c, dn);
    const std::string w2 = hilfsWinkelhalbierende(ablauf, b, c, a, dn);
    const std::string w3 = hilfsWinkelhalbierende(ablauf, c, a, b, dn);
    // The numbering shifts here: w1, w2, w3 belong to B, C, A, but x1, x2, x3 to A, B, C. Each
    // perpendicular must pair a bisector with its own corner, otherwise it is not the outer
    // bisector there.
    const std::string x1 = hilfsSenkrechte(ablauf, w3, a);
    const std::string x2 = hilfsSenkrechte(ablauf, w1, b);
    const std::string x3 = hilfsSenkrechte(ablauf, w2, c);
    ablauf.weg(w3);
    ablauf.weg(w1);
    ablauf.weg(w2);

    // The centres opposite A, B and C; they stay.
    const std::string p1 = hilfsSchnitt(ablauf, grafikArt::punkt, x2, x3);
    // The centre opposite a corner is the crossing of the outer bisectors at the two other
    // corners, so p2 takes those at C and A.
    const std::string p2 = hilfsSchnitt(ablauf, grafikArt::punkt, x3, x1);
    const std::string p3 = hilfsSchnitt(ablauf, grafikArt::punkt, x1, x2);

    const std::string bc = hilfsSeite(ablauf, b, c);
    const std::string ca = hilfsSeite(ablauf, c, a);
    const std::string ab = hilfsSeite(ablauf, a, b);
    // Each centre is dropped onto the side opposite its corner, where that excircle touches the
    // side itself and not its extension. For A(0,0), B(4,0), C(0,3) the centre p1 is (6,6), its
    // foot on BC is (2.4,1.2) and the radius is 6.
    const std::string y1 = hilfsSenkrechte(ablauf, bc, p1);
    const std::string y2 = hilfsSenkrechte(ablauf, ca, p2);
    const std::string y3 = hilfsSenkrechte(ablauf, ab, p3);
    const std::string t1 = hilfsSchnitt(ablauf, grafikArt::punkt, y1, bc);
    const std::string t2 = hilfsSchnitt(ablauf, grafikArt::punkt, y2, ca);
    const std::string t3 = hilfsSchnitt(ablauf, grafikArt::punkt, y3, ab);
    // The lines go only after all three touch points were tried, as each side and outer bisector
    // has been used by then. Names left empty by failed steps are passed to weg as well.
    for (const std::string* l : {&y2, &y3, &y1, &bc, &ca, &ab, &x1, &x2, &x3}) ablauf.weg(*l);

    const std::string k = kn.empty() ? "k" : kn;
    // The wished names join the prefix and the corner opposite the centre: with kn empty and
    // corners A, B, C they are kA, kB and kC. A circle whose centre or touch point is missing is
    // skipped, and the others are still tried.
    kreisUmDurch(ablauf, k + a, p1, t1);
    kreisUmDurch(ablauf, k + b, p2, t2);
    kreisUmDurch(ablauf, k + c, p3, t3);
    ablauf.weg(t1);
    ablauf.weg(t2);
    ablauf.weg(t3);
    ablauf.abschluss("Die Ankreis des Dreiecks " + dn + " wurden eingezeichnet.");
}

void genUmkreis(const std::string& ukn, const std::string& dn) {
    if (!istDreieck(dn)) {
        lok = false;
        message = "Der Umkreis zu einem Dreieck " + dn + " konnte nicht erzeugt werden.";
        return;
    }
    const Dreieck d = dreieckListe.at(dn);
    const auto [pa, pb, pc] = d.eckPunkte();
    const std::string keinKreis =
        "Die Ecken des Dreiecks " + dn + " liegen auf einer Geraden, daher hat es keinen Umkreis.";
    // Collinear corners give no circle, and the program goes on.
    if (konstruktion::kollinearG(pa.ort(), pb.ort(), pc.ort())) return nichtsGemacht(keinKreis);
    // This is the name the circle is expected to get; the step below still receives ukn itself.
    const std::string name = nameErlaubt(ukn) ? ukn : empfohlenerName(grafikArt::kreis);
    // The count is taken before the step, so that a circle registered under a name other than the
    // expected one is still recognised as success by the grown list.
    const size_t kreise = kreisListe.size();
    bau::Schrittfolge ablauf;
    // The three corners are passed as one comma-separated text, such as "A,B,C".
    ablauf.schritt([&] { genKreisDurch3(ukn, d.eck1 + "," + d.eck2 + "," + d.eck3); },
                   [&] { return istKreis(name) || kreisListe.size() > kreise; }, keinKreis);
    ablauf.abschluss();
}

}  // namespace zw
