#include "WindowFontFollower.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Opened from `window`: inside one of its menus or dialogs, however deep.
bool openedFrom(const QWidget* widget, const QWidget* window)
{
    const QWidget* top = widget->window();
    if (top == window)
        return false;
    for (const QWidget* parent = top->parentWidget(); parent != nullptr; parent = parent->parentWidget())
        if (parent == window)
            return true;
    return false;
}

} // namespace

WindowFontFollower::WindowFontFollower(QWidget* window) : QObject(window), window_(window)
{
    qApp->installEventFilter(this);
}

bool WindowFontFollower::eventFilter(QObject* watched, QEvent* event)
{
    // Polished before the first show; shown too, for a widget polished while
    // it had no parent yet and put into the dialog later.
    const bool opening = event->type() == QEvent::Polish || event->type() == QEvent::Show;
    if (opening && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (openedFrom(widget, window_)) {
            // The family and size only: a bold title or an italic hint stays so.
            const QFont windowFont = window_->font();
            QFont font = widget->font();
            font.setFamilies(windowFont.families());
            if (windowFont.pixelSize() > 0)
                font.setPixelSize(windowFont.pixelSize());
            else
                font.setPointSizeF(windowFont.pointSizeF());
            if (font != widget->font())
                widget->setFont(font);
        }
    }
    return QObject::eventFilter(watched, event);
}
