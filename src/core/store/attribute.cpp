/*
 * Fills a name's attrListe entry from resAttrListe, else with a default.
 */
#include "store/attribute.h"

#include "store/state.h"

namespace zw {

void attributZuweisen(const std::string& name) {
    auto reserve = resAttrListe.find(name);
    // The reserve entry is only read here, not used up.
    attrListe.ablegen(name, reserve != resAttrListe.end() ? reserve->second : Attribut(2, 4, 1, farbe::schwarz));
}

}  // namespace zw
