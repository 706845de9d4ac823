#pragma once

#include <optional>
#include <string>

#include "mappings/klumpen.h"
#include "model/enums.h"
#include "model/records.h"

// Mappings of the plane, the images of figures under them, and clusters built from figures.
namespace zw {

// ---- point mappings ---------------------------------------------------------------------------
// None of them registers the image. An angle or factor text is the name of a formula, a decimal number
// (exponent allowed, blanks around it ignored) or a formula text; it is read anew at every call.

// The number an angle or factor text stands for. A text that is none of the three, a formula that
// fails or a value that is not finite: lok false, a German message naming the text, nothing returned.
// was is the word for the text in that message ("Winkel", "Faktor").
std::optional<double> abbildungsZahl(const std::string& text, const std::string& was);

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
Punkt punktVerschiebung(const Punkt& p, const Vektor& v, const std::string& tn);
// The reflection of the position v in the line g.
Vektor ortsVektorAnGeradeSpiegelung(const Vektor& v, const Gerade& g);
// p reflected in the line g; named by bildName of p's name.
Punkt punktAnGeradeSpiegelung(const Punkt& p, const Gerade& g, const std::string& tn);
// p reflected in the point z; named by bildName of p's name; keeps p's display mode.
Punkt punktAnPunktSpiegelung(const Punkt& p, const Punkt& z, const std::string& tn);
// p inverted in the full circle of k; named by bildName of p's name. Nothing, with lok false and a
// message, for a point within 0.0004 of the centre or a circle whose centre point is missing.
std::optional<Punkt> punktAnKreisSpiegelung(const Punkt& p, const Kreis& k, const std::string& tn);
// The name of an image of the object quelle when tn is not a usable unlocked name: quelle with "*"
// when at most two characters long and that name is free, else the kind's recommended name. An
// unlocked tn is taken after its object is deleted; when that deletion is refused, the recommended
// name is taken instead and lok is left as it was before.
std::string bildName(const std::string& quelle, grafikArt art, const std::string& tn);

void defGleichsinnigeAbb(const std::string& abbname, const std::string& s1n, const std::string& s2n);
void defGegensinnigeAbb(const std::string& abbname, const std::string& s1n, const std::string& s2n);
std::string abbilden(const std::string& bildname, const std::string& quellname, const std::string& abbName,
                     bool mitTausch);
void bildePDekompKlumpen(const std::string& kln, const std::string& poname);
void bildeSDekompKlumpen(const std::string& kln, const std::string& poname);
void bildeSpurklumpen(const std::string& kn, const std::string& pn);
void genPunktAufLinieKlumpen(const std::string& kname, const std::string& lname);

}  // namespace zw
