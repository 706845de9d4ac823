/*
 * Drives the sequence generators and the number registrar past the largest double, about 1.8e308.
 * Inputs that still fit are stored first; a table then pairs each refused call with its exact
 * message. Afterwards the store must hold the same names and the same members as before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/abweisung.h"
#include "support/endlich.h"
#include "support/fixture.h"
#include "support/objekte.h"
#include "zirkelwerk.h"

using namespace zw;
using namespace zw::test;

namespace {

class Ueberlauf : public ZwTest {};

std::string folgeAbgewiesen(const std::string& name, int glied) {
    return "Die Rechnung ergibt keine endliche Zahl. Die Folge " + name + " wurde nicht eingetragen: ihr " +
           std::to_string(glied) + ". Glied wäre keine endliche Zahl.";
}

// Sequences whose members and numbers whose values run beyond the finite numbers are refused by the
// store, with the evaluator's sentence and the member that overflows; a sequence changed in place keeps
// its members.
TEST_F(Ueberlauf, FolgenUndZahlenUeberDieEndlichenZahlenHinaus) {
    genZahl("gross", "gross", 1.7e308);
    genZahl("schritt", "schritt", 1e308);
    genFolge("h", "1,2");
    lege(Zahlfolge("riesig", {1e200, 1.7e308}));
    // Taken after the inputs are stored, so a name added by a refused call shows up as a
    // difference.
    const std::size_t vorher = zw::index.size();
    // Geometric member n is start · ratio^(n−1): q reaches 2^1024 at member 1025, and w reaches
    // 10^310 at member 62.
    erwarteAbweisungen({
        {[] { genGeomFolge("q", "1100", "1", "2"); }, folgeAbgewiesen("q", 1025)},
        {[] { genGeomFolge("w", "100000", "100000", "100000"); }, folgeAbgewiesen("w", 62)},
        {[] { genArithFolge("a", "3", "gross", "schritt"); }, folgeAbgewiesen("a", 2)},
        {[] { genSummenFolge("s", "riesig", "riesig"); }, folgeAbgewiesen("s", 2)},
        {[] { genProduktFolge("p", "riesig", "riesig"); }, folgeAbgewiesen("p", 1)},
        {[] { genSummenFolge2("riesig", "riesig"); }, folgeAbgewiesen("riesig", 2)},
        {[] { genProduktFolge2("riesig", "gross"); }, folgeAbgewiesen("riesig", 1)},
        {[] { einformeln([] {
              Formel f("z");
              f.art = berechnung::zahl;
              // The product is infinite before the registrar sees it, so no evaluation takes part.
              f.zahlwert = 2 * 1.7e308;
              return f;
          }()); },
         "Die Rechnung ergibt keine endliche Zahl. Die Zahl z wurde nicht eingetragen."},
    });
    EXPECT_EQ(zw::index.size(), vorher);
    EXPECT_EQ(zahlfolgenListe.at("riesig").glieder, (std::vector<Genau>{1e200, 1.7e308}));
    EXPECT_EQ(ersteNichtEndlicheZahl(), "");
}

}  // namespace
