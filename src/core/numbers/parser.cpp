#include "numbers/parser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "model/eigenesbudget.h"
#include "model/grenzen.h"
#include "model/numerik.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "model/toleranzen.h"
#include "numbers/formel.h"
#include "numbers/intern.h"
#include "numbers/state.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/state.h"

namespace zw {

namespace {

// One symbol of a term: an operand with its value, an operator or a bracket.
struct Symbol {
    enum Art : std::uint8_t { wert, op, auf, zu } art = wert;
    char zeichen = 0;  // the operator: '+', '-', '*', '/', ':', '^'
    Genau zahl;
};

// Length of the UTF-8 sequence that starts with byte b.
int folgeLaenge(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b >> 5) == 0x6) return 2;
    if ((b >> 4) == 0xE) return 3;
    if ((b >> 3) == 0x1E) return 4;
    return 1;
}

int klasse(char c) {
    if ((c >= '0' && c <= '9') || c == '.') return 1;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '#') return 2;
    switch (c) {
        case '+': case '-': case '*': case '/': case ':': case '^': return 4;
        case '(': return 5;
        case ')': return 6;
        default: return 7;
    }
}

// A number token of the tokenizer: digits and at most one point, at least one digit; or the "-1" of a
// unary minus. Its value is the decimal text read in double-double.
bool leseZahlToken(const std::string& t, Genau& v) {
    if (t == "-1") {
        v = -1.0;
        return true;
    }
    const std::optional<Genau> g = genauAusDezimal(t);
    if (!g) return false;
    v = *g;
    return true;
}

bool paarRechnung(Symbol& a, char op, const Symbol& b);

// Reduces the bracket-free term at the end of t, from index anfang on, to a single operand: every "^"
// (leftmost first), then "/", ":", "*", "-", "+". A term that does not alternate operand and operator
// fails. Each operator pass walks the term once, folding each of its pairs into the operand on the left.
bool termReduzieren(std::vector<Symbol>& t, std::size_t anfang) {
    std::size_t ende = t.size();
    if (ende <= anfang || (ende - anfang) % 2 == 0) return false;
    for (std::size_t i = anfang; i < ende; ++i) {
        bool sollWert = (i - anfang) % 2 == 0;
        if (sollWert ? t[i].art != Symbol::wert : t[i].art != Symbol::op) return false;
    }
    static constexpr char reihenfolge[] = {'^', '/', ':', '*', '-', '+'};
    for (char op : reihenfolge) {
        if (ende - anfang == 1) break;
        std::size_t w = anfang;
        for (std::size_t r = anfang + 1; r + 1 < ende; r += 2) {
            if (t[r].zeichen == op) {
                if (!paarRechnung(t[w], op, t[r + 1])) return false;
            } else {
                t[w + 1] = t[r];
                t[w + 2] = t[r + 1];
                w += 2;
            }
        }
        ende = w + 1;
    }
    t.resize(anfang + 1);
    return true;
}

}  // namespace

int zeichenWert(const std::string& c) {
    if (c.size() != 1) return 7;
    return klasse(c[0]);
}

std::pair<bool, std::vector<std::string>> formel2Feld2(const std::string& urFormel) {
    std::vector<std::string> feld;
    std::string aktuell;
    bool ok = true;
    int vorher = 0;
    // Only a temporary "#" name can stand for something else.
    auto abschliessen = [&]() { feld.push_back(aktuell[0] == '#' ? stripNamen(aktuell) : aktuell); };
    for (std::size_t pos = 0; pos < urFormel.size();) {
        int laenge = folgeLaenge(static_cast<unsigned char>(urFormel[pos]));
        std::string zeichen = urFormel.substr(pos, static_cast<std::size_t>(laenge));
        pos += static_cast<std::size_t>(laenge);
        int k = laenge == 1 ? klasse(zeichen[0]) : 7;
        int zustand = 10 * vorher + k;
        switch (zustand) {
            case 1: case 2: case 5: case 11: case 21: case 22:
                aktuell += zeichen;
                break;
            case 14: case 16: case 24: case 26: case 41: case 42: case 45: case 51: case 52: case 55:
            case 64: case 66:
                abschliessen();
                aktuell = zeichen;
                break;
            case 4:
            case 54:
                if (zeichen == "-") {
                    if (zustand == 54) feld.push_back(aktuell);
                    feld.push_back("-1");
                    aktuell = "*";
                } else {
                    ok = false;
                }
                break;
            default:
                ok = false;
        }
        vorher = k;
    }
    if (!aktuell.empty()) abschliessen();
    return {ok, feld};
}

