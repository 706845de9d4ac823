// Line ranges: the range typed into a field, and the block of lines saved from one.
#include "program/zeilen.h"

#include <string>
#include <utility>

#include "model/zahlform.h"
#include "program/state.h"

namespace zw {

std::pair<int, int> zeilenWahl(const std::string& s) {
    bool strichErlaubt = true;
    std::string vonText = "0", bisText = "0";
    std::string ziffern = (!s.empty() && s[0] == '-') ? "1" : "0";
    long long von = 0, bis = 0;
    for (char ch : s) {
        const bool ziffer = ch >= '0' && ch <= '9';
        if (ziffer || (ch == '-' && strichErlaubt)) {
            if (ch == '-') {
                vonText = ziffern;
                // Not `= "0"`: at -O2 GCC 12 warns wrongly of an overlapping copy there.
                ziffern.assign(1, '0');
                strichErlaubt = false;
            } else if (ziffern.size() < 40) {
                ziffern += ch;
            }
            bisText = ziffern;
        }
        // Runs of digits too long for an Int are held at a billion.
        von = liesGanzzahl(vonText, 1'000'000'000).wert;
        bis = liesGanzzahl(bisText, 1'000'000'000).wert;
    }
    if (bis > neueZeilenNr - 1) bis = neueZeilenNr - 1;
    if (bis == 0) bis = neueZeilenNr - 1;
    if (von == 0) von = bis;
    return {static_cast<int>(von), static_cast<int>(bis)};
}

void blockLeeren() { codeBlock.clear(); }

void blockSichern(int von, int bis) {
    blockLeeren();
    if (von < 0) von = 0;
    if (bis > programmZeilen - 1) bis = programmZeilen - 1;
    for (int i = von; i <= bis; ++i)
        if (!codeFeld[i].ist(Befehl::endzeile)) codeBlock.push_back(codeFeld[i]);
}

}  // namespace zw
