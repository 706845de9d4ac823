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

// One rename, for each of its two names: the name is sought among the names in use, the kinds and the
// name sets, as typed names are, and the object leaves the old name and takes the new one in every
// dictionary, as an object deleted and made does (charged within the stretch of its list, or from the
// root).
constexpr long long umbenennNachschlagen = 2 * arbeitJeGenanntemNamen + arbeitJeObjekt;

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

// Removes the record stored under name from the dictionary of kind art.
void ausDictionaryEntfernen(const std::string& name, grafikArt art) {
    mitListe(art, [&](auto& liste) { liste.erase(name); });
}

// Enters name with kind art in index. A name unlocked for redefinition may be taken over by an
// object of another kind; the older object must then leave its dictionary, so that a name never has
// records of two kinds.
void eintragen(const std::string& name, grafikArt art) {
    auto it = index.lower_bound(name);
    if (it == index.end() || it->first != name) {
        index.neuAblegen(it, name, art);
    } else if (const grafikArt alt = it->second; alt != art) {
        ausDictionaryEntfernen(name, alt);
        if (alt == grafikArt::abbildung) kombiAbbListe.erase(name);
        index.ablegen(name, art);
    }
    namenReservieren(name);
}

// Why a number, formula or sequence cannot bear the name, with `was` ("Zahl oder Formel", "Folge") naming
// the kind in the sentence; empty when it can. Formula texts and number fields are read by name lookup, so the empty name would stand for
// an empty field, a name of number form for that number and the name "*" for the operator.
std::string namensFehler(const std::string& name, const std::string& was) {
    if (name.empty()) return "Eine " + was + " braucht einen Namen.";
    if (std::string satz = namensLaengenFehler(name); !satz.empty()) return satz;
    // "_" names what a command does not keep: it is gone after the line.
    if (name == "_") return "Der Name _ steht für ein Ergebnis, das keine Anweisung überdauert; er kann keine " + was + " bezeichnen.";
    if (liestSichAlsZahl(name))
        return "Der Name " + name + " ist selbst eine Zahl; er kann keine " + was + " bezeichnen.";
    if (name.size() == 1 && std::string_view("+-*/:^()").find(name[0]) != std::string_view::npos)
        return "Der Name " + name + " ist ein Rechenzeichen; er kann keine " + was + " bezeichnen.";
    return "";
}

std::string artWort(const std::string& name) {
    auto it = index.find(name);
    return it != index.end() ? rawValue(it->second) : "Objekt";
}

// The word that names a number's or a sequence's kind in the sentences of namensFehler.
const char* zahlWort(Namensregel regel) { return regel == Namensregel::folgenName ? "Folge" : "Zahl oder Formel"; }

// Gives r the name its kind's rule makes of the wanted one. False, with lok false and the reason in
// message, when the rule refuses the name.
template <typename R>
bool nameNachRegel(R& r, const ArtZeile<R>& zeile) {
    if (zeile.namen == Namensregel::wieGegeben) return true;
    if (zeile.namen != Namensregel::folgenName) r.name = checkNamen(r.name, zeile.art);
    if (zeile.namen == Namensregel::geprueft) return true;
    std::string fehler = namensFehler(r.name, zahlWort(zeile.namen));
    // A name that stands for an object of another kind stays that object: overwriting its kind would
    // leave the object behind without its name.
    if (auto alt = index.find(r.name); fehler.empty() && zeile.namen == Namensregel::zahlName &&
                                       alt != index.end() && alt->second != zeile.art)
        fehler = "Der Name " + r.name + " gehört schon zu einem Objekt der Art " + rawValue(alt->second) +
                 "; er kann keine Zahl oder Formel bezeichnen.";
    if (fehler.empty()) return true;
    lok = false;
    message = fehler;
    return false;
}

void attributeNachRegel(const std::string& name, Attributregel regel) {
    switch (regel) {
        case Attributregel::keine: break;
        case Attributregel::vorrat: attributZuweisen(name); break;
        case Attributregel::linie: attrListe.ablegen(name, Attribut(2, 4, 2, farbe::schwarz)); break;
    }
}

