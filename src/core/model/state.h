#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/enums.h"

namespace zw {

// The circle number, fixed when the program is compiled.
inline constexpr double pi = 3.141592653589793;

// Status, settings and run-state globals shared by every folder of the core. None of them is saved to a file.
struct ModelState {
    // Status and settings.
    bool lok = true;
    std::string message;
    int dezimalen = 2;
    bool strikteNamenWahl = true;
    int ersatznummer = 100;
    std::string protokoll;

    // Run state of the program list and of the controller.
    int maximaleZeilenNummer = 500;
    int listnummerKopf = 1;
    eingabeArt aktuellerModus = eingabeArt::direct;
    bool warteAufStart = false;
    std::string aktuellerListenName;
    std::vector<double> prms{1, 1, 1, 1};

    // Fixed texts and sets, and scratch lists of other folders.
    std::set<std::string> trennzeichen{",", " ", ";"};
    std::set<std::string> alphaNamen;
    std::string version = "V 1.08, 2020 - 2022";
    std::string infotext =
        "Das Programm Zirkelwerk (aktuell " + version +
        ") entstand in den Jahren 2020 bis 2022 und wird weiterhin entwickelt; es ist also noch "
        "nicht fertig. Autoren: die Zirkelwerk-Entwickler." +
        "\n Die Objekte dieses Programms sind Punkte, Geraden, Strecken, Dreiecke, Kreise und Polygone "
        "sowie sogenannte Klumpen, die aus einer Zusammenfassung einiger der vorgenannten Objekte "
        "bestehen. Alle Objekte werden unter einem individuellen Namen verwaltet." +
        "\n  Die Objekte können geschnitten, abgebildet, zeichnerisch dargestellt und hinsichtlich "
        "ihrer Eigenschaften abgefragt werden. ";
    std::vector<std::string> spurpunktNamen;
    std::vector<std::pair<double, double>> gitternetz;
};

inline ModelState modelState;

inline bool& lok = modelState.lok;
inline std::string& message = modelState.message;
inline int& dezimalen = modelState.dezimalen;
inline bool& strikteNamenWahl = modelState.strikteNamenWahl;
inline int& ersatznummer = modelState.ersatznummer;
inline std::string& protokoll = modelState.protokoll;

inline const int& maximaleZeilenNummer = modelState.maximaleZeilenNummer;
inline int& listnummerKopf = modelState.listnummerKopf;
inline eingabeArt& aktuellerModus = modelState.aktuellerModus;
inline bool& warteAufStart = modelState.warteAufStart;
inline std::string& aktuellerListenName = modelState.aktuellerListenName;
inline std::vector<double>& prms = modelState.prms;

inline const std::set<std::string>& trennzeichen = modelState.trennzeichen;
inline std::set<std::string>& alphaNamen = modelState.alphaNamen;
inline const std::string& version = modelState.version;
inline const std::string& infotext = modelState.infotext;
inline std::vector<std::string>& spurpunktNamen = modelState.spurpunktNamen;
inline std::vector<std::pair<double, double>>& gitternetz = modelState.gitternetz;

void resetModelState();

// A refusal: lok false and the sentence, which says why, as message.
void ablehnen(const std::string& satz);

}  // namespace zw
