/*
 * Drives TsDateEdit on its own, without the main window. The tests cover the masked layout it
 * takes from the default locale or from setLocale, and the date it reads from typed keys and
 * keypad shortcuts. They also cover which keys it rejects and its drop-down calendar: how it
 * opens, where it stands, how it is marked, how keys move it, how a day is picked and the today
 * button. init sets a Russian default before every run, so a field built without a row locale uses
 * the dd.MM.yyyy layout. cleanupTestCase restores the system locale once all runs are done.
 */
#include "TsDateEdit.h"
#include "two_digit_year.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextCharFormat>

using srokoved::CivilDate;
using srokoved::DateOrder;

namespace {

// The three locales give the three part orders: day first, month first and year first.
const QLocale kRussian(QLocale::Russian, QLocale::Russia);
const QLocale kUnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale kJapanese(QLocale::Japanese, QLocale::Japan);

// Wraps a QDate in the optional CivilDate that field.date() returns, so rows based on today
// compare directly.
std::optional<CivilDate> civil(const QDate& date)
{
    return CivilDate{date.year(), date.month(), date.day()};
}

// Finds the calendar's day table by the object name QCalendarWidget gives it. The result is null
// if no such child exists.
QAbstractItemView* dayTable(QCalendarWidget* calendar)
{
    return calendar->findChild<QAbstractItemView*>(QStringLiteral("qt_calendar_calendarview"));
}

// Clicks the cell of the given day of the month shown. Day 15 is safe: it
// never appears twice in the six weeks of one calendar page.
void clickDay(QCalendarWidget* calendar, int day)
{
    QAbstractItemView* view = dayTable(calendar);
    QVERIFY(view != nullptr);
    QAbstractItemModel* model = view->model();
    // Walks the cells row by row and clicks the first whose text is the day number. This is why a
    // day that can also appear from a neighbouring month is avoided.
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (model->data(index).toString() == QString::number(day)) {
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  view->visualRect(index).center());
                return;
            }
        }
    // Reached only when no cell shows the number, which fails the calling test.
    QFAIL("day not shown");
}

} // namespace

// Registers DateOrder with the meta-type system so it can be a column of test data.
Q_DECLARE_METATYPE(DateOrder)

class TsDateEditTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void layoutFollowsTheLocale_data();
    void layoutFollowsTheLocale();
    void localeChangeKeepsTheDate();
    void typing_data();
    void typing();
    void keys_data();
    void keys();
    void refusedKeysAreRejected_data();
    void refusedKeysAreRejected();

    void altDownOpensCalendarOnTheFieldsMonth_data();
    void altDownOpensCalendarOnTheFieldsMonth();
    void calendarMarksOnlySundayAndHidesWeekNumbers();
    void calendarOpensUnderTheFieldsRightEdge();
    void clickingADayWritesItAndCloses();
    void calendarKeysMoveTheSelection_data();
    void calendarKeysMoveTheSelection();
    void closingKeyDecidesWhatIsWritten_data();
    void closingKeyDecidesWhatIsWritten();
    void todayButtonWritesToday();
    void dropDownButtonOpensCalendar();
};

void TsDateEditTest::init()
{
    // Runs before every test function and every data row, so a row's setDefault never leaks into
    // the next.
    QLocale::setDefault(kRussian);
}

void TsDateEditTest::cleanupTestCase()
{
    QLocale::setDefault(QLocale::system());
}

void TsDateEditTest::layoutFollowsTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<DateOrder>("order");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("blank");
    QTest::addColumn<QString>("written");
    QTest::addColumn<Qt::DayOfWeek>("firstDay");

    // The blank mask keeps the separators and puts spaces in the digit places. The year-first
    // layout begins with four spaces, and the first weekday is Monday for Russia and Sunday for
    // the other two locales.
    QTest::newRow("ru dd.MM.yyyy") << kRussian << DateOrder::DayMonthYear << "."
                                   << "  .  .    " << "19.06.2010" << Qt::Monday;
    QTest::newRow("en_US M/d/yy") << kUnitedStates << DateOrder::MonthDayYear << "/"
                                  << "  /  /    " << "06/19/2010" << Qt::Sunday;
    QTest::newRow("ja yyyy/MM/dd") << kJapanese << DateOrder::YearMonthDay << "/"
                                   << "    /  /  " << "2010/06/19" << Qt::Sunday;
}

