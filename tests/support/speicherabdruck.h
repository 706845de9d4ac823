/*
 * Walks the lists of the store in a fixed order and appends their contents to one string, so that
 * two texts taken before and after a call can be compared as plain strings. The feld overloads
 * turn a value into text and close it with a bar, and kopf starts each section on a new line,
 * which shows where two texts part.
 */
#pragma once

#include <string>

#include "zirkelwerk.h"

// The whole object store as one text, for tests that a question about the store leaves it as it was:
// every record with all its fields (numbers in their shortest exact text), the kinds of the names, the
// name sets, the temporary bindings, point texts, comments, display attributes and similarity
// parameters, the parked values of the evaluator and the counter of spare names.
namespace zw::test {

namespace detail {
// The bar follows an empty text too, so a blank field keeps its place: "s", "", "B" gives s||B|,
// and "ab", "c" stays distinct from "a", "bc".
inline void feld(std::string& s, const std::string& t) { s += t + "|"; }
inline void feld(std::string& s, double v) { s += kurzText(v) + "|"; }
// Lets callers pass vision without a cast; the other enums are cast through int to double to reach
// the overload above.
inline void feld(std::string& s, darstellung d) { s += std::to_string(static_cast<int>(d)) + "|"; }
}  // namespace detail

inline std::string speicherAbdruck() {
    using detail::feld;
    std::string s;
    // The heading is written even when the list is empty, so the sections stay lined up between
    // two texts.
    auto kopf = [&](const char* was) { s += std::string("\n") + was + ":"; };
    kopf("Punkte");
    for (const auto& [n, p] : punktListe) {
        feld(s, n), feld(s, p.x), feld(s, p.y), feld(s, p.xs), feld(s, p.ys), feld(s, p.vision), feld(s, p.rem);
        feld(s, p.konstruiert ? "k" : "f");
    }
    kopf("Geraden");
    for (const auto& [n, g] : geradenListe) {
        feld(s, n), feld(s, g.a), feld(s, g.b), feld(s, g.c), feld(s, g.vision);
        feld(s, g.as), feld(s, g.bs), feld(s, g.cs);
    }
    kopf("Strecken");
    // The commas make the calls one statement, run from left to right; with semicolons only the
    // first would belong to the loop.
    for (const auto& [n, t] : streckenListe) feld(s, n), feld(s, t.von), feld(s, t.bis), feld(s, t.vision);
    kopf("Strahlen");
    for (const auto& [n, t] : strahlListe) feld(s, n), feld(s, t.von), feld(s, t.durch), feld(s, t.vision);
    kopf("Kreise");
    for (const auto& [n, k] : kreisListe) {
        feld(s, n), feld(s, k.zentrum), feld(s, k.radius), feld(s, k.rs), feld(s, k.vision);
        feld(s, k.startWinkel), feld(s, k.endWinkel);
    }
    kopf("Dreiecke");
    for (const auto& [n, d] : dreieckListe) feld(s, n), feld(s, d.eck1), feld(s, d.eck2), feld(s, d.eck3), feld(s, d.vision);
    kopf("Polygone");
    for (const auto& [n, p] : polygonListe) {
        feld(s, n), feld(s, p.vision);
        // Corners follow in stored order, so corners A, B, C, A end the record with A|B|C|A| and a
        // mere reordering shows.
        for (const auto& e : p.ecken) feld(s, e);
    }
    kopf("Klumpen");
    for (const auto& [n, k] : klumpenListe) {
        feld(s, n);
        for (const auto& z : k.zelle) feld(s, z);
    }
    kopf("Abbildungen");
    for (const auto& [n, a] : abbildungListe) {
        feld(s, n), feld(s, static_cast<double>(static_cast<int>(a.art))), feld(s, a.s1), feld(s, a.s2);
        feld(s, a.fpn), feld(s, a.zahlwert);
    }
    kopf("Formeln");
    for (const auto& [n, f] : formelListe) {
        feld(s, n), feld(s, static_cast<double>(static_cast<int>(f.art))), feld(s, f.x), feld(s, f.y), feld(s, f.z);
        feld(s, f.zahlwert), feld(s, f.zs);
    }
    kopf("Folgen");
    for (const auto& [n, f] : zahlfolgenListe) {
        feld(s, n);
        // grob alone is only the nearest double; fein is written as well, so that members sharing
        // that double can still differ in the text.
        for (const Genau& g : f.glieder) feld(s, grob(g)), feld(s, fein(g));
    }
    kopf("Index");
    for (const auto& [n, a] : zw::index) feld(s, n), feld(s, rawValue(a));
    kopf("verbraucht");
    for (const auto& n : verbrauchteNamen) feld(s, n);
    kopf("entsperrt");
    for (const auto& n : indizierteNamen) feld(s, n);
    kopf("temporaer");
    for (const auto& [t, n] : tVerteiler) feld(s, t), feld(s, n);
    kopf("Texte");
    for (const auto& [n, t] : texte) feld(s, n), feld(s, t);
    kopf("Kommentare");
    for (const auto& [n, t] : kommentare) feld(s, n), feld(s, t);
    kopf("Attribute");
    for (const auto* liste : {&attrListe, &resAttrListe}) {
        for (const auto& [n, a] : *liste) {
            feld(s, n), feld(s, a.xVersatz), feld(s, a.yVersatz), feld(s, a.linienBreite);
            feld(s, static_cast<double>(static_cast<int>(a.col)));
        }
        // The slash closes each of the two lists, so an entry that moves from attrListe to
        // resAttrListe changes the text.
        s += "/";
    }
    kopf("Aehnlichkeiten");
    for (const auto& [n, k] : kombiAbbListe) feld(s, n), feld(s, k.art), feld(s, k.faktor), feld(s, k.winkel);
    kopf("geparkt");
    for (const auto& [n, v] : tempWertliste) feld(s, n), feld(s, v);
    kopf("Ersatznummer");
    // Shows a counter that has moved even when the lists are as before.
    feld(s, ersatznummer);
    return s;
}

}  // namespace zw::test