std::pair<bool, std::string> klammerTest2(const std::vector<std::string>& q) {
    int tiefe = 0;
    std::size_t letzteAuf = 0;
    bool ok = true;
    for (std::size_t i = 0; i < q.size(); ++i) {
        std::size_t pos = i + 1;
        if (q[i] == "(") {
            ++tiefe;
            letzteAuf = pos;
        } else if (q[i] == ")") {
            --tiefe;
            ok = ok && tiefe >= 0 && letzteAuf + 2 <= pos;
        }
    }
    ok = ok && tiefe == 0;
    return {ok, ok ? "" : "Klammerfehler"};
}

std::pair<bool, Genau> potenzBegrenzt(const Genau& basis, const Genau& exponent) {
    const double e = grob(exponent);
    if (std::isfinite(e) && std::fabs(e) < toleranz::null) return {true, Genau(1.0)};
    if (!endlich(exponent) || (std::fabs(e) > maxExponent && istGanzzahl(exponent))) {
        message = "Der Exponent " + kurzText(e) + " ist zu groß.";
        return {false, Genau(0.0)};
    }
    return potenz(basis, exponent);
}

std::pair<bool, double> potenzBegrenzt(double basis, double exponent) {
    const auto [ok, p] = potenzBegrenzt(Genau(basis), Genau(exponent));
    return {ok, grob(p)};
}

namespace {

bool paarRechnung(Symbol& sa, char op, const Symbol& sb) {
    const Genau& a = sa.zahl;
    const Genau& b = sb.zahl;
    Genau erg;
    switch (op) {
        case '+': erg = a + b; break;
        case '-': erg = a - b; break;
        case '*': erg = a * b; break;
        case '/':
        case ':':
            if (istNull(grob(b))) {
                // A command whose input divides by (nearly) zero fails, even where a caller would go on.
                lok = false;
                return false;
            }
            erg = a / b;
            break;
        case '^': {
            auto [ok, p] = potenzBegrenzt(a, b);
            if (!ok) return false;
            erg = p;
            break;
        }
        default: return false;
    }
    if (!endlich(erg)) {
        message = keineEndlicheZahl;
        return false;
    }
    // The zeroing below 1e-7 is decided once, for the value and its double alike.
    if (std::fabs(grob(erg)) < toleranz::null) erg = 0.0;
    sa.zahl = erg;
    return true;
}

// A name of a formula is looked up in the store's dictionaries. The charge of a formula counts it as a
// part; among many formulas, whose paths no longer fit the caches, each lookup costs more by this much.
long long namensAufschlag() { return formelNachschlagArbeit(arbeitJeFormelteil) - arbeitJeFormelteil; }

}  // namespace

