// Presses of "=": what the fields hold afterwards, which boxes were shown and
// where the focus is, for the cases that matter to someone counting service.

#include "ApplicationTitle.h"
#include "MessageBoxWatcher.h"
#include "OpenedWindow.h"
#include "Unit1.h"
#include "WindowTestMain.h"

#include <QLineEdit>
#include <QLocale>
#include <QTest>

namespace {

// Put into the result field before every press, so a row expecting this text shows that the press
// left the result untouched.
const QString kPreviousResult = QStringLiteral("прежний");

// Sets every field from the row, including the result. Focus goes to the coefficient, so the focus
// check after a press shows where the command itself moved it.
void fill(const OpenedWindow& window, const QString& startText, const QString& endText,
          const QString& coefficientText)
{
    window.start->setText(startText);
    window.end->setText(endText);
    window.coefficient->setText(coefficientText);
    window.result->setText(kPreviousResult);
    window.coefficient->setFocus();
}

// What every box shown by a press must be, whatever it says: the window's
// own boxes skinned and in the middle of the screen, the error report the
// system's plain box; all with the title as caption and one OK button that
// the key closes.
void checkBoxes(const QList<ShownMessageBox>& boxes)
{
    // Checks each recorded box whatever its text, so a wrong caption, button set or placement
    // fails even when the summaries match.
    for (const ShownMessageBox& box : boxes) {
        QCOMPARE(box.caption, applicationTitle());
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(box.closedByKey);
        // A Critical icon marks the error report. It is expected unskinned and without a parent,
        // while the window's own boxes have both.
        const bool errorReport = box.icon == QMessageBox::Critical;
        QCOMPARE(box.skinned, !errorReport);
        QCOMPARE(box.hasParent, !errorReport);
        // Only the window's own boxes must be centred. They may be off by up to 2 pixels in x and
        // y together, measured as a Manhattan distance.
        if (!errorReport)
            QVERIFY((box.centre - box.screenCentre).manhattanLength() <= 2);
    }
}

} // namespace

class CalculateCommandTest : public QObject {
    Q_OBJECT
private slots:
    // Resets the default locale after each run, so one row's locale never carries into the next
    // window.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void press_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("coefficient");
        QTest::addColumn<QString>("coefficientAfter");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("focus");

        const QString ru = QStringLiteral("ru_RU");
        const QString year = QStringLiteral("01л00м00д");
        // Every coefficient row uses the same Russian one-year span from 01.01.2010 to 01.01.2011,
        // with no box expected and focus left on the coefficient. Only the typed text, what the
        // field shows afterwards and the result vary.
        const auto coefficientRow = [&](const char* name, const char* typed, const char* after,
                                        const char* result) {
            QTest::newRow(name) << ru << "01.01.2010" << "01.01.2011" << typed << after << result
                                << QStringList() << "koef";
        };
        coefficientRow("default coefficient", "1,0", "1,0", "01л00м00д");
        coefficientRow("letters are reset", "abc", "1,0", "01л00м00д");
        // 12 months times 2,5 is 30 months, which splits into 2 years 6 months.
        coefficientRow("2,5 scales", "2,5", "2,5", "02л06м00д");
        // A coefficient not above 1 leaves the one-year period as it is, and the typed text stays
        // in the field.
        coefficientRow("0,5 leaves the period", "0,5", "0,5", "01л00м00д");
        // A lone comma is kept as typed and counts as zero, so the period is not scaled.
        coefficientRow("bare comma reads as 0", ",", ",", "01л00м00д");
        // 1,5e1 is 15, so the year becomes 15 years.
        coefficientRow("exponent", "1,5e1", "1,5e1", "15л00м00д");
        // Text the locale cannot read as a number is replaced by the locale's default "1,0", and
        // the period is left unscaled.
        coefficientRow("blank inside is reset", "1 500", "1,0", "01л00м00д");
        coefficientRow("point in a comma locale is reset", "2.5", "1,0", "01л00м00д");
        // Exponents past the extended type's range are refused like any unreadable text, whether
        // far past or just past.
        coefficientRow("beyond the extended range is reset", "1e5000", "1,0", "01л00м00д");
        coefficientRow("just beyond the extended range is reset", "1e4933", "1,0", "01л00м00д");
        // A value too small for double stays in the field as typed and acts as zero.
        coefficientRow("below the double range reads as 0", "1e-400", "1e-400", "01л00м00д");
        coefficientRow("tab after the digits is reset", "2\t", "1,0", "01л00м00д");

