// String figures: strings stretched between two segments or two circles.
#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generators/generators.h"
#include "generators/pruefung.h"
#include "kernel/kernel.h"
#include "model/model.h"
#include "store/store.h"

namespace zw {

namespace {

// The string count n >= 2 as a number; fractions stay, since the segment strings are spaced by
// 1/(n - 1) from the unrounded count.
std::optional<double> saitenzahl(const std::string& saitenz) {
    const auto n = figur::zahlWert(saitenz, "Die Anzahl der Saiten");
    if (!n) return std::nullopt;
    if (*n < 2) {
        ablehnen("Die Anzahl der Saiten " + saitenz + " muss mindestens 2 sein.");
        return std::nullopt;
    }
    // Per string two points and the string itself, and the cluster.
    if (!figur::objektzahlErlaubt(3 * std::trunc(*n) + 1)) return std::nullopt;
    return *n;
}

}  // namespace

void genHarfe(const std::string& hn, const std::string& s1n, const std::string& s2n, const std::string& saitenz) {
    if (istStrecke(s1n) && istStrecke(s2n)) return genHarfe1(hn, s1n, s2n, saitenz);
    if (istKreis(s1n) && istKreis(s2n)) return genHarfe2(hn, s1n, s2n, saitenz);
    ablehnen(" " + s1n + " und " + s2n + " müssen beides Strecken oder beides Kreise sein.");
}

void genHarfe1(const std::string& hn, const std::string& s1n, const std::string& s2n, const std::string& saitenz) {
    if (!istStrecke(s1n) || !istStrecke(s2n))
        return ablehnen("Beide Strecken " + s1n + " und " + s2n + " müssen existieren.");
    const auto n = saitenzahl(saitenz);
    if (!n) return;
    const Strecke s1 = streckenListe.at(s1n);
    const Strecke s2 = streckenListe.at(s2n);
    const GVektor a = punktListe.at(s1.von).ort();
    const GVektor b = punktListe.at(s1.bis).ort();
    // The second segment is walked from its end back to its start.
    const GVektor c = punktListe.at(s2.bis).ort();
    const GVektor d = punktListe.at(s2.von).ort();
    const Genau teile = Genau(*n) - 1.0;
    const long long anzahl = static_cast<long long>(*n);

    std::set<std::string> zelle{s1n, s2n};
    for (long long k = 0; k < anzahl; ++k) {
        if (!weiterFuerNeuesObjekt()) return;
        const OhneBestaetigung still;
        // k/(n − 1) in one division: the strings of a whole count meet the ends and the middle exactly.
        const Genau t = Genau(static_cast<double>(k)) / teile;
        const std::string pn = taufname("", grafikArt::punkt);
        einpunkten(Punkt(pn, zwischenG(a, b, t)));
        const std::string qn = taufname("", grafikArt::punkt);
        einpunkten(Punkt(qn, zwischenG(c, d, t)));
        const std::string sn = taufname("", grafikArt::strecke);
        einstrecken(Strecke(sn, pn, qn));
        zelle.insert(sn);
    }
    einklumpen(Klumpen(taufname(hn, grafikArt::klumpen), std::move(zelle)));
}

void genHarfe2(const std::string& hn, const std::string& k1n, const std::string& k2n, const std::string& saitenz) {
    if (!istKreis(k1n) || !istKreis(k2n))
        return ablehnen("Beide Kreise " + k1n + " und " + k2n + " müssen existieren.");
    const auto n = saitenzahl(saitenz);
    if (!n) return;
    // The points on the circles confirm nothing: the cluster of the strings does.
    const auto teilung = [&](const std::string& kn) {
        const OhneBestaetigung still;
        return kreisZerlegung(kn, "", *n);
    };
    const std::vector<std::string> erste = teilung(k1n);
    if (!lok) return;
    const std::vector<std::string> zweite = teilung(k2n);
    if (!lok || zweite.size() != erste.size()) {
        // Points on one circle only would be strings without their other ends.
        const std::string grund = lok ? "Die Kreise " + k1n + " und " + k2n + " ließen sich nicht gleich teilen."
                                      : message;
        // Each deletion looks at every object built on the point; a line that may not go on is taken back
        // whole, and its points with it.
        for (const std::vector<std::string>* punkte : {&erste, &zweite})
            for (const std::string& p : *punkte)
                if (weiterArbeiten(0)) loescheEinzel(p);
        return ablehnen(grund);
    }
    std::set<std::string> zelle{k1n, k2n};
    for (std::size_t k = 0; k < erste.size(); ++k) {
        if (!weiterFuerNeuesObjekt()) return;
        const OhneBestaetigung still;
        const std::string sn = taufname("", grafikArt::strecke);
        einstrecken(Strecke(sn, erste[k], zweite[k]));
        zelle.insert(sn);
    }
    einklumpen(Klumpen(taufname(hn, grafikArt::klumpen), std::move(zelle)));
}

}  // namespace zw
