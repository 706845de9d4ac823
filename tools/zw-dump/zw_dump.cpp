// zw-dump FILE: loads a construction text as the load command does, runs it as the run command does
// and prints the program's sentences, the outcome and every registered object, one per line.
#include <iostream>
#include <string>

#include "model/eigenesbudget.h"
#include "zirkelwerk.h"

namespace {

using namespace zw;

std::string ohneUmbrueche(const std::string& s) {
    std::string aus;
    for (char c : s) {
        if (c == '\n')
            aus += "\\n";
        else
            aus += c;
    }
    return aus;
}

std::string felder(const std::string& name, grafikArt art) {
    std::string t;
    auto zahl = [&](double v) { t += "\t" + kurzText(v); };
    auto text = [&](const std::string& s) { t += "\t" + s; };
    switch (art) {
        case grafikArt::punkt:
            if (auto it = punktListe.find(name); it != punktListe.end()) { zahl(it->second.x); zahl(it->second.y); }
            break;
        case grafikArt::gerade:
            if (auto it = geradenListe.find(name); it != geradenListe.end()) {
                zahl(it->second.a); zahl(it->second.b); zahl(it->second.c);
            }
            break;
        case grafikArt::strecke:
            if (auto it = streckenListe.find(name); it != streckenListe.end()) { text(it->second.von); text(it->second.bis); }
            break;
        case grafikArt::strahl:
            if (auto it = strahlListe.find(name); it != strahlListe.end()) { text(it->second.von); text(it->second.durch); }
            break;
        case grafikArt::kreis:
            if (auto it = kreisListe.find(name); it != kreisListe.end()) {
                text(it->second.zentrum); zahl(it->second.radius);
                zahl(it->second.startWinkel); zahl(it->second.endWinkel);
            }
            break;
        case grafikArt::dreieck:
            if (auto it = dreieckListe.find(name); it != dreieckListe.end()) {
                text(it->second.eck1); text(it->second.eck2); text(it->second.eck3);
            }
            break;
        case grafikArt::polygon:
            if (auto it = polygonListe.find(name); it != polygonListe.end())
                for (const auto& e : it->second.ecken) text(e);
            break;
        case grafikArt::klumpen:
            if (auto it = klumpenListe.find(name); it != klumpenListe.end())
                for (const auto& z : it->second.zelle) text(z);
            break;
        case grafikArt::formel:
            if (auto it = formelListe.find(name); it != formelListe.end()) {
                t += "\t" + std::to_string(rawValue(it->second.art));
                // A formula that cannot be evaluated has no value: a 0 would read as one.
                const auto [ok, v] = auswertungsErgebnis(it->second);
                if (ok)
                    zahl(v);
                else
                    text(arbeitAufgebraucht() ? nichtAusgewertet : "nicht auswertbar");
            }
            break;
        case grafikArt::folge:
            if (auto it = zahlfolgenListe.find(name); it != zahlfolgenListe.end())
                for (const Genau& g : it->second.glieder) zahl(grob(g));
            break;
        case grafikArt::abbildung:
            if (auto it = abbildungListe.find(name); it != abbildungListe.end()) {
                text(rawValue(it->second.art)); text(it->second.s1); text(it->second.s2); text(it->second.fpn);
            }
            break;
    }
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Aufruf: zw-dump DATEI\n";
        return 2;
    }
    std::string inhalt;
    // Read as the load command reads a list file: whole, and only as UTF-8 text.
    if (!leseDatei(argv[1], inhalt) || !istUtf8(inhalt)) {
        std::cerr << "zw-dump: Die Datei " << argv[1] << " kann nicht als UTF-8-Text gelesen werden.\n";
        return 2;
    }
    freienSpeicherBehalten();
    resetAll();
    if (!ladeText(inhalt)) {
        std::cerr << "zw-dump: " << message << "\n";
        return 2;
    }
    // The run writes the file paths of nothing, but keep stray output of the core off the dump.
    std::streambuf* alt = std::cout.rdbuf(std::cerr.rdbuf());
    programmStarten();
    const bool ergebnis = lok;
    const std::string meldung = message;
    std::cout.rdbuf(alt);

    std::string aus;
    for (int i = 1; i < programmZeilen && !codeFeld[i].ist(Befehl::endzeile); ++i)
        aus += "zeile\t" + std::to_string(i) + "\t" + codeFeld[i].code2Text() + "\n";
    aus += std::string("lok\t") + (ergebnis ? "true" : "false") + "\n";
    aus += "message\t" + ohneUmbrueche(meldung) + "\n";
    {
        // The values of formulas naming long formulas many levels deep: the whole listing has one budget.
        EigenesBudget budget;
        for (const auto& [name, art] : index) aus += name + "\t" + rawValue(art) + felder(name, art) + "\n";
    }
    std::cout << aus;
    return 0;
}
