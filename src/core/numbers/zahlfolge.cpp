/*
 * Answers questions about number sequences: length, terms, extremes and text, and builds constant
 * ones. Terms are kept in double-double; the functions returning double round only on the way out.
 */
#include "numbers/zahlfolge.h"

#include <algorithm>

#include "kernel/kernel.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "numbers/state.h"
#include "store/namen.h"
#include "store/state.h"

namespace zw {

int Zahlfolge::anzahl() const { return static_cast<int>(glieder.size()); }

double Zahlfolge::glied(int nr) const { return grob(gliedG(nr)); }

// Counts from 1. A number outside 1 to anzahl() gives 0, which the caller cannot tell from a term
// that is 0.
Genau Zahlfolge::gliedG(int nr) const {
    if (nr < 1 || nr > anzahl()) return Genau(0.0);
    return glieder[static_cast<std::size_t>(nr - 1)];
}

double Zahlfolge::maxim() const {
    if (glieder.empty()) return 0.0;
    // Starting from the first term rather than 0 keeps an all-negative sequence right: -3, -1
    // gives -1.
    double m = grob(glieder.front());
    for (const Genau& g : glieder) m = std::max(m, grob(g));
    return m;
}

double Zahlfolge::mminim() const {
    if (glieder.empty()) return 0.0;
    double m = grob(glieder.front());
    for (const Genau& g : glieder) m = std::min(m, grob(g));
    return m;
}

std::string Zahlfolge::alsString() const { return name + " = " + gliederText(glieder); }

int anzahl(const std::string& fn) {
    // Whatever has a value counts as one number, before any sequence of that name is looked up.
    if (wert(fn).first) return 1;
    auto k = index.find(fn);
    if (k != index.end() && k->second == grafikArt::folge) {
        auto f = zahlfolgenListe.find(fn);
        return f == zahlfolgenListe.end() ? 0 : f->second.anzahl();
    }
    return 0;
}

Zahlfolge konstanteFolge(double wert, int anzahl) {
    // Zero or a negative count gives an empty sequence; a large one is cut to maxFolgenLaenge.
    std::size_t n = anzahl > 0 ? static_cast<std::size_t>(std::min<long long>(anzahl, maxFolgenLaenge)) : 0;
    return Zahlfolge("", std::vector<Genau>(n, Genau(wert)));
}

}  // namespace zw
