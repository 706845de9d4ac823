#include "controller/hauptfenster.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <map>
#include <utility>

#include "controller/befehle.h"
#include "controller/dateibefehle.h"
#include "controller/einstellungsbefehle.h"
#include "controller/laufbefehle.h"
#include "controller/listenbefehle.h"
#include "platform/platform.h"
#include "plattform_qt.h"

#include "canvas/polygrafik.h"
#include "canvas/szene.h"

namespace zw {

namespace {

// The input area's width where the screen has room for it, and the smallest side the canvas gets on a
// small screen.
constexpr int eingabeBreite = 680;
constexpr int kleinsteLeinwand = 320;

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& t) { return t.toStdString(); }

QLineEdit* eingabeFeld(QWidget* eltern, const char* name, const char* platzhalter) {
    auto* f = new QLineEdit(eltern);
    f->setObjectName(name);
    f->setPlaceholderText(QString::fromUtf8(platzhalter));
    // The field fills its own background, so that the blink of its cursor repaints the field alone and
    // not the group boxes and the window behind it.
    f->setAutoFillBackground(true);
    return f;
}

QPushButton* knopf(QWidget* eltern, const char* name, const char* titel) {
    auto* k = new QPushButton(QString::fromUtf8(titel), eltern);
    k->setObjectName(name);
    return k;
}

void setzeText(QLineEdit* f, const std::string& t) {
    QString neu = q(t);
    if (f->text() != neu) f->setText(neu);
}

void setzeText(QPlainTextEdit* f, const std::string& t) {
    QString neu = q(t);
    if (f->toPlainText() != neu) f->setPlainText(neu);
}

}  // namespace

Hauptfenster::Hauptfenster(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Zirkelwerk"));
    auto* mitte = new QWidget(this);
    auto* anordnung = new QHBoxLayout(mitte);
    anordnung->setContentsMargins(8, 8, 8, 8);
    anordnung->setSpacing(10);
    // Input on the left, so that the list field stands at the bottom left, where the help says the
    // program's information is shown; the canvas on the right.
    eingabeBereich_ = eingabeBereich();
    anordnung->addWidget(eingabeBereich_, 1);
    anordnung->addWidget(leinwandBereich(), 0, Qt::AlignTop);
    setCentralWidget(mitte);
    menuesBauen();
    // The window has a fixed size, which the layout decides for the screen; the user cannot resize it.
    if (QScreen* s = screen()) anBildschirmAnpassen(s->availableGeometry());

    // No close button: the quit command ends the program.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint);

    vc_.dateiWahl = [this]() -> std::optional<std::string> {
        QString ordner = q(dokumentenOrdner());
        QFileDialog dialog(this, QStringLiteral("Datei - Zirkelwerk-Dateien Übersicht"), ordner);
        dialog.setNameFilter(QStringLiteral("Zirkelwerk KonstruktionsListe (Zir_*.zrk)"));
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::ReadOnly, true);
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setProxyModel(deutscheDateiliste(&dialog));
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Dateinamen ins Feld :Name übertragen."));
        // The long confirm text: its button and the column titles get the room they need.
        for (auto* k : dialog.findChildren<QPushButton*>()) k->setMinimumWidth(k->sizeHint().width());
        // The list with its details: size, type and date as wide as their texts, the name the rest.
        dialog.setViewMode(QFileDialog::Detail);
        for (auto* baum : dialog.findChildren<QTreeView*>()) {
            QHeaderView* kopf = baum->header();
            kopf->setStretchLastSection(false);
            for (int i = 0; i < kopf->count(); ++i)
                kopf->setSectionResizeMode(i, i == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
        }
        dialog.resize(dialog.sizeHint().expandedTo(QSize(900, 520)));
        // The overview stays in the Documents folder.
        QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog, [&dialog, ordner](const QString& d) {
            if (QDir(d).canonicalPath() != QDir(ordner).canonicalPath()) dialog.setDirectory(ordner);
        });
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        const QStringList gewaehlt = dialog.selectedFiles();
        if (gewaehlt.size() != 1) return std::nullopt;
        return s(gewaehlt.front());
    };
    // A question opens in the middle of an action: the fields show what the action wrote so far.
    setzeVorJederFrage([this] { zeigen(); });
    zeigen();
}