std::pair<bool, Genau> parser0G(const std::string& formel) {
    EigenesBudget budget(Uhrstart::nachVorlauf);
    auto [ok, feld] = formel2Feld2(formel);
    if (!ok || feld.empty()) return {false, Genau(0.0)};
    // Each token is work of the run; formulas that name long formulas many levels deep stop once the
    // budget is spent instead of running on inside one line.
    arbeite(formelArbeit(feld.size()));
    if (arbeitAufgebraucht()) {
        message = arbeitsSatz();
        return {false, Genau(0.0)};
    }
    if (!klammerTest2(feld).first) return {false, Genau(0.0)};

    std::vector<Symbol> term;
    term.reserve(feld.size());
    const long long aufschlag = namensAufschlag();
    for (std::size_t i = 0; i < feld.size(); ++i) {
        const std::string& token = feld[i];
        // A minus typed before a number is the sign of that number, one number as it is typed, and not
        // a product whose tiny result would be zeroed. Before "^" it stays the factor −1, which takes
        // the power first ("-2^2" is −4).
        if (Genau v; token == "-1" && i + 2 < feld.size() && feld[i + 1] == "*" && !istFormel(feld[i + 2]) &&
                          (i + 3 == feld.size() || feld[i + 3] != "^") && leseZahlToken(feld[i + 2], v)) {
            term.push_back({Symbol::wert, 0, -v});
            i += 2;
            continue;
        }
        if (istFormel(token)) {
            arbeite(aufschlag);
            auto f = formelListe.find(token);
            if (f == formelListe.end()) {
                ok = false;
                continue;
            }
            auto [fok, v] = auswertungsErgebnisG(f->second);
            if (fok) term.push_back({Symbol::wert, 0, v});
            else ok = false;
            continue;
        }
        if (token.size() == 1) {
            switch (token[0]) {
                case '(': term.push_back({Symbol::auf, '(', Genau()}); continue;
                case ')': term.push_back({Symbol::zu, ')', Genau()}); continue;
                case '+': case '-': case '*': case '/': case ':': case '^':
                    term.push_back({Symbol::op, token[0], Genau()});
                    continue;
                default: break;
            }
        }
        Genau v;
        if (leseZahlToken(token, v)) term.push_back({Symbol::wert, 0, v});
        else ok = false;
    }
    if (!ok) return {false, Genau(0.0)};

    // Brackets are reduced from the last "(" backwards: innermost first and, among siblings, right to
    // left. The values never depend on this, but which failing pair is met first does (a division by
    // zero clears lok, a refused exponent writes its message). Every bracket inside a pair opens after
    // it and is therefore reduced already; its value stands on its "(". The brackets are known to match.
    std::vector<std::size_t> partner(term.size(), 0);
    std::vector<std::size_t> offen;
    for (std::size_t i = 0; i < term.size(); ++i) {
        if (term[i].art == Symbol::auf) {
            offen.push_back(i);
        } else if (term[i].art == Symbol::zu) {
            if (offen.empty()) return {false, Genau(0.0)};
            partner[offen.back()] = i;
            offen.pop_back();
        }
    }
    if (!offen.empty()) return {false, Genau(0.0)};
    std::vector<Symbol> teilterm;
    teilterm.reserve(term.size());
    auto sammle = [&](std::size_t von, std::size_t bis) {
        teilterm.clear();
        for (std::size_t i = von; i < bis;) {
            if (term[i].art == Symbol::auf) {
                teilterm.push_back({Symbol::wert, 0, term[i].zahl});
                i = partner[i] + 1;
            } else {
                teilterm.push_back(term[i]);
                ++i;
            }
        }
    };
    for (std::size_t i = term.size(); i-- > 0;) {
        if (term[i].art != Symbol::auf) continue;
        sammle(i + 1, partner[i]);
        if (!termReduzieren(teilterm, 0)) return {false, Genau(0.0)};
        term[i].zahl = teilterm[0].zahl;
    }
    sammle(0, term.size());
    if (!termReduzieren(teilterm, 0)) return {false, Genau(0.0)};
    return {true, teilterm[0].zahl};
}

std::pair<bool, double> parser0(const std::string& formel) {
    const auto [ok, v] = parser0G(formel);
    return {ok, grob(v)};
}

std::string formelZahlText(double v) {
    std::string t = kurzText(v);
    if (!std::isfinite(v) || t.find_first_of("eE") == std::string::npos) return t;
    // The longest fixed text of a double has 309 digits before the point or 324 after it.
    std::array<char, 400> puffer{};
    auto [ende, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), v, std::chars_format::fixed);
    if (fehler != std::errc()) return t;
    t.assign(puffer.data(), ende);
    if (t.find('.') == std::string::npos) t += ".0";
    return t;
}

std::pair<bool, Genau> parserG(const std::string& formel) {
    EigenesBudget budget(Uhrstart::nachVorlauf);
    auto k = index.find(formel);
    if (k != index.end() && k->second == grafikArt::formel) {
        arbeite(namensAufschlag());
        auto f = formelListe.find(formel);
        if (f == formelListe.end()) return {false, Genau(0.0)};
        return auswertungsErgebnisG(f->second);
    }
    // A text of digits and points that names no formula is a single number token: parser0 would find
    // the same token, the same missing formula and the same value.
    if (!formel.empty() && formel.find_first_not_of("0123456789.") == std::string::npos) {
        Genau v;
        if (leseZahlToken(formel, v)) return {true, v};
        return {false, Genau(0.0)};
    }
    return parser0G(formel);
}

std::pair<bool, double> parser(const std::string& formel) {
    const auto [ok, v] = parserG(formel);
    return {ok, grob(v)};
}

}  // namespace zw
