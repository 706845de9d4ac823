#pragma once

#include <QApplication>

#include <string>

#include "controller/befehle.h"
#include "controller/dateibefehle.h"
#include "controller/einstellungsbefehle.h"
#include "controller/laufbefehle.h"
#include "controller/listenbefehle.h"
#include "controller/viewcontroller.h"
#include "support/fixture.h"
#include "support/qtanwendung.h"

using zw::test::sichereQApp;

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

    // The message texts of the questions asked so far.
    std::string letzteFrage() const {
        return plattform->gestellt.empty() ? std::string() : plattform->gestellt.back().nachricht;
    }

    std::unique_ptr<zw::ViewController> vc;
};
