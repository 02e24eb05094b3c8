/*
 * Gives widgets with the property "shownTextIsValue" set an accessible interface whose value and
 * text interface both return what the widget currently shows. exposeShownTextAsValue installs the
 * factory, which Qt asks when it builds an accessible interface for an object.
 * announceShownTextChange then sends a text update with the current text. The factory declines
 * every other object, leaving it to Qt's own interfaces.
 */
#include "ShownTextAccessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QStatusBar>

namespace {

// A label gives its text and a status bar its current message. Any other widget gives an empty
// string.
QString shownText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* status = qobject_cast<const QStatusBar*>(widget))
        return status->currentMessage();
    return {};
}

// Read-only text: no caret to move, nothing to select.
class ShownTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ShownTextAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // Hands out the text interface, so a screen reader can fetch the shown text through it.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return shownText(widget());
        return QAccessibleWidget::text(kind);
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The characters from start up to, but not including, end.
    QString text(int start, int end) const override { return shownText(widget()).mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(shownText(widget()).size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

QAccessibleInterface* shownTextFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Returning nullptr leaves the object to Qt's other factories.
    if (widget == nullptr || !widget->property("shownTextIsValue").toBool())
        return nullptr;
    const QAccessible::Role role =
        qobject_cast<QStatusBar*>(widget) ? QAccessible::StatusBar : QAccessible::StaticText;
    return new ShownTextAccessible(widget, role);
}

} // namespace

void exposeShownTextAsValue()
{
    // The static local runs the install only on the first call.
    static const bool installed = [] {
        QAccessible::installFactory(shownTextFactory);
        return true;
    }();
    (void)installed;
}

void announceShownTextChange(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    // With an empty old text, the event reports the whole current text as inserted at offset 0.
    QAccessibleTextUpdateEvent event(widget, 0, QString(), shownText(widget));
    QAccessible::updateAccessibility(&event);
}
