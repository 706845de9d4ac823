#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/enums.h"

// The value records of the figure objects and of mappings. Records are plain values: to change a
// registered object, take its record from the kind's dictionary, change the copy and store it back.
namespace zw {

struct Vektor {
    double x1 = 0;
    double x2 = 0;
    Vektor() = default;
    Vektor(double a, double b) : x1(a), x2(b) {}
    bool operator==(const Vektor&) const = default;
};

struct Punkt {
    std::string name;
    double x = 0;
    double y = 0;
    darstellung vision = darstellung::vollsichtbar;
    std::string rem;
    grafikArt idx = grafikArt::punkt;
    bool konstruiert = true;

    Punkt() = default;
    Punkt(std::string name_, double x_, double y_, darstellung vision_ = darstellung::vollsichtbar)
        : name(std::move(name_)), x(x_), y(y_), vision(vision_) {}
};

struct Gerade {
    std::string name;
    double a = 0;
    double b = 1;
    double c = 0;
    darstellung vision = darstellung::vollsichtbar;
    grafikArt idx = grafikArt::gerade;
    std::string rem;

    Gerade() = default;
    Gerade(std::string name_, double a_, double b_, double c_)
        : name(std::move(name_)), a(a_), b(b_), c(c_) {}
};

struct Strecke {
    std::string name;
    std::string von;
    std::string bis;
    darstellung vision = darstellung::vollsichtbar;
    grafikArt idx = grafikArt::strecke;
    std::string rem;

    Strecke() = default;
    Strecke(std::string name_, std::string von_, std::string bis_,
            darstellung vision_ = darstellung::vollsichtbar)
        : name(std::move(name_)), von(std::move(von_)), bis(std::move(bis_)), vision(vision_) {}
};

struct Strahl {
    std::string name;
    std::string von;
    std::string durch;
    darstellung vision = darstellung::vollsichtbar;
    grafikArt idx = grafikArt::strahl;
    std::string rem;

    Strahl() = default;
    Strahl(std::string name_, std::string von_, std::string durch_)
        : name(std::move(name_)), von(std::move(von_)), durch(std::move(durch_)) {}
};

struct Kreis {
    std::string name;
    std::string zentrum;
    double radius = 0;
    darstellung vision = darstellung::vollsichtbar;
    int startWinkel = 0;
    int endWinkel = 360;
    grafikArt idx = grafikArt::kreis;

    Kreis() = default;
    Kreis(std::string name_, std::string zentrum_, double radius_)
        : name(std::move(name_)), zentrum(std::move(zentrum_)), radius(radius_) {}
};

struct Polygon {
    std::string name;
    std::vector<std::string> ecken;
    grafikArt idx = grafikArt::polygon;
    darstellung vision = darstellung::vollsichtbar;

    Polygon() = default;
    Polygon(std::string name_, std::vector<std::string> ecken_)
        : name(std::move(name_)), ecken(std::move(ecken_)) {}
};

struct Dreieck {
    std::string name;
    std::string eck1;
    std::string eck2;
    std::string eck3;
    grafikArt idx = grafikArt::dreieck;
    darstellung vision = darstellung::vollsichtbar;

    Dreieck() = default;
    Dreieck(std::string name_, std::string e1, std::string e2, std::string e3)
        : name(std::move(name_)), eck1(std::move(e1)), eck2(std::move(e2)), eck3(std::move(e3)) {}
};

struct Abbildung {
    std::string name;
    abbArt art = abbArt::drehung;
    std::string s1;
    std::string s2;
    std::string fpn;
    double zahlwert = 0;

    Abbildung() = default;
    Abbildung(std::string name_, abbArt art_, std::string s1_, std::string s2_, std::string fpn_ = "",
              double zahlwert_ = 0)
        : name(std::move(name_)), art(art_), s1(std::move(s1_)), s2(std::move(s2_)), fpn(std::move(fpn_)),
          zahlwert(zahlwert_) {}
};

}  // namespace zw
