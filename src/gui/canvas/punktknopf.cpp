#include "canvas/polygrafik.h"

#include <optional>

#include "kernel/projektion.h"
#include "model/numerik.h"
#include "model/state.h"
#include "model/zahltext.h"
#include "platform/platform.h"
#include "program/listenaenderung.h"
#include "program/state.h"
#include "program/zeilen.h"
#include "store/arten.h"
#include "store/namen.h"
#include "store/state.h"

// The point button: it places a point where the mouse was last dragged (free, or at the nearest place
// of the figure named in the canvas's name field), moves a point of a point line there, and takes its
// last change back.
namespace zw {

namespace {

const char* const titelBereit = "Punkt!";
const char* const titelUndo = "undo";
const char* const titelBack = "back";

// A mouse coordinate text as a number: a value that counts as zero becomes exactly 0, so "-0.00" never
// reaches a program line.
double mausWert(const std::string& text) {
    double v = 0;
    if (!leseZahl(text, v)) v = 0;
    if (istNull(v)) v = 0;
    return v;
}

}  // namespace

void PolyGrafik::angebotBeenden() {
    rueckschrittVergessen();
    knopfNachStand();
}

void PolyGrafik::knopfNachStand() {
    if (!punktButton) return;
    const char* titel = titelBereit;
    switch (angebotenerRueckschritt()) {
        case Rueckschritt::Art::angehaengt: titel = titelUndo; break;
        case Rueckschritt::Art::ersetzt: titel = titelBack; break;
        case Rueckschritt::Art::keiner: break;
    }
    const QString neu = QString::fromUtf8(titel);
    if (punktButton->text() != neu) punktButton->setText(neu);
}

void PolyGrafik::zeigeMaus(const std::string& text) {
    berichtet_ = true;
    if (!mausfeld) return;
    QString t = QString::fromStdString(text);
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    mausfeld->setText(t);
}

void PolyGrafik::punktSetzen() {
    // The drawing still shows the list before a change that did not run: a point placed on it could
    // name a figure the list no longer defines, and a moved point would run a list the user has not run.
    if (zeichnungZeigtAeltereListe()) {
        wartetAufLauf(zeichnung(), true);
        return;
    }
    if (angebotenerRueckschritt() != Rueckschritt::Art::keiner) {
        const Rueckschritt r = zuruecknehmen();
        if (r.art == Rueckschritt::Art::angehaengt) {
            if (mausfeld) mausfeld->clear();
            berichtet_ = false;
        } else if (r.art == Rueckschritt::Art::ersetzt) {
            zeigeMaus(r.vorher.neun());
            laufMelden();
        }
        nachAenderung(r.art != Rueckschritt::Art::keiner, r.zeile, r.art == Rueckschritt::Art::ersetzt);
        return;
    }
    std::string t = traeger();
    const std::optional<grafikArt> art = artVon(t);
    const bool versetzen = !(art && hatLotFuss(*art)) && istPunkt(t);
    // A new point goes behind the list, so its name must be free at the list's end. Where the store is
    // not the list's run (a halt, a failing line, a load without a run, deleted objects), the lines yet to
    // run may give the recommended names too, and the run would then name the point otherwise. A move
    // rewrites its line and runs the list, whatever the drawing showed.
    if (!versetzen && (warteAufStart || !zeichnungZeigtListe())) {
        wartetAufLauf(warteAufStart ? Zeichnung{Zeichnungsstand::geladen, 0, 0} : zeichnung(), false);
        return;
    }
    if (art && hatLotFuss(*art)) {
        punktPlatzieren(t);
        leereTraeger();
    } else if (!istPunkt(t)) {
        punktFreiwahl();
    } else {
        punktVersetzen(t);
        leereTraeger();
    }
}

void PolyGrafik::wartetAufLauf(const Zeichnung& z, bool nurAufforderung) {
    // The run refuses a list with a block open: the line that closes its last block runs it.
    if (!offeneBloecke().empty()) {
        const std::string weg = zeichnungsGrund(z) + " " + wegZumLauf(z) + ".";
        zeigeMaus(weg);
        piep();
        frage(Frage{weg, "", {"ok"}});
        return;
    }
    zeigeMaus(nurAufforderung ? std::string(zuerstStarten) : zeichnungsGrund(z));
    piep();
    frage(Frage{zuerstStarten, "", {"ok"}});
}

// Runs a new point line and, when it succeeds, appends it to the list with one step of undo; a line
// that fails, or finds the list full, is not stored and the user sees why.
void PolyGrafik::neuePunktzeile(const CodeZeile& zeile, const std::string& anzeige) {
    if (zeileAusfuehrenUndAnhaengen(zeile, true) != Anhang::gespeichert) {
        zeigeMaus(message);
        piep();
        return;
    }
    // In a part the run skips, the line is only entered and nothing is drawn: the status line says so, as
    // the window's hint does below the line's sentence.
    zeigeMaus(lok && leerlauf ? anzeige + ". " + message : anzeige);
    nachAenderung(true, neueZeilenNr - 1, false);
}

// A new point takes no name that a line of the list gives, though the store may not hold it (an object
// deleted or renamed since, or made by a line switched off): once that line runs again, the run would give
// the point or that line's object another name than the list shows.
void PolyGrafik::punktFreiwahl() {
    std::string name = taufname(traeger(), grafikArt::punkt, listenNamen());
    std::string x = auswertbarerText(mausWert(mausposition.x));
    std::string y = auswertbarerText(mausWert(mausposition.y));
    neuePunktzeile(CodeZeile(Befehl::punktX, {name, x, y, ""}, {0, 0, 0}), name + "(" + x + ";" + y + ")");
}

void PolyGrafik::punktPlatzieren(const std::string& o) {
    lok = true;
    double x = mausWert(mausposition.x);
    double y = mausWert(mausposition.y);
    std::optional<Vektor> fuss;
    auto art = index.find(o);
    if (art != index.end())
        fuss = mitListe(art->second, [&](const auto& liste) -> std::optional<Vektor> {
            if constexpr (mitLotFuss<typename std::decay_t<decltype(liste)>::mapped_type>) {
                auto figur = liste.find(o);
                if (figur != liste.end()) return lotFussAuf(x, y, figur->second);
            }
            return std::nullopt;
        });
    if (!fuss) {
        // A figure without a nearest place to the mouse (a segment shrunk to a point, say) takes none.
        ablehnen("Auf " + o + " lässt sich an dieser Stelle kein Punkt setzen.");
        zeigeMaus(message);
        piep();
        return;
    }
    std::string name = empfohlenerName(grafikArt::punkt, listenNamen());
    neuePunktzeile(CodeZeile(Befehl::punktX, {name, auswertbarerText(fuss->x1), auswertbarerText(fuss->x2), ""},
                             {0, 0, 0}),
                   name + " auf " + o);
}

void PolyGrafik::punktVersetzen(const std::string& pn) {
    // Only a point of a point line can move; one made by any other line stays where it is.
    const int n = zeilenNummer(pn);
    if (n < 1) return;
    std::string x = auswertbarerText(mausWert(mausposition.x));
    std::string y = auswertbarerText(mausWert(mausposition.y));
    if (!zeileErsetzenUndNeuLaufen(n, CodeZeile(Befehl::punktX, {pn, x, y, ""}, {0, 0, 0}))) return;
    zeigeMaus(pn + "(" + x + ";" + y + ")");
    laufMelden();
    nachAenderung(true, n, true);
}

void PolyGrafik::laufMelden() {
    // A halt is no fault: the report of the move stays, and the window's hint says where the run waits.
    if (!lok && haltzeile == 0) {
        // The run stopped early: the objects after the failing line are missing, and the user sees why.
        zeigeMaus(message);
        piep();
    }
}

void PolyGrafik::nachAenderung(bool geaendert, int zeile, bool gelaufen) {
    knopfNachStand();
    leereTraeger();
    update();
    if (geaendert) emit konstruktionGeaendert(zeile, gelaufen);
}

void PolyGrafik::berichtVergessen() {
    if (!berichtet_) return;
    berichtet_ = false;
    if (mausfeld) mausfeld->clear();
}

}  // namespace zw
