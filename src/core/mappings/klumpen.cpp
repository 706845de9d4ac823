#include "mappings/klumpen.h"

#include "model/grenzen.h"
#include "model/state.h"
#include "model/utf8.h"
#include "numbers/state.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

namespace {

const Klumpen* klumpenVon(const std::string& name) {
    if (!istKlumpen(name)) return nullptr;
    auto k = klumpenListe.find(name);
    return k == klumpenListe.end() ? nullptr : &k->second;
}

}  // namespace

double Klumpen::dicke() const { return static_cast<double>(zelle.size()); }

std::vector<std::string> Klumpen::punktZellen() const {
    // Every cell is looked up in the store, in name order: the walk goes along the index from one cell's
    // entry to the next and seeks only a cell that does not follow the last one.
    arbeite(klumpenArbeit(arbeitJeNachschlagen * static_cast<long long>(zelle.size()), *this));
    std::vector<std::string> punkte;
    auto e = index.begin();
    for (const auto& z : zelle) {
        if (e == index.end() || e->first != z) e = index.find(z);
        if (e == index.end()) continue;
        if (e->second == grafikArt::punkt) punkte.push_back(z);
        ++e;
    }
    return punkte;
}

std::string Klumpen::alsString() const {
    if (zelle.empty()) return name + " = }";
    std::string s = "{";
    for (const auto& z : zelle) s += z + ", ";
    s.resize(s.size() - 2);
    return name + " = " + s + "}";
}

bool Klumpen::rein() const {
    bool ok = true;
    for (const auto& z : zelle) ok = ok && verbrauchteNamen.count(z) && idx != grafikArt::klumpen;
    return ok;
}

void Klumpen::bereinigt() {
    for (auto it = zelle.begin(); it != zelle.end();) {
        if (index.count(*it)) ++it;
        else it = zelle.erase(it);
    }
}

bool Klumpen::enthaelt(const std::string& n) const { return zelle.count(n) > 0; }

void verklumpe(const std::string& wunschName, grafikArt art) {
    // The size of the cluster is known before it is made: one that would pass the store's bound is
    // refused before its name is taken. Every object is looked at, and the walk stops once the line may
    // not go on.
    std::size_t anzahl = 0;
    for (const auto& [n, a] : index) {
        if (!weiterArbeiten()) return;
        anzahl += a == art;
    }
    if (!speicherReichtFuer(klumpenBytes(anzahl))) return;
    std::string k = taufname(wunschName, grafikArt::klumpen);
    // The names in use and their kinds are walked side by side, both in name order: no name is looked
    // up, and each cell goes at the end of the cells.
    std::set<std::string> zellen;
    auto e = index.begin();
    for (const auto& n : verbrauchteNamen) {
        if (!weiterArbeiten()) return;
        while (e != index.end() && e->first < n) ++e;
        if (e != index.end() && e->first == n && e->second == art) zellen.insert(zellen.end(), n);
    }
    if (zellen.empty()) {
        lok = false;
        message = "Keine Objekte vom Typ " + rawValue(art) + ". Der Klumpen " + k + " wurde nicht erzeugt.";
        return;
    }
    einklumpen(Klumpen(k, std::move(zellen)));
    message = "Alle Objekte von Typ " + rawValue(art) + " wurden zum Klumpen " + k + " zusammengefasst.";
}

namespace {

// What adding or removing one name does to the cells: the name of a cluster stands for its cells, the
// name of any other object for itself; a name that is not registered does nothing. Removing also takes
// out a cell whose object has been deleted since, by its name. Whether anything was done.
bool aendern(std::set<std::string>& zelle, const std::string& name, bool hinzu) {
    if (const Klumpen* quelle = klumpenVon(name)) {
        // The cells are changed on a copy of the cluster changed, never on the one they are read from.
        if (hinzu)
            zelle.insert(quelle->zelle.begin(), quelle->zelle.end());
        else
            for (const std::string& z : quelle->zelle) zelle.erase(z);
        return true;
    }
    if (hinzu) {
        if (index.count(name) == 0) return false;
        zelle.insert(name);
        return true;
    }
    if (index.count(name) == 0 && zelle.count(name) == 0) return false;
    zelle.erase(name);
    return true;
}

// The name looked up in the store's index (whether it is a cluster, then whether it is registered: the
// second lookup finds the first one's path in the caches), from the root or, as a name of a list, within
// the list's stretch of the store (genannteSpanne), and, as a cluster, among the clusters, which cost what
// their number makes them cost; and the cells melted in from or taken out with it, each put into or taken
// out of the cells.
long long aenderungsArbeit(const std::string& name, std::size_t spanne) {
    const Klumpen* k = klumpenVon(name);
    const long long zellen = k != nullptr ? static_cast<long long>(k->zelle.size()) : 0;
    return genannteArbeit(1, spanne) + nachschlagArbeit(arbeitJeGenanntemNamen, klumpenListe.size()) + 2 * zellen;
}

}  // namespace

