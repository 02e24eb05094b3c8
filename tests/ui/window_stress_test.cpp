// The window under a heavy hand: huge and binary clipboard text pasted into
// every field, "=" pressed hundreds of times, the calendar opened and closed
// over and over, keys on a date field that cannot be read. Nothing may
// crash or stall, every box that comes up is closed, and each field holds
// what was put in it, less only what its own input rules refuse.

#include "MessageBoxWatcher.h"
#include "OpenedWindow.h"
#include "TsDateEdit.h"
#include "WindowTestMain.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <iterator>

namespace {

constexpr int kHugeLength = 100000;
const QString kDateShape = QStringLiteral("dd.MM.yyyy");

QString repeatedTo(const QString& unit, int length)
{
    QString text;
    text.reserve(length + unit.size());
    while (text.size() < length)
        text += unit;
    text.truncate(length);
    return text;
}

// Every byte value, as a clipboard holding binary data would give it.
QString everyLatin1Character()
{
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    return QString::fromLatin1(bytes);
}

// Bytes that are no UTF-8 (stray, overlong, surrogate, cut short) around the
// parts of a date, decoded as Qt decodes such a clipboard.
QString decodedFromInvalidUtf8()
{
    return QString::fromUtf8("\xff\xfe\xc3\x28" "19\xc0\xaf.06.2010\xed\xa0\x80\xe2\x82");
}

// Control and format characters between the digits of a date.
QString controlsAmongDigits()
{
    const char16_t text[] = u"1\u00002\t3\n4\r5\u001b6\u007f7\u20288\u202e9\ufeff0";
    return QString::fromUtf16(text, std::size(text) - 1);
}

QString today(int daysAhead = 0)
{
    return QDate::currentDate().addDays(daysAhead).toString(kDateShape);
}

// A select-all and a paste from the keyboard, as a user replaces a field.
void pasteInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// Replaces the field's text by keys typed one by one.
void typeInto(QLineEdit* field, const QString& keys)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, keys);
}

// The window still takes events: a timer posted now fires soon.
bool eventsStillFlow()
{
    bool fired = false;
    QTimer::singleShot(0, qApp, [&fired] { fired = true; });
    return QTest::qWaitFor([&fired] { return fired; }, 2000);
}

QAbstractItemView* dayTable(const TsDateEdit* field)
{
    return field->calendar()->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
}

// A click sent to the window at the widget's centre, so that it passes
// through the popup's handling as a real click does (one sent straight to
// the widget would not).
void clickThroughWindow(QWidget* widget)
{
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(window, widget->rect().center()));
}

QToolButton* dropDownButton(const TsDateEdit* field)
{
    return field->findChild<QToolButton*>();
}

} // namespace

class WindowStressTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        window_ = openWindow(QStringLiteral("ru_RU"));
        QVERIFY(window_.form);
    }

    void cleanup()
    {
        window_ = {};
        QLocale::setDefault(QLocale::c());
    }

    void pasteIntoDateFields_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("box");  // %1 is the field's caption; empty: "=" computes

        const QString wrong = QStringLiteral("Warning: %1 введена неверно: «%2». Введите дату в виде ДД.ММ.ГГГГ.");
        // The mask takes digits into the digit places in order, steps over
        // a typed separator to the next group and drops everything else.
        QTest::newRow("100 000 digits")
            << repeatedTo(QStringLiteral("0123456789"), kHugeLength) << "01.23.4567"
            << wrong.arg("%1", "01.23.4567");
        QTest::newRow("100 000 letters")
            << repeatedTo(QStringLiteral("ж"), kHugeLength) << "  .  .    "
            << "Warning: %1 не введена. Введите дату в виде ДД.ММ.ГГГГ.";
        QTest::newRow("controls among digits")
            << controlsAmongDigits() << "1 .23.4567" << wrong.arg("%1", "1 .23.4567");
        QTest::newRow("decoded from invalid UTF-8")
            << decodedFromInvalidUtf8() << "19.  .0620" << wrong.arg("%1", "19.  .0620");
        QTest::newRow("every Latin-1 character")
            << everyLatin1Character() << "  .  .0123" << wrong.arg("%1", ".  .0123");
        // Digits of another script pass the mask but are no date.
        QTest::newRow("Arabic-Indic digits")
            << QStringLiteral("١٩.06.2010") << "١٩.06.2010" << wrong.arg("%1", "١٩.06.2010");
        QTest::newRow("lone surrogate before a date")
            << QChar(0xD800) + QStringLiteral("19.06.2010") << "19.06.2010" << QString();
    }

    void pasteIntoDateFields()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, box);
        const QList<std::pair<QLineEdit*, QString>> fields{{window_.start, "Начальная дата"},
                                                           {window_.end, "Конечная дата"}};
        for (const auto& [field, caption] : fields) {
            window_.start->setText(QStringLiteral("19.06.2010"));
            window_.end->setText(QStringLiteral("19.06.2010"));
            MessageBoxWatcher watcher;

            pasteInto(field, pasted);
            QCOMPARE(field->displayText(), shown);
            window_.pressEquals();

            QCOMPARE(watcher.summaries(), box.isEmpty() ? QStringList() : QStringList{box.arg(caption)});
            QVERIFY(watcher.boxes().isEmpty() || watcher.boxes().first().closedByKey);
            QCOMPARE(field->displayText(), shown);
            QVERIFY(eventsStillFlow());
        }
    }

    void pasteIntoCoefficient_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");   // the coefficient once "=" has read it
        QTest::addColumn<QString>("result");

        // Text that is no number, or beyond the extended range, is put back
        // to the default by "=", as any unconvertible text is.
        QTest::newRow("100 000 digits")
            << repeatedTo(QStringLiteral("0123456789"), kHugeLength) << "1,0" << "01л00м00д";
        QTest::newRow("100 000 letters") << repeatedTo(QStringLiteral("ж"), kHugeLength) << "1,0"
                                         << "01л00м00д";
        QTest::newRow("controls among digits") << controlsAmongDigits() << "1,0" << "01л00м00д";
        QTest::newRow("decoded from invalid UTF-8") << decodedFromInvalidUtf8() << "1,0" << "01л00м00д";
        QTest::newRow("every Latin-1 character") << everyLatin1Character() << "1,0" << "01л00м00д";
        // A long number is read and kept while its digits, taken as one
        // integer, stay within the extended range.
        const QString longNumber = QStringLiteral("2,") + QString(4000, u'0');
        QTest::newRow("2 with 4 000 zeros") << longNumber << longNumber << "02л00м00д";
    }

    void pasteIntoCoefficient()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(QString, result);
        window_.start->setText(QStringLiteral("01.01.2010"));
        window_.end->setText(QStringLiteral("01.01.2011"));
        MessageBoxWatcher watcher;

        pasteInto(window_.coefficient, pasted);
        // The field's only limit is its length.
        QCOMPARE(window_.coefficient->text(), pasted.left(window_.coefficient->maxLength()));
        window_.pressEquals();

        QCOMPARE(watcher.summaries(), QStringList());
        QCOMPARE(window_.coefficient->text(), after);
        QCOMPARE(window_.result->text(), result);
        QVERIFY(eventsStillFlow());
    }

    void equalsPressedRepeatedly_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("box");  // shown once per press; empty for none

        QTest::newRow("readable dates") << "01.01.2010" << "01.01.2011" << 500 << "01л00м00д" << QString();
        // Fewer presses where each one waits for its box to be closed.
        QTest::newRow("reversed dates")
            << "01.01.2011" << "01.01.2010" << 50 << "0-1л00м00д"
            << "NoIcon: Конечная дата не может быть раньше чем начальная!!";
        QTest::newRow("unreadable start")
            << "99.99.9999" << "01.01.2010" << 50 << ""
            << "Warning: Начальная дата введена неверно: «99.99.9999». Введите дату в виде ДД.ММ.ГГГГ.";
    }

    void equalsPressedRepeatedly()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, presses);
        QFETCH(QString, result);
        QFETCH(QString, box);
        typeInto(window_.start, start);
        typeInto(window_.end, end);
        window_.result->clear();
        MessageBoxWatcher watcher;

        for (int press = 0; press < presses; ++press)
            window_.pressEquals();

        QCOMPARE(watcher.boxes().size(), box.isEmpty() ? 0 : presses);
        for (const ShownMessageBox& shown : watcher.boxes()) {
            QCOMPARE(shown.summary(), box);
            QVERIFY(shown.closedByKey);
        }
        QCOMPARE(window_.result->text(), result);
        QCOMPARE(window_.start->displayText(), start);
        QCOMPARE(window_.end->displayText(), end);
        QVERIFY(eventsStillFlow());
    }

    // Opened by Alt+Down or by the button, closed by Esc, by the button or
    // by a click elsewhere, a hundred times each; the field's text is never
    // touched, even when it cannot be read.
    void calendarOpenedAndClosedRepeatedly()
    {
        auto* field = static_cast<TsDateEdit*>(window_.start);
        typeInto(field, QStringLiteral("99999999"));
        QCOMPARE(field->displayText(), QStringLiteral("99.99.9999"));

        for (int round = 0; round < 100; ++round) {
            QTest::keyClick(field, Qt::Key_Down, Qt::AltModifier);
            QVERIFY(field->isCalendarOpen());
            // An unreadable field opens on today.
            QCOMPARE(field->calendar()->selectedDate(), QDate::currentDate());
            QTest::keyClick(dayTable(field), Qt::Key_Escape);
            QVERIFY(!field->isCalendarOpen());

            clickThroughWindow(dropDownButton(field));
            QVERIFY(field->isCalendarOpen());
            clickThroughWindow(dropDownButton(field));
            QVERIFY(!field->isCalendarOpen());

            QTest::keyClick(field, Qt::Key_Down, Qt::AltModifier);
            QVERIFY(field->isCalendarOpen());
            // On the title, clear of the calendar, which drops down over
            // the controls below the field.
            clickThroughWindow(window_.form->findChild<QWidget*>(QStringLiteral("sLabelFX1")));
            QVERIFY(!field->isCalendarOpen());
        }
        QCOMPARE(field->displayText(), QStringLiteral("99.99.9999"));
        QVERIFY(eventsStillFlow());
    }

    void keysOnUnreadableDateField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<QKeySequence>>("keys");
        QTest::addColumn<QString>("shown");

        // Keypad steps and T start from today when the field has no date.
        const QString impossible = QStringLiteral("31.02.2010");
        using Keys = QList<QKeySequence>;
        const QKeySequence keypadPlus(Qt::KeypadModifier | Qt::Key_Plus);
        QTest::newRow("keypad plus") << impossible << Keys{keypadPlus} << today(1);
        QTest::newRow("keypad minus") << impossible << Keys{Qt::KeypadModifier | Qt::Key_Minus} << today(-1);
        QTest::newRow("T") << impossible << Keys{Qt::Key_T} << today();
        QTest::newRow("blank field, keypad plus") << "" << Keys{keypadPlus} << today(1);
        QTest::newRow("half a date, keypad plus") << "3102" << Keys{keypadPlus} << today(1);
        // Everything else leaves the text as it is, or edits it by the mask.
        QTest::newRow("plus and minus of the main keyboard")
            << impossible << Keys{Qt::Key_Plus, Qt::Key_Minus} << impossible;
        QTest::newRow("letters") << impossible << Keys{Qt::Key_Q, Qt::Key_Z, Qt::Key_Space} << impossible;
        QTest::newRow("Backspace at the end") << impossible << Keys{Qt::Key_End, Qt::Key_Backspace}
                                              << "31.02.201 ";
        QTest::newRow("Delete at the start") << impossible << Keys{Qt::Key_Home, Qt::Key_Delete}
                                             << " 1.02.2010";
        QTest::newRow("undo after cut")
            << impossible
            << Keys{QKeySequence::SelectAll, QKeySequence::Cut, QKeySequence::Undo} << impossible;
    }

    void keysOnUnreadableDateField()
    {
        QFETCH(QString, typed);
        QFETCH(QList<QKeySequence>, keys);
        QFETCH(QString, shown);
        typeInto(window_.end, QString(typed).remove(u'.'));
        QVERIFY(!static_cast<TsDateEdit*>(window_.end)->date());

        for (const QKeySequence& key : keys)
            QTest::keySequence(window_.end, key);

        QCOMPARE(window_.end->displayText(), shown);
        QVERIFY(eventsStillFlow());
    }

private:
    OpenedWindow window_;
};

SROKOVED_WINDOW_TEST_MAIN(WindowStressTest)
#include "window_stress_test.moc"
