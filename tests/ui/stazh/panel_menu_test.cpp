// The main window's way to the period-list window: a menu on its panel with
// that one item, and nothing else about the window changed by it.

#include "OpenedWindow.h"
#include "WindowTestMain.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

class PanelMenuTest : public QObject {
    Q_OBJECT
private slots:
    void panelOffersThePeriodList()
    {
        const OpenedWindow window = openWindow(QStringLiteral("ru_RU"));
        QVERIFY(window.form);
        QWidget* panel = window.form->findChild<QWidget*>(QStringLiteral("sPanel1"));
        QVERIFY(panel);

        QStringList items;
        // The menu runs its own event loop; it is read and closed from there.
        QTimer::singleShot(0, this, [&items] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            for (const QAction* action : menu->actions())
                items << action->text();
            menu->close();
        });
        const QPoint inside(10, 200);
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, panel->mapToGlobal(inside));
        QApplication::sendEvent(panel, &event);

        QCOMPARE(items, QStringList{QStringLiteral("Стаж по периодам…")});
        QCOMPARE(window.form->focusWidget(), window.start);
    }
};

SROKOVED_WINDOW_TEST_MAIN(PanelMenuTest)

#include "panel_menu_test.moc"
