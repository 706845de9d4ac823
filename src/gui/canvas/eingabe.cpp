#include "canvas/polygrafik.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <optional>

#include "describe/ansicht.h"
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
#include "store/register.h"
#include "store/state.h"

// What the canvas does with the wheel, the mouse, its keys and its buttons.
namespace zw {

namespace {

const char* const titelBereit = "Punkt!";
const char* const titelUndo = "undo";
const char* const titelBack = "back";

// The wheel: one notch is this much angle delta; a notch without keys narrows or widens the box by
// this much on every side, down to a box this wide at the narrowest.
constexpr double radRaste = 120.0;
constexpr double zoomSchritt = 0.1;
constexpr double engsteBox = 0.4;
// The bounds of the label size and of an object's line width that the wheel keeps to.
constexpr double kleinsteSchrift = 8;
constexpr double groessteSchrift = 48;
constexpr int breitesteLinie = 48;
// One press of a label button moves the name this many view points.
constexpr int namenSchritt = 2;
// One press of an arrow key moves the box by this share of its width.
constexpr double pfeilAnteil = 0.1;

// A mouse coordinate text as a number: a value that counts as zero becomes exactly 0, so "-0.00" never
// reaches a program line.
double mausWert(const std::string& text) {
    double v = 0;
    if (!leseZahl(text, v)) v = 0;
    if (istNull(v)) v = 0;
    return v;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Keys, wheel and mouse

void PolyGrafik::flagsChanged(Qt::KeyboardModifiers f) {
    tasten_.shift = f.testFlag(Qt::ShiftModifier);
    tasten_.alt = f.testFlag(Qt::AltModifier);
#ifdef Q_OS_MACOS
    // Qt reports the Command key as Control and the Control key as Meta there.
    tasten_.control = f.testFlag(Qt::MetaModifier);
    tasten_.command = f.testFlag(Qt::ControlModifier);
#else
    tasten_.control = f.testFlag(Qt::ControlModifier);
    tasten_.command = f.testFlag(Qt::MetaModifier);
#endif
}

void PolyGrafik::keyPressEvent(QKeyEvent* e) {
    flagsChanged(e->modifiers());
    // The arrow keys move the view as the wheel does with Control or Alt held: window managers
    // commonly take Alt with the wheel for themselves, but leave a window its arrow keys. A step is a
    // share of the width, so it moves the picture alike at every zoom.
    const double schritt = (xmax - xmin) * pfeilAnteil;
    switch (e->key()) {
        case Qt::Key_Left: horiShift(-schritt); break;
        case Qt::Key_Right: horiShift(schritt); break;
        case Qt::Key_Up: vertiShift(schritt); break;
        case Qt::Key_Down: vertiShift(-schritt); break;
        default: e->ignore(); return;
    }
    e->accept();
    klarSchiff();
}

void PolyGrafik::keyReleaseEvent(QKeyEvent* e) {
    flagsChanged(e->modifiers());
    e->ignore();
}

void PolyGrafik::wheelEvent(QWheelEvent* e) {
    e->accept();
    flagsChanged(e->modifiers());
    // One notch of a wheel is one unit of delta. The X11 backend delivers Alt+wheel as a horizontal
    // delta; a touchpad sends events with no delta at all at the start and end of a gesture, which
    // must not zoom.
    QPoint delta = e->angleDelta();
    double d;
    if (delta.y() != 0)
        d = delta.y() / radRaste;
    else if (delta.x() != 0 && tasten_.alt)
        d = delta.x() / radRaste;
    else
        return;
    yValue = d;
    const Tasten& t = tasten_;
    if (t.control)
        horiShift(d);
    else if (t.alt && !t.command)
        vertiShift(d);
    else if (t.command && t.alt)
        linienBreite(d);
    else if (t.command)
        fontSize(d);
    else
        zoom(d < 0 ? zoomSchritt : -zoomSchritt);
    klarSchiff();
}

void PolyGrafik::mousePressEvent(QMouseEvent* e) {
    // The left press is taken so that its drag events come here.
    e->accept();
    if (e->button() == Qt::RightButton) rightMouseDown();
}

void PolyGrafik::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    // The widget may show the view smaller: its pixels are scaled back into view points.
    const double k = massstab();
    QPointF p(e->position().x() / k, ansichtHoehe - e->position().y() / k);
    if (e->buttons() & Qt::LeftButton)
        mouseDragged(p);
    else if (e->buttons() & Qt::RightButton)
        rightMouseDragged(p);
}

void PolyGrafik::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

void PolyGrafik::mouseDragged(const QPointF& p) {
    mausposition = {originalX(p.x()), originalY(p.y())};
    if (mausfeld) mausfeld->setText(q("(" + mausposition.x + ", " + mausposition.y + ")"));
    berichtet_ = false;
    angebotBeenden();
}

void PolyGrafik::rightMouseDragged(const QPointF& p) {
    if (traegerFeld) traegerFeld->setText(q(punktName(originalXw(p.x()), originalYw(p.y()))));
    angebotBeenden();
}

void PolyGrafik::rightMouseDown() {
    angebotBeenden();
    leereTraeger();
    if (mausfeld) mausfeld->clear();
}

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

std::string PolyGrafik::traeger() const { return traegerFeld ? traegerFeld->text().toStdString() : std::string(); }

void PolyGrafik::leereTraeger() {
    if (traegerFeld) traegerFeld->clear();
}

void PolyGrafik::zeigeMaus(const std::string& text) {
    berichtet_ = true;
    if (!mausfeld) return;
    QString t = q(text);
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    mausfeld->setText(t);
}

// ---------------------------------------------------------------------------------------------------
// Operations of the scroll handler

void PolyGrafik::zoom(double wert) {
    if (wert == 0) return;
    if (wert > 0 && !(xmax - xmin > engsteBox)) return;
    xmin += wert;
    xmax -= wert;
    ymin += wert;
    ymax -= wert;
    aktualisieren();
}

void PolyGrafik::horiShift(double st) {
    xmin += st;
    xmax += st;
}

void PolyGrafik::vertiShift(double st) {
    ymin += st;
    ymax += st;
}

void PolyGrafik::fontSize(double st) {
    if (st < 0 && fontsize < groessteSchrift)
        fontsize += 1;
    else if (st > 0 && fontsize > kleinsteSchrift)
        fontsize -= 1;
}

void PolyGrafik::linienBreite(double st) {
    auto a = attrListe.find(traeger());
    if (a == attrListe.end()) return;
    attrListe.aendern(a, [&](Attribut& attribut) {
        int& w = attribut.linienBreite;
        if (st > 0 && w > 1)
            w -= 1;
        else if (st < 0 && w < breitesteLinie)
            w += 1;
        return 0;
    });
}

void PolyGrafik::klarSchiff() {
    aktualisieren();
    if (mausfeld) mausfeld->clear();
    angebotBeenden();
    update();
}

// ---------------------------------------------------------------------------------------------------
// View commands

void PolyGrafik::aktualisieren() { aktualisiereGitternetz(); }

void PolyGrafik::standardB() {
    xmin = -4;
    xmax = 4;
    ymin = -4;
    ymax = 4;
    aktualisieren();
    update();
}

void PolyGrafik::allePunkteFangB() {
    std::tie(xmin, xmax, ymin, ymax) = extremeWerte();
    aktualisieren();
    update();
}

void PolyGrafik::achsenAendern() {
    achsenkreuzSichtbar = !achsenkreuzSichtbar;
    update();
}

void PolyGrafik::rasterAendern() {
    // The flag first: the grid is built only while it is shown.
    gitterpunkteSichtbar = !gitterpunkteSichtbar;
    aktualisiereGitternetz();
    update();
}

void PolyGrafik::buchstabenPos(int dx, int dy) {
    auto a = attrListe.find(traeger());
    if (a == attrListe.end()) return;
    attrListe.aendern(a, [&](Attribut& attribut) {
        attribut.xVersatz += dx;
        attribut.yVersatz += dy;
        return 0;
    });
    update();
}

void PolyGrafik::punktLinksB() { buchstabenPos(-namenSchritt, 0); }
void PolyGrafik::punktRechtsB() { buchstabenPos(namenSchritt, 0); }
void PolyGrafik::punktHochB() { buchstabenPos(0, namenSchritt); }
void PolyGrafik::punktTiefB() { buchstabenPos(0, -namenSchritt); }

// ---------------------------------------------------------------------------------------------------
// Point placement by mouse

void PolyGrafik::punktSetzen() {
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
    if (istGerade(t) || istKreis(t) || istStrecke(t) || istDreieck(t) || istStrahl(t) || istPolygon(t)) {
        punktPlatzieren(t);
        leereTraeger();
    } else if (!istPunkt(t)) {
        punktFreiwahl();
    } else {
        punktVersetzen(t);
        leereTraeger();
    }
}

// Runs a new point line and, when it succeeds, appends it to the list with one step of undo; a line
// that fails, or finds the list full, is not stored and the user sees why.
void PolyGrafik::neuePunktzeile(const CodeZeile& zeile, const std::string& anzeige) {
    if (zeileAusfuehrenUndAnhaengen(zeile, true) != Anhang::gespeichert) {
        zeigeMaus(message);
        piep();
        return;
    }
    zeigeMaus(anzeige);
    nachAenderung(true, neueZeilenNr - 1, false);
}

void PolyGrafik::punktFreiwahl() {
    std::string name = taufname(traeger(), grafikArt::punkt);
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
            auto figur = liste.find(o);
            if (figur == liste.end()) return std::nullopt;
            return lotFussAuf(x, y, figur->second);
        });
    if (!fuss) {
        // A figure without a nearest place to the mouse (a segment shrunk to a point, say) takes none.
        ablehnen("Auf " + o + " lässt sich an dieser Stelle kein Punkt setzen.");
        zeigeMaus(message);
        piep();
        return;
    }
    std::string name = empfohlenerName(grafikArt::punkt);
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
    if (!lok) {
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
