#include <algorithm>
#include <cmath>

#include "store/nachschlagen.h"
#include "model/numerik.h"
#include "model/records.h"
#include "model/state.h"
#include "model/toleranzen.h"
#include "model/zahltext.h"
#include "store/namen.h"
#include "store/state.h"

namespace zw {

namespace modell {

Punkt punktNamens(const std::string& name) {
    auto it = punktListe.find(name);
    if (it != punktListe.end()) return it->second;
    return Punkt(name, 0, 0);
}

Vektor ortVon(const std::string& name) { return punktNamens(name).ortsvektor(); }

const char* verborgenMarke(darstellung vision) { return vision == darstellung::verborgen ? "(v)" : ""; }

}  // namespace modell

namespace {

// Whether p and q, abstand apart, are one position: by the share anteil of the figure the two were made
// from (the box of their positions and the figures they carry, one step back), or within the error their
// double-double values carry at the figure's magnitude. A position worked out on the way carries the
// figure of the line at work; two registered points are judged by their own alone, whatever else the line
// reads.
bool einOrtVon(const Punkt& p, const Punkt& q, double abstand, double anteil) {
    const Figur fp = figurVon(p.figur), fq = figurVon(q.figur);
    const double figur = std::max(fp.groesse, fq.groesse);
    const double groesse = std::max({figur, std::fabs(p.x - q.x), std::fabs(p.y - q.y)});
    // Their operands lie within their figures' sizes of them.
    const double betrag = std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(q.x), std::fabs(q.y)}) + figur;
    return einOrt(abstand, anteil, groesse, betrag);
}

// The distance of the double-double values of p and q, as a double.
double abstandDerWerte(const Punkt& p, const Punkt& q) {
    const GVektor d = differenz(q.ort(), p.ort());
    return std::hypot(grob(d.x1), grob(d.x2));
}

}  // namespace

double Punkt::dist(const Punkt& p) const {
    const double d = abstandDerWerte(*this, p);
    if (d == 0) return 0;
    return einOrtVon(*this, p, d, toleranz::abstandNull) ? 0.0 : d;
}

std::string Punkt::alsString() const {
    std::string s = name;
    if (vision != darstellung::vollsichtbar) s += "(v)";
    if (texte.find(name) != texte.end()) s += "(m. Text)";
    s += " = (";
    s += rund(x, dezimalen);
    s += ",";
    s += rund(y, dezimalen);
    s += ")";
    return s;
}

Vektor Punkt::ortsvektor() const { return Vektor(x, y); }

double Punkt::xWert() const { return x; }

Vektor punkt2Vektor(const Punkt& p) { return Vektor(p.x, p.y); }

Genau abstandG(const Punkt& p, const Punkt& q) {
    if (p.dist(q) == 0) return Genau(0.0);
    return differenz(q.ort(), p.ort()).norm();
}

bool verschieden(const std::string& p1n, const std::string& p2n) {
    if (!istPunkt(p1n) || !istPunkt(p2n)) return true;
    const Punkt p = modell::punktNamens(p1n), q = modell::punktNamens(p2n);
    return !einOrtVon(p, q, abstandDerWerte(p, q), toleranz::verschieden);
}

std::vector<std::string> ohneDoppelpunkte(const std::vector<std::string>& namen) {
    std::vector<std::string> ergebnis;
    if (namen.empty()) return ergebnis;
    ergebnis.push_back(namen.front());
    for (std::size_t i = 1; i < namen.size(); ++i)
        if (verschieden(namen[i - 1], namen[i])) ergebnis.push_back(namen[i]);
    return ergebnis;
}

}  // namespace zw
