#pragma once

#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string>

#include "zirkelwerk.h"

// Whether the store holds a number beyond the finite ones, for tests and fuzz harnesses alike.
namespace zw::test {

namespace detail {
inline bool endlich(std::initializer_list<double> werte) {
    for (double w : werte)
        if (!std::isfinite(w)) return false;
    return true;
}
}  // namespace detail

// The first stored object with a number that is not finite, as "Punkt P"; empty when there is none.
// Point coordinates, line coefficients, radii, the values of mappings and numbers, the parameters of
// similarity mappings and sequence members all count.
inline std::string ersteNichtEndlicheZahl() {
    using detail::endlich;
    for (const auto& [n, p] : punktListe)
        if (!endlich({p.x, p.y})) return "Punkt " + n;
    for (const auto& [n, g] : geradenListe)
        if (!endlich({g.a, g.b, g.c})) return "Gerade " + n;
    for (const auto& [n, k] : kreisListe)
        if (!endlich({k.radius})) return "Kreis " + n;
    for (const auto& [n, a] : abbildungListe)
        if (!endlich({a.zahlwert})) return "Abbildung " + n;
    for (const auto& [n, e] : kombiAbbListe)
        if (!endlich({e.faktor, e.verschiebung.x1, e.verschiebung.x2, e.zentrum.x, e.zentrum.y, e.achse.a, e.achse.b,
                      e.achse.c, e.winkel}))
            return "Ähnlichkeitsabbildung " + n;
    for (const auto& [n, f] : formelListe)
        if (!endlich({f.zahlwert})) return "Zahl " + n;
    for (const auto& [n, f] : zahlfolgenListe)
        for (const Genau& g : f.glieder)
            if (!::zw::endlich(g)) return "Folge " + n;
    return "";
}

// Whether the text shows "inf" or "nan" as a word of its own, as number texts of such values read.
inline bool zeigtUnendlich(const std::string& text) {
    auto wortzeichen = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
    for (const char* wort : {"inf", "nan"})
        for (std::size_t p = text.find(wort); p != std::string::npos; p = text.find(wort, p + 1))
            if ((p == 0 || !wortzeichen(text[p - 1])) && (p + 3 >= text.size() || !wortzeichen(text[p + 3])))
                return true;
    return false;
}

}  // namespace zw::test
