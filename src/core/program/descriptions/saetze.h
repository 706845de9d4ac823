#pragma once

#include <set>
#include <string>

#include "program/befehlscodes.h"
#include "program/codezeile.h"

// The German sentence of every program line. The sentences are data: the templates of each code stand
// in its catalogue row (program/katalog.cpp), written with the placeholders {neun}, {altn}, {ob1}, {ob2} (the line's texts as stored), {altn:rund} and
// {ob1:rund} (rounded to dezimalen when the text is a number), {real1:zahl} (the number text of the
// first number) and {farbe} (the colour word of the first number).
namespace zw {

// The sentence of a line; a switched-off line (negative code) reads "Deaktiviert: " and the sentence
// of its command. CodeZeile::code2Text() answers with it.
std::string code2Text(const CodeZeile& z);
// The same sentence with each text of the line quoted by its beginning (zitat()), for a sentence that
// names the line, such as the refusal of a run: a list of a million numbers is not repeated in it.
std::string code2TextGekuerzt(const CodeZeile& z);
// The same sentence with the given text where the first number stands as a number ({real1:zahl}), so
// that a proposal can name the field that gives that number.
std::string code2Text(const CodeZeile& z, const std::string& ersteZahl);

// The text of a code without a sentence.
inline const std::string irrtumsSatz = "Diese Zeile beruht auf Irrtum";
// The text of a line whose selecting number has no alternative.
inline const std::string programmfehlerSatz = "Diese Zeile ist nur bei Programmfehlern möglich";
// The prefix of a switched-off line.
inline const std::string deaktiviertPraefix = "Deaktiviert: ";

// Every stored number that has a sentence, the blank line included.
std::set<int> codesMitSatz();

}  // namespace zw
