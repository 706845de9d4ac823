/*
 * Follows names to the positions and sizes behind them and folds these into a frame that the
 * caller owns. A text is cut into names, the index gives the kind of each, and the list of that
 * kind supplies the record; objects built on points go on to those points. A name missing from the
 * index or from its list adds nothing and is no failure. False comes only from weiterArbeiten, and
 * the frame then keeps what was gathered up to that moment.
 */
#include "store/figur.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/grenzen.h"
#include "model/numerik.h"
#include "store/groesse.h"
#include "store/state.h"

namespace zw {

namespace {

// A missing point is passed over in silence, so a segment with one end found still adds that end.
void punktLesen(Figurrahmen& rahmen, const std::string& name) {
    auto p = punktListe.find(name);
    if (p == punktListe.end()) return;
    rahmen.nimm(p->second.x, p->second.y);
    rahmen.nimm(p->second.figur);
}

// The object named name; a mapping adds the objects its texts name, which are never mappings themselves.
bool lesen(Figurrahmen& rahmen, const std::string& name, bool mitAbbildungen) {
    auto art = index.find(name);
    if (art == index.end()) return true;
    switch (art->second) {
        case grafikArt::punkt: punktLesen(rahmen, name); break;
        // A line has no position: its place is the figure it carries.
        case grafikArt::gerade:
            if (auto g = geradenListe.find(name); g != geradenListe.end()) {
                rahmen.nimmOrt(g->second.figur.groesse);
                rahmen.nimm(g->second.figur);
            }
            break;
        case grafikArt::strecke:
            if (auto s = streckenListe.find(name); s != streckenListe.end()) {
                punktLesen(rahmen, s->second.von);
                punktLesen(rahmen, s->second.bis);
            }
            break;
        case grafikArt::strahl:
            if (auto s = strahlListe.find(name); s != strahlListe.end()) {
                punktLesen(rahmen, s->second.von);
                punktLesen(rahmen, s->second.durch);
            }
            break;
        case grafikArt::kreis:
            if (auto k = kreisListe.find(name); k != kreisListe.end()) {
                auto m = punktListe.find(k->second.zentrum);
                // Leaves the switch: without its centre a circle adds nothing, not even its
                // radius.
                if (m == punktListe.end()) break;
                punktLesen(rahmen, k->second.zentrum);
                const double r = k->second.radius;
                // Two opposite corners are enough for the box: centre (3, 4) with radius 2 gives
                // (1, 2) and (5, 6).
                rahmen.nimm(m->second.x - r, m->second.y - r);
                rahmen.nimm(m->second.x + r, m->second.y + r);
            }
            break;
        case grafikArt::dreieck:
            if (auto d = dreieckListe.find(name); d != dreieckListe.end()) {
                punktLesen(rahmen, d->second.eck1);
                punktLesen(rahmen, d->second.eck2);
                punktLesen(rahmen, d->second.eck3);
            }
            break;
        case grafikArt::polygon:
            if (auto p = polygonListe.find(name); p != polygonListe.end()) {
                // The price of one lookup depends on the size of the index, which this loop does
                // not change, so it is worked out once. Each corner is paid for before it is read,
                // which lets a long polygon stop midway.
                const long long jeEcke = speicherArbeit(arbeitJeNachschlagen);
                for (const std::string& e : p->second.ecken) {
                    if (!weiterArbeiten(jeEcke)) return false;
                    punktLesen(rahmen, e);
                }
            }
            break;
        case grafikArt::abbildung:
            // The nested calls below pass false, so the recursion ends after one level even if a
            // text named a mapping.
            if (!mitAbbildungen) break;
            // Not each text has to be a name: for a rotation s2 holds the angle, and a text
            // unknown to the index adds nothing.
            if (auto a = abbildungListe.find(name); a != abbildungListe.end())
                for (const std::string* t : {&a->second.s1, &a->second.s2, &a->second.fpn})
                    if (!lesen(rahmen, *t, false)) return false;
            break;
        // A number has no position: its place is the figure of the positions it was read from.
        case grafikArt::formel:
            if (auto f = formelListe.find(name); f != formelListe.end()) rahmen.nimmOrt(f->second.figur);
            break;
        case grafikArt::folge:
            if (auto f = zahlfolgenListe.find(name); f != zahlfolgenListe.end()) rahmen.nimmOrt(f->second.figur);
            break;
        // A cluster's cells are read one at a time by the constructions that walk them.
        case grafikArt::klumpen: break;
    }
    return true;
}

}  // namespace

bool figurLesen(Figurrahmen& rahmen, const std::string& name) { return lesen(rahmen, name, true); }

bool figurDerTexte(Figurrahmen& rahmen, const std::string& text) {
    static constexpr const char* trenner = ", ;";
    if (text.find_first_of(trenner) == std::string::npos) return figurLesen(rahmen, text);
    // A list of names: each piece is sought in the store.
    std::vector<std::string> stuecke;
    // In "A, B;C" the comma at 1 ends A, the space at 2 gives an empty piece that is skipped, the
    // semicolon at 4 ends B, and C runs to the size, 6. Without the min, npos + 1 would wrap to 0
    // and the loop would start over.
    for (std::size_t anfang = 0; anfang < text.size();) {
        const std::size_t ende = std::min(text.find_first_of(trenner, anfang), text.size());
        if (ende > anfang) stuecke.push_back(text.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    // The price rests on the stretch of the index between the smallest and the largest piece, so
    // all pieces must be collected before the first lookup.
    const long long jeStueck = genannteArbeit(1, genannteSpanne(stuecke));
    for (const std::string& stueck : stuecke) {
        if (!weiterArbeiten(jeStueck)) return false;
        if (!figurLesen(rahmen, stueck)) return false;
    }
    return true;
}

// The cell is added to a local frame that starts from the line's figure. The result of figurLesen
// is dropped, so a caller learns of a stop from lok alone.
Figurrahmen figurMitZelle(const std::string& zelle) {
    Figurrahmen rahmen = zeilenFigur();
    figurLesen(rahmen, zelle);
    return rahmen;
}

}  // namespace zw
