#include "controller/bauer.h"

#include "controller/befehle.h"
#include "controller/viewcontroller.h"
#include "model/utf8.h"
#include "platform/platform.h"
#include "program/codezeile.h"
#include "program/descriptions/saetze.h"
#include "program/katalog.h"
#include "store/namen.h"

namespace zw {

namespace {

// The name check has shown its one alert: each channel puts its own words, why the name was refused and
// the way on into the hint, and a second alert would only repeat the first.
void meldeAbgelehntenNamen(ViewController& vc, Kanal k) {
    const std::string n = vc.liesName();
    // The reason of an empty :N follows as the name check's; the first line need not repeat it.
    const std::string satz =
        n.empty() ? nichtAusgefuehrtSatz : "Der Name " + zitat(n) + " kann hier nicht verwendet werden.";
    switch (k) {
        case Kanal::keiner: vc.nameAbgelehnt(nichtAusgefuehrtSatz, false); break;
        case Kanal::fehlermeldung: vc.fehlermeldung(); break;
        case Kanal::eingabefehler: vc.nameAbgelehnt(eingabeFehlerhaft); break;
        case Kanal::piep: vc.nameAbgelehnt(nichtAusgefuehrtSatz); break;
        case Kanal::hinweis:
        case Kanal::warnung: vc.nameAbgelehnt(satz, false); break;
        case Kanal::botschaft:
            vc.botschaft(satz + "\n" + vc.wieWeiter());
            vc.fehlermeldung();
            break;
    }
}

}  // namespace

namespace {

// The layout of a code, or nullptr for a code whose line takes nothing from the fields.
const Feldbelegung* belegung(Befehl code) {
    const Feldbelegung& f = katalogEintrag(code).felder;
    return f.hatFelder ? &f : nullptr;
}

// The translation's :Z only carries a text back into an edited line; its builder does not read it.
bool liestZ(const Feldbelegung& f) { return f.z != Operand::keiner && !f.zNurZurueck; }

}  // namespace

CodeZeile belegteZeile(Befehl code, const std::string& n, const std::string& x, const std::string& y,
                       const std::string& z, const std::string& w) {
    CodeZeile zeile(code);
    const Feldbelegung* f = belegung(code);
    if (f == nullptr) return zeile;
    auto setze = [&](Operand o, const std::string& text) {
        if (o != Operand::keiner) zeile.ziel[static_cast<std::size_t>(o)] = text;
    };
    setze(f->n, n);
    setze(f->x, x);
    setze(f->y, y);
    if (liestZ(*f)) setze(f->z, z);
    if (f->wIstAnzahl) zeile.ziel[static_cast<std::size_t>(Operand::neun)] = w;
    return zeile;
}

CodeZeile vorschlagsVorlage(Befehl code) { return belegteZeile(code, ":N", ":X", ":Y", ":Z", ":W"); }

namespace {

// What a field means where the sentence alone does not say all of it: the spiral, parabola and ellipse
// keep :W as the line's first number, which the sentence shows in its place.
struct Feldbedeutung {
    Befehl code;
    const char* feld;
    const char* bedeutung;
};
constexpr Feldbedeutung feldbedeutungen[] = {
    {Befehl::spiralPunktKlumpenPrep, ":W", "Winkelabstand der Spiralpunkte in Grad"},
    {Befehl::parabelPrep, ":W", "Dichte, der Abstand der Schritte längs der Achse (größer als 0)"},
    {Befehl::ellipsePrep, ":W", "Abstand zwischen Brennpunkt und Hauptscheitel"},
};

}  // namespace

std::string vorschlagsHinweis(Befehl code) {
    const Feldbelegung* f = belegung(code);
    // A field that gives the line's first number stands where the sentence shows that number: a 0.0
    // there would read like a value already chosen.
    const CodeZeile vorlage = vorschlagsVorlage(code);
    std::string hinweis = f != nullptr && f->wIstR1 ? code2Text(vorlage, ":W") : vorlage.code2Text();
    if (f == nullptr) return hinweis;
    const std::pair<const char*, bool> gelesen[] = {
        {":N", f->n != Operand::keiner}, {":X", f->x != Operand::keiner}, {":Y", f->y != Operand::keiner},
        {":Z", liestZ(*f)},              {":W", f->wIstR1 || f->wIstAnzahl}};
    const std::string satz = hinweis;
    for (const auto& [feld, liest] : gelesen) {
        if (!liest) continue;
        const char* bedeutung = nullptr;
        for (const auto& b : feldbedeutungen)
            if (b.code == code && std::string(b.feld) == feld) bedeutung = b.bedeutung;
        if (bedeutung == nullptr && satz.find(feld) != std::string::npos) continue;
        hinweis += "\n" + std::string(feld) + ": " + (bedeutung ? bedeutung : "Zahl");
    }
    return hinweis;
}

Werte liesWerte(ViewController& vc, Befehl code) {
    Werte w;
    const Feldbelegung* f = belegung(code);
    if (f == nullptr) return w;
    const bool mitX = f->x != Operand::keiner;
    const bool mitY = f->y != Operand::keiner;
    const bool mitZ = liestZ(*f);
    if (mitX && mitY && mitZ) {
        std::tie(w.x, w.y, w.z) = vc.liesXYZ();
    } else if (mitX && mitY) {
        std::tie(w.x, w.y) = vc.liesXY();
    } else {
        if (mitX) w.x = vc.liesXString();
        if (mitY) w.y = vc.liesYString();
        if (mitZ) w.z = vc.liesZString();
    }
    return w;
}

void baueNachPlan(ViewController& vc, const Bauplan& b) {
    const Feldbelegung* f = belegung(b.code);
    const bool mitN = f != nullptr && f->n != Operand::keiner;
    bool ok = true;
    std::string n;
    Werte w;
    auto liesN = [&] {
        if (!mitN) return;
        if (b.pruefung == NamensPruefung::art) {
            auto r = vc.liesName2(b.art);
            ok = r.first;
            n = r.second;
        } else if (b.pruefung == NamensPruefung::frei) {
            n = vc.liesName();
        }
    };
    if (b.xZuerst) {
        w = liesWerte(vc, b.code);
        liesN();
    } else {
        liesN();
        w = liesWerte(vc, b.code);
    }
    if (!ok) {
        meldeAbgelehntenNamen(vc, b.kanal);
        return;
    }
    CodeZeile zeile = belegteZeile(b.code, n, w.x, w.y, w.z);
    if (f != nullptr && f->wIstR1) zeile.nummer[0] = vc.liesWDouble();
    vc.codeBearb(zeile);
}

Bauweise plan(const char* name, NamensPruefung pruefung, grafikArt art, Kanal kanal, bool xZuerst) {
    return {name, [=](ViewController& vc, Befehl code) { baueNachPlan(vc, Bauplan{code, name, pruefung, art, kanal, xZuerst}); }};
}

Bauweise rechnung(const char* name, bool frage, bool mitPiep) {
    return {name, [=](ViewController& vc, Befehl code) { baueRechnung(vc, Rechenplan{code, name, frage, mitPiep}); }};
}

Bauweise eigen(const char* name, Bauer bauer) {
    return {name, [bauer = std::move(bauer)](ViewController& vc, Befehl) { bauer(vc); }};
}

std::string bauerName(Befehl code) {
    const MenueEintrag* e = vorschlagsEintrag(code);
    return e ? e->bauweise.name : "";
}

}  // namespace zw
