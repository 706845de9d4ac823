#include <string>

#include "constructions/constructions.h"
#include "constructions/zellenweise.h"
#include "kernel/konstruktoren.h"
#include "model/state.h"
#include "store/store.h"

namespace zw {

using konstruktion::finde;
using konstruktion::verweigere;

namespace {

// The three steps of a triangle construction: the corner an object belongs to and the two other
// corners, in the order the construction takes them.
struct Schritt {
    std::string ecke, p, q;
};

}  // namespace

void genDreiecksMittelsenkrechten(const std::string& mn, const std::string& dn) {
    const Dreieck* d = istDreieck(dn) ? finde(dreieckListe, dn) : nullptr;
    if (d == nullptr)
        return verweigere("Die Mittelsenkrechten in einem Dreieck " + dn + " konnten nicht ermittelt werden.");
    const auto [a, b, c] = d->eckenNamen();
    const Schritt schritte[3] = {{a, c, b}, {b, a, c}, {c, b, a}};
    // Each step runs whatever the steps before it gave; lok tells afterwards whether all went well,
    // and a bisector takes part in the circumcentre only if this command made it.
    bool allesGut = lok;
    bool gemacht[3] = {false, false, false};
    std::string linie[3];
    for (int i = 0; i < 3; ++i) {
        linie[i] = taufname(mn + schritte[i].ecke, grafikArt::gerade);
        lok = true;
        genMittelsenkrechte(linie[i], schritte[i].p, schritte[i].q);
        gemacht[i] = lok && istGerade(linie[i]);
        allesGut = allesGut && lok;
    }
    if (gemacht[0] && gemacht[1]) {
        lok = true;
        geradenSchnitt(taufname("M" + dn, grafikArt::punkt), linie[0], linie[1]);
        allesGut = allesGut && lok;
    }
    lok = allesGut;
}

void genDreiecksSchwerlinien(const std::string& sn, const std::string& dn) {
    const Dreieck* d = istDreieck(dn) ? finde(dreieckListe, dn) : nullptr;
    if (d == nullptr)
        return verweigere("Die Schwerlinien in einem Dreieck " + dn + " konnten nicht ermittelt werden.");
    const auto [a, b, c] = d->eckenNamen();
    const Schritt schritte[3] = {{b, a, c}, {c, b, a}, {a, c, b}};
    // All three midpoints come before the first median.
    std::string mitte[3];
    for (int i = 0; i < 3; ++i) {
        mitte[i] = "M" + schritte[i].ecke;
        if (verbrauchteNamen.count(mitte[i]) != 0 || !nameErlaubt(mitte[i]))
            mitte[i] = empfohlenerName(grafikArt::punkt);
        lok = true;
        genMittelPunkt(mitte[i], schritte[i].p, schritte[i].q);
        if (!lok) return;
    }
    for (int i = 0; i < 3; ++i) {
        std::string linie = sn + schritte[i].ecke;
        if (verbrauchteNamen.count(linie) != 0) linie = empfohlenerName(grafikArt::strecke);
        genStrecke(linie, schritte[i].ecke, mitte[i]);
        if (!lok) return;
    }
}

}  // namespace zw
