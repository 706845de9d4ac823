#include "store/arten.h"

namespace zw {

ArtWorte artWorte(grafikArt art) {
    switch (art) {
        case grafikArt::punkt: return {"Der", "Punkt", true};
        case grafikArt::gerade: return {"Die", "Gerade", true};
        case grafikArt::strecke: return {"Die", "Strecke", true};
        case grafikArt::kreis: return {"Der", "Kreis", true};
        case grafikArt::polygon: return {"Das", "Polygon", true};
        case grafikArt::dreieck: return {"Das", "Dreieck", true};
        case grafikArt::klumpen: return {"Der", "Klumpen", false};
        case grafikArt::strahl: return {"Der", "Strahl", true};
        case grafikArt::formel: return {"Die", "Formel", false};
        case grafikArt::abbildung: return {"Die", "Abbildung", false};
        case grafikArt::folge: return {"Die", "Folge", false};
    }
    return {"Das", "Objekt", false};
}

bool recordVorhanden(grafikArt art, const std::string& n) {
    return mitListe(art, [&](const auto& liste) { return liste.count(n) != 0; });
}

}  // namespace zw
