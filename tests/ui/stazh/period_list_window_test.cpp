// The period-list window driven as a user drives it: typing, pasting,
// copying, undoing, files and exports read back, marks on rows that
// overlap or cannot be counted.

#include "CopiedRows.h"
#include "MessageBoxWatcher.h"
#include "PeriodListModel.h"
#include "PeriodListWindow.h"
#include "PeriodTableView.h"
#include "SheetProgressDialog.h"
#include "WindowTestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRegularExpression>

#include "decimal_comma_locale.h"
#include "workbook_fixtures.h"
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The column numbers come from PeriodColumn, so every index(row, kStart) and the like follows the
// enum if its order changes.
constexpr int kStart = static_cast<int>(PeriodColumn::Start);
constexpr int kEnd = static_cast<int>(PeriodColumn::End);
constexpr int kUntilNow = static_cast<int>(PeriodColumn::UntilNow);
constexpr int kCoefficient = static_cast<int>(PeriodColumn::Coefficient);
constexpr int kNote = static_cast<int>(PeriodColumn::Note);
constexpr int kLength = static_cast<int>(PeriodColumn::Length);

// Two periods sharing December 2000 (31 days), and one on its own.
const QString kOverlappingRows = QStringLiteral(
    "01.01.2000\t31.12.2000\t1\tпервая\n"
    "01.12.2000\t31.01.2001\t1\tвторая\n"
    "01.03.2001\t31.03.2001\t1\tтретья\n");

// Whether the file at `path` now holds exactly these bytes.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    // The file is closed when the QFile goes out of scope. A failed open or a short write gives
    // false.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

