#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/enums.h"
#include "model/protokoll.h"
#include "model/records.h"

namespace zw {

// The line at work and what it reads (FigurDerZeile in model/numerik.h): how to read its figure, whether
// it has been read, and the rounding the line reported.
struct Zeilenzustand {
    void (*leser)(Figurrahmen&, const void*) = nullptr;
    const void* kontext = nullptr;
    bool gelesen = true;
    Figurrahmen figur;
    // The largest figure size of the numbers the line at work has read (Formel::figur): a position made
    // from them carries it. Nothing when the line reads no number of the store.
    double zahlFigur = 0;
};

// The circle number, fixed when the program is compiled.
inline constexpr double pi = 3.141592653589793;

// Status, settings and run-state globals shared by every folder of the core. None of them is saved to a file.
struct ModelState {
    // Status and settings.
    bool lok = true;
    std::string message;
    // The line that runs made nothing, and message says why: it is no refusal, so a run goes on.
    bool leerlauf = false;
    int dezimalen = 2;
    int ersatznummer = 100;
    Protokolltext protokoll;

    // Run state of the program list.
    bool warteAufStart = false;
    std::vector<double> prms{1, 1, 1, 1};
    Zeilenzustand zeile;

    // Fixed texts and sets, and scratch lists of other folders.
    std::set<std::string> trennzeichen{",", " ", ";"};
    std::set<std::string> alphaNamen;
    std::string version = "V 1.08, 2020 - 2022";
    std::vector<std::string> spurpunktNamen;
};

inline ModelState modelState;

inline bool& lok = modelState.lok;
inline std::string& message = modelState.message;
inline bool& leerlauf = modelState.leerlauf;
inline int& dezimalen = modelState.dezimalen;
inline int& ersatznummer = modelState.ersatznummer;
inline Protokolltext& protokoll = modelState.protokoll;

inline bool& warteAufStart = modelState.warteAufStart;
inline std::vector<double>& prms = modelState.prms;

inline const std::set<std::string>& trennzeichen = modelState.trennzeichen;
inline std::set<std::string>& alphaNamen = modelState.alphaNamen;
inline const std::string& version = modelState.version;
inline std::vector<std::string>& spurpunktNamen = modelState.spurpunktNamen;

void resetModelState();

// A refusal: lok false and the sentence, which says why, as message.
void ablehnen(const std::string& satz);
// A line that makes nothing and is no refusal (its operands name nothing it could work on, as a line a
// loop runs once too often does): lok stays as it is, so that a run goes on, and the sentence, which says
// why, is message. The window shows it below the line's sentence, a run at its end.
void nichtsGemacht(const std::string& grund);

// Keeps lok and message as they were while a question is asked whose steps write them (a measurement
// registers and deletes scratch objects): message is set aside, not copied, since it may be the long
// refusal of a run, and is put back when the guard ends.
class StatusBeiseite {
public:
    StatusBeiseite() : lok_(lok), message_(std::move(message)) { message.clear(); }
    ~StatusBeiseite() {
        lok = lok_;
        message = std::move(message_);
    }
    StatusBeiseite(const StatusBeiseite&) = delete;
    StatusBeiseite& operator=(const StatusBeiseite&) = delete;

private:
    bool lok_;
    std::string message_;
};

}  // namespace zw
