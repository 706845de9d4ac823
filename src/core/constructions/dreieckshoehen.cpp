/*
 * Builds a triangle's three angle bisectors with the incentre, and its three altitudes with their
 * feet and the orthocentre, out of simpler named constructions. Both functions copy the triangle
 * from dreieckListe and hand each construction to a Schrittfolge as an action, a check that the
 * wanted object is registered, and an error text. A step that needs earlier objects is tried only
 * when those came about, while the loops still go on to the other corners. The call to abschluss
 * comes last; an unknown triangle is refused before a Schrittfolge exists.
 */
#include <string>

#include "constructions/constructions.h"
#include "constructions/schrittfolge.h"
#include "model/state.h"
#include "store/store.h"

namespace zw {

void genDreiecksWinkelhalbierende(const std::string& wn, const std::string& dn) {
    if (!istDreieck(dn)) {
        lok = false;
        message = "Dreieck " + dn + " ist nicht bekannt.";
        return;
    }
    // The references below point into this local copy, so they stay valid whatever the steps do to
    // dreieckListe.
    const Dreieck d = dreieckListe.at(dn);
    const std::string& a = d.eck1;
    const std::string& b = d.eck2;
    const std::string& c = d.eck3;
    const std::string p = wn.empty() ? "w" : wn;
    // Leg point, vertex, leg point for the corners A, B and C in turn.
    const std::string winkel[3][3] = {{c, a, b}, {a, b, c}, {b, c, a}};
    bau::Schrittfolge ablauf;
    std::string linie[3];
    for (int i = 0; i < 3; ++i) {
        const std::string& p1 = winkel[i][0];
        const std::string& s = winkel[i][1];
        const std::string& p2 = winkel[i][2];
        // The name is settled before the step, so the incentre below is taken from the lines this run
        // made, also when the wished names are taken by an earlier run.
        const std::string n = taufname(p + s, grafikArt::gerade);
        const bool da = ablauf.schritt([&] { genWinkelhalbierende(n, p1, s, p2); }, [&] { return istGerade(n); },
                                       "Die Winkelhalbierende an der Ecke " + s + " des Dreiecks " + dn +
                                           " konnte nicht erzeugt werden.");
        // An entry left empty marks a bisector that failed; the incentre step tests for that.
        if (da) linie[i] = n;
    }
    // Two bisectors fix the incentre, since all three meet there, so a failure at the third corner
    // does not prevent it.
    if (!linie[0].empty() && !linie[1].empty()) {
        const std::string in = taufname("I", grafikArt::punkt);
        ablauf.schritt([&] { geradenSchnitt(in, linie[0], linie[1]); }, [&] { return istPunkt(in); },
                       "Der Inkreismittelpunkt des Dreiecks " + dn + " konnte nicht bestimmt werden.");
    }
    ablauf.abschluss();
}

void genDreiecksHoehen(const std::string& hnn, const std::string& dn) {
    if (!istDreieck(dn)) {
        message = "Des gibt kein Dreieck mit dem Namen " + dn + ".";
        lok = false;
        return;
    }
    const Dreieck d = dreieckListe.at(dn);
    // The first two corners are repeated so that k[i + 1] and k[i + 2] are the other two corners
    // without a modulo: for i = 2 they are k[3] = eck1 and k[4] = eck2. Side i thus lies opposite
    // corner i.
    const std::string k[5] = {d.eck1, d.eck2, d.eck3, d.eck1, d.eck2};
    bau::Schrittfolge ablauf;

    std::string seite[3];
    for (int i = 0; i < 3; ++i)
        seite[i] = ablauf.hilfsgerade([&](const std::string& n) { genGerade(n, k[i + 1], k[i + 2]); },
                                      "Die Seite " + k[i + 1] + k[i + 2] + " des Dreiecks " + dn +
                                          " ist keine Gerade.");

    std::string fuss[3];
    bool fussDa[3] = {false, false, false};
    for (int i = 0; i < 3; ++i) {
        // The name is settled even when the side is missing, because the closing text reads all
        // three.
        fuss[i] = nameErlaubt("F" + k[i]) ? "F" + k[i] : empfohlenerName(grafikArt::punkt);
        if (seite[i].empty()) continue;
        fussDa[i] = ablauf.schritt([&] { genLotFusspunkt(fuss[i], k[i], seite[i]); },
                                   [&] { return istPunkt(fuss[i]); },
                                   "Der Fußpunkt der Höhe von " + k[i] + " im Dreieck " + dn +
                                       " konnte nicht konstruiert werden.");
    }

    for (int i = 0; i < 3; ++i) {
        // The side has served once its foot was tried, and goes before the skip below so that a
        // failed foot does not leave it behind.
        ablauf.weg(seite[i]);
        // A segment may only end at a foot that exists.
        if (!fussDa[i]) continue;
        const std::string s = taufname(hnn + k[i], grafikArt::strecke);
        ablauf.schritt([&] { einstrecken(Strecke(s, k[i], fuss[i])); }, [&] { return istStrecke(s); },
                       "Die Höhe " + s + " im Dreieck " + dn + " konnte nicht erzeugt werden.");
    }

    const std::string h = nameErlaubt("H") ? "H" : empfohlenerName(grafikArt::punkt);
    // The altitudes are crossed as full lines, because in an obtuse triangle the orthocentre lies
    // off the segments. With A(0,0), B(4,0), C(-1,2) the segment from C ends at (-1,0), but the
    // crossing is at (-1,-2.5).
    if (fussDa[1] && fussDa[2]) {
        const std::string u1 = ablauf.hilfsgerade([&](const std::string& n) { genGerade(n, k[1], fuss[1]); },
                                                  "Die Höhe von " + k[1] + " im Dreieck " + dn +
                                                      " hat keine Richtung.");
        const std::string u2 = ablauf.hilfsgerade([&](const std::string& n) { genGerade(n, k[2], fuss[2]); },
                                                  "Die Höhe von " + k[2] + " im Dreieck " + dn +
                                                      " hat keine Richtung.");
        if (!u1.empty() && !u2.empty())
            ablauf.schritt([&] { geradenSchnitt(h, u1, u2); }, [&] { return istPunkt(h); },
                           "Der Höhenschnittpunkt des Dreiecks " + dn + " konnte nicht bestimmt werden.");
        ablauf.weg(u1);
        ablauf.weg(u2);
    }
    ablauf.abschluss("Die Höhen im Dreieck " + dn + ", ihre Fußpunkte " + fuss[0] + "," + fuss[1] + ", " + fuss[2] +
                     " und ihr Schnittpunkt " + h + " wurden eingezeichnet. ");
}

}  // namespace zw
