#include "model/grenzen.h"

#include <cmath>

#include "model/state.h"
#include "model/utf8.h"
#include "model/zahltext.h"

namespace zw {

namespace {

// The first characters of a long text, so that a sentence about it stays short.
std::string anfang(const std::string& text) {
    constexpr std::size_t zeichen = 20;
    std::size_t i = 0, n = 0;
    while (i < text.size() && n < zeichen) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        ++n;
    }
    return i < text.size() ? text.substr(0, i) + "…" : text;
}

}  // namespace

void resetGrenzenState() { grenzenState = GrenzenState{}; }

void arbeitNeuBeginnen() { grenzenState.arbeit = 0; }

BudgetWache::BudgetWache() : vorher_(grenzenState.budgetAktiv) { grenzenState.budgetAktiv = true; }
BudgetWache::~BudgetWache() { grenzenState.budgetAktiv = vorher_; }

std::string arbeitsSatz() {
    return "Das Arbeitsbudget von " + std::to_string(grenzenState.arbeitsGrenze) +
           " Schritten (angelegte, gelöschte und durchlaufene Objekte) ist aufgebraucht. "
           "Ist eine Schleife ohne Ende programmiert?";
}

bool objekteReichen(double bestand, double n) {
    const double grenze = static_cast<double>(grenzenState.objektGrenze);
    if (bestand + n <= grenze) return true;
    const std::string anzahl = std::isfinite(n) && n < 1e12 ? rund(n, 0) : "unabsehbar viele";
    ablehnen("Diese Zeile ergäbe " + anzahl + " Objekte mehr; mit den " + rund(bestand, 0) +
             " vorhandenen hätte die Konstruktion mehr als " + std::to_string(grenzenState.objektGrenze) +
             " Objekte.");
    return false;
}

bool zeilenTextErlaubt(const std::string& text, const std::string& was) {
    // Four bytes per character at most: a shorter text needs no count.
    if (text.size() <= maxZeilenTextLaenge) return true;
    const std::size_t n = zeichenAnzahl(text);
    if (n <= maxZeilenTextLaenge) return true;
    ablehnen(was + " " + anfang(text) + " ist " + std::to_string(n) + " Zeichen lang; ein Text einer Programmzeile hat höchstens " +
             std::to_string(maxZeilenTextLaenge) + " Zeichen.");
    return false;
}

bool namensLaengeUeberschritten(const std::string& name) {
    // Four bytes per character at most: a shorter text needs no count.
    return name.size() > maxNamensLaenge && zeichenAnzahl(name) > maxNamensLaenge;
}

std::string namensLaengenFehler(const std::string& name) {
    if (!namensLaengeUeberschritten(name)) return "";
    return "Der Name " + anfang(name) + " ist " + std::to_string(zeichenAnzahl(name)) +
           " Zeichen lang; ein Name hat höchstens " + std::to_string(maxNamensLaenge) + " Zeichen.";
}

}  // namespace zw
