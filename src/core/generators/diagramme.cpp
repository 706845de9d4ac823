// Bar and pie charts of a number sequence.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generators/folgenbild.h"
#include "generators/generators.h"
#include "kernel/zeilenarbeit.h"
#include "mappings/klumpen.h"
#include "model/grenzen.h"
#include "model/records.h"
#include "model/state.h"
#include "model/utf8.h"
#include "model/zahltext.h"
#include "numbers/berechnungen.h"
#include "numbers/zahlfolge.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

using namespace folgenbild;

namespace {

// The sequence, a point as anchor and at least mindestens members; otherwise a refusal.
const Zahlfolge* datenOderAbgelehnt(const std::string& fn, const std::string& anker, long long mindestens,
                                    const std::string& diagramm) {
    const Zahlfolge* f = folgenbild::folge(fn);
    if (f == nullptr) {
        ablehnen(zitat(fn) + " ist keine Zahlenfolge.");
        return nullptr;
    }
    if (!istPunkt(anker)) {
        ablehnen(zitat(anker) + " ist kein Punkt.");
        return nullptr;
    }
    if (f->anzahl() < mindestens) {
        ablehnen(diagramm + " braucht eine Folge mit mindestens " + std::to_string(mindestens) + " Gliedern; " + fn +
                 " hat " + std::to_string(f->anzahl()) + ".");
        return nullptr;
    }
    // Every member is looked at before the chart's size is known: the walk is work of the line.
    arbeite(gliederArbeit(f->glieder.size()));
    if (!alleEndlich(f->glieder)) {
        ablehnen("Die Zahlenfolge " + fn + " enthält einen Wert, der keine endliche Zahl ist.");
        return nullptr;
    }
    return f;
}

// A plain decimal number text, taken without its sign, in double-double; 0 is refused unless nullErlaubt.
bool groesse(const std::string& text, const std::string& was, Genau& wert, bool nullErlaubt) {
    Genau v;
    if (!leseZahlG(text, v)) {
        ablehnen(was + " " + zitat(text) + " ist keine Zahl.");
        return false;
    }
    if (v == 0.0 && !nullErlaubt) {
        ablehnen(was + " muss von 0 verschieden sein.");
        return false;
    }
    wert = absolut(v);
    return true;
}

// A bar chart that draws nothing leaves the program going on; the hint tells why.
void nichtGezeichnet(const std::string& grund) { nichtsGemacht(grund + "; das Stabdiagramm wurde nicht gezeichnet."); }

}  // namespace

void genStabdiagramm(const std::string& poln, const std::string& fn, const std::string& qs,
                     const std::string& wurzeln) {
    lok = true;
    // A name that cannot be the chart's (one in use, say, when a loop draws the chart again) draws
    // nothing, and the program goes on. The outline starts and ends at the anchor, which must stay the
    // point it is.
    if (!nameFrei(poln, grafikArt::polygon) || poln == wurzeln)
        return nichtGezeichnet("Der Name " + zitat(poln) + " ist hier nicht zulässig");
    // So do operands that make no chart: the hint says why.
    const Zahlfolge* f = folgenbild::folge(fn);
    if (f == nullptr) return nichtGezeichnet(zitat(fn) + " ist keine Zahlenfolge");
    if (!istPunkt(wurzeln)) return nichtGezeichnet(zitat(wurzeln) + " ist kein Punkt");
    const long long n = f->anzahl();
    if (n < 2)
        return nichtGezeichnet("Ein Stabdiagramm braucht eine Folge mit mindestens 2 Gliedern; " + zitat(fn) +
                               " hat " + std::to_string(n));
    Genau seite;
    if (!leseZahlG(qs, seite)) return nichtGezeichnet("Die Seitenlänge " + zitat(qs) + " ist keine Zahl");
    if (seite == 0.0) return nichtGezeichnet("Die Seitenlänge ist 0; sie muss von 0 verschieden sein");
    const Genau q = absolut(seite);
    // Every member is looked at before the chart's size is known: the walk is work of the line.
    arbeite(n);
    if (!alleEndlich(f->glieder))
        return nichtGezeichnet("Die Zahlenfolge " + zitat(fn) + " enthält einen Wert, der keine endliche Zahl ist");

    // The largest member reaches the height q. Without a positive member the bars hang below the base
    // line, the member of the largest magnitude reaching the depth q.
    Genau groesstes = f->glieder.front(), kleinstes = f->glieder.front();
    for (const Genau& g : f->glieder) {
        if (g > groesstes) groesstes = g;
        if (g < kleinstes) kleinstes = g;
    }
    Genau massstab(0.0);
    if (groesstes > 0.0)
        massstab = q / groesstes;
    else if (kleinstes < 0.0)
        massstab = q / -kleinstes;
    else
        return nichtGezeichnet("Alle Glieder von " + zitat(fn) + " sind 0; ein Stabdiagramm braucht ein Glied ungleich 0");
    if (!objektzahlErlaubt(3 * n + 1)) return;
    const GVektor anker = punktListe.at(wurzeln).ort();
    const Genau breite = q / static_cast<double>(n);
    std::vector<GVektor> ecken;
    ecken.reserve(static_cast<std::size_t>(3 * n));
    for (long long i = 1; i <= n; ++i) {
        const Genau links = anker.x1 + static_cast<double>(i - 1) * breite;
        const Genau rechts = i == n ? anker.x1 + q : anker.x1 + static_cast<double>(i) * breite;
        const Genau oben = f->gliedG(static_cast<int>(i)) * massstab + anker.x2;
        ecken.emplace_back(links, oben);
        ecken.emplace_back(rechts, oben);
        ecken.emplace_back(rechts, anker.x2);
    }
    for (const GVektor& e : ecken) {
        if (!endlich(e))
            return nichtGezeichnet("Die Glieder von " + zitat(fn) + " liegen zu weit auseinander für ein Stabdiagramm");
    }

    const std::string name = taufname(poln, grafikArt::polygon);
    std::vector<std::string> namen{wurzeln};
    FreieNamen frei(name + "P");
    for (const GVektor& e : ecken) {
        if (!weiterFuerNeuesObjekt()) return;
        const std::string ecke = frei.naechster();
        einpunkten(Punkt(ecke, e, darstellung::unbezeichnet));
        namen.push_back(ecke);
    }
    namen.push_back(wurzeln);
    einpolygonen(Polygon(name, std::move(namen)));
}

