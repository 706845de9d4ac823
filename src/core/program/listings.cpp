// The listings of the program list and of the saved block.
#include "program/zeilen.h"

#include <cstddef>
#include <string>

#include "program/state.h"

namespace zw {

std::string listenzeile(int i, const CodeZeile& z) {
    // A line switched off in the old form prints the text it has when switched on, so only the
    // parentheses and the suffix mark it as inactive.
    if (z.inAlterFormAbgeschaltet())
        return "(" + std::to_string(i) + ".  " + z.ausAlterFormEingeschaltet().code2Text() + ") - inaktiv\n";
    return std::to_string(i) + ".  " + z.code2Text() + "\n";
}

std::string listing(int abNr) {
    std::string text;
    if (abNr < 0) abNr = 0;
    // The cast keeps the bound signed: a list of fewer than two lines gives a negative bound and
    // an empty text.
    for (int i = abNr; i <= static_cast<int>(codeFeld.size()) - 2; ++i) {
        const CodeZeile& cz = codeFeld[i];
        // Skipped end lines still count, so each number shown is the line's index in codeFeld.
        if (!cz.ist(Befehl::endzeile)) text += listenzeile(i, cz);
    }
    return text;
}

std::string listingBlock() {
    std::string text;
    // Entry 0 prints as "B 1.".
    for (std::size_t k = 0; k < codeBlock.size(); ++k)
        text += "B " + std::to_string(k + 1) + ".  " + codeBlock[k].code2Text() + "\n";
    return text;
}

std::string zorpsListing() {
    std::string text;
    // End lines are listed here too.
    for (int i = 0; i <= programmZeilen - 2 && i < static_cast<int>(codeFeld.size()); ++i)
        text += std::to_string(i) + ".   " + std::to_string(codeFeld[i].speicherNummer()) + " \n";
    return text;
}

}  // namespace zw
