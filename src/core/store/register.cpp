#include "store/register.h"

#include <string>
#include <string_view>

#include "model/grenzen.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/attribute.h"
#include "store/endlichkeit.h"
#include "model/namensliste.h"
#include "store/arten.h"
#include "store/state.h"

namespace zw {

namespace {

// Removes the record stored under name from the dictionary of kind art.
void ausDictionaryEntfernen(const std::string& name, grafikArt art) {
    mitListe(art, [&](auto& liste) { liste.erase(name); });
}

// Enters name with kind art in index. A name unlocked for redefinition may be taken over by an
// object of another kind; the older object must then leave its dictionary, so that a name never has
// records of two kinds.
void eintragen(const std::string& name, grafikArt art) {
    auto it = index.lower_bound(name);
    if (it != index.end() && it->first == name) {
        if (it->second != art) {
            ausDictionaryEntfernen(name, it->second);
            if (it->second == grafikArt::abbildung) kombiAbbListe.erase(name);
        }
        it->second = art;
    } else {
        index.emplace_hint(it, name, art);
    }
    namenReservieren(name);
}

// liste[name] = std::move(wert), with one search and without a default record in between.
template <typename Liste, typename Wert>
void ablegen(Liste& liste, const std::string& name, Wert&& wert) {
    auto it = liste.lower_bound(name);
    if (it != liste.end() && it->first == name)
        it->second = std::forward<Wert>(wert);
    else
        liste.emplace_hint(it, name, std::forward<Wert>(wert));
}

// A polygon may have a hundred thousand corners: the text is built in place, in one allocation.
std::string namensListe(const std::vector<std::string>& namen) {
    std::size_t laenge = 2;
    for (const std::string& n : namen) laenge += n.size() + 4;
    std::string s;
    s.reserve(laenge);
    s += '[';
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (i > 0) s += ", ";
        s += '"';
        s += namen[i];
        s += '"';
    }
    s += ']';
    return s;
}

// Why a number, formula or sequence cannot bear the name, with `was` ("Zahl oder Formel", "Folge") naming
// the kind in the sentence; empty when it can. Formula texts and number fields are read by name lookup, so the empty name would stand for
// an empty field, a name of number form for that number and the name "*" for the operator.
std::string namensFehler(const std::string& name, const std::string& was) {
    if (name.empty()) return "Eine " + was + " braucht einen Namen.";
    if (std::string satz = namensLaengenFehler(name); !satz.empty()) return satz;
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

template <typename Liste, typename Pruef>
void sammle(std::vector<std::string>& ergebnis, const Liste& liste, const std::string& eintrag, Pruef pruef) {
    for (const auto& [n, r] : liste)
        if (pruef(r)) ergebnis.push_back(eintrag + n);
}

// Each deletion looks at every figure that may hold the name (istVerbandelt): a long list in a large
// store is refused beforehand when it would pass the work budget of the run, so that it deletes all
// of its names or none.
bool loeschArbeitReicht(std::size_t namen) {
    if (!grenzenState.budgetAktiv || namen == 0) return true;
    double weite = static_cast<double>(dreieckListe.size() + polygonListe.size() + streckenListe.size() +
                                       strahlListe.size() + kreisListe.size() + klumpenListe.size() +
                                       2 * abbildungListe.size() + arbeitJeObjekt);
    for (const auto& [n, p] : polygonListe) weite += static_cast<double>(p.ecken.size());
    const double kosten = static_cast<double>(namen) * weite;
    if (static_cast<double>(grenzenState.arbeit) + kosten <= static_cast<double>(grenzenState.arbeitsGrenze))
        return true;
    lok = false;
    message = "Das Löschen von " + std::to_string(namen) + " Objekten bräuchte mehr Arbeit, als vom Arbeitsbudget von " +
              std::to_string(grenzenState.arbeitsGrenze) + " Schritten noch übrig ist.";
    return false;
}

// Frees the temporary names bound to a point that has gone.
void bindungenLoesen(const std::string& punktname) {
    std::vector<std::string> gebunden;
    for (const auto& [t, o] : tVerteiler)
        if (o == punktname) gebunden.push_back(t);
    for (const std::string& t : gebunden) freigabe(t);
}

}  // namespace

void einpunkten(Punkt p) {
    if (!endlichEintragbar(p)) return;
    p.name = checkNamen(p.name, grafikArt::punkt);
    const std::string name = p.name;
    eintragen(name, grafikArt::punkt);
    message.clear();
    message += name;
    message += " = (";
    kurzTextAnhaengen(message, p.x);
    message += ", ";
    kurzTextAnhaengen(message, p.y);
    message += ") wurde in die Punktliste eingefügt.";
    ablegen(punktListe, name, std::move(p));
    attributZuweisen(name);
}

void einstrecken(Strecke s) {
    s.name = checkNamen(s.name, grafikArt::strecke);
    const std::string name = s.name;
    eintragen(name, grafikArt::strecke);
    message = "Die Strecke " + name + " wurde als Verbindung von " + s.von + " und " + s.bis + " erzeugt.";
    streckenListe[name] = std::move(s);
    attributZuweisen(name);
}

void eindrecken(Dreieck d) {
    const std::string name = d.name;
    eintragen(name, grafikArt::dreieck);
    message = "Das Dreieck " + name + " mit den Ecken " + d.eck1 + ", " + d.eck2 + ", " + d.eck3 +
              " wurde definiert. ";
    dreieckListe[name] = std::move(d);
    attributZuweisen(name);
}

void einpolygonen(Polygon p) {
    p.name = checkNamen(p.name, grafikArt::polygon);
    const std::string name = p.name;
    eintragen(name, grafikArt::polygon);
    message = name;
    message += " mit Ecken ";
    message += namensListe(p.ecken);
    message += " wurde in die Polygonliste eingefügt.";
    arbeite(static_cast<long long>(p.ecken.size()));
    speicherZuwachs(p.ecken.size() * 48);
    polygonListe[name] = std::move(p);
    attributZuweisen(name);
}

void eingeraden(Gerade g) {
    if (!endlichEintragbar(g)) return;
    g.name = checkNamen(g.name, grafikArt::gerade);
    const std::string name = g.name;
    eintragen(name, grafikArt::gerade);
    message.clear();
    message += name;
    message += " mit Gleichung ";
    kurzTextAnhaengen(message, g.a);
    message += "x + ";
    kurzTextAnhaengen(message, g.b);
    message += "y = ";
    kurzTextAnhaengen(message, g.c);
    message += " wurde in die Geradenliste eingefügt.";
    ablegen(geradenListe, name, std::move(g));
    attrListe[name] = Attribut(2, 4, 2, farbe::schwarz);
}

void einstrahlen(Strahl s) {
    const std::string name = s.name;
    eintragen(name, grafikArt::strahl);
    message = " " + name + " wurde als Strahl von " + s.von + " und " + s.durch + " erzeugt.";
    strahlListe[name] = std::move(s);
    attributZuweisen(name);
}

void einkreisen(Kreis k) {
    if (!endlichEintragbar(k)) return;
    const std::string name = k.name;
    eintragen(name, grafikArt::kreis);
    // The centre is a registered point; its entry is confirmed, never invented for a name that holds
    // no point.
    if (punktListe.count(k.zentrum) != 0) index[k.zentrum] = grafikArt::punkt;
    message.clear();
    message += name;
    message += " mit Mittelpunkt ";
    message += k.zentrum;
    message += " und Radius ";
    kurzTextAnhaengen(message, k.radius);
    message += " wurde in die Kreisliste eingefügt.";
    ablegen(kreisListe, name, std::move(k));
    attributZuweisen(name);
}

void einabbilden(Abbildung a) {
    if (!endlichEintragbar(a)) return;
    const std::string name = a.name;
    eintragen(name, grafikArt::abbildung);
    message = "Die Abbildung " + name + " wurde in die Abbildungsliste eingefügt.";
    abbildungListe[name] = std::move(a);
}

void einklumpen(Klumpen k) {
    k.name = checkNamen(k.name, grafikArt::klumpen);
    const std::string name = k.name;
    eintragen(name, grafikArt::klumpen);
    message = name + " mit Zellen " + namensListe({k.zelle.begin(), k.zelle.end()}) +
              " wurde in die Klumpenliste eingefügt.";
    arbeite(static_cast<long long>(k.zelle.size()));
    speicherZuwachs(k.zelle.size() * bytesJeZelle);
    klumpenListe[name] = std::move(k);
}

std::vector<std::string> istVerbandelt(const std::string& name) {
    std::vector<std::string> e;
    // Every figure that may hold the name is looked at.
    arbeite(static_cast<long long>(klumpenListe.size() + 2 * abbildungListe.size()));
    if (istPunkt(name)) {
        arbeite(static_cast<long long>(dreieckListe.size() + polygonListe.size() + streckenListe.size() +
                                       strahlListe.size() + kreisListe.size()));
        auto t = texte.find(name);
        if (t != texte.end()) e.push_back("Text: " + t->second + " ");
        sammle(e, dreieckListe, "Dreieck ",
               [&](const Dreieck& d) { return d.eck1 == name || d.eck2 == name || d.eck3 == name; });
        for (const auto& [n, p] : polygonListe) {
            arbeite(static_cast<long long>(p.ecken.size()));
            for (const std::string& ecke : p.ecken)
                if (ecke == name) e.push_back("Polygon " + n);
        }
        sammle(e, streckenListe, "Strecke ", [&](const Strecke& s) { return s.von == name || s.bis == name; });
        sammle(e, strahlListe, "Strahl ", [&](const Strahl& s) { return s.von == name || s.durch == name; });
        sammle(e, kreisListe, " Kreis ", [&](const Kreis& k) { return k.zentrum == name; });
        sammle(e, abbildungListe, " Abbildung ",
               [&](const Abbildung& a) { return a.s1 == name || a.s2 == name || a.fpn == name; });
    }
    sammle(e, klumpenListe, "Klumpen ", [&](const Klumpen& k) { return k.zelle.count(name) != 0; });
    auto it = index.find(name);
    // Reflections name their mirror line or circle and compressions their line: a mapping needs these
    // as much as the segments of a similarity mapping.
    if (it != index.end() &&
        (it->second == grafikArt::strecke || it->second == grafikArt::abbildung ||
         it->second == grafikArt::gerade || it->second == grafikArt::kreis)) {
        sammle(e, abbildungListe, "Abbildung ", [&](const Abbildung& a) { return a.s1 == name || a.s2 == name; });
    }
    return e;
}

void loesche(const std::string& namen) {
    // A refused name leaves lok false to the end. Its reason stays in message, one line per refused
    // name, ahead of the outcome of the last name: a later confirmation alone would report a failed
    // deletion as done.
    std::vector<std::string> gruende;
    bool letzteAbgelehnt = false;
    const std::vector<std::string> liste = gehackterString2Stringfeld(namen);
    if (!loeschArbeitReicht(liste.size())) return;
    for (const std::string& n : liste) {
        lok = true;
        loescheEinzel(n);
        letzteAbgelehnt = !lok;
        if (letzteAbgelehnt) gruende.push_back(message);
    }
    if (gruende.empty()) return;
    std::string text;
    for (const std::string& g : gruende) text += (text.empty() ? "" : "\n") + g;
    message = letzteAbgelehnt ? text : text + "\n" + message;
    lok = false;
}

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
        message = " " + artWort(name) + " " + name + " ist Bestandteil von ";
        for (const std::string& a : abhaengige) message += a + ", ";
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
    arbeite(arbeitJeObjekt);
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
}

