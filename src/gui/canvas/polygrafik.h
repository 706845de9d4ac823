#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <map>
#include <string>
#include <utility>

#include "canvas/bildvorrat.h"
#include "canvas/maler.h"
#include "canvas/szene.h"
#include "canvas/szenenbau.h"
#include "program/codezeile.h"

class QPainter;

namespace zw {

struct Zeichnung;

// The drawing canvas: shows every visible object of the store in the visible world box, and turns the
// scroll wheel, mouse drags and its buttons into changes of the view and into points placed, moved or
// picked by mouse. It keeps no objects of its own; everything it shows is read anew on each pass.
//
// A pass builds the scene from the store (szenenbau.h) and replays it (maler.h); the input handlers
// stand in eingabe.cpp, the point button in punktknopf.cpp.
//
// The window creates the controls and connects them to the outlets below; an outlet left empty is
// passed over. The view is 800 x 800 view points; the widget is a square of any side that shows it
// scaled (smaller on a small screen), and the mouse positions are scaled back into view points.
class PolyGrafik : public QWidget {
    Q_OBJECT
public:
    explicit PolyGrafik(QWidget* parent = nullptr);
    ~PolyGrafik() override;

    // Outlets, connected by the window.
    QPointer<QLineEdit> mausfeld;      // status line of the canvas
    QPointer<QLineEdit> xminL;         // read-outs of the box
    QPointer<QLineEdit> yminL;
    QPointer<QLineEdit> breiteL;
    QPointer<QLineEdit> traegerFeld;   // the canvas's name field
    QPointer<QAbstractButton> punktButton;

    // The notches of the last wheel event with a delta (negative: turned towards the user).
    double yValue = 0;

    // The world position of the last left drag, as the number texts it was read out as; "0" before
    // the first drag. The point button places or moves there.
    struct Mausposition {
        std::string x = "0";
        std::string y = "0";
    };
    Mausposition mausposition;

    // One drawing pass onto any painter whose device is the 800 x 800 view (a widget or an image).
    void zeichne(QPainter& maler, const QRectF& bereich);

    // How a pass draws figures: smooth (antialiased, the default) or stepped. A stepped pass, and a
    // pass onto a device that is no raster image or widget, draws straight onto the painter.
    void setzeKantenglaettung(bool an);
    // Into how many horizontal bands a smooth pass on a raster device is split, the bands drawn side
    // by side on helper threads and then put together; 0 (the default) chooses by the machine's cores.
    void setzeStreifen(int anzahl);
    int streifen() const;
    // The threads drawing at once, the caller's own included.
    int zeichenFaeden() const;
    // The two visible ends (world) of each line the last pass drew, by name.
    const std::map<std::string, std::pair<Vektor, Vektor>>& rahmenListe() const { return bau_.rahmenListe(); }

    QSize sizeHint() const override { return size(); }
    // The side of the widget in pixels, and view points to one pixel (below 1 on a small screen).
    void setzeSeite(int seite);
    double massstab() const { return width() / double(leinwandSeite); }

    // Operations of the scroll handler.
    void zoom(double wert);
    void horiShift(double st);
    void vertiShift(double st);
    void fontSize(double st);
    void linienBreite(double st);
    void klarSchiff();

    void buchstabenPos(int dx, int dy);
    void aktualisieren();

    // Point placement by mouse. Each writes its point line through the list's shared change
    // (program/listenaenderung.h), which keeps the one step of undo the button offers.
    void punktFreiwahl();
    void punktPlatzieren(const std::string& o);
    void punktVersetzen(const std::string& pn);
    // The point button's title follows the undo step on offer: "undo", "back" or "Punkt!". The window
    // calls it after every action of its own, which may have ended the offer.
    void knopfNachStand();
    // The construction changed by another way than the point button (a line entered, a run, a new
    // start, a load): a report of the button's last action in the status line spoke of the one before
    // and goes; the mouse position shown there stays true and stays.
    void berichtVergessen();

signals:
    // The point button changed the construction: it placed, moved or took back a point. zeile is the
    // program line it wrote, took back or put back; gelaufen tells that the whole list ran again (a
    // move and its "back"), so that lok and message hold what that run ended with.
    void konstruktionGeaendert(int zeile, bool gelaufen);

public slots:
    void standardB();
    void allePunkteFangB();
    void achsenAendern();
    void rasterAendern();
    void punktLinksB();
    void punktRechtsB();
    void punktHochB();
    void punktTiefB();
    void punktSetzen();

protected:
    void paintEvent(QPaintEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* ziel, QEvent* e) override;

private:
    void flagsChanged(Qt::KeyboardModifiers f);
    void mouseDragged(const QPointF& p);
    void rightMouseDragged(const QPointF& p);
    void rightMouseDown();
    void angebotBeenden();
    std::string traeger() const;
    void leereTraeger();
    void zeigeMaus(const std::string& text);
    void neuePunktzeile(const CodeZeile& zeile, const std::string& anzeige);
    // The button does nothing until the list has run: the beep and the alert that asks for the run, and
    // the status line with the sentence of the drawing z (or, with nurAufforderung, the alert's). While a
    // block is open, which keeps the list from running, both name the block to close instead.
    void wartetAufLauf(const Zeichnung& z, bool nurAufforderung);
    // A run the button started shows its failure in the status line, with a beep.
    void laufMelden();
    // After a press: the title, the emptied name field, the redraw, and the signal when it changed
    // the construction.
    void nachAenderung(bool geaendert, int zeile = 0, bool gelaufen = false);

    // The modifier keys as last reported to the canvas; the wheel reads them.
    struct Tasten {
        bool shift = false;
        bool control = false;
        bool alt = false;
        bool command = false;
    };
    Tasten tasten_;
    bool berichtet_ = false;  // the status line reports what the button did, not the mouse position

    bool glatt_ = true;
    int streifen_ = 0;
    Szene szene_;  // the steps of the last pass, kept for their storage
    Szenenbau bau_;
    Bildvorrat bilder_;
    Maler maler_;
};

}  // namespace zw