void TsDateEditTest::layoutFollowsTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(DateOrder, order);
    QFETCH(QString, separator);
    QFETCH(QString, blank);
    QFETCH(QString, written);
    QFETCH(Qt::DayOfWeek, firstDay);
    QLocale::setDefault(locale);

    TsDateEdit field;
    QCOMPARE(field.fieldFormat().order, order);
    QCOMPARE(QString::fromStdString(field.fieldFormat().separator), separator);
    QCOMPARE(field.displayText(), blank);
    // Two day places, two month places, four year places and two separators make 10 characters.
    QCOMPARE(field.maxLength(), 10);
    // A blank field has no date, and its numeric value is 0.
    QCOMPARE(field.date(), std::nullopt);
    QCOMPARE(field.dateValue(), srokoved::TDateTime{0.0});

    field.setDate(CivilDate{2010, 6, 19});
    QCOMPARE(field.displayText(), written);
    QCOMPARE(field.date(), std::optional(CivilDate{2010, 6, 19}));
    // The numeric value of a set date is encodeDate of the same civil date.
    QCOMPARE(field.dateValue(), srokoved::encodeDate(CivilDate{2010, 6, 19}));

    field.openCalendar();
    // The calendar's first weekday follows the locale at the time it opens.
    QCOMPARE(field.calendar()->firstDayOfWeek(), firstDay);
}

void TsDateEditTest::localeChangeKeepsTheDate()
{
    TsDateEdit field;
    field.setDate(CivilDate{2010, 6, 19});
    // Changing the locale rewrites a readable date in the new layout.
    field.setLocale(kJapanese);
    QCOMPARE(field.displayText(), QStringLiteral("2010/06/19"));
    field.setText(QStringLiteral("2010/02/31"));
    // Text that cannot be read as a date, such as 31 February, is not carried over and the field
    // falls back to the blank mask.
    field.setLocale(kRussian);
    QCOMPARE(field.displayText(), QStringLiteral("  .  .    "));
}

void TsDateEditTest::typing_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<std::optional<CivilDate>>("read");

    const std::optional<CivilDate> unreadable;
    QTest::newRow("ru full date") << kRussian << "19062010" << "19.06.2010"
                                  << std::optional(CivilDate{2010, 6, 19});
    QTest::newRow("ru blanks inside the parts") << kRussian << " 1 62010" << " 1. 6.2010"
                                                << std::optional(CivilDate{2010, 6, 1});
    // Typing the separator after one digit leaves a blank in the second place and jumps to the
    // next part: "1.6.2010" shows "1 .6 .2010" and reads 1 June 2010.
    QTest::newRow("ru separator typed early jumps to the next part")
        << kRussian << "1.6.2010" << "1 .6 .2010" << std::optional(CivilDate{2010, 6, 1});
    // Six digits leave the last two year places blank, and the year 10 is read as 2010.
    QTest::newRow("ru two-digit year") << kRussian << "190610" << "19.06.10  "
                                       << std::optional(CivilDate{2010, 6, 19});
    // However many digits it was typed with, a year below 100 is moved into
    // the window around the current year: 0070 is 1970 until 2030.
    QTest::newRow("ru year 0070 reads in the two-digit window")
        << kRussian << "19060070" << "19.06.0070"
        << std::optional(CivilDate{srokoved::expandTwoDigitYear(70, QDate::currentDate().year()), 6, 19});
    QTest::newRow("ru no year") << kRussian << "1906" << "19.06.    " << unreadable;
    // Day 00 and 31 February are shown as typed but read as no date.
    QTest::newRow("ru day 00") << kRussian << "00062010" << "00.06.2010" << unreadable;
    QTest::newRow("ru 31 February") << kRussian << "31022010" << "31.02.2010" << unreadable;
    // Letters are refused while the digits land, so 1, 9, 0 and 6 fill day and month and the year
    // stays blank.
    QTest::newRow("ru letters refused") << kRussian << "1a9b0c6" << "19.06.    " << unreadable;
    QTest::newRow("en_US month first") << kUnitedStates << "06192010" << "06/19/2010"
                                       << std::optional(CivilDate{2010, 6, 19});
    QTest::newRow("ja year first") << kJapanese << "20100619" << "2010/06/19"
                                   << std::optional(CivilDate{2010, 6, 19});
}

