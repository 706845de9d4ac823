#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <type_traits>

#include "model/enums.h"
#include "model/stets.h"
#include "program/befehlscodes.h"
#include "store/arten.h"

// The codes of the lines that act on every object of one kind: the display mode of the whole kind, its
// colour and the cluster of all its objects. A code names its kind here and nowhere else; the window's mode and colour actions and the
// executor find the kind of such a line in this table. The kind table of the store (store/arten.h)
// cannot hold them: a command code belongs to the program list, a layer above the store.
namespace zw {

struct ArtBefehle {
    grafikArt art;
    Befehl modus;                   // every object of the kind in one display mode
    std::optional<Befehl> faerben;  // every object of the kind in one colour; nothing: no such line
    Befehl klumpen;                 // the cluster of every object of the kind
};

// The rows stand in the order of the window's colour submenus.
inline constexpr std::array<ArtBefehle, 7> artBefehle = {{
    {grafikArt::strecke, Befehl::alleStreckenVereinheitlichen, Befehl::faerbeAlleStrecken, Befehl::streckenKlumpen},
    {grafikArt::gerade, Befehl::alleGeradenVereinheitlichen, Befehl::faerbeAlleGeraden, Befehl::geradenKlumpen},
    {grafikArt::strahl, Befehl::alleStrahlenVereinheitlichen, Befehl::faerbeAlleStrahlen, Befehl::strahlenKlumpen},
    {grafikArt::kreis, Befehl::alleKreiseVereinheitlichen, Befehl::faerbeAlleKreise, Befehl::kreiseKlumpen},
    {grafikArt::dreieck, Befehl::alleDreieckeVereinheitlichen, Befehl::faerbeAlleDreiecke, Befehl::dreieckeKlumpen},
    {grafikArt::polygon, Befehl::allePolygoneVereinheitlichen, Befehl::faerbeAllePolygone, Befehl::polygoneKlumpen},
    {grafikArt::punkt, Befehl::allePunkteVereinheitlichen, std::nullopt, Befehl::punkteKlumpen},
}};

// The row of the kind art, nullptr for a kind without kind-wide lines.
constexpr const ArtBefehle* artBefehleVon(grafikArt art) {
    const auto* z = std::find_if(artBefehle.begin(), artBefehle.end(), [&](const ArtBefehle& b) { return b.art == art; });
    return z == artBefehle.end() ? nullptr : z;
}

// The kind of a kind-wide line's code. Only the codes of the table ask: the catalogue runs the kind-wide
// operations for exactly these codes.
constexpr grafikArt artDesBefehls(Befehl code) {
    const auto* z = std::find_if(artBefehle.begin(), artBefehle.end(), [&](const ArtBefehle& b) {
        return b.modus == code || b.faerben == code || b.klumpen == code;
    });
    ZW_STETS(z != artBefehle.end());
    return z->art;
}

// Every kind whose records carry a display mode has exactly one row, and only those kinds.
constexpr bool jedeModusArtHatIhreZeile() {
    return std::apply(
        [](const auto&... zeile) {
            return ((std::count_if(artBefehle.begin(), artBefehle.end(),
                                   [&](const ArtBefehle& b) { return b.art == zeile.art; }) ==
                     (mitModus<SatzDerZeile<decltype(zeile)>> ? 1 : 0)) &&
                    ...);
        },
        artTabelle);
}
static_assert(jedeModusArtHatIhreZeile(), "a kind with display modes needs exactly one row in artBefehle");

}  // namespace zw
