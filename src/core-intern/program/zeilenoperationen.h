#pragma once

#include "model/enums.h"
#include "program/ausfuehrung.h"

// The operations of catalogue rows that are more than a call of one operation and need nothing of the
// run (zeilenoperationen.cpp); the catalogue's rows name them beside the control lines' operations.
namespace zw::ausfuehrung {

// A number (third number 0) or a formula under the name in neun.
void zahlOderFunktion(const Felder& f);
// A member of a sequence as a number.
void folgenglied(const Felder& f);
// The names of two objects swapped.
void tauschen(const Felder& f);
// A sequence split into its members at even and odd places, under two names.
void zerlegeFolge(const Felder& f);
// A cluster or a sequence enriched.
void bereichern(const Felder& f);
// A polygon extended by a point.
void polygonVerlaengern(const Felder& f);
// The objects named in altn in one colour.
void faerbe(const Felder& f, farbe col);

// The lines that do nothing when they run: the end line, the blank command, a comment, the end of an if.
void nichts(const Felder& f);
// The kind-wide lines: the kind of each code is its row in artBefehle (program/artbefehle.h).
void ganzeArtDarstellen(const Felder& f);
void ganzeArtFaerben(const Felder& f);
void ganzeArtVerklumpen(const Felder& f);
// Every formula line registers the formula its texts describe.
void formelZeile(const Felder& f);

}  // namespace zw::ausfuehrung
