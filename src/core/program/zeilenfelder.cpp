// Program lines and input fields: the texts a line shows in the fields :N to :W, and the line built back
// from them.
#include "program/zeilen.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "model/model.h"
#include "program/katalog.h"
#include "program/state.h"

namespace zw {

namespace {

// The row of a line's command, whether the line is switched on or off; nullptr for no command.
const Befehlseintrag* eintrag(const CodeZeile& z) {
    const std::optional<Befehl> b = z.befehlAuchAbgeschaltet();
    return b ? &katalogEintrag(*b) : nullptr;
}

const Feldbelegung* belegung(const CodeZeile& z) {
    const Befehlseintrag* e = eintrag(z);
    return e == nullptr || !e->felder.hatFelder ? nullptr : &e->felder;
}

// The text of slot o of the line; o is not keiner.
const std::string& text(const CodeZeile& z, Operand o) { return z.ziel[static_cast<std::size_t>(o)]; }
std::string& text(CodeZeile& z, Operand o) { return z.ziel[static_cast<std::size_t>(o)]; }

}  // namespace

std::array<std::string, 5> parameter(int n) {
    std::array<std::string, 5> felder;
    if (n < 0 || n >= static_cast<int>(codeFeld.size())) return felder;
    const CodeZeile& z = codeFeld[n];
    const Feldbelegung* b = belegung(z);
    if (b == nullptr) return felder;
    if (b->n != Operand::keiner) felder[0] = text(z, b->n);
    if (b->x != Operand::keiner) felder[1] = text(z, b->x);
    if (b->y != Operand::keiner) felder[2] = text(z, b->y);
    if (b->z != Operand::keiner && !b->zNurZurueck) felder[3] = text(z, b->z);
    if (b->wIstR1) felder[4] = kurzText(z.nummer[0]);
    if (b->wIstAnzahl) felder[4] = z.ziel[0];
    return felder;
}

CodeZeile codeRekonstruktion(const CodeZeile& alt, const std::string& n, const std::string& x,
                             const std::string& y, const std::string& z, double w) {
    CodeZeile zeile = CodeZeile::gespeichert(alt.speicherNummer());
    const Feldbelegung* b = belegung(alt);
    if (b == nullptr) return zeile;
    if (b->n != Operand::keiner) text(zeile, b->n) = n;
    if (b->x != Operand::keiner) text(zeile, b->x) = x;
    if (b->y != Operand::keiner) text(zeile, b->y) = y;
    if (b->z != Operand::keiner) text(zeile, b->z) = z;
    if (b->nullWennLeer) {
        if (zeile.ziel[1].empty()) zeile.ziel[1] = "0";
        if (zeile.ziel[2].empty()) zeile.ziel[2] = "0";
    }
    if (b->wIstR1) zeile.nummer[0] = w;
    if (b->wIstAnzahl) {
        // Only a whole count of trace positions makes a trace line; anything else stays empty and is
        // refused by the trace set-up.
        if (std::isfinite(w) && std::fabs(w) < 1e9) zeile.ziel[0] = std::to_string(static_cast<long long>(w));
    }
    if (b->traeger == Traeger::real1) zeile.nummer[0] = alt.nummer[0];
    if (b->traeger == Traeger::real3) zeile.nummer[2] = alt.nummer[2];
    return zeile;
}

}  // namespace zw
