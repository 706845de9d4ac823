#include "kernel/konstruktoren.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/grenzen.h"
#include "model/numerik.h"
#include "model/records.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "numbers/parser.h"
#include "numbers/state.h"
#include "store/arten.h"
#include "store/state.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/attribute.h"
#include "store/groesse.h"
#include "kernel/schnitte.h"
#include "kernel/zeilenarbeit.h"
#include "model/grenzen.h"
#include "model/namensliste.h"
#include "model/zahlform.h"
#include "numbers/zahlfolge.h"
#include "store/state.h"

namespace zw {

namespace {


std::string wunschOderEmpfohlen(const std::string& name, grafikArt art) {
    return nameErlaubt(name) ? name : empfohlenerName(art);
}

const Punkt* punktZeiger(const std::string& name) {
    auto it = punktListe.find(name);
    return it == punktListe.end() ? nullptr : &it->second;
}

// The cells and corners are copied: the walk is work of the line.
std::set<std::string> zellenVon(const std::string& kn) {
    auto it = klumpenListe.find(kn);
    if (it == klumpenListe.end()) return {};
    arbeite(arbeitJeKopierterZelle * static_cast<long long>(it->second.zelle.size()));
    kopieAnrechnen(klumpenBytes(it->second.zelle.size()));
    return it->second.zelle;
}

std::vector<std::string> eckenVon(const std::string& pn) {
    auto it = polygonListe.find(pn);
    if (it == polygonListe.end()) return {};
    arbeite(static_cast<long long>(it->second.ecken.size()));
    return it->second.ecken;
}

// A cluster with no point among its cells gives a bulk command nothing to make, and the program goes on.
void keinePunkteImKlumpen(const std::string& kn) {
    nichtsGemacht("Der Klumpen " + kn + " enthält keine Punkte; es wurde nichts gezeichnet.");
}

// The point cells of the cluster kn; one for a name that is no cluster.
double punktZellenZahl(const std::string& kn) {
    auto it = klumpenListe.find(kn);
    if (it == klumpenListe.end() || !istKlumpen(kn)) return 1;
    double n = 0;
    // One lookup per cell, charged before the walk: the line asks after it.
    arbeite(klumpenArbeit(arbeitJeNachschlagen * static_cast<long long>(it->second.zelle.size()), it->second));
    for (const std::string& z : it->second.zelle) n += istPunkt(z) ? 1 : 0;
    return n;
}

// A line on the point names a and b that takes clusters apart makes one object for each pair of their
// points: refused beforehand when that would pass the store's bounds. The calls for the cells of a walk
// ask nothing more.
bool punktPaareReichen(const std::string& a, const std::string& b, std::size_t namensLaenge) {
    if (Arbeitsgang::laeuft() || (!istKlumpen(a) && !istKlumpen(b))) return true;
    return platzFuer(punktZellenZahl(a) * punktZellenZahl(b), namensLaenge);
}

// Calls mache(number, point) for every point cell of the cluster kn, in cell order. The number counts
// every cell when alleZaehlen holds, otherwise only the point cells. A cluster without a point cell
// makes nothing. Every cell walked is work of the line, and the walk stops once the line may not go on.
template <typename F>
void fuerPunktZellen(const std::string& kn, bool alleZaehlen, F mache) {
    const std::set<std::string> zellen = zellenVon(kn);
    Arbeitsgang gang;
    Teilschritte schritte;
    const long long jeZelle = klumpenArbeit(nachschlagenJeZellkonstruktion * arbeitJeNachschlagen, kn, zellen.size());
    int i = 0;
    bool gemacht = false;
    for (const std::string& z : zellen) {
        if (!gang.weiter(jeZelle)) return;
        if (alleZaehlen) ++i;
        if (!istPunkt(z)) continue;
        if (!alleZaehlen) ++i;
        schritte.vor();
        mache(i, z);
        schritte.nach();
        gemacht = true;
    }
    if (!gemacht) return keinePunkteImKlumpen(kn);
    schritte.ende();
}

}  // namespace

// Points.

void genPunktX(const std::string& pn, const std::string& x, const std::string& y) {
    // The reason a formula gives for failing (it refers to itself, nests too deep) is kept per coordinate.
    const std::string vorX = message;
    const auto wx = wert(x);
    const double rx = letzteRundung();
    const std::string grundX = message != vorX ? message : std::string();
    const std::string vorY = message;
    const auto wy = wert(y);
    const double ry = letzteRundung();
    const std::string grundY = message != vorY ? message : std::string();
    const bool xGut = wx.first && std::isfinite(wx.second), yGut = wy.first && std::isfinite(wy.second);
    if (!xGut || !yGut) {
        // Only the coordinate that fails is named: a valid one beside it is no part of the fault.
        const std::string wieGeschrieben = " Gemeint ist eine Zahl wie 2.5 oder eine Formel wie 2*a.";
        auto eine = [&](const char* achse, const std::string& text, const std::string& grund) {
            return ablehnen(std::string("Die ") + achse + "-Koordinate " + text + " lässt sich nicht " +
                            (grund.empty() ? "als Zahl auswerten." + wieGeschrieben : "auswerten: " + grund));
        };
        if (!xGut && yGut) return eine("x", x, grundX);
        if (xGut && !yGut) return eine("y", y, grundY);
        return ablehnen("Die Koordinaten " + x + " und " + y + " lassen sich nicht als Zahlen auswerten." +
                        wieGeschrieben);
    }
    Punkt p(wunschOderEmpfohlen(pn, grafikArt::punkt), wx.second, wy.second);
    p.konstruiert = false;
    // A typed point is a figure of its own with no size; numbers read from positions bring their rounding.
    p.figur = {0, std::hypot(rx, ry), true};
    einpunkten(std::move(p));
}

void genZufallspunkte(const std::string& pn, const std::string& ns) {
    // Only a whole decimal number is a count; any other text would make some number of points nobody
    // asked for.
    const std::optional<long long> gelesen = gehalteneGanzzahl(ns, 1'000'000'000);
    if (!gelesen) return ablehnen("Die Anzahl der Zufallspunkte " + ns + " ist keine ganze Zahl.");
    const long long anzahl = *gelesen;
    if (anzahl < 1) return ablehnen("Die Anzahl der Zufallspunkte muss mindestens 1 sein.");
    if (anzahl > maxZufallspunkte)
        return ablehnen("Mehr als " + std::to_string(maxZufallspunkte) +
                        " Zufallspunkte auf einmal sind nicht vorgesehen.");
    Arbeitsgang gang;
    for (long long i = 1; i <= anzahl; ++i) {
        if (!gang.weiter()) return;
        const std::string name = taufname(pn + std::to_string(i), grafikArt::punkt);
        const auto [x, y] = zufallspaar();
        Punkt p(name, x, y);
        // Each a figure of its own, as a typed point.
        p.figur.getragen = true;
        einpunkten(std::move(p));
    }
}

double string2Double(const std::string& inp) {
    if (istFormel(inp)) {
        auto it = formelListe.find(inp);
        if (it != formelListe.end()) return it->second.wert();
        return 0;
    }
    double v = 0;
    return leseZahl(inp, v) ? v : 0;
}


// Segments, rays and lines.

void genStrecke(const std::string& sn, const std::string& vonP, const std::string& bisP) {
    lok = tVerteiler.count(sn) == 0 && index.count(vonP) != 0 && index.count(bisP) != 0;
    if (!lok) {
        message = "Strecken gibt es nur zwischen existierenden Punkten (auch als Zellen von Klumpen).";
        return;
    }
    const grafikArt a1 = *artVon(vonP);
    const grafikArt a2 = *artVon(bisP);
    using G = grafikArt;
    // The numbered names grow by the digits of the cell numbers.
    if (!punktPaareReichen(vonP, bisP, sn.size() + 8)) return;
    if (a1 == G::punkt && a2 == G::punkt) {
        einstrecken(Strecke(wunschOderEmpfohlen(sn, G::strecke), vonP, bisP));
    } else if (a1 == G::punkt && a2 == G::klumpen) {
        genStrecke(sn, bisP, vonP);
    } else if (a1 == G::klumpen && (a2 == G::punkt || a2 == G::klumpen)) {
        fuerPunktZellen(vonP, a2 == G::punkt,
                        [&](int i, const std::string& z) { genStrecke(sn + std::to_string(i), z, bisP); });
    } else if (a1 == G::polygon && a2 == G::polygon) {
        const std::vector<std::string> e1 = eckenVon(vonP);
        const std::vector<std::string> e2 = eckenVon(bisP);
        if (e1.size() != e2.size())
            return ablehnen("Die Polygone " + vonP + " und " + bisP + " haben nicht gleich viele Ecken.");
        Arbeitsgang gang;
        for (std::size_t k = 0; k < e1.size(); ++k) {
            if (!gang.weiter()) return;
            const std::string name = taufname(vonP + bisP + std::to_string(k + 1), G::strecke);
            einstrecken(Strecke(name, e1[k], e2[k]));
        }
    } else {
        ablehnen("Strecken verbinden nur Punkte, Punkte von Klumpen oder die Ecken zweier Polygone.");
    }
}

void genStrahl(const std::string& sn, const std::string& vonP, const std::string& durchP) {
    lok = index.count(vonP) != 0 && index.count(durchP) != 0;
    if (!lok) {
        message = "Strahlen gibt es nur durch existierende Punkten (auch als Zellen von Klumpen).";
        return;
    }
    const grafikArt a1 = *artVon(vonP);
    const grafikArt a2 = *artVon(durchP);
    using G = grafikArt;
    if (!punktPaareReichen(vonP, durchP, sn.size() + 8)) return;
    if (a1 == G::punkt && a2 == G::punkt) {
        const std::string name = wunschOderEmpfohlen(sn, G::strahl);
        const Punkt* p = punktZeiger(vonP);
        const Punkt* q = punktZeiger(durchP);
        if (p != nullptr && q != nullptr && p->dist(*q) > 0) {
            einstrahlen(Strahl(name, vonP, durchP));
        } else {
            ablehnen("Die den Strahl definierenden Punkte müssen verschieden sein.");
        }
    } else if (a1 == G::punkt && a2 == G::klumpen) {
        fuerPunktZellen(durchP, true,
                        [&](int i, const std::string& z) { genStrahl(sn + std::to_string(i), vonP, z); });
    } else if (a1 == G::klumpen && (a2 == G::punkt || a2 == G::klumpen)) {
        fuerPunktZellen(vonP, a2 == G::punkt,
                        [&](int i, const std::string& z) { genStrahl(sn + std::to_string(i), z, durchP); });
    } else {
        // Other kinds make no ray, and the program goes on.
        nichtsGemacht("Strahlen gibt es nur zwischen Punkten und Punkten von Klumpen; es wurde keiner gezeichnet.");
    }
}

void genGeradeDurch2Punkte(const std::string& gn, const std::string& p1n, const std::string& p2n) {
    std::string name = gn;
    if (!nameErlaubt(gn)) {
        message = "Der Name  " + gn + " ist hier nicht zulässig. ";
        name = empfohlenerName(grafikArt::gerade);
        message += "Er wir durch  " + name + " ersetzt. ";
    }
    bool ersterFehlt = false;
    if (!istPunkt(p1n)) {
        lok = false;
        ersterFehlt = true;
        if (p1n.empty()) {
            message = "Es gibt keine namenlosen Punkte.";
        } else {
            message += "Es gibt keinen Punkt " + p1n + ".";
        }
    }
    if (!istPunkt(p2n)) {
        lok = false;
        if (p2n.empty()) {
            if (!ersterFehlt) message += "Es gibt keine namenlosen Punkte.";
        } else {
            message += std::string(ersterFehlt ? " Und: " : "") + "Es gibt  keinen Punkt " + p2n + ".\n";
        }
    }
    const Punkt* p = punktZeiger(p1n);
    const Punkt* q = punktZeiger(p2n);
    if (lok && (p == nullptr || q == nullptr || p->dist(*q) == 0)) {
        message += "Die Punkte müssen verschieden sein, um eine Gerade zu bestimmen.";
        lok = false;
    }
    if (!lok) return;
    std::optional<Gerade> g = punkte2Gerade(*p, *q);
    if (!g) return ablehnen("Die Punkte müssen verschieden sein, um eine Gerade zu bestimmen.");
    g->name = name;
    eingeraden(std::move(*g));
    message = "Die Gerade " + name + " wurde durch die Punkte " + p1n + " und " + p2n + " gelegt.";
}

void genTraegerGerade(const std::string& gn, const std::string& sn) {
    const std::optional<grafikArt> art = artVon(sn);
    if (!art) return ablehnen("Kein definiertes Objekt hat den Namen " + sn + ".");
    if (*art == grafikArt::strecke || *art == grafikArt::strahl) {
        std::string von, bis;
        if (*art == grafikArt::strecke) {
            auto it = streckenListe.find(sn);
            if (it == streckenListe.end()) return ablehnen("Kein definiertes Objekt hat den Namen " + sn + ".");
            von = it->second.von;
            bis = it->second.bis;
        } else {
            auto it = strahlListe.find(sn);
            if (it == strahlListe.end()) return ablehnen("Kein definiertes Objekt hat den Namen " + sn + ".");
            von = it->second.von;
            bis = it->second.durch;
        }
        const std::string name = taufname(gn, grafikArt::gerade);
        genGeradeDurch2Punkte(name, von, bis);
        if (lok) {
            message = (*art == grafikArt::strecke ? "Die Strecke " : "Der Strahl ") + sn + " wurde zur Geraden " +
                      name + " ausgedehnt.";
        }
    } else if (*art == grafikArt::dreieck) {
        auto it = dreieckListe.find(sn);
        if (it == dreieckListe.end()) return ablehnen("Kein definiertes Objekt hat den Namen " + sn + ".");
        const auto [a, b, c] = it->second.eckenNamen();
        const std::string seiten[3][3] = {{a, b, c}, {b, c, a}, {c, a, b}};
        // Every side is named; once a side fails the line constructor builds no further line.
        for (const auto& s : seiten) genGeradeDurch2Punkte(taufname(gn + s[0], grafikArt::gerade), s[1], s[2]);
        if (lok) message = "Die Geraden durch die Seiten des Dreiecks " + sn + " wurden eingezeichnet.";
    } else {
        ablehnen("Keine definierte Strecke und kein Strahl hat den Namen " + sn + ".");
    }
}

void genGeradeDurchGleichung(const std::string& gn, const std::string& aa, const std::string& bb,
                             const std::string& cc) {
    const std::string name = wunschOderEmpfohlen(gn, grafikArt::gerade);
    // Each coefficient is read as the line shows it: a number (exponent form too), the value of a
    // formula, or an expression such as 2*3. A text without a value gives no coefficient, not a 0; only
    // the coefficients that fail are named, and a formula's own reason stands where it gave one.
    std::vector<std::string> fehlend;
    double koeffizient[3] = {0, 0, 0};
    const std::string* felder[3] = {&aa, &bb, &cc};
    const std::string vorher = message;
    lok = true;
    for (int i = 0; i < 3; ++i) {
        const std::string& t = *felder[i];
        double v = 0;
        bool ok = !istFormel(t) && leseZahl(t, v);
        if (!ok) std::tie(ok, v) = wert(t);
        if (ok && std::isfinite(v))
            koeffizient[i] = v;
        else
            fehlend.push_back(t);
    }
    if (!fehlend.empty()) {
        lok = false;
        if (message.empty() || message == vorher) {
            std::string liste;
            for (std::size_t i = 0; i < fehlend.size(); ++i)
                liste += (i == 0 ? "" : i + 1 == fehlend.size() ? " und " : ", ") + fehlend[i];
            message = (fehlend.size() == 1 ? "Der Koeffizient " + liste + " lässt sich nicht auswerten."
                                           : "Die Koeffizienten " + liste + " lassen sich nicht auswerten.");
        }
        return;
    }
    const double a = koeffizient[0], b = koeffizient[1], c = koeffizient[2];
    // Whether a normal is left, from the coefficients themselves: a² + b² vanishes already for a and b
    // of 1e-170, which describe the line x + y = c · 1e170 as well as 1 and 1 describe x + y = c.
    if (a != 0 || b != 0) {
        eingeraden(Gerade(name, a, b, c));
    } else {
        ablehnen("Die Koeffizienten a und b dürfen nicht beide verschwinden.");
    }
}

void genStreckeAufStrahl(const std::string& stren, const std::string& lang, const std::string& strahln,
                         const std::string& bisP) {
    const auto [ausgewertet, l] = wert(lang);
    if (!ausgewertet) return ablehnen("Die Länge " + lang + " lässt sich nicht als Zahl auswerten.");
    if (!(l > 0)) return ablehnen("Die Länge der Strecke muss positiv sein.");
    auto strahl = strahlListe.find(strahln);
    if (!istStrahl(strahln) || strahl == strahlListe.end()) return ablehnen("Es gibt keinen Strahl " + strahln + ".");
    if (!nameErlaubt(stren)) return ablehnen("Der Name " + stren + " ist hier nicht zulässig.");
    if (!nameErlaubt(bisP)) return ablehnen("Der Name " + bisP + " ist hier nicht zulässig.");
    if (stren == bisP) return ablehnen("Die Strecke und ihr Endpunkt brauchen verschiedene Namen.");
    const Strahl s = strahl->second;
    const Vektor d = s.richtung();
    const Punkt* start = punktZeiger(s.von);
    lok = !istNull(d.norm()) && start != nullptr;
    if (!lok) return ablehnen("Die den Strahl " + strahln + " definierenden Punkte fallen zusammen.");
    const Vektor ende = start->ortsvektor() + l * d;
    // The end point is checked before anything is registered: a segment must not end at a point the
    // store turned away.
    if (!endlich(ende))
        return ablehnen("Der Endpunkt " + bisP + " der Strecke " + stren +
                        " läge außerhalb der darstellbaren Zahlen; es wurde nichts erzeugt.");
    einpunkten(Punkt(bisP, ende.x1, ende.x2));
    // A free temporary end-point name has just been bound to the name the point is stored under.
    einstrecken(Strecke(stren, s.von, stripNamen(bisP)));
}

// Origin shift.

void verschiebeUrsprungAuf(const std::string& pn) {
    const Punkt* u = istPunkt(pn) ? punktZeiger(pn) : nullptr;
    // A name that is no point moves nothing, and the program goes on.
    if (u == nullptr) return nichtsGemacht(pn + " ist kein Punkt; der Ursprung wurde nicht verschoben.");
    if (u->x == 0 && u->y == 0) return;
    const double ux = u->x;
    const double uy = u->y;
    // The points are moved all or none: one of them moved beyond the finite numbers refuses the shift. The
    // look at each point is paid for with the line, which looks at every object.
    Arbeitsgang gang;
    for (const auto& [name, p] : punktListe) {
        if (!gang.weiter(0)) return;
        if (!std::isfinite(p.x - ux) || !std::isfinite(p.y - uy))
            return ablehnen("Der Ursprung kann nicht nach " + pn + " verschoben werden: der Punkt " + name +
                            " läge dann außerhalb der darstellbaren Zahlen.");
    }
    // Each point is changed in place in name order, and its old record copied for taking the line back:
    // the copy and the entry of its address among the values the line has changed cost more than the
    // walk's lookups (a loop of shifts of 980,000 points measured some 650 to 800 ns a point, some 35
    // units of the median). In such a loop the journal takes memory the store has held before, which the
    // growth of the store does not charge again.
    constexpr long long journalJePunkt = 20;
    const long long jePunkt = zellenArbeit(2 * arbeitJeNachschlagen + 1, punktListe.size()) + journalJePunkt;
    for (auto it = punktListe.begin(); it != punktListe.end(); ++it) {
        if (!gang.weiter(jePunkt)) return;
        punktListe.aendern(it, [&](Punkt& p) {
            const std::size_t vorher = aussen(p);
            // The point keeps its figure and adds the rounding of the shift, at the magnitude of the
            // coordinates it was worked from.
            Figur figur = p.figur;
            figur.rundung += rundungVon({p.x, p.y, ux, uy});
            p = Punkt(p.name, p.x - ux, p.y - uy, p.vision);
            p.figur = figur;
            return static_cast<std::ptrdiff_t>(aussen(p)) - static_cast<std::ptrdiff_t>(vorher);
        });
    }
}


// Reversal.

namespace {

// The reversed copy of an object, registered under its name: one overload per kind that has a
// direction of travel.
void gewendet(Gerade g) {
    g.a = -g.a;
    g.b = -g.b;
    g.c = -g.c;
    eingeraden(std::move(g));
}

void gewendet(Strecke s) {
    std::swap(s.von, s.bis);
    einstrecken(std::move(s));
}

void gewendet(Dreieck d) {
    std::swap(d.eck2, d.eck3);
    eindrecken(std::move(d));
}

void gewendet(Polygon p) {
    std::reverse(p.ecken.begin(), p.ecken.end());
    einpolygonen(std::move(p));
}

// The other kinds are refused before they get here.
template <typename Satz>
void gewendet(const Satz&) {}

// Every object is turned once, however many clusters hold it: a member shared by two clusters of the
// walk, turned twice, would end as it began, and nested clusters that share members would multiply
// the walk. So besucht holds every name met, clusters included, and a cluster inside itself ends.
// A cluster's members are turned where the walk meets it, on a stack of the walk's own (the user
// decides how deep clusters nest); a cluster ends with the outcome of the last member turned in it.
void reversIn(const std::string& name) {
    const char* const nurLinien = "Zu wenden sind nur Strecken, Geraden, Dreiecke und Polygone.";
    std::set<std::string> besucht;
    // The clusters being turned, innermost last, each with a copy of its cells: the turned objects are
    // registered again while the walk runs.
    struct Offen {
        std::vector<std::string> zellen;
        std::size_t naechste = 0;
    };
    std::vector<Offen> offen;
    Arbeitsgang gang;
    // Turns n, or opens it when it is a cluster; false once the line may not go on.
    auto wenden = [&](const std::string& n) {
        if (!besucht.insert(n).second) return true;
        // The name's kind is looked up, and a turned object is registered anew in place of itself; the
        // name went into the names met, sought there from the root as a name tried is.
        if (!gang.weiter(objektArbeit() + namensversuchArbeit(1))) return false;
        const std::optional<grafikArt> art = artVon(n);
        if (art == grafikArt::klumpen) {
            auto it = klumpenListe.find(n);
            offen.emplace_back();
            if (it != klumpenListe.end()) offen.back().zellen.assign(it->second.zelle.begin(), it->second.zelle.end());
            return true;
        }
        lok = art == grafikArt::strecke || art == grafikArt::dreieck || art == grafikArt::polygon ||
              art == grafikArt::gerade;
        if (!lok) {
            message = nurLinien;
            return true;
        }
        mitListe(*art, [&](const auto& liste) {
            auto it = liste.find(n);
            if (it != liste.end()) gewendet(it->second);
        });
        return true;
    };
    if (!wenden(name)) return;
    while (!offen.empty()) {
        Offen& o = offen.back();
        if (o.naechste == o.zellen.size()) {
            offen.pop_back();
            if (!lok) message = nurLinien;
            if (!offen.empty() && !gang.weiter(0)) return;
            continue;
        }
        const std::string z = o.zellen[o.naechste++];
        const std::size_t tiefe = offen.size();
        if (!wenden(z)) return;
        // A cluster just opened asks when it ends, above.
        if (offen.size() == tiefe && !gang.weiter(0)) return;
    }
}

}  // namespace

void revers(const std::string& name) { reversIn(name); }

// Centroid and circles.

namespace {

// What the centroid of one object is built for: the new point's name and the object's name.
struct Schwerpunktziel {
    const std::string& name;
    const std::string& traeger;
};

std::optional<Punkt> schwerpunktBei(const Schwerpunktziel& z, const Vektor& v) { return Punkt(z.name, v.x1, v.x2); }

std::string unbekannterTraeger(const std::string& traeger) {
    return "Es gibt kein geometrisches Objekt mit Namen " + traeger + ".";
}

// The centroid of an object of each kind as the new point, one overload per record type; nothing, with
// lok false and the reason, where it cannot be built.

// A point is its own centroid and keeps its display state.
std::optional<Punkt> schwerpunkt(const Schwerpunktziel& z, const Punkt& p) {
    Punkt kopie = p;
    kopie.name = z.name;
    return kopie;
}

std::optional<Punkt> schwerpunkt(const Schwerpunktziel& z, const Strecke& s) {
    return schwerpunktBei(z, s.mittelpunkt());
}

std::optional<Punkt> schwerpunkt(const Schwerpunktziel& z, const Kreis& k) {
    const Punkt* m = punktZeiger(k.zentrum);
    if (m == nullptr) {
        ablehnen(unbekannterTraeger(z.traeger));
        return std::nullopt;
    }
    return schwerpunktBei(z, m->ortsvektor());
}

std::optional<Punkt> schwerpunkt(const Schwerpunktziel& z, const Polygon& p) {
    return schwerpunktBei(z, p.schwerpunktVektor());
}

std::optional<Punkt> schwerpunkt(const Schwerpunktziel& z, const Dreieck& d) {
    return schwerpunktBei(z, d.schwerpunktVektor());
}

// The mean of the cluster's points.
std::optional<Punkt> schwerpunkt(const Schwerpunktziel& z, const Klumpen& kl) {
    const std::vector<std::string> zellen = kl.punktZellen();
    if (zellen.empty()) {
        ablehnen("Der Klumpen " + z.traeger + " enthält keine  Punkte.");
        return std::nullopt;
    }
    // A cell whose point has gone counts with the null vector.
    std::vector<Vektor> orte;
    Arbeitsgang gang;
    // The cells come in name order, as the point list keeps its points: the walk goes along the list
    // from one cell's point to the next and seeks only a point that does not follow the last one, so a
    // cluster of many of the store's points reads the list once instead of looking each point up from
    // the root. Its lookups cost what a walk in name order costs, and the position read from each record
    // and kept for the mean as much again (bench/arbeit_bench measures a cluster of all points).
    const long long jeZelle = zellenArbeit(2 * arbeitJeNachschlagen, zellen.size(), zellenSpanne(kl));
    auto p = punktListe.begin();
    for (const std::string& zelle : zellen) {
        if (!gang.weiter(jeZelle)) return std::nullopt;
        if (p == punktListe.end() || p->first != zelle) p = punktListe.find(zelle);
        orte.push_back(p != punktListe.end() ? p->second.ortsvektor() : nullvec);
        if (p != punktListe.end()) ++p;
    }
    return schwerpunktBei(z, mittelDerOrte(orte));
}

// Lines, rays, numbers, sequences and mappings are refused before their dictionary is visited.
template <typename Satz>
std::optional<Punkt> schwerpunkt(const Schwerpunktziel&, const Satz&) {
    return std::nullopt;
}

}  // namespace

void genSchwerPunktVonX(const std::string& pn, const std::string& traeger) {
    const std::string name = taufname(pn, grafikArt::punkt);
    const std::optional<grafikArt> art = artVon(traeger);
    if (!art) return ablehnen(unbekannterTraeger(traeger));
    // The kinds without a centroid are refused by their kind alone, even where the record is gone.
    switch (*art) {
        case grafikArt::gerade: return ablehnen("Geraden haben keinen Schwerpunkt");
        case grafikArt::strahl: return ablehnen("Strahlen haben keinen Schwerpunkt");
        case grafikArt::formel:
        case grafikArt::abbildung:
        case grafikArt::folge: return ablehnen("Eine " + rawValue(*art) + " hat keinen Schwerpunkt.");
        default: break;
    }
    const Schwerpunktziel ziel{name, traeger};
    std::optional<Punkt> punkt = mitListe(*art, [&](const auto& liste) -> std::optional<Punkt> {
        auto it = liste.find(traeger);
        if (it == liste.end()) {
            ablehnen(unbekannterTraeger(traeger));
            return std::nullopt;
        }
        return schwerpunkt(ziel, it->second);
    });
    if (punkt) einpunkten(std::move(*punkt));
}

namespace {

// A circle line whose operands give no circle draws nothing, and the program goes on.
void keinKreis(std::string grund) {
    if (!grund.empty() && grund.back() == '.') grund.pop_back();
    nichtsGemacht(grund + "; es wurde kein Kreis gezeichnet.");
}

}  // namespace

void genKreis0(const std::string& kn, const std::string& zn, const std::string& radi) {
    double r = 0;
    if (leseZahl(radi, r)) return genKreis(kn, zn, r);
    const std::optional<grafikArt> art = artVon(radi);
    if (art == grafikArt::formel) {
        const std::string vorher = message;
        const auto [ok, v] = wert(radi);
        if (ok) return genKreis(kn, zn, v, letzteRundung());
        // An evaluation that refused (a division by 0) refuses the line; a formula that merely has no
        // value makes no circle. The evaluation's own reason, where it gave one, says more than ours.
        const std::string grund = message != vorher && !message.empty() ? message : "";
        if (!lok) {
            message = grund.empty() ? "Die Formel " + radi + " lässt sich nicht auswerten." : grund;
            return;
        }
        return keinKreis(grund.empty() ? "Die Formel " + radi + " hat keinen Wert" : grund);
    }
    if (art == grafikArt::folge) {
        auto it = zahlfolgenListe.find(radi);
        const std::vector<double> glieder = it != zahlfolgenListe.end() ? it->second.glieder : std::vector<double>{};
        double radien = 0;
        for (double g : glieder) radien += g > 0 ? 1 : 0;
        arbeite(gliederArbeit(glieder.size()));
        if (radien == 0) return keinKreis("Die Folge " + radi + " enthält keinen positiven Radius");
        // One circle for each radius about each centre.
        if (!platzFuer(radien * punktZellenZahl(zn), empfohleneNamensLaenge)) return;
        Arbeitsgang gang;
        for (double g : glieder) {
            if (!gang.weiter()) return;
            if (g > 0) genKreis(kn, zn, g, it->second.rundung);
            // A centre that gives no circle gives none for any radius.
            if (leerlauf) return;
        }
        return;
    }
    keinKreis("Der Radius " + radi + " ist weder eine Zahl noch der Name einer Formel oder Folge");
}

void genKreis(const std::string& kn, const std::string& zn, double radius, double rundung) {
    if (istPunktKlumpen(zn)) {
        const std::set<std::string> zellen = zellenVon(zn);
        if (zellen.empty()) return keinKreis("Der Klumpen " + zn + " enthält keine Punkte");
        if (!Arbeitsgang::laeuft() && !platzFuer(punktZellenZahl(zn), empfohleneNamensLaenge)) return;
        Arbeitsgang gang;
        const long long jeZelle = klumpenArbeit(arbeitJeNachschlagen, zn, zellen.size());
        for (const std::string& c : zellen) {
            if (!gang.weiter(jeZelle)) return;
            if (istPunkt(c)) genKreis(kn, c, radius, rundung);
            if (leerlauf) return;
        }
        return;
    }
    if (!istPunkt(zn)) return keinKreis("Es gibt keinen Punkt und keinen Klumpen aus Punkten " + zn);
    if (!(radius > 0)) return keinKreis("Der Radius eines Kreises muss positiv sein, " + kurzText(radius) + " ist es nicht");
    // The radius carries the rounding of the number it was read from.
    Kreis k(taufname(kn, grafikArt::kreis), zn, radius);
    k.figur = {0, rundung, true};
    einkreisen(std::move(k));
}

}  // namespace zw
