// The window as it opens: layout, texts, fonts, caption, border, focus and
// tab order, skin wiring, and what a screen reader hears.

#include "ApplicationTitle.h"
#include "DesignedLayout.h"
#include "TsDateEdit.h"
#include "TsLabelFX.h"
#include "TsWebLabel.h"
#include "Unit1.h"
#include "WindowTestMain.h"

#include <QAccessible>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Returns null when the window never becomes active, so each test checks the pointer before using
// it; the unique_ptr destroys the window when the test returns.
std::unique_ptr<TForm1> openWindow()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    return form;
}

template <typename T = QWidget>
T* control(const QWidget& form, const char* name)
{
    // findChild searches every descendant by object name and returns null when nothing matches or
    // the match is not a T.
    return form.findChild<T*>(QLatin1String(name));
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function; startState and dateFitsItsField change the default locale,
    // and this restores the C locale before the next test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // First, before anything else in this program reads an image: loading
    // the image plugins costs start-up time and memory, and nothing the
    // window shows needs one.
    void opensWithoutImagePlugins()
    {
        const auto form = openWindow();
        QVERIFY(form);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // /proc/self/maps lists every file mapped into this process, so a loaded plugin shows up
        // by its path; where that file cannot be opened the check is skipped.
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly))
            QSKIP("no /proc/self/maps to see which libraries are loaded");
        const QString mapped = QString::fromLocal8Bit(maps.readAll());
        QVERIFY2(!mapped.contains(QStringLiteral("/imageformats/")),
                 "an image plugin was loaded while the window opened");
    }

    // Each row pairs a locale with its short date layout and with the coefficient's starting text,
    // which uses that locale's decimal separator.
    void startState_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("dateLayout");
        QTest::addColumn<QString>("coefficient");
        QTest::newRow("Russian") << "ru_RU" << "dd.MM.yyyy" << "1,0";
        QTest::newRow("US English") << "en_US" << "MM/dd/yyyy" << "1.0";
        QTest::newRow("Swedish, year first") << "sv_SE" << "yyyy-MM-dd" << "1,0";
    }

    void startState()
    {
        QFETCH(QString, locale);
        QFETCH(QString, dateLayout);
        QFETCH(QString, coefficient);
        // The default is set before the window is built, so the window can read it while it fills
        // its fields.
        QLocale::setDefault(QLocale(locale));
        const auto form = openWindow();
        QVERIFY(form);

        const QString today = QDate::currentDate().toString(dateLayout);
        QCOMPARE(control<QLineEdit>(*form, "Date1")->displayText(), today);
        QCOMPARE(control<QLineEdit>(*form, "Date2")->displayText(), today);
        QCOMPARE(control<QLineEdit>(*form, "koef")->text(), coefficient);
        const auto* result = control<QLineEdit>(*form, "Edit1");
        QCOMPARE(result->text(), QString());
        QVERIFY(!result->isReadOnly());
        // Focus starts in the first date field.
        QCOMPARE(QApplication::focusWidget(), control(*form, "Date1"));
    }

    void frame()
    {
        const auto form = openWindow();
        QVERIFY(form);
        // The caption is the application title followed by two spaces and the site's name.
        QCOMPARE(form->windowTitle(), applicationTitle() + QStringLiteral("  srokoved.example.org"));
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        // The border offers the system menu, minimize and close, but no maximize.
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Sizeable: nothing fixes the size.
        QCOMPARE(form->minimumSize(), QSize(0, 0));
        QCOMPARE(form->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        // The window opens at a fixed position with the designed client size.
        QCOMPARE(form->pos(), QPoint(192, 107));
        QCOMPARE(form->size(), kDesignedClientSize);
        // The panel covers the whole client area from its top-left corner.
        QCOMPARE(control(*form, "sPanel1")->geometry(), QRect(QPoint(0, 0), kDesignedClientSize));
    }

    // Resizing shows more or less of the panel; the controls stay put.
    void resizingMovesNoControl()
    {
        const auto form = openWindow();
        QVERIFY(form);
        form->resize(600, 450);
        // QTRY_COMPARE retries while processing events, since the panel may take the new size only
        // after the resize has been delivered.
        QTRY_COMPARE(control(*form, "sPanel1")->size(), QSize(600, 450));
        for (const DesignedControl& designed : designedControls()) {
            const QWidget* widget = control(*form, designed.name);
            // Only position and height are compared; widths are not checked here.
            QCOMPARE(widget->pos(), designed.rect.topLeft());
            QCOMPARE(widget->height(), designed.rect.height());
        }
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<bool>("growsToText");
        // One row per designed control, titled by its object name, so a failure names the control.
        for (const DesignedControl& designed : designedControls())
            QTest::newRow(designed.name) << QString::fromLatin1(designed.name)
                                         << QString::fromLatin1(designed.className) << designed.rect
                                         << designed.fontPixels << designed.growsToText;
    }

    // Each control where it was designed, in its font, its text not cut off.
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QRect, rect);
        QFETCH(int, fontPixels);
        QFETCH(bool, growsToText);
        const auto form = openWindow();
        QVERIFY(form);
        const QWidget* widget = form->findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        // className() gives a Latin-1 C string, so the expected name is compared as bytes.
        QCOMPARE(widget->metaObject()->className(), className.toLatin1());
        // Every designed control sits directly on the panel.
        QCOMPARE(widget->parentWidget(), control(*form, "sPanel1"));

        const QRect actual = widget->geometry();
        QCOMPARE(actual.topLeft(), rect.topLeft());
        QCOMPARE(actual.height(), rect.height());
        if (growsToText)
            QVERIFY(actual.width() >= rect.width());
        else
            QCOMPARE(actual.width(), rect.width());

        QCOMPARE(widget->font().family(), QStringLiteral("MS Sans Serif"));
        // A fontPixels of zero or less means the control uses the window's designed font size.
        QCOMPARE(widget->font().pixelSize(), fontPixels > 0 ? fontPixels : kDesignedWindowFontPixels);
        // A label whose preferred width fits its actual width shows its text without cutting it
        // off.
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            QVERIFY(label->sizeHint().width() <= actual.width());
    }

    void texts()
    {
        const auto form = openWindow();
        QVERIFY(form);
        QCOMPARE(control<QLabel>(*form, "sLabelFX1")->text(), QStringLiteral("Сроковед"));
        QCOMPARE(control<QLabel>(*form, "sLabel1")->text(), QStringLiteral("Начальная дата"));
        QCOMPARE(control<QLabel>(*form, "sLabel2")->text(), QStringLiteral("Конечная дата"));
        QCOMPARE(control<QLabel>(*form, "sLabel3")->text(), QStringLiteral("Коэффициент"));
        QCOMPARE(control<QToolButton>(*form, "sSpeedButton1")->text(), QStringLiteral("="));
        // The link's url must be the address that ends its visible text.
        const auto* link = control<TsWebLabel>(*form, "sWebLabel1");
        QCOMPARE(link->text(), QStringLiteral("перейти на сайт разработчика - https://srokoved.example.org"));
        QCOMPARE(link->url(), QStringLiteral("https://srokoved.example.org"));
    }

    // The widest date fits beside the drop-down button, which is at most as
    // wide as the field is high.
    void dateFitsItsField()
    {
        // The Russian layout is dd.MM.yyyy, so the text set below is a valid date in it.
        QLocale::setDefault(QLocale(QStringLiteral("ru_RU")));
        const auto form = openWindow();
        QVERIFY(form);
        for (const char* name : {"Date1", "Date2"}) {
            auto* field = control<QLineEdit>(*form, name);
            field->setText(QStringLiteral("28.08.2088"));
            const int needed = field->fontMetrics().horizontalAdvance(field->displayText());
            // The field's height stands in for the drop-down button's width, which is bounded by
            // it, so the text plus the button must fit in the contents width.
            QVERIFY2(needed + field->height() < field->contentsRect().width(), name);
        }
    }

    void tabOrder()
    {
        const auto form = openWindow();
        QVERIFY(form);
        // Four Tab presses from Date1 visit Date2, Edit1 and koef and wrap back to Date1; the
        // final entry checks the wrap.
        const QStringList order{"Date1", "Date2", "Edit1", "koef", "Date1"};
        for (int i = 1; i < order.size(); ++i) {
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i - 1]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), order.last());
        // The button and the panel take no focus, which keeps them out of the tab order.
        QCOMPARE(control(*form, "sSpeedButton1")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(control(*form, "sPanel1")->focusPolicy(), Qt::NoFocus);
    }

    void pressingEqualsLeavesFocusWhereItWas()
    {
        const auto form = openWindow();
        QVERIFY(form);
        control(*form, "koef")->setFocus();
        QTest::mouseClick(control(*form, "sSpeedButton1"), Qt::LeftButton);
        // Lets the events queued by the click run before focus is checked.
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), control(*form, "koef"));
    }

    void skinIsApplied()
    {
        const auto form = openWindow();
        QVERIFY(form);
        QVERIFY(!form->styleSheet().isEmpty());
        // The title label's text colour is compared as one exact RGB value.
        QCOMPARE(control<TsLabelFX>(*form, "sLabelFX1")->textColor(), QColor(231, 255, 255));
        // Each control names its skin section in a dynamic property, which these checks read by
        // name.
        for (const char* name : {"Date1", "Date2", "koef", "Edit1"})
            QCOMPARE(control(*form, name)->property("skinSection").toString(), QStringLiteral("EDIT"));
        QCOMPARE(control(*form, "sPanel1")->property("skinSection").toString(), QStringLiteral("PANEL"));
        QCOMPARE(control(*form, "sSpeedButton1")->property("skinSection").toString(),
                 QStringLiteral("SPEEDBUTTON"));
    }

    // A screen reader announces each field by the caption above it.
    void accessibleNames_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::newRow("start") << "Date1" << "sLabel1";
        QTest::newRow("end") << "Date2" << "sLabel2";
        QTest::newRow("coefficient") << "koef" << "sLabel3";
    }

    void accessibleNames()
    {
        QFETCH(QString, field);
        QFETCH(QString, caption);
        const auto form = openWindow();
        QVERIFY(form);
        // queryAccessibleInterface returns the interface a screen reader queries for the field;
        // its Name must equal the caption label's text.
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(form->findChild<QWidget*>(field));
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), form->findChild<QLabel*>(caption)->text());
    }
};

SROKOVED_WINDOW_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
