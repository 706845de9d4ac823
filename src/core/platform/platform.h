#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What the core needs of the machine it runs on: the beep, the user's Documents folder, whole-file
// reading and atomic writing, random numbers and modal questions. The core only calls the free
// functions below; the window installs its Qt implementation, tests install a scripted one.
namespace zw {

// A modal question: a message, an informative text and up to three buttons, in order. A button with an
// empty title is no button: the question shows only the others.
struct Frage {
    std::string nachricht;
    std::string info;
    std::vector<std::string> knoepfe;
    // The harmless answer (its index), where its title alone does not say so; -1 leaves it to the
    // titles (harmloserKnopf).
    int sicher = -1;
};

// The button that changes nothing, which Escape and Enter both choose (its index in knoepfe): the one
// the question names in `sicher`; else the first whose title declines ("nicht", "Nein", "Nichts",
// "Abbrechen" as a word); else the only button of a one-answer alert. -1 when every answer acts:
// Escape and Enter then end the question without an answer, which every caller takes as none of its
// options.
int harmloserKnopf(const Frage& f);

class Plattform {
public:
    virtual ~Plattform() = default;
    virtual void piep() = 0;
    virtual std::string dokumentenOrdner() = 0;
    // The title of the chosen button; an empty text when the question was closed without a choice.
    virtual std::string frage(const Frage& f) = 0;
    // Writes the whole text so that the file holds either its old or its new content, never a part.
    virtual bool schreibeDateiAtomar(const std::string& pfad, const std::string& inhalt);
};

// The plain implementation: no sound, Documents below $HOME (created if missing), every question
// answered with its first button. Used until another one is installed.
class StandardPlattform : public Plattform {
public:
    void piep() override;
    std::string dokumentenOrdner() override;
    std::string frage(const Frage& f) override;
};

void installierePlattform(std::shared_ptr<Plattform> p);
Plattform& plattform();

void piep();
std::string dokumentenOrdner();
std::string frage(const Frage& f);

// Whole-file UTF-8 text I/O. Writing goes to a temporary file beside the target that is then renamed
// over it, so a failed write never leaves half a file behind.
bool leseDatei(const std::string& pfad, std::string& inhalt);
bool schreibeDateiAtomar(const std::string& pfad, const std::string& inhalt);
bool loescheDatei(const std::string& pfad);

// Random numbers: a uniform whole number in [0, grenze). The source can be seeded for repeatable runs.
std::uint64_t zufallUnter(std::uint64_t grenze);
void zufallSaat(std::uint64_t saat);

// Memory the process frees stays with it, up to a bound, instead of going back to the system at once: a
// program whose loop makes and deletes thousands of objects in each pass would otherwise hand their
// pages back and fault them in anew every pass, which costs as much again as the work (the charges of
// the budget are measured on a process that keeps its memory). A block of many mebibytes still comes
// from the system and goes back to it whole. Called once, where a program begins.
void freienSpeicherBehalten();

}  // namespace zw
