/*
 * Opens TForm1 under a chosen default locale and waits for it to become active. It then finds its
 * three input fields, the result field and the "=" button by object name. pressEquals clicks the
 * button and runs the pending events.
 */
#include "OpenedWindow.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

void OpenedWindow::pressEquals() const
{
    QTest::mouseClick(equals, Qt::LeftButton);
    // The command runs as a queued call of its own.
    QCoreApplication::processEvents();
}

OpenedWindow openWindow(const QString& locale)
{
    QLocale::setDefault(QLocale(locale));
    OpenedWindow window;
    window.form = std::make_unique<TForm1>();
    window.form->show();
    // An OpenedWindow with a null form tells the caller that activation failed, so tests check
    // form before using any field.
    if (!QTest::qWaitForWindowActive(window.form.get()))
        return {};
    const auto field = [&](const char* name) {
        return window.form->findChild<QLineEdit*>(QLatin1String(name));
    };
    window.start = field("Date1");
    window.end = field("Date2");
    window.coefficient = field("koef");
    window.result = field("Edit1");
    window.equals = window.form->findChild<QWidget*>(QStringLiteral("sSpeedButton1"));
    return window;
}
