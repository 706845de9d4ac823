#include "model/numerik.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/state.h"
#include "model/toleranzen.h"
#include "platform/platform.h"

namespace zw {

bool istNull(double x) { return std::fabs(x) < toleranz::null; }

double rundungVon(std::initializer_list<double> zahlen) {
    double groesste = 0;
    for (double z : zahlen)
        if (std::isfinite(z)) groesste = std::max(groesste, std::fabs(z));
    return std::numeric_limits<double>::epsilon() * groesste;
}

double toleranzFuer(double anteil, double groesse, double rundung) {
    return std::max(anteil * std::fabs(groesse), toleranz::rundungen * rundung);
}

void Figurrahmen::nimm(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (leer_) {
        minX_ = maxX_ = x;
        minY_ = maxY_ = y;
        leer_ = false;
        return;
    }
    minX_ = std::min(minX_, x);
    maxX_ = std::max(maxX_, x);
    minY_ = std::min(minY_, y);
    maxY_ = std::max(maxY_, y);
}

void Figurrahmen::nimmOrt(double groesse) {
    if (groesse > ort_) ort_ = groesse;
}

void Figurrahmen::nimm(const Figur& f) {
    if (f.groesse > groesse_) groesse_ = f.groesse;
}

void Figurrahmen::nimm(const Figurrahmen& r) {
    if (!r.leer_) {
        nimm(r.minX_, r.minY_);
        nimm(r.maxX_, r.maxY_);
    }
    nimmOrt(r.ort_);
    if (r.groesse_ > groesse_) groesse_ = r.groesse_;
}

double Figurrahmen::ort() const {
    if (leer_) return ort_;
    const double kasten = std::max(maxX_ - minX_, maxY_ - minY_);
    // Two far positions of opposite signs may lie further apart than the largest number.
    const double k = std::isfinite(kasten) ? kasten : std::numeric_limits<double>::max();
    return std::max(k, ort_);
}

double Figurrahmen::groesse() const { return std::max(ort(), groesse_); }

Vektor Figurrahmen::mitte() const {
    if (leer_) return nullvec;
    return Vektor(0.5 * minX_ + 0.5 * maxX_, 0.5 * minY_ + 0.5 * maxY_);
}

namespace {

Zeilenzustand& zeile = modelState.zeile;

}  // namespace

FigurDerZeile::FigurDerZeile(FigurLeser leser, const void* kontext)
    : leser_(zeile.leser), kontext_(zeile.kontext), gelesen_(zeile.gelesen), figur_(zeile.figur),
      zahlFigur_(zeile.zahlFigur) {
    zeile.zahlFigur = 0;
    zeile.leser = leser;
    zeile.kontext = kontext;
    zeile.gelesen = leser == nullptr;
    zeile.figur = Figurrahmen();
}

// A cell is read within the line: the numbers the line reads there stay read after it (no size to restore).
FigurDerZeile::FigurDerZeile(const Figurrahmen& figur)
    : leser_(zeile.leser), kontext_(zeile.kontext), gelesen_(zeile.gelesen), figur_(zeile.figur), zahlFigur_(-1) {
    zeile.leser = nullptr;
    zeile.gelesen = true;
    zeile.figur = figur;
}

FigurDerZeile::~FigurDerZeile() {
    zeile.leser = leser_;
    zeile.kontext = kontext_;
    zeile.gelesen = gelesen_;
    zeile.figur = figur_;
    if (zahlFigur_ >= 0) zeile.zahlFigur = zahlFigur_;
}

void zahlFigurGelesen(double groesse) {
    if (groesse > zeile.zahlFigur) zeile.zahlFigur = groesse;
}

double zahlFigur() { return zeile.zahlFigur; }

const Figurrahmen& zeilenFigur() {
    if (!zeile.gelesen) {
        // Marked read first: a reader that judges a position itself must not read again.
        zeile.gelesen = true;
        Figurrahmen rahmen;
        zeile.leser(rahmen, zeile.kontext);
        zeile.figur = rahmen;
    }
    return zeile.figur;
}

Figur figurFuerNeues() { return {zeilenFigur().ort(), true}; }

Figur figurVon(const Figur& getragen) {
    if (getragen.getragen) return getragen;
    return {zeilenFigur().groesse(), false};
}

double schattenFehler(double betrag) {
    // A magnitude summed beyond the finite numbers (a far position plus the size of its figure) is that of
    // the largest number: no value is larger. Below 2^-970 the low word of a value lies among the subnormal
    // numbers, which resolve no finer than the smallest of them: the error is then counted in that unit.
    const double b = std::fmin(std::fabs(betrag), std::numeric_limits<double>::max());
    return toleranz::schattenEinheiten * std::max(genauEinheit * b, std::numeric_limits<double>::denorm_min());
}

bool einOrt(const GVektor& p, const GVektor& q) {
    const GVektor d = differenz(q, p);
    const double abstand = std::hypot(grob(d.x1), grob(d.x2));
    if (abstand == 0) return true;
    const double figur = zeilenFigur().groesse();
    const double groesse = std::max({figur, std::fabs(grob(d.x1)), std::fabs(grob(d.x2))});
    return einOrt(abstand, toleranz::abstandNull, groesse, std::max(p.groesste(), q.groesste()) + figur);
}

double anteilDerFigur(double anteil, double groesse) { return anteil * (groesse < 1 ? groesse : 1); }

bool einOrt(double abstand, double anteil, double groesse, double betrag) {
    // A distance that is no number (the difference of two values beyond the finite numbers) tells
    // nothing of closeness: the two are not one.
    if (std::isnan(abstand)) return false;
    return !(abstand > anteilDerFigur(anteil, groesse)) || !(abstand > schattenFehler(betrag));
}

bool istGanzzahl(double x) { return std::isfinite(x) && std::nearbyint(x) == x; }

bool istGanzzahl(const Genau& g) { return istGanzzahl(grob(g)) && istGanzzahl(fein(g)); }

namespace {

// Up to this many factors the power is formed by repeated squaring; beyond, a product that has not
// settled at 0 or infinity belongs to a base within a hair of ±1, where the general power function
// gives what the long product approaches.
constexpr double faktorGrenze = 1e7;

// |b|^e for a positive base through the logarithm, in double-double; 0 and infinity where the double
// would underflow or overflow, without the library's complaints at its limits.
Genau allgemeinePotenz(const Genau& b, const Genau& e) {
    const Genau l = e * log(b);
    if (grob(l) < -745) return Genau(0.0);
    if (grob(l) > 710) return Genau(std::numeric_limits<double>::infinity());
    return exp(l);
}

// b to the whole power betrag >= 1 without ever turning betrag into an integer beyond the bound. The
// squaring takes at most 2·24 products, so a line full of powers stays quick; a product that reached 0
// or infinity stays there.
Genau ganzePotenz(const Genau& b, const Genau& betrag) {
    const double n0 = grob(betrag);
    const bool negativ = grob(b) < 0 && std::fmod(n0, 2.0) != 0;
    const Genau basis0 = grob(b) < 0 ? -b : b;
    // ±1 multiplied any number of times is exactly ±1.
    if (basis0 == 1.0) return Genau(negativ ? -1.0 : 1.0);
    Genau v(1.0);
    if (n0 <= faktorGrenze) {
        auto n = static_cast<long long>(n0);
        Genau basis = basis0;
        while (n > 0) {
            if (n & 1) v *= basis;
            if (grob(v) == 0 || !endlich(v)) break;
            n >>= 1;
            if (n > 0) basis = sqr(basis);
        }
        if (!endlich(v)) v = Genau(std::numeric_limits<double>::infinity());
    } else {
        v = allgemeinePotenz(basis0, betrag);
    }
    return negativ ? -v : v;
}

}  // namespace

std::pair<bool, Genau> potenz(const Genau& basis, const Genau& exponent) {
    const Genau& b = basis;
    const Genau& e = exponent;
    const double bg = grob(b);
    if (istNull(grob(e))) return {true, Genau(1.0)};
    if (istGanzzahl(e) && !istNull(bg)) {
        Genau v = ganzePotenz(b, grob(e) < 0 ? -e : e);
        if (grob(e) < 0) {
            // 1 / 0 and 1 / infinity keep the sign of the power.
            const double h = grob(v);
            if (h == 0) v = Genau(std::copysign(std::numeric_limits<double>::infinity(), h));
            else if (std::isinf(h)) v = Genau(std::copysign(0.0, h));
            else v = Genau(1.0) / v;
        }
        return {true, v};
    }
    // The root as a root: exact where the base is a square, as the double's power gives it.
    if (e == 0.5 && bg > 0) return {true, wurzel(b)};
    if (!istGanzzahl(e) && bg > 0) return {true, allgemeinePotenz(b, e)};
    if (istNull(bg) && grob(e) > 0) return {true, Genau(0.0)};
    return {false, bg > 0 ? allgemeinePotenz(b, e) : Genau(0.0)};
}

std::pair<bool, double> potenz(double basis, double exponent) {
    const auto [ok, v] = potenz(Genau(basis), Genau(exponent));
    return {ok, grob(v)};
}

std::pair<double, double> zufallspaar() {
    double r1 = static_cast<double>(zufallUnter(200));
    double r2 = static_cast<double>(zufallUnter(200));
    return {(r1 - 100) / 30, (r2 - 100) / 30};
}

}  // namespace zw
