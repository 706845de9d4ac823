// The definitions of the named mappings. Angle and factor texts are kept as typed and evaluated when the
// mapping is applied.
#include <string>

#include "mappings/mappings.h"
#include "model/records.h"
#include "model/state.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

namespace {

// An operand that cannot define the mapping makes nothing, and the program goes on.
void keineAbbildung(const std::string& grund) { nichtsGemacht(grund + "; die Abbildung wurde nicht definiert."); }

// Stores the record for the definitions below and checks nothing itself, so each caller has to
// test its operands first. What s1, s2 and fpn hold depends on art: names of objects, texts of
// angles or factors, or an empty string for a slot the kind does not use.
void abbildungDefinieren(const std::string& neuname, abbArt art, const std::string& s1, const std::string& s2,
                         const std::string& fpn) {
    // The closing 0 sets these kinds apart from the similarities built on two segments, which pass
    // 1 or -1 here for their orientation.
    einabbilden(Abbildung(taufname(neuname, grafikArt::abbildung), art, s1, s2, fpn, 0));
}

}  // namespace

void defDrehung(const std::string& neuname, const std::string& zentrum, const std::string& wnkl) {
    // Tested before taufname runs, so a refused definition takes no name.
    if (!istPunkt(zentrum)) return keineAbbildung("Das Drehzentrum " + zentrum + " ist kein Punkt");
    abbildungDefinieren(neuname, abbArt::drehung, zentrum, wnkl, "");
}

void defStreckung(const std::string& neuname, const std::string& zentrum, const std::string& faktor) {
    if (!istPunkt(zentrum)) return keineAbbildung("Das Streckzentrum " + zentrum + " ist kein Punkt");
    // The factor goes in unread: a text such as "0" is not refused here.
    abbildungDefinieren(neuname, abbArt::streckung, zentrum, faktor, "");
}

void defSpiegelung(const std::string& neuname, const std::string& spiegel) {
    // One matching kind is enough. The record keeps just the mirror's name, not which of the three
    // kinds it was.
    if (!istPunkt(spiegel) && !istGerade(spiegel) && !istKreis(spiegel))
        return keineAbbildung("An " + spiegel + " wird nicht gespiegelt, nur an Punkten, Geraden und Kreisen");
    abbildungDefinieren(neuname, abbArt::spiegelung, spiegel, "", "");
}

void defVerschiebung(const std::string& neuname, const std::string& vonPn, const std::string& bisPn) {
    // Both must be points, but they need not differ: the same name given twice passes.
    if (!istPunkt(vonPn) || !istPunkt(bisPn))
        return keineAbbildung("Eine Verschiebung braucht zwei Punkte, und " + vonPn + " und " + bisPn +
                        " sind es nicht beide");
    abbildungDefinieren(neuname, abbArt::verschiebung, vonPn, bisPn, "");
}

void defScherung(const std::string& neuname, const std::string& vonPn, const std::string& zuPn,
                 const std::string& mitFixpunkt) {
    if (!istPunkt(vonPn) || !istPunkt(zuPn) || !istPunkt(mitFixpunkt))
        return keineAbbildung("Eine Scherung braucht drei Punkte, und " + vonPn + ", " + zuPn + " und " + mitFixpunkt +
                        " sind es nicht alle");
    // Runs after the point test because the triangle is built from the three names. It has no name
    // of its own and is not registered.
    if (Dreieck("", vonPn, zuPn, mitFixpunkt).istEntartet())
        return keineAbbildung("Die Punkte " + vonPn + ", " + zuPn + " und " + mitFixpunkt +
                        " liegen auf einer Geraden und bestimmen keine Scherung");
    abbildungDefinieren(neuname, abbArt::scherung, vonPn, zuPn, mitFixpunkt);
}

void defDrehstreckung(const std::string& neuname, const std::string& zentrum, const std::string& winkel,
                      const std::string& faktor) {
    if (!istPunkt(zentrum)) return keineAbbildung("Das Zentrum " + zentrum + " ist kein Punkt");
    // The factor travels in the slot that holds the fixed point's name for a shear, so art must be
    // known before fpn is read.
    abbildungDefinieren(neuname, abbArt::drehstreckung, zentrum, winkel, faktor);
}

void defStauchung(const std::string& neuname, const std::string& prallGerade, const std::string& faktor) {
    // Unlike a reflection, this takes neither a point nor a circle.
    if (!istGerade(prallGerade)) return keineAbbildung(prallGerade + " ist keine Gerade");
    abbildungDefinieren(neuname, abbArt::stauchung, prallGerade, faktor, "");
}

}  // namespace zw
