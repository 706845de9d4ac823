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

double eigeneRundung(double x, double y) {
    const double ax = std::fabs(x), ay = std::fabs(y);
    const double g = ax > ay ? ax : ay;
    return std::isfinite(g) ? std::numeric_limits<double>::epsilon() * g : 0;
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
    nimmRundung(f.rundung);
}

void Figurrahmen::nimmRundung(double r) {
    if (r > rundung_) rundung_ = r;
}

void Figurrahmen::nimm(const Figurrahmen& r) {
    if (!r.leer_) {
        nimm(r.minX_, r.minY_);
        nimm(r.maxX_, r.maxY_);
    }
    nimmOrt(r.ort_);
    if (r.groesse_ > groesse_) groesse_ = r.groesse_;
    nimmRundung(r.rundung_);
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
      gemeldet_(zeile.gemeldet) {
    zeile.leser = leser;
    zeile.kontext = kontext;
    zeile.gelesen = leser == nullptr;
    zeile.figur = Figurrahmen();
    zeile.gemeldet = 0;
}

FigurDerZeile::FigurDerZeile(const Figurrahmen& figur)
    : leser_(zeile.leser), kontext_(zeile.kontext), gelesen_(zeile.gelesen), figur_(zeile.figur),
      gemeldet_(zeile.gemeldet) {
    // Still within the line at work (kontext), whose reports it adds to.
    zeile.leser = nullptr;
    zeile.gelesen = true;
    zeile.figur = figur;
}

FigurDerZeile::~FigurDerZeile() {
    zeile.leser = leser_;
    zeile.kontext = kontext_;
    zeile.gelesen = gelesen_;
    zeile.figur = figur_;
    zeile.gemeldet = gemeldet_;
}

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

void rundungMelden(double r) {
    // Outside a line nothing forgets what was reported: it would pile onto whatever is made next.
    if (zeile.kontext == nullptr) return;
    if (r > zeile.gemeldet && std::isfinite(r)) zeile.gemeldet = r;
}

double zeilenRundung() { return std::max(zeilenFigur().rundung(), zeile.gemeldet); }

Figur figurFuerNeues() { return {zeilenFigur().ort(), zeilenRundung(), true}; }

Figur figurVon(const Figur& getragen) {
    if (getragen.getragen) return getragen;
    return {zeilenFigur().groesse(), zeilenRundung(), false};
}

double schnittRundung(double r1, double r2, double sinus, double betrag, double radius) {
    const double eps = std::numeric_limits<double>::epsilon();
    const double quer = r1 + r2 + toleranz::schrittRundungen * eps * betrag;
    double r = sinus > 0 ? quer / sinus : std::numeric_limits<double>::infinity();
    if (radius > 0) r = std::min(r, std::sqrt(2 * radius * quer));
    r += quer;
    // Beyond the finite numbers the crossing tells nothing of its rounding but its size.
    return std::isfinite(r) ? r : std::max(quer, eps * betrag);
}

bool einOrt(double abstand, double anteil, double groesse, double rundung) {
    // From the drawing's unit on, the share is the number the drawing's size was judged by.
    const double teil = anteil * (groesse < 1 ? groesse : 1);
    return !(abstand > teil) || !(abstand > toleranz::einOrt * rundung);
}

bool einOrt(double abstand, std::initializer_list<double> koordinaten) {
    return einOrt(abstand, toleranz::abstandNull, zeilenFigur().groesse(),
                  2 * std::max(rundungVon(koordinaten), zeilenRundung()));
}

bool istGanzzahl(double x) { return std::isfinite(x) && std::nearbyint(x) == x; }

namespace {

// Up to this many factors the power is formed by repeated squaring; beyond, a product that has not
// settled at 0 or infinity belongs to a base within a hair of ±1, where the general power function
// gives what the long product approaches.
constexpr double faktorGrenze = 1e7;

// b to the whole power betrag >= 1 without ever turning betrag into an integer beyond the bound. The
// squaring takes at most 2·24 products, so a line full of powers stays quick; a product that reached 0
// or infinity stays there.
double ganzePotenz(double b, double betrag) {
    const bool negativ = b < 0 && std::fmod(betrag, 2.0) != 0;
    // ±1 multiplied any number of times is exactly ±1.
    if (std::fabs(b) == 1) return negativ ? -1.0 : 1.0;
    double v = 0;
    if (betrag <= faktorGrenze) {
        auto n = static_cast<long long>(betrag);
        double basis = std::fabs(b);
        v = 1;
        while (n > 0) {
            if (n & 1) v *= basis;
            if (v == 0 || std::isinf(v)) break;
            n >>= 1;
            if (n > 0) basis *= basis;
        }
    } else {
        v = std::pow(std::fabs(b), betrag);
    }
    return negativ ? -v : v;
}

}  // namespace

std::pair<bool, double> potenz(double basis, double exponent) {
    const double b = basis, e = exponent;
    if (istNull(e)) return {true, 1};
    if (istGanzzahl(e) && !istNull(b)) {
        double v = ganzePotenz(b, std::fabs(e));
        if (e < 0) v = 1 / v;
        return {true, v};
    }
    if (!istGanzzahl(e) && b > 0) return {true, std::pow(b, e)};
    if (istNull(b) && e > 0) return {true, 0};
    return {false, b > 0 ? std::pow(b, e) : 0.0};
}

std::pair<double, double> zufallspaar() {
    double r1 = static_cast<double>(zufallUnter(200));
    double r2 = static_cast<double>(zufallUnter(200));
    return {(r1 - 100) / 30, (r2 - 100) / 30};
}

}  // namespace zw
