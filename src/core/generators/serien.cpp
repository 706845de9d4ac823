// Point and circle series: one point or circle per member of number sequences, gathered in a cluster.
#include <optional>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generators/folgenbild.h"
#include "generators/generators.h"
#include "kernel/schnitte.h"
#include "kernel/zeilenarbeit.h"
#include "mappings/klumpen.h"
#include "model/records.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "numbers/zahlfolge.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/register.h"

namespace zw {

using namespace folgenbild;

namespace {

// A value operand: a number text stands for its value at every member index, a sequence for its members.
// Its values are double-double values: a member made from positions or other numbers carries its own.
struct Operand {
    std::string text;
    bool numerisch = false;
    Genau zahl;
    const Zahlfolge* folge = nullptr;

    bool gueltig() const { return numerisch || folge != nullptr; }
    // Members a sequence has; a number has a value at every index.
    long long reichweite() const { return numerisch ? -1 : folge->anzahl(); }
    const Genau& an(long long i) const { return numerisch ? zahl : folge->glieder[static_cast<std::size_t>(i)]; }
};

Operand lies(const std::string& text) {
    Operand o;
    o.text = text;
    const auto [ok, v] = wertG(text);
    o.numerisch = ok;
    o.zahl = v;
    if (!ok) o.folge = folgenbild::folge(text);
    return o;
}

bool gueltigOderAbgelehnt(const Operand& o, const std::string& was) {
    if (o.gueltig()) return true;
    ablehnen(was + " " + o.text + " sind weder eine Zahl noch eine Zahlenfolge.");
    return false;
}

// An empty sequence gives a series nothing to make, and the program goes on.
bool nichtLeer(const Operand& o) {
    if (o.numerisch || o.folge->anzahl() > 0) return true;
    nichtsGemacht("Die Zahlenfolge " + o.text + " hat keine Glieder; es wurde nichts gezeichnet.");
    return false;
}

// The values at the indices 0 … n−1 are finite numbers.
bool endlichBis(const Operand& o, long long n) {
    for (long long i = 0; i < n; ++i) {
        if (!endlich(o.an(i))) {
            ablehnen("Der Wert " + kurzText(grob(o.an(i))) + " aus " + o.text + " ist keine endliche Zahl.");
            return false;
        }
    }
    return true;
}

// The circle series and its variant that takes the centres from two sequences only.
void kreisserie(const std::string& kn, const std::string& xfn, const std::string& yfn, const std::string& rf,
                bool mittenAusFolgen) {
    lok = true;
    const Operand x = lies(xfn), y = lies(yfn), r = lies(rf);
    if (mittenAusFolgen && (x.folge == nullptr || y.folge == nullptr)) {
        ablehnen("Die Mittelpunkte dieser Kreisserie werden aus zwei Zahlenfolgen genommen; " + xfn + " und " +
                 yfn + " müssen Zahlenfolgen sein.");
        return;
    }
    if (!gueltigOderAbgelehnt(x, "Die x-Werte") || !gueltigOderAbgelehnt(y, "Die y-Werte") ||
        !gueltigOderAbgelehnt(r, "Die Radien"))
        return;
    const std::string wunsch = kn == "?" ? taufname("", grafikArt::klumpen) : kn;
    if (!nameFrei(wunsch, grafikArt::klumpen)) {
        namensfehler(kn);
        return;
    }
    if (!nichtLeer(x) || !nichtLeer(y) || !nichtLeer(r)) return;

    // The loop runs to the longest operand; circles exist only where every operand has a value.
    long long laengste = 1, gemeinsam = -1;
    for (const Operand* o : {&x, &y, &r}) {
        const long long n = o->reichweite();
        if (n < 0) continue;
        laengste = std::max(laengste, n);
        gemeinsam = gemeinsam < 0 ? n : std::min(gemeinsam, n);
    }
    if (gemeinsam < 0) gemeinsam = 1;
    if (mittenAusFolgen) {
        laengste = gemeinsam = std::min(x.folge->anzahl(), y.folge->anzahl());
        if (r.reichweite() >= 0 && r.reichweite() < gemeinsam) {
            ablehnen("Die Folge der Radien " + rf + " hat weniger Glieder als die Folgen der Mittelpunkte.");
            return;
        }
    }
    if (!objektzahlErlaubt(2 * gemeinsam + 1)) return;
    if (!endlichBis(x, gemeinsam) || !endlichBis(y, gemeinsam) || !endlichBis(r, gemeinsam)) return;
    for (long long i = 0; i < gemeinsam; ++i) {
        if (r.an(i) < 0.0) {
            ablehnen("Der Radius " + kurzText(grob(r.an(i))) + " aus " + rf + " ist negativ; ein Kreis braucht einen "
                     "Radius ab 0.");
            return;
        }
    }

    // The circles' names are used unchanged: a circle of that name is replaced, an object of another
    // kind refuses the line before anything is made.
    const std::string name = checkNamen(wunsch, grafikArt::klumpen);
    for (long long i = 0; i < gemeinsam; ++i)
        if (!weiterFuerNeuesObjekt() || !ersetzenderName(name + "k" + std::to_string(i), grafikArt::kreis)) return;
    // The cluster's and the circles' names are taken before any centre is named, so that a centre
    // that cannot have its composed name does not fall on one of them.
    namenReservieren(name);
    std::vector<std::string> kreise;
    for (long long i = 0; i < gemeinsam; ++i) {
        if (!weiterFuerNeuesObjekt()) return;
        // Asked above already; a name that refuses now has left its reason as it did there.
        const std::optional<std::string> kreis = ersetzenderName(name + "k" + std::to_string(i), grafikArt::kreis);
        if (!kreis) return;
        kreise.push_back(*kreis);
        namenReservieren(*kreis);
    }

    std::set<std::string> zelle;
    for (long long i = 0; i < gemeinsam; ++i) {
        if (!weiterFuerNeuesObjekt()) return;
        const std::string zentrum = taufname("M" + name + "_" + std::to_string(i), grafikArt::punkt);
        einpunkten(Punkt(zentrum, GVektor(x.an(i), y.an(i))));
        einkreisen(Kreis(kreise[static_cast<std::size_t>(i)], zentrum, r.an(i)));
        zelle.insert(kreise[static_cast<std::size_t>(i)]);
    }
    einklumpen(Klumpen(name, std::move(zelle)));
    if (gemeinsam < laengste) {
        ablehnen("Die Folgen der Kreisserie haben verschieden viele Glieder; nur " + std::to_string(gemeinsam) +
                 " von " + std::to_string(laengste) + " Kreisen wurden erzeugt.");
    }
}

}  // namespace

std::pair<bool, Genau> ambiRueckgabeG(int i, const std::string& fn) {
    auto [ok, v] = wertG(fn);
    if (!ok) {
        if (const Zahlfolge* f = folgenbild::folge(fn); f != nullptr && i >= 0 && i < f->anzahl()) {
            v = f->glieder[static_cast<std::size_t>(i)];
            ok = true;
        }
    }
    return {ok, v};
}

std::pair<bool, double> ambiRueckgabe(int i, const std::string& fn) {
    const auto [ok, v] = ambiRueckgabeG(i, fn);
    return {ok, grob(v)};
}

void genPunktserie(const std::string& kn, const std::string& xfn, const std::string& yfn, const std::string& pn) {
    lok = true;
    // A free "#" name would make every point name a temporary name of its own.
    if (!nameFrei(pn, grafikArt::punkt) || istFreierTempName(pn)) {
        namensfehler(pn);
        return;
    }
    const Operand x = lies(xfn), y = lies(yfn);
    if (!gueltigOderAbgelehnt(x, "Die x-Werte") || !gueltigOderAbgelehnt(y, "Die y-Werte")) return;
    if (!nichtLeer(x) || !nichtLeer(y)) return;
    long long n = 1;
    if (x.folge != nullptr && y.folge != nullptr)
        n = std::min(x.folge->anzahl(), y.folge->anzahl());
    else if (x.folge != nullptr)
        n = x.folge->anzahl();
    else if (y.folge != nullptr)
        n = y.folge->anzahl();
    if (!objektzahlErlaubt(n + 1) || !endlichBis(x, n) || !endlichBis(y, n)) return;

    // The cluster's name is used unchanged, a cluster of that name replaced. It is taken first, so that
    // no point of the series can get it.
    const auto name = ersetzenderName(kn, grafikArt::klumpen);
    if (!name) return;
    namenReservieren(*name);
    std::set<std::string> zelle;
    FreieNamen namen(pn);
    for (long long i = 0; i < n; ++i) {
        if (!weiterFuerNeuesObjekt()) return;
        const std::string pname = namen.naechster();
        einpunkten(Punkt(pname, GVektor(x.an(i), y.an(i)), darstellung::unbezeichnet));
        zelle.insert(pname);
    }
    einklumpen(Klumpen(*name, std::move(zelle)));
}

void genKreisserie(const std::string& kn, const std::string& xfn, const std::string& yfn, const std::string& rf) {
    kreisserie(kn, xfn, yfn, rf, false);
}

void genKreisserie2(const std::string& kn, const std::string& xfn, const std::string& yfn, const std::string& rf) {
    kreisserie(kn, xfn, yfn, rf, true);
}

}  // namespace zw