void TsDateEditTest::typing()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(std::optional<CivilDate>, read);
    QLocale::setDefault(locale);
    TsDateEdit field;
    field.show();
    // The cursor starts at the first place, so the keys fill the mask from its beginning.
    field.setCursorPosition(0);

    QTest::keyClicks(&field, keys);

    QCOMPARE(field.displayText(), shown);
    QCOMPARE(field.date(), read);
    // An unreadable entry gives the numeric value 0, matching a blank field.
    QCOMPARE(field.dateValue(), read ? srokoved::encodeDate(*read) : srokoved::TDateTime{0.0});
}

void TsDateEditTest::keys_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<std::optional<CivilDate>>("result");

    const QDate today = QDate::currentDate();
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const auto keep = std::optional(CivilDate{2010, 6, 19});

    // Keypad + and - move the date one day, across month, year and leap-day boundaries.
    QTest::newRow("keypad + next day") << "19.06.2010" << int(Qt::Key_Plus) << keypad
                                       << std::optional(CivilDate{2010, 6, 20});
    QTest::newRow("keypad - previous day") << "19.06.2010" << int(Qt::Key_Minus) << keypad
                                           << std::optional(CivilDate{2010, 6, 18});
    QTest::newRow("keypad + over the year end") << "31.12.2010" << int(Qt::Key_Plus) << keypad
                                                << std::optional(CivilDate{2011, 1, 1});
    QTest::newRow("keypad - into a leap day") << "01.03.2012" << int(Qt::Key_Minus) << keypad
                                              << std::optional(CivilDate{2012, 2, 29});
    QTest::newRow("keypad + on a two-digit year") << "19.06.10  " << int(Qt::Key_Plus) << keypad
                                                  << std::optional(CivilDate{2010, 6, 20});
    // Starting from blank or unreadable text, the keypad step counts from today.
    QTest::newRow("keypad + from blank is tomorrow")
        << "" << int(Qt::Key_Plus) << keypad << civil(today.addDays(1));
    QTest::newRow("keypad - from 31 February is yesterday")
        << "31.02.2010" << int(Qt::Key_Minus) << keypad << civil(today.addDays(-1));
    // At 31.12.9999, + leaves the date where it is.
    QTest::newRow("keypad + at the last day stays")
        << "31.12.9999" << int(Qt::Key_Plus) << keypad << std::optional(CivilDate{9999, 12, 31});
    // With Shift, Ctrl or Alt held, keypad + and - change nothing. The same holds for + and -
    // typed from the main keyboard.
    QTest::newRow("shift+keypad + ignored")
        << "19.06.2010" << int(Qt::Key_Plus) << (keypad | Qt::ShiftModifier) << keep;
    QTest::newRow("ctrl+keypad - ignored")
        << "19.06.2010" << int(Qt::Key_Minus) << (keypad | Qt::ControlModifier) << keep;
    QTest::newRow("alt+keypad + ignored")
        << "19.06.2010" << int(Qt::Key_Plus) << (keypad | Qt::AltModifier) << keep;
    QTest::newRow("typed + ignored")
        << "19.06.2010" << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::ShiftModifier) << keep;
    QTest::newRow("typed - ignored")
        << "19.06.2010" << int(Qt::Key_Minus) << Qt::KeyboardModifiers() << keep;
    // T or t sets today whatever the field held.
    QTest::newRow("T is today")
        << "19.06.2010" << int(Qt::Key_T) << Qt::KeyboardModifiers(Qt::ShiftModifier) << civil(today);
    QTest::newRow("t is today from blank")
        << "" << int(Qt::Key_T) << Qt::KeyboardModifiers() << civil(today);
}

void TsDateEditTest::keys()
{
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(std::optional<CivilDate>, result);
    TsDateEdit field;
    field.show();
    field.setText(start);
    QSignalSpy rejected(&field, &QLineEdit::inputRejected);

    // The character a key types: shift gives capitals, keypad keys their sign.
    QChar typed = QChar(key);
    // Key_T maps to 'T', so the lowercase letter must be chosen when Shift is not held.
    if (key == Qt::Key_T)
        typed = modifiers.testFlag(Qt::ShiftModifier) ? u'T' : u't';
    // For Key_Plus and Key_Minus the key code is the sign's character, so toLatin1 gives '+' or
    // '-'.
    QTest::keyClick(&field, typed.toLatin1(), modifiers);

    QCOMPARE(field.date(), result);
    // None of these keys counts as rejected, not even the ones the field ignores.
    QCOMPARE(rejected.count(), 0);
}