void klumpenSamtInhaltLoeschen(const std::string& name) {
    if (!istKlumpen(name)) return;
    auto it = klumpenListe.find(name);
    const std::set<std::string> zelle = it != klumpenListe.end() ? it->second.zelle : std::set<std::string>{};
    if (!loeschArbeitReicht(zelle.size() + 1)) return;
    auslisten(name);
    for (const std::string& z : zelle) {
        // A cluster listed among its own cells has just gone.
        if (z == name) continue;
        if (istPunkt(z)) {
            if (istVerbandelt(z).empty()) {
                arbeite(arbeitJeObjekt);
                punktListe.erase(z);
                index.erase(z);
                verbrauchteNamen.erase(z);
                bindungenLoesen(z);
            }
        } else {
            loescheEinzel(z);
        }
    }
}

void auslisten(const std::string& name) {
    if (verbrauchteNamen.count(name) == 0) {
        lok = false;
        message = "Es gibt kein Objekt " + name + ".";
        return;
    }
    verbrauchteNamen.erase(name);
    arbeite(arbeitJeObjekt);
    const std::string wort = artWort(name);
    auto it = index.find(name);
    if (it != index.end()) {
        ausDictionaryEntfernen(name, it->second);
        index.erase(it);
    }
    message = wort + " " + name + " wurde gelöscht.";
}