Hauptfenster::~Hauptfenster() { setzeVorJederFrage(nullptr); }

QWidget* Hauptfenster::leinwand() const { return leinwand_; }

QWidget* Hauptfenster::leinwandBereich() {
    auto* bereich = new QWidget(this);
    auto* spalte = new QVBoxLayout(bereich);
    spalte->setContentsMargins(0, 0, 0, 0);
    auto* grafik = new PolyGrafik(bereich);
    grafik->setObjectName(QStringLiteral("leinwand"));
    leinwand_ = grafik;
    spalte->addWidget(grafik, 0, Qt::AlignHCenter);

    // The row below the canvas: on a small screen its buttons give up their spare width, down to
    // their titles, so that the canvas can stay as large as the screen's height allows.
    auto knappKnopf = [](QPushButton* k) { k->setMinimumWidth(k->fontMetrics().horizontalAdvance(k->text()) + 20); };
    auto* leiste = new QHBoxLayout;
    auto* traeger = eingabeFeld(bereich, "traegerFeld", "Objekt");
    traeger->setMinimumWidth(traeger->fontMetrics().horizontalAdvance(QStringLiteral("Objekt1")) + 16);
    traeger->setMaximumWidth(110);
    auto* punkt = knopf(bereich, "punktButton", "Punkt!");
    knappKnopf(punkt);
    grafik->traegerFeld = traeger;
    grafik->punktButton = punkt;
    leiste->addWidget(traeger);
    leiste->addWidget(punkt);
    QObject::connect(punkt, &QPushButton::clicked, grafik, &PolyGrafik::punktSetzen);
    // What the point button changes, the controller's fields follow as after a line of its own.
    QObject::connect(grafik, &PolyGrafik::konstruktionGeaendert, this, [this](int zeile, bool gelaufen) {
        handle([zeile, gelaufen](ViewController& v) { v.punktknopfGeaendert(zeile, gelaufen); });
    });
    const std::pair<const char*, void (PolyGrafik::*)()> knoepfe[] = {
        {"◀", &PolyGrafik::punktLinksB},          {"▶", &PolyGrafik::punktRechtsB},
        {"▲", &PolyGrafik::punktHochB},           {"▼", &PolyGrafik::punktTiefB},
        {"Standard", &PolyGrafik::standardB},     {"Alle Punkte", &PolyGrafik::allePunkteFangB},
        {"Achsen", &PolyGrafik::achsenAendern},   {"Raster", &PolyGrafik::rasterAendern}};
    for (const auto& [titel, slot] : knoepfe) {
        auto* k = new QPushButton(QString::fromUtf8(titel), bereich);
        k->setFocusPolicy(Qt::NoFocus);
        if (QString::fromUtf8(titel).size() == 1)
            k->setFixedWidth(34);
        else
            knappKnopf(k);
        QObject::connect(k, &QPushButton::clicked, grafik, slot);
        leiste->addWidget(k);
    }
    spalte->addLayout(leiste);

    auto* anzeigen = new QHBoxLayout;
    auto lesefeld = [bereich](const char* name, const char* titel, int breite) {
        auto* f = new QLineEdit(bereich);
        f->setObjectName(name);
        f->setReadOnly(true);
        f->setMinimumWidth(breite);
        f->setMaximumWidth(breite);
        f->setToolTip(QString::fromUtf8(titel));
        // A number longer than the field shows its start (sign and leading digits), not its end.
        QObject::connect(f, &QLineEdit::textChanged, f, [f] { f->setCursorPosition(0); });
        return f;
    };
    // Room for an ordinary value such as -12345.6 with the frame's margins.
    const int zahlBreite = bereich->fontMetrics().horizontalAdvance(QStringLiteral("-123456.7")) + 16;
    auto* xminFeld = lesefeld("xminL", "linker Rand", zahlBreite);
    auto* yminFeld = lesefeld("yminL", "unterer Rand", zahlBreite);
    auto* breite = lesefeld("breiteL", "Breite", zahlBreite);
    auto* maus = lesefeld("mausfeld", "Mausposition", 0);
    // The status line takes the rest of the row, however wide the canvas is.
    maus->setMinimumWidth(zahlBreite);
    maus->setMaximumWidth(QWIDGETSIZE_MAX);
    grafik->xminL = xminFeld;
    grafik->yminL = yminFeld;
    grafik->breiteL = breite;
    grafik->mausfeld = maus;
    anzeigen->addWidget(new QLabel(QStringLiteral("xmin"), bereich));
    anzeigen->addWidget(xminFeld);
    anzeigen->addWidget(new QLabel(QStringLiteral("ymin"), bereich));
    anzeigen->addWidget(yminFeld);
    anzeigen->addWidget(new QLabel(QStringLiteral("Breite"), bereich));
    anzeigen->addWidget(breite);
    anzeigen->addWidget(maus, 1);
    spalte->addLayout(anzeigen);
    grafik->aktualisieren();
    return bereich;
}