// The least rounding a record carries: that of its own numbers.
double eigeneRundung(const Punkt& p) { return zw::eigeneRundung(p.x, p.y); }
double eigeneRundung(const Kreis& k) { return rundungVon({k.radius}); }
// A line's anchor, the point nearest the origin, carries the rounding of c over the normal's length.
double eigeneRundung(const Gerade& g) {
    const double n = std::hypot(g.a, g.b);
    return n > 0 ? rundungVon({g.c}) / n : 0;
}

// A record that brings no figure of its own carries that of the line that made it: the box of what the
// line read and the line's rounding. A line also its bezug, the middle of the positions it was made from,
// and the rounding of its direction: its rounding over half the box, at least that of its coefficients.
template <typename R>
void figurTragen(R& r) {
    const bool eigene = r.figur.getragen;
    if (!eigene) r.figur = figurFuerNeues();
    r.figur.rundung = std::max(r.figur.rundung, eigeneRundung(r));
    r.figur.getragen = true;
    if constexpr (std::is_same_v<R, Gerade>) {
        if (!eigene) {
            const Figurrahmen& zeile = zeilenFigur();
            r.bezug = zeile.ohnePosition() ? r.apktVektor() : zeile.mitte();
            r.drehung = zeile.ort() > 0 ? 2 * r.figur.rundung / zeile.ort() : 0;
        }
        r.drehung = std::max(r.drehung, toleranz::schrittRundungen * std::numeric_limits<double>::epsilon());
    }
}

// How many OhneBestaetigung live: a count, not a flag, so that nested ones end in any order.
int stilleRegistrierungen = 0;

// The registrar of every kind, led by the kind's row: the finiteness guard for a record with numbers,
// the name by the kind's rule, the entry in index and the names in use, the kind's further entries, its
// confirmation in message, the record and its display attributes.
template <typename R>
void registrieren(R r) {
    constexpr const ArtZeile<R>& zeile = artZeile<R>();
    if constexpr (requires { endlichEintragbar(r); })
        if (!endlichEintragbar(r)) return;
    if (!nameNachRegel(r, zeile)) return;
    // A point, line or circle keeps what it carries of the line that made it.
    if constexpr (requires { r.figur; }) figurTragen(r);
    const std::string name = r.name;
    eintragen(name, zeile.art);
    zeile.zusatz(r);
    if (stilleRegistrierungen == 0) {
        zeile.bestaetigung(message, r);
        bestaetigungMerken();
    }
    (storeState.*zeile.liste).ablegen(name, std::move(r));
    attributeNachRegel(name, zeile.attribut);
}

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

OhneBestaetigung::OhneBestaetigung() { ++stilleRegistrierungen; }
OhneBestaetigung::~OhneBestaetigung() { --stilleRegistrierungen; }

void einpunkten(Punkt p) { registrieren(std::move(p)); }
void einstrecken(Strecke s) { registrieren(std::move(s)); }
void eindrecken(Dreieck d) { registrieren(std::move(d)); }
void einpolygonen(Polygon p) { registrieren(std::move(p)); }
void eingeraden(Gerade g) { registrieren(std::move(g)); }
void einstrahlen(Strahl s) { registrieren(std::move(s)); }
void einkreisen(Kreis k) { registrieren(std::move(k)); }
void einabbilden(Abbildung a) { registrieren(std::move(a)); }
void einklumpen(Klumpen k) { registrieren(std::move(k)); }
void einfolgen(Zahlfolge f) { registrieren(std::move(f)); }
void einformeln(Formel f) { registrieren(std::move(f)); }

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

