#pragma once

#include <utility>

#include "store/state.h"

// The kind table of the store: the one place where an object kind leads to its dictionary. Deleting,
// renaming, swapping, cloning, display modes and the existence test visit the dictionaries through
// mitListe() instead of a switch of their own, so a new kind is one row here and one dictionary in
// StoreState.
//
// A higher layer's behaviour per kind (the sentence of an object, the place of its label, its centroid,
// its similarity test) is an overload set in that layer, one overload per record type, called from the
// lambda handed to mitListe(): the dictionary's type picks the overload. Where every kind must have its
// own overload there is no template fallback, so a kind without one does not compile; where most kinds
// share an answer, a template overload gives it.
namespace zw {

// Calls besuch with the dictionary of the kind art and returns what it returns. besuch is generic: it
// takes each dictionary type, as a lambda with an auto& parameter does.
template <typename Besuch>
decltype(auto) mitListe(grafikArt art, Besuch&& besuch) {
    switch (art) {
        case grafikArt::punkt: return std::forward<Besuch>(besuch)(punktListe);
        case grafikArt::gerade: return std::forward<Besuch>(besuch)(geradenListe);
        case grafikArt::strecke: return std::forward<Besuch>(besuch)(streckenListe);
        case grafikArt::kreis: return std::forward<Besuch>(besuch)(kreisListe);
        case grafikArt::polygon: return std::forward<Besuch>(besuch)(polygonListe);
        case grafikArt::dreieck: return std::forward<Besuch>(besuch)(dreieckListe);
        case grafikArt::klumpen: return std::forward<Besuch>(besuch)(klumpenListe);
        case grafikArt::strahl: return std::forward<Besuch>(besuch)(strahlListe);
        case grafikArt::formel: return std::forward<Besuch>(besuch)(formelListe);
        case grafikArt::abbildung: return std::forward<Besuch>(besuch)(abbildungListe);
        case grafikArt::folge: return std::forward<Besuch>(besuch)(zahlfolgenListe);
    }
    // Every kind has a row above; an enumerator without one is a fault of this table.
    __builtin_unreachable();
}

// The words of a kind in sentences, and whether its objects carry display attributes.
struct ArtWorte {
    const char* artikel;
    const char* wort;
    bool attribute;
};
ArtWorte artWorte(grafikArt art);

// Whether the dictionary of the kind art holds a record named n. The store can leave a name in index
// whose record is gone (the points of a cluster deleted with its contents); such a name counts as
// unknown for descriptions and is skipped by the display operations.
bool recordVorhanden(grafikArt art, const std::string& n);

}  // namespace zw
