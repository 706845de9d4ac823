#include "describe/zeige.h"

#include <set>
#include <utility>

#include "model/eigenesbudget.h"
#include "model/grenzen.h"
#include "store/arten.h"
#include "store/groesse.h"
#include "model/zahlform.h"
#include "model/state.h"
#include "model/utf8.h"
#include "model/zahltext.h"
#include "numbers/berechnungen.h"
#include "numbers/formel.h"
#include "numbers/state.h"
#include "numbers/zahlfolge.h"
#include "platform/platform.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

namespace {

std::string gerundet(double v) { return rund(v, dezimalen); }

// The member count of a cluster, or any value shown as whole number; a value without a whole part
// keeps its number text.
std::string ganzText(double v) {
    auto ganz = ganzeZahl(v);
    return ganz ? std::to_string(*ganz) : kurzText(v);
}

std::string punktSatz(const std::string& name, const Punkt& p) {
    std::string text = name + " ist der Punkt (" + gerundet(p.x) + ", " + gerundet(p.y) + ").";
    const std::string bindungen = stringFeld2String(istVerbandelt(name));
    if (!bindungen.empty()) text += " Bindung an: " + bindungen;
    // Every binding of a temporary name is looked at.
    arbeite(static_cast<long long>(tVerteiler.size()));
    for (const auto& [temp, ziel] : tVerteiler) {
        if (ziel == name) text += " gehört zur tempVar " + temp + " .";
    }
    return text;
}

// The sentence of a measurement followed by what the measurement just left in message: its result
// with the value, or why there is none. A sentence of its own says only what is measured.
std::string mitMessSatz(const std::string& satz) {
    if (message.empty()) return satz;
    return satz + (!satz.empty() && satz.back() == ' ' ? "" : " ") + message;
}

// The measurements whose sentence their own calculation gives, with its value or why there is none.
bool misstMitSatz(berechnung art) {
    return art == berechnung::inhalt || art == berechnung::durchmesser || art == berechnung::laenge ||
           art == berechnung::winkel;
}

std::string formelSatz(const std::string& name, const Formel f) {
    // Plain names, not a structured binding: the lambda below captures the flag, which clang 14 refuses
    // for a binding. A measurement with a sentence of its own is measured once, for the sentence.
    const std::pair<bool, double> ergebnis = misstMitSatz(f.art) ? std::pair{true, 0.0} : auswertungsErgebnis(f);
    const bool ausgewertet = ergebnis.first;
    const double v = ergebnis.second;
    if (!ausgewertet) lok = false;
    const bool null = v == 0.0;
    const std::string& x = f.x;
    const std::string& y = f.y;
    const std::string& z = f.z;
    // A value that cannot be found is not shown: a 0 in its place would read as a result.
    auto betraegt = [&](const char* luecke, const std::string& wertText) {
        return ausgewertet ? "beträgt" + std::string(luecke) + wertText : std::string("lässt sich nicht ermitteln");
    };
    if (!ausgewertet) {
        switch (f.art) {
            case berechnung::komplex:
                return name + " ist die Formel " + x + "; ihr Wert lässt sich nicht ermitteln.";
            case berechnung::kleinergleich:
            case berechnung::gleich:
                return name + " ist der Vergleich " + x + (f.art == berechnung::gleich ? " = " : " <= ") + y +
                       "; er lässt sich nicht auswerten.";
            case berechnung::istTeilVon:
                // A walk of the sides the budget stopped says so, as a measurement does.
                if (arbeitAufgebraucht())
                    return name + " ist die Frage, ob der Punkt " + x + " auf " + y + " liegt. " + nichtAusgewertet;
                return name + " ist die Frage, ob der Punkt " + x + " auf " + y + " liegt; sie lässt sich nicht beantworten.";
            default: break;
        }
    }
    switch (f.art) {
        case berechnung::zahl: {
            std::string text = name + " ist die Zahl " + x + " ";
            double gelesen = 0;
            if (!istZahlText(x, gelesen)) text += "mit dem Wert " + gerundet(f.zahlwert);
            return text + ".";
        }
        case berechnung::inhalt:
            calcInhalt(x);
            return mitMessSatz(name + " ist der Inhalt von " + x + ". ");
        case berechnung::abstand: {
            std::string text = name + " ist der Abstand von " + x + " zu " + y + ".";
            if (ausgewertet)
                text += " Er beträgt " + gerundet(v) + ".";
            else if (arbeitAufgebraucht())
                text += " " + nichtAusgewertet;
            return text;
        }
        case berechnung::durchmesser:
            calcDurchmesser(x);
            return mitMessSatz(name + " ist der Durchmesser von " + x + ".");
        case berechnung::laenge:
            calcLaenge(x);
            return mitMessSatz(name + " ist die Länge von " + x + ".");
        case berechnung::winkel:
            calcWinkelweite(x, y, z);
            return mitMessSatz(name + " ist der Winkel " + x + "," + y + "," + z + ".");
        case berechnung::komplex:
            return name + " ist die Formel " + x + " mit dem Wert " + gerundet(v) + ".";
        case berechnung::kleinergleich:
            return name + " ist der " + (null ? "nicht" : "") + " zutreffende Vergleich " + x + " <= " + y + ".";
        case berechnung::istTeilVon:
            return name + " ist die " + (null ? "zu verneindende" : "zu bejahende") + " Frage, ob der Punkt " + x +
                   " auf " + y + " liegt.";
        case berechnung::aehnlichkeitsFaktor:
            return name + " ist der Ähnlichkeitsfaktor zwischen " + x + " und " + y + "; er " + betraegt("  ", kurzText(v)) + ".";
        case berechnung::klumpendicke:
            return name + " ist die Anzahl der Elemente im Klumpen " + x + " ; sie " + betraegt(" ", ganzText(v)) + ".";
        case berechnung::xwert:
            return name + " ist der x-Wert (1. Koordinate) von " + x + "; er " + betraegt("  ", gerundet(v)) + ".";
        case berechnung::ywert:
            return name + " ist der y-Wert (2.Koordinate) von " + x + " ; er " + betraegt("  ", gerundet(v)) + ".";
        case berechnung::gleich:
            return name + " ist der " + (null ? "nicht" : "") + " zutreffende Vergleich " + x + " = " + y + ".";
        case berechnung::folgenglied:
            return name + " ist " + y + ". Glied der Folge " + x + ". Sein Wert " + betraegt("   ", gerundet(v)) + ".";
        case berechnung::cos:
            return name + " ist cos(" + x + "˚). Der Wert " + betraegt("   ", gerundet(v)) + ".";
        case berechnung::sin:
            return name + " ist sin(" + x + "˚). Der Wert " + betraegt("   ", gerundet(v)) + ".";
        case berechnung::wurzel:
            return name + " ist die Wurzel aus " + x + ". Der Wert " + betraegt("  ", gerundet(v)) + ".";
        case berechnung::abs:
            return name + " ist der Betrag von " + x + "˚. Der Wert " + betraegt("   ", gerundet(v)) + ".";
        case berechnung::max:
            return name + " ist das Maximum von " + y + " und " + x + ". Sein Wert " + betraegt("   ", gerundet(v)) + ".";
        case berechnung::exp:
            return name + " ist exp(" + x + "). Der Wert " + betraegt("   ", gerundet(v)) + ".";
    }
    return "";
}

// The sentence of each kind, one overload per record type. beschreibung() reaches the record through
// the kind table, so a kind without a sentence here does not compile.
std::string satz(const std::string& name, const Punkt& p) { return punktSatz(name, p); }

std::string satz(const std::string& name, const Gerade& g) {
    return name + " ist die Gerade mit der Gleichung " + gerundet(g.a) + "x + " + gerundet(g.b) + "y = " +
           gerundet(g.c) + ".";
}

std::string satz(const std::string& name, const Strecke& s) {
    return name + " ist die Strecke zwischen " + s.von + " und " + s.bis;
}

std::string satz(const std::string& name, const Kreis& k) {
    return name + " ist der Kreis um " + k.zentrum + " mit Radius " + kurzText(k.radius) + ".";
}

std::string satz(const std::string&, const Polygon& p) { return " " + p.alsString() + "  ist ein Polygon  ."; }

std::string satz(const std::string& name, const Dreieck& d) {
    return name + " ist ein Dreieck mit den Ecken  " + d.eck1 + ", " + d.eck2 + " und " + d.eck3 + ".";
}

std::string satz(const std::string&, const Klumpen& k) { return " " + k.alsString() + " ist ein Klumpen ."; }

std::string satz(const std::string& name, const Strahl& s) {
    return name + " ist der Strahl von " + s.von + " durch " + s.durch;
}

// A copy: the calculations may change the formula list while the sentence is built.
std::string satz(const std::string& name, Formel f) { return formelSatz(name, std::move(f)); }

std::string satz(const std::string&, const Abbildung& a) { return a.alsString(); }

// Every member is written, once and in place, and charged as the confirmation of a sequence charges it.
std::string satz(const std::string& name, const Zahlfolge& f) {
    std::string text = name + " ist die " + (f.anzahl() == 0 ? "leere" : "") + " Folge ";
    gliederTextAnhaengen(text, f.glieder);
    text += '.';
    return text;
}

std::string beschreibung(const std::string& name, grafikArt art) {
    return mitListe(art, [&](const auto& liste) { return satz(name, liste.at(name)); });
}

}  // namespace

