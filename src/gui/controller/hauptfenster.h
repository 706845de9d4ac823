#pragma once

#include <QMainWindow>

namespace zw {

// The main window: menus, input fields and the canvas.
class Hauptfenster : public QMainWindow {
    Q_OBJECT
public:
    explicit Hauptfenster(QWidget* parent = nullptr);

    QWidget* leinwand() const { return leinwand_; }

private:
    QWidget* leinwand_ = nullptr;
};

}  // namespace zw
