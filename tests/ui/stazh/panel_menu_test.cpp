// The main window's way to the period-list window: a menu on its panel with
// that one item, and the date fields' own menu from the keyboard; nothing
// else about the window changed by it, and a message when the program
// behind it cannot be started.

#include "MessageBoxWatcher.h"
#include "OpenedWindow.h"
#include "PeriodListLauncher.h"
#include "WindowTestMain.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// The texts of the menu the event opens, read and closed from the menu's
// own event loop.
QStringList menuItems(QObject* context, QWidget* target, const QContextMenuEvent& event)
{
    // The list is filled by the timer's lambda, not here. Sending the event opens the menu, whose
    // own event loop runs the zero-delay timer, so the texts are in place by the time sendEvent
    // returns.
    QStringList items;
    QTimer::singleShot(0, context, [&items] {
        // With no popup open the lambda does nothing, and the list stays empty, so the caller's
        // comparison fails instead of waiting.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        for (const QAction* action : menu->actions())
            items << action->text();
        // Closing the menu ends its event loop, which lets sendEvent below return.
        menu->close();
    });
    // sendEvent takes a non-const event, so a fresh one is built from the given reason and both
    // positions.
    QContextMenuEvent copy(event.reason(), event.pos(), event.globalPos());
    QApplication::sendEvent(target, &copy);
    return items;
}

} // namespace

// Opens the main window in a Russian locale and drives its panel and date fields with context-menu
// events. It checks the menus' texts, the focus they leave, the message a failed start gives, and
// the calendar buttons' accessible names.
class PanelMenuTest : public QObject {
    Q_OBJECT
private slots:
    void panelOffersThePeriodList()
    {
        const OpenedWindow window = openWindow(QStringLiteral("ru_RU"));
        QVERIFY(window.form);
        QWidget* panel = window.form->findChild<QWidget*>(QStringLiteral("sPanel1"));
        QVERIFY(panel);

        // A point in the panel's own coordinates; the event also gets it mapped to the screen.
        const QPoint inside(10, 200);
        const QStringList items =
            menuItems(this, panel, QContextMenuEvent(QContextMenuEvent::Mouse, inside, panel->mapToGlobal(inside)));

        QCOMPARE(items, QStringList{QStringLiteral("Стаж по периодам…")});
        // Opening and closing the menu must leave the focus on the start-date field.
        QCOMPARE(window.form->focusWidget(), window.start);
    }

    // This test program has no srokoved-stazh beside it, as a build of the
    // main window alone has none.
    void itemWithoutTheProgramSaysSo()
    {
        const OpenedWindow window = openWindow(QStringLiteral("ru_RU"));
        QVERIFY(window.form);
        QWidget* panel = window.form->findChild<QWidget*>(QStringLiteral("sPanel1"));
        QVERIFY(panel);

        // Created before the event, so it records the box that the chosen item raises.
        MessageBoxWatcher watcher;
        // Runs in the menu's loop: Down moves to the menu's one item, and Return triggers it.
        QTimer::singleShot(0, this, [] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            }
        });
        const QPoint inside(10, 200);
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, panel->mapToGlobal(inside));
        QApplication::sendEvent(panel, &event);

        // The summary is the box's kind, a colon and its text. The path uses the platform's
        // separators, as the message writes it.
        QCOMPARE(watcher.summaries(),
                 QStringList{QStringLiteral("Warning: Окно «Стаж по периодам» не открылось: не удалось "
                                            "запустить программу\n%1\n(такого файла нет).")
                                 .arg(QDir::toNativeSeparators(periodListProgram()))});
        QVERIFY(watcher.boxes().first().skinned);
    }

    void launchFailuresSayWhy_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("reason");
        QVERIFY(folder_.isValid());
        // QFile creates the file with no execute bit, so it exists but cannot be run.
        const QString plainFile = folder_.filePath(QStringLiteral("not-a-program"));
        QFile file(plainFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("text\n");
        file.close();

        QTest::newRow("missing") << folder_.filePath(QStringLiteral("srokoved-stazh"))
                                 << QStringLiteral("такого файла нет");
        QTest::newRow("no execute permission") << plainFile << QStringLiteral("файл не исполняемый");
        // A folder gets the same reason as a plain file.
        QTest::newRow("a folder") << folder_.path() << QStringLiteral("файл не исполняемый");
        // The only row where the start succeeds; its empty reason marks that.
        QTest::newRow("a program that starts") << QStandardPaths::findExecutable(QStringLiteral("true"))
                                               << QString();
    }
    void launchFailuresSayWhy()
    {
        QFETCH(QString, program);
        QFETCH(QString, reason);
        // findExecutable gives an empty path when the tool is not on the search path, and this row
        // then stops here.
        QVERIFY(!program.isEmpty());
        // An empty string means the program started. Otherwise it is the message the user would
        // see.
        const QString failure = startPeriodListWindow(program);
        if (reason.isEmpty()) {
            QCOMPARE(failure, QString());
            return;
        }
        QVERIFY2(failure.contains(QDir::toNativeSeparators(program)), qPrintable(failure));
        // For example, a missing file must end in «(такого файла нет).».
        QVERIFY2(failure.endsWith(QStringLiteral("(%1).").arg(reason)), qPrintable(failure));
    }

    // The Menu key or Shift+F10 in a date field: the field's editing items
    // in Russian, then the period list.
    void dateFieldMenuFromTheKeyboard()
    {
        const OpenedWindow window = openWindow(QStringLiteral("ru_RU"));
        QVERIFY(window.form);
        for (QLineEdit* field : {window.start, window.end}) {
            const QPoint caret = field->rect().center();
            const QStringList items = menuItems(
                this, field, QContextMenuEvent(QContextMenuEvent::Keyboard, caret, field->mapToGlobal(caret)));
            // The texts are joined and their mnemonic ampersands removed, so «&Копировать» still
            // matches.
            const QString shown = items.join(u'|').remove(u'&');
            QVERIFY2(shown.contains(QStringLiteral("Копировать")), qPrintable(shown));
            QCOMPARE(items.last(), QStringLiteral("Стаж по периодам…"));
        }
    }

    void calendarButtonsAreNamed()
    {
        const OpenedWindow window = openWindow(QStringLiteral("ru_RU"));
        QVERIFY(window.form);
        // Each date field carries exactly one tool button, its calendar button.
        const auto startButtons = window.start->findChildren<QToolButton*>();
        const auto endButtons = window.end->findChildren<QToolButton*>();
        QCOMPARE(startButtons.size(), 1);
        QCOMPARE(endButtons.size(), 1);
        QCOMPARE(startButtons.first()->accessibleName(), QStringLiteral("Календарь начальной даты"));
        QCOMPARE(endButtons.first()->accessibleName(), QStringLiteral("Календарь конечной даты"));
    }

private:
    // Lives as long as the test object, so files made in the data function are still there when
    // each row runs.
    QTemporaryDir folder_;
};

SROKOVED_WINDOW_TEST_MAIN(PanelMenuTest)

#include "panel_menu_test.moc"
