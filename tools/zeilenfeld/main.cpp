// The yardstick of an idle window: a bare window holding one line edit with the keyboard focus, whose
// cursor blinks. scripts/leerlauf.sh measures its CPU time beside the program's.
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget fenster;
    auto* raster = new QVBoxLayout(&fenster);
    auto* feld = new QLineEdit(&fenster);
    raster->addWidget(feld);
    fenster.resize(400, 80);
    fenster.show();
    feld->setFocus();
    return app.exec();
}
