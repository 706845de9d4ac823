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

// A record that brings no figure of its own carries that of the line that made it: the box of what the
// line read, and for a point its own position besides, so that a point made far from tiny operands (a
// stretch by a thousand) is judged at its own size and not at theirs.
// A number it was made from counts as a place of the figure's size (a coordinate read off a point of a
// large figure), also where the line names it in a formula rather than by its name.
template <typename R>
void figurTragen(R& r) {
    if (r.figur.getragen) return;
    if constexpr (std::is_same_v<R, Punkt>) {
        Figurrahmen rahmen = zeilenFigur();
        rahmen.nimm(r.x, r.y);
        rahmen.nimmOrt(zahlFigur());
        r.figur = {rahmen.ort(), true};
    } else {
        r.figur = figurFuerNeues();
        r.figur.groesse = std::max(r.figur.groesse, zahlFigur());
    }
}

// A sequence carries the figure of the positions and numbers the line read (those of a cluster's points
// its maker gives it itself).
void figurTragen(Zahlfolge& f) { f.figur = std::max({f.figur, zeilenFigur().groesse(), zahlFigur()}); }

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
    // A point, line, circle or sequence keeps what it carries of the line that made it.
    if constexpr (requires { r.figur.getragen; } || std::is_same_v<R, Zahlfolge>) figurTragen(r);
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


bool istBestaetigung(const std::string& text) {
    if (text.find('\n') != std::string::npos) return false;
    auto endetMit = [&](std::string_view ende) {
        return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
    };
    auto enthaelt = [&](std::string_view teil) { return text.find(teil) != std::string::npos; };
    // The sentences of the registrars (store/arten.cpp) and of the deletions (store/loeschen.cpp).
    return (endetMit("liste eingefügt.") && enthaelt(" wurde in die ")) ||
           (endetMit(" erzeugt.") && (enthaelt(" wurde als Verbindung von ") || enthaelt(" wurde als Strahl von "))) ||
           (endetMit(" wurde definiert. ") && text.rfind("Das Dreieck ", 0) == 0) || endetMit(" wurde gelöscht.");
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
    if constexpr (requires(R& r) { r.figur.getragen; })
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