void genTorte(const std::string& tn, const std::string& fn, const std::string& rn, const std::string& wn) {
    lok = true;
    if (!nameFrei(tn, grafikArt::klumpen)) {
        namensfehler(tn);
        return;
    }
    const Zahlfolge* f = datenOderAbgelehnt(fn, wn, 3, "Ein Tortendiagramm");
    if (f == nullptr) return;
    Genau r;
    // A pie of radius 0 is a point, as a circle of radius 0 is.
    if (!groesse(rn, "Der Radius", r, true)) return;
    const GVektor anker = punktListe.at(wn).ort();
    const GVektor c = anker + GVektor(r, r);
    if (!endlich(anker + GVektor(malZweiHoch(r, 1), malZweiHoch(r, 1)))) {
        ablehnen("Der Radius " + zitat(rn) + " ist zu groß für ein Tortendiagramm.");
        return;
    }
    Genau summe(0.0);
    arbeite(gliederArbeit(f->glieder.size()));
    for (const Genau& g : f->glieder) summe += absolut(g);
    if (!endlich(summe)) {
        ablehnen("Die Summe der Glieder von " + fn + " ist zu groß für ein Tortendiagramm.");
        return;
    }
    if (!(summe > 0.0)) {
        ablehnen("Alle Glieder von " + fn + " sind 0; ein Tortendiagramm braucht ein Glied ungleich 0.");
        return;
    }
    const long long n = f->anzahl();
    if (!objektzahlErlaubt(n + 4)) return;

    // The circle and the polygon keep the names they are given: those of a chart drawn before are
    // replaced, an object of another kind refuses the line.
    const std::string name = checkNamen(tn, grafikArt::klumpen);
    const auto kreisname = ersetzenderName(name + "k", grafikArt::kreis);
    if (!kreisname) return;
    const auto polyname = ersetzenderName(name + "poly", grafikArt::polygon);
    if (!polyname) return;
    // The chart's own names are taken before the centre is named, so that a centre that cannot have its
    // composed name does not fall on one of them.
    for (const std::string& belegt : {name, *kreisname, *polyname}) namenReservieren(belegt);

    const std::string zentrum = taufname(name + "Z", grafikArt::punkt);
    einpunkten(Punkt(zentrum, c));
    einkreisen(Kreis(*kreisname, zentrum, r));

    std::vector<std::string> speichen{zentrum};
    Genau bisher(0.0);
    FreieNamen frei(name + "p");
    for (const Genau& g : f->glieder) {
        if (!weiterFuerNeuesObjekt()) return;
        bisher += absolut(g);
        // The spoke at the end of the sector: its share of the whole turn.
        const std::string rand = frei.naechster();
        einpunkten(Punkt(rand, c + r * richtungUmlauf(bisher / summe), darstellung::unbezeichnet));
        speichen.push_back(rand);
        speichen.push_back(zentrum);
    }
    einpolygonen(Polygon(*polyname, std::move(speichen)));
    einklumpen(Klumpen(name, {*kreisname, *polyname}));
}

}  // namespace zw