QWidget* Hauptfenster::eingabeBereich() {
    // Two columns: the input fields beside the program's controls, the hint below both, and at the
    // bottom the list field (bottom left, where the help points) beside the info field. Every field
    // has a fixed place: a long text wraps or scrolls inside its field and moves nothing.
    auto* bereich = new QWidget(this);
    auto* raster0 = new QGridLayout(bereich);
    raster0->setContentsMargins(0, 0, 0, 0);
    auto* rechts = new QVBoxLayout;

    // The input fields and the proposal buttons.
    auto* eingabe = new QGroupBox(QStringLiteral("Eingabe"), bereich);
    auto* form = new QFormLayout(eingabe);
    namensFeld_ = eingabeFeld(eingabe, "namensFeld", "Name des neuen Objekts, Dateiname");
    xWertFeld_ = eingabeFeld(eingabe, "xWertFeld", "erster Wert oder Name");
    yWertFeld_ = eingabeFeld(eingabe, "yWertFeld", "zweiter Wert oder Name");
    zWertFeld_ = eingabeFeld(eingabe, "zWertFeld", "dritter Wert oder Name");
    wWertFeld_ = eingabeFeld(eingabe, "wWertFeld", "vierter Wert");
    form->addRow(QStringLiteral(":N"), namensFeld_);
    form->addRow(QStringLiteral(":X"), xWertFeld_);
    form->addRow(QStringLiteral(":Y"), yWertFeld_);
    form->addRow(QStringLiteral(":Z"), zWertFeld_);
    form->addRow(QStringLiteral(":W"), wWertFeld_);
    auto* knopfReihe = new QHBoxLayout;
    tuEsF_ = knopf(eingabe, "tuEsF", "Tu es!");
    tuEsF_->setDefault(true);
    tusNichtB_ = knopf(eingabe, "tusNichtB", "Abbrechen");
    auto* leeren = knopf(eingabe, "leereNXYZW", "Felder leeren");
    knopfReihe->addWidget(tuEsF_);
    knopfReihe->addWidget(tusNichtB_);
    knopfReihe->addStretch(1);
    knopfReihe->addWidget(leeren);
    form->addRow(knopfReihe);
    raster0->addWidget(eingabe, 0, 0);
    connect(tuEsF_, &QPushButton::clicked, this, [this] { handle([](ViewController& v) { v.tuEsA(); }); });
    connect(tusNichtB_, &QPushButton::clicked, this, [this] { handle([](ViewController& v) { v.tusNichtA(); }); });
    connect(leeren, &QPushButton::clicked, this, [this] { handle([](ViewController& v) { v.leereNXYZW(); }); });
    for (QLineEdit* f : {namensFeld_, xWertFeld_, yWertFeld_, zWertFeld_, wWertFeld_})
        connect(f, &QLineEdit::returnPressed, this, [this] {
            if (tuEsF_->isVisible()) handle([](ViewController& v) { v.tuEsA(); });
        });

    // The hint field: room for four lines, a longer text scrolls inside it.
    hinweisF_ = new QLabel;
    hinweisF_->setObjectName(QStringLiteral("hinweisF"));
    hinweisF_->setWordWrap(true);
    hinweisF_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hinweisF_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    hinweisF_->setTextFormat(Qt::PlainText);
    hinweisF_->setContentsMargins(4, 2, 4, 2);
    auto* hinweisRahmen = new QScrollArea(bereich);
    hinweisRahmen->setObjectName(QStringLiteral("hinweisRahmen"));
    hinweisRahmen->setFrameShape(QFrame::StyledPanel);
    hinweisRahmen->setWidgetResizable(true);
    hinweisRahmen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hinweisRahmen->setBackgroundRole(QPalette::Window);
    hinweisRahmen->setWidget(hinweisF_);
    const QMargins rand = hinweisF_->contentsMargins();
    hinweisRahmen->setFixedHeight(4 * hinweisF_->fontMetrics().lineSpacing() + rand.top() + rand.bottom() +
                                  2 * hinweisRahmen->frameWidth() + 2);
    raster0->addWidget(hinweisRahmen, 1, 0, 1, 2);

    // Program: mode, line number, re-editing, run and continue.
    auto* programm = new QGroupBox(QStringLiteral("Anweisungsliste"), bereich);
    auto* raster = new QGridLayout(programm);
    directModeB_ = new QRadioButton(QStringLiteral("Direkt"), programm);
    directModeB_->setObjectName(QStringLiteral("directModeB"));
    editModeB_ = new QRadioButton(QStringLiteral("Editieren"), programm);
    editModeB_->setObjectName(QStringLiteral("editModeB"));
    nummerF_ = eingabeFeld(programm, "nummerF", "Zeile, a-b oder a,b");
    test2B_ = knopf(programm, "test2B", "Zeile bearbeiten");
    doItB_ = knopf(programm, "doItB", "Zeile übernehmen");
    auto* ausfuehren = knopf(programm, "execB", "Führe alle Anweisungen aus");
    weiter_ = knopf(programm, "weiter", "Weiter");
    raster->addWidget(directModeB_, 0, 0);
    raster->addWidget(editModeB_, 0, 1);
    raster->addWidget(new QLabel(QStringLiteral("Zeile"), programm), 0, 2);
    raster->addWidget(nummerF_, 0, 3);
    raster->addWidget(test2B_, 1, 0, 1, 2);
    raster->addWidget(doItB_, 1, 2, 1, 2);
    raster->addWidget(ausfuehren, 2, 0, 1, 2);
    raster->addWidget(weiter_, 2, 2, 1, 2);
    rechts->addWidget(programm);
    connect(directModeB_, &QRadioButton::clicked, this,
            [this] { handle([](ViewController& v) { waehleDirektModus(v); }); });
    connect(editModeB_, &QRadioButton::clicked, this,
            [this] { handle([](ViewController& v) { waehleEditModus(v); }); });
    connect(test2B_, &QPushButton::clicked, this, [this] { handle([](ViewController& v) { editZeileB(v); }); });
    connect(doItB_, &QPushButton::clicked, this, [this] { handle([](ViewController& v) { DoIt(v); }); });
    connect(ausfuehren, &QPushButton::clicked, this, [this] { handle([](ViewController& v) { execB(v); }); });
    connect(weiter_, &QPushButton::clicked, this, [this] { handle([](ViewController& v) { weiterB(v); }); });

    // Decimals.
    auto* dezimalenZeile = new QHBoxLayout;
    dezimalenWahlWert_ = new QSlider(Qt::Horizontal, bereich);
    dezimalenWahlWert_->setObjectName(QStringLiteral("dezimalenWahlWert"));
    dezimalenWahlWert_->setRange(0, 8);
    dezimalenWahlWert_->setPageStep(1);
    dezimalenWahlWert_->setTickPosition(QSlider::TicksBelow);
    dezimalenWahlWert_->setValue(vc_.dezimalenWahlWert);
    dezimalenAnzeige_ = new QLabel(bereich);
    dezimalenZeile->addWidget(new QLabel(QStringLiteral("Dezimalen"), bereich));
    dezimalenZeile->addWidget(dezimalenWahlWert_, 1);
    dezimalenZeile->addWidget(dezimalenAnzeige_);
    rechts->addLayout(dezimalenZeile);
    rechts->addStretch(1);
    raster0->addLayout(rechts, 0, 1);
    connect(dezimalenWahlWert_, &QSlider::valueChanged, this, [this](int wert) {
        handle([wert](ViewController& v) {
            v.dezimalenWahlWert = wert;
            dezimalenWahlB(v);
        });
    });

    // List and info fields.
    listFeld_ = new QPlainTextEdit(bereich);
    listFeld_->setObjectName(QStringLiteral("listFeld"));
    listFeld_->setReadOnly(true);
    listFeld_->setPlaceholderText(QStringLiteral("Anweisungsliste und Meldungen"));
    info2Feld_ = new QPlainTextEdit(bereich);
    info2Feld_->setObjectName(QStringLiteral("info2Feld"));
    info2Feld_->setReadOnly(true);
    info2Feld_->setPlaceholderText(QStringLiteral("Info"));
    for (QPlainTextEdit* f : {listFeld_, info2Feld_}) f->setMinimumHeight(6 * f->fontMetrics().lineSpacing());
    raster0->addWidget(listFeld_, 2, 0);
    raster0->addWidget(info2Feld_, 2, 1);
    raster0->setRowStretch(2, 1);
    raster0->setColumnStretch(0, 1);
    raster0->setColumnStretch(1, 1);
    return bereich;
}

