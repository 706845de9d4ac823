#include "mappings/klumpen.h"

#include "model/state.h"
#include "model/utf8.h"
#include "numbers/state.h"
#include "store/groesse.h"
#include "store/namen.h"
#include "store/register.h"
#include "store/state.h"

namespace zw {

namespace {

const Klumpen* klumpenVon(const std::string& name) {
    if (!istKlumpen(name)) return nullptr;
    auto k = klumpenListe.find(name);
    return k == klumpenListe.end() ? nullptr : &k->second;
}

}  // namespace

double Klumpen::dicke() const { return static_cast<double>(zelle.size()); }

std::vector<std::string> Klumpen::punktZellen() const {
    std::vector<std::string> punkte;
    for (const auto& z : zelle)
        if (istPunkt(z)) punkte.push_back(z);
    return punkte;
}

std::string Klumpen::alsString() const {
    if (zelle.empty()) return name + " = }";
    std::string s = "{";
    for (const auto& z : zelle) s += z + ", ";
    s.resize(s.size() - 2);
    return name + " = " + s + "}";
}

bool Klumpen::rein() const {
    bool ok = true;
    for (const auto& z : zelle) ok = ok && verbrauchteNamen.count(z) && idx != grafikArt::klumpen;
    return ok;
}

void Klumpen::bereinigt() {
    for (auto it = zelle.begin(); it != zelle.end();) {
        if (index.count(*it)) ++it;
        else it = zelle.erase(it);
    }
}

bool Klumpen::enthaelt(const std::string& n) const { return zelle.count(n) > 0; }

void verklumpe(const std::string& wunschName, grafikArt art) {
    // The size of the cluster is known before it is made: one that would pass the store's bound is
    // refused before its name is taken.
    std::size_t anzahl = 0;
    for (const auto& [n, a] : index) anzahl += a == art;
    if (!speicherReichtFuer(klumpenBytes(anzahl))) return;
    std::string k = taufname(wunschName, grafikArt::klumpen);
    std::set<std::string> zellen;
    for (const auto& n : verbrauchteNamen) {
        auto e = index.find(n);
        if (e != index.end() && e->second == art) zellen.insert(n);
    }
    if (zellen.empty()) {
        lok = false;
        message = "Keine Objekte vom Typ " + rawValue(art) + ". Der Klumpen " + k + " wurde nicht erzeugt.";
        return;
    }
    einklumpen(Klumpen(k, std::move(zellen)));
    message = "Alle Objekte von Typ " + rawValue(art) + " wurden zum Klumpen " + k + " zusammengefasst.";
}

void bereichereKlumpenUmZelle(const std::string& kln, const std::string& zln) {
    auto teile = gehackterString2Stringfeld(zln);
    if (teile.size() >= 2) {
        for (const auto& t : teile) bereichereKlumpenUmZelle(kln, t);
        return;
    }
    const Klumpen* ziel = klumpenVon(kln);
    if (!ziel) {
        lok = false;
        message = "Bereicherung von Klumpen " + kln + " um " + zln + " war nicht möglich.";
        return;
    }
    if (const Klumpen* quelle = klumpenVon(zln)) {
        Klumpen neu = *ziel;
        neu.zelle.insert(quelle->zelle.begin(), quelle->zelle.end());
        einklumpen(neu);
        message = "Der Klumpen " + zln + " wurde in den Klumpen " + kln + " eingeschmolzen.";
        return;
    }
    if (index.count(zln)) {
        Klumpen neu = *ziel;
        neu.zelle.insert(zln);
        einklumpen(neu);
        message = "Die Zelle(n) " + zln + " befindet sich (nun) im Klumpen " + kln + ".";
    }
}

void beraubeKlumpenUmZelle0(const std::string& kln, const std::string& zln) {
    const Klumpen* ziel = klumpenVon(kln);
    if (!ziel) {
        lok = false;
        message = "Beraubung von Klumpen " + kln + " um " + zln + " war nicht möglich.";
        return;
    }
    if (const Klumpen* quelle = klumpenVon(zln)) {
        Klumpen neu = *ziel;
        for (const auto& z : quelle->zelle) neu.zelle.erase(z);
        einklumpen(neu);
        return;
    }
    // A cell whose object has been deleted since can still be taken out by its name.
    if (index.count(zln) || ziel->enthaelt(zln)) {
        Klumpen neu = *ziel;
        neu.zelle.erase(zln);
        einklumpen(neu);
    }
}

void beraubeKlumpenUmZelle(const std::string& kln, const std::string& zln) {
    for (const auto& t : gehackterString2Stringfeld(zln)) beraubeKlumpenUmZelle0(kln, t);
}

}  // namespace zw
