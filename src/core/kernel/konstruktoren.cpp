// The basic constructors: points, segments, rays, lines and circles made from names and numbers.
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
#include "kernel/konstruktorhilfen.h"
#include "kernel/schnitte.h"
#include "kernel/zeilenarbeit.h"
#include "model/grenzen.h"
#include "model/namensliste.h"
#include "model/zahlform.h"
#include "numbers/zahlfolge.h"
#include "store/state.h"

namespace zw {

const Punkt* punktZeiger(const std::string& name) {
    auto it = punktListe.find(name);
    return it == punktListe.end() ? nullptr : &it->second;
}

namespace {


std::string wunschOderEmpfohlen(const std::string& name, grafikArt art) {
    return nameErlaubt(name) ? name : empfohlenerName(art);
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
    const auto wx = wertG(x);
    const std::string grundX = message != vorX ? message : std::string();
    const std::string vorY = message;
    const auto wy = wertG(y);
    const std::string grundY = message != vorY ? message : std::string();
    const bool xGut = wx.first && endlich(wx.second), yGut = wy.first && endlich(wy.second);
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
    // The coordinates as typed, read in double-double, or worked out so from the numbers named.
    Punkt p(wunschOderEmpfohlen(pn, grafikArt::punkt), GVektor(wx.second, wy.second));
    p.konstruiert = false;
    // A typed point is a figure of its own with no size; one read off numbers carries the figure they
    // were read in.
    p.figur = {zahlFigur(), true};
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

Genau string2Genau(const std::string& inp) {
    if (istFormel(inp)) {
        auto it = formelListe.find(inp);
        if (it != formelListe.end()) return it->second.wertG();
        return Genau(0.0);
    }
    Genau v(0.0);
    return leseZahlG(inp, v) ? v : Genau(0.0);
}

double string2Double(const std::string& inp) { return grob(string2Genau(inp)); }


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
    Genau koeffizient[3] = {Genau(0.0), Genau(0.0), Genau(0.0)};
    const std::string* felder[3] = {&aa, &bb, &cc};
    const std::string vorher = message;
    lok = true;
    for (int i = 0; i < 3; ++i) {
        const std::string& t = *felder[i];
        // The coefficients with the double-double values of the texts they were read from.
        Genau v(0.0);
        bool ok = !istFormel(t) && leseZahlG(t, v);
        if (!ok) std::tie(ok, v) = wertG(t);
        if (ok && endlich(v))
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
    const Genau &a = koeffizient[0], &b = koeffizient[1], &c = koeffizient[2];
    // Whether a normal is left, from the coefficients themselves: a² + b² vanishes already for a and b
    // of 1e-170, which describe the line x + y = c · 1e170 as well as 1 and 1 describe x + y = c.
    if (grob(a) != 0 || grob(b) != 0) {
        eingeraden(Gerade(name, a, b, c));
    } else {
        ablehnen("Die Koeffizienten a und b dürfen nicht beide verschwinden.");
    }
}

void genStreckeAufStrahl(const std::string& stren, const std::string& lang, const std::string& strahln,
                         const std::string& bisP) {
    const auto [ausgewertet, l] = wertG(lang);
    if (!ausgewertet) return ablehnen("Die Länge " + lang + " lässt sich nicht als Zahl auswerten.");
    if (!(grob(l) > 0) || !endlich(l)) return ablehnen("Die Länge der Strecke muss positiv sein.");
    auto strahl = strahlListe.find(strahln);
    if (!istStrahl(strahln) || strahl == strahlListe.end()) return ablehnen("Es gibt keinen Strahl " + strahln + ".");
    if (!nameErlaubt(stren)) return ablehnen("Der Name " + stren + " ist hier nicht zulässig.");
    if (!nameErlaubt(bisP)) return ablehnen("Der Name " + bisP + " ist hier nicht zulässig.");
    if (stren == bisP) return ablehnen("Die Strecke und ihr Endpunkt brauchen verschiedene Namen.");
    const Strahl s = strahl->second;
    const Punkt* start = punktZeiger(s.von);
    const Punkt* durch = punktZeiger(s.durch);
    // The ray's unit direction from the values of its points; none where they are one position.
    std::optional<GVektor> d;
    if (start != nullptr && durch != nullptr && start->dist(*durch) > 0)
        d = GVektor(mul_pwr2(durch->ort().x1, 0.5) - mul_pwr2(start->ort().x1, 0.5),
                    mul_pwr2(durch->ort().x2, 0.5) - mul_pwr2(start->ort().x2, 0.5))
                .normiert();
    lok = d.has_value();
    if (!lok) return ablehnen("Die den Strahl " + strahln + " definierenden Punkte fallen zusammen.");
    const GVektor ende = start->ort() + l * *d;
    // The end point is checked before anything is registered: a segment must not end at a point the
    // store turned away.
    if (!endlich(grob(ende)))
        return ablehnen("Der Endpunkt " + bisP + " der Strecke " + stren +
                        " läge außerhalb der darstellbaren Zahlen; es wurde nichts erzeugt.");
    einpunkten(Punkt(bisP, ende));
    // A free temporary end-point name has just been bound to the name the point is stored under.
    einstrecken(Strecke(stren, s.von, stripNamen(bisP)));
}

// Circles.

namespace {

// A circle line whose operands give no circle draws nothing, and the program goes on.
void keinKreis(std::string grund) {
    if (!grund.empty() && grund.back() == '.') grund.pop_back();
    nichtsGemacht(grund + "; es wurde kein Kreis gezeichnet.");
}

}  // namespace

void genKreis0(const std::string& kn, const std::string& zn, const std::string& radi) {
    Genau r;
    if (leseZahlG(radi, r)) return genKreis(kn, zn, r);
    const std::optional<grafikArt> art = artVon(radi);
    if (art == grafikArt::formel) {
        const std::string vorher = message;
        const auto [ok, v] = wertG(radi);
        if (ok) return genKreis(kn, zn, v);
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
        const std::vector<Genau> glieder = it != zahlfolgenListe.end() ? it->second.glieder : std::vector<Genau>{};
        double radien = 0;
        for (const Genau& g : glieder) radien += grob(g) > 0 ? 1 : 0;
        arbeite(gliederArbeit(glieder.size()));
        if (radien == 0) return keinKreis("Die Folge " + radi + " enthält keinen positiven Radius");
        // One circle for each radius about each centre.
        if (!platzFuer(radien * punktZellenZahl(zn), empfohleneNamensLaenge)) return;
        Arbeitsgang gang;
        for (const Genau& g : glieder) {
            if (!gang.weiter()) return;
            if (grob(g) > 0) genKreis(kn, zn, g);
            // A centre that gives no circle gives none for any radius.
            if (leerlauf) return;
        }
        return;
    }
    keinKreis("Der Radius " + radi + " ist weder eine Zahl noch der Name einer Formel oder Folge");
}

void genKreis(const std::string& kn, const std::string& zn, const Genau& radius) {
    if (istPunktKlumpen(zn)) {
        const std::set<std::string> zellen = zellenVon(zn);
        if (zellen.empty()) return keinKreis("Der Klumpen " + zn + " enthält keine Punkte");
        if (!Arbeitsgang::laeuft() && !platzFuer(punktZellenZahl(zn), empfohleneNamensLaenge)) return;
        Arbeitsgang gang;
        const long long jeZelle = klumpenArbeit(arbeitJeNachschlagen, zn, zellen.size());
        for (const std::string& c : zellen) {
            if (!gang.weiter(jeZelle)) return;
            if (istPunkt(c)) genKreis(kn, c, radius);
            if (leerlauf) return;
        }
        return;
    }
    if (!istPunkt(zn)) return keinKreis("Es gibt keinen Punkt und keinen Klumpen aus Punkten " + zn);
    if (!(grob(radius) > 0))
        return keinKreis("Der Radius eines Kreises muss positiv sein, " + kurzText(grob(radius)) + " ist es nicht");
    // The radius with the double-double value of the number it was read from.
    Kreis k(taufname(kn, grafikArt::kreis), zn, radius);
    k.figur = {0, true};
    einkreisen(std::move(k));
}

}  // namespace zw