        // 1e400 is read but overflows in the arithmetic, so the failure reaches the error report
        // and the previous result stays.
        QTest::newRow("beyond the double range reaches the error report")
            << ru << "01.01.2010" << "01.01.2011" << "1e400" << "1e400" << kPreviousResult
            << QStringList{"Critical: Floating point overflow."} << "koef";
        // 1e300 makes the scaled month count too large for a period. The program's own message
        // goes to the error report, and the result is not written.
        QTest::newRow("too large for the period reaches the error report")
            << ru << "01.01.2010" << "01.01.2011" << "1e300" << "1e300" << kPreviousResult
            << QStringList{"Critical: Коэффициент слишком велик для расчёта периода."} << "koef";

        // With the end before the start, the warning box is shown first and the period is still
        // written. It appears as the signed text "0-1л00м00д".
        QTest::newRow("reversed dates warn, then show the period")
            << ru << "15.01.2011" << "15.01.2010" << "1,0" << "1,0" << "0-1л00м00д"
            << QStringList{"NoIcon: Конечная дата не может быть раньше чем начальная!!"} << "koef";
        QTest::newRow("reversed dates with a reset coefficient")
            << ru << "15.01.2011" << "15.01.2010" << "abc" << "1,0" << "0-1л00м00д"
            << QStringList{"NoIcon: Конечная дата не может быть раньше чем начальная!!"} << "koef";
        // Equal dates give a zero period and no warning.
        QTest::newRow("same day, no warning")
            << ru << "19.06.2010" << "19.06.2010" << "1,0" << "1,0" << "00л00м00д" << QStringList()
            << "koef";
        // Blanks in digit places are read around: " 1. 6.2010" is 1 June, and one month later is
        // 01.07.2010.
        QTest::newRow("blank places around digits")
            << ru << " 1. 6.2010" << "01.07.2010" << "1,0" << "1,0" << "00л01м00д" << QStringList()
            << "koef";
        // The two-digit year 10 is read as 2010, so the span to 19.06.2011 is one year.
        QTest::newRow("two-digit year") << ru << "19.06.10" << "19.06.2011" << "1,0" << "1,0" << year
                                        << QStringList() << "koef";

        // A blank date gets a Warning box, focus moves to that field and the result is left as it
        // was.
        QTest::newRow("blank start")
            << ru << "" << "19.06.2010" << "1,0" << "1,0" << kPreviousResult
            << QStringList{"Warning: Начальная дата не введена. Введите дату в виде ДД.ММ.ГГГГ."}
            << "Date1";
        QTest::newRow("blank end")
            << ru << "19.06.2010" << "" << "1,0" << "1,0" << kPreviousResult
            << QStringList{"Warning: Конечная дата не введена. Введите дату в виде ДД.ММ.ГГГГ."}
            << "Date2";
        // A date that does not exist is quoted back in the message as it was typed.
        QTest::newRow("no such day")
            << ru << "19.06.2010" << "31.02.2010" << "1,0" << "1,0" << kPreviousResult
            << QStringList{"Warning: Конечная дата введена неверно: «31.02.2010». "
                           "Введите дату в виде ДД.ММ.ГГГГ."}
            << "Date2";
        // When both dates fail, the start is checked first, so only its message appears and focus
        // goes to Date1.
        QTest::newRow("both unreadable: the start is named")
            << ru << "00.01.2010" << "" << "1,0" << "1,0" << kPreviousResult
            << QStringList{"Warning: Начальная дата введена неверно: «00.01.2010». "
                           "Введите дату в виде ДД.ММ.ГГГГ."}
            << "Date1";
        QTest::newRow("year without digits")
            << ru << "19.06." << "19.06.2010" << "1,0" << "1,0" << kPreviousResult
            << QStringList{"Warning: Начальная дата введена неверно: «19.06.». "
                           "Введите дату в виде ДД.ММ.ГГГГ."}
            << "Date1";

