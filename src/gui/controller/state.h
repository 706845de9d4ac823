#pragma once

#include <functional>
#include <string>

#include "model/enums.h"
#include "model/state.h"

// The controller's own module-level state: the input mode, the settings and texts only the window uses,
// the name of the list loaded last, and how the process ends when the user quits. Tests replace the
// hook so that quitting can be watched without ending the test program.
namespace zw {

struct ControllerState {
    // In edit mode an entered line is written into the list instead of being run.
    eingabeArt aktuellerModus = eingabeArt::direct;
    // A name in use or not allowed is refused; otherwise a recommended name is offered instead.
    bool strikteNamenWahl = true;
    // The name of the construction list asked for by the last load, for overwriting and the last
    // parameters.
    std::string aktuellerListenName;
    // The about text of the help command.
    std::string infotext =
        "Das Programm Zirkelwerk (aktuell " + version +
        ") entstand in den Jahren 2020 bis 2022 und wird weiterhin entwickelt; es ist also noch "
        "nicht fertig. Autoren: die Zirkelwerk-Entwickler." +
        "\n Die Objekte dieses Programms sind Punkte, Geraden, Strecken, Dreiecke, Kreise und Polygone "
        "sowie sogenannte Klumpen, die aus einer Zusammenfassung einiger der vorgenannten Objekte "
        "bestehen. Alle Objekte werden unter einem individuellen Namen verwaltet." +
        "\n  Die Objekte können geschnitten, abgebildet, zeichnerisch dargestellt und hinsichtlich "
        "ihrer Eigenschaften abgefragt werden. ";
    std::function<void(int)> prozessEnde;
};

inline ControllerState controllerState;

inline eingabeArt& aktuellerModus = controllerState.aktuellerModus;
inline bool& strikteNamenWahl = controllerState.strikteNamenWahl;
inline std::string& aktuellerListenName = controllerState.aktuellerListenName;
inline const std::string& infotext = controllerState.infotext;

// Ends the process at once with the given status (through the replaceable hook).
void prozessBeenden(int status);

void resetControllerState();

}  // namespace zw
