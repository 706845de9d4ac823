#include <algorithm>
#include <cmath>
#include <map>
#include <type_traits>

#include "mappings/mappings.h"
#include "kernel/kernel.h"
#include "kernel/massstab.h"
#include "kernel/zeilenarbeit.h"
#include "mappings/rueckbau.h"
#include "model/grenzen.h"
#include "model/numerik.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "model/toleranzen.h"
#include "store/arten.h"
#include "store/store.h"

namespace zw {

namespace {

std::nullopt_t scheitern(const std::string& satz) {
    lok = false;
    message = satz;
    return std::nullopt;
}

const std::string kreisNichtScherbar = "Beim Scheren gehen Kreise in kein von Zirkelwerk verwaltetes Objekt über.";

bool schertOderStaucht(const Abbildung& a) { return a.art == abbArt::scherung || a.art == abbArt::stauchung; }

std::optional<Punkt> operandPunkt(const std::string& n, const std::string& abbn) {
    auto p = punktListe.find(n);
    if (p == punktListe.end()) return scheitern("Zur Abbildung " + abbn + " fehlt der Punkt " + n + ".");
    return p->second;
}

Punkt neuerPunkt(const GVektor& v) { return Punkt("", v); }

// A point transform failed when it answers with a nameless point.
std::optional<Punkt> transformiert(const Punkt& bild) {
    if (bild.name.empty()) return std::nullopt;
    return bild;
}

// The image of p under the reflection a at a point, a line or a circle (the inversion), one overload
// per record type of the mirror; every other kind is refused.
std::optional<Punkt> spiegelBild(const Punkt& p, const Abbildung&, const Punkt& zentrum) {
    const GVektor m = zentrum.ort();
    return neuerPunkt(m + (m - p.ort()));
}

std::optional<Punkt> spiegelBild(const Punkt& p, const Abbildung&, const Gerade& achse) {
    return neuerPunkt(geradenSpiegelBild(p.ort(), achse));
}

std::optional<Punkt> spiegelBild(const Punkt& p, const Abbildung& a, const Kreis& k) {
    auto m = operandPunkt(k.zentrum, a.name);
    if (!m) return std::nullopt;
    const std::optional<GVektor> bild = inversionsBild(p.ort(), m->ort(), k.radiusG());
    if (!bild) return scheitern("Spiegeln des Kreismittelpunkts an seinem Kreis führt in unendliche Weiten.");
    return neuerPunkt(*bild);
}

std::optional<Punkt> keinSpiegel(const Abbildung& a) {
    return scheitern("Die Abbildung " + a.name + " spiegelt an " + a.s1 +
                     ", das weder ein Punkt noch eine Gerade noch ein Kreis ist.");
}

template <typename Satz>
std::optional<Punkt> spiegelBild(const Punkt&, const Abbildung& a, const Satz&) {
    return keinSpiegel(a);
}

std::optional<Punkt> spiegelungsBild(const Punkt& p, const Abbildung& a) {
    auto art = index.find(a.s1);
    if (art == index.end()) return keinSpiegel(a);
    return mitListe(art->second, [&](const auto& liste) -> std::optional<Punkt> {
        auto spiegel = liste.find(a.s1);
        // A mirror whose record is gone is no mirror.
        if (spiegel == liste.end()) return keinSpiegel(a);
        return spiegelBild(p, a, spiegel->second);
    });
}

std::optional<Punkt> kombiBild(const Punkt& p, const Abbildung& a) {
    auto e = kombiAbbListe.find(a.name);
    if (e == kombiAbbListe.end())
        return scheitern("Der Ähnlichkeitsabbildung " + a.name + " fehlen ihre Kenngrößen; ihre Definition muss neu laufen.");
    const KombiAbbEintrag& k = e->second;
    // Moved by the shift, reflected in the axis where the sense changes, turned and stretched about the
    // centre: from the parameters' double-double values, read where they are kept.
    GVektor q = p.ort() + k.verschiebungG();
    if (k.art != 1) q = geradenSpiegelBild(q, k.achse);
    const Winkelwerte w = k.art == 1 ? winkelwerte(k.winkelG()) : Winkelwerte{Genau(1.0), Genau(0.0)};
    return neuerPunkt(drehStreckBild(q, k.zentrum.ort(), w, k.faktorG()));
}

std::optional<Punkt> berechneBild(const Punkt& p, const Abbildung& a) {
    switch (a.art) {
        case abbArt::drehung:
        case abbArt::streckung:
        case abbArt::drehstreckung: {
            auto z = operandPunkt(a.s1, a.name);
            if (!z) return std::nullopt;
            const std::string winkel = a.art == abbArt::streckung ? "0" : a.s2;
            const std::string faktor = a.art == abbArt::drehung ? "1" : a.art == abbArt::streckung ? a.s2 : a.fpn;
            return transformiert(punktDrehung(p, *z, winkel, "", faktor));
        }
        case abbArt::spiegelung: return spiegelungsBild(p, a);
        case abbArt::verschiebung: {
            auto von = operandPunkt(a.s1, a.name);
            auto bis = von ? operandPunkt(a.s2, a.name) : std::nullopt;
            if (!bis) return std::nullopt;
            return neuerPunkt(p.ort() + (bis->ort() - von->ort()));
        }
        case abbArt::kombiAbb: return kombiBild(p, a);
        case abbArt::scherung: {
            auto s = operandPunkt(a.s1, a.name);
            auto s1 = s ? operandPunkt(a.s2, a.name) : std::nullopt;
            auto f = s1 ? operandPunkt(a.fpn, a.name) : std::nullopt;
            if (!f) return std::nullopt;
            return scherePunkt(*s, *s1, *f, p);
        }
        case abbArt::stauchung: {
            auto g = geradenListe.find(a.s1);
            if (g == geradenListe.end()) return scheitern("Zur Abbildung " + a.name + " fehlt die Gerade " + a.s1 + ".");
            return transformiert(punktStauchung(p, g->second, "", a.s2));
        }
    }
    return std::nullopt;
}

// Maps the stored point quelle, names the image after it and registers it.
std::optional<std::string> bildpunktAnlegen(const std::string& quelle, const std::string& abbn) {
    auto p = punktListe.find(quelle);
    if (p == punktListe.end()) return scheitern("Der Punkt " + quelle + " ist unbekannt.");
    auto b = punktAbbildung(p->second, abbn);
    if (!b) return std::nullopt;
    b->name = bildName(quelle, grafikArt::punkt, "");
    einpunkten(*b);
    abb::angelegt(b->name);
    return b->name;
}

// Images of the named points in order, one image per distinct name.
std::optional<std::vector<std::string>> bildpunkteAnlegen(const std::vector<std::string>& quellen,
                                                          const std::string& abbn) {
    std::map<std::string, std::string> schon;
    std::vector<std::string> bilder;
    // A corner is looked up; each new one is mapped, named and made, as a cell of a cluster's image is.
    Arbeitsgang gang;
    for (const std::string& q : quellen) {
        if (!gang.weiter(schon.count(q) != 0 ? speicherArbeit(1) : arbeitJeBildzelle)) return std::nullopt;
        auto s = schon.find(q);
        if (s != schon.end()) {
            bilder.push_back(s->second);
            continue;
        }
        const std::size_t vorher = index.size();
        auto b = bildpunktAnlegen(q, abbn);
        if (!b) return std::nullopt;
        // The corners lie anywhere among the store's points, and an image is named next to its source: a
        // new image's name goes into the store's trees from the root, where the caches hold nothing of
        // the corner before. An image that takes the place of an earlier one finds its node there.
        if (index.size() > vorher && !weiterArbeiten(speicherArbeit(arbeitJeGenanntemNamen))) return std::nullopt;
        schon[q] = *b;
        bilder.push_back(*b);
    }
    return bilder;
}

// Registers an image of each kind that has one.
void registrieren(Punkt p) { einpunkten(std::move(p)); }
void registrieren(Gerade g) { eingeraden(std::move(g)); }
void registrieren(Strecke s) { einstrecken(std::move(s)); }
void registrieren(Strahl s) { einstrahlen(std::move(s)); }
void registrieren(Kreis k) { einkreisen(std::move(k)); }
void registrieren(Dreieck d) { eindrecken(std::move(d)); }
void registrieren(Polygon p) { einpolygonen(std::move(p)); }
void registrieren(Klumpen k) { einklumpen(std::move(k)); }

template <typename Figur>
void anlegen(Figur f, const std::string& name) {
    f.name = name;
    registrieren(std::move(f));
    abb::angelegt(name);
}

// The type of the records in the dictionary liste.
template <typename Liste>
using SatzVon = typename std::decay_t<Liste>::mapped_type;

}  // namespace

std::optional<Punkt> punktAbbildung(const Punkt& p, const std::string& abbn) {
    auto a = abbildungListe.find(abbn);
    if (a == abbildungListe.end()) return scheitern("Die Abbildung " + abbn + " ist unbekannt.");
    auto b = berechneBild(p, a->second);
    if (!b) return std::nullopt;
    if (!std::isfinite(b->x) || !std::isfinite(b->y))
        return scheitern("Das Bild von " + p.name + " liegt außerhalb des darstellbaren Zahlenbereichs.");
    return b;
}

namespace {

// Whether the directions a and b are parallel: the sine of their angle below toleranz::kreuz, or one of
// them without length. Judged at a power of two, so that neither the figure's size nor its distance from
// the origin changes the answer.
bool parallel(const GVektor& a, const GVektor& b) {
    const int e = massstab({grob(a.x1), grob(a.x2), grob(b.x1), grob(b.x2)});
    const GVektor x = skaliert(a, -e), y = skaliert(b, -e);
    const double k = std::fabs(grob(kreuzprodukt(x, y)));
    return k == 0 || k < toleranz::kreuz * grob(x.norm()) * grob(y.norm());
}

std::nullopt_t scherungEntartet(const Punkt& s, const Punkt& s1, const Punkt& f) {
    return scheitern("Die Scherung ist entartet: " + s.name + ", " + s1.name + " und " + f.name +
                     " liegen auf einer Geraden.");
}

}  // namespace

std::optional<Punkt> scherePunkt(const Punkt& s, const Punkt& s1, const Punkt& f, const Punkt& p) {
    const GVektor S = s.ort(), S1 = s1.ort(), F = f.ort(), P = p.ort();
    const GVektor u = S1 - S;
    if (s.dist(p) == 0) return s1;
    if (parallel(u, F - P)) return p;
    if (parallel(u, P - S)) return hilfsPunktScherung(s, s1, f, p);
    // The shear commutes with a scaling about the origin: worked out on the four positions divided by a
    // power of two near the largest coordinate, which is exact, its products neither overflow for far
    // figures nor underflow for tiny ones.
    const int e = massstab({S.groesste(), S1.groesste(), F.groesste(), P.groesste()});
    const GVektor ss = skaliert(S, -e), ss1 = skaliert(S1, -e), ff = skaliert(F, -e), pp = skaliert(P, -e);
    const GVektor uu = ss1 - ss;
    const GVektor n = (pp - ss).ortho();
    const GVektor q = ff + (((ss - ff) * n) / (uu * n)) * uu;
    const GVektor m = (q - ss1).ortho();
    const Genau nenner = uu * m;
    if (std::fabs(grob(nenner)) < toleranz::kreuz * grob(uu.norm()) * grob(m.norm()))
        return scherungEntartet(s, s1, f);
    return neuerPunkt(skaliert(pp + (((ss1 - pp) * m) / nenner) * uu, e));
}

std::optional<Punkt> hilfsPunktScherung(const Punkt& s, const Punkt& s1, const Punkt& f, const Punkt& p) {
    const GVektor S = s.ort(), S1 = s1.ort(), F = f.ort();
    const Punkt a = neuerPunkt(S + (S - F));
    const Punkt b = neuerPunkt(S1 + (S1 - F));
    // The pair (a, b) lies off the parallel through s, so the second round ends in the general case.
    if (parallel(S1 - S, p.ort() - a.ort()) && p.dist(a) > 0) return scherungEntartet(s, s1, f);
    return scherePunkt(a, b, f, p);
}

std::optional<Strecke> streckenAbbildung(const Strecke& s, const std::string& abbn) {
    abb::Rueckbau rb;
    auto b = bildpunkteAnlegen({s.von, s.bis}, abbn);
    if (!b) return std::nullopt;
    rb.behalten();
    return Strecke(bildName(s.name, grafikArt::strecke, ""), (*b)[0], (*b)[1]);
}

std::optional<Strahl> strahlAbbildung(const Strahl& s, const std::string& abbn) {
    abb::Rueckbau rb;
    auto b = bildpunkteAnlegen({s.von, s.durch}, abbn);
    if (!b) return std::nullopt;
    rb.behalten();
    return Strahl(bildName(s.name, grafikArt::strahl, ""), (*b)[0], (*b)[1]);
}

std::optional<Dreieck> dreieckAbbildung(const Dreieck& d, const std::string& abbn) {
    abb::Rueckbau rb;
    // All three corners are mapped before the first image is named.
    std::vector<Punkt> bilder;
    for (const std::string& e : {d.eck1, d.eck2, d.eck3}) {
        auto p = punktListe.find(e);
        if (p == punktListe.end()) return scheitern("Der Punkt " + e + " ist unbekannt.");
        auto b = punktAbbildung(p->second, abbn);
        if (!b) return std::nullopt;
        bilder.push_back(*b);
    }
    const std::string ecken[3] = {d.eck1, d.eck2, d.eck3};
    std::string namen[3];
    for (int i = 0; i < 3; ++i) anlegen(bilder[i], namen[i] = bildName(ecken[i], grafikArt::punkt, ""));
    rb.behalten();
    return Dreieck(bildName(d.name, grafikArt::dreieck, ""), namen[0], namen[1], namen[2]);
}

std::optional<Polygon> polygonAbbildung(const Polygon& p, const std::string& abbn) {
    if (p.ecken.empty()) return scheitern("Das Polygon " + p.name + " hat keine Ecken.");
    abb::Rueckbau rb;
    auto b = bildpunkteAnlegen(p.ecken, abbn);
    if (!b) return std::nullopt;
    rb.behalten();
    return Polygon(bildName(p.name, grafikArt::polygon, ""), *b);
}

std::optional<Kreis> kreisAbbildung(const Kreis& k, const std::string& abbn) {
    abb::Rueckbau rb;
    auto m = punktListe.find(k.zentrum);
    if (m == punktListe.end()) return scheitern("Der Punkt " + k.zentrum + " ist unbekannt.");
    const GVektor rv = m->second.ort() + GVektor(k.radiusG(), Genau(0.0));
    auto rand = punktAbbildung(neuerPunkt(rv), abbn);
    if (!rand) return std::nullopt;
    auto zentrum = bildpunktAnlegen(k.zentrum, abbn);
    if (!zentrum) return std::nullopt;
    // The radius is the distance of the two images' values, none where they are one position.
    const Punkt& mitte = punktListe.at(*zentrum);
    const Genau radius = mitte.dist(*rand) == 0 ? Genau(0.0) : (rand->ort() - mitte.ort()).norm();
    rb.behalten();
    return Kreis(bildName(k.name, grafikArt::kreis, ""), *zentrum, radius);
}

std::optional<Gerade> geradenAbbildung(const Gerade& g, const std::string& abbn) {
    // The point nearest the origin, and a second one as far from it as the farther of the first and its
    // image lies from the origin: the two images then give the image's direction to the error of their
    // values.
    const GVektor a = g.anker();
    auto p = punktAbbildung(neuerPunkt(a), abbn);
    if (!p) return std::nullopt;
    auto q = punktAbbildung(neuerPunkt(punktLaengs(g, a, std::max(a.groesste(), p->ort().groesste()))), abbn);
    if (!q) return std::nullopt;
    auto bild = punkte2Gerade(*p, *q);
    if (!bild) return scheitern("Das Bild der Geraden " + g.name + " ist keine Gerade, denn alle ihre Punkte fallen zusammen.");
    return bild;
}

namespace {

// The image of one record under the mapping abbn, one overload per kind that has an image of its own;
// a cluster's image also needs the name it is built for (klumpenAbbildung).
std::optional<Punkt> bildVon(const Punkt& p, const std::string& abbn) { return punktAbbildung(p, abbn); }
std::optional<Gerade> bildVon(const Gerade& g, const std::string& abbn) { return geradenAbbildung(g, abbn); }
std::optional<Strecke> bildVon(const Strecke& s, const std::string& abbn) { return streckenAbbildung(s, abbn); }
std::optional<Strahl> bildVon(const Strahl& s, const std::string& abbn) { return strahlAbbildung(s, abbn); }
std::optional<Kreis> bildVon(const Kreis& k, const std::string& abbn) { return kreisAbbildung(k, abbn); }
std::optional<Dreieck> bildVon(const Dreieck& d, const std::string& abbn) { return dreieckAbbildung(d, abbn); }
std::optional<Polygon> bildVon(const Polygon& p, const std::string& abbn) { return polygonAbbildung(p, abbn); }

// Points and figures; clusters, numbers, mappings and sequences have no bildVon.
template <typename Satz>
concept figurMitBild = requires(const Satz& s, const std::string& abbn) { bildVon(s, abbn); };

// What a mapping applies to: points, figures and clusters of them.
template <typename Satz>
concept abbildbarerSatz = figurMitBild<Satz> || std::is_same_v<Satz, Klumpen>;

// The objects the image of a record adds: the figure and the images of its points, one overload per
// kind with a bildVon. A polygon's closing corner is its first again; an over-count only refuses a
// little early.
double bildObjekte(const Punkt&) { return 1; }
double bildObjekte(const Gerade&) { return 1; }
double bildObjekte(const Kreis&) { return 2; }
double bildObjekte(const Strecke&) { return 3; }
double bildObjekte(const Strahl&) { return 3; }
double bildObjekte(const Dreieck&) { return 4; }
double bildObjekte(const Polygon& p) { return static_cast<double>(p.ecken.size()) + 1; }

// The mirror circle of a reflection in a circle; nothing for every other mapping.
const Kreis* spiegelkreis(const Abbildung& a) {
    if (a.art != abbArt::spiegelung || !istKreis(a.s1)) return nullptr;
    auto k = kreisListe.find(a.s1);
    return k == kreisListe.end() ? nullptr : &k->second;
}

// The inversion takes lines and circles onto lines and circles, not always of their own kind, so the
// image is not built from mapped sample points: it is the exact image, registered as the kind it is
// under the name taufname gives for wunsch and that kind. Its name, or nothing (lok false, the reason
// in message, nothing left registered).
std::optional<std::string> inversionsbild(const Gerade& g, const Kreis& spiegel, const std::string& wunsch) {
    abb::Rueckbau rb;
    auto [gerade, kreis] = geradeAnKreisSpiegelung(g, spiegel, wunsch);
    std::string name;
    if (kreis) {
        name = kreis->name;
    } else if (gerade) {
        // A line through the mirror centre is its own image.
        name = taufname(wunsch, grafikArt::gerade);
        anlegen(*gerade, name);
    } else {
        return std::nullopt;
    }
    rb.behalten();
    return name;
}

std::optional<std::string> inversionsbild(const Kreis& k, const Kreis& spiegel, const std::string& wunsch) {
    auto [gerade, kreis] = kreisAnKreisSpiegelung(k, spiegel, wunsch);
    if (kreis) return kreis->name;
    if (gerade) return gerade->name;
    return std::nullopt;
}

template <typename Satz>
concept invertierbar = requires(const Satz& s, const Kreis& k) { inversionsbild(s, k, std::string()); };

// Registers the image of the record under the mapping a, named after wunsch: the exact image for a
// line or circle under an inversion, else the figure from its mapped points under taufname of wunsch
// and art. The image's name, or nothing with lok false.
template <typename Satz>
std::optional<std::string> bildAnlegen(const Satz& quelle, grafikArt art, const Abbildung& a, const std::string& gewuenscht) {
    // An unlocked source would hand its name over: the image then gets a recommended one.
    const std::string wunsch = gewuenscht == quelle.name ? std::string() : gewuenscht;
    if constexpr (invertierbar<Satz>) {
        if (const Kreis* spiegel = spiegelkreis(a)) return inversionsbild(quelle, *spiegel, wunsch);
    }
    auto b = bildVon(quelle, a.name);
    if (!b) return std::nullopt;
    const std::string name = taufname(wunsch, art);
    anlegen(std::move(*b), name);
    return name;
}

// The objects the image of the cluster member m of the kind art adds; a member whose record is gone
// counts as an empty record of its kind, a member without an image as nothing.
double bildObjekte(const std::string& m, grafikArt art) {
    return mitListe(art, [&](const auto& liste) -> double {
        using Satz = SatzVon<decltype(liste)>;
        if constexpr (figurMitBild<Satz>) {
            static const Satz leer{};
            auto satz = liste.find(m);
            return bildObjekte(satz != liste.end() ? satz->second : leer);
        } else {
            return 0;
        }
    });
}

// The wanted name of the image of the cluster member m: the prefix followed by m, unless that names a
// member of the source or the source itself, which an unlocked name would hand over to the image. An
// image never takes the place of what it is made from: the empty wish then, for a recommended name.
std::string gliedWunsch(const std::string& vorsilbe, const std::string& m, const Klumpen& quelle) {
    const std::string wunsch = vorsilbe + m;
    if (quelle.zelle.count(wunsch) != 0 || wunsch == quelle.name) return "";
    return wunsch;
}

}  // namespace

std::optional<Klumpen> klumpenAbbildung(const std::string& bildname, const Klumpen& k, const std::string& abbn) {
    auto a = abbildungListe.find(abbn);
    if (a == abbildungListe.end()) return scheitern("Die Abbildung " + abbn + " ist unbekannt.");
    // Refusals come first, before anything is registered: the images all at once must keep the store
    // within its object and byte bounds. A member whose prefixed name would be too long for a name takes
    // a recommended one, as every image whose wished name cannot be used.
    const std::string vorsilbe = bildname.rfind('#', 0) == 0 ? "" : bildname;
    double objekte = 1;
    std::size_t namen = 0;
    // Every cell is looked up, and its record, before anything is made. A member that names no object, and
    // a circle under a shear or a compression, which has no image, are left out, and the others go on.
    const auto ohneBild = [&](grafikArt art) {
        return art == grafikArt::kreis && schertOderStaucht(a->second);
    };
    const long long jeZelle = klumpenArbeit(2, k);
    for (const std::string& m : k.zelle) {
        if (!weiterArbeiten(jeZelle)) return std::nullopt;
        auto art = index.find(m);
        if (art == index.end() || ohneBild(art->second)) continue;
        objekte += bildObjekte(m, art->second);
        namen += m.size();
    }
    // A name beyond the bound falls back to a short one: no image name is longer than the bound.
    const std::size_t namensLaenge =
        std::min(vorsilbe.size() + (k.zelle.empty() ? 0 : namen / k.zelle.size()), maxNamensLaenge);
    if (!platzFuer(objekte, namensLaenge)) return std::nullopt;
    // A temporary name is bound to the cluster alone; its members take names of their own.
    abb::Rueckbau rb;
    std::set<std::string> zellen;
    Arbeitsgang gang;
    for (const std::string& m : k.zelle) {
        if (!gang.weiter(arbeitJeBildzelle)) return std::nullopt;
        const auto eintrag = index.find(m);
        if (eintrag == index.end() || ohneBild(eintrag->second)) continue;
        const grafikArt art = eintrag->second;
        // Each cell's image is judged by the cell's own figure beside the mapping's.
        const FigurDerZeile figur(figurMitZelle(m));
        const bool ok = mitListe(art, [&](const auto& liste) {
            // Nested clusters, numbers, mappings and sequences have no image.
            if constexpr (!figurMitBild<SatzVon<decltype(liste)>>) {
                return true;
            } else {
                // A member whose record is gone names no object either.
                auto satz = liste.find(m);
                if (satz == liste.end()) return true;
                auto name = bildAnlegen(satz->second, art, a->second, gliedWunsch(vorsilbe, m, k));
                if (!name) return false;
                zellen.insert(*name);
                return true;
            }
        });
        if (!ok) return std::nullopt;
    }
    rb.behalten();
    return Klumpen(bildname, zellen);
}

std::pair<std::set<std::string>, std::set<std::string>> trennePunkte(const std::set<std::string>& zelle) {
    std::pair<std::set<std::string>, std::set<std::string>> teile;
    for (const std::string& n : zelle) (istPunkt(n) ? teile.first : teile.second).insert(n);
    return teile;
}

std::string abbilden(const std::string& bildname, const std::string& quellname, const std::string& abbName,
                     bool mitTausch) {
    const std::string panne = "Panne";
    auto a = abbildungListe.find(abbName);
    if (a == abbildungListe.end()) {
        scheitern("Die Abbildung " + abbName + " ist unbekannt.");
        return panne;
    }
    // A source that cannot be mapped makes nothing, and the program goes on.
    auto k = index.find(quellname);
    if (k == index.end()) {
        nichtsGemacht("Das Objekt " + quellname + " ist unbekannt; es wurde nichts abgebildet.");
        return panne;
    }
    const grafikArt art = k->second;
    if (art == grafikArt::kreis && schertOderStaucht(a->second)) {
        nichtsGemacht(kreisNichtScherbar);
        return panne;
    }
    abb::Rueckbau rb;
    std::string name;
    const bool ok = mitListe(art, [&](const auto& liste) {
        using Satz = SatzVon<decltype(liste)>;
        if constexpr (!abbildbarerSatz<Satz>) {
            nichtsGemacht(quellname + " ist weder Punkt noch Figur noch Klumpen; es wurde nichts abgebildet.");
            return false;
        } else {
            auto quelle = liste.find(quellname);
            if (quelle == liste.end()) {
                nichtsGemacht("Das Objekt " + quellname + " ist unbekannt; es wurde nichts abgebildet.");
                return false;
            }
            if constexpr (std::is_same_v<Satz, Klumpen>) {
                auto bild = klumpenAbbildung(bildname, quelle->second, abbName);
                if (!bild) return false;
                name = taufname(bildname, art);
                anlegen(std::move(*bild), name);
                return true;
            } else {
                auto bild = bildAnlegen(quelle->second, art, a->second, bildname);
                if (!bild) return false;
                name = *bild;
                return true;
            }
        }
    });
    if (!ok) return panne;
    // A swap that fails refuses the line: the image goes again, as with any other failure.
    if (mitTausch) {
        auto [getauscht, grund] = tausche(quellname, name);
        if (!getauscht) {
            message = "Das Bild " + name + " wurde nicht angelegt, denn die Namen ließen sich nicht tauschen: " + grund;
            return panne;
        }
    }
    rb.behalten();
    return name;
}

bool abbildbar(grafikArt art) {
    return mitZeile(art, [](const auto& zeile) { return abbildbarerSatz<SatzDerZeile<decltype(zeile)>>; });
}

}  // namespace zw
