#include "kernel/lagen.h"

#include <algorithm>

#include "kernel/intern.h"
#include "model/numerik.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "store/store.h"

namespace zw {

geradenLagen geradenLage(const Gerade& g1, const Gerade& g2) {
    Vektor p = g2.apktVektor();
    if (!g1.istParallelZu(g2)) return geradenLagen::schneidend;
    // Deliberately exact: the same line written with rounded coefficients counts as a parallel.
    if (g1.a * p.x1 + g1.b * p.x2 == g1.c) return geradenLagen::identisch;
    return geradenLagen::punktfremd;
}

kreisLagen kreisLage(const Kreis& k1, const Kreis& k2) {
    Punkt m1 = kern::punktAus(k1.zentrum);
    Punkt m2 = kern::punktAus(k2.zentrum);
    double r1 = k1.radius;
    double r2 = k2.radius;
    double d = m1.dist(m2);
    if (d == 0) return r1 == r2 ? kreisLagen::identisch : kreisLagen::eingebettet;
    int s = vorzeichen(d - r1 - r2);
    if (s == 1) return kreisLagen::isoliert;
    if (s == 0) return kreisLagen::beruehrendAussen;
    double innen = d + std::min(r1, r2);
    double gross = std::max(r1, r2);
    if (innen == gross) return kreisLagen::beruehrendInnen;
    if (innen < gross) return kreisLagen::eingebettet;
    return kreisLagen::schneidend;
}

namespace {

const char* const nurGleicherTyp =
    "Es können nur geometrische Objekte vom gleichen Typ auf Ähnlichkeit überprüft werden.";


}  // namespace

std::pair<std::string, double> aehnlichkeitsTest(const std::string& x, const std::string& y) {
    auto ax = artVon(x);
    auto ay = artVon(y);
    if (!ax || !ay) return {"Keine sinnvollen Objekte", 0};
    auto f = [](double v) { return rund(v, dezimalen); };
    switch (*ax) {
        case grafikArt::punkt:
        case grafikArt::gerade:
        case grafikArt::strahl:
            if (*ay != *ax) break;
            return {"Die Fragestellung nach dem Längenverhältnis ist hier nicht sinnvoll.", 1};
        case grafikArt::strecke: {
            if (*ay != *ax) break;
            double ly = streckenListe.at(y).laenge();
            double faktor = istNull(ly) ? 0 : streckenListe.at(x).laenge() / ly;
            return {"Das Längenverhältnis der Strecken " + x + " und " + y + " ist " + f(faktor), faktor};
        }
        case grafikArt::kreis: {
            if (*ay != *ax) break;
            double ry = kreisListe.at(y).radius;
            double faktor = istNull(ry) ? 0 : kreisListe.at(x).radius / ry;
            if (faktor == 0)
                return {"Mindestens einer der beiden Kreise " + x + " und " + y + " ist zum Punkt ausgeartet.", 0};
            return {"Der Ähnlichkeitsfaktor der Kreise " + x + " und " + y + " beträgt " + f(faktor) + ".", faktor};
        }
        case grafikArt::polygon:
            if (*ay != *ax) break;
            return {"Fur Polygone ist eine Ähnlichkeitsüberprüfung in Zirkelwerk nicht vorgesehen.", 0};
        case grafikArt::dreieck: {
            if (*ay != *ax) break;
            const Dreieck& dx = dreieckListe.at(x);
            const Dreieck& dy = dreieckListe.at(y);
            double faktor = dx.istAehnlichZu(dy);
            if (istNull(faktor)) return {"Die Dreiecke " + x + " und " + y + " sind nicht ähnlich.", faktor};
            std::string sinn = dx.orientierung() * dy.orientierung() < 0 ? "gegensinnig" : "gleichsinnig";
            return {"Die Dreiecke " + x + " und " + y + " sind " + sinn + " ähnlich mit Ähnlichkeitsfaktor " +
                        f(faktor) + ".",
                    faktor};
        }
        default:
            break;
    }
    return {nurGleicherTyp, 0};
}

std::string naechsterPunkt(const Punkt& p) {
    std::string bester;
    double abstand = 1.0;
    for (const auto& [name, q] : punktListe) {
        double d = q.dist(p);
        if (d < abstand) {
            abstand = d;
            bester = name;
        }
    }
    return bester;
}

}  // namespace zw
