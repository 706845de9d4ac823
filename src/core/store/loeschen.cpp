// Deletion and the dependency test it asks first: which stored objects are made of a name, the deletion
// of a list of names, of one name and of a cluster with its cells.
#include "store/register.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "model/grenzen.h"
#include "model/numerik.h"
#include "model/state.h"
#include "model/toleranzen.h"
#include "model/utf8.h"
#include "model/zahltext.h"
#include "store/groesse.h"
#include "store/journal.h"
#include "store/namen.h"
#include "store/attribute.h"
#include "store/endlichkeit.h"
#include "model/namensliste.h"
#include "store/arten.h"
#include "store/state.h"

namespace zw {

namespace {

// The entries a sentence names of the objects a refused object is part of; it counts the others.
constexpr std::size_t genannteBestandteile = 10;

// The reasons of the refused names of a list, one a line. While the list goes on they count against the
// store's byte bound with the message, so that a long list of refused names ends with the bound's
// sentence instead of taking the memory.
class Gruende {
public:
    // Adds message, the reason of the name just refused; false once the reasons pass the byte bound
    // (lok false and the bound's sentence in message).
    bool nehmen() {
        if (abgelehnt_) text_ += '\n';
        text_ += message;
        abgelehnt_ = true;
        return !grenzenState.budgetAktiv || speicherReicht(text_.size());
    }
    // Where a name was refused, the list is refused with every reason; otherwise message stays.
    void einsetzen() {
        if (!abgelehnt_) return;
        message = std::move(text_);
        lok = false;
    }

private:
    std::string text_;
    bool abgelehnt_ = false;
};

// Whether a name of the kind art (none: unregistered) belongs to the names kreis.
bool imKreis(Namenskreis kreis, const std::optional<grafikArt>& art) {
    switch (kreis) {
        case Namenskreis::punkte: return art == grafikArt::punkt;
        case Namenskreis::alle: return true;
        case Namenskreis::linien:
            return art && mitZeile(*art, [](const auto& zeile) { return zeile.abbildungsLinie; });
    }
    return false;
}

// The last position a reference takes in the dependency test.
constexpr int letzteReihe() {
    int letzte = 0;
    std::apply([&](const auto&... zeile) {
        ((letzte = std::max({letzte, zeile.verweise[0].reihe, zeile.verweise[1].reihe})), ...);
    }, artTabelle);
    return letzte;
}

// Every reference of the table's rows, as f(row, reference), for the references that exist.
template <typename F>
void fuerJedenVerweis(F&& f) {
    fuerJedeArt([&](const auto& zeile) {
        for (const auto& v : zeile.verweise)
            if (v.reihe != 0) f(zeile, v);
    });
}

// Each deletion looks at every figure that may hold the name (istVerbandelt): a long list in a large
// store is refused beforehand when it would pass the work budget of the run, so that it deletes all
// of its names or none. The estimate walks what the dependency test of each name walks: the records of
// every kind that may refer to a name of its kind (the points, a line of a mapping, any name), not those
// of every kind. The names' kinds are looked up first, each charged as a lookup (jeName units).
template <typename Namen>
bool loeschArbeitReicht(const Namen& namen, long long jeName) {
    if (!grenzenState.budgetAktiv || namen.empty()) return true;
    const double rest = static_cast<double>(grenzenState.arbeitsGrenze) - static_cast<double>(verbrauchteArbeit());
    // Every reference walks at most the whole store, each cell of a cluster looked up, and sums at most
    // the store's bytes: a bound that needs no walk of the references, enough for an ordinary deletion
    // far from the end of the budget, as nearly every one is.
    static const double verweise = [] {
        double r = 0;
        fuerJedenVerweis([&](const auto&, const auto&) { r += 1; });
        return r;
    }();
    const double jeVerweis = static_cast<double>(index.size()) *
                                     (1 + static_cast<double>(speicherArbeit(arbeitJeNachschlagen))) +
                             static_cast<double>(speicherBelegt() / sizeof(std::string));
    if (static_cast<double>(namen.size()) * (static_cast<double>(objektArbeit()) + verweise * jeVerweis) <= rest)
        return true;
    // How many of the names fall in each circle of the dependency test: at first every name in every
    // circle, which bounds the work without a lookup, and only where that bound does not fit the
    // budget the names' kinds.
    std::array<double, 3> imKreisZahl{};
    imKreisZahl.fill(static_cast<double>(namen.size()));
    auto weite = [&](bool laengen) {
        double w = static_cast<double>(namen.size()) * static_cast<double>(objektArbeit());
        fuerJedenVerweis([&](const auto& zeile, const auto& v) {
            const double zahl = imKreisZahl[static_cast<std::size_t>(v.namen)];
            if (zahl == 0) return;
            const auto& liste = storeState.*zeile.liste;
            // A cluster holds at most every object: its cells' tree is at most the store's.
            double jeTest = static_cast<double>(liste.size());
            if constexpr (std::is_same_v<SatzDerZeile<decltype(zeile)>, Klumpen>)
                jeTest += static_cast<double>(liste.size()) * static_cast<double>(speicherArbeit(arbeitJeNachschlagen));
            // The records' lengths are summed by a walk of their dictionary, which costs as much as one
            // test: a corner takes at least the bytes of a name in the store, so the store's bytes bound
            // the sum first, and only a deletion near the end of the budget walks.
            if (v.laenge && !laengen) jeTest += static_cast<double>(speicherBelegt() / sizeof(std::string));
            if (v.laenge && laengen) {
                arbeite(static_cast<long long>(liste.size()));
                for (const auto& [name, r] : liste) jeTest += static_cast<double>(v.laenge(r));
            }
            w += zahl * jeTest;
        });
        return w;
    };
    if (weite(false) <= rest) return true;
    imKreisZahl.fill(0);
    for (const std::string& n : namen) {
        if (!weiterArbeiten(jeName)) return false;
        const std::optional<grafikArt> art = artVon(n);
        for (Namenskreis k : {Namenskreis::punkte, Namenskreis::alle, Namenskreis::linien})
            if (imKreis(k, art)) imKreisZahl[static_cast<std::size_t>(k)] += 1;
    }
    if (weite(false) <= rest - static_cast<double>(namen.size() * jeName)) return true;
    const double kosten = weite(true);
    if (static_cast<double>(verbrauchteArbeit()) + kosten <= static_cast<double>(grenzenState.arbeitsGrenze))
        return true;
    lok = false;
    message = "Das Löschen von " + std::to_string(namen.size()) + " Objekten bräuchte mehr Arbeit, als vom Arbeitsbudget von " +
              std::to_string(grenzenState.arbeitsGrenze) + " Schritten noch übrig ist.";
    return false;
}

// Frees the temporary names bound to a point that has gone.
void bindungenLoesen(const std::string& punktname) {
    arbeite(static_cast<long long>(tVerteiler.size()));
    std::vector<std::string> gebunden;
    for (const auto& [t, o] : tVerteiler)
        if (o == punktname) gebunden.push_back(t);
    for (const std::string& t : gebunden) freigabe(t);
}

}  // namespace

std::vector<std::string> istVerbandelt(const std::string& name) {
    const std::optional<grafikArt> art = artVon(name);
    // The entries of each position of the test, gathered in one walk of the table.
    std::array<std::vector<std::string>, letzteReihe() + 1> nachReihe;
    if (art == grafikArt::punkt) {
        auto t = texte.find(name);
        if (t != texte.end()) nachReihe[0].push_back("Text: " + zitat(t->second) + " ");
    }
    fuerJedenVerweis([&](const auto& zeile, const auto& v) {
        if (!imKreis(v.namen, art)) return;
        const auto& liste = storeState.*zeile.liste;
        // Every record of the kind is looked at in name order, and the name sought in it: among the cells
        // of a cluster by a lookup in the tree of its cells.
        arbeite(static_cast<long long>(liste.size()));
        std::vector<std::string>& e = nachReihe[static_cast<std::size_t>(v.reihe)];
        for (const auto& [n, r] : liste) {
            if (v.laenge) arbeite(static_cast<long long>(v.laenge(r)));
            if constexpr (std::is_same_v<SatzDerZeile<decltype(zeile)>, Klumpen>)
                arbeite(nachschlagArbeit(arbeitJeNachschlagen, r.zelle.size()));
            // Each entry found is written: a point that a million objects are built on has as many.
            for (std::size_t k = v.anzahl(r, name); k > 0; --k) {
                arbeite(arbeitJeVerweiseintrag);
                e.push_back(v.eintrag + n);
            }
        }
    });
    std::vector<std::string> e = std::move(nachReihe[0]);
    for (std::size_t i = 1; i < nachReihe.size(); ++i) e.insert(e.end(), nachReihe[i].begin(), nachReihe[i].end());
    return e;
}

void loesche(const std::string& namen) {
    // A refused name leaves lok false to the end, and the line that asked for the deletion is taken back
    // whole: message holds the reason of every refused name, one line each, and no confirmation of a
    // name deleted on the way.
    Gruende gruende;
    const std::vector<std::string> liste = gehackterString2Stringfeld(namen);
    const long long jeName = genannteArbeit(1, genannteSpanne(liste));
    if (!loeschArbeitReicht(liste, jeName)) return;
    for (const std::string& n : liste) {
        // The walk of each deletion is charged where it is done; the name itself is looked up.
        if (!weiterArbeiten(jeName)) return;
        lok = true;
        loescheEinzel(n);
        if (!lok && !gruende.nehmen()) return;
    }
    gruende.einsetzen();
}

namespace {

// Why an object that others are made of stays: the entries of the objects it is part of, each as the
// dependency test gives it, parted by ", " and closed by a full stop. A sentence names the first
// genannteBestandteile of them and counts the rest, so that an object that thousands are made of has a
// sentence of a line, and a list of names that are all refused a message of some lines each.
std::string bestandteilVon(const std::string& name, const std::vector<std::string>& abhaengige) {
    std::string satz = " " + artWort(name) + " " + zitat(name) + " ist Bestandteil von ";
    const std::size_t genannt = std::min(abhaengige.size(), genannteBestandteile);
    for (std::size_t i = 0; i < genannt; ++i) satz += (i > 0 ? ", " : "") + abhaengige[i];
    if (abhaengige.size() > genannt) satz += " und " + std::to_string(abhaengige.size() - genannt) + " weitere";
    return satz + ".";
}

}  // namespace

void loescheEinzel(const std::string& name) {
    indizierteNamen.erase(name);
    const bool gebunden = tVerteiler.count(name) != 0;
    if (verbrauchteNamen.count(name) == 0 && !gebunden) {
        lok = false;
        message = "Es gibt kein Objekt " + name;
        return;
    }
    if (gebunden) {
        lok = false;
        message = name +
                  " ist ein temporärer Name und kann nicht gelöscht, sondern nur freigegeben werden. ";
        return;
    }
    std::vector<std::string> abhaengige = istVerbandelt(name);
    if (!abhaengige.empty()) {
        lok = false;
        message = bestandteilVon(name, abhaengige);
        return;
    }
    auto it = index.find(name);
    if (it == index.end()) {
        message = "Was ist das geometrische Objekt " + name + "?";
        return;
    }
    const grafikArt art = it->second;
    if (art == grafikArt::formel || art == grafikArt::folge) {
        lok = false;
        message = " Das Löschen von Formeln und Folgen ist nicht vorgesehen.";
        return;
    }
    ausDictionaryEntfernen(name, art);
    index.erase(name);
    verbrauchteNamen.erase(name);
    arbeite(objektArbeit());
    if (art == grafikArt::punkt) {
        texte.erase(name);
        bindungenLoesen(name);
        message = " Der Punkt " + name + " wurde gelöscht.";
    } else if (art == grafikArt::klumpen) {
        message = " Der Klumpen " + name + " wurde gelöscht.";
    } else if (art == grafikArt::abbildung) {
        kombiAbbListe.erase(name);
        message = " Die Abbildung " + name + " wurde gelöscht.";
    } else {
        kommentare.erase(name);
        message = " " + rawValue(art) + " " + name + " wurde gelöscht.";
    }
    bestaetigungMerken();
}

void klumpenSamtInhaltLoeschen(const std::string& name) {
    // A name that is no cluster deletes nothing, and the program goes on.
    if (!istKlumpen(name)) return nichtsGemacht(name + " ist kein Klumpen; es wurde nichts gelöscht.");
    // A cluster that another object holds stays, as with the single deletion: its holder would name a
    // cluster that is gone. A cluster among its own cells goes with itself.
    std::vector<std::string> abhaengige = istVerbandelt(name);
    std::erase(abhaengige, "Klumpen " + name);
    if (!abhaengige.empty()) {
        lok = false;
        message = bestandteilVon(name, abhaengige);
        return;
    }
    auto it = klumpenListe.find(name);
    const std::set<std::string> zelle = it != klumpenListe.end() ? it->second.zelle : std::set<std::string>{};
    arbeite(arbeitJeKopierterZelle * static_cast<long long>(zelle.size()));
    kopieAnrechnen(klumpenBytes(zelle.size()));
    const long long jeZelle =
        zellenArbeit(arbeitJeNachschlagen, zelle.size(), it != klumpenListe.end() ? zellenSpanne(it->second) : 0);
    if (!loeschArbeitReicht(zelle, jeZelle)) return;
    // A member that is refused refuses the line, which is taken back whole: message then holds the
    // reason of every refused member, one line each, and no confirmation of a member deleted after it.
    Gruende gruende;
    auslisten(name);
    for (const std::string& z : zelle) {
        // The walk of each deletion is charged where it is done; the cell itself is looked up.
        if (!weiterArbeiten(jeZelle)) return;
        // A cluster listed among its own cells has just gone.
        if (z == name) continue;
        if (istPunkt(z)) {
            if (istVerbandelt(z).empty()) {
                arbeite(objektArbeit());
                punktListe.erase(z);
                index.erase(z);
                verbrauchteNamen.erase(z);
                bindungenLoesen(z);
            }
        } else {
            const bool bisher = lok;
            lok = true;
            loescheEinzel(z);
            if (!lok && !gruende.nehmen()) return;
            lok = bisher && lok;
        }
    }
    gruende.einsetzen();
}

void auslisten(const std::string& name) {
    if (verbrauchteNamen.count(name) == 0) {
        lok = false;
        message = "Es gibt kein Objekt " + name + ".";
        return;
    }
    verbrauchteNamen.erase(name);
    arbeite(objektArbeit());
    const std::string wort = artWort(name);
    auto it = index.find(name);
    if (it != index.end()) {
        ausDictionaryEntfernen(name, it->second);
        index.erase(it);
    }
    message = wort + " " + name + " wurde gelöscht.";
    bestaetigungMerken();
}

}  // namespace zw
