#pragma once

#include <QApplication>

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "controller/befehle.h"
#include "controller/dateibefehle.h"
#include "controller/einstellungsbefehle.h"
#include "controller/laufbefehle.h"
#include "controller/listenbefehle.h"
#include "controller/viewcontroller.h"
#include "program/katalog.h"
#include "support/fixture.h"
#include "support/qtanwendung.h"

using zw::test::sichereQApp;

// Runs a saved list as a load does, on a fresh state, from line 1 and on from every halt, and says what
// went wrong: a line that failed, or a point whose line stands outside every loop and branch and that the
// run named otherwise or placed elsewhere than the last line naming it says; empty when nothing. It
// leaves the fresh state behind.
inline std::string lauffehler(const std::string& gespeichert) {
    zw::test::frischerZustand();
    if (!zw::ladeText(gespeichert)) return "Die Liste liest sich nicht: " + zw::message;
    zw::programmStarten();
    while (!zw::lok && zw::haltzeile >= 1) zw::programmFortsetzen();
    if (!zw::lok) return zw::message;
    std::map<std::string, std::pair<double, double>> punkte;
    int offen = 0;
    for (int i = 1; i < zw::letzteZeilenNummer(); ++i) {
        const zw::CodeZeile& z = zw::codeFeld[static_cast<std::size_t>(i)];
        const std::optional<zw::Befehl> b = z.befehl();
        if (!b) continue;
        const zw::Steuerrolle rolle = zw::katalogEintrag(*b).steuer.rolle;
        offen += rolle == zw::Steuerrolle::anfang ? 1 : rolle == zw::Steuerrolle::ende ? -1 : 0;
        if (!zw::katalogEintrag(*b).definiertNamen) continue;
        double x = 0, y = 0;
        const bool zahlen = zw::leseZahl(z.altn(), x) && zw::leseZahl(z.ob1(), y);
        for (const std::string& n : zw::gehackterString2Stringfeld(z.neun())) {
            // A line in a block may run any number of times, or none: what it names is not looked at.
            punkte.erase(n);
            if (offen == 0 && *b == zw::Befehl::punktX && zahlen && n != "?") punkte[n] = {x, y};
        }
    }
    for (const auto& [n, xy] : punkte) {
        const auto p = zw::punktListe.find(n);
        if (p == zw::punktListe.end()) return "Kein Punkt " + n + " nach dem Lauf.";
        if (p->second.x != xy.first || p->second.y != xy.second) return "Der Punkt " + n + " steht woanders.";
    }
    return "";
}

// How a refusal of a proposed command tells the user to go on: its menu entry chosen again, then Do it.
inline std::string wiederWaehlen(zw::Befehl code, const std::string& wann = "Danach") {
    return wann + " '" + zw::menueWeg(*zw::vorschlagsEintrag(code)) + "' erneut wählen und 'Tu es!' drücken.";
}
// The hint after a Do it that stored nothing and left the proposal's sentence standing.
inline std::string nichtAusgefuehrt(zw::Befehl code) {
    return "Nicht ausgeführt; die Felder behalten ihre Eingaben.\n" + wiederWaehlen(code, "Nach dem Berichtigen");
}

// A controller on a fresh state (its own state too), with the scripted platform answering its questions; the menu groups
// that work on it are included, so a test drives each action as the window does.
class ControllerTest : public ZwTest {
protected:
    void SetUp() override {
        ZwTest::SetUp();
        frisch();
    }

    // The whole reset again, for a table test that starts each case afresh: the window's own state
    // (edit mode among it) would otherwise carry over from one case to the next.
    void frisch() {
        plattform = zw::test::frischerZustand();
        zw::resetControllerState();
        vc = std::make_unique<zw::ViewController>();
    }

    // The road of one command: propose the code, fill the fields, press Do it.
    void befehl(zw::Befehl code, const std::string& n, const std::string& x, const std::string& y = "",
                const std::string& z = "") {
        vc->vorschlag(code);
        vc->namensFeld = n;
        vc->xWertFeld = x;
        vc->yWertFeld = y;
        vc->zWertFeld = z;
        vc->tuEsA();
    }
    void punkt(const std::string& n, const std::string& x, const std::string& y) {
        befehl(zw::Befehl::punktX, n, x, y);
    }

    // The run, on from every halt to the end line.
    void bisZumEnde() {
        zw::execB(*vc);
        while (zw::haltzeile >= 1) zw::weiterB(*vc);
    }
    // What the list saved now does when it is loaded and run (lauffehler()): empty when it runs to its end
    // and names and places every point as its line does. The state of the case is gone afterwards.
    std::string gespeichertLaeuft() {
        const auto [gut, text] = zw::programmText();
        if (!gut) return text;
        const std::string fehler = lauffehler(text);
        plattform.reset();
        return fehler;
    }

    // The message texts of the questions asked so far.
    std::string letzteFrage() const {
        return plattform->gestellt.empty() ? std::string() : plattform->gestellt.back().nachricht;
    }

    std::unique_ptr<zw::ViewController> vc;
};
