#pragma once

#include <string>

#include "model/genau.h"

// Named numbers and functions, and their in-place arithmetic. Failures only set lok false.
namespace zw {

// Registers fn as a function (kind komplex) of the text formel, unevaluated.
void genFormel(const std::string& fn, const std::string& formel);
// Evaluates formel at once and registers fn as a number (kind zahl) with that value.
void genZahl(const std::string& fn, const std::string& formel);
// The named number fn with the value wert, shown as text. The evaluator would read a text such as
// "-0.00000005" as a product of -1 and a number, whose result falls under its zero threshold; the value
// is therefore taken as it is.
void genZahl(const std::string& fn, const std::string& text, const Genau& wert, double figur = 0);
// Adds summand (a number or a formula name) to the number or function z.
void plusN(const std::string& z, const std::string& summand);
// Multiplies the number or function z by faktor (a number or a formula name).
void malN(const std::string& z, const std::string& faktor);
// Subtracts the current value of the text subtrahend from the number or function z.
void minusN(const std::string& z, const std::string& subtrahend);

}  // namespace zw