void Hauptfenster::menuesBauen() {
    // Menus and submenus by their path ("Darstellung/Farbe/alle Strecken"), made when first needed.
    std::map<std::string, QMenu*> menues;
    for (const auto& gruppe : menueGruppen()) menues[gruppe] = menuBar()->addMenu(q(gruppe));
    auto menueZu = [&](const MenueEintrag& e) {
        std::string pfad = e.gruppe;
        auto it = menues.find(pfad);
        QMenu* m = it != menues.end() ? it->second : (menues[pfad] = menuBar()->addMenu(q(pfad)));
        std::string rest = e.unter ? e.unter : "";
        while (!rest.empty()) {
            std::size_t schnitt = rest.find('/');
            std::string teil = rest.substr(0, schnitt);
            rest = schnitt == std::string::npos ? "" : rest.substr(schnitt + 1);
            pfad += "/" + teil;
            auto u = menues.find(pfad);
            m = u != menues.end() ? u->second : (menues[pfad] = m->addMenu(q(teil)));
        }
        return m;
    };
    for (const auto& eintrag : menueEintraege()) {
        QAction* a = menueZu(eintrag)->addAction(QString::fromUtf8(eintrag.titel));
        a->setObjectName(QString::fromUtf8(eintrag.kennung));
        if (eintrag.taste) a->setShortcut(QKeySequence(QString::fromUtf8(eintrag.taste)));
        const MenueEintrag* e = &eintrag;
        connect(a, &QAction::triggered, this, [this, e] { handle([e](ViewController& v) { menueAusfuehren(v, *e); }); });
    }
}