// A list of names changes the cluster as the names would one after another, but the cluster is copied
// and registered once, not once per name: a long list would otherwise copy a large cluster for every
// name. The message is the one the last name that did something would write.
void bereichereKlumpenUmZelle(const std::string& kln, const std::string& zln) {
    auto teile = gehackterString2Stringfeld(zln);
    // One piece: the whole text, separators included, is the name.
    if (teile.size() < 2) teile = {zln};
    const Klumpen* ziel = klumpenVon(kln);
    if (!ziel) {
        lok = false;
        message = "Bereicherung von Klumpen " + kln + " um " + teile.back() + " war nicht möglich.";
        return;
    }
    if (teile.size() == 1 && zln != kln && klumpenVon(zln) == nullptr && index.count(zln)) {
        // One cell is added in place: a cluster grown cell by cell in a loop costs one cell a pass, and
        // taking the line back takes the cell out again.
        if (!weiterArbeiten(aenderungsArbeit(zln, index.size()))) return;
        auto it = klumpenListe.find(kln);
        if (!it->second.enthaelt(zln))
            klumpenListe.aendern(
                it,
                [&](Klumpen& k) {
                    k.zelle.insert(zln);
                    return static_cast<std::ptrdiff_t>(block(knotenKopf + sizeof(std::string)) + heap(zln));
                },
                [zln](Klumpen& k) { k.zelle.erase(zln); });
        message = "Die Zelle(n) " + zln + " befindet sich (nun) im Klumpen " + kln + ".";
        return;
    }
    Klumpen neu = *ziel;
    std::string satz;
    bool geaendert = false;
    const std::size_t spanne = genannteSpanne(teile);
    for (const std::string& t : teile) {
        if (!weiterArbeiten(aenderungsArbeit(t, spanne))) return;
        // The cluster melted into itself is the one as changed so far.
        if (t == kln) {
            satz = "Der Klumpen " + t + " wurde in den Klumpen " + kln + " eingeschmolzen.";
            geaendert = true;
            continue;
        }
        const bool klumpen = klumpenVon(t) != nullptr;
        if (!aendern(neu.zelle, t, true)) continue;
        geaendert = true;
        satz = klumpen ? "Der Klumpen " + t + " wurde in den Klumpen " + kln + " eingeschmolzen."
                       : "Die Zelle(n) " + t + " befindet sich (nun) im Klumpen " + kln + ".";
    }
    // A copy that changed nothing is freed again unregistered: its cells were copied all the same.
    if (!geaendert) return arbeite(arbeitJeKopierterZelle * static_cast<long long>(neu.zelle.size()));
    einklumpen(std::move(neu));
    message = satz;
}

namespace {

// Removes the names from the cluster kln one after another, but copies and registers the cluster once;
// the message is the registrar's confirmation.
void berauben(const std::string& kln, const std::vector<std::string>& namen) {
    const Klumpen* ziel = klumpenVon(kln);
    if (!ziel) {
        lok = false;
        message = "Beraubung von Klumpen " + kln + " um " + namen.back() + " war nicht möglich.";
        return;
    }
    Klumpen neu = *ziel;
    bool geaendert = false;
    const std::size_t spanne = genannteSpanne(namen);
    for (const std::string& t : namen) {
        if (!weiterArbeiten(aenderungsArbeit(t, spanne))) return;
        // The cluster taken out of itself: its cells as changed so far.
        if (t == kln) {
            neu.zelle.clear();
            geaendert = true;
            continue;
        }
        geaendert = aendern(neu.zelle, t, false) || geaendert;
    }
    if (geaendert)
        einklumpen(std::move(neu));
    else
        arbeite(arbeitJeKopierterZelle * static_cast<long long>(neu.zelle.size()));
}

}  // namespace

void beraubeKlumpenUmZelle(const std::string& kln, const std::string& zln) {
    berauben(kln, gehackterString2Stringfeld(zln));
}

}  // namespace zw
