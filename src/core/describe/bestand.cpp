/*
 * Looks a name up in the one dictionary that belongs to the given kind and never consults index,
 * so a leftover entry there cannot make a record seem present.
 */
#include "describe/bestand.h"

#include "numbers/state.h"
#include "program/state.h"
#include "store/state.h"

namespace zw {

// Other kinds are not tried: a name held only in kreisListe gives false for grafikArt::punkt.
bool datensatzVorhanden(const std::string& name, grafikArt art) {
    switch (art) {
        case grafikArt::punkt: return punktListe.count(name) > 0;
        case grafikArt::gerade: return geradenListe.count(name) > 0;
        case grafikArt::strecke: return streckenListe.count(name) > 0;
        case grafikArt::kreis: return kreisListe.count(name) > 0;
        case grafikArt::polygon: return polygonListe.count(name) > 0;
        case grafikArt::dreieck: return dreieckListe.count(name) > 0;
        case grafikArt::klumpen: return klumpenListe.count(name) > 0;
        case grafikArt::strahl: return strahlListe.count(name) > 0;
        case grafikArt::formel: return formelListe.count(name) > 0;
        case grafikArt::abbildung: return abbildungListe.count(name) > 0;
        case grafikArt::folge: return zahlfolgenListe.count(name) > 0;
    }
    // Reached only when art matches no case above.
    return false;
}

}  // namespace zw