void Hauptfenster::anBildschirmAnpassen(const QRect& verfuegbar) {
    const QSize platz = verfuegbar.size() - rahmenReserve();
    auto messen = [this](int links, int seite) {
        eingabeBereich_->setFixedWidth(links);
        leinwand_->setzeSeite(seite);
        for (QLayout* l : {leinwand_->parentWidget()->layout(), eingabeBereich_->layout(),
                           centralWidget()->layout(), layout()}) {
            l->invalidate();
            l->activate();
        }
        return layout()->totalMinimumSize();
    };
    // The canvas gets smaller as the screen's height asks, down to a side that still shows a
    // construction; the input area then gives up width where the screen is too narrow, down to what
    // its controls need, and only after it the canvas once more.
    const int linksMin = eingabeBereich_->layout()->minimumSize().width();
    int links = std::max(linksMin, eingabeBreite);
    int seite = leinwandSeite;
    QSize n = messen(links, seite);
    if (n.height() > platz.height())
        n = messen(links, seite = std::max(kleinsteLeinwand, seite - (n.height() - platz.height())));
    if (n.width() > platz.width())
        n = messen(links = std::max(linksMin, links - (n.width() - platz.width())), seite);
    if (n.width() > platz.width())
        n = messen(links, seite = std::max(kleinsteLeinwand, seite - (n.width() - platz.width())));
    setFixedSize(n);
}

