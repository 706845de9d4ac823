/*
 * Turns the texts of a command line into members and stores them under a name. Names, operands and
 * counts are checked before storing, so a refused line adds no sequence.
 */
#pragma once

#include <string>

// Building and editing number sequences: the executors of the sequence command lines. Each reports
// through lok and message; every result is stored with einfolgen.
namespace zw {

// Building
void genFolge(const std::string& fname, const std::string& werte);
// Each member is start plus k times diff, so rounding does not build up.
void genArithFolge(const std::string& fn, const std::string& lang, const std::string& start,
                   const std::string& diff);
void genGeomFolge(const std::string& fn, const std::string& lang, const std::string& start,
                  const std::string& quot);
void genFolgeAusPunktkoordinatenImKlumpen(const std::string& fn, const std::string& kn);
// Positions count from 1 and are clamped: 2 to 9 of four members gives members 2 to 4.
void genTeilfolge(const std::string& neuname, const std::string& altname, const std::string& von,
                  const std::string& bis);
void riffle(const std::string& fn, const std::string& f1n, const std::string& f2n);
// An odd last member is dropped.
void dekomponiere(const std::string& f1n, const std::string& f2n, const std::string& fn);
// Formula x is overwritten for each member and restored afterwards.
void genBildfolge(const std::string& fn, const std::string& urfn, const std::string& frml);
void genAppendFolge(const std::string& fn, const std::string& f1n, const std::string& f2n);
// At least two members; start 1, fak 2, sum 1 and count 4 give 1, 3, 7, 15.
void genUniboFolge(const std::string& fn, const std::string& anz, const std::string& start,
                   const std::string& fak, double sum);

// Arithmetic and editing
void genSummenFolge(const std::string& fn, const std::string& op1, const std::string& op2);
void genProduktFolge(const std::string& fn, const std::string& op1, const std::string& op2);
void genSummenFolge2(const std::string& fn, const std::string& op);
void genProduktFolge2(const std::string& fn, const std::string& op);
// An operand sequence shorter than fn is refused.
void genDifferenzFolge2(const std::string& fn, const std::string& op);
void bereichereFolge(const std::string& fn, const std::string& additiv);
void reversFolge(const std::string& fn);
// Negative turns 1, 2, 3 into 2, 3, 1; otherwise 3, 1, 2.
void rotation(const std::string& fn, double richtung);
void folgeOhneErstes(const std::string& fn);
void folgeOhneLetztes(const std::string& fn);

}  // namespace zw
