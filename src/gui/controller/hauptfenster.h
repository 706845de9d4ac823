#pragma once

#include <QMainWindow>

#include <functional>

#include "controller/viewcontroller.h"

class QLineEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QCloseEvent;
class QShowEvent;

namespace zw {

struct MenueEintrag;
class PolyGrafik;

// The main window: the menus built from the table of menu entries, the input fields :N, :X, :Y, :Z,
// :W, the hint, list and info fields, the mode switches, the decimals slider, the line-number field
// and the canvas. Every action copies the widgets into the controller, runs the controller's
// operation and shows the controller's fields again.
class Hauptfenster : public QMainWindow {
    Q_OBJECT
public:
    explicit Hauptfenster(QWidget* parent = nullptr);
    ~Hauptfenster() override;

    QWidget* leinwand() const;
    ViewController& controller() { return vc_; }

    // Lays the window out for a screen whose free area is `verfuegbar`: on a screen smaller than the
    // full layout the canvas (still square) and the input area get smaller, so that every control
    // stays on the screen from 1280 x 720 up. The window does this itself when it is made and when it
    // moves to another screen.
    void anBildschirmAnpassen(const QRect& verfuegbar);
    // What a window manager's title bar and borders may add around the window; the layout leaves room
    // for it.
    static QSize rahmenReserve() { return {12, 40}; }

    // Runs one controller operation between reading and showing the fields.
    void handle(const std::function<void(ViewController&)>& aktion);
    // Copies the widgets into the controller and the controller's fields into the widgets.
    void holen();
    void zeigen();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void menuesBauen();
    QWidget* eingabeBereich();
    QWidget* leinwandBereich();

    ViewController vc_;
    PolyGrafik* leinwand_ = nullptr;
    QWidget* eingabeBereich_ = nullptr;
    bool bildschirmVerfolgt_ = false;

    QLineEdit* namensFeld_ = nullptr;
    QLineEdit* xWertFeld_ = nullptr;
    QLineEdit* yWertFeld_ = nullptr;
    QLineEdit* zWertFeld_ = nullptr;
    QLineEdit* wWertFeld_ = nullptr;
    QLineEdit* nummerF_ = nullptr;
    QLabel* hinweisF_ = nullptr;
    QPlainTextEdit* listFeld_ = nullptr;
    QPlainTextEdit* info2Feld_ = nullptr;
    QPushButton* tuEsF_ = nullptr;
    QPushButton* tusNichtB_ = nullptr;
    QPushButton* doItB_ = nullptr;
    QPushButton* test2B_ = nullptr;
    QPushButton* weiter_ = nullptr;
    QRadioButton* directModeB_ = nullptr;
    QRadioButton* editModeB_ = nullptr;
    QSlider* dezimalenWahlWert_ = nullptr;
    QLabel* dezimalenAnzeige_ = nullptr;
};

}  // namespace zw
