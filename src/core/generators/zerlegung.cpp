// Equally spaced points on segments and circles: the positions alone (which the trace line walks
// along) and the registered division points with their clusters.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "generators/generators.h"
#include "kernel/zeilenarbeit.h"
#include "model/grenzen.h"
#include "mappings/klumpen.h"
#include "model/records.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "numbers/berechnungen.h"
#include "store/namen.h"
#include "store/groesse.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

namespace {

// The count truncated toward zero when that lies within [0, maxZerlegungsPositionen]; 0 for anything
// else (not a number, infinite, negative, too large).
long long ganzeAnzahl(double anzahl) {
    if (!std::isfinite(anzahl)) return 0;
    const double n = std::trunc(anzahl);
    if (n < 0 || n > maxZerlegungsPositionen) return 0;
    return static_cast<long long>(n);
}

std::string streckenFehler(const std::string& sn) {
    return "Fehler bei den Endpunkten der Strecke " + sn + " oder Anzahl der Teilpunkte.";
}

std::string kreisFehler(const std::string& kn) {
    return "Fehler beim Mittelpunkt des Kreises " + kn + " oder Anzahl der Teilpunkte.";
}

// Registers a point at each position from erster to letzter, named by taufname of kname + "P" + i,
// and the cluster kname of them.
void teilpunkteVerklumpen(const std::string& kname, const std::vector<GVektor>& orte, std::size_t erster,
                          std::size_t letzter) {
    std::set<std::string> namen;
    for (std::size_t i = erster; i <= letzter; ++i) {
        if (!weiterFuerNeuesObjekt()) return;
        const OhneBestaetigung still;
        const std::string n = taufname(kname + "P" + std::to_string(i), grafikArt::punkt);
        einpunkten(Punkt(n, orte[i]));
        namen.insert(n);
    }
    einklumpen(Klumpen(kname, std::move(namen)));
}

// The count text of a division line: a plain decimal number; nothing for any other text, which the
// line refuses rather than dividing into some number of parts it does not show. A text that is a number
// too large for a Double reads as infinity, so that it is refused by the bound of the positions.
std::optional<double> teilungsAnzahl(const std::string& wieviel) {
    double n = 0;
    if (leseZahl(wieviel, n)) return n;
    std::string_view t = wieviel;
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    double probe = 0;
    auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), probe);
    if (fehler == std::errc::result_out_of_range && ende == t.data() + t.size() &&
        t.find_first_not_of("0123456789.eE+-") == std::string_view::npos)
        return t.front() == '-' ? -HUGE_VAL : HUGE_VAL;
    return std::nullopt;
}

std::string keinTeilbaresObjekt(const std::string& won) {
    return "Nur für Kreise und Strecken ist eine solche Zerlegung vorgesehen. Unter denen gibt es kein Objekt mit "
           "dem angegebenen Namen " +
           won + ". ";
}

// The objects a division line divides: won itself, or the members of the cluster won, clusters inside it
// followed; besucht holds the clusters already walked, so that a cluster holding itself is walked once.
// Every name is looked up in the store; false, with the reason, once the line may not go on.
bool zuTeilen(const std::string& won, std::set<std::string>& besucht, std::vector<std::string>& objekte) {
    // The clusters being walked, innermost last, with the cells still to take: a stack of the walk's
    // own, since the user decides how deep clusters nest.
    using Zellen = std::set<std::string>::const_iterator;
    std::vector<std::pair<Zellen, Zellen>> offen;
    auto nimm = [&](const std::string& name) {
        if (!weiterArbeiten(speicherArbeit(1))) return false;
        if (!istKlumpen(name)) {
            objekte.push_back(name);
            return true;
        }
        auto k = klumpenListe.find(name);
        if (k == klumpenListe.end() || !besucht.insert(name).second) return true;
        offen.emplace_back(k->second.zelle.begin(), k->second.zelle.end());
        return true;
    };
    if (!nimm(won)) return false;
    while (!offen.empty()) {
        auto& [naechste, ende] = offen.back();
        if (naechste == ende) {
            offen.pop_back();
            continue;
        }
        if (!nimm(*naechste++)) return false;
    }
    return true;
}

// Whether won can be divided into anzahl parts, as the position functions would have it: a segment
// into three positions at least, its ends registered points; a circle into two at least about a
// registered centre. The reason in message when not. Works nothing out and registers nothing.
bool teilbar(const std::string& won, double anzahl) {
    lok = true;
    const long long n = ganzeAnzahl(anzahl);
    if (istStrecke(won)) {
        auto s = streckenListe.find(won);
        const bool ok = s != streckenListe.end() && punktListe.count(s->second.von) != 0 &&
                        punktListe.count(s->second.bis) != 0 && n >= 3;
        if (!ok) message = streckenFehler(won);
        return ok;
    }
    if (istKreis(won)) {
        auto k = kreisListe.find(won);
        const bool ok = k != kreisListe.end() && istPunkt(k->second.zentrum) &&
                        punktListe.count(k->second.zentrum) != 0 && n >= 2;
        if (!ok) message = kreisFehler(won);
        return ok;
    }
    message = keinTeilbaresObjekt(won);
    return false;
}

}  // namespace

std::vector<GVektor> streckenZerlegungSpur(const std::string& sn, double anzahl) {
    std::vector<GVektor> liste;
    auto s = streckenListe.find(sn);
    if (s == streckenListe.end()) {
        lok = false;
        return liste;
    }
    auto a = punktListe.find(s->second.von);
    auto b = punktListe.find(s->second.bis);
    lok = a != punktListe.end() && b != punktListe.end();
    const long long n = ganzeAnzahl(anzahl);
    lok = lok && n >= 2;
    if (!lok) return liste;
    // From the bis end: position k lies k/(n − 1) of the way to the von end, that share worked out in one
    // division, so that a position in the middle is the middle exactly.
    const GVektor von = a->second.ort(), bis = b->second.ort();
    const double teile = static_cast<double>(n - 1);
    liste.reserve(static_cast<std::size_t>(n));
    for (long long k = 0; k < n; ++k) liste.push_back(zwischenG(bis, von, Genau(static_cast<double>(k)) / teile));
    return liste;
}