void Hauptfenster::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (bildschirmVerfolgt_ || !windowHandle()) return;
    bildschirmVerfolgt_ = true;
    // Moved to another screen, the window lays itself out for that screen's size.
    connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* s) {
        if (s) anBildschirmAnpassen(s->availableGeometry());
    });
}

void Hauptfenster::handle(const std::function<void(ViewController&)>& aktion) {
    holen();
    aktion(vc_);
    zeigen();
}

void Hauptfenster::holen() {
    vc_.namensFeld = s(namensFeld_->text());
    vc_.xWertFeld = s(xWertFeld_->text());
    vc_.yWertFeld = s(yWertFeld_->text());
    vc_.zWertFeld = s(zWertFeld_->text());
    vc_.wWertFeld = s(wWertFeld_->text());
    vc_.nummerF = s(nummerF_->text());
    vc_.directModeAn = directModeB_->isChecked();
    vc_.editModeAn = editModeB_->isChecked();
    vc_.dezimalenWahlWert = dezimalenWahlWert_->value();
}

void Hauptfenster::zeigen() {
    setzeText(namensFeld_, vc_.namensFeld);
    setzeText(xWertFeld_, vc_.xWertFeld);
    setzeText(yWertFeld_, vc_.yWertFeld);
    setzeText(zWertFeld_, vc_.zWertFeld);
    setzeText(wWertFeld_, vc_.wWertFeld);
    setzeText(nummerF_, vc_.nummerF);
    if (hinweisF_->text() != q(vc_.hinweisF)) hinweisF_->setText(q(vc_.hinweisF));
    setzeText(listFeld_, vc_.listFeld);
    setzeText(info2Feld_, vc_.info2Feld);
    tuEsF_->setVisible(vc_.tuEsSichtbar);
    tusNichtB_->setVisible(vc_.tusNichtSichtbar);
    doItB_->setVisible(vc_.doItSichtbar);
    weiter_->setVisible(vc_.weiterSichtbar);
    weiter_->setEnabled(vc_.weiterAktiv);
    // Re-editing a line works in edit mode only, also after a run switched back to direct mode.
    test2B_->setEnabled(vc_.test2Aktiv && aktuellerModus == eingabeArt::edit);
    directModeB_->setChecked(vc_.directModeAn);
    editModeB_->setChecked(vc_.editModeAn);
    // The slider follows the decimals however they were chosen (menu entry or slider).
    vc_.dezimalenWahlWert = dezimalen;
    if (dezimalenWahlWert_->value() != dezimalen) {
        const QSignalBlocker still(dezimalenWahlWert_);
        dezimalenWahlWert_->setValue(dezimalen);
    }
    dezimalenAnzeige_->setText(QString::number(dezimalen));
    if (vc_.fokus == ViewController::Fokus::nummerF)
        nummerF_->setFocus();
    else if (vc_.fokus == ViewController::Fokus::namensFeld)
        namensFeld_->setFocus();
    vc_.fokus = ViewController::Fokus::keiner;
    const bool berichtVeraltet = std::exchange(vc_.leinwandBerichtVeraltet, false);
    if (leinwand_) {
        // An action of the window may have ended the point button's offer to take its step back, and
        // one that changed the construction leaves the button's last report behind.
        if (berichtVeraltet) leinwand_->berichtVergessen();
        leinwand_->knopfNachStand();
        leinwand_->update();
    }
}

void Hauptfenster::closeEvent(QCloseEvent* e) {
    // Closing the window is quitting: the quit question decides, and only an explicit yes ends.
    e->ignore();
    handle([](ViewController& v) { beenden(v); });
}

}  // namespace zw
