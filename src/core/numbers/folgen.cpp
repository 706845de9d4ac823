#include "numbers/folgen.h"

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "kernel/kernel.h"
#include "model/grenzen.h"
#include "model/namensliste.h"
#include "model/state.h"
#include "model/utf8.h"
#include "model/zahlform.h"
#include "model/zahltext.h"
#include "numbers/parser.h"
#include "numbers/state.h"
#include "numbers/zahlfolge.h"
#include "model/numerik.h"
#include "store/groesse.h"
#include "store/register.h"
#include "store/state.h"
#include "store/namen.h"
#include "store/state.h"

namespace zw {

namespace {

const std::vector<Genau>& glieder(const std::string& name) { return zahlfolgenListe.at(name).glieder; }

// A member count read from a user text: truncated toward zero, at most maxFolgenLaenge. A count that
// is too large (or not finite) is refused with a German message.
bool folgenLaenge(double wert, const std::string& text, long long& n) {
    if (!std::isfinite(wert) || std::trunc(wert) > static_cast<double>(maxFolgenLaenge)) {
        lok = false;
        message = "Die Folgenlänge " + text + " ist zu groß: höchstens " + std::to_string(maxFolgenLaenge) +
                  " Glieder sind möglich.";
        return false;
    }
    // A negative count of any size asks for no members.
    n = wert <= 0 ? 0 : static_cast<long long>(std::trunc(wert));
    return true;
}

// Whether a sequence of n members may be made under the name fn; otherwise lok false and the sentence
// of the cap every sequence has.
bool laengeErlaubt(double n, const std::string& fn) {
    if (n <= static_cast<double>(maxFolgenLaenge)) return true;
    ablehnen("Die Folge " + fn + " hätte " + rund(n, 0) + " Glieder; höchstens " + std::to_string(maxFolgenLaenge) +
             " Glieder sind möglich.");
    return false;
}

// The members of a sequence that has just grown by one, for its confirmation: all of them while they are
// few, else the first and the last ones around an ellipsis, so that a sequence grown member by member
// writes a sentence of the same length in every pass.
constexpr std::size_t alleAngefuegten = 100, angefuegterRand = 5;

std::string angefuegtText(const std::vector<Genau>& glieder) {
    constexpr std::size_t rand = angefuegterRand;
    if (glieder.size() <= alleAngefuegten) return gliederText(glieder);
    std::string s = "[";
    for (std::size_t i = 0; i < rand; ++i) s += kurzText(grob(glieder[i])) + ", ";
    s += "…";
    for (std::size_t i = glieder.size() - rand; i < glieder.size(); ++i) s += ", " + kurzText(grob(glieder[i]));
    return s + "]";
}

// The separators of a number list: ",", " " and ";" (single bytes, never part of a longer character).
bool listenTrenner(char c) { return c == ',' || c == ' ' || c == ';'; }

// The reasons of the refusals of the sequence lines: why fn cannot name the sequence a line makes, why
// quelle is no sequence to work on; empty when it can, when it is one.
std::string folgenNamensFehler(const std::string& fn) {
    if (nameErlaubt(fn)) return "";
    if (std::string satz = namensLaengenFehler(fn); !satz.empty()) return satz;
    if (fn.empty()) return "Die neue Folge braucht einen Namen.";
    if (verbrauchteNamen.count(fn) != 0 || tVerteiler.count(fn) != 0) return "Der Name " + fn + " ist schon vergeben.";
    return "Der Name " + fn + " ist nicht zulässig.";
}
std::string keineFolge(const std::string& quelle) { return istFolge(quelle) ? "" : "Es gibt keine Folge " + quelle + "."; }
// Refuses the line with the first reason that is not empty; false when there is none.
bool verweigert(std::initializer_list<std::string> gruende) {
    for (const std::string& g : gruende)
        if (!g.empty()) {
            ablehnen(g);
            return true;
        }
    return false;
}

}  // namespace

// ---- building ----------------------------------------------------------------------------------

void genFolge(const std::string& fname, const std::string& werte) {
    // A number list read again in a loop replaces its own sequence; any other object keeps its name.
    if (!istFolge(fname) && !nameErlaubt(fname)) {
        lok = false;
        message = "Der Name " + fname + " ist nicht erlaubt oder schon an ein Objekt vergeben, das keine Zahlenfolge ist.";
        return;
    }
    // The pieces are read one after the other, so that a list as long as a file holds costs no more
    // memory than its members; empty pieces between separators are dropped. A piece that is no number
    // refuses the whole list: leaving it out would make a sequence other than the one the line shows.
    // The members are counted first, so that the sequence holds no room beyond them: the store counts
    // what its records take, and a vector grown by doubling would take up to twice as much.
    std::size_t glieder = 0;
    for (std::size_t k = 0; k < werte.size(); ++k)
        if (!listenTrenner(werte[k]) && (k == 0 || listenTrenner(werte[k - 1]))) ++glieder;
    std::vector<Genau> zahlen;
    zahlen.reserve(std::min(glieder, static_cast<std::size_t>(maxFolgenLaenge)));
    std::size_t i = 0;
    while (i < werte.size()) {
        if (listenTrenner(werte[i])) {
            ++i;
            continue;
        }
        std::size_t ende = i;
        while (ende < werte.size() && !listenTrenner(werte[ende])) ++ende;
        const std::string stueck = werte.substr(i, ende - i);
        i = ende;
        Genau v;
        double jenseits = 0;
        if (!leseZahlG(stueck, v) && !(istZahlText(stueck, jenseits) && std::isinf(jenseits))) {
            lok = false;
            message = "In der Zahlenliste von " + fname + " ist " + zitat(stueck) + " keine Zahl.";
            return;
        }
        // A value beyond the doubles, or a number too small that would be read as 0.
        if (std::isinf(jenseits) || !endlich(v) || (grob(v) == 0 && stueck.find_first_of("123456789") != std::string::npos)) {
            lok = false;
            message = "In der Zahlenliste von " + fname + " ist " + zitat(stueck) + " keine darstellbare Zahl.";
            return;
        }
        // Capped like the generated sequences.
        if (static_cast<long long>(zahlen.size()) == maxFolgenLaenge) {
            lok = false;
            message = "Die Zahlenliste von " + fname + " hat mehr als " + std::to_string(maxFolgenLaenge) +
                      " Glieder; höchstens " + std::to_string(maxFolgenLaenge) + " Glieder sind möglich.";
            return;
        }
        // Each member read asks the budget: a list of a million members may come late in a spent run.
        if (!weiterArbeiten(arbeitJeGelesenemGlied)) return;
        zahlen.push_back(v);
    }
    einfolgen(Zahlfolge(fname, std::move(zahlen)));
}

namespace {

void genRegelFolge(const std::string& fn, const std::string& lang, const std::string& start,
                   const std::string& schritt, bool geometrisch) {
    auto [okl, l] = wert(lang);
    auto [oks, s] = wertG(start);
    auto [okd, d] = wertG(schritt);
    if (verweigert({folgenNamensFehler(fn)})) return;
    lok = okl && oks && okd;
    if (!lok) {
        // A parameter without a value is named; the evaluator's own reason, where it gave one, stands.
        const std::pair<bool, std::string> teile[] = {{okl, "Die Gliederzahl " + lang},
                                                      {oks, "Das Anfangsglied " + start},
                                                      {okd, (geometrisch ? "Der Quotient " : "Die Differenz ") + schritt}};
        for (const auto& [ok, was] : teile)
            if (!ok && message.empty()) message = was + " lässt sich nicht als Zahl auswerten.";
        return;
    }
    long long n = 0;
    if (!folgenLaenge(l, lang, n)) return;
    std::vector<Genau> g;
    if (n > 0) g.reserve(static_cast<std::size_t>(n));
    Genau v = s;
    for (long long k = 0; k < n; ++k) {
        if (geometrisch) {
            if (k > 0) v = d * v;
            g.push_back(v);
        } else {
            g.push_back(s + static_cast<double>(k) * d);
        }
    }
    einfolgen(Zahlfolge(fn, std::move(g)));
}

}  // namespace

void genArithFolge(const std::string& fn, const std::string& lang, const std::string& start,
                   const std::string& diff) {
    genRegelFolge(fn, lang, start, diff, false);
}

void genGeomFolge(const std::string& fn, const std::string& lang, const std::string& start,
                  const std::string& quot) {
    genRegelFolge(fn, lang, start, quot, true);
}

void genFolgeAusPunktkoordinatenImKlumpen(const std::string& fn, const std::string& kn) {
    auto k = index.find(kn);
    auto kl = klumpenListe.find(kn);
    lok = nameErlaubt(fn) && k != index.end() && k->second == grafikArt::klumpen && kl != klumpenListe.end();
    if (!lok) {
        const std::string grund = folgenNamensFehler(fn);
        message = "Die Folge aus den Punktkoordinaten im Klumpen " + kn + " konnte nicht erzeugt werden. " +
                  (grund.empty() ? "Es gibt keinen Klumpen " + kn + "." : grund);
        return;
    }
    std::vector<Genau> g;
    // The coordinates carry the figure of the points they were read from.
    Figurrahmen figur;
    // The cells in ascending name order, so the result is repeatable; each is looked up as a point.
    const long long jeZelle = klumpenArbeit(2 * arbeitJeNachschlagen, kl->second);
    for (const auto& zelle : kl->second.zelle) {
        if (!weiterArbeiten(jeZelle)) return;
        auto p = punktListe.find(zelle);
        if (p == punktListe.end() || !istPunkt(zelle)) continue;
        if (!laengeErlaubt(static_cast<double>(g.size() + 2), fn)) return;
        // Each coordinate with its own double-double value.
        const GVektor ort = p->second.ort();
        g.push_back(ort.x1);
        g.push_back(ort.x2);
        figur.nimm(p->second.x, p->second.y);
        figur.nimm(p->second.figur);
    }
    Zahlfolge folge(fn, std::move(g));
    folge.figur = figur.groesse();
    einfolgen(std::move(folge));
}

void genTeilfolge(const std::string& neuname, const std::string& altname, const std::string& von,
                  const std::string& bis) {
    const std::optional<long long> vonNr = ganzzahlText(von), bisNr = ganzzahlText(bis);
    if (verweigert({folgenNamensFehler(neuname),
                    verbrauchteNamen.count(neuname) != 0 ? "Der Name " + neuname + " ist schon vergeben." : "",
                    keineFolge(altname),
                    !vonNr || !bisNr ? "Der Index " + (vonNr ? bis : von) + " ist keine ganze Zahl." : ""}))
        return;
    const long long v = *vonNr, b = *bisNr;
    const auto& a = glieder(altname);
    long long n = static_cast<long long>(a.size());
    long long erstes = v < 1 ? 0 : v - 1;
    long long letztes = b < 1 ? -1 : std::min(b - 1, n - 1);
    if (letztes < erstes)
        return ablehnen("Die Folge " + altname + " hat vom Glied " + von + " bis zum Glied " + bis +
                        " kein Glied; die Teilfolge " + neuname + " wäre leer.");
    std::vector<Genau> g(a.begin() + erstes, a.begin() + letztes + 1);
    einfolgen(Zahlfolge(neuname, std::move(g)));
}

void riffle(const std::string& fn, const std::string& f1n, const std::string& f2n) {
    if (verweigert({folgenNamensFehler(fn), keineFolge(f1n), keineFolge(f2n)})) return;
    const auto& a = glieder(f1n);
    const auto& b = glieder(f2n);
    std::size_t m = std::min(a.size(), b.size());
    // Nothing to interleave: refused, and nothing is registered.
    if (m == 0) return ablehnen("Die Folge " + (a.empty() ? f1n : f2n) + " hat kein Glied; es gibt nichts zu verzahnen.");
    if (!laengeErlaubt(2.0 * static_cast<double>(m), fn)) return;
    std::vector<Genau> g;
    g.reserve(2 * m);
    for (std::size_t i = 0; i < m; ++i) {
        g.push_back(a[i]);
        g.push_back(b[i]);
    }
    einfolgen(Zahlfolge(fn, std::move(g)));
}

void dekomponiere(const std::string& f1n, const std::string& f2n, const std::string& fn) {
    if (verweigert({folgenNamensFehler(f1n), folgenNamensFehler(f2n), keineFolge(fn)})) return;
    const auto a = glieder(fn);
    std::vector<Genau> erste, zweite;
    for (std::size_t i = 0; i + 1 < a.size(); i += 2) {
        erste.push_back(a[i]);
        zweite.push_back(a[i + 1]);
    }
    einfolgen(Zahlfolge(f1n, std::move(erste)));
    einfolgen(Zahlfolge(f2n, std::move(zweite)));
}

void genBildfolge(const std::string& fn, const std::string& urfn, const std::string& frml) {
    auto xEintrag = formelListe.find("x");
    if (verweigert({folgenNamensFehler(fn), keineFolge(urfn),
                    istFormel(frml) ? "" : "Es gibt keine Formel " + frml + ", mit der die Glieder abgebildet würden.",
                    istFormel("x") && xEintrag != formelListe.end()
                        ? ""
                        : "Es gibt keine Zahl x, die die Glieder der Folge " + urfn + " in der Formel " + frml +
                              " annehmen könnte."}))
        return;
    const Formel original = xEintrag->second;
    Formel x = original;
    const auto urbild = glieder(urfn);
    std::vector<Genau> g;
    bool angehalten = false;
    // The first member whose evaluation refused (a division by 0) and the evaluator's reason: such a
    // member refuses the line. A member that merely has no value is passed over.
    std::optional<std::pair<double, std::string>> fehlglied;
    bool ohneWert = false;
    for (const Genau& v : urbild) {
        // Each member is evaluated afresh: a costly formula stops the line once its budget is spent,
        // instead of keeping the members made so far.
        if (!weiterArbeiten()) {
            angehalten = true;
            break;
        }
        // x takes the member's own double-double value.
        x.setzeZahl(v);
        einformeln(x);
        std::string vorher = std::move(message);
        message.clear();
        auto [ok, w] = parserG(frml);
        if (ok) {
            g.push_back(w);
        } else if (message == keineEndlicheZahl) {
            // A value beyond the finite numbers is refused as in every sequence, with its place.
            g.push_back(Genau(HUGE_VAL));
            break;
        }
        if (!ok && !lok && !fehlglied) fehlglied.emplace(grob(v), message);
        if (!ok && lok) ohneWert = true;
        if (message.empty()) message = std::move(vorher);
    }
    // "x" is the user's own number: it gets back what it was.
    const bool gut = lok;
    std::string satz = std::move(message);
    einformeln(original);
    lok = gut;
    message = std::move(satz);
    if (angehalten) return;
    if (fehlglied) {
        // The line is refused, so the sequence is not made: the message says which member failed.
        const std::string& grund = fehlglied->second;
        lok = false;
        message = "Die Folge " + zitat(fn) + " wurde nicht angelegt: Das Glied " + kurzText(fehlglied->first) +
                  " von " + zitat(urfn) + " ergibt mit " + zitat(frml) + " keinen Wert" +
                  (grund.empty() ? "." : ": " + grund);
        return;
    }
    // A sequence without members would stand for nothing where its source has some.
    if (ohneWert && g.empty())
        return ablehnen("Die Folge " + zitat(fn) + " wurde nicht angelegt: Kein Glied von " + zitat(urfn) +
                        " ergibt mit " + zitat(frml) + " einen Wert.");
    einfolgen(Zahlfolge(fn, std::move(g)));
}

void genAppendFolge(const std::string& fn, const std::string& f1n, const std::string& f2n) {
    if (verweigert({folgenNamensFehler(fn), keineFolge(f1n), keineFolge(f2n)})) return;
    if (!laengeErlaubt(static_cast<double>(glieder(f1n).size() + glieder(f2n).size()), fn)) return;
    std::vector<Genau> g = glieder(f1n);
    const auto& b = glieder(f2n);
    g.insert(g.end(), b.begin(), b.end());
    einfolgen(Zahlfolge(fn, std::move(g)));
}

void genUniboFolge(const std::string& fn, const std::string& anz, const std::string& start,
                   const std::string& fak, double sum) {
    if (verweigert({folgenNamensFehler(fn)})) return;
    long long n = 2;
    if (const auto gelesen = ganzzahlText(anz)) n = std::max<long long>(2, *gelesen);
    if (!folgenLaenge(static_cast<double>(n), anz, n)) return;
    auto [oks, s] = wertG(start);
    auto [okf, f] = wertG(fak);
    if (verweigert({oks ? "" : "Das Anfangsglied " + start + " lässt sich nicht als Zahl auswerten.",
                    okf ? "" : "Der Faktor " + fak + " lässt sich nicht als Zahl auswerten."}))
        return;
    std::vector<Genau> g{s};
    for (long long k = 1; k < n; ++k) g.push_back(f * g.back() + sum);
    einfolgen(Zahlfolge(fn, std::move(g)));
}

// ---- arithmetic and editing --------------------------------------------------------------------

namespace {

enum class Rechenart { summe, produkt, differenz };

Genau verknuepfe(Rechenart art, const Genau& basis, const Genau& operand) {
    switch (art) {
        case Rechenart::summe: return operand + basis;
        case Rechenart::produkt: return operand * basis;
        case Rechenart::differenz: return basis - operand;
    }
    return Genau(0.0);
}

// base and operand combined into the sequence ziel; ersetzen: ziel is the base and is changed in place.
void folgenRechnung(const std::string& ziel, const std::string& basis, const std::string& op, Rechenart art,
                    bool ersetzen) {
    auto [ok, v] = wertG(op);
    bool opFolge = istFolge(op);
    // The result's name, then the base, then the operand: the first that does not do says why.
    if (verweigert({ersetzen ? keineFolge(ziel) : folgenNamensFehler(ziel), ersetzen ? "" : keineFolge(basis)})) return;
    if (!opFolge && !ok) {
        lok = false;
        // The evaluator's own reason, where it gave one, stands.
        if (message.empty())
            message = op.empty() ? "Es fehlt die Zahl oder Zahlenfolge, mit der gerechnet wird."
                                 : op + " ist weder eine Zahl noch eine Zahlenfolge.";
        return;
    }
    const auto a = glieder(basis);
    arbeite(gliederArbeit(a.size()));
    std::vector<Genau> g;
    if (ok && !a.empty()) {
        g.reserve(a.size());
        for (const Genau& x : a) g.push_back(verknuepfe(art, x, v));
    } else if (opFolge) {
        const auto& b = glieder(op);
        // In place, a shorter operand would cut the sequence down: refused instead.
        if (ersetzen && b.size() < a.size()) {
            lok = false;
            message = "Die Folge " + op + " hat weniger Glieder als " + ziel + "; " + ziel +
                      " bleibt unverändert.";
            return;
        }
        std::size_t n = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < n; ++i) g.push_back(verknuepfe(art, a[i], b[i]));
    }
    einfolgen(Zahlfolge(ziel, std::move(g)));
}

}  // namespace

