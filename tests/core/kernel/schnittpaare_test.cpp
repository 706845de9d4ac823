/*
 * Drives genSchnittpunkte with one table of rows and checks each result by the same steps.
 * faelle() lists the rows, the instantiation at the end turns each into a test of its own, and the
 * test body calls the row's aufbau to put its figures into the kernel's global tables. The body
 * then notes which names exist, runs the command and takes the names that have come since as its
 * result. lok and message are global too, so they are reset between setup and command.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>

#include "figuren.h"
#include "support/fixture.h"

using namespace zw;
using namespace zw::test;

// Every pair of figure kinds through the intersection command: crossing, touching, disjoint, parallel
// or concentric, identical, and cases just inside and just outside the tolerance. On every row each new
// point must lie on both figures, and nothing but the result points may be left behind.
namespace {

// The rows fill this struct by position, so a member inserted in the middle would shift the values
// of the whole table. Only the last three members have defaults and can be left off, from the end
// backwards: a row that lists punkte must also spell out lok and meldung, with std::nullopt where
// the message does not matter.
struct Fall {
    std::string titel;
    // A function rather than finished figures, because the rows are built when the tests are
    // registered, before any test body runs. The figures must come into being inside the running
    // test, in the tables its fixture has set up.
    std::function<void()> aufbau;
    // Handed to the command in this order. Several pairs appear both ways round, and "Gerade
    // kreuzt Kreis" and "Gerade vor Kreis" even expect the same sentence. A cluster is cut only as
    // o1; as o2 it is refused with keinSchnitt.
    std::string o1, o2;
    // "S" gives the names S and S2, "P,Q" names both points, and "_" marks a point that is
    // reported but not kept, so "_,T" leaves one new point. For triangles, polygons and clusters
    // the wish is only a stem: the line g1 in a cluster yields Sg1 and Sg12.
    std::string snamen;
    // Counted by name, not by position: a corner belongs to two sides and yields a point for each.
    // The line through corner A of d therefore counts 2. Triangle d with itself counts 6: of the 9
    // pairs of sides, 3 are a side with itself, which is parallel and gives nothing, and the other
    // 6 meet in a corner.
    int anzahl;                         // new points
    // A plain miss leaves lok true, so that a run goes on. False is expected for two lines without
    // a single crossing point, for an undefined object, for a degenerate ray and for a degenerate
    // segment against a circle. The same kind of segment against a ray is only a miss.
    bool lok = true;
    // std::nullopt means the message is not checked. The empty text is a real expectation: the
    // command must end without a report, as it does in the rows where a line, a segment or a
    // circle meets a triangle or polygon.
    std::optional<std::string> meldung = std::nullopt;
    // Need not be complete, since anzahl holds the total: "Klumpen und Kreis" makes four points
    // and lists two of them here.
    std::vector<std::pair<std::string, Vektor>> punkte = {};  // exact names and positions
};

// Test names print the row's title, not its bytes.
void PrintTo(const Fall& f, std::ostream* os) { *os << f.titel; }

// Expected where the kinds have no intersection, including a cluster in second place; lok stays
// true there, unlike for an unknown name. The text is compared character for character with
// message, so it may change only together with the kernel's sentence.
const std::string keinSchnitt =
    "Die zu schneidenden Objekte müssen bisher definierte Kreise, Strecken, Geraden, Dreiecke odeer Polygone sein.";

// Unit circle k about the origin; triangle d A(0,0) B(4,0) C(0,4); square p (0,0) (4,0) (4,4) (0,4).
void einheitskreis() { kreis("k", 0, 0, 1); }
// A point on a side of d is named after the opposite corner. The line x = 1 meets BC, where x + y
// = 4, at (1, 3), which becomes SdA, and AB at (1, 0), which becomes SdC.
void dreieckD() { dreieck("d", {{0, 0}, {4, 0}, {0, 4}}); }
// For lines and rays the sides count from 1, beginning with (0,0)-(4,0): y = 0.5 meets the second
// side in S2 = (4, 0.5) and the fourth in S4 = (0, 0.5). A segment along the same path gets S0 and
// S1 instead, a count of the hits from 0. The line y = 0 is parallel to the side it lies on, so
// only the neighbouring sides give points, at (4, 0) and (0, 0).
void quadratP() { polygon("p", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}); }

// The near misses fix how strict each pair is. Two lines are parallel up to a cross term of 1e-6,
// so 5e-7 gives no point and 2e-6 gives one. Elsewhere tiny gaps count: a line at 2 + 1e-12 misses
// a segment ending at 2, and circles 1e-9 apart do not touch, although kreisLage calls a gap of
// 5e-8 touching. Just inside, two separate points are expected: a line at 1 - 1e-9 cuts the unit
// circle with a half chord of about sqrt(2e-9) = 4.5e-5.
std::vector<Fall> faelle() {
    return {
        // ---- line, line
        {"Geraden kreuzen", [] { gerade("g", 1, 1, 2); gerade("h", 0, 1, 0); }, "g", "h", "S", 1, true,
         "Der Schnittpunkt S der Geraden g und h wurde definiert.", {{"S", {2, 0}}}},
        {"Geraden parallel", [] { gerade("g", 0, 1, 0); gerade("h", 0, 1, 1); }, "g", "h", "S", 0, false,
         "Der Schnittpunkt S der Geraden g und h konnte nicht definiert werden."},
        {"Geraden identisch", [] { gerade("g", 1, -1, 0); gerade("h", 2, -2, 0); }, "g", "h", "S", 0, false},
        {"Geraden fast parallel, innerhalb", [] { gerade("g", 0, 1, 0); gerade("h", 5e-7, 1, 1); }, "g", "h", "S", 0,
         false},
        {"Geraden fast parallel, ausserhalb", [] { gerade("g", 0, 1, 0); gerade("h", 2e-6, 1, 1); }, "g", "h", "S", 1},

        // ---- line, segment
        {"Gerade kreuzt Strecke", [] { strecke("s", 0, 0, 2, 0); gerade("g", 1, 0, 1); }, "g", "s", "S", 1, true,
         "Die Die Strecke s schneidet die Gerade g im Punkt S. ", {{"S", {1, 0}}}},
        {"Strecke vor Gerade", [] { strecke("s", 0, 0, 2, 0); gerade("g", 1, 0, 1); }, "s", "g", "S", 1, true,
         std::nullopt, {{"S", {1, 0}}}},
        {"Gerade durch Streckenende", [] { strecke("s", 0, 0, 2, 0); gerade("g", 1, 0, 2); }, "g", "s", "S", 1, true,
         std::nullopt, {{"S", {2, 0}}}},
        {"Gerade knapp hinter Streckenende", [] { strecke("s", 0, 0, 2, 0); gerade("g", 1, 0, 2 + 1e-12); }, "g", "s",
         "S", 0, true, "Die Strecke  s und die Gerade g schneiden sich nicht."},
        {"Gerade parallel zu Strecke", [] { strecke("s", 0, 0, 2, 0); gerade("g", 0, 1, 1); }, "g", "s", "S", 0, true,
         "Die Strecke s und die Gerade g verlaufen parallel."},
        {"Strecke liegt auf Gerade", [] { strecke("s", 0, 0, 2, 0); gerade("g", 0, 1, 0); }, "g", "s", "S", 0, true,
         "Die Strecke s und die Gerade g verlaufen parallel."},

        // ---- line, ray
        {"Gerade kreuzt Strahl", [] { strahl("r", 0, 0, 1, 0); gerade("g", 1, 0, 2); }, "r", "g", "S", 1, true,
         std::nullopt, {{"S", {2, 0}}}},
        {"Gerade vor Strahl", [] { strahl("r", 0, 0, 1, 0); gerade("g", 1, 0, 2); }, "g", "r", "S", 1, true,
         std::nullopt, {{"S", {2, 0}}}},
        {"Gerade durch Strahlanfang", [] { strahl("r", 0, 0, 1, 0); gerade("g", 1, 0, 0); }, "r", "g", "S", 1, true,
         std::nullopt, {{"S", {0, 0}}}},
        {"Gerade knapp hinter Strahlanfang", [] { strahl("r", 0, 0, 1, 0); gerade("g", 1, 0, -1e-9); }, "r", "g",
         "S", 0, true, "Der Strahl r und g haben keinen gemeinsamen Punkt."},
        {"Gerade parallel zu Strahl", [] { strahl("r", 0, 0, 1, 0); gerade("g", 0, 1, 1); }, "r", "g", "S", 0, true,
         "Der Strahl r und g haben keinen gemeinsamen Punkt."},
        {"Strahl liegt auf Gerade", [] { strahl("r", 0, 0, 1, 0); gerade("g", 0, 1, 0); }, "r", "g", "S", 0, true},

        // ---- line, circle
        {"Gerade kreuzt Kreis", [] { einheitskreis(); gerade("g", 0, 1, 0); }, "k", "g", "S", 2, true,
         "Die Gerade g schneidet den Kreis k in den Punkten S = (-1.00,0.00) und S2 = (1.00,0.00).",
         {{"S", {-1, 0}}, {"S2", {1, 0}}}},
        {"Gerade vor Kreis", [] { einheitskreis(); gerade("g", 0, 1, 0); }, "g", "k", "S", 2, true,
         "Die Gerade g schneidet den Kreis k in den Punkten S = (-1.00,0.00) und S2 = (1.00,0.00)."},
        {"Gerade beruehrt Kreis", [] { einheitskreis(); gerade("g", 1, 0, 1); }, "k", "g", "T", 1, true,
         "Die Gerade g berührt den Kreis k im Punkte T = (1.00,0.00).", {{"T", {1, 0}}}},
        {"Gerade knapp neben Kreis", [] { einheitskreis(); gerade("g", 0, 1, 1 + 1e-12); }, "k", "g", "S", 0, true,
         "Die Gerade schneidet den Kreis nicht."},
        {"Gerade knapp im Kreis", [] { einheitskreis(); gerade("g", 0, 1, 1 - 1e-9); }, "k", "g", "S", 2},
        {"Gerade meidet Kreis", [] { einheitskreis(); gerade("g", 0, 1, 2); }, "k", "g", "S", 0, true,
         "Die Gerade schneidet den Kreis nicht."},
        {"Gerade Kreis mit _ und T", [] { einheitskreis(); gerade("g", 0, 1, 0); }, "k", "g", "_,T", 1, true,
         "Die Gerade g schneidet den Kreis k in den Punkten _ und T = (1.00,0.00).", {{"T", {1, 0}}}},
        {"Gerade Kreis nur _", [] { einheitskreis(); gerade("g", 0, 1, 0); }, "k", "g", "_", 0, true,
         "Die Gerade g schneidet den Kreis k in den Punkten _ und _ ."},

        // ---- line, triangle
        {"Gerade kreuzt Dreieck", [] { dreieckD(); gerade("g", 1, 0, 1); }, "g", "d", "S", 2, true, "",
         {{"SdA", {1, 3}}, {"SdC", {1, 0}}}},
        {"Dreieck vor Gerade", [] { dreieckD(); gerade("g", 1, 0, 1); }, "d", "g", "S", 2, true, "",
         {{"SdA", {1, 3}}, {"SdC", {1, 0}}}},
        {"Gerade beruehrt Dreiecksecke", [] { dreieckD(); gerade("g", 1, 1, 0); }, "g", "d", "S", 2, true, "",
         {{"SdB", {0, 0}}, {"SdC", {0, 0}}}},
        {"Gerade meidet Dreieck", [] { dreieckD(); gerade("g", 1, 0, 5); }, "g", "d", "S", 0, true, ""},
        {"Gerade knapp neben Dreieck", [] { dreieckD(); gerade("g", 1, 0, 4 + 1e-12); }, "g", "d", "S", 0},
        {"Gerade auf Dreiecksseite", [] { dreieckD(); gerade("g", 0, 1, 0); }, "g", "d", "S", 2, true, "",
         {{"SdA", {4, 0}}, {"SdB", {0, 0}}}},

        // ---- line, polygon
        {"Gerade kreuzt Polygon", [] { quadratP(); gerade("g", 0, 1, 0.5); }, "g", "p", "S", 2, true, "",
         {{"S2", {4, 0.5}}, {"S4", {0, 0.5}}}},
        {"Polygon vor Gerade", [] { quadratP(); gerade("g", 0, 1, 0.5); }, "p", "g", "S", 2},
        {"Gerade meidet Polygon", [] { quadratP(); gerade("g", 0, 1, 5); }, "g", "p", "S", 0, true, ""},
        {"Gerade auf Polygonseite", [] { quadratP(); gerade("g", 0, 1, 0); }, "g", "p", "S", 2, true, "",
         {{"S2", {4, 0}}, {"S4", {0, 0}}}},

        // ---- segment, segment
        {"Strecken kreuzen", [] { strecke("s", 0, 0, 2, 0); strecke("t", 1, -1, 1, 1); }, "s", "t", "S", 1, true,
         "Die Die Strecken  s und t schneiden sich in einem Punkt S. ", {{"S", {1, 0}}}},
        {"Strecken mit gemeinsamem Ende", [] { strecke("s", 0, 0, 2, 0); strecke("t", 2, 0, 2, 2); }, "s", "t", "S",
         1, true, std::nullopt, {{"S", {2, 0}}}},
        {"Strecken knapp getrennt", [] { strecke("s", 0, 0, 2, 0); strecke("t", 1, 1e-9, 1, 1); }, "s", "t", "S", 0,
         true, "Die Strecken  s und t schneiden sich nicht."},
        {"Strecken parallel", [] { strecke("s", 0, 0, 2, 0); strecke("t", 0, 1, 2, 1); }, "s", "t", "S", 0, true,
         "Die Strecken s und t verlaufen parallel oder mindestens eine von ihnen ist ausgeartet."},
        {"Strecke mit sich selbst", [] { strecke("s", 0, 0, 2, 0); }, "s", "s", "S", 0, true,
         "Die Strecken s und s verlaufen parallel oder mindestens eine von ihnen ist ausgeartet."},

        // ---- segment, ray
        {"Strahl kreuzt Strecke", [] { strahl("r", 0, 0, 1, 0); strecke("s", 2, -1, 2, 1); }, "s", "r", "S", 1, true,
         std::nullopt, {{"S", {2, 0}}}},
        {"Strecke hinter Strahl", [] { strahl("r", 0, 0, 1, 0); strecke("s", -2, -1, -2, 1); }, "r", "s", "S", 0,
         true, "Der Strahl r und s haben keinen gemeinsamen Punkt."},
        {"Strahl trifft Streckenverlaengerung", [] { strahl("r", 0, 0, 1, 0); strecke("s", 2, 1, 2, 3); }, "r", "s",
         "S", 0},
        {"Strecke auf Strahl", [] { strahl("r", 0, 0, 1, 0); strecke("s", 2, 0, 3, 0); }, "r", "s", "S", 0},
        {"Strecke zum Punkt ausgeartet am Strahl", [] { strahl("r", 0, 0, 1, 0); strecke("s", 2, 0, 2, 0); }, "r",
         "s", "S", 0, true, "Der Strahl r und s haben keinen gemeinsamen Punkt."},

        // ---- segment, circle
        {"Strecke kreuzt Kreis zweimal", [] { einheitskreis(); strecke("s", -2, 0, 2, 0); }, "s", "k", "P", 2, true,
         "Die Strecke s schneidet den Kreis k in den Punkten P und P2.", {{"P", {-1, 0}}, {"P2", {1, 0}}}},
        {"Kreis vor Strecke", [] { einheitskreis(); strecke("s", -2, 0, 2, 0); }, "k", "s", "P", 2, true,
         std::nullopt, {{"P", {-1, 0}}, {"P2", {1, 0}}}},
        {"Strecke vom Mittelpunkt", [] { einheitskreis(); strecke("s", 0, 0, 2, 0); }, "s", "k", "P", 1, true,
         "Die Strecke s schneidet  den Kreis k im Punkte P.", {{"P", {1, 0}}}},
        {"Strecke beruehrt Kreis", [] { einheitskreis(); strecke("s", -2, 1, 2, 1); }, "s", "k", "P", 1, true,
         "Die Strecke s berührt  den Kreis k im Punkte P.", {{"P", {0, 1}}}},
        // A segment touches a circle as its carrier line does, exactly: 4e-7 above it, it misses.
        {"Strecke knapp ueber dem Kreis", [] { einheitskreis(); strecke("s", -2, 1 + 4e-7, 2, 1 + 4e-7); },
         "s", "k", "P", 0, true, "Die Strecke s (und auch ihre Verlängerung) schneidet den Kreis k nicht."},
        {"Strecke knapp unter dem Beruehrpunkt", [] { einheitskreis(); strecke("s", -2, 1 - 4e-7, 2, 1 - 4e-7); },
         "s", "k", "P", 2},
        {"Strecke knapp ausserhalb der Toleranz", [] { einheitskreis(); strecke("s", -2, 1 + 1.6e-6, 2, 1 + 1.6e-6); },
         "s", "k", "P", 0, true, "Die Strecke s (und auch ihre Verlängerung) schneidet den Kreis k nicht."},
        {"Strecke knapp innen ausserhalb der Toleranz", [] { einheitskreis(); strecke("s", -2, 1 - 1.6e-6, 2, 1 - 1.6e-6); },
         "s", "k", "P", 2},
        {"Verlaengerung beruehrt Kreis", [] { einheitskreis(); strecke("s", 2, 1, 4, 1); }, "s", "k", "P", 0, true,
         "Die Verlängerung der Strecke s berührt zwar den Kreis k, aber die Strecke selbst hat mit dem Kreis keine "
         "gemeinsamen Punkte."},
        {"Strecke im Kreis", [] { einheitskreis(); strecke("s", -0.5, 0, 0.5, 0); }, "s", "k", "P", 0, true,
         "Die Strecke s schneidet den Kreis k nicht. Dazu müsste sie verlängert werden."},
        {"Strecke zum Punkt ausgeartet am Kreis", [] { einheitskreis(); strecke("s", 1, 0, 1, 0); }, "s", "k", "P", 0,
         false, "Die Strecke s ist zu einem Punkt ausgeartet und kann den Kreis k nicht schneiden."},

        // ---- segment, triangle
        {"Strecke kreuzt Dreieck", [] { dreieckD(); strecke("s", -1, 1, 5, 1); }, "s", "d", "S", 2, true, "",
         {{"SdA", {3, 1}}, {"SdB", {0, 1}}}},
        {"Dreieck vor Strecke", [] { dreieckD(); strecke("s", -1, 1, 5, 1); }, "d", "s", "S", 2, true, "",
         {{"SdA", {3, 1}}, {"SdB", {0, 1}}}},
        {"Strecke endet auf Dreiecksseite", [] { dreieckD(); strecke("s", 1, -1, 1, 0); }, "s", "d", "S", 1, true, "",
         {{"SdC", {1, 0}}}},
        {"Strecke meidet Dreieck", [] { dreieckD(); strecke("s", 5, 5, 6, 6); }, "s", "d", "S", 0, true, ""},

        // ---- segment, polygon
        {"Strecke kreuzt Polygon", [] { quadratP(); strecke("s", -1, 0.5, 5, 0.5); }, "s", "p", "S", 2, true, "",
         {{"S0", {4, 0.5}}, {"S1", {0, 0.5}}}},
        {"Polygon vor Strecke", [] { quadratP(); strecke("s", -1, 0.5, 5, 0.5); }, "p", "s", "S", 2},
        {"Strecke im Polygon", [] { quadratP(); strecke("s", 1, 1, 2, 2); }, "s", "p", "S", 0, true, ""},

        // ---- ray, ray
        {"Strahlen kreuzen", [] { strahl("r", 0, 0, 1, 0); strahl("q", 2, -2, 2, -1); }, "r", "q", "S", 1, true,
         std::nullopt, {{"S", {2, 0}}}},
        {"Strahlen kreuzen hinter Anfang", [] { strahl("r", 0, 0, 1, 0); strahl("q", -2, -2, -2, -1); }, "r", "q",
         "S", 0, true, "Der Strahl r und q haben keinen gemeinsamen Punkt."},
        {"Strahlen auf einer Geraden", [] { strahl("r", 0, 0, 1, 0); strahl("q", 3, 0, 2, 0); }, "r", "q", "S", 0},
        {"Strahl mit sich selbst", [] { strahl("r", 0, 0, 1, 0); }, "r", "r", "S", 0},
        {"Strahl ausgeartet", [] { strahl("r", 0, 0, 1, 0); strahl("q", 3, 3, 3, 3); }, "r", "q", "S", 0, false,
         "Der Strahl q ist ausgeartet: sein Anfangspunkt und sein Richtungspunkt fallen zusammen."},

        // ---- ray, circle
        {"Strahl aus dem Kreis", [] { einheitskreis(); strahl("r", 0, 0, 1, 0); }, "r", "k", "S", 1, true,
         std::nullopt, {{"S", {1, 0}}}},
        {"Strahl durch den Kreis", [] { einheitskreis(); strahl("r", -2, 0, -1, 0); }, "k", "r", "P", 2, true,
         std::nullopt, {{"P", {-1, 0}}, {"P2", {1, 0}}}},
        {"Strahl durch den Kreis, zwei Namen", [] { einheitskreis(); strahl("r", -2, 0, -1, 0); }, "r", "k", "P,Q", 2,
         true, std::nullopt, {{"P", {-1, 0}}, {"Q", {1, 0}}}},
        {"Strahl vom Kreis weg", [] { einheitskreis(); strahl("r", 2, 0, 3, 0); }, "r", "k", "S", 0, true,
         "Der Strahl r und k haben keinen gemeinsamen Punkt."},
        {"Strahl beruehrt Kreis", [] { einheitskreis(); strahl("r", 1, -2, 1, -1); }, "r", "k", "S", 1, true,
         std::nullopt, {{"S", {1, 0}}}},
        {"Strahl knapp neben Kreis", [] { einheitskreis(); strahl("r", 1 + 1e-12, -2, 1 + 1e-12, -1); }, "r", "k", "S",
         0},
        {"Strahl durch den Kreis als _", [] { einheitskreis(); strahl("r", -2, 0, -1, 0); }, "r", "k", "_", 0},

        // ---- ray, triangle
        {"Strahl aus dem Dreieck", [] { dreieckD(); strahl("r", 1, 1, 2, 1); }, "r", "d", "S", 1, true, std::nullopt,
         {{"SdA", {3, 1}}}},
        {"Strahl durch Dreiecksecke", [] { dreieckD(); strahl("r", -1, -1, 0, 0); }, "d", "r", "S", 3, true,
         std::nullopt, {{"SdA", {2, 2}}, {"SdB", {0, 0}}, {"SdC", {0, 0}}}},
        {"Strahl meidet Dreieck", [] { dreieckD(); strahl("r", 5, 5, 6, 6); }, "r", "d", "S", 0, true,
         "Der Strahl r und d haben keinen gemeinsamen Punkt."},

        // ---- ray, polygon
        {"Strahl quer durch Polygon", [] { quadratP(); strahl("r", -1, 0.5, 0, 0.5); }, "r", "p", "S", 2, true,
         std::nullopt, {{"S2", {4, 0.5}}, {"S4", {0, 0.5}}}},
        {"Strahl vom Polygon weg", [] { quadratP(); strahl("r", 5, 0.5, 6, 0.5); }, "p", "r", "S", 0, true,
         "Der Strahl r und p haben keinen gemeinsamen Punkt."},

        // ---- circle, circle
        {"Kreise kreuzen", [] { einheitskreis(); kreis("h", 1, 0, 1); }, "k", "h", "S", 2, true,
         "Die Kreise schneiden sich in den Punkten S = (0.50,-0.87) und S2 = (0.50,0.87)."},
        {"Kreise beruehren aussen", [] { einheitskreis(); kreis("h", 4, 0, 3); }, "k", "h", "S", 1, true,
         "Die Kreise berühren sich im Punkte S = (1.00,0.00).", {{"S", {1, 0}}}},
        {"Kreise beruehren innen", [] { kreis("k", 0, 0, 2); kreis("h", 1, 0, 1); }, "k", "h", "S", 1, true,
         "Die Kreise berühren sich im Punkte S = (2.00,0.00).", {{"S", {2, 0}}}},
        {"Kreise knapp getrennt", [] { einheitskreis(); kreis("h", 2 + 1e-9, 0, 1); }, "k", "h", "S", 0, true,
         "Die Kreise haben keine gemeinsamen Punkte."},
        {"Kreise knapp ueberlappend", [] { einheitskreis(); kreis("h", 2 - 1e-9, 0, 1); }, "k", "h", "S", 2},
        {"Kreise getrennt", [] { einheitskreis(); kreis("h", 3, 0, 1); }, "k", "h", "S", 0, true,
         "Die Kreise haben keine gemeinsamen Punkte."},
        {"Kreise konzentrisch", [] { einheitskreis(); einkreisen(Kreis("h", "kM", 2)); }, "k", "h", "S", 0, true,
         "Die Kreise haben keine gemeinsamen Punkte."},
        {"Kreise identisch", [] { einheitskreis(); einkreisen(Kreis("h", "kM", 1)); }, "h", "k", "S", 0, true,
         "Die Kreise h und k sind identisch ."},

        // ---- circle, triangle
        {"Kreis kreuzt Dreieck", [] { dreieckD(); einheitskreis(); }, "k", "d", "S", 2, true, "",
         {{"SdB", {0, 1}}, {"SdC", {1, 0}}}},
        {"Kreis meidet Dreieck", [] { dreieckD(); kreis("k", 10, 10, 1); }, "d", "k", "S", 0, true, ""},
        {"Kreis beruehrt Dreiecksseite", [] { dreieckD(); kreis("k", 2, -1, 1); }, "d", "k", "S", 1, true, "",
         {{"SdC", {2, 0}}}},

        // ---- circle, polygon
        {"Kreis kreuzt Polygonseite zweimal", [] { quadratP(); kreis("k", 2, 0, 1); }, "p", "k", "S", 2, true, "",
         {{"S1", {1, 0}}, {"S12", {3, 0}}}},
        {"Kreis im Polygon", [] { quadratP(); kreis("k", 2, 2, 1); }, "k", "p", "S", 0, true, ""},

        // ---- triangle, triangle
        // side BC of d (opposite dA) meets side eA-eB (opposite eC) and side eC-eA (opposite eB)
        {"Dreiecke kreuzen", [] { dreieckD(); dreieck("e", {{1, 1}, {5, 1}, {1, 5}}); }, "d", "e", "S", 2, true, "",
         {{"SdAeC", {3, 1}}, {"SdAeB", {1, 3}}}},
        {"Dreiecke getrennt", [] { dreieckD(); dreieck("e", {{10, 10}, {11, 10}, {10, 11}}); }, "d", "e", "S", 0, true,
         ""},
        {"Dreieck mit sich selbst", [] { dreieckD(); }, "d", "d", "S", 6, true, ""},

        // ---- triangle, polygon
        {"Dreieck kreuzt Polygon", [] { dreieckD(); polygon("q", {{1, 1}, {5, 1}, {5, 5}, {1, 5}}); }, "q", "d", "S",
         2, true, ""},
        {"Dreieck im Polygon", [] { dreieck("d", {{1, 1}, {2, 1}, {1, 2}}); quadratP(); }, "d", "p", "S", 0, true, ""},

        // ---- polygon, polygon
        {"Polygone kreuzen", [] { quadratP(); polygon("q", {{2, 2}, {6, 2}, {6, 6}, {2, 6}}); }, "p", "q", "S", 2,
         true, "", {{"S00", {4, 2}}, {"S01", {2, 4}}}},
        {"Polygone getrennt", [] { quadratP(); polygon("q", {{10, 10}, {11, 10}, {11, 11}}); }, "p", "q", "S", 0},

        // ---- cluster with every kind
        {"Klumpen und Kreis", [] { gerade("g1", 0, 1, 0); kreis("k2", 1, 0, 1); klumpen("kl", {"k2", "g1"}); einheitskreis(); },
         "kl", "k", "S", 4, true, "Die Kreise schneiden sich in den Punkten Sk2 = (0.50,-0.87) und Sk22 = (0.50,0.87).",
         {{"Sg1", {-1, 0}}, {"Sg12", {1, 0}}}},
        {"Klumpen und Gerade", [] { gerade("g1", 0, 1, 0); kreis("k2", 0, 0, 1); klumpen("kl", {"g1", "k2"}); gerade("h", 1, 0, 0.5); },
         "kl", "h", "S", 3},
        {"Klumpen und Strecke", [] { strecke("s1", 0, -1, 0, 1); klumpen("kl", {"s1"}); strecke("t", -1, 0, 1, 0); },
         "kl", "t", "S", 1, true, std::nullopt, {{"Ss1", {0, 0}}}},
        {"Klumpen und Strahl", [] { gerade("g1", 1, 0, 2); klumpen("kl", {"g1"}); strahl("r", 0, 0, 1, 0); }, "kl", "r",
         "S", 1, true, std::nullopt, {{"Sg1", {2, 0}}}},
        {"Klumpen und Dreieck", [] { gerade("g1", 1, 0, 1); klumpen("kl", {"g1"}); dreieckD(); }, "kl", "d", "S", 2},
        {"Klumpen und Polygon", [] { gerade("g1", 0, 1, 0.5); klumpen("kl", {"g1"}); quadratP(); }, "kl", "p", "S", 2},
        {"Klumpen im Klumpen", [] { gerade("g1", 1, 0, 0.5); klumpen("innen", {"g1"}); klumpen("kl", {"innen"}); einheitskreis(); },
         "kl", "k", "S", 2},
        // A pair that has no crossing makes nothing, says why and lets a run go on.
        {"Leerer Klumpen", [] { klumpen("kl", {}); einheitskreis(); }, "kl", "k", "S", 0, true,
         "Der Klumpen kl ist leer; es wurde nichts geschnitten."},
        {"Klumpen als zweite Figur", [] { gerade("g1", 0, 1, 0); klumpen("kl", {"g1"}); einheitskreis(); }, "k", "kl",
         "S", 0, true, keinSchnitt},
        {"Zwei Klumpen", [] { gerade("g1", 0, 1, 0); klumpen("kl", {"g1"}); klumpen("km", {"g1"}); }, "kl", "km", "S",
         0, true, keinSchnitt},
        {"Klumpen mit unbekannter Figur", [] { gerade("g1", 0, 1, 0); klumpen("kl", {"g1"}); }, "kl", "fehlt", "S", 0,
         false, "Beide Objekte müssen definiert sein!"},

        // ---- kinds without intersection, names without objects
        {"Punkt und Gerade", [] { punkt("P", 0, 0); gerade("g", 0, 1, 0); }, "P", "g", "S", 0, true, keinSchnitt},
        {"Strahl und Punkt", [] { strahl("r", 0, 0, 1, 0); }, "r", "rA", "S", 0, true, keinSchnitt},
        {"Unbekanntes Objekt", [] { gerade("g", 0, 1, 0); }, "g", "fehlt", "S", 0, false,
         "Beide Objekte müssen definiert sein!"},
    };
}

// Joins the kernel fixture with the row as parameter, so SetUp of ZwTest runs for each row and no
// row builds on the figures of another.
class Schnittpaare : public ZwTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(Schnittpaare, PunkteLiegenAufBeidenFiguren) {
    const Fall& f = GetParam();
    // Must come before the snapshot of names, otherwise the row's own figures and their corner
    // points would count as results of the command.
    f.aufbau();
    const std::set<std::string> vorher = alleNamen();
    // The sizes are taken from the tables themselves, as a second check beside the names: a side
    // or carrier line that the command adds and forgets shows up here whatever alleNamen reports.
    const size_t strecken = streckenListe.size(), geraden = geradenListe.size();
    // Set after aufbau, so that what is read below comes from the command. Rows that expect an
    // empty message or a true lok would otherwise depend on what the setup left there.
    lok = true;
    message = "";
    genSchnittpunkte(f.snamen, f.o1, f.o2);

    const std::vector<std::string> neu = neueNamen(vorher);
    for (const std::string& n : neu) {
        // ASSERT ends the row at once, because pos(n) below has a meaning only for a point.
        ASSERT_TRUE(istPunkt(n)) << n << " ist kein Punkt";
        // This also covers rows that list no positions: the six points of "Dreieck mit sich
        // selbst" are checked only here and by their number.
        EXPECT_TRUE(liegtAuf(pos(n), f.o1)) << n << " nicht auf " << f.o1;
        EXPECT_TRUE(liegtAuf(pos(n), f.o2)) << n << " nicht auf " << f.o2;
    }
    EXPECT_EQ(static_cast<int>(neu.size()), f.anzahl);
    EXPECT_EQ(lok, f.lok);
    // The guard is required: dereferencing an empty optional is undefined behaviour.
    if (f.meldung) {
        EXPECT_EQ(message, *f.meldung);
    }
    for (const auto& [n, v] : f.punkte) {
        // A missing name stops the row here, before its position is asked for. The count above can
        // still be right in that case, when the command made the point under another name.
        ASSERT_TRUE(istPunkt(n)) << n;
        EXPECT_NEAR(pos(n).x1, v.x1, 1e-12) << n;
        EXPECT_NEAR(pos(n).x2, v.x2, 1e-12) << n;
    }
    // no scratch point, temporary side or carrier line is left behind
    EXPECT_FALSE(istPunkt("_"));
    // "_2" is the name a second point gets from the wish "_", just as "S" leads to S2. Looking
    // into punktListe directly finds an entry even if its name is no longer registered.
    EXPECT_EQ(punktListe.count("_2"), 0u);
    EXPECT_EQ(streckenListe.size(), strecken);
    EXPECT_EQ(geradenListe.size(), geraden);
}

// Builds the last part of the test name from the row's title. GoogleTest accepts only letters,
// digits and underscores there and demands that the names differ, so two titles must not become
// equal once their other characters are replaced: "Geraden fast parallel, innerhalb" turns into
// Geraden_fast_parallel__innerhalb.
std::string titel(const ::testing::TestParamInfo<Fall>& info) {
    std::string t;
    // The cast matters because std::isalnum is undefined for negative values, which a plain char
    // can hold for bytes outside ASCII.
    for (char c : info.param.titel) t += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return t;
}

// faelle() is evaluated once, at registration, and ValuesIn keeps copies of the rows. A single row
// can be run with a filter on its name, such as
// AllePaare/Schnittpaare.PunkteLiegenAufBeidenFiguren/Geraden_kreuzen. A new case needs no more
// than another row in faelle() with a title of its own.
INSTANTIATE_TEST_SUITE_P(AllePaare, Schnittpaare, ::testing::ValuesIn(faelle()), titel);

}  // namespace