std::string messSatz(const Formel& f) {
    std::string satz;
    {
        // The calculations may register and delete scratch objects, whose registrars write message.
        const StatusBeiseite status;
        switch (f.art) {
            case berechnung::inhalt: satz = std::get<2>(calcInhaltC(f.x)); break;
            case berechnung::abstand: satz = std::get<2>(calcAbstandC(f.x, f.y)); break;
            case berechnung::durchmesser: satz = std::get<2>(calcDurchmesserC(f.x)); break;
            case berechnung::laenge: satz = std::get<2>(calcLaengeC(f.x)); break;
            case berechnung::winkel: satz = std::get<2>(calcWinkelweiteC(f.x, f.y, f.z)); break;
            default: break;
        }
    }
    const auto anfang = satz.find_first_not_of(' ');
    return anfang == std::string::npos ? std::string() : satz.substr(anfang);
}

std::string stringFeld2String(const std::vector<std::string>& feld) {
    // Each entry is sought among those before it, in the order the dependency test gave them (by kind,
    // then by name: a walk in name order through the tree of the entries), and written once: a point that
    // a million objects are built on is listed with all of them.
    arbeite((arbeitJeVerweiseintrag + zellenArbeit(arbeitJeNachschlagen, feld.size(), feld.size())) *
            static_cast<long long>(feld.size()));
    std::string text;
    std::set<std::string> gesehen;
    for (const auto& s : feld) {
        if (gesehen.insert(s).second) text += s + ", ";
    }
    return text;
}

std::string zeige(const std::string& name) {
    // A description evaluates its object's value once, under a budget of its own outside a run.
    EigenesBudget budget;
    message = "";
    auto art = index.find(name);
    // A name whose record is gone although index still lists it is answered as an unknown one.
    if (art == index.end() || !recordVorhanden(art->second, name)) {
        piep();
        return "Es gibt kein geometrisches Objekt mit dem Namen  " + zitat(name) + ".";
    }
    std::string kommentar;
    auto k = kommentare.find(name);
    if (k != kommentare.end()) kommentar = k->second;
    return beschreibung(name, art->second) + kommentar;
}

void insProtokoll(const std::string& x) {
    // A measurement that finds no value says why in the logged description, and so does a formula whose
    // value cannot be found (nested too deep, referring to itself); the line itself has done its work and
    // the run goes on.
    const bool lokVorher = lok;
    std::string text = zeige(x);
    if (!lok && !message.empty() && text.find(message) == std::string::npos) text += " " + message;
    lok = lokVorher;
    // The log grows with the run: its bytes count for the store's bound, its length as work.
    arbeite(static_cast<long long>(text.size() / 16 + 1));
    protokoll += "\n";
    protokoll += text;
    message = "";
}

}  // namespace zw