std::vector<GVektor> kreisZerlegungSpur(const std::string& kn, double anzahl) {
    std::vector<GVektor> liste;
    auto k = kreisListe.find(kn);
    if (k == kreisListe.end()) {
        lok = false;
        return liste;
    }
    auto m = punktListe.find(k->second.zentrum);
    lok = istPunkt(k->second.zentrum) && m != punktListe.end();
    const long long n = ganzeAnzahl(anzahl);
    lok = lok && n >= 2;
    // A single position is still given for a count of 1, although the count is refused.
    if (m == punktListe.end() || n < 1) return liste;
    const GVektor mitte = m->second.ort();
    const Genau r = k->second.radiusG();
    const double teile = static_cast<double>(n);
    liste.reserve(static_cast<std::size_t>(n));
    // The turn i/n, exact at the quarter turns.
    for (long long i = 0; i < n; ++i) liste.push_back(mitte + r * richtungUmlauf(Genau(static_cast<double>(i)) / teile));
    return liste;
}

void streckenZerlegung(const std::string& sn, const std::string& klname, double anzahl) {
    if (!istStrecke(sn)) return ablehnen(keinTeilbaresObjekt(sn));
    const std::vector<GVektor> orte = streckenZerlegungSpur(sn, anzahl);
    const std::string kname = taufname(klname, grafikArt::klumpen);
    // The two ends get no point, so a division needs three positions at least.
    lok = lok && orte.size() >= 3;
    if (!lok) {
        message = streckenFehler(sn);
        return;
    }
    teilpunkteVerklumpen(kname, orte, 1, orte.size() - 2);
}

void kreisZerlegung2(const std::string& kn, const std::string& klname, double anzahl) {
    if (!istKreis(kn)) return ablehnen(keinTeilbaresObjekt(kn));
    const std::vector<GVektor> orte = kreisZerlegungSpur(kn, anzahl);
    const std::string kname = taufname(klname, grafikArt::klumpen);
    lok = lok && orte.size() > 1;
    if (!lok) {
        message = kreisFehler(kn);
        return;
    }
    teilpunkteVerklumpen(kname, orte, 0, orte.size() - 1);
}

void distanzPunkte(const std::string& klname, const std::string& wieviel, const std::string& won) {
    const std::optional<double> gelesen = teilungsAnzahl(wieviel);
    if (!gelesen) {
        lok = false;
        message = "Die Anzahl der Teile " + wieviel + " ist keine Zahl.";
        return;
    }
    const double anzahl = *gelesen;
    if (!(std::trunc(anzahl) <= maxTeilpunkte)) {
        lok = false;
        message = "Mehr als " + std::to_string(static_cast<int>(maxTeilpunkte)) +
                  " Teilpunkte sind für eine Zerlegung nicht vorgesehen.";
        return;
    }
    message = "";
    std::set<std::string> besucht;
    std::vector<std::string> objekte;
    if (!zuTeilen(won, besucht, objekte)) return;
    // The points of all objects and a cluster for each: a line that would pass the store's bounds is
    // refused before it divides the first. A segment's ends get no point.
    const double n = std::trunc(anzahl);
    if (n >= 2) {
        double punkte = 0;
        const long long jeObjekt = zellenArbeit(1, objekte.size());
        for (const std::string& o : objekte) {
            if (!weiterArbeiten(jeObjekt)) return;
            punkte += (istStrecke(o) ? n - 2 : n) + 1;
        }
        if (!platzFuer(punkte, klname.size() + 6)) return;
    }
    // Every object is checked before the first is divided: a line that fails leaves nothing behind. Of a
    // cluster the first member that cannot be divided is reported.
    Arbeitsgang gang;
    const long long jeTeilung = zellenArbeit(nachschlagenJeTeilung * arbeitJeNachschlagen, objekte.size());
    for (const std::string& o : objekte) {
        if (!gang.weiter(static_cast<long long>(std::max(n, 1.0)) + jeTeilung)) return;
        if (!teilbar(o, anzahl)) {
            lok = false;
            return;
        }
    }
    for (const std::string& o : objekte) {
        if (!gang.weiter(jeTeilung)) return;
        if (istStrecke(o))
            streckenZerlegung(o, klname, anzahl);
        else
            kreisZerlegung2(o, klname, anzahl);
    }
}

std::vector<std::string> kreisZerlegung(const std::string& kn, const std::string& pname, double anzahl) {
    std::vector<std::string> namen;
    lok = istKreis(kn);
    if (!lok) {
        message = "Es gibt keinen Kreis " + kn + ".";
        return namen;
    }
    const std::vector<GVektor> orte = kreisZerlegungSpur(kn, anzahl);
    const std::string basis = taufname(pname, grafikArt::punkt);
    lok = lok && orte.size() > 1;
    if (!lok) {
        message = kreisFehler(kn);
        return namen;
    }
    namen.reserve(orte.size());
    for (std::size_t i = 0; i < orte.size(); ++i) {
        if (!weiterFuerNeuesObjekt()) return namen;
        const std::string n = taufname(basis + std::to_string(i), grafikArt::punkt);
        einpunkten(Punkt(n, orte[i]));
        namen.push_back(n);
    }
    return namen;
}

}  // namespace zw