        const QString us = QStringLiteral("en_US");
        // In a locale with a decimal point, the default coefficient is written "1.0".
        QTest::newRow("point locale, its own default")
            << us << "01/01/2010" << "01/01/2011" << "1.0" << "1.0" << year << QStringList() << "koef";
        // A comma typed in a point locale is rewritten with the point instead of being refused.
        QTest::newRow("point locale, comma text is mended")
            << us << "01/01/2010" << "01/01/2011" << "1,0" << "1.0" << year << QStringList() << "koef";
        QTest::newRow("point locale, 1.5 scales")
            << us << "01/01/2010" << "01/01/2011" << "1.5" << "1.5" << "01л06м00д" << QStringList()
            << "koef";
        // The message gives the locale's own pattern, month first here.
        QTest::newRow("point locale, month first in the message")
            << us << "01/01/2010" << "02/31/2010" << "1.0" << "1.0" << kPreviousResult
            << QStringList{"Warning: Конечная дата введена неверно: «02/31/2010». "
                           "Введите дату в виде ММ/ДД/ГГГГ."}
            << "Date2";
        // A year-first locale names its pattern with the year first.
        QTest::newRow("year-first locale")
            << "sv_SE" << "" << "2010-01-01" << "1,0" << "1,0" << kPreviousResult
            << QStringList{"Warning: Начальная дата не введена. Введите дату в виде ГГГГ-ММ-ДД."}
            << "Date1";
    }

    void press()
    {
        QFETCH(QString, locale);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, coefficient);
        QFETCH(QString, coefficientAfter);
        QFETCH(QString, result);
        QFETCH(QStringList, boxes);
        QFETCH(QString, focus);
        // The window opens under the row's locale, because the form takes its date layout and
        // decimal sign from the default locale at creation.
        OpenedWindow window = openWindow(locale);
        QVERIFY(window.form);
        fill(window, start, end, coefficient);
        // The shown text is recorded after fill, so the check afterwards compares against what the
        // mask made of the typed text.
        const QString startShown = window.start->displayText();
        const QString endShown = window.end->displayText();
        // Created just before the press, so only boxes caused by the press are recorded.
        MessageBoxWatcher watcher;

        window.pressEquals();

        // The lists must match in order as well as content, so a second box or a swapped order
        // fails.
        QCOMPARE(watcher.summaries(), boxes);
        checkBoxes(watcher.boxes());
        QCOMPARE(window.coefficient->text(), coefficientAfter);
        QCOMPARE(window.result->text(), result);
        // The command never rewrites what was typed in a date field.
        QCOMPARE(window.start->displayText(), startShown);
        QCOMPARE(window.end->displayText(), endShown);
        // The window's focus, which it keeps even while a closed box has left
        // another window active.
        QVERIFY(window.form->focusWidget() != nullptr);
        QCOMPARE(window.form->focusWidget()->objectName(), focus);
    }

    // Each of the three keys must close the order warning by itself.
    void orderWarningClosesByKey_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter") << Qt::Key_Enter;
        QTest::newRow("Esc") << Qt::Key_Escape;
    }

    void orderWarningClosesByKey()
    {
        QFETCH(Qt::Key, key);
        OpenedWindow window = openWindow(QStringLiteral("ru_RU"));
        QVERIFY(window.form);
        fill(window, QStringLiteral("15.01.2011"), QStringLiteral("15.01.2010"), QStringLiteral("1,0"));
        // The watcher closes boxes with the row's key instead of the default Return.
        MessageBoxWatcher watcher(key);

        window.pressEquals();

        QCOMPARE(watcher.boxes().size(), 1);
        QVERIFY(watcher.boxes().first().closedByKey);
        // Once the warning is closed by any of these keys, the command still writes the period.
        QCOMPARE(window.result->text(), QStringLiteral("0-1л00м00д"));
    }

    // The window keeps the regional settings it started with until the
    // locale changes, then reads numbers and dates the new way.
    void localeChangeIsFollowed()
    {
        // The window starts in Russian and then gets a United States locale of its own, while the
        // default locale stays Russian.
        OpenedWindow window = openWindow(QStringLiteral("ru_RU"));
        QVERIFY(window.form);
        window.form->setLocale(QLocale(QStringLiteral("en_US")));

        // Month-first dates and a point coefficient are read after the change, and 1.5 gives 1
        // year 6 months.
        fill(window, QStringLiteral("01/01/2010"), QStringLiteral("01/01/2011"), QStringLiteral("1.5"));
        window.pressEquals();
        QCOMPARE(window.result->text(), QStringLiteral("01л06м00д"));

        // An unreadable coefficient is reset to the new locale's default "1.0", not to the Russian
        // "1,0".
        window.coefficient->setText(QStringLiteral("x"));
        window.pressEquals();
        QCOMPARE(window.coefficient->text(), QStringLiteral("1.0"));
        QCOMPARE(window.result->text(), QStringLiteral("01л00м00д"));
    }

    void windowGoesOnAfterAnError()
    {
        OpenedWindow window = openWindow(QStringLiteral("ru_RU"));
        QVERIFY(window.form);
        // 1e400 triggers the error report, which the watcher closes.
        fill(window, QStringLiteral("01.01.2010"), QStringLiteral("01.01.2011"), QStringLiteral("1e400"));
        MessageBoxWatcher watcher;
        window.pressEquals();
        QCOMPARE(watcher.boxes().size(), 1);

        window.coefficient->setText(QStringLiteral("2,5"));
        window.pressEquals();

        // Still one box, so the second press showed none and its 2,5 scaling gave 2 years 6
        // months.
        QCOMPARE(watcher.boxes().size(), 1);
        QCOMPARE(window.result->text(), QStringLiteral("02л06м00д"));
    }
};

// Expands to a main() that builds the program's own application object, with Qt's standard-path
// test mode on.
SROKOVED_WINDOW_TEST_MAIN(CalculateCommandTest)
#include "calculate_command_test.moc"