namespace {

template <typename Liste>
bool umschluesseln(Liste& liste, const std::string& alt, const std::string& neu) {
    auto it = liste.find(alt);
    if (it == liste.end()) return false;
    auto rec = std::move(it->second);
    liste.erase(it);
    rec.name = neu;
    liste[neu] = std::move(rec);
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
    for (std::size_t i = 0; i < altfeld.size(); ++i) umbenennEinzel(altfeld[i], neufeld[i]);
}

void umbenennEinzel(const std::string& altname, const std::string& neuname) {
    auto it = index.find(altname);
    // A temporary "#" name stands for an object and never names one itself.
    const bool ok = verbrauchteNamen.count(altname) != 0 && nameErlaubt(neuname) &&
                    verbrauchteNamen.count(neuname) == 0 && istVerbandelt(altname).empty() &&
                    neuname.rfind('#', 0) != 0 && it != index.end() && recordVorhanden(it->second, altname);
    if (!ok) {
        lok = false;
        message += "Umbenennung von " + altname + " zu " + neuname + " ist nicht erfolgt.";
        return;
    }
    const grafikArt art = it->second;
    if (art == grafikArt::formel || art == grafikArt::folge) {
        const std::string fehler = namensFehler(neuname, art == grafikArt::formel ? "Zahl oder Formel" : "Folge");
        if (!fehler.empty()) {
            lok = false;
            message += "Umbenennung von " + altname + " zu " + neuname + " ist nicht erfolgt: " + fehler;
            return;
        }
    }
    verbrauchteNamen.erase(altname);
    verbrauchteNamen.insert(neuname);
    index[neuname] = art;
    index.erase(altname);
    recordUmschluesseln(art, altname, neuname);
    // A similarity mapping finds its parameters under its current name.
    if (art == grafikArt::abbildung) {
        auto k = kombiAbbListe.find(altname);
        if (k != kombiAbbListe.end()) {
            KombiAbbEintrag e = k->second;
            kombiAbbListe.erase(k);
            kombiAbbListe[neuname] = e;
        }
    }
    const ArtWorte t = artWorte(art);
    if (t.attribute) attributAnpassung(altname, neuname);
    message = std::string(t.artikel) + " " + t.wort + " " + altname + " wurde in " + neuname + " umbenannt.";
}

void attributAnpassung(const std::string& alt, const std::string& neu) {
    auto it = attrListe.find(alt);
    if (it == attrListe.end()) {
        attrListe.erase(neu);
        return;
    }
    Attribut a = it->second;
    attrListe.erase(it);
    attrListe[neu] = a;
}

namespace {

// Registers a record of any kind through the registrar of its kind.
void registriere(Punkt r) { einpunkten(std::move(r)); }
void registriere(Gerade r) { eingeraden(std::move(r)); }
void registriere(Strecke r) { einstrecken(std::move(r)); }
void registriere(Strahl r) { einstrahlen(std::move(r)); }
void registriere(Kreis r) { einkreisen(std::move(r)); }
void registriere(Dreieck r) { eindrecken(std::move(r)); }
void registriere(Polygon r) { einpolygonen(std::move(r)); }
void registriere(Klumpen r) { einklumpen(std::move(r)); }
void registriere(Abbildung r) { einabbilden(std::move(r)); }
void registriere(Formel r) { einformeln(std::move(r)); }
void registriere(Zahlfolge r) { einfolgen(std::move(r)); }

template <typename Liste>
bool tauscheIn(Liste& liste, const std::string& n1, const std::string& n2) {
    auto i1 = liste.find(n1);
    auto i2 = liste.find(n2);
    if (i1 == liste.end() || i2 == liste.end()) return false;
    auto r1 = i1->second;
    auto r2 = i2->second;
    r1.name = n2;
    r2.name = n1;
    registriere(std::move(r1));
    registriere(std::move(r2));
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
    bool ok = false;
    if (art == grafikArt::punkt) {
        // Each point keeps its display mode, remark and constructed flag; it only changes name.
        auto p1 = punktListe.find(name1);
        auto p2 = punktListe.find(name2);
        if (p1 != punktListe.end() && p2 != punktListe.end()) {
            Punkt a = p2->second;
            Punkt b = p1->second;
            a.name = name1;
            b.name = name2;
            einpunkten(std::move(a));
            einpunkten(std::move(b));
            ok = true;
        }
    } else {
        ok = mitListe(art, [&](auto& liste) { return tauscheIn(liste, name1, name2); });
    }
    if (ok && art == grafikArt::abbildung) {
        // The parameters of a similarity mapping go with the mapping.
        auto k1 = kombiAbbListe.find(name1);
        auto k2 = kombiAbbListe.find(name2);
        std::optional<KombiAbbEintrag> e1, e2;
        if (k1 != kombiAbbListe.end()) e1 = k1->second;
        if (k2 != kombiAbbListe.end()) e2 = k2->second;
        kombiAbbListe.erase(name1);
        kombiAbbListe.erase(name2);
        if (e1) kombiAbbListe[name2] = *e1;
        if (e2) kombiAbbListe[name1] = *e2;
    }
    if (!ok) return {false, ungleich};
    return {true, ""};
}

namespace {

// A copy of the point quelle under a name near wunsch.
std::string punktKopie(const std::string& wunsch, const std::string& quelle) {
    const Punkt& q = punktListe.at(quelle);
    const std::string n = taufname(wunsch, grafikArt::punkt);
    einpunkten(Punkt(n, q.x, q.y));
    return n;
}

// The clone of each kind: segments, circles and triangles get copies of their points, the others
// share them.
void klone(const Punkt& q, const std::string& name) { einpunkten(Punkt(name, q.x, q.y)); }
void klone(const Gerade& q, const std::string& name) { eingeraden(Gerade(name, q.a, q.b, q.c)); }
void klone(const Strecke& q, const std::string& name) {
    const std::string v = punktKopie(q.von + "y", q.von);
    const std::string b = punktKopie(q.bis + "y", q.bis);
    einstrecken(Strecke(name, v, b));
}
void klone(const Kreis& q, const std::string& name) {
    const std::string z = punktKopie("?", q.zentrum);
    // An arc is cloned as an arc.
    Kreis k(name, z, q.radius);
    k.startWinkel = q.startWinkel;
    k.endWinkel = q.endWinkel;
    einkreisen(std::move(k));
}
void klone(const Polygon& q, const std::string& name) { einpolygonen(Polygon(name, q.ecken)); }
void klone(const Dreieck& q, const std::string& name) {
    const std::string e1 = punktKopie(empfohlenerName(grafikArt::punkt), q.eck1);
    const std::string e2 = punktKopie(empfohlenerName(grafikArt::punkt), q.eck2);
    const std::string e3 = punktKopie(empfohlenerName(grafikArt::punkt), q.eck3);
    eindrecken(Dreieck(name, e1, e2, e3));
}
void klone(const Klumpen& q, const std::string& name) { einklumpen(Klumpen(name, q.zelle)); }
void klone(const Strahl& q, const std::string& name) { einstrahlen(Strahl(name, q.von, q.durch)); }
void klone(const Zahlfolge& q, const std::string& name) { einfolgen(Zahlfolge(name, q.glieder)); }
// Formulas and mappings are refused before a record is looked at.
void klone(const Formel&, const std::string&) {}
void klone(const Abbildung&, const std::string&) {}

}  // namespace

std::string erzeugeKlon(const std::string& klonname, const std::string& originalname) {
    auto it = index.find(originalname);
    if (it == index.end()) {
        lok = false;
        message = "Es gibt kein Objekt " + originalname;
        return message;
    }
    const grafikArt art = it->second;
    // The source and the points it is built on must be there to be copied.
    bool vollstaendig =
        art == grafikArt::formel || art == grafikArt::abbildung || recordVorhanden(art, originalname);
    if (vollstaendig && art == grafikArt::strecke) {
        const Strecke& q = streckenListe.at(originalname);
        vollstaendig = punktListe.count(q.von) != 0 && punktListe.count(q.bis) != 0;
    } else if (vollstaendig && art == grafikArt::kreis) {
        vollstaendig = punktListe.count(kreisListe.at(originalname).zentrum) != 0;
    } else if (vollstaendig && art == grafikArt::dreieck) {
        const Dreieck& q = dreieckListe.at(originalname);
        vollstaendig = punktListe.count(q.eck1) != 0 && punktListe.count(q.eck2) != 0 &&
                       punktListe.count(q.eck3) != 0;
    }
    if (!vollstaendig) {
        lok = false;
        message = "Es gibt kein Objekt " + originalname;
        return message;
    }
    const std::string name = taufname(klonname, art);
    message = "";
    if (art == grafikArt::formel || art == grafikArt::abbildung) {
        lok = false;
        message = "Klonen sieht das Programm nur für Punkte, Strecken, Strahlen, Geraden, Dreiecke, Kreise "
                  "und Folgen vor.";
        return message;
    }
    // A copy of the source: registering the clone may change the dictionary it came from.
    mitListe(art, [&](auto& liste) {
        const auto quelle = liste.at(originalname);
        klone(quelle, name);
    });
    return message;
}

bool istPunktKlumpen(const std::string& name) {
    if (!istKlumpen(name)) return false;
    auto it = klumpenListe.find(name);
    if (it == klumpenListe.end()) return false;
    for (const std::string& z : it->second.zelle)
        if (!istPunkt(z)) return false;
    return true;
}

void alleListenLeeren() {
    // Every object goes, and the display data is copied.
    arbeite(static_cast<long long>(index.size() + attrListe.size()));
    punktListe.clear();
    geradenListe.clear();
    kreisListe.clear();
    polygonListe.clear();
    dreieckListe.clear();
    streckenListe.clear();
    klumpenListe.clear();
    strahlListe.clear();
    formelListe.clear();
    abbildungListe.clear();
    index.clear();
    verbrauchteNamen.clear();
    spurpunktNamen.clear();
    resAttrListe = attrListe;
    tempWertliste.clear();
    ersatznummer = 100;
    zahlfolgenListe.clear();
    alletVsFreigeben();
}

void einfolgen(Zahlfolge f) {
    if (!endlichEintragbar(f)) return;
    if (const std::string fehler = namensFehler(f.name, "Folge"); !fehler.empty()) {
        lok = false;
        message = fehler;
        return;
    }
    index[f.name] = grafikArt::folge;
    namenReservieren(f.name);
    std::string text = f.name + " = (" + gliederText(f.glieder) + ") wurde in die Zahlfolgenliste eingefügt.";
    arbeite(static_cast<long long>(f.glieder.size()));
    speicherZuwachs(f.glieder.size() * sizeof(double));
    zahlfolgenListe[f.name] = std::move(f);
    message = text;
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

void einformeln(Formel f) {
    if (!endlichEintragbar(f)) return;
    const std::string n = checkNamen(f.name, grafikArt::formel);
    if (const std::string fehler = namensFehler(n, "Zahl oder Formel"); !fehler.empty()) {
        lok = false;
        message = fehler;
        return;
    }
    // A name that stands for an object of another kind stays that object: overwriting its kind would
    // leave the object behind without its name.
    if (auto art = index.find(n); art != index.end() && art->second != grafikArt::formel) {
        lok = false;
        message = "Der Name " + n + " gehört schon zu einem Objekt der Art " + rawValue(art->second) +
                  "; er kann keine Zahl oder Formel bezeichnen.";
        return;
    }
    index[n] = grafikArt::formel;
    f.name = n;
    namenReservieren(n);
    speicherZuwachs(f.x.size() + f.y.size() + f.z.size());
    formelListe[n] = std::move(f);
}

}  // namespace zw
