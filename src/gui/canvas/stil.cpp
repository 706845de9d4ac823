/*
 * Keeps the canvas's look as one constant table and builds the label font from the family and
 * style hint in it.
 */
#include "canvas/stil.h"

#include <algorithm>
#include <cmath>

namespace zw {

const Zeichenstil& zeichenstil() {
    // Built on the first call and handed out by reference, so a pass can hold on to it.
    static const Zeichenstil stil{
        .papier = Qt::white,
        .tinteAmAnfang = Qt::black,
        .breiteOhneAttribut = 1,
        .strahlZuschlag = 1,
        .achsenFarbe = QColor::fromRgbF(0, 1, 0),
        .achsenBreite = 1,
        .freierPunktRadius = 4,
        .konstruierterPunktRadius = 2,
        .mittelpunktRadius = 3,
        .spurFarbe = Qt::black,
        .spurRadius = 1,
        .gitterFarbe = QColor::fromRgbF(0.6f, 0.4f, 0.2f),
        .gitterRadius = 2,
        .markenStift = 1,
        .schriftFamilie = QStringLiteral("Palatino"),
        .schriftArt = QFont::Serif,
        .schriftFarbe = Qt::black,
        .punktNamenDx = 2,
        .punktNamenDy = 2,
        .namenDx = 2,
        .namenDy = 4,
    };
    return stil;
}

QFont Zeichenstil::schrift(double groesse) const {
    QFont f(schriftFamilie);
    f.setStyleHint(schriftArt);
    // Rounds to whole pixels, so 12.6 gives 13; 0.3 would give 0, which setPixelSize does not
    // accept.
    f.setPixelSize(std::max(1, int(std::lround(groesse))));
    return f;
}

}  // namespace zw
