#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "zirkelwerk.h"

// Two ways to put objects into the store for a test fixture:
// - lege(...) places a record straight into its list, with its index entry, its name among the used
//   names and (for figures) a display attribute, so that a test sees only the operation under test:
//   no name check, no message, no redefinition.
// - punkt(...), strecke(...), kreis(...) and the others register through the ordinary registrars,
//   which check the name and write their message.
namespace zw::test {

// The attribute the registrars give a new figure; a line is drawn twice as wide.
inline Attribut standardAttribut() { return Attribut(2, 4, 1, farbe::schwarz); }
inline Attribut geradenAttribut() { return Attribut(2, 4, 2, farbe::schwarz); }
// For a figure placed without any display attribute, as the drawing and labelling must cope with.
inline constexpr std::nullopt_t ohneAttribut = std::nullopt;

namespace detail {
template <typename Liste, typename Satz>
void ablegen(Liste& liste, const Satz& s, grafikArt art, std::optional<Attribut> attribut) {
    liste.insert_or_assign(s.name, s);
    zw::index.insert_or_assign(s.name, art);
    namenReservieren(s.name);
    if (attribut) attrListe.insert_or_assign(s.name, *attribut);
}
}  // namespace detail

inline void lege(const Punkt& p, std::optional<Attribut> a = standardAttribut()) {
    detail::ablegen(punktListe, p, grafikArt::punkt, a);
}
inline void lege(const Gerade& g, std::optional<Attribut> a = geradenAttribut()) {
    detail::ablegen(geradenListe, g, grafikArt::gerade, a);
}
inline void lege(const Strecke& s, std::optional<Attribut> a = standardAttribut()) {
    detail::ablegen(streckenListe, s, grafikArt::strecke, a);
}
inline void lege(const Strahl& s, std::optional<Attribut> a = standardAttribut()) {
    detail::ablegen(strahlListe, s, grafikArt::strahl, a);
}
inline void lege(const Kreis& k, std::optional<Attribut> a = standardAttribut()) {
    detail::ablegen(kreisListe, k, grafikArt::kreis, a);
}
inline void lege(const Dreieck& d, std::optional<Attribut> a = standardAttribut()) {
    detail::ablegen(dreieckListe, d, grafikArt::dreieck, a);
}
inline void lege(const Polygon& p, std::optional<Attribut> a = standardAttribut()) {
    detail::ablegen(polygonListe, p, grafikArt::polygon, a);
}
inline void lege(const Klumpen& k) { detail::ablegen(klumpenListe, k, grafikArt::klumpen, std::nullopt); }
inline void lege(const Abbildung& a) { detail::ablegen(abbildungListe, a, grafikArt::abbildung, std::nullopt); }
inline void lege(const Formel& f) { detail::ablegen(formelListe, f, grafikArt::formel, std::nullopt); }
inline void lege(const Zahlfolge& f) { detail::ablegen(zahlfolgenListe, f, grafikArt::folge, std::nullopt); }

inline void legePunkt(const std::string& n, double x, double y, darstellung vision = darstellung::vollsichtbar) {
    lege(Punkt(n, x, y, vision));
}

// A formula record with its operands, not yet stored.
inline Formel neueFormel(const std::string& name, berechnung art, const std::string& x,
                         const std::string& y = "", const std::string& z = "", double zahlwert = 0) {
    Formel f(name);
    f.art = art;
    f.x = x;
    f.y = y;
    f.z = z;
    f.zahlwert = zahlwert;
    return f;
}

// A number with its value only and no typed text, straight into the store.
inline void legeZahl(const std::string& n, double wert) { lege(neueFormel(n, berechnung::zahl, "", "", "", wert)); }

// Through the registrars. Figures given by coordinates name their own points after the figure: a
// segment s gets sA and sB, a circle k its centre kM, a triangle d the corners dA, dB, dC, a polygon
// p the corners p0, p1, ...
inline void punkt(const std::string& n, double x, double y) { einpunkten(Punkt(n, x, y)); }
inline void gerade(const std::string& n, double a, double b, double c) { eingeraden(Gerade(n, a, b, c)); }

inline void strecke(const std::string& n, const std::string& von, const std::string& bis) {
    einstrecken(Strecke(n, von, bis));
}
inline void strecke(const std::string& n, double x1, double y1, double x2, double y2) {
    punkt(n + "A", x1, y1);
    punkt(n + "B", x2, y2);
    strecke(n, n + "A", n + "B");
}

inline void strahl(const std::string& n, double x1, double y1, double x2, double y2) {
    punkt(n + "A", x1, y1);
    punkt(n + "B", x2, y2);
    einstrahlen(Strahl(n, n + "A", n + "B"));
}

inline void kreis(const std::string& n, const std::string& zentrum, double r) { einkreisen(Kreis(n, zentrum, r)); }
inline void kreis(const std::string& n, double mx, double my, double r) {
    punkt(n + "M", mx, my);
    kreis(n, n + "M", r);
}

inline void dreieck(const std::string& n, const std::string& a, const std::string& b, const std::string& c) {
    eindrecken(Dreieck(n, a, b, c));
}
inline void dreieck(const std::string& n, std::vector<std::pair<double, double>> ecken) {
    const char* namen[3] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) punkt(n + namen[i], ecken[i].first, ecken[i].second);
    dreieck(n, n + "A", n + "B", n + "C");
}

// A closed polygon: the first corner is repeated at the end.
inline void polygon(const std::string& n, std::vector<std::pair<double, double>> ecken) {
    std::vector<std::string> namen;
    for (size_t i = 0; i < ecken.size(); ++i) {
        punkt(n + std::to_string(i), ecken[i].first, ecken[i].second);
        namen.push_back(n + std::to_string(i));
    }
    namen.push_back(namen.front());
    einpolygonen(Polygon(n, namen));
}

inline void klumpen(const std::string& n, std::set<std::string> zelle) { einklumpen(Klumpen(n, std::move(zelle))); }
inline void folge(const std::string& n, const std::vector<double>& g) {
    einfolgen(Zahlfolge(n, std::vector<Genau>(g.begin(), g.end())));
}
inline void formel(const std::string& n, berechnung art, const std::string& x, const std::string& y = "",
                   const std::string& z = "", double zahlwert = 0) {
    einformeln(neueFormel(n, art, x, y, z, zahlwert));
}
inline void zahl(const std::string& n, double v) { formel(n, berechnung::zahl, kurzText(v), "", "", v); }

// The members as the doubles nearest them.
inline std::vector<double> glieder(const std::string& n) {
    std::vector<double> g;
    for (const Genau& v : zahlfolgenListe.at(n).glieder) g.push_back(grob(v));
    return g;
}

}  // namespace zw::test