void genSummenFolge(const std::string& fn, const std::string& op1, const std::string& op2) {
    folgenRechnung(fn, op1, op2, Rechenart::summe, false);
}

void genProduktFolge(const std::string& fn, const std::string& op1, const std::string& op2) {
    folgenRechnung(fn, op1, op2, Rechenart::produkt, false);
}

void genSummenFolge2(const std::string& fn, const std::string& op) {
    folgenRechnung(fn, fn, op, Rechenart::summe, true);
}

void genProduktFolge2(const std::string& fn, const std::string& op) {
    folgenRechnung(fn, fn, op, Rechenart::produkt, true);
}

void genDifferenzFolge2(const std::string& fn, const std::string& op) {
    folgenRechnung(fn, fn, op, Rechenart::differenz, true);
}

void bereichereFolge(const std::string& fn, const std::string& additiv) {
    const auto [ok, wertDesGlieds] = wertG(additiv);
    const Genau v = wertDesGlieds;  // a lambda below takes it, which not every compiler allows a binding
    if (!ok || !istFolge(fn)) {
        message = !ok ? "Das Folgenglied " + additiv + " lässt sich nicht als Zahl auswerten."
                      : "Fehler beim Anfügen eines Folgenglieds";
        lok = false;
        return;
    }
    auto it = zahlfolgenListe.find(fn);
    if (it == zahlfolgenListe.end() || !laengeErlaubt(static_cast<double>(it->second.glieder.size() + 1), fn)) return;
    // The member is appended in place: a sequence grown member by member in a loop costs one member a
    // pass, and taking the line back takes the member off again.
    zahlfolgenListe.aendern(
        it,
        [&](Zahlfolge& neu) {
            const std::size_t vorher = block(neu.glieder.capacity() * sizeof(Genau));
            neu.glieder.push_back(v);
            return static_cast<std::ptrdiff_t>(block(neu.glieder.capacity() * sizeof(Genau))) -
                   static_cast<std::ptrdiff_t>(vorher);
        },
        [kapazitaet = it->second.glieder.capacity()](Zahlfolge& neu) {
            neu.glieder.pop_back();
            // A member that made the members move leaves them as large as before.
            if (neu.glieder.capacity() != kapazitaet) {
                neu.glieder.shrink_to_fit();
                neu.glieder.reserve(kapazitaet);
            }
        });
    // The members the confirmation writes charge themselves.
    message = fn + " = (" + angefuegtText(it->second.glieder) + ") wurde in die Zahlfolgenliste eingefügt.";
}

