#include "store/arten.h"

#include "model/grenzen.h"
#include "model/zahltext.h"
#include "store/groesse.h"

namespace zw {

namespace {

// The pieces of a confirmation, appended in place: a registrar of a million points builds a million
// sentences.
void anhaengen(std::string& satz, const char* text) { satz += text; }
void anhaengen(std::string& satz, const std::string& text) { satz += text; }
void anhaengen(std::string& satz, double zahl) { kurzTextAnhaengen(satz, zahl); }

// ["A", "B", "C"]. A polygon may have a hundred thousand corners: the text is reserved at once.
template <typename Namen>
    requires requires(const Namen& n) { n.begin()->size(); }
void anhaengen(std::string& satz, const Namen& namen) {
    std::size_t laenge = satz.size() + 2;
    for (const std::string& n : namen) laenge += n.size() + 4;
    satz.reserve(laenge);
    satz += '[';
    bool erster = true;
    for (const std::string& n : namen) {
        if (!erster) satz += ", ";
        erster = false;
        satz += '"';
        satz += n;
        satz += '"';
    }
    satz += ']';
}

void anhaengen(std::string& satz, const std::vector<Genau>& glieder) { gliederTextAnhaengen(satz, glieder); }

template <typename... Teile>
void satzAus(std::string& satz, const Teile&... teile) {
    satz.clear();
    (anhaengen(satz, teile), ...);
}

}  // namespace

// ---- The confirmations of the registrars ------------------------------------------------------------

void bestaetigung(std::string& satz, const Punkt& p) {
    satzAus(satz, p.name, " = (", p.x, ", ", p.y, ") wurde in die Punktliste eingefügt.");
}

void bestaetigung(std::string& satz, const Gerade& g) {
    satzAus(satz, g.name, " mit Gleichung ", g.a, "x + ", g.b, "y = ", g.c, " wurde in die Geradenliste eingefügt.");
}

void bestaetigung(std::string& satz, const Strecke& s) {
    satzAus(satz, "Die Strecke ", s.name, " wurde als Verbindung von ", s.von, " und ", s.bis, " erzeugt.");
}

void bestaetigung(std::string& satz, const Strahl& s) {
    satzAus(satz, " ", s.name, " wurde als Strahl von ", s.von, " und ", s.durch, " erzeugt.");
}

void bestaetigung(std::string& satz, const Kreis& k) {
    satzAus(satz, k.name, " mit Mittelpunkt ", k.zentrum, " und Radius ", k.radius, " wurde in die Kreisliste eingefügt.");
}

void bestaetigung(std::string& satz, const Dreieck& d) {
    satzAus(satz, "Das Dreieck ", d.name, " mit den Ecken ", d.eck1, ", ", d.eck2, ", ", d.eck3, " wurde definiert. ");
}

void bestaetigung(std::string& satz, const Polygon& p) {
    satzAus(satz, p.name, " mit Ecken ", p.ecken, " wurde in die Polygonliste eingefügt.");
}

void bestaetigung(std::string& satz, const Klumpen& k) {
    satzAus(satz, k.name, " mit Zellen ", k.zelle, " wurde in die Klumpenliste eingefügt.");
}

void bestaetigung(std::string& satz, const Abbildung& a) {
    satzAus(satz, "Die Abbildung ", a.name, " wurde in die Abbildungsliste eingefügt.");
}

void bestaetigung(std::string& satz, const Zahlfolge& f) {
    satzAus(satz, f.name, " = (", f.glieder, ") wurde in die Zahlfolgenliste eingefügt.");
}

// ---- What registering does beyond the entries -------------------------------------------------------

// The centre is a registered point; its entry is confirmed, never invented for a name that holds no
// point.
void zusatz(const Kreis& k) {
    if (punktListe.count(k.zentrum) == 0) return;
    // An entry that says so already is left alone: rewriting it would cost a record in the journal of
    // the line for every circle.
    if (auto it = index.find(k.zentrum); it == index.end() || it->second != grafikArt::punkt)
        index.ablegen(k.zentrum, grafikArt::punkt);
}

// Members are work to register.
void zusatz(const Polygon& p) { arbeite(arbeitJeRegistrierterEcke * static_cast<long long>(p.ecken.size())); }
void zusatz(const Klumpen& k) { arbeite(arbeitJeRegistrierterZelle * static_cast<long long>(k.zelle.size())); }

// ---- Lookups ----------------------------------------------------------------------------------------

ArtWorte artWorte(grafikArt art) {
    return mitZeile(art, [](const auto& zeile) {
        return ArtWorte{zeile.artikel, zeile.wort, zeile.attribut != Attributregel::keine};
    });
}

std::optional<farbe> artFarbe(grafikArt art) {
    return mitZeile(art, [](const auto& zeile) { return zeile.grundfarbe; });
}

Schnitt artSchnitt(grafikArt art) {
    return mitZeile(art, [](const auto& zeile) { return zeile.schnitt; });
}

bool recordVorhanden(grafikArt art, const std::string& n) {
    return mitListe(art, [&](const auto& liste) { return liste.count(n) != 0; });
}

void ausDictionaryEntfernen(const std::string& name, grafikArt art) {
    mitListe(art, [&](auto& liste) { liste.erase(name); });
}

std::string artWort(const std::string& name) {
    auto it = index.find(name);
    return it != index.end() ? rawValue(it->second) : "Objekt";
}

}  // namespace zw
