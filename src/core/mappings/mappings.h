#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "mappings/klumpen.h"
#include "model/enums.h"
#include "model/records.h"

// Mappings of the plane, the images of figures under them, and clusters built from figures.
namespace zw {

// ---- definitions of named mappings ------------------------------------------------------------
// Each registers the mapping under the name taufname gives neuname; the angle and factor texts are
// kept as typed. A defining object of the wrong kind refuses the line.
void defDrehung(const std::string& neuname, const std::string& zentrum, const std::string& wnkl);
void defStreckung(const std::string& neuname, const std::string& zentrum, const std::string& faktor);
void defSpiegelung(const std::string& neuname, const std::string& spiegel);
void defVerschiebung(const std::string& neuname, const std::string& vonPn, const std::string& bisPn);
void defScherung(const std::string& neuname, const std::string& vonPn, const std::string& zuPn,
                 const std::string& mitFixpunkt);
void defDrehstreckung(const std::string& neuname, const std::string& zentrum, const std::string& winkel,
                      const std::string& faktor);
void defStauchung(const std::string& neuname, const std::string& prallGerade, const std::string& faktor);

// ---- point mappings ---------------------------------------------------------------------------
// None of them registers the image. An angle or factor text is the name of a formula, a decimal number
// (exponent allowed, blanks around it ignored) or a formula text; it is read anew at every call. Every
// image is worked out in double-double from the double-double values of the point and of what defines
// the mapping; the point made carries that value.

// The number an angle or factor text stands for, in double-double. A text that is none of the three, a
// formula that fails or a value that is not finite: lok false, a German message naming the text, nothing
// returned. was is the word for the text in that message ("Winkel", "Faktor").
std::optional<Genau> abbildungsZahl(const std::string& text, const std::string& was);

// The cosine and sine of an angle in degrees, in double-double: exactly 0 and ±1 at the multiples of 90
// degrees. A loop maps many points by one angle, so the last angle's values are kept.
struct Winkelwerte {
    Genau cos;
    Genau sin;
};
Winkelwerte winkelwerte(const Genau& grad);
// The position p turned about z by the angle w (counter-clockwise) and stretched from z by the factor f:
// z + f·R(w)·(p − z).
GVektor drehStreckBild(const GVektor& p, const GVektor& z, const Winkelwerte& w, const Genau& f);
// The position p reflected in the line g: through the foot of its perpendicular, as far beyond it.
GVektor geradenSpiegelBild(const GVektor& p, const Gerade& g);
// The position weite along the line g from its position a, in double-double (1 along it where weite is
// not a positive number): with a, two positions whose images give the image of the line.
GVektor punktLaengs(const Gerade& g, const GVektor& a, double weite);

// The image of p under a rotation about z by the angle text ws (degrees, counter-clockwise) combined
// with a central stretch by the factor text faktor; named through taufname of tn. Registers nothing.
// An unreadable text or an image beyond the finite numbers: lok false with a German message and a point
// with the EMPTY name at p's position; a success leaves lok alone. Callers test the name (or lok).
Punkt punktDrehung(const Punkt& p, const Punkt& z, const std::string& ws, const std::string& tn,
                   const std::string& faktor);
// p moved towards the line g along its perpendicular, its distance multiplied by the factor text;
// named through taufname of tn. Fails like punktDrehung.
Punkt punktStauchung(const Punkt& p, const Gerade& g, const std::string& tn, const std::string& faktor);
// p moved by v; named by bildName of p's name.
Punkt punktVerschiebung(const Punkt& p, const GVektor& v, const std::string& tn);
Punkt punktVerschiebung(const Punkt& p, const Vektor& v, const std::string& tn);
// p reflected in the line g; named by bildName of p's name.
Punkt punktAnGeradeSpiegelung(const Punkt& p, const Gerade& g, const std::string& tn);
// p reflected in the point z; named by bildName of p's name; keeps p's display mode.
Punkt punktAnPunktSpiegelung(const Punkt& p, const Punkt& z, const std::string& tn);
// The position p inverted in the circle about m with radius r, worked at the power of two that brings
// the larger of |p − m| and r between 1 and 2, so that no square overflows or underflows. Nothing for a
// point that is one position with the centre (einOrt: within the share spiegelZentrum of the radius, or
// within the error of the values): its image would lie beyond every drawing. The image itself may lie
// beyond the numbers.
std::optional<GVektor> inversionsBild(const GVektor& p, const GVektor& m, const Genau& r);
// p inverted in the full circle of k; named by bildName of p's name. Nothing, with lok false and a
// message, for a point that inversionsBild refuses, an image beyond the numbers or a circle whose
// centre point is missing.
std::optional<Punkt> punktAnKreisSpiegelung(const Punkt& p, const Kreis& k, const std::string& tn);
// The name of an image of the object quelle when tn is not a usable unlocked name: quelle with "*"
// when at most two characters long and that name is free, else the kind's recommended name. An
// unlocked tn is taken after its object is deleted; when that deletion is refused, the recommended
// name is taken instead and lok is left as it was before.
std::string bildName(const std::string& quelle, grafikArt art, const std::string& tn);

// ---- similarity mappings taking one segment onto another -------------------------------------------

// The parameters kept for a similarity mapping (the kind is kept beside them), in double-double.
struct KombiAbbParameter {
    Genau faktor = Genau(1.0);
    GVektor verschiebung;
    Punkt zentrum;
    Gerade achse;
    // In degrees.
    Genau winkel = Genau(0.0);
};

// Both names are segments between registered points, each longer than 0.0001.
bool kombiAbbGeeignet(const std::string& s1n, const std::string& s2n);
// Expect two segments for which kombiAbbGeeignet holds.
KombiAbbParameter defGleichsinnigeAbbildung(const std::string& s1n, const std::string& s2n);
KombiAbbParameter defGegensinnigeAbbildung(const std::string& s1n, const std::string& s2n);
// Define and register the mapping; segments that are not suitable when the line runs: lok false and a
// German sentence, nothing registered.
void defGleichsinnigeAbb(const std::string& abbname, const std::string& s1n, const std::string& s2n);
void defGegensinnigeAbb(const std::string& abbname, const std::string& s1n, const std::string& s2n);
bool sindKongruentX(const std::string& dn1, const std::string& dn2);
bool sindOrientierungsgleich(const Dreieck& d1, const Dreieck& d2);
bool sindOrientierungsgleich(const std::string& dn1, const std::string& dn2);

// ---- images under a named mapping ------------------------------------------------------------------
// Each returns nothing, with lok false and a German message, when the image cannot be formed; then the
// image points it registered on the way are deleted again. The figure's name in a returned record is
// provisional.

// The image of p, unregistered. Either a new point with a provisional name or (for the fixed points of a
// shear) an existing point record handed back whole.
std::optional<Punkt> punktAbbildung(const Punkt& p, const std::string& abbn);
// The shear that fixes the line through f parallel to s1 − s and moves s to s1.
std::optional<Punkt> scherePunkt(const Punkt& s, const Punkt& s1, const Punkt& f, const Punkt& p);
std::optional<Punkt> hilfsPunktScherung(const Punkt& s, const Punkt& s1, const Punkt& f, const Punkt& p);
// These register the images of the defining points (named by bildName), each point once.
std::optional<Strecke> streckenAbbildung(const Strecke& s, const std::string& abbn);
std::optional<Strahl> strahlAbbildung(const Strahl& s, const std::string& abbn);
std::optional<Dreieck> dreieckAbbildung(const Dreieck& d, const std::string& abbn);
std::optional<Polygon> polygonAbbildung(const Polygon& p, const std::string& abbn);
std::optional<Kreis> kreisAbbildung(const Kreis& k, const std::string& abbn);
std::optional<Gerade> geradenAbbildung(const Gerade& g, const std::string& abbn);
// Maps and registers the members (named bildname + member name); the cluster itself is not registered.
std::optional<Klumpen> klumpenAbbildung(const std::string& bildname, const Klumpen& k, const std::string& abbn);
// The program lines that apply a mapping to an object; "Panne" when no image was made.
std::string abbilden(const std::string& bildname, const std::string& quellname, const std::string& abbName,
                     bool mitTausch);
// Whether a mapping applies to the objects of the kind art: points, figures and clusters.
bool abbildbar(grafikArt art);
// (point names, other names).
std::pair<std::set<std::string>, std::set<std::string>> trennePunkte(const std::set<std::string>& zelle);

// ---- clusters built from figures and traces --------------------------------------------------------
void bildePDekompKlumpen(const std::string& kln, const std::string& poname);
void bildeSDekompKlumpen(const std::string& kln, const std::string& poname);
void bildeSpurklumpen(const std::string& kn, const std::string& pn);
void genPunktAufLinieKlumpen(const std::string& kname, const std::string& lname);

// ---- reflections of whole figures in a point or a line ----------------------------------------------
// Record level: the images of the defining points are registered on the way, the figure is returned
// unregistered; nothing for a line without direction (a = b = 0) or a missing defining point.
std::optional<Gerade> geradeAnPunktSpiegelung(const Gerade& g, const Punkt& z, const std::string& tn);
std::optional<Gerade> geradeAnGeradeSpiegelung(const Gerade& quellg, const Gerade& achse, const std::string& tn);
std::optional<Dreieck> dreieckAnPunktSpiegelung(const Dreieck& d, const Punkt& z, const std::string& tn);
std::optional<Dreieck> dreieckAnGeradeSpiegelung(const Dreieck& d, const Gerade& g, const std::string& tn);
std::optional<Kreis> kreisAnPunktSpiegelung(const Kreis& k, const Punkt& z, const std::string& tn);
std::optional<Kreis> kreisAnGeradeSpiegelung(const Kreis& k, const Gerade& g, const std::string& tn);
// Name level: register the image, write the sentence and return its name; "" with lok false and the
// failure sentence for names of the wrong kind.
std::string punktAnPunktSpiegeln(const std::string& pn, const std::string& zn, const std::string& tn);
std::string streckeAnPunktSpiegeln(const std::string& sn, const std::string& zn, const std::string& tn);
void streckeAnGeradeSpiegeln(const std::string& sn, const std::string& gn, const std::string& tn);
std::string geradeAnPunktSpiegeln(const std::string& gn, const std::string& zn, const std::string& tn);
std::string geradeAnGeradeSpiegeln(const std::string& quellgn, const std::string& achsen, const std::string& tn);
std::string dreieckAnPunktSpiegeln(const std::string& dn, const std::string& zn, const std::string& tn);
std::string dreieckAnGeradeSpiegeln(const std::string& dn, const std::string& gn, const std::string& tn);
std::string kreisAnPunktSpiegeln(const std::string& kn, const std::string& zn, const std::string& tn);
std::string kreisAnGeradeSpiegeln(const std::string& kn, const std::string& gn, const std::string& tn);
std::string polygonAnPunktSpiegeln(const std::string& pn, const std::string& zn, const std::string& tn);
std::string polygonAnGeradeSpiegeln(const std::string& pn, const std::string& gn, const std::string& tn);

// ---- inversion in a circle ----------------------------------------------------------------------------
// The image of a line or circle is a line or a circle: (line, none) or (none, circle). Image figures are
// computed exactly and registered with their centre point; a failure (a point at the mirror centre, a
// circle without radius, a line without direction, an image beyond the finite numbers) gives lok false,
// a German message and no image, and leaves nothing registered.
std::string punktAnKreisSpiegeln(const std::string& pn, const std::string& kn, const std::string& tn);
std::pair<std::optional<Gerade>, std::optional<Kreis>> geradeAnKreisSpiegelung(const Gerade& g, const Kreis& k,
                                                                                const std::string& tn);
std::string geradeAnKreisSpiegeln(const std::string& gn, const std::string& kn, const std::string& tn);
std::pair<std::optional<Gerade>, std::optional<Kreis>> kreisAnKreisSpiegelung(const Kreis& urk, const Kreis& sk,
                                                                               const std::string& tn);
std::string kreisAnKreisSpiegeln(const std::string& urkn, const std::string& skn, const std::string& tn);

}  // namespace zw
