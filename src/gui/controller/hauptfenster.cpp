#include "controller/hauptfenster.h"

#include <QHBoxLayout>
#include <QWidget>

namespace zw {

Hauptfenster::Hauptfenster(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Zirkelwerk"));
    auto* mitte = new QWidget(this);
    auto* anordnung = new QHBoxLayout(mitte);
    leinwand_ = new QWidget(mitte);
    leinwand_->setFixedSize(800, 800);
    leinwand_->setAutoFillBackground(true);
    anordnung->addWidget(leinwand_);
    setCentralWidget(mitte);
}

}  // namespace zw
