#pragma once
// The window's own message boxes: modal, the program's title as caption, one
// OK button that both Enter and Esc press, centred on the screen and drawn in
// the active skin. (The error report is the system's own box, not this one.)

#include <QMessageBox>

class TsSkinManager;

class WindowMessageBox : public QMessageBox {
    Q_OBJECT
public:
    WindowMessageBox(QMessageBox::Icon icon, const QString& text, const TsSkinManager& skin,
                     QWidget* parent);

    // Shows the box and returns once the user has closed it.
    static void showAndWait(QMessageBox::Icon icon, const QString& text, const TsSkinManager& skin,
                     QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};