bool istBestaetigung(const std::string& text) {
    if (text.find('\n') != std::string::npos) return false;
    auto endetMit = [&](std::string_view ende) {
        return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
    };
    auto enthaelt = [&](std::string_view teil) { return text.find(teil) != std::string::npos; };
    // The sentences of the registrars (store/arten.cpp) and of the deletions above.
    return (endetMit("liste eingefügt.") && enthaelt(" wurde in die ")) ||
           (endetMit(" erzeugt.") && (enthaelt(" wurde als Verbindung von ") || enthaelt(" wurde als Strahl von "))) ||
           (endetMit(" wurde definiert. ") && text.rfind("Das Dreieck ", 0) == 0) || endetMit(" wurde gelöscht.");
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

namespace {

// The record moves to its new name as it is: its node is renamed in place, never copied, so that a
// cluster of a million cells costs what a point costs.
template <typename Liste>
bool umschluesseln(Liste& liste, const std::string& alt, const std::string& neu) {
    auto it = liste.find(alt);
    if (it == liste.end()) return false;
    liste.umbenennen(it, neu);
    return true;
}

bool recordUmschluesseln(grafikArt art, const std::string& alt, const std::string& neu) {
    return mitListe(art, [&](auto& liste) { return umschluesseln(liste, alt, neu); });
}

}  // namespace

void umbenennen(const std::string& altname, const std::string& neuname) {
    std::vector<std::string> alt = gehackterString2Stringfeld(altname);
    std::vector<std::string> neu = gehackterString2Stringfeld(neuname);
    umbenennFeld(alt, neu);
}

void umbenennFeld(const std::vector<std::string>& altfeld, const std::vector<std::string>& neufeld) {
    if (altfeld.size() != neufeld.size() || altfeld.empty()) {
        lok = false;
        message = "Die Anzahlen der alten und der neuen Namen müssen übereinstimmen.";
        return;
    }
    // The old names are sought in their list's stretch of the store's trees, the new ones in theirs.
    const long long jePaar = gesuchtArbeit(umbenennNachschlagen, genannteSpanne(altfeld)) +
                             gesuchtArbeit(umbenennNachschlagen, genannteSpanne(neufeld));
    for (std::size_t i = 0; i < altfeld.size(); ++i) {
        umbenennEinzel(altfeld[i], neufeld[i]);
        // Each name looks at every object that may be built on it, and both names are looked up and moved
        // in the store's dictionaries: a long list in a large store stops once the line may not go on.
        if (!weiterArbeiten(jePaar)) return;
    }
}

namespace {

// Why the object altname cannot take the name neuname; empty when it can.
std::string umbenennFehler(const std::string& altname, const std::string& neuname) {
    auto it = index.find(altname);
    if (verbrauchteNamen.count(altname) == 0 || it == index.end() || !recordVorhanden(it->second, altname))
        return "Es gibt kein Objekt " + altname + ".";
    // A temporary "#" name stands for an object and never names one itself.
    if (neuname.rfind('#', 0) == 0) return "Ein temporärer Name wie " + neuname + " benennt kein Objekt.";
    if (verbrauchteNamen.count(neuname) != 0) return "Der Name " + neuname + " ist schon vergeben.";
    // "_" names what a command does not keep: the object would be gone after the line.
    if (neuname == "_") return "Der Name _ steht für ein Ergebnis, das keine Anweisung überdauert.";
    if (!nameErlaubt(neuname)) {
        if (std::string satz = namensLaengenFehler(neuname); !satz.empty()) return satz;
        return "Der Name " + neuname + " ist nicht zulässig.";
    }
    if (const std::vector<std::string> abhaengige = istVerbandelt(altname); !abhaengige.empty())
        return altname + " ist Bestandteil von " + abhaengige.front() +
               (abhaengige.size() == 1   ? "."
                : abhaengige.size() == 2 ? " und einem weiteren Objekt."
                                         : " und " + std::to_string(abhaengige.size() - 1) + " weiteren Objekten.");
    // A number or a sequence takes the new name only where it could have been registered under it.
    const Namensregel regel = mitZeile(it->second, [](const auto& zeile) { return zeile.namen; });
    if (regel == Namensregel::zahlName || regel == Namensregel::folgenName) return namensFehler(neuname, zahlWort(regel));
    return "";
}

}  // namespace

void umbenennEinzel(const std::string& altname, const std::string& neuname) {
    if (const std::string fehler = umbenennFehler(altname, neuname); !fehler.empty()) {
        // The first refusal of a list takes the place of the confirmations before it, which the refused
        // line takes back; later ones follow it, one a line.
        const std::string satz = "Umbenennung von " + altname + " zu " + neuname + " ist nicht erfolgt: " + fehler;
        if (lok) {
            message = satz;
        } else {
            // Appended in place: a long list of refused pairs does not copy the reasons before it.
            message += '\n';
            message += satz;
        }
        lok = false;
        return;
    }
    const grafikArt art = index.find(altname)->second;
    verbrauchteNamen.erase(altname);
    verbrauchteNamen.insert(neuname);
    index.ablegen(neuname, art);
    index.erase(altname);
    recordUmschluesseln(art, altname, neuname);
    // A similarity mapping finds its parameters under its current name.
    if (art == grafikArt::abbildung) umschluesseln(kombiAbbListe, altname, neuname);
    const ArtWorte t = artWorte(art);
    if (t.attribute) attributAnpassung(altname, neuname);
    message = std::string(t.artikel) + " " + t.wort + " " + altname + " wurde in " + neuname + " umbenannt.";
    bestaetigungMerken();
}

void attributAnpassung(const std::string& alt, const std::string& neu) {
    auto it = attrListe.find(alt);
    if (it == attrListe.end()) {
        attrListe.erase(neu);
        return;
    }
    Attribut a = it->second;
    attrListe.erase(it);
    attrListe.ablegen(neu, a);
}

namespace {

// What registering does beyond the entries, for a record registered again where it stands: a circle's
// centre is confirmed; the corners and cells of a polygon or cluster are not taken in again (only its
// confirmation names them, charged where it is written).
void zusatzAmOrt(const Kreis& k) { zusatz(k); }
template <typename R>
void zusatzAmOrt(const R&) {}

// The work of a confirmation beyond the line's: a cell named by it, found in the tree of cells; a corner,
// read from the row of corners, costs what a member of a sequence copied costs (measured: some 4 ns).
long long bestaetigungsArbeit(const Polygon& p) { return gliederArbeit(p.ecken.size()); }
long long bestaetigungsArbeit(const Klumpen& k) {
    return arbeitJeBestaetigtemGlied * static_cast<long long>(k.zelle.size());
}
template <typename R>
long long bestaetigungsArbeit(const R&) {
    return 0;
}

// The record now kept under name registered again where it stands, as its kind's registrar registers a
// record (what it carries of its making, its name reserved, its further entries, its confirmation where
// bestaetigen, its display attributes), without being copied or moved.
template <typename R>
void amOrtEintragen(Verzeichnis<R>& liste, const std::string& name, bool bestaetigen) {
    constexpr const ArtZeile<R>& zeile = artZeile<R>();
    auto it = liste.find(name);
    if constexpr (requires(R& r) { r.figur; })
        liste.aendern(it, [](R& r) {
            figurTragen(r);
            return 0;
        });
    eintragen(name, zeile.art);
    zusatzAmOrt(it->second);
    if (bestaetigen && stilleRegistrierungen == 0) {
        arbeite(bestaetigungsArbeit(it->second));
        zeile.bestaetigung(message, it->second);
        bestaetigungMerken();
    }
    attributeNachRegel(name, zeile.attribut);
}

// The records of n1 and n2 exchange their places, each keeping everything but its name, and are
// registered again in that order (erst first); the confirmation of the one registered last stays in message.
template <typename R>
bool tauscheIn(Verzeichnis<R>& liste, const std::string& n1, const std::string& n2, bool erstN1) {
    auto i1 = liste.find(n1);
    auto i2 = liste.find(n2);
    if (i1 == liste.end() || i2 == liste.end()) return false;
    if constexpr (requires(const R& r) { endlichEintragbar(r); })
        if (!endlichEintragbar(i1->second) || !endlichEintragbar(i2->second)) return true;
    liste.tauschen(i1, i2);
    amOrtEintragen(liste, erstN1 ? n1 : n2, false);
    amOrtEintragen(liste, erstN1 ? n2 : n1, true);
    return true;
}

}  // namespace

std::pair<bool, std::string> tausche(const std::string& name1, const std::string& name2) {
    const std::string ungleich = "Es können nur die Namen gleichartiger Objekte getauscht werden";
    auto i1 = index.find(name1);
    auto i2 = index.find(name2);
    if (i1 == index.end() || i2 == index.end() || i1->second != i2->second) return {false, ungleich};
    const grafikArt art = i1->second;
    if (art == grafikArt::formel) return {false, "Namensvertauschung für Formeln ist nicht vorgesehen."};
    if (art == grafikArt::folge) return {false, "Namensvertauschung für Folgen ist nicht vorgesehen."};
    // Each record keeps everything but its name. Points are registered under name1 first, the other
    // kinds under name2 first; the confirmation of the one registered last stays in message.
    const bool ok = mitListe(art, [&](auto& liste) { return tauscheIn(liste, name1, name2, art == grafikArt::punkt); });
    if (ok && art == grafikArt::abbildung) {
        // The parameters of a similarity mapping go with the mapping.
        auto k1 = kombiAbbListe.find(name1);
        auto k2 = kombiAbbListe.find(name2);
        if (k1 != kombiAbbListe.end() && k2 != kombiAbbListe.end())
            kombiAbbListe.tauschen(k1, k2);
        else if (k1 != kombiAbbListe.end())
            kombiAbbListe.umbenennen(k1, name2);
        else if (k2 != kombiAbbListe.end())
            kombiAbbListe.umbenennen(k2, name1);
    }
    if (!ok) return {false, ungleich};
    return {true, ""};
}

bool istPunktKlumpen(const std::string& name) {
    if (!istKlumpen(name)) return false;
    auto it = klumpenListe.find(name);
    if (it == klumpenListe.end()) return false;
    // Every cell is looked up in the store, in name order.
    arbeite(klumpenArbeit(arbeitJeNachschlagen * static_cast<long long>(it->second.zelle.size()), it->second));
    for (const std::string& z : it->second.zelle)
        if (!istPunkt(z)) return false;
    return true;
}

void alleListenLeeren() {
    // Every object goes, and the display data is copied. The trace clears the store on each of its
    // passes, and the pass after it makes the objects anew in the memory this leaves scattered: what
    // that costs beyond making them into a store grown line by line is charged here (leerenArbeit).
    arbeite(leerenArbeit(index.size()) + static_cast<long long>(attrListe.size()));
    fuerJedeArt([](const auto& zeile) { (storeState.*zeile.liste).clear(); });
    index.clear();
    verbrauchteNamen.clear();
    spurpunktNamen.clear();
    resAttrListe = attrListe;
    tempWertliste.clear();
    ersatznummer = 100;
    alletVsFreigeben();
}

void ausfolgen(const std::string& fn) {
    zahlfolgenListe.erase(fn);
    verbrauchteNamen.erase(fn);
    auto k = index.find(fn);
    if (k != index.end() && k->second == grafikArt::folge) index.erase(k);
}

std::pair<bool, double> klumpenDicke(const std::string& kn) {
    auto k = index.find(kn);
    if (k == index.end()) return {false, 0};
    if (k->second == grafikArt::klumpen) {
        auto kl = klumpenListe.find(kn);
        if (kl == klumpenListe.end()) return {false, 0};
        return {true, kl->second.dicke()};
    }
    if (k->second == grafikArt::folge) {
        auto f = zahlfolgenListe.find(kn);
        if (f == zahlfolgenListe.end()) return {false, 0};
        return {true, static_cast<double>(f->second.anzahl())};
    }
    return {false, 0};
}

}  // namespace zw
