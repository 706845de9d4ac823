/*
 * Finds the points a ray shares with a line, segment, ray, circle, triangle or polygon and enters
 * them in the store as named points. strahlSchnitt is the way in for the intersection command: it
 * checks both operands, picks the routine for the kind of the second and reports through lok and
 * message. Triangles and polygons are taken side by side as temporary segments, and each segment
 * as a temporary line, so those cases all end in strahlGeradeSchnitt. These helpers stand in the
 * shared store while they are used, so each is deleted again before the result is passed on.
 */
#include <cmath>
#include <utility>
#include <vector>

#include "kernel/intern.h"
#include "kernel/schnitte.h"
#include "kernel/zeilenarbeit.h"
#include "model/namensliste.h"
#include "model/numerik.h"
#include "model/state.h"
#include "store/store.h"

namespace zw {

namespace {

// Empty both for an unknown name and for a ray that has no carrier line, so a caller that must
// tell the two apart has to check the name first, as strahlSchnitt does.
std::optional<Gerade> traeger(const std::string& strahl) {
    auto it = strahlListe.find(strahl);
    if (it == strahlListe.end()) return std::nullopt;
    return it->second.traegerGerade();
}

// Expects a name that taufname has already settled; every caller obtains it that way immediately
// before.
void registriere(const std::string& name, const GVektor& v, const std::string& rem = "") {
    Punkt p(name, v);
    p.rem = rem;
    einpunkten(p);
}

// The ray operations on triangles and polygons, counting the points they register.
int strahlDreieck(const std::string& spn, const std::string& stran, const std::string& dn) {
    auto dit = dreieckListe.find(dn);
    if (dit == dreieckListe.end()) return 0;
    Dreieck d = dit->second;
    // The sides are built so that side k lies opposite corner k, which the naming below relies on:
    // a crossing on the side from eck2 to eck3 gets the suffix eck1.
    std::string h1 = kern::tempStrecke(d.eck2, d.eck3);
    std::string h2 = kern::tempStrecke(d.eck3, d.eck1);
    std::string h3 = kern::tempStrecke(d.eck1, d.eck2);
    std::optional<GVektor> w[3] = {strahlStreckeSchnitt(stran, h1), strahlStreckeSchnitt(stran, h2),
                                  strahlStreckeSchnitt(stran, h3)};
    // All three crossings are already held as values, so the helper segments can go before the
    // first result point is named and registered.
    loesche(h1);
    loesche(h2);
    loesche(h3);
    const std::string gegenueber[3] = {d.eck1, d.eck2, d.eck3};
    int anzahl = 0;
    for (int k = 0; k < 3; ++k) {
        if (!w[k]) continue;
        std::string name = taufname(spn + gegenueber[k], grafikArt::punkt);
        registriere(name, *w[k], name + " ist ein Schnittpunkt von Strahl " + stran + " und Dreieck " + dn + ".");
        ++anzahl;
    }
    return anzahl;
}

// The suffix is the number of the side, not of the hit: a ray meeting only the first and third
// sides asks for spn1 and spn3. When the work bound stops the walk, the points registered so far
// stay and are counted.
int strahlPolygon(const std::string& spn, const std::string& stran, const std::string& pn) {
    auto pit = polygonListe.find(pn);
    if (pit == polygonListe.end()) return 0;
    Polygon p = pit->second;
    int anzahl = 0;
    Arbeitsgang gang;
    for (size_t i = 0; i + 1 < p.ecken.size(); ++i) {
        if (!gang.weiter()) return anzahl;
        std::string prefix = spn + std::to_string(i + 1);
        std::string seite = kern::tempStrecke(p.ecken[i], p.ecken[i + 1]);
        std::optional<GVektor> w = strahlStreckeSchnitt(stran, seite);
        loesche(seite);
        if (!w) continue;
        std::string name = taufname(prefix, grafikArt::punkt);
        registriere(name, *w, name + " ist Schnittpunkt des Strahl " + stran + " mit dem Polygon " + pn + ".");
        ++anzahl;
    }
    return anzahl;
}

}  // namespace

// Parallel lines are turned away first because geradeGeradeSchnittG expects lines that do meet.
// The result is only a position; registering it is left to the caller.
std::optional<GVektor> strahlGeradeSchnitt(const std::string& sn, const std::string& gn) {
    auto t = traeger(sn);
    auto git = geradenListe.find(gn);
    if (!t || git == geradenListe.end()) return std::nullopt;
    const Gerade g = git->second;
    if (t->istParallelZu(g)) return std::nullopt;
    const GVektor v = geradeGeradeSchnittG(g, *t);
    // A crossing beyond the finite numbers is none the store could hold.
    if (!endlich(grob(v))) return std::nullopt;
    // enthaeltPunkt takes a point by name, so the crossing is entered under a free name for the
    // test and removed whatever the answer.
    std::string pn = empfohlenerName(grafikArt::punkt);
    einpunkten(Punkt(pn, v));
    bool drauf = strahlListe.at(sn).enthaeltPunkt(pn);
    loesche(pn);
    if (drauf) return v;
    return std::nullopt;
}

// The crossing has to pass two tests: strahlGeradeSchnitt keeps it only if it is on the ray, and
// enthaeltVektor only if it is on the segment.
std::optional<GVektor> strahlStreckeSchnitt(const std::string& stran, const std::string& stren) {
    auto sit = streckenListe.find(stren);
    if (sit == streckenListe.end()) return std::nullopt;
    const Strecke s = sit->second;
    // Written as a negation so that a length that is not a number is turned away along with zero.
    if (!(s.laenge() > 0)) return std::nullopt;
    auto tg = s.traegerGerade();
    if (!tg) return std::nullopt;
    Gerade g = *tg;
    g.name = empfohlenerName(grafikArt::gerade);
    eingeraden(g);
    std::optional<GVektor> w = strahlGeradeSchnitt(stran, g.name);
    loesche(g.name);
    if (!w) return std::nullopt;
    if (s.enthaeltVektor(*w)) return w;
    return std::nullopt;
}

// Both rays are tested by position, so unlike strahlGeradeSchnitt this needs no temporary entry in
// the store.
std::optional<GVektor> strahlStrahlSchnitt(const std::string& s1n, const std::string& s2n) {
    auto t1 = traeger(s1n);
    auto t2 = traeger(s2n);
    if (!t1 || !t2) return std::nullopt;
    if (t2->istParallelZu(*t1)) return std::nullopt;
    const GVektor v = geradeGeradeSchnittG(*t1, *t2);
    if (strahlListe.at(s1n).enthaeltVektor(v) && strahlListe.at(s2n).enthaeltVektor(v)) return v;
    return std::nullopt;
}

// A ray from (0, 0) through (1, 0) and a circle of radius 2 about (0, 0) give the parameters -2
// and 2; only 2 is on the ray, so the result is (2, 0) with code 1.
std::tuple<GVektor, GVektor, int> strahlKreisSchnitt(const std::string& sn, const std::string& kn) {
    auto t = traeger(sn);
    auto kit = kreisListe.find(kn);
    if (!t || kit == kreisListe.end()) return {GVektor(), GVektor(), 0};
    const Kreis k = kit->second;
    const Strahl& r = strahlListe.at(sn);
    const GVektor a = kern::punktAus(r.von).ort();
    const GVektor b = kern::punktAus(r.durch).ort();
    // The crossings of the carrier line, as parameters along the ray: they lie on the line by their
    // making, and on the ray where they are not behind its start by more than the error of the values.
    const SehnenParameter sp = sehnenParameter(a, b, kern::punktAus(k.zentrum).ort(), k.radiusG());
    // The negated comparison also catches a rest that is not a number, which counts as a miss.
    if (!(grob(sp.rest) >= 0)) return {GVektor(), GVektor(), 0};
    std::vector<GVektor> drauf;
    for (Genau p : grob(sp.rest) == 0 ? std::vector<Genau>{sp.fuss} : std::vector<Genau>{sp.t1, sp.t2})
        if (kern::aufStrahl(p, sp.rand)) drauf.push_back(kern::ortAuf(a, b, p));
    // A chord beyond the start within that error meets it there, once.
    auto istStart = [&](const GVektor& v) { return v.x1 == a.x1 && v.x2 == a.x2; };
    if (drauf.size() == 2 && istStart(drauf[0]) && istStart(drauf[1])) drauf.pop_back();
    if (drauf.empty()) return {GVektor(), GVektor(), 0};
    if (drauf.size() == 1) return {drauf[0], GVektor(), 1};
    // In the order of the crossings of the carrier line: the smaller x first, on a steep one the lower.
    if (istNull(t->b) ? drauf[0].x2 > drauf[1].x2 : drauf[0].x1 > drauf[1].x1) std::swap(drauf[0], drauf[1]);
    // Along a ray from (6, 0) through (5, 0), a circle of radius 1 about (3, 0) is met first at
    // (4, 0), then at (2, 0); the swap returns (2, 0) first, so the names do not depend on the
    // ray's direction.
    return {drauf[0], drauf[1], 3};
}

void strahlDreieckSchnitt(const std::string& spn, const std::string& stran, const std::string& dn) {
    strahlDreieck(spn, stran, dn);
}

void strahlPolygonSchnitt(const std::string& spn, const std::string& stran, const std::string& pn) {
    strahlPolygon(spn, stran, pn);
}

void strahlSchnitt(const std::string& spn, const std::string& stn, const std::string& obn) {
    auto oit = index.find(obn);
    // An operand that does not fit ends the call with lok and message untouched.
    if (!istStrahl(stn) || oit == index.end()) return;
    grafikArt art = oit->second;
    if (artSchnitt(art) != Schnitt::figur) return;
    // Every crossing is sought on the carrier line, which a ray of two coinciding points lacks.
    for (const std::string& s : {stn, obn}) {
        if (istStrahl(s) && !traeger(s)) {
            lok = false;
            message = "Der Strahl " + s + " ist ausgeartet: sein Anfangspunkt und sein Richtungspunkt fallen zusammen.";
            return;
        }
    }
    int anzahl = 0;
    auto einzeln = [&](const std::optional<GVektor>& v) {
        if (!v) return;
        registriere(taufname(spn, grafikArt::punkt), *v);
        ++anzahl;
    };
    switch (art) {
        case grafikArt::gerade:
            einzeln(strahlGeradeSchnitt(stn, obn));
            break;
        case grafikArt::strecke:
            einzeln(strahlStreckeSchnitt(stn, obn));
            break;
        case grafikArt::strahl:
            einzeln(strahlStrahlSchnitt(stn, obn));
            break;
        case grafikArt::kreis: {
            auto [a, b, code] = strahlKreisSchnitt(stn, obn);
            // Tested before either point is registered, so a pair is never left half created.
            if (!endlich(grob(a)) || !endlich(grob(b))) {
                lok = false;
                message = "Ein Schnittpunkt läge außerhalb der darstellbaren Zahlen; es wurde kein Punkt erzeugt.";
                return;
            }
            if (code == 1) {
                einzeln(a);
            } else if (code == 3) {
                std::vector<std::string> namen = gehackterString2Stringfeld(spn);
                // With fewer than two names given, the second is derived from the first; names
                // beyond the second are ignored.
                std::string n1 = namen.size() < 2 ? spn : namen[0];
                std::string n2 = namen.size() < 2 ? kern::zweitName(spn) : namen[1];
                registriere(taufname(n1, grafikArt::punkt), a);
                registriere(taufname(n2, grafikArt::punkt), b);
                anzahl = 2;
            }
            break;
        }
        case grafikArt::dreieck:
            anzahl = strahlDreieck(spn, stn, obn);
            break;
        case grafikArt::polygon:
            anzahl = strahlPolygon(spn, stn, obn);
            break;
        default:
            return;
    }
    // A walk of the sides stopped for the bounds of the line keeps its reason.
    if (anzahl == 0 && lok)
        message = "Der Strahl " + stn + " und " + obn + " haben keinen gemeinsamen Punkt.";
}

}  // namespace zw