void TsDateEditTest::refusedKeysAreRejected_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("rejections");

    // A letter is rejected, as is a digit typed at position 10 of a full field. Digits are
    // accepted, and so is a blank in a digit place.
    QTest::newRow("letter") << "" << 0 << "x" << 1;
    QTest::newRow("digit past the end") << "19.06.2010" << 10 << "5" << 1;
    QTest::newRow("digits are accepted") << "" << 0 << "1906" << 0;
    QTest::newRow("blank is accepted in a digit place") << "19.06.2010" << 0 << " " << 0;
}

void TsDateEditTest::refusedKeysAreRejected()
{
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, keys);
    QFETCH(int, rejections);
    TsDateEdit field;
    field.show();
    field.setText(start);
    // The cursor position decides which place the first key targets. Position 10 lies past the
    // last place.
    field.setCursorPosition(cursor);
    // A rejected key sounds the beep; the field itself stays as it was.
    QSignalSpy rejected(&field, &QLineEdit::inputRejected);
    QTest::keyClicks(&field, keys);
    QCOMPARE(rejected.count(), rejections);
}

void TsDateEditTest::altDownOpensCalendarOnTheFieldsMonth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("selected");
    // A readable date selects itself. A blank or unreadable field selects today.
    QTest::newRow("readable date") << "19.06.2010" << QDate(2010, 6, 19);
    QTest::newRow("blank field shows today") << "" << QDate::currentDate();
    QTest::newRow("unreadable field shows today") << "31.02.2010" << QDate::currentDate();
}

void TsDateEditTest::altDownOpensCalendarOnTheFieldsMonth()
{
    QFETCH(QString, text);
    QFETCH(QDate, selected);
    TsDateEdit field;
    field.show();
    field.setText(text);
    QVERIFY(!field.isCalendarOpen());

    QTest::keyClick(&field, Qt::Key_Down, Qt::AltModifier);

    QVERIFY(field.isCalendarOpen());
    // Opening selects the date and also turns the page to its month and year.
    QCOMPARE(field.calendar()->selectedDate(), selected);
    QCOMPARE(field.calendar()->yearShown(), selected.year());
    QCOMPARE(field.calendar()->monthShown(), selected.month());

    // While open, Alt+Down moves the selection like Down and keeps it open.
    QTest::keyClick(dayTable(field.calendar()), Qt::Key_Down, Qt::AltModifier);
    QVERIFY(field.isCalendarOpen());
    // Down moves the selection one week, to the same weekday seven days on.
    QCOMPARE(field.calendar()->selectedDate(), selected.addDays(7));
    // The field keeps its text while the calendar is open. A blank field shows the Russian blank
    // mask.
    QCOMPARE(field.displayText(), text.isEmpty() ? QStringLiteral("  .  .    ") : text);
}