void reversFolge(const std::string& fn) {
    if (!istFolge(fn)) return;
    Zahlfolge f = zahlfolgenListe.at(fn);
    std::reverse(f.glieder.begin(), f.glieder.end());
    einfolgen(std::move(f));
}

void rotation(const std::string& fn, double richtung) {
    if (verweigert({keineFolge(fn)})) return;
    Zahlfolge f = zahlfolgenListe.at(fn);
    if (f.glieder.size() <= 1) return;
    if (richtung < 0) std::rotate(f.glieder.begin(), f.glieder.begin() + 1, f.glieder.end());
    else std::rotate(f.glieder.rbegin(), f.glieder.rbegin() + 1, f.glieder.rend());
    einfolgen(std::move(f));
}

namespace {

void ohneEnde(const std::string& fn, bool erstes) {
    if (verweigert({keineFolge(fn)})) return;
    Zahlfolge f = zahlfolgenListe.at(fn);
    if (f.glieder.empty()) return ablehnen("Die Folge " + fn + " hat kein Glied, das wegfallen könnte.");
    if (erstes) f.glieder.erase(f.glieder.begin());
    else f.glieder.pop_back();
    einfolgen(std::move(f));
}

}  // namespace

void folgeOhneErstes(const std::string& fn) { ohneEnde(fn, true); }

void folgeOhneLetztes(const std::string& fn) { ohneEnde(fn, false); }

}  // namespace zw
