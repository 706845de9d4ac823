#include "model/numerik.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

Figur Figurrahmen::figur() const {
    if (leer_) return {gelesen_.groesse, gelesen_.betrag, true};
    const Figur kasten{std::max(maxX_ - minX_, maxY_ - minY_),
                       std::max({std::fabs(minX_), std::fabs(maxX_), std::fabs(minY_), std::fabs(maxY_)})};
    // Two far positions of opposite signs may lie further apart than the largest number.
    return vereint(gelesen_, {std::isfinite(kasten.groesse) ? kasten.groesse : kasten.betrag, kasten.betrag, true});
}

namespace {

Figur aktuelleFigur;

}  // namespace

const Figur& zeilenFigur() { return aktuelleFigur; }

const Figur& figurVon(const Figur& getragen) { return getragen.getragen ? getragen : aktuelleFigur; }

FigurDerZeile::FigurDerZeile(const Figur& figur) : vorher_(aktuelleFigur) { aktuelleFigur = figur; }

FigurDerZeile::~FigurDerZeile() { aktuelleFigur = vorher_; }

bool einOrt(double abstand, double anteil, const Figur& figur, std::initializer_list<double> koordinaten) {
    double groesste = std::isfinite(figur.betrag) ? figur.betrag : 0;
    for (double z : koordinaten)
        if (std::isfinite(z)) groesste = std::max(groesste, std::fabs(z));
    const double rundung = toleranz::einOrt * std::numeric_limits<double>::epsilon() * groesste;
    return !(abstand > std::max(anteil * figur.groesse, rundung));
}

bool einOrt(double abstand, std::initializer_list<double> koordinaten) {
    return einOrt(abstand, toleranz::abstandNull, aktuelleFigur, koordinaten);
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