std::unique_ptr<PeriodListWindow> openWindow()
{
    // Each test gets its own window. It is freed when the unique_ptr goes out of scope, so windows
    // do not outlive the test that made them.
    auto window = std::make_unique<PeriodListWindow>();
    window->show();
    // A window that never becomes active gives nullptr, so each test's QVERIFY(window) fails there
    // instead of sending keys to some other widget.
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

template <typename T = QWidget>
T* control(const QWidget& window, const char* name)
{
    // findChild searches all descendants by object name. It gives null when there is no such child
    // or it is not a T.
    return window.findChild<T*>(QLatin1String(name));
}

QString cellText(const PeriodListWindow& window, int row, int column)
{
    // The display text, which for a partial date is the date taken, not what was typed.
    return window.model()->index(row, column).data().toString();
}

// The row's mark, the same in every cell; the length's cell adds its month split.
QString toolTip(const PeriodListWindow& window, int row)
{
    return window.model()->index(row, kNote).data(Qt::ToolTipRole).toString();
}

QString lengthToolTip(const PeriodListWindow& window, int row)
{
    return window.model()->index(row, kLength).data(Qt::ToolTipRole).toString();
}

QString totalShown(const PeriodListWindow& window)
{
    // The figures of the total, such as «05л00м00д». The wording in words is in «totalWords».
    return control<QLabel>(window, "totalFigures")->text();
}

// Keys go where a user's keys would go: to the widget with the focus.
void typeKeys(const QString& text)
{
    // Each character is sent to whatever has the focus at that moment. If the first key opens a
    // cell editor, the rest of the text goes into that editor.
    for (const QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

QString runTool(const QString& program, const QStringList& arguments)
{
    // Only standard output is returned. The exit code and standard error are not looked at, and
    // the wait gives up after 30 seconds.
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The command line as a user runs it, in a Russian locale, on the text
// given as its standard input or on the arguments' files.
struct ToolRun {
    // Stays -1 only if nothing overwrites it; runCommandLine always fills it from the process.
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun runCommandLine(const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    // The test's own environment is kept, and only LC_ALL is replaced, so the command line runs
    // under a Russian UTF-8 locale whatever the machine's setting.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CLI_PROGRAM), arguments);
    // Closing the write channel gives the program end of input. With no input it reads an empty
    // standard input at once instead of waiting.
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The period on the command line's last «Итого» line.
QString commandLineTotal(const QString& output)
{
    // Any of the three line-end styles splits the output, and empty lines are dropped.
    const QStringList lines = output.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts);
    // The search runs from the end, so with several «Итого» lines the last one wins.
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        if (line->contains(QStringLiteral("Итого")))
            return line->section(QRegularExpression(QStringLiteral("[;\t]")), -1);
    // With no «Итого» line the result is empty, so a comparison with the window's total fails.
    return {};
}

// The window's rules on the command line: the last day counted, shared days once.
const QStringList kWindowRules{QStringLiteral("-i"), QStringLiteral("--merge-overlaps")};

PeriodRow row(const QString& start, const QString& end, const QString& coefficient,
              const QString& note, bool untilNow = false)
{
    // The last member is left empty: rows built here carry no encoding fault.
    return PeriodRow{start, end, untilNow, coefficient, note, {}};
}

} // namespace

// What a failed comparison of rows prints.
char* toString(const PeriodRow& row)
{
    // QCOMPARE prints rows through this. Until-now shows as «по н.в.» and the fields are joined
    // with «|», so a differing field stands out in the failure message.
    return QTest::toString(QStringList{row.start, row.end, row.untilNow ? "по н.в." : "",
                                       row.coefficient, row.note, row.encodingFault}.join(u'|'));
}

// Drives the period-list window with keys, the clipboard and files, under a Russian default locale
// with settings kept in a temporary folder. Many checks also run the command-line tool on the same
// data and compare totals.
class PeriodListWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(settingsFolder_.isValid());
        // User settings go to the temporary folder, so remembered options never touch the real
        // ones and start from nothing.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
        // The Russian default gives the decimal comma the tests expect, as in the blank row's
        // «1,0».
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }

    // Runs before every test function, so options remembered by one test (the last-day box, the
    // count-on date) do not carry into the next.
    void init() { QSettings().clear(); }

    void opensReadyForTyping()
    {
        const auto window = openWindow();
        QVERIFY(window);
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("Стаж по периодам")));
        // The table has the focus and its first start cell is current, so typing can begin at
        // once.
        QCOMPARE(QApplication::focusWidget(), window->table());
        QCOMPARE(window->table()->currentIndex(), window->model()->index(0, kStart));
        QVERIFY(control<QCheckBox>(*window, "lastDayIncluded")->isChecked());
        QVERIFY(control<QCheckBox>(*window, "overlapsCountOnce")->isChecked());
        // A new list starts with one blank row whose coefficient is already 1,0.
        QCOMPARE(cellText(*window, 0, kCoefficient), QStringLiteral("1,0"));
        QCOMPARE(totalShown(*window), QStringLiteral("00л00м00д"));
        QCOMPARE(control<QLabel>(*window, "totalWords")->text(), QStringLiteral("0 дней"));
        QVERIFY(!window->isModified());
    }

    void everyControlHasAnAccessibleName()
    {
        const auto window = openWindow();
        QVERIFY(window);
        const auto widgets = window->findChildren<QWidget*>();
        for (const QWidget* widget : widgets) {
            // Names beginning with «qt_» belong to Qt's own child widgets and are left out, as are
            // unnamed widgets.
            const bool named = !widget->objectName().isEmpty() &&
                               !widget->objectName().startsWith(QStringLiteral("qt_"));
            // The labels that show results; the others are captions.
            const QStringList results{QStringLiteral("totalFigures"), QStringLiteral("totalWords"),
                                      QStringLiteral("countedText"), QStringLiteral("overlapDaysText")};
            // Buttons, text fields, item views and the four result labels must each carry an
            // accessible name. Other labels are captions and may have none.
            const bool control = qobject_cast<const QAbstractButton*>(widget) ||
                                 qobject_cast<const QLineEdit*>(widget) ||
                                 qobject_cast<const QAbstractItemView*>(widget) ||
                                 results.contains(widget->objectName());
            if (named && control)
                QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
    }

    // Dates typed into the cells through the date field, Tab and Enter
    // moving on, Insert adding a row: no mouse anywhere.
    void typedRowIsCounted()
    {
        const auto window = openWindow();
        QVERIFY(window);
        // Typed with no dots; the cell reads back «01.09.2005».
        typeKeys(QStringLiteral("01092005"));
        pressKey(Qt::Key_Tab);
        typeKeys(QStringLiteral("31082010"));
        pressKey(Qt::Key_Return);
        QCOMPARE(cellText(*window, 0, kStart), QStringLiteral("01.09.2005"));
        QCOMPARE(cellText(*window, 0, kEnd), QStringLiteral("31.08.2010"));
        // 01.09.2005 to 31.08.2010 with both ends counted is exactly five years.
        QCOMPARE(cellText(*window, 0, kLength), QStringLiteral("05л00м00д"));
        QCOMPARE(totalShown(*window), QStringLiteral("05л00м00д"));
        QCOMPARE(control<QLabel>(*window, "totalWords")->text(), QStringLiteral("5 лет"));

        // Escape leaves the cell, and the table takes the focus back so Insert reaches it. The new
        // row becomes row 1, and its start cell is current.
        pressKey(Qt::Key_Escape);
        window->table()->setFocus();
        pressKey(Qt::Key_Insert);
        QCOMPARE(window->model()->rowCount(), 2);
        QCOMPARE(window->table()->currentIndex(), window->model()->index(1, kStart));
        typeKeys(QStringLiteral("01092010"));
        pressKey(Qt::Key_Tab);
        typeKeys(QStringLiteral("31082011"));
        pressKey(Qt::Key_Tab);
        // The second row, 01.09.2010 to 31.08.2011, adds one year to the total.
        QCOMPARE(totalShown(*window), QStringLiteral("06л00м00д"));
        QVERIFY(window->isModified());
        // isWindowModified is checked as well as the window's own flag, so the title's modified
        // mark follows the edits.
        QVERIFY(window->isWindowModified());

        pressKey(Qt::Key_Escape);
        // Inside the table Tab moves between cells, so Ctrl+Tab is what leaves it for the next
        // control.
        pressKey(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), control(*window, "personEdit"));
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(*window, "organisationEdit"));
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(*window, "lastDayIncluded"));
        // Space toggles the check box that has the focus.
        pressKey(Qt::Key_Space);
        QVERIFY(!control<QCheckBox>(*window, "lastDayIncluded")->isChecked());
    }

    void lastDayOptionChangesTheCount()
    {
        const auto window = openWindow();
        QVERIFY(window);
        // pasteText puts the text in without going through the clipboard.
        window->pasteText(QStringLiteral("01.09.2005\t31.08.2010\n"));
        QCOMPARE(cellText(*window, 0, kLength), QStringLiteral("05л00м00д"));
        control<QCheckBox>(*window, "lastDayIncluded")->setChecked(false);
        // With the end day not counted the period is one day shorter: 4 years 11 months to
        // 01.08.2010, then the 30 days of August before the 31st.
        QCOMPARE(cellText(*window, 0, kLength), QStringLiteral("04л11м30д"));
        // Remembered for the next window.
        const auto next = openWindow();
        QVERIFY(next);
        QVERIFY(!control<QCheckBox>(*next, "lastDayIncluded")->isChecked());
        QVERIFY(control<QCheckBox>(*next, "overlapsCountOnce")->isChecked());
    }

    void paste_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<PeriodRows>("rows");
        QTest::addColumn<QString>("person");
        // With a header, columns are matched by name in any order. An empty coefficient becomes
        // «1,0», and «по н.в.» sets until-now with an empty end.
        QTest::newRow("header, columns in any order") << QStringLiteral(
            "Примечание\tКоэф.\tОкончание\tДата начала\n"
            "школа № 5\t1,5\t31.08.2010\t01.09.2005\n"
            "завод\t\tпо н.в.\t01.09.2010\n")
            << PeriodRows{row("01.09.2005", "31.08.2010", "1,5", "школа № 5"),
                          row("01.09.2010", "", "1,0", "завод", true)} << QString();
        // With no header, each column is placed by what it holds. «1.5» is stored with the user's
        // comma while «1» stays as typed, «1.9.2005» and an ISO date come out as dd.MM.yyyy, and a
        // quoted cell keeps its line break.
        QTest::newRow("no header: dates, number and text by content") << QStringLiteral(
            "ООО «Ромашка», инженер\t1.9.2005\t31.08.2010\t1.5\n"
            "\"НИИ\n(по совместительству)\"\t2010-09-01\tн.в.\t1\n")
            << PeriodRows{row("01.09.2005", "31.08.2010", "1,5", "ООО «Ромашка», инженер"),
                          row("01.09.2010", "", "1", "НИИ\n(по совместительству)", true)} << QString();
        // Both the «Итого» line and the copied «Стаж» column are dropped. Only the four period
        // columns come back.
        QTest::newRow("a total line copied along is left out") << QStringLiteral(
            "Начало\tКонец\tКоэффициент\tПримечание\tСтаж\n"
            "01.09.2005\t31.08.2010\t1,0\tшкола\t05л00м00д\n"
            "Итого\t\t\t\t05л00м00д\n")
            << PeriodRows{row("01.09.2005", "31.08.2010", "1,0", "школа")} << QString();
        // Neither the impossible date nor the word as coefficient is altered; the row keeps them
        // as they came, and the next row still reads.
        QTest::newRow("a cell that does not read stays as it came") << QStringLiteral(
            "31.02.2020\t31.08.2010\tмного\tопечатка\n"
            "01.09.2010\t31.08.2011\t1,2\tшкола\n")
            << PeriodRows{row("31.02.2020", "31.08.2010", "много", "опечатка"),
                          row("01.09.2010", "31.08.2011", "1,2", "школа")} << QString();
        // A row number first was once taken as the coefficient.
        QTest::newRow("row numbers first are no coefficient") << QStringLiteral(
            "1\t01.09.2005\t31.08.2010\tшкола\n"
            "2\t01.09.2010\t31.08.2012\tзавод\n"
            "3\t01.09.2012\t31.08.2013\tНИИ\n")
            << PeriodRows{row("01.09.2005", "31.08.2010", "1,0", "школа"),
                          row("01.09.2010", "31.08.2012", "1,0", "завод"),
                          row("01.09.2012", "31.08.2013", "1,0", "НИИ")} << QString();
        // 98 is read as 1998 and 25 as 2025. The time after «01.09.2025» is dropped, the
        // organisation and position join into the note with a comma, the tab number is left out,
        // and the name goes to the person field.
        QTest::newRow("HR headings, two-digit years as spreadsheets copy them") << QStringLiteral(
            "Таб. №\tФИО\tОрганизация\tДолжность\tДата приёма\tДата увольнения\n"
            "17\tИванов\tшкола\tучитель\t01.09.98\t31.08.25\n"
            "17\tИванов\tгимназия\tзавуч\t01.09.2025 0:00:00\tпо наст. время\n")
            << PeriodRows{row("01.09.1998", "31.08.2025", "1,0", "школа, учитель"),
                          row("01.09.2025", "", "1,0", "гимназия, завуч", true)} << "Иванов";
        // The title line and the empty line above the header are skipped. The name goes to the
        // person field and the note stays empty.
        QTest::newRow("a title above the header") << QStringLiteral(
            "Список сотрудников\n\nТаб. №\tФИО\tДата приема\tДата увольнения\n"
            "1001\tИванов Иван Иванович\t01.09.1998\t30.06.2001\n")
            << PeriodRows{row("01.09.1998", "30.06.2001", "1,0", "")} << "Иванов Иван Иванович";
        // The command line's --total output, «Итого» in the start column.
        QTest::newRow("our own total output") << QStringLiteral(
            "ФИО\tНачало\tКонец\tСтаж\n"
            "Сидоров\t2010-01-01\t2010-12-31\t00л11м30д\n"
            "Сидоров\tИтого\t\t00л11м30д\n")
            << PeriodRows{row("01.01.2010", "31.12.2010", "1,0", "")} << "Сидоров";
            // A staff sheet's columns in its own order: the organisation still
        // comes first in the note.
        QTest::newRow("ФИО, position and organisation under a header") << QStringLiteral(
            "№\tТаб. №\tФИО\tДата приема\tДата увольнения\tДолжность\tОрганизация\tКоэф.\n"
            "4\t102\tКозлов Пётр Иванович\t15.03.2012\t14.03.2019\tинженер\tООО «Альфа»\t\n")
            << PeriodRows{row("15.03.2012", "14.03.2019", "1,0", "ООО «Альфа», инженер")}
            << "Козлов Пётр Иванович";
        // A three-word name is taken as the person by its form. Organisation and position, in that
        // order, make the note.
        QTest::newRow("no header: ФИО by content, the other text into the note") << QStringLiteral(
            "17\tИванов Иван Иванович\tООО «Альфа»\tинженер\t01.09.1998\t31.08.2005\n"
            "17\tИванов Иван Иванович\tООО «Альфа»\tстарший инженер\t01.09.2005\tпо н.в.\n")
            << PeriodRows{row("01.09.1998", "31.08.2005", "1,0", "ООО «Альфа», инженер"),
                          row("01.09.2005", "", "1,0", "ООО «Альфа», старший инженер", true)}
            << "Иванов Иван Иванович";
        // The surname with initials is recognised after the dates. It fills the person field and
        // leaves each note empty.
        QTest::newRow("no header: a surname with initials after the dates") << QStringLiteral(
            "30.07.1975\t20.10.1975\tФондова А.С.\n"
            "02.11.1975\t04.11.1977\tФондова А.С.\n")
            << PeriodRows{row("30.07.1975", "20.10.1975", "1,0", ""), row("02.11.1975", "04.11.1977", "1,0", "")}
            << "Фондова А.С.";
    }

    // A two-digit year is read as the latest past one, and that is said once
    // for the paste.
    void pasteSaysHowTwoDigitYearsWereRead()
    {
        const auto window = openWindow();
        QVERIFY(window);
        // Four dates have two-digit years, but the message names only the first, «01.09.98»,
        // together with the row count.
        window->pasteText(QStringLiteral("01.09.98\t31.08.05\n01.09.05\t31.08.10\n"));
        QCOMPARE(control<QStatusBar>(*window, "statusLine")->currentMessage(),
                 QStringLiteral("Вставлено строк: 2; дата «01.09.98» прочитана как 01.09.1998 (год из двух цифр — "
                                "последний такой год не позже текущего)"));
    }

    // The blank row a new list starts with gives way to the pasted rows; the
    // person's name goes to the ФИО field.
    void paste()
    {
        QFETCH(QString, text);
        QFETCH(PeriodRows, rows);
        QFETCH(QString, person);
        const auto window = openWindow();
        QVERIFY(window);
        // The clipboard and Ctrl+V are used, with the focus on the table where the window opened,
        // so the keyboard path is what is checked.
        QGuiApplication::clipboard()->setText(text);
        pressKey(Qt::Key_V, Qt::ControlModifier);
        // The expected rows have no blank first row, so the starting row must have been replaced,
        // not kept above the paste.
        QCOMPARE(window->model()->rows(), rows);
        QCOMPARE(control<QLineEdit>(*window, "personEdit")->text(), person);
    }

    // The same text pasted into the window and given to the command line
    // counts every row, to the same total.
    void readsAsTheCommandLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a decimal point and a decimal comma") << QStringLiteral(
            "01.09.2005\t31.08.2010\t1.5\n"
            "01.09.2010\t31.08.2011\t1,5\n");
        // The no-break space, thin space, narrow no-break space and figure space around cells must
        // be trimmed like ordinary spaces. The second row has no coefficient.
        QTest::newRow("no-break and thin spaces around cells") << QStringLiteral(
            "\u00A001.09.2005\u00A0\t\u2009 31.08.2010 \t 1,5\u202F\n"
            "01.09.2010\u2007\t31.08.2011\u00A0\u00A0\n");
        // Times of day after a date, whether after a space or a «T», are ignored.
        QTest::newRow("dates with a time of day") << QStringLiteral(
            "01.09.2005 0:00:00\t2010-08-31T00:00\n"
            "2010-09-01 12:30\t31.08.2011 23:59:59.000\n");
        // Six spellings of until-now, in various cases. Each must read as until-now, or the
        // counted-rows check fails.
        QTest::newRow("every way of writing until now") << QStringLiteral(
            "01.01.2015\tн.в.\n01.01.2016\tпо н.в.\n01.01.2017\tпо наст. время\n"
            "01.01.2018\tНАСТ. ВР.\n01.01.2019\tпо настоящее время\n01.01.2020\tНастоящее время\n");
        QTest::newRow("two-digit years") << QStringLiteral(
            "01.09.98\t31.08.05\n01.09.05\t31.08.10\n01.09.63\t31.08.64\n");
        QTest::newRow("a title above the header") << QStringLiteral(
            "Список сотрудников\n\nДата приема\tДата увольнения\n01.09.1998\t30.06.2001\n");
        QTest::newRow("HR headings") << QStringLiteral(
            "Организация\tДолжность\tДата приема\tДата увольнения\n"
            "школа\tучитель\t01.09.1998\t31.08.2005\n"
            "гимназия\tзавуч\t01.09.2005\tпо наст. время\n");
        QTest::newRow("row numbers first") << QStringLiteral(
            "1\t01.09.2005\t31.08.2010\tшкола\n"
            "2\t01.09.2010\t31.08.2012\tзавод\n"
            "3\t01.09.2012\t31.08.2013\tНИИ\n");
        // The old «Стаж» figures, 99 years, must be ignored. The total comes from the dates and
        // the coefficient 1,5 alone.
        QTest::newRow("an old Стаж column and a total line") << QStringLiteral(
            "Начало\tКонец\tКоэф.\tСтаж\n"
            "01.09.2005\t31.08.2010\t1,5\t99л00м00д\n"
            "Итого\t\t\t99л00м00д\n");
    }

    void readsAsTheCommandLine()
    {
        QFETCH(QString, text);
        const auto window = openWindow();
        QVERIFY(window);
        window->pasteText(text);
        const int rows = window->model()->rowCount();
        // Every row must be counted: «%1 из %1» with the row count in both places.
        QCOMPARE(control<QLabel>(*window, "countedText")->text(),
                 QStringLiteral("Учтено периодов: %1 из %1").arg(rows));

        // The same text goes to the command line as standard input, with the window's rules. The
        // two totals must agree.
        const ToolRun run = runCommandLine(kWindowRules + QStringList{QStringLiteral("--total")}, text.toUtf8());
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QCOMPARE(totalShown(*window), commandLineTotal(run.out));
    }

    void overlapsAreMarked()
    {
        const auto window = openWindow();
        QVERIFY(window);
        window->pasteText(kOverlappingRows);
        // Row numbers in the marks are one-based. December 2000 gives the 31 shared days.
        QCOMPARE(toolTip(*window, 0), QStringLiteral("Пересекается со строкой 2 (общих дней: 31)"));
        QCOMPARE(toolTip(*window, 1), QStringLiteral("Пересекается со строкой 1 (общих дней: 31)"));
        QCOMPARE(toolTip(*window, 2), QString());
        // An overlapping row's cells get a background. The row on its own gets none, and the
        // length cell of an overlapping row gets an icon.
        QVERIFY(window->model()->index(0, kNote).data(Qt::BackgroundRole).isValid());
        QVERIFY(!window->model()->index(2, kNote).data(Qt::BackgroundRole).isValid());
        QVERIFY(window->model()->index(1, kLength).data(Qt::DecorationRole).isValid());
        QCOMPARE(control<QLabel>(*window, "overlapDaysText")->text(),
                 QStringLiteral("Дней в пересечениях: 31 (учтены один раз)"));

        // Making a cell of the row current repeats its mark in the status line.
        window->table()->setCurrentIndex(window->model()->index(1, kNote));
        QVERIFY(control<QStatusBar>(*window, "statusLine")->currentMessage().contains(
            QStringLiteral("строкой 1 (общих дней: 31)")));
    }

    // Rows that all share days make 72 million pairs: each row lists five
    // and says how many more, and the window paints.
    void manyOverlappingRowsListAFew()
    {
        const auto window = openWindow();
        QVERIFY(window);
        QString rows;
        // 12,000 copies of the same ten-year period, so every row overlaps every other.
        for (int i = 0; i < 12'000; ++i)
            rows += QStringLiteral("01.01.2000\t31.12.2009\t1\tстрока %1\n").arg(i + 1);
        window->pasteText(rows);
        QCOMPARE(window->model()->rowCount(), 12'000);
        // The wait lets the table paint its rows and marks before the checks.
        QTest::qWait(50);  // lets the table paint its rows and marks

        // 01.01.2000 to 31.12.2009 is 3650 days plus the three leap days of 2000, 2004 and 2008:
        // 3653.
        const QString shared = QStringLiteral(" (общих дней: 3653)");
        // Each row has 11,999 others. Five are named and the remaining 11,994 are counted.
        const auto listed = [&](std::initializer_list<int> others) {
            QStringList parts;
            for (const int other : others)
                parts << QStringLiteral("строкой %1").arg(other) + shared;
            return QStringLiteral("Пересекается со ") + parts.join(QStringLiteral(", со ")) +
                   QStringLiteral(" и ещё 11994 пересечения");
        };
        // The first five other rows, in order, are named: 2 to 6 for the first row and 1 to 5 for
        // the last.
        QCOMPARE(toolTip(*window, 0), listed({2, 3, 4, 5, 6}));
        QCOMPARE(toolTip(*window, 11'999), listed({1, 2, 3, 4, 5}));
        // A row in the middle is marked too, not only the rows near the top.
        QVERIFY(window->model()->index(7'000, kNote).data(Qt::BackgroundRole).isValid());
        // Shared days are counted once over the whole list, so the figure is the 3653 days of the
        // period, not a sum over pairs.
        QCOMPARE(control<QLabel>(*window, "overlapDaysText")->text(),
                 QStringLiteral("Дней в пересечениях: 3653 (учтены один раз)"));
        // With shared days counted once, 12,000 copies total the same ten years as one.
        QCOMPARE(totalShown(*window), QStringLiteral("10л00м00д"));

        window->table()->setCurrentIndex(window->model()->index(11'999, kNote));
        // The status line puts the row number before the same text as the tooltip.
        QCOMPARE(control<QStatusBar>(*window, "statusLine")->currentMessage(),
                 QStringLiteral("Строка 12000. ") + listed({1, 2, 3, 4, 5}));
    }

    // A sheet pasted 100,000 times over: every step a user takes on it ends
    // in seconds. Deleting the rows one by one took minutes.
    void hundredThousandIdenticalRowsStayWorkable()
    {
        const auto window = openWindow();
        QVERIFY(window);
        const QString line = QStringLiteral("01.01.2000\t31.12.2009\t1\tстрока\n");
        // The clipboard is filled before the timer starts, so building the text is not timed.
        QGuiApplication::clipboard()->setText(line.repeated(100'000));
        QElapsedTimer timer;
        timer.start();
        pressKey(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(window->model()->rowCount(), 100'000);
        QTest::qWait(50);
        QCOMPARE(totalShown(*window), QStringLiteral("10л00м00д"));

        // The pasted rows are left selected, so Delete removes all 100,000 of them.
        pressKey(Qt::Key_Delete);
        QCOMPARE(window->model()->rowCount(), 0);
        // Undo restores all the rows in one step, and redo removes them again in one step.
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window->model()->rowCount(), 100'000);
        pressKey(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(window->model()->rowCount(), 0);
        // Undone again, so the next step starts from the full list.
        pressKey(Qt::Key_Z, Qt::ControlModifier);

        // Every other row goes: 50,000 runs of one row each.
        QItemSelection alternate;
        // Even rows from the start column to the length column are selected: 50,000 separate
        // one-row ranges for Delete to handle.
        for (int row = 0; row < 100'000; row += 2)
            alternate.select(window->model()->index(row, kStart), window->model()->index(row, kLength));
        window->table()->selectionModel()->select(alternate, QItemSelectionModel::ClearAndSelect);
        pressKey(Qt::Key_Delete);
        QCOMPARE(window->model()->rowCount(), 50'000);
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window->model()->rowCount(), 100'000);

        pressKey(Qt::Key_A, Qt::ControlModifier);
        pressKey(Qt::Key_C, Qt::ControlModifier);
        // A header line, 100,000 rows and the total line, each ending in a line feed: 100,002.
        QCOMPARE(QGuiApplication::clipboard()->text().count(u'\n'), 100'002);
        QTest::qWait(50);
        // Generous: the steps take about a second; row by row they took minutes.
        QVERIFY2(timer.elapsed() < 30'000, qPrintable(QString::number(timer.elapsed())));
    }

    // With the last day counted: whole calendar months, the partial months' days.
    void lengthsCountCalendarMonths_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("length");
        // The partial months' days are added, and 30 of them make a month. For example, 15.01.2010
        // to 20.03.2011 has 13 whole months plus 17 + 20 = 37 days, giving 1 year 2 months 7 days.
        // 15.02.2021 to 14.03.2021 has 14 + 14 = 28 days and no whole month.
        const char* const cases[][3] = {
            {"31.01.2011", "31.01.2011", "00л00м01д"}, {"20.01.2011", "31.01.2011", "00л00м12д"},
            {"01.09.2005", "31.08.2010", "05л00м00д"}, {"01.02.2021", "28.02.2021", "00л01м00д"},
            {"31.01.2020", "29.02.2020", "00л01м01д"}, {"15.02.2021", "14.03.2021", "00л00м28д"},
            {"28.02.2001", "28.02.2001", "00л00м01д"}, {"02.07.2001", "31.12.2004", "03л06м00д"},
            {"15.01.2010", "20.03.2011", "01л02м07д"},
        };
        for (const auto& c : cases)
            QTest::newRow(c[0]) << QString::fromUtf8(c[0]) << QString::fromUtf8(c[1]) << QString::fromUtf8(c[2]);
    }

    void lengthsCountCalendarMonths()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, length);
        const auto window = openWindow();
        QVERIFY(window);
        // resetRows puts the row in directly, with no paste reading involved.
        window->model()->resetRows({row(start, end, "1,0", {})});
        QCOMPARE(cellText(*window, 0, kLength), length);
    }

    // A pension fund's own statement of one person's periods.
    void fundsStatementTotal()
    {
        const auto window = openWindow();
        QVERIFY(window);
        window->pasteText(QStringLiteral("30.07.1975\t20.10.1975\n02.11.1975\t04.11.1977\n05.08.1983\t03.08.1988\n"
                                         "04.08.1988\t31.12.1990\n01.01.1991\t13.03.1992\n18.10.1999\t08.09.2000\n"));
        // Six periods from a statement, none sharing days. The expected total is 11 years 8 months
        // 28 days.
        QCOMPARE(totalShown(*window), QStringLiteral("11л08м28д"));
    }

    void lengthTooltipShowsTheMonthSplit()
    {
        const auto window = openWindow();
        QVERIFY(window);
        window->model()->resetRows({row("15.01.2010", "20.03.2011", "1,0", {})});
        // 13 whole months, from February 2010 to February 2011, then 17 days of January 2010 and
        // 20 of March 2011.
        QCOMPARE(lengthToolTip(*window, 0), QStringLiteral("полных месяцев: 13; дней: 17 + 20"));
        control<QCheckBox>(*window, "lastDayIncluded")->setChecked(false);
        // With the last day not counted, the length's tooltip gives no month split.
        QCOMPARE(lengthToolTip(*window, 0), QString());

        // With the end day left out, the first row stops on 30.12.2000, so the two rows share only
        // 1 to 30 December: 30 days.
        window->model()->resetRows({row("01.01.2000", "31.12.2000", "1", {}), row("01.12.2000", "31.01.2001", "1", {})});
        QCOMPARE(lengthToolTip(*window, 0), QStringLiteral("Пересекается со строкой 2 (общих дней: 30)"));
        control<QCheckBox>(*window, "lastDayIncluded")->setChecked(true);
        // With the last day counted again, the overlap is 31 days, and the month split follows on
        // its own line.
        QCOMPARE(lengthToolTip(*window, 0),
                 QStringLiteral("Пересекается со строкой 2 (общих дней: 31)\nполных месяцев: 12; дней: 0"));
    }

    // «03.2001» counts as 15.03.2001 and «2001» as 01.07.2001: the cell shows
    // the date taken, in grey with the reason, and keeps what was typed.
    void partialDateShowsTheDateTaken()
    {
        QTemporaryDir folder;
        const auto window = openWindow();
        QVERIFY(window);
        window->model()->resetRows({row("03.2001", "2001", "1,0", "перевод")});
        const QModelIndex start = window->model()->index(0, kStart);
        const QModelIndex end = window->model()->index(0, kEnd);
        // The display shows the dates taken. The edit role keeps the typed «03.2001», and the
        // model's row keeps «2001» for the end.
        QCOMPARE(start.data().toString(), QStringLiteral("15.03.2001"));
        QCOMPARE(end.data().toString(), QStringLiteral("01.07.2001"));
        QCOMPARE(start.data(Qt::EditRole).toString(), QStringLiteral("03.2001"));
        QCOMPARE(window->model()->rows().value(0).end, QStringLiteral("2001"));
        // Only a cell whose date was taken from partial input turns grey. The note in the same row
        // has no foreground set.
        QVERIFY(start.data(Qt::ForegroundRole).isValid());
        QCOMPARE(start.data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Введено «03.2001»: день не указан, взято 15-е число"));
        QCOMPARE(end.data(Qt::ToolTipRole).toString(), QStringLiteral("Введено «2001»: указан только год, взято 1 июля"));
        // 15.03.2001 to 01.07.2001: April to June make 3 whole months, and 17 days of March plus 1
        // of July make 18 days.
        QCOMPARE(cellText(*window, 0, kLength), QStringLiteral("00л03м18д"));
        QVERIFY(!window->model()->index(0, kNote).data(Qt::ForegroundRole).isValid());

        const QString path = folder.filePath(QStringLiteral("стаж.pdf"));
        QCOMPARE(window->exportPdfFile(path), QString());
        // Narrow columns wrap the remarks; their words are compared with the lines joined.
        const QString text = runTool(QStringLiteral(PDFTOTEXT_PROGRAM), {path, QStringLiteral("-")}).simplified();
        for (const QString& expected : {QStringLiteral("03.2001"), QStringLiteral("взято 15.03.2001"),
                                       QStringLiteral("взято 01.07.2001"), QStringLiteral("полных месяцев: 3")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in:\n") + text));
    }

    // Стаж on a date: periods cut at it, one starting after it not counted,
    // «по н.в.» standing for it; the date remembered and printed.
    void countOnADate()
    {
        QTemporaryDir folder;
        // A row cut at the date, a row that starts after it, and an until-now row that starts
        // before it.
        const PeriodRows rows{row("15.01.2019", "05.05.2021", "1,0", "первая"),
                              row("01.07.2020", {}, "1,0", "вторая", true),
                              row("01.03.2020", {}, "1,0", "третья", true)};
        {
            const auto window = openWindow();
            QVERIFY(window);
            window->model()->resetRows(rows);
            auto* countOn = control<QLineEdit>(*window, "countOnEdit");
            // setText does not emit editingFinished, so the signal is emitted by hand as leaving
            // the field would do.
            countOn->setText(QStringLiteral("30.06.2020"));
            emit countOn->editingFinished();
            // 15.01.2019 cut at 30.06.2020: February 2019 to May 2020 is 16 whole months, and 17
            // days of January plus 30 of June make 47 days, that is one more month and 17 days.
            QCOMPARE(cellText(*window, 0, kLength), QStringLiteral("01л05м17д"));
            QCOMPARE(cellText(*window, 1, kLength), QString());
            QVERIFY2(toolTip(*window, 1).startsWith(QStringLiteral("Период начинается после 30.06.2020")),
                     qPrintable(toolTip(*window, 1)));
            // The until-now row ends on the count-on date, and 01.03.2020 to 30.06.2020 is four
            // whole months.
            QCOMPARE(cellText(*window, 2, kEnd), QStringLiteral("30.06.2020"));
            QCOMPARE(cellText(*window, 2, kLength), QStringLiteral("00л04м00д"));
            QCOMPARE(control<QLabel>(*window, "countedText")->text(), QStringLiteral("Учтено периодов: 2 из 3"));

            const QString path = folder.filePath(QStringLiteral("стаж.pdf"));
            QCOMPARE(window->exportPdfFile(path), QString());
            const QString text = runTool(QStringLiteral(PDFTOTEXT_PROGRAM), {path, QStringLiteral("-")});
            QVERIFY2(text.contains(QStringLiteral("Стаж на дату: 30.06.2020")), qPrintable(text));
        }
        const auto reopened = openWindow();
        QVERIFY(reopened);
        QCOMPARE(control<QLineEdit>(*reopened, "countOnEdit")->text(), QStringLiteral("30.06.2020"));
        reopened->model()->resetRows(rows);
        QCOMPARE(cellText(*reopened, 0, kLength), QStringLiteral("01л05м17д"));

        // Emptied, nothing is cut.
        auto* countOn = control<QLineEdit>(*reopened, "countOnEdit");
        countOn->clear();
        emit countOn->editingFinished();
        // Uncut, 15.01.2019 to 05.05.2021 is 27 whole months plus 17 + 5 days: 2 years 3 months 22
        // days.
        QCOMPARE(cellText(*reopened, 0, kLength), QStringLiteral("02л03м22д"));
        // Without a count-on date, an until-now row shows today as its end, written as the date
        // field writes dates.
        QCOMPARE(cellText(*reopened, 1, kEnd), fieldText(RowReadingContext::current().today, RowReadingContext::current()));
        QVERIFY(!cellText(*reopened, 1, kLength).isEmpty());
    }

    void totals_data()
    {
        QTest::addColumn<bool>("countOnce");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("words");
        // The three rows are 12 months, 2 months and 1 month. Counted once, December 2000 leaves
        // 14 months; counted twice, it gives 15.
        QTest::newRow("shared days once") << true << "01л02м00д" << "1 год 2 месяца";
        QTest::newRow("shared days twice") << false << "01л03м00д" << "1 год 3 месяца";
    }

    void totals()
    {
        QFETCH(bool, countOnce);
        QFETCH(QString, total);
        QFETCH(QString, words);
        const auto window = openWindow();
        QVERIFY(window);
        // The option is set before the paste, so the total is computed under it.
        control<QCheckBox>(*window, "overlapsCountOnce")->setChecked(countOnce);
        window->pasteText(kOverlappingRows);
        QCOMPARE(totalShown(*window), total);
        QCOMPARE(control<QLabel>(*window, "totalWords")->text(), words);
        QCOMPARE(control<QLabel>(*window, "countedText")->text(), QStringLiteral("Учтено периодов: 3 из 3"));
    }

    void badRowIsNeitherCountedNorLost_data()
    {
        QTest::addColumn<PeriodRow>("bad");
        QTest::addColumn<QString>("reason");
        // Each reason is the start of the tooltip. The first row stays good, so the total shows
        // that only the bad row is left out.
        QTest::newRow("no such day") << row("31.02.2020", "01.03.2020", "1,0", "a")
                                     << "Дата начала «31.02.2020»: в феврале 2020 года 29 дней";
        QTest::newRow("no such month") << row("01.02.2020", "01.13.2020", "1,0", "a")
                                       << "Дата окончания «01.13.2020»: месяца 13 нет, в году 12 месяцев";
        // A bare five-digit number in a date column is reported as a spreadsheet day number, not
        // read as a date.
        QTest::newRow("spreadsheet day number")
            << row("43831", "01.03.2020", "1,0", "a")
            << "Дата начала «43831» похожа на номер дня из электронной таблицы, а не на дату; задайте этим "
               "ячейкам формат даты и сохраните таблицу снова";
        QTest::newRow("unreadable end") << row("01.02.2020", "01.  .2020", "1,0", "b")
                                        << "Дата окончания «01.  .2020» не читается; ожидается ГГГГ-ММ-ДД или ДД.ММ.ГГГГ";
        QTest::newRow("reversed") << row("01.01.2010", "01.01.2009", "1,0", "c")
                                  << "Начало периода позже конца";
        QTest::newRow("coefficient no number") << row("01.01.2010", "01.01.2011", "полтора", "d")
                                               << "Коэффициент не является числом";
        // 1e400 is beyond a double's range. 1e300 fits in a double, but the period times it cannot
        // be computed.
        QTest::newRow("coefficient beyond a double") << row("01.01.2010", "01.01.2011", "1e400", "e")
                                                     << "Коэффициент слишком велик";
        QTest::newRow("period too large to compute")
            << row("01.01.2010", "01.01.2011", "1e300", "f")
            << "Период с этим коэффициентом слишком велик для расчёта";
    }

    void badRowIsNeitherCountedNorLost()
    {
        QFETCH(PeriodRow, bad);
        QFETCH(QString, reason);
        const auto window = openWindow();
        QVERIFY(window);
        window->model()->resetRows({row("01.09.2005", "31.08.2010", "1,0", "школа"), bad});

        // The bad row is kept exactly as given, with nothing in it normalised.
        QCOMPARE(window->model()->rows().at(1), bad);
        QCOMPARE(totalShown(*window), QStringLiteral("05л00м00д"));
        QCOMPARE(control<QLabel>(*window, "countedText")->text(), QStringLiteral("Учтено периодов: 1 из 2"));
        // startsWith, because the tooltip may add text after the reason.
        QVERIFY2(toolTip(*window, 1).startsWith(reason), qPrintable(toolTip(*window, 1)));
        QVERIFY(window->model()->index(1, kStart).data(Qt::BackgroundRole).isValid());
        QCOMPARE(cellText(*window, 1, kLength), QString());
        window->table()->setCurrentIndex(window->model()->index(1, kStart));
        QCOMPARE(control<QStatusBar>(*window, "statusLine")->currentMessage(),
                 QStringLiteral("Строка 2 не учтена: ") + reason.left(1).toLower() + reason.mid(1));
    }

    void undoAndRedo_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("edit") << 0;
        QTest::newRow("until now") << 1;
        QTest::newRow("add") << 2;
        QTest::newRow("delete") << 3;
        QTest::newRow("paste") << 4;
    }

    // Each kind of change, made from the keyboard where it has a key, then
    // Ctrl+Z and Ctrl+Y.
    void undoAndRedo()
    {
        // 0 edits a note, 1 toggles until-now, 2 adds a row with Ctrl+N, 3 deletes a row, 4
        // pastes.
        QFETCH(int, change);
        const auto window = openWindow();
        QVERIFY(window);
        window->pasteText(kOverlappingRows);
        PeriodListModel& model = *window->model();
        QTableView& table = *window->table();
        const PeriodRows before = model.rows();
        const QString totalBefore = totalShown(*window);

        switch (change) {
        case 0:
            table.setCurrentIndex(model.index(0, kNote));
            // Typing into the note cell opens its editor, and Return commits the edit.
            typeKeys(QStringLiteral("X"));
            pressKey(Qt::Key_Return);
            break;
        case 1:
            table.setCurrentIndex(model.index(2, kUntilNow));
            pressKey(Qt::Key_Space);
            break;
        case 2:
            table.setCurrentIndex(model.index(0, kStart));
            pressKey(Qt::Key_N, Qt::ControlModifier);
            break;
        case 3:
            table.selectRow(1);
            pressKey(Qt::Key_Delete);
            break;
        case 4:
            window->pasteText(QStringLiteral("01.01.2005\t31.12.2005\n"));
            break;
        }
        const PeriodRows after = model.rows();
        // This guards against a change that did nothing, which would make the undo checks pass
        // trivially.
        QVERIFY(after != before);

        // An editor or other widget may hold the focus after the change. Ctrl+Z and Ctrl+Y must
        // reach the table.
        table.setFocus();
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(model.rows(), before);
        // The total is recomputed on undo, not only the rows restored.
        QCOMPARE(totalShown(*window), totalBefore);
        pressKey(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(model.rows(), after);
    }

    void copyAllEndsWithTheTotal()
    {
        const auto window = openWindow();
        QVERIFY(window);
        window->pasteText(kOverlappingRows);
        window->table()->setFocus();
        pressKey(Qt::Key_A, Qt::ControlModifier);
        pressKey(Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
        // A header, the three rows and the «Итого» line.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.first(), QStringLiteral("Начало\tКонец\tКоэффициент\tПримечание\tСтаж"));
        // The coefficient is copied as the list holds it, «1», not as «1,0».
        QCOMPARE(lines.at(1), QStringLiteral("01.01.2000\t31.12.2000\t1\tпервая\t01л00м00д"));
        QVERIFY(lines.last().startsWith(QStringLiteral("Итого\t")));
        QVERIFY(lines.last().endsWith(QStringLiteral("\t01л02м00д")));

        // Copied rows paste back as the same rows.
        const auto other = openWindow();
        QVERIFY(other);
        // Pasted back, the header, the «Стаж» column and the «Итого» line are all dropped, which
        // leaves the same rows.
        other->pasteText(QGuiApplication::clipboard()->text());
        QCOMPARE(other->model()->rows(), window->model()->rows());
    }

    void copySelectedRowsHasNoTotal()
    {
        const auto window = openWindow();
        QVERIFY(window);
        window->pasteText(kOverlappingRows);
        window->table()->selectionModel()->select(
            window->model()->index(2, kStart),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // With rows selected, the copy has the header and those rows but no total line.
        const QStringList lines = window->copiedText().split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines, (QStringList{QStringLiteral("Начало\tКонец\tКоэффициент\tПримечание\tСтаж"),
                                     QStringLiteral("01.03.2001\t31.03.2001\t1\tтретья\t00л01м00д")}));
    }

    void csvSavedThenOpenedIsTheSameList()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("список.csv"));
        // A note with a semicolon and quotes, an until-now row, and two rows that do not read; all
        // must survive the round trip.
        const PeriodRows rows{row("01.09.2005", "31.08.2010", "1,5", "школа; «лицей» \"№ 5\""),
                              row("01.09.2010", "", "1,0", "завод", true),
                              row("32.13.2020", "01.01.2021", "abc", "опечатка"),
                              row("01.02.2021", "01.  .2021", "1,0", "")};
        const auto window = openWindow();
        QVERIFY(window);
        window->model()->resetRows(rows);
        control<QLineEdit>(*window, "personEdit")->setText(QStringLiteral("Петрова Анна Сергеевна"));
        QVERIFY(window->isModified());
        // An empty string means success. Saving also marks the list unmodified.
        QCOMPARE(window->saveFile(path), QString());
        QVERIFY(!window->isModified());

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // A UTF-8 byte order mark, a header with «ФИО» first, and CRLF line ends.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF" "ФИО;Начало;Конец;Коэффициент;Примечание\r\n"));
        // Dates are written in ISO form and the coefficient with a decimal point, whatever the
        // user typed.
        QVERIFY(bytes.contains("Петрова Анна Сергеевна;2005-09-01;2010-08-31;1.5;"));
        QVERIFY(bytes.contains(";по н.в.;"));

        const auto opened = openWindow();
        QVERIFY(opened);
        QCOMPARE(opened->openFile(path), QString());
        // The rows that did not read come back exactly as they were saved.
        QCOMPARE(opened->model()->rows(), rows);
        QCOMPARE(control<QLineEdit>(*opened, "personEdit")->text(), QStringLiteral("Петрова Анна Сергеевна"));
        QVERIFY(opened->windowTitle().contains(QStringLiteral("список.csv")));
        QVERIFY(!opened->isModified());
    }

    // The command line's own output opens as the periods it counted, to its
    // total: its lines with their «Стаж» and «Итого», as CSV or as a workbook.
    void opensTheCommandLinesOutput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        QTest::newRow("total, CSV") << QStringList{QStringLiteral("--total")} << QStringLiteral("итог.csv");
        QTest::newRow("total, workbook") << QStringList{QStringLiteral("--total")} << QStringLiteral("итог.xlsx");
        QTest::newRow("summary, workbook") << QStringList{QStringLiteral("--summary")} << QStringLiteral("сводка.xlsx");
    }

    void opensTheCommandLinesOutput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QTemporaryDir folder;
        const QString source = folder.filePath(QStringLiteral("стаж.csv"));
        // «Петрова» in the ФИО column becomes the person, and the empty coefficient of the second
        // row defaults.
        QVERIFY(writeFile(source, QByteArray("ФИО;Дата приема;Дата увольнения;Коэф.;Должность\n"
                                             "Петрова;01.09.2005;31.08.2010;1.5;учитель\n"
                                             "Петрова;01.06.2010;по н.в.;;завуч\n")));
        // This run gives the total that the opened output must reproduce.
        const ToolRun counted = runCommandLine(kWindowRules + QStringList{QStringLiteral("--total"), source});
        QVERIFY2(counted.exitCode == 0, qPrintable(counted.err));

        const QString path = folder.filePath(output);
        const ToolRun run = runCommandLine(kWindowRules + arguments + QStringList{source, QStringLiteral("-o"), path});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const auto window = openWindow();
        QVERIFY(window);
        // The summary's workbook has the periods first, then «Сводка».
        QCOMPARE(window->openFile(path, 0), QString());
        // Only the two periods are taken; the output's «Итого» and «Стаж» do not become rows.
        QCOMPARE(window->model()->rowCount(), 2);
        QCOMPARE(control<QLabel>(*window, "countedText")->text(), QStringLiteral("Учтено периодов: 2 из 2"));
        QCOMPARE(control<QLineEdit>(*window, "personEdit")->text(), QStringLiteral("Петрова"));
        QCOMPARE(totalShown(*window), commandLineTotal(counted.out));
    }

    // The window's file and its copied rows are tables the command line
    // reads without a fault, to the window's total.
    void commandLineReadsWhatTheWindowWrites()
    {
        QTemporaryDir folder;
        const auto window = openWindow();
        QVERIFY(window);
        control<QLineEdit>(*window, "personEdit")->setText(QStringLiteral("Петрова Анна"));
        // A note with a semicolon and quotes, until-now, and a two-digit year with no coefficient.
        // The saved file must still read back to the same total.
        window->pasteText(QStringLiteral("01.09.2005\t31.08.2010\t1.5\tшкола; «лицей» \"№ 5\"\n"
                                         "01.06.2010\tпо н.в.\t1\tзавуч\n"
                                         "01.09.98\t31.08.99\t\tвуз\n"));
        QCOMPARE(control<QLabel>(*window, "countedText")->text(), QStringLiteral("Учтено периодов: 3 из 3"));
        const QString path = folder.filePath(QStringLiteral("список.csv"));
        QCOMPARE(window->saveFile(path), QString());

        const ToolRun fromFile = runCommandLine(kWindowRules + QStringList{QStringLiteral("--total"), path});
        QVERIFY2(fromFile.exitCode == 0, qPrintable(fromFile.err));
        QCOMPARE(commandLineTotal(fromFile.out), totalShown(*window));

        const ToolRun fromClipboard =
            runCommandLine(kWindowRules + QStringList{QStringLiteral("--total")}, window->copiedText().toUtf8());
        QVERIFY2(fromClipboard.exitCode == 0, qPrintable(fromClipboard.err));
        QCOMPARE(commandLineTotal(fromClipboard.out), totalShown(*window));
    }

    // The encoding is decided on the whole file; a byte that contradicts it,
    // and a two-digit year, are said once in the status line.
    void opensAFileInItsEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<PeriodRows>("rows");
        QTest::addColumn<QString>("said");
        // The expected rows show how the bytes must read. No status message is expected for a file
        // wholly in one encoding.
        QTest::newRow("Windows-1251") << QByteArray(
            "\xCD\xE0\xF7\xE0\xEB\xEE;\xCA\xEE\xED\xE5\xF6;\xCF\xF0\xE8\xEC\xE5\xF7\xE0\xED\xE8\xE5\n"
            "01.09.2005;31.08.2010;\xD8\xEA\xEE\xEB\xE0 \xB9 5\n")
            << PeriodRows{row("01.09.2005", "31.08.2010", "1,0", "Школа № 5")} << QString();
        // Far past the first block the command line judges a pipe by.
        QTest::newRow("ASCII first, Windows-1251 further on")
            << QByteArray("2005-09-01;2010-08-31;school\n").repeated(20000) +
                   "01.09.2010;31.08.2011;\xD8\xEA\xEE\xEB\xE0\n"
            << PeriodRows(20000, row("01.09.2005", "31.08.2010", "1,0", "school")) +
                   PeriodRows{row("01.09.2010", "31.08.2011", "1,0", "Школа")}
            << QString();
        // Named by the file's line: the list shows that row as its second.
        QTest::newRow("UTF-8 with a stray byte") << QByteArray(
            "Начало;Конец;Примечание\n01.09.2005;31.08.2010;Школа № 5\n01.09.2010;31.08.2011;завод\xFF\n")
            << PeriodRows{row("01.09.2005", "31.08.2010", "1,0", "Школа № 5"),
                          PeriodRow{"01.09.2010", "31.08.2011", false, "1,0", "завод\uFFFD",
                                    "байт 0xFF после «…010;31.08.2011;завод» не является частью текста UTF-8, а "
                                    "файл в остальном в UTF-8"}}
            << "Строка 3 файла: байт 0xFF не является частью текста UTF-8, а файл в остальном в UTF-8; он показан знаком «\uFFFD»";
        // The title line and the empty line are skipped, and the status line says which lines were
        // skipped.
        QTest::newRow("a title above the header") << QByteArray(
            "Список сотрудников;;;\n\nТаб. №;ФИО;Дата приема;Дата увольнения\n"
            "1001;Иванов Иван Иванович;01.09.1998;30.06.2001\n")
            << PeriodRows{row("01.09.1998", "30.06.2001", "1,0", "")} << "Строки 1–2 над заголовком пропущены";
        // The byte order mark must not become part of the first header, and lone CRs must end
        // lines.
        QTest::newRow("a byte order mark, CR line ends, two-digit years") << QByteArray(
            "\xEF\xBB\xBFНачало;Конец\r01.09.98;31.08.05\r")
            << PeriodRows{row("01.09.1998", "31.08.2005", "1,0", "")}
            << "Дата «01.09.98» прочитана как 01.09.1998 (год из двух цифр — последний такой год не позже текущего)";
    }

    void opensAFileInItsEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(PeriodRows, rows);
        QFETCH(QString, said);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("таблица.csv"));
        QVERIFY(writeFile(path, bytes));
        const auto window = openWindow();
        QVERIFY(window);
        QCOMPARE(window->openFile(path), QString());
        QCOMPARE(window->model()->rows(), rows);
        // Rows with no expected message leave the status line unchecked.
        if (!said.isEmpty())
            QCOMPARE(control<QStatusBar>(*window, "statusLine")->currentMessage(), said);
    }

    // The command line's workbook fixture, saved by a spreadsheet with a
    // title and an empty row above the header: the same rows, the title said.
    void workbookWithATitleAboveTheHeader()
    {
        const auto window = openWindow();
        QVERIFY(window);
        // The macro gives the command line's fixture folder, shared with its own tests.
        QCOMPARE(window->openFile(QStringLiteral(SROKOVED_CLI_FIXTURES "/title_above_header.xlsx")), QString());
        QCOMPARE(window->model()->rows(), (PeriodRows{row("01.09.1998", "30.06.2001", "1,0", ""),
                                                      row("01.02.2002", "31.01.2003", "1,0", "")}));
        QCOMPARE(control<QStatusBar>(*window, "statusLine")->currentMessage(),
                 QStringLiteral("Строки 1–2 над заголовком пропущены"));
    }

    // A row holding a byte its file's encoding does not explain is not
    // counted, as the command line does not count it, and for the reason it
    // gives; its text is kept, the status line names the file's line, and
    // once the user edits it the row counts.
    void misencodedRowFailsUntilEdited_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("said");
        QTest::newRow("a byte that is not UTF-8")
            << QByteArray("Начало;Конец;Примечание\n01.09.2005;31.08.2010;Школа № 5\n"
                          "01.09.2010;31.08.2011;завод\xFF\n")
            << QStringLiteral("Байт 0xFF после «…010;31.08.2011;завод» не является частью текста UTF-8, а файл в "
                              "остальном в UTF-8")
            << QStringLiteral("Строка 3 файла: байт 0xFF не является частью текста UTF-8, а файл в остальном в UTF-8; "
                              "он показан знаком «\uFFFD»");
        QTest::newRow("a line of UTF-8 in Windows-1251")
            << QByteArray("\xCD\xE0\xF7\xE0\xEB\xEE;\xCA\xEE\xED\xE5\xF6;\xCF\xF0\xE8\xEC\xE5\xF7\xE0\xED\xE8\xE5\n"
                          "01.09.2005;31.08.2010;\xD8\xEA\xEE\xEB\xE0 \xB9 5, \xE7\xE0\xE2\xF3\xF7\n"
                          "01.09.2010;31.08.2011;ИП\n")
            << QStringLiteral("Текст после «….09.2010;31.08.2011;» — в UTF-8, а файл в целом в Windows-1251")
            << QStringLiteral("Строка 3 файла: текст в UTF-8, а файл в целом в Windows-1251; буквы этой строки могут "
                              "быть искажены");
    }

    void misencodedRowFailsUntilEdited()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFETCH(QString, said);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("таблица.csv"));
        QVERIFY(writeFile(path, bytes));
        const auto window = openWindow();
        QVERIFY(window);
        QCOMPARE(window->openFile(path), QString());
        QCOMPARE(window->model()->rowCount(), 2);
        QCOMPARE(cellText(*window, 1, kStart), QStringLiteral("01.09.2010"));
        const QModelIndex note = window->model()->index(1, kNote);
        QVERIFY(note.data(Qt::BackgroundRole).isValid());
        // Screen readers get the same reason as the tooltip, with the row marked as not counted.
        QCOMPARE(note.data(Qt::AccessibleDescriptionRole).toString(), reason + QStringLiteral(" — строка не учтена"));
        QCOMPARE(toolTip(*window, 1), reason + QStringLiteral(" — строка не учтена"));
        QCOMPARE(totalShown(*window), QStringLiteral("05л00м00д"));
        QCOMPARE(control<QStatusBar>(*window, "statusLine")->currentMessage(), said);

        const ToolRun run = runCommandLine(kWindowRules + QStringList{QStringLiteral("--total"), path});
        // The command line gives the same reason on standard error, after «строка 3: » and with
        // its first letter lowered.
        QVERIFY2(run.err.contains(QStringLiteral("строка 3: ") + reason.left(1).toLower() + reason.mid(1) +
                                  QStringLiteral("; строка оставлена без расчёта")),
                 qPrintable(run.err));

        // An edit made through the model clears the fault, and the row's year joins the total.
        QVERIFY(window->model()->setData(note, QStringLiteral("завод"), Qt::EditRole));
        QVERIFY(!note.data(Qt::BackgroundRole).isValid());
        QCOMPARE(totalShown(*window), QStringLiteral("06л00м00д"));
        // Undo brings back the faulted text and with it the mark and the old total.
        window->model()->undoStack()->undo();
        QVERIFY(note.data(Qt::BackgroundRole).isValid());
        QCOMPARE(totalShown(*window), QStringLiteral("05л00м00д"));
    }

    // Workbooks open as they are: the sheet given, date cells as dates, a
    // day number in a date column kept to be seen; and saving then asks for
    // a file instead of writing CSV over the workbook.
    void workbooksOpenAsTheyAre()
    {
        QTemporaryDir folder;
        const auto write = [&](const QString& name, const std::string& bytes) {
            const QString path = folder.filePath(name);
            writeFile(path, QByteArray::fromStdString(bytes));
            return path;
        };
        // Cells with t="s" index the shared strings, and the row's number is the first argument.
        // In the start column the 40422 with no style attribute stays a number, while 40800 with
        // s="1" reads as a date.
        const std::string rows =
            fixtures::xlsxRow(1, R"(<c t="s"><v>0</v></c><c t="s"><v>1</v></c><c t="s"><v>2</v></c><c t="s"><v>3</v></c>)") +
            fixtures::xlsxRow(2, R"(<c s="1"><v>38596</v></c><c s="2"><v>40421</v></c><c><v>1.5</v></c><c t="s"><v>4</v></c>)") +
            fixtures::xlsxRow(3, R"(<c><v>40422</v></c><c s="1"><v>40800</v></c>)");
        // Two sheets, of which the periods are on the second. The string list supplies the header
        // and «школа».
        const QString xlsx = write(QStringLiteral("стаж.xlsx"),
                                   fixtures::xlsxOf({{"Заметки", "", ""}, {"Периоды", rows, ""}},
                                                    {"Начало", "Конец", "Коэф.", "Примечание", "школа"}));
        const auto window = openWindow();
        QVERIFY(window);
        // Sheet index 1 picks «Периоды».
        QCOMPARE(window->openFile(xlsx, 1), QString());
        QCOMPARE(window->model()->rows(), (PeriodRows{row("01.09.2005", "31.08.2010", "1,5", "школа"),
                                                      row("40422", "14.09.2011", "1,0", "")}));

        // ODS date cells carry their date in office:date-value.
        const QString ods = write(
            QStringLiteral("стаж.ods"),
            fixtures::odsOf({{"Лист1", R"(<table:table-row><table:table-cell office:value-type="date" office:date-value="2005-09-01"/>)"
                                       R"(<table:table-cell office:value-type="date" office:date-value="2010-08-31"/></table:table-row>)"}}));
        QCOMPARE(window->openFile(ods), QString());
        QCOMPARE(window->model()->rows(), (PeriodRows{row("01.09.2005", "31.08.2010", "1,0", "")}));

        // The name says CSV but the content starts like a PDF, and the content decides.
        const QString pdf = write(QStringLiteral("стаж.csv"), "%PDF-1.4\n");
        QCOMPARE(window->openFile(pdf), QStringLiteral("«стаж.csv» — PDF-документ, а не таблица; откройте CSV, XLSX, ODS или XLS"));
        // The failed open leaves the list from the ODS file untouched.
        QCOMPARE(window->model()->rows(), (PeriodRows{row("01.09.2005", "31.08.2010", "1,0", "")}));
    }

    // Input that is plainly no text gets one message saying what it looks
    // like, and the list stays as it was.
    void openingWhatIsNoTextSaysWhatItIs_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // FF FE is the UTF-16 little-endian byte order mark. The lengths are given because the
        // literals contain NUL bytes, which would otherwise end them.
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE\x1D\x04\x30\x04;\x00\r\x00\n\x00", 12)
                                << "«таблица.csv» — текст в кодировке UTF-16, а не таблица; откройте CSV, XLSX, ODS или XLS";
        QTest::newRow("NUL bytes in most lines") << QByteArray("a\0b\nc\0d\ne\0f\n", 12)
                                                 << "«таблица.csv» — двоичные данные, а не таблица; откройте CSV, XLSX, ODS или XLS";
        QTest::newRow("a ZIP with no workbook") << QByteArray::fromStdString(fixtures::zipOf({{"photo.jpg", "JFIF"}}))
                                                << "Не удалось открыть «таблица.csv»: это ZIP-архив, но в нём нет книги XLSX или ODS";
    }

    void openingWhatIsNoTextSaysWhatItIs()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("таблица.csv"));
        QVERIFY(writeFile(path, bytes));
        const auto window = openWindow();
        QVERIFY(window);
        // A known row goes in first, so the failed open can be seen to leave it.
        window->pasteText(QStringLiteral("01.09.2005\t31.08.2010\n"));
        QCOMPARE(window->openFile(path), message);
        QCOMPARE(window->model()->rows(), (PeriodRows{row("01.09.2005", "31.08.2010", "1,0", "")}));
    }

    void openingWhatIsNoListSaysSo()
    {
        QTemporaryDir folder;
        const auto window = openWindow();
        QVERIFY(window);
        QVERIFY(!window->openFile(folder.filePath(QStringLiteral("нет.csv"))).isEmpty());
        // A missing file leaves the blank starting row and nothing else.
        QCOMPARE(window->model()->rowCount(), 1);

        // The command line's summary has people, not periods: once opened as
        // blank rows in place of the list.
        const QString summary = folder.filePath(QStringLiteral("сводка.csv"));
        QVERIFY(writeFile(summary, QByteArray("ФИО;Периодов;Стаж;Дней в пересечениях\nПетрова;2;23л09м13д;0\n")));
        window->pasteText(QStringLiteral("01.09.2005\t31.08.2010\n"));
        // A table with people but no date columns gives this message, and the pasted row stays.
        QCOMPARE(window->openFile(summary), QStringLiteral("В файле «сводка.csv» нет периодов"));
        QCOMPARE(window->model()->rows(), (PeriodRows{row("01.09.2005", "31.08.2010", "1,0", "")}));
    }

    void xlsxHasDateCellsAndTheTotal()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("стаж.xlsx"));
        const auto window = openWindow();
        QVERIFY(window);
        control<QLineEdit>(*window, "personEdit")->setText(QStringLiteral("Петрова Анна Сергеевна"));
        window->pasteText(QStringLiteral("01.09.2005\t31.08.2010\t1,5\tшкола\n"
                                         "31.02.2020\t01.03.2020\t1\tопечатка\n"));
        QCOMPARE(window->exportXlsxFile(path), QString());

        // unzip -p writes the named member to standard output.
        const QString sheet = runTool(QStringLiteral(UNZIP_PROGRAM),
                                      {QStringLiteral("-p"), path, QStringLiteral("xl/worksheets/sheet1.xml")});
        const QString strings = runTool(QStringLiteral(UNZIP_PROGRAM),
                                        {QStringLiteral("-p"), path, QStringLiteral("xl/sharedStrings.xml")});
        // 01.09.2005 and 31.08.2010 as day numbers in date-formatted cells.
        QVERIFY2(sheet.contains(QStringLiteral("<v>38596</v>")), qPrintable(sheet));
        QVERIFY(sheet.contains(QStringLiteral("<v>40421</v>")));
        QVERIFY(sheet.contains(QStringLiteral("<v>1.5</v>")));
        // The bad row's remark is written lowered after «не учтён: ». The total 07л06м00д is 5
        // years times 1,5.
        for (const QString& expected : {QStringLiteral("Расчёт стажа"), QStringLiteral("Петрова Анна Сергеевна"),
                                       QStringLiteral("школа"), QStringLiteral("31.02.2020"),
                                       QStringLiteral("не учтён: дата начала «31.02.2020»: в феврале 2020 года 29 дней"),
                                       QStringLiteral("Итого"), QStringLiteral("07л06м00д"),
                                       QStringLiteral("7 лет 6 месяцев")})
            QVERIFY2(strings.contains(expected), qPrintable(expected));
    }

    // The application's locale gives printf a decimal comma; the file's XML
    // must have points all the same, and the overlap line the PDF has.
    void xlsxNumbersHaveAPointUnderACommaLocale()
    {
        QTemporaryDir folder;
        // Skipped when the comma locale cannot be had on this machine.
        if (!useDecimalCommaLocale(folder.path().toStdString()))
            QSKIP("no ru_RU.UTF-8 locale and no localedef to build one (the locales package)");
        const QString path = folder.filePath(QStringLiteral("стаж.xlsx"));
        const auto window = openWindow();
        QVERIFY(window);
        window->pasteText(kOverlappingRows + QStringLiteral("01.01.2001\t01.01.2002\t1,5\tещё\n"));
        const QString error = window->exportXlsxFile(path);
        // The C locale is restored before any check, since a failed QCOMPARE returns at once and
        // would leave the comma locale for later tests.
        std::setlocale(LC_ALL, "C");
        QCOMPARE(error, QString());

        const QString sheet = runTool(QStringLiteral(UNZIP_PROGRAM),
                                      {QStringLiteral("-p"), path, QStringLiteral("xl/worksheets/sheet1.xml")});
        const QString strings = runTool(QStringLiteral(UNZIP_PROGRAM),
                                        {QStringLiteral("-p"), path, QStringLiteral("xl/sharedStrings.xml")});
        QVERIFY2(sheet.contains(QStringLiteral("<v>1.5</v>")), qPrintable(sheet));
        // Not a single comma is allowed anywhere in the sheet's XML.
        QVERIFY2(!sheet.contains(u','), qPrintable(sheet));
        QVERIFY2(strings.contains(QStringLiteral("Дней в пересечениях:")), qPrintable(strings));
    }

    // The exports write what the list read, not its text: a coefficient with
    // the other decimal mark goes to the file with a point and to the
    // clipboard with the user's mark (a spreadsheet takes «1.5» under a comma
    // locale for a date); a date as its ISO day, a number as a number.
    void exportsWriteWhatTheListRead_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<PeriodRow>("typed");
        QTest::addColumn<QString>("fileLine");
        QTest::addColumn<QString>("copiedLine");
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        // 12 months times 1,5 make 18 months, 01л06м00д. The file gets the ISO date and a point,
        // while the copy keeps «1.1.16» as typed and uses the locale's comma.
        QTest::newRow("a decimal point under a comma locale")
            << russian << row("1.1.16", "31.12.2016", "1.5", "a") << "2016-01-01;2016-12-31;1.5;a"
            << "1.1.16\t31.12.2016\t1,5\ta\t01л06м00д";
        QTest::newRow("a decimal comma under a point locale")
            << english << row("2016-01-01", "2016-12-31", "1,5", "a") << "2016-01-01;2016-12-31;1.5;a"
            << "2016-01-01\t2016-12-31\t1.5\ta\t01л06м00д";
        QTest::newRow("the typed digits of the number kept")
            << russian << row("01.01.2016", "31.12.2016", " 1,50\u00A0", "a") << "2016-01-01;2016-12-31;1.50;a"
            << "01.01.2016\t31.12.2016\t1,50\ta\t01л06м00д";
        // A date or coefficient that does not read goes to both the file and the clipboard as
        // typed, and its length cell is empty.
        QTest::newRow("what does not read goes as typed")
            << russian << row("01.01.2016", "32.12.2016", "полтора", "a") << "2016-01-01;32.12.2016;полтора;a"
            << "01.01.2016\t32.12.2016\tполтора\ta\t";
    }

    void exportsWriteWhatTheListRead()
    {
        QFETCH(QLocale, locale);
        QFETCH(PeriodRow, typed);
        QFETCH(QString, fileLine);
        QFETCH(QString, copiedLine);
        // The window is built under the case's locale, and the default goes back to Russian at
        // once, so a failing check leaves no English default behind.
        QLocale::setDefault(locale);
        const auto window = openWindow();
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QVERIFY(window);
        window->model()->resetRows({typed});

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("список.csv"));
        QCOMPARE(window->saveFile(path), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n")).value(1), fileLine);

        window->table()->selectAll();
        QCOMPARE(window->copiedText().split(u'\n').value(1), copiedLine);

        const QString workbook = folder.filePath(QStringLiteral("стаж.xlsx"));
        QCOMPARE(window->exportXlsxFile(workbook), QString());
        const QString sheet = runTool(QStringLiteral(UNZIP_PROGRAM),
                                      {QStringLiteral("-p"), workbook, QStringLiteral("xl/worksheets/sheet1.xml")});
        QVERIFY2(sheet.contains(QStringLiteral("<v>42370</v>")), qPrintable(sheet));  // 2016-01-01
        // «1,50» is also 1.5. Only the word that does not read leaves no number in the sheet.
        QCOMPARE(sheet.contains(QStringLiteral("<v>1.5</v>")), typed.coefficient != QStringLiteral("полтора"));
    }

    void pdfSheetHasPersonRowsAndTotal()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("стаж.pdf"));
        const auto window = openWindow();
        QVERIFY(window);
        control<QLineEdit>(*window, "personEdit")->setText(QStringLiteral("Петрова Анна Сергеевна"));
        window->pasteText(kOverlappingRows);
        QCOMPARE(window->exportPdfFile(path), QString());

        // The person, the date of the count, the last-day option, the rows and both forms of the
        // total must all appear in the PDF's text.
        const QString text = runTool(QStringLiteral(PDFTOTEXT_PROGRAM), {path, QStringLiteral("-")});
        for (const QString& expected : {QStringLiteral("Расчёт стажа"), QStringLiteral("Петрова Анна Сергеевна"),
                                       QStringLiteral("Дата расчёта"),
                                       QStringLiteral("последний день включительно: да"),
                                       QStringLiteral("01.12.2000"), QStringLiteral("вторая"),
                                       QStringLiteral("третья"), QStringLiteral("Итого: 01л02м00д"),
                                       QStringLiteral("1 год 2 месяца")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in:\n") + text));
    }

    void closingWithChangesAsks()
    {
        const auto window = openWindow();
        QVERIFY(window);
        window->pasteText(kOverlappingRows);
        // The watcher answers the question with Escape, which cancels the close.
        MessageBoxWatcher watcher(Qt::Key_Escape);
        QVERIFY(!window->close());
        QCOMPARE(watcher.summaries(),
                 QStringList{QStringLiteral("Question: Список периодов изменён. Сохранить изменения?")});
        QVERIFY(window->isVisible());

        // Once the list counts as saved, closing asks nothing, so there is still only the one box.
        window->model()->undoStack()->setClean();
        QVERIFY(window->close());
        QCOMPARE(watcher.boxes().size(), 1);
    }

    // Ctrl+Home then Ctrl+V: the old first row was selected before the
    // paste and must not be after it, or Delete takes it too.
    void pastedRowsAloneAreSelected()
    {
        const auto window = openWindow();
        QVERIFY(window);
        window->model()->resetRows({row("01.01.2000", "31.12.2000", "1", "старая")});
        window->table()->setFocus();
        // Ctrl+Home makes the old row current and selected, which is the state the paste must
        // replace.
        pressKey(Qt::Key_Home, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(QStringLiteral("01.01.2001\t31.12.2001\n"
                                                             "01.01.2002\t31.12.2002\n"));
        pressKey(Qt::Key_V, Qt::ControlModifier);
        // The two rows go after the old one, as rows 1 and 2.
        QCOMPARE(window->model()->rowCount(), 3);
        // table() returns a QTableView, and chosenRows needs the window's own view type.
        QCOMPARE(static_cast<PeriodTableView*>(window->table())->chosenRows(), (QList<int>{1, 2}));
        pressKey(Qt::Key_Delete);
        QCOMPARE(window->model()->rows(), (PeriodRows{row("01.01.2000", "31.12.2000", "1", "старая")}));
    }

    // The date field shows blanks for digits not typed; the cell keeps the
    // date whole.
    void typedDateWithoutZerosIsStoredWhole()
    {
        const auto window = openWindow();
        QVERIFY(window);
        // The separators are typed without leading zeros.
        typeKeys(QStringLiteral("1.1.2016"));
        pressKey(Qt::Key_Tab);
        typeKeys(QStringLiteral("9.3.2016"));
        pressKey(Qt::Key_Return);
        QCOMPARE(cellText(*window, 0, kStart), QStringLiteral("01.01.2016"));
        QCOMPARE(cellText(*window, 0, kEnd), QStringLiteral("09.03.2016"));
        // The copy carries the padded dates, as the cells hold them.
        QVERIFY(window->copiedText().contains(QStringLiteral("01.01.2016\t09.03.2016\t")));
    }

    void tableKeysWorkAcrossTheWindow_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("reachesTable");
        QTest::newRow("check box") << "overlapsCountOnce" << true;
        QTest::newRow("table") << "periodTable" << true;
        QTest::newRow("ФИО field keeps them for its text") << "personEdit" << false;
    }

    void tableKeysWorkAcrossTheWindow()
    {
        QFETCH(QString, focus);
        QFETCH(bool, reachesTable);
        const auto window = openWindow();
        QVERIFY(window);
        window->pasteText(kOverlappingRows);
        // There is a current cell but no selection, so Ctrl+V adds one row after it.
        window->table()->clearSelection();
        window->table()->setCurrentIndex(window->model()->index(0, kStart));
        QWidget* focused = control(*window, qPrintable(focus));
        focused->setFocus();
        QCOMPARE(QApplication::focusWidget(), focused);
        const PeriodRows before = window->model()->rows();

        QGuiApplication::clipboard()->setText(QStringLiteral("01.01.2005\t31.12.2005\n"));
        pressKey(Qt::Key_V, Qt::ControlModifier);
        // From the check box and from the table, the keys reach the table: the paste gives 4 rows,
        // Insert 5, and select all with Delete 0.
        QCOMPARE(window->model()->rowCount(), reachesTable ? 4 : 3);
        pressKey(Qt::Key_Insert);
        QCOMPARE(window->model()->rowCount(), reachesTable ? 5 : 3);
        pressKey(Qt::Key_A, Qt::ControlModifier);
        pressKey(Qt::Key_Delete);
        QCOMPARE(window->model()->rowCount(), reachesTable ? 0 : 3);
        // In the ФИО field the same keys paste, select and delete the field's own text. That
        // leaves the rows alone and the field empty.
        if (!reachesTable) {
            QCOMPARE(window->model()->rows(), before);
            QCOMPARE(control<QLineEdit>(*window, "personEdit")->text(), QString());
        }
        // With the clipboard empty, a Ctrl+C that never reaches the table leaves no «Начало»
        // header to find.
        QGuiApplication::clipboard()->clear();
        // The rows deleted above are put back, so there is something to copy.
        window->model()->resetRows(before);
        focused->setFocus();
        pressKey(Qt::Key_A, Qt::ControlModifier);
        pressKey(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Начало\t")), reachesTable);
    }

    // Tab goes by the cells that take input, over «Стаж»; past the last
    // cell it adds a row, and Shift+Tab goes back.
    void tabStopsAtCellsThatTakeInput()
    {
        const auto window = openWindow();
        QVERIFY(window);
        window->pasteText(QStringLiteral("01.01.2000\t31.12.2000\n01.01.2001\t31.12.2001\n"));
        QTableView& table = *window->table();
        table.setFocus();
        // From the note of row 0, Tab passes over «Стаж» to the start of row 1.
        table.setCurrentIndex(window->model()->index(0, kNote));
        pressKey(Qt::Key_Tab);
        QCOMPARE(table.currentIndex(), window->model()->index(1, kStart));
        // Shift+Tab as the platform delivers it; QTest has no text for it.
        QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &backtab);
        QCOMPARE(table.currentIndex(), window->model()->index(0, kNote));

        // The last cell of the last row: Tab commits «plant» and adds row 2 with its default
        // coefficient.
        table.setCurrentIndex(window->model()->index(1, kNote));
        typeKeys(QStringLiteral("plant"));
        pressKey(Qt::Key_Tab);
        QCOMPARE(window->model()->rowCount(), 3);
        QCOMPARE(cellText(*window, 1, kNote), QStringLiteral("plant"));
        QCOMPARE(table.currentIndex(), window->model()->index(2, kStart));
        QCOMPARE(cellText(*window, 2, kCoefficient), QStringLiteral("1,0"));
        // One step back undoes the added row alone.
        window->model()->undoStack()->undo();
        QCOMPARE(window->model()->rowCount(), 2);
        QCOMPARE(cellText(*window, 1, kNote), QStringLiteral("plant"));
    }

    // The undo menu reads as a sentence; the window's boxes carry its own
    // title and continue a sentence after a colon in lower case.
    void wordingOfUndoAndBoxes()
    {
        const auto window = openWindow();
        QVERIFY(window);
        window->pasteText(kOverlappingRows);
        // The Edit menu's first two actions are undo and redo.
        QAction* undo = control<QMenu>(*window, "menuEdit")->actions().value(0);
        QAction* redo = control<QMenu>(*window, "menuEdit")->actions().value(1);
        window->table()->setCurrentIndex(window->model()->index(0, kNote));
        typeKeys(QStringLiteral("X"));
        pressKey(Qt::Key_Return);
        window->model()->undoStack()->undo();
        // After undoing a note edit, redo is named after the kind of change and its row.
        QCOMPARE(redo->text(), QStringLiteral("&Повторить правку строки 1"));
        pressKey(Qt::Key_Escape);
        window->table()->selectRow(1);
        pressKey(Qt::Key_Delete);
        QCOMPARE(undo->text(), QStringLiteral("&Отменить удаление строк"));

        MessageBoxWatcher watcher(Qt::Key_Escape);
        QTemporaryDir folder;
        // openAndReport shows a box for the missing file. Closing then asks about the unsaved
        // rows, and the watcher dismisses both boxes with Escape.
        QVERIFY(!window->openAndReport(folder.filePath(QStringLiteral("нет.csv"))));
        QVERIFY(!window->close());
        QCOMPARE(watcher.boxes().size(), 2);
        for (const ShownMessageBox& box : watcher.boxes())
            QCOMPARE(box.caption, QStringLiteral("Стаж по периодам"));
        const QString failure = watcher.boxes().first().text;
        const qsizetype colon = failure.lastIndexOf(QStringLiteral(": "));
        // The letter after the last «: » must be lower case, as in a sentence that continues.
        QVERIFY2(colon > 0 && failure.at(colon + 2).isLower(), qPrintable(failure));
        window->model()->undoStack()->setClean();
    }

    // Qt's own menus and dialogs speak Russian, in the window's font.
    void qtTextsAreRussianInTheWindowsFont()
    {
        const auto window = openWindow();
        QVERIFY(window);
        QLineEdit* person = control<QLineEdit>(*window, "personEdit");
        // createStandardContextMenu hands the new menu to the caller, so the unique_ptr deletes
        // it.
        const std::unique_ptr<QMenu> menu(person->createStandardContextMenu());
        QStringList items;
        for (const QAction* action : menu->actions())
            items << action->text();
        const QString shown = items.join(u'|').remove(u'&');
        QVERIFY2(shown.contains(QStringLiteral("Отменить")) && shown.contains(QStringLiteral("Вставить")) &&
                     shown.contains(QStringLiteral("Выделить всё")),
                 qPrintable(shown));
        QFileDialog dialog(window.get());
        // Only Qt's own dialog has child labels to read. A native dialog would have none.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // Polishing builds the dialog's widgets without showing it.
        dialog.ensurePolished();
        const auto labels = dialog.findChildren<QLabel*>();
        QStringList texts;
        for (const QLabel* label : labels)
            texts << label->text();
        QVERIFY2(texts.contains(QStringLiteral("Перейти к:")), qPrintable(texts.join(u'|')));
    }

    // Every kind of menu and dialog the window opens, down to its labels
    // and fields, in the window's font rather than the system's larger one.
    void menusAndDialogsTakeTheWindowsFont()
    {
        const auto window = openWindow();
        QVERIFY(window);
        QWidget* parent = window.get();
        QLineEdit* person = control<QLineEdit>(*window, "personEdit");
        // Each entry makes a new widget of one kind, parented to the window where a parent is
        // given. The unique_ptr below deletes it after its check.
        const std::vector<std::pair<const char*, std::function<QWidget*()>>> kinds{
            {"context menu", [&] { return person->createStandardContextMenu(); }},
            {"file dialog",
             [&] {
                 auto* dialog = new QFileDialog(parent);
                 dialog->setOption(QFileDialog::DontUseNativeDialog);
                 return dialog;
             }},
            {"sheet chooser",
             [&] {
                 auto* dialog = new QInputDialog(parent);
                 dialog->setComboBoxItems({QStringLiteral("Лист1"), QStringLiteral("Лист2")});
                 return dialog;
             }},
            {"message box",
             [&] {
                 return new QMessageBox(QMessageBox::Warning, QStringLiteral("Стаж по периодам"),
                                        QStringLiteral("Текст"), QMessageBox::Ok, parent);
             }},
            {"print preview", [&] { return new QPrintPreviewDialog(parent); }},
            {"progress", [&] { return new SheetProgressDialog(QStringLiteral("Печать"), parent); }},
        };
        const QFont expected = window->font();
        for (const auto& [kind, open] : kinds) {
            const std::unique_ptr<QWidget> opened(open());
            opened->show();
            QVERIFY(QTest::qWaitForWindowExposed(opened.get()));
            QList<QWidget*> widgets = opened->findChildren<QWidget*>();
            // The top-level widget is checked along with its children.
            widgets.prepend(opened.get());
            for (const QWidget* widget : widgets) {
                // A hidden one is given the font as it is first shown.
                if (!widget->isVisible())
                    continue;
                const QString where = QStringLiteral("%1: %2 %3")
                                          .arg(QLatin1String(kind), QLatin1String(widget->metaObject()->className()),
                                               widget->objectName());
                // The family list and the pixel size are compared, not the whole QFont, so
                // differences in other font properties do not matter.
                QVERIFY2(widget->font().families() == expected.families(), qPrintable(where));
                QVERIFY2(widget->font().pixelSize() == expected.pixelSize(), qPrintable(where));
            }
        }
    }

    void summaryHoldsItsLayout_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("1") << 1;
        QTest::newRow("1000") << 1000;
        QTest::newRow("100000") << 100000;
    }

    // Counts of any width neither push the total away from «Итого:» nor run
    // into each other.
    void summaryHoldsItsLayout()
    {
        QFETCH(int, rows);
        const auto window = openWindow();
        QVERIFY(window);
        // One day each, none shared: the layout alone is under test.
        PeriodRows list;
        // One-day periods on consecutive days from 01.01.1800. Even 100,000 of them stay within
        // valid dates and share no day.
        const QDate first(1800, 1, 1);
        for (int i = 0; i < rows; ++i) {
            const QString day = first.addDays(i).toString(QStringLiteral("dd.MM.yyyy"));
            list.append(row(day, day, "1", ""));
        }
        window->model()->resetRows(list);
        // Lets the layout take in the new label texts before positions are read.
        QApplication::processEvents();
        const QLabel* caption = control<QLabel>(*window, "totalCaption");
        const QLabel* figures = control<QLabel>(*window, "totalFigures");
        const QLabel* counted = control<QLabel>(*window, "countedText");
        const QLabel* overlaps = control<QLabel>(*window, "overlapDaysText");
        QCOMPARE(counted->text(), QStringLiteral("Учтено периодов: %1 из %1").arg(rows));
        // The figures must start after the caption's right edge, and no further from it than one
        // line height.
        const int gap = figures->x() - (caption->x() + caption->width());
        QVERIFY2(gap >= 0 && gap <= caption->fontMetrics().height(), qPrintable(QString::number(gap)));
        // The overlap label must start at least one line height beyond where the counted text
        // wants to end.
        QVERIFY(overlaps->x() >= counted->x() + counted->sizeHint().width() + counted->fontMetrics().height());
        QVERIFY(overlaps->width() >= overlaps->sizeHint().width());
    }

    // Run again at 120 and 144 pixels per inch: nothing clipped.
    void layoutAtResolution()
    {
        const auto window = openWindow();
        QVERIFY(window);
        window->pasteText(kOverlappingRows);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The layout follows the new texts on the event loop's next pass.
        QApplication::processEvents();
        const auto labels = window->findChildren<QLabel*>();
        for (const QLabel* label : labels)
            if (label->isVisible())
                QVERIFY2(label->width() >= label->sizeHint().width() &&
                             label->height() >= label->minimumSizeHint().height(),
                         qPrintable(label->objectName() + QStringLiteral(" %1x%2 wants %3x%4").arg(label->width()).arg(label->height()).arg(label->sizeHint().width()).arg(label->minimumSizeHint().height())));
        const auto boxes = window->findChildren<QCheckBox*>();
        for (const QCheckBox* box : boxes)
            QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->objectName()));
        const QTableView* table = window->table();
        // The row is at least one line plus 4 pixels high. The start column fits «00.00.0000», and
        // the length column fits «00л00м00д» with 16 pixels to spare.
        QVERIFY(table->rowHeight(0) >= QFontMetrics(table->font()).height() + 4);
        QVERIFY(table->columnWidth(kStart) >=
                QFontMetrics(table->font()).horizontalAdvance(QStringLiteral("00.00.0000")));
        QVERIFY(table->columnWidth(kLength) >=
                QFontMetrics(table->font()).horizontalAdvance(QStringLiteral("00л00м00д")) + 16);
    }

private:
    // Lives as long as the test object. initTestCase points QSettings at it, and it is removed
    // when the tests end.
    QTemporaryDir settingsFolder_;
};

SROKOVED_WINDOW_TEST_MAIN(PeriodListWindowTest)

#include "period_list_window_test.moc"