void TsDateEditTest::calendarMarksOnlySundayAndHidesWeekNumbers()
{
    TsDateEdit field;
    field.show();
    field.openCalendar();
    QCalendarWidget* calendar = field.calendar();
    // Sunday's text is red and Saturday's is not. No week-number column is shown.
    QCOMPARE(calendar->weekdayTextFormat(Qt::Sunday).foreground().color(), QColor(Qt::red));
    QVERIFY(calendar->weekdayTextFormat(Qt::Saturday).foreground().color() != QColor(Qt::red));
    QCOMPARE(calendar->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
}

void TsDateEditTest::calendarOpensUnderTheFieldsRightEdge()
{
    QWidget window;
    auto* field = new TsDateEdit(&window);
    // The field sits at x 300 with a width of 137, so its right edge is at x 437 within the
    // window. The popup must end at that edge and start at the field's bottom.
    field->setGeometry(300, 40, 137, 21);
    window.resize(500, 400);
    window.move(0, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    field->openCalendar();
    QWidget* popup = field->calendar()->window();
    const QPoint fieldBottomRight = field->mapToGlobal(QPoint(field->width(), field->height()));
    // Both sides use the point just past the last pixel: mapToGlobal of (width, height) on the
    // field, and x plus width of the popup.
    QCOMPARE(popup->geometry().x() + popup->geometry().width(), fieldBottomRight.x());
    QCOMPARE(popup->geometry().y(), fieldBottomRight.y());
}

void TsDateEditTest::clickingADayWritesItAndCloses()
{
    TsDateEdit field;
    field.show();
    field.setText(QStringLiteral("19.06.2010"));
    field.openCalendar();

    // Picking the 15th writes it into the June 2010 date and closes the calendar.
    clickDay(field.calendar(), 15);

    QCOMPARE(field.displayText(), QStringLiteral("15.06.2010"));
    QVERIFY(!field.isCalendarOpen());
}

void TsDateEditTest::calendarKeysMoveTheSelection_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QDate>("selected");

    // Every row starts from 19 June 2010. Right moves one day, Up back a week, and PageDown and
    // PageUp move a month either way.
    const QDate start(2010, 6, 19);
    QTest::newRow("right") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << start.addDays(1);
    QTest::newRow("up") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << start.addDays(-7);
    QTest::newRow("page down") << int(Qt::Key_PageDown) << Qt::KeyboardModifiers()
                               << start.addMonths(1);
    QTest::newRow("page up") << int(Qt::Key_PageUp) << Qt::KeyboardModifiers()
                             << start.addMonths(-1);
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                              << start.addDays(1);
    // Unlike in the field itself, a typed minus in the calendar moves the selection back one day.
    // T jumps to today.
    QTest::newRow("typed -") << int(Qt::Key_Minus) << Qt::KeyboardModifiers() << start.addDays(-1);
    QTest::newRow("t") << int(Qt::Key_T) << Qt::KeyboardModifiers() << QDate::currentDate();
}

void TsDateEditTest::calendarKeysMoveTheSelection()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QDate, selected);
    TsDateEdit field;
    field.show();
    field.setText(QStringLiteral("19.06.2010"));
    field.openCalendar();

    QTest::keyClick(dayTable(field.calendar()), Qt::Key(key), modifiers);

    QVERIFY(field.isCalendarOpen());
    QCOMPARE(field.calendar()->selectedDate(), selected);
    // The month shown follows the selection, so PageDown turns the page to July.
    QCOMPARE(field.calendar()->monthShown(), selected.month());
    // The field changes only when a day is picked.
    QCOMPARE(field.displayText(), QStringLiteral("19.06.2010"));
}

void TsDateEditTest::closingKeyDecidesWhatIsWritten_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("written");

    // Right first moves the selection to the 20th. Return writes that day, while Esc closes the
    // calendar and keeps the old text.
    QTest::newRow("Enter picks the selected day") << int(Qt::Key_Return) << QStringLiteral("20.06.2010");
    QTest::newRow("Esc writes nothing") << int(Qt::Key_Escape) << QStringLiteral("19.06.2010");
}

void TsDateEditTest::closingKeyDecidesWhatIsWritten()
{
    QFETCH(int, key);
    QFETCH(QString, written);
    TsDateEdit field;
    field.show();
    field.setText(QStringLiteral("19.06.2010"));
    field.openCalendar();
    QAbstractItemView* table = dayTable(field.calendar());
    QTest::keyClick(table, Qt::Key_Right);
    QTest::keyClick(table, Qt::Key(key));

    QVERIFY(!field.isCalendarOpen());
    QCOMPARE(field.displayText(), written);
}

void TsDateEditTest::todayButtonWritesToday()
{
    TsDateEdit field;
    field.show();
    field.setText(QStringLiteral("19.06.2010"));
    field.openCalendar();
    // The first QPushButton in the popup's window is the today button, and its label is checked
    // next.
    auto* today = field.calendar()->window()->findChild<QPushButton*>();
    QVERIFY(today != nullptr);
    QCOMPARE(today->text(), QStringLiteral("Сегодня"));

    QTest::mouseClick(today, Qt::LeftButton);

    // Clicking it writes today's date and closes the calendar.
    QCOMPARE(field.date(), civil(QDate::currentDate()));
    QVERIFY(!field.isCalendarOpen());
}

void TsDateEditTest::dropDownButtonOpensCalendar()
{
    TsDateEdit field;
    field.resize(137, 21);
    field.show();
    // The field carries exactly one action, and it has an icon.
    QCOMPARE(field.actions().size(), 1);
    QVERIFY(!field.actions().first()->icon().isNull());

    // Triggering that action opens the calendar, and triggering it again closes it.
    field.actions().first()->trigger();
    QVERIFY(field.isCalendarOpen());
    field.actions().first()->trigger();
    QVERIFY(!field.isCalendarOpen());
}

// A plain QTEST_MAIN is used here, because these tests need no program-wide application object.
QTEST_MAIN(TsDateEditTest)
#include "ts_date_edit_test.moc"
