#include "WindowMessageBox.h"

#include "ApplicationTitle.h"
#include "TsSkinManager.h"

#include <QPushButton>
#include <QScreen>

WindowMessageBox::WindowMessageBox(QMessageBox::Icon icon, const QString& text,
                                   const TsSkinManager& skin, QWidget* parent)
    : QMessageBox(icon, applicationTitle(), text, QMessageBox::Ok, parent)
{
    setTextFormat(Qt::PlainText);
    setDefaultButton(QMessageBox::Ok);
    setEscapeButton(QMessageBox::Ok);
    skin.skinWidget(this);
}

void WindowMessageBox::showAndWait(QMessageBox::Icon icon, const QString& text, const TsSkinManager& skin,
                            QWidget* parent)
{
    WindowMessageBox box(icon, text, skin, parent);
    box.exec();
}

void WindowMessageBox::showEvent(QShowEvent* event)
{
    // The box gets its final size here; a parented dialog would be centred
    // on its parent, the box belongs in the middle of the screen.
    QMessageBox::showEvent(event);
    if (const QScreen* where = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(where->availableGeometry().center());
        move(frame.topLeft());
    }
}
