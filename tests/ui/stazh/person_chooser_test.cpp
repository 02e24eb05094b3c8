// A table of several persons in the period-list window: the chooser it
// asks with, driven by the keyboard; the chosen person's rows and name;
// cancelling; and «Сводка по всем…» against the command line's summary.

#include "PeopleInTable.h"
#include "PeriodListFile.h"
#include "PeriodListModel.h"
#include "PeriodListWindow.h"
#include "PersonChooserDialog.h"
#include "WindowTestMain.h"

#include "workbook_reader.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Five people: 101 and 102 are namesakes; 101 has a blank number on a
// later row (the person above), periods that share days and a coefficient;
// 103 has a row that cannot be counted; 104 is still at work.
const QByteArray kStaff =
    "\xEF\xBB\xBF"
    "Таб. №;ФИО;Дата приема;Дата увольнения;Коэф.;Должность\r\n"
    "101;Иванов Иван Иванович;01.09.2005;31.08.2010;;учитель\r\n"
    ";;01.06.2010;31.12.2012;1,5;завуч\r\n"
    "102;Иванов Иван Иванович;15.03.2012;14.03.2019;;водитель\r\n"
    "103;Федорова Анна;30.02.2001;20.10.2001;;\r\n"
    "103;Федорова Анна;02.11.2001;04.11.2003;;\r\n"
    "104;Пётр Смирнов;01.02.2020;по н.в.;;инженер\r\n"
    "101;Иванов Иван Иванович;01.01.2013;31.12.2013;;\r\n";

// The same as pasted from a spreadsheet, names only.
const QString kPastedByName = QStringLiteral(
    "ФИО\tНачало\tКонец\tКоэф.\n"
    "Иванов Иван\t01.01.2000\t31.12.2000\t1\n"
    "Пётр Смирнов\t01.01.2001\t31.12.2001\t1\n"
    "Иванов Иван\t01.01.2002\t31.12.2002\t1\n");

// Waits until the window is the active one, so keyboard events and the chooser it opens reach the
// right widgets; gives null on timeout, so each caller fails at its QVERIFY(window) and not later
// on a dead pointer.
std::unique_ptr<PeriodListWindow> openWindow()
{
    auto window = std::make_unique<PeriodListWindow>();
    window->show();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

// Typing as the keyboard does, letters outside Latin-1 included.
void type(QWidget* widget, const QString& text)
{
    // Each character goes out as a press and a release with key code 0 and the character as the
    // event text, so the receiving widget takes Cyrillic letters such as «ё» from the text alone.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// What the user does in the chooser once it is up; whether it came up.
class ChooserHandler : public QObject {
public:
    // Polls every 10 ms for a PersonChooserDialog as the active modal widget; the tests check
    // shown() right after pasteText or openFile returns, so act_ has already run by the time that
    // call returns, while the chooser was open.
    explicit ChooserHandler(std::function<void(PersonChooserDialog&)> act) : act_(std::move(act))
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            // Any other modal widget, or none, just means waiting for the next tick.
            auto* dialog = qobject_cast<PersonChooserDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            // Stopping first keeps act_ to one run even though the chooser stays the active modal
            // widget while act_ types into it.
            timer_.stop();
            shown_ = true;
            act_(*dialog);
        });
        // Polling begins at construction, so the handler must exist before the call that opens the
        // chooser; if no chooser ever comes up, the timer runs until the handler is destroyed and
        // shown() stays false.
        timer_.start(10);
    }
    bool shown() const { return shown_; }

private:
    // What the test does in the chooser, such as typing and pressing Return or Escape.
    std::function<void(PersonChooserDialog&)> act_;
    QTimer timer_;
    // Set before act_ runs, so it records that the chooser came up even if act_ closes it.
    bool shown_ = false;
};

// The name is read from the second-to-last column; with the three columns that keyboardOnly
// checks, that is column 1, with the number in column 0.
QStringList shownNames(const PersonChooserDialog& dialog)
{
    QStringList names;
    const QAbstractItemModel* model = dialog.list()->model();
    const int nameColumn = model->columnCount() - 2;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, nameColumn).data().toString();
    return names;
}

// The display text of one PeriodColumn, top to bottom, over every row of the window's model.
QStringList column(const PeriodListWindow& window, PeriodColumn which)
{
    QStringList cells;
    for (int row = 0; row < window.model()->rowCount(); ++row)
        cells << window.model()->index(row, static_cast<int>(which)).data().toString();
    return cells;
}

} // namespace

// The user settings are redirected into the temporary folder, and the default locale is Russian,
// so the expected Russian strings and dd.MM.yyyy dates do not depend on the machine running the
// test.
class PersonChooserTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // folder_ holds the settings, the staff file and every exported summary; without it
        // nothing else can run.
        QVERIFY(folder_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
        // Locale-dependent text in the window follows this default, and the strings compared below
        // are written for it.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QFile staff(staffPath());
        QVERIFY(staff.open(QIODevice::WriteOnly));
        // Written once for all tests: openFile and the command line both read this same staff.csv.
        staff.write(kStaff);
    }

    // Clearing the settings before each test function keeps one test's checkbox and date choices
    // out of the next test.
    void init() { QSettings().clear(); }

    // The search keeps every person whose number or name holds each word
    // typed, whatever the case, ё and е alike.
    void searchFilters_data()
    {
        // The expected names follow the order of the list, and nothing typed gives four entries:
        // the three rows of 101 collapse into one person and the two rows of 103 into another,
        // while the namesakes 101 and 102 stay apart.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        const QString ivanov = QStringLiteral("Иванов Иван Иванович");
        const QString fedorova = QStringLiteral("Федорова Анна");
        const QString smirnov = QStringLiteral("Пётр Смирнов");
        QTest::newRow("nothing typed") << QString() << QStringList{ivanov, ivanov, fedorova, smirnov};
        QTest::newRow("part of a name") << QStringLiteral("иван") << QStringList{ivanov, ivanov};
        QTest::newRow("capitals") << QStringLiteral("СМИРНОВ") << QStringList{smirnov};
        QTest::newRow("е for ё") << QStringLiteral("петр") << QStringList{smirnov};
        QTest::newRow("ё for е") << QStringLiteral("фёдорова") << QStringList{fedorova};
        // The number alone matches only person 102, although the name is shared with 101.
        QTest::newRow("a number") << QStringLiteral("102") << QStringList{ivanov};
        QTest::newRow("words in any order") << QStringLiteral("смирнов пётр") << QStringList{smirnov};
        QTest::newRow("nobody") << QStringLiteral("сидоров") << QStringList{};
    }
    void searchFilters()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        const TableRows table = staffTable();
        // The chooser is built straight from the staff table, with no window, so only the dialog's
        // filtering is tested here.
        PersonChooserDialog dialog(personGroups(table), true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        type(dialog.search(), typed);
        QCOMPARE(shownNames(dialog), shown);
        // Enter loads a person the list shows, and nobody when it shows none.
        QCOMPARE(dialog.chosen().has_value(), !shown.isEmpty());
        // Ok is enabled exactly when a person is chosen, which matches the Enter check just above.
        const auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->isEnabled(), !shown.isEmpty());
        // The count is out of the four persons, not the seven rows of the table.
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("foundLabel"))->text(),
                 shown.isEmpty() ? QStringLiteral("Никто не найден")
                                 : QStringLiteral("Найдено: %1 из 4").arg(shown.size()));
    }

    // Type to search, arrows from the search field, letters typed in the
    // list go to the search; the numbers stand beside the names.
    void keyboardOnly()
    {
        const TableRows table = staffTable();
        PersonChooserDialog dialog(personGroups(table), true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Three columns, with the number in column 0 and the name in column 1 (see the «102» check
        // below).
        QCOMPARE(dialog.list()->model()->columnCount(), 3);
        QCOMPARE(QApplication::focusWidget(), dialog.search());
        type(dialog.search(), QStringLiteral("иван"));
        // Typing selects the first person shown: index 0 is 101, the first Иванов.
        QCOMPARE(dialog.chosen(), std::optional<std::size_t>(0));
        // Down in the search field moves the list's selection to the next shown person, 102.
        QTest::keyClick(dialog.search(), Qt::Key_Down);
        QCOMPARE(dialog.chosen(), std::optional<std::size_t>(1));
        // Still shown: still chosen. Hidden: the first one shown is.
        type(dialog.search(), QStringLiteral("ов"));
        QCOMPARE(dialog.chosen(), std::optional<std::size_t>(1));
        QTest::keyClick(dialog.search(), Qt::Key_Backspace);
        QTest::keyClick(dialog.search(), Qt::Key_Backspace);
        // Back at «иван», the list's current row is still 102, read from column 0.
        QCOMPARE(dialog.list()->currentIndex().siblingAtColumn(0).data().toString(), QStringLiteral("102"));
        dialog.list()->setFocus();
        // Letters typed while the list has focus are appended to the search text and the focus
        // goes back to the search field.
        type(dialog.list(), QStringLiteral("ов"));
        QCOMPARE(dialog.search()->text(), QStringLiteral("иванов"));
        QCOMPARE(QApplication::focusWidget(), dialog.search());
        dialog.search()->clear();
        // With the search cleared all four are shown and 102 was still chosen, so Down moves on to
        // index 2, Федорова.
        QTest::keyClick(dialog.search(), Qt::Key_Down);
        QCOMPARE(dialog.chosen(), std::optional<std::size_t>(2));
        // «иван» hides Федорова, so the choice falls back to the first person shown, index 0.
        type(dialog.search(), QStringLiteral("иван"));
        QCOMPARE(dialog.chosen(), std::optional<std::size_t>(0));
        // Return in the search field accepts the dialog.
        QTest::keyClick(dialog.search(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.search()->accessibleName(), QStringLiteral("Поиск сотрудника"));
        QCOMPARE(dialog.list()->accessibleName(), QStringLiteral("Сотрудники"));
    }

    // A paste of several persons asks which; the chosen person's rows are
    // loaded as one undo step and the name fills ФИО.
    void pasteLoadsTheChosenPerson()
    {
        // kPastedByName has no numbers, so the two «Иванов Иван» rows (2000 and 2002) make one
        // person and Смирнов another; choosing «иван» loads just those two rows.
        const auto window = openWindow();
        QVERIFY(window);
        // Filled in by the handler while the chooser is up, and compared after it closes.
        QFont dialogFont;
        ChooserHandler chooser([&](PersonChooserDialog& dialog) {
            dialogFont = dialog.list()->font();
            type(dialog.search(), QStringLiteral("иван"));
            QTest::keyClick(dialog.search(), Qt::Key_Return);
        });
        window->pasteText(kPastedByName);
        QVERIFY(chooser.shown());
        QCOMPARE(column(*window, PeriodColumn::Start),
                 (QStringList{QStringLiteral("01.01.2000"), QStringLiteral("01.01.2002")}));
        QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("personEdit"))->text(), QStringLiteral("Иванов Иван"));
        // In the window's font, not the system's.
        QCOMPARE(dialogFont.pixelSize(), window->font().pixelSize());
        // A fresh window holds one blank row, so one undo bringing back a single empty Start cell
        // shows that both pasted rows were one step.
        window->model()->undoStack()->undo();
        QCOMPARE(column(*window, PeriodColumn::Start), QStringList{QString()});

        // A name typed already stays, and the one chosen is said.
        auto* person = window->findChild<QLineEdit*>(QStringLiteral("personEdit"));
        // A name typed before the paste must survive a paste that picks a different person.
        person->setText(QStringLiteral("Сидоров"));
        ChooserHandler second([](PersonChooserDialog& dialog) {
            type(dialog.search(), QStringLiteral("пётр"));
            QTest::keyClick(dialog.search(), Qt::Key_Return);
        });
        window->pasteText(kPastedByName);
        QVERIFY(second.shown());
        // Смирнов's only pasted row is the 2001 one.
        QCOMPARE(column(*window, PeriodColumn::Start).last(), QStringLiteral("01.01.2001"));
        QCOMPARE(person->text(), QStringLiteral("Сидоров"));
        // The status names the person chosen and says that ФИО kept what was typed.
        QCOMPARE(window->findChild<QStatusBar*>()->currentMessage(),
                 QStringLiteral("Вставлено строк: 1 (Пётр Смирнов); в поле ФИО осталось «Сидоров»"));
    }

    // The two-digit-year note is the chosen person's: said only when their
    // rows hold such a date, and then of their own date.
    void twoDigitYearNoteIsThePersonsOwn_data()
    {
        // The note must come from the chosen person's own rows: Пётр's first short year is
        // «01.09.98» although he also has «01.01.03», and Сидор's is «31.12.05»; Иванов has none.
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("note");
        QTest::newRow("without one") << QStringLiteral("иван") << QString();
        QTest::newRow("first in the table") << QStringLiteral("пётр")
                                            << QStringLiteral("дата «01.09.98» прочитана как 01.09.1998");
        QTest::newRow("later in the table") << QStringLiteral("сидор")
                                            << QStringLiteral("дата «31.12.05» прочитана как 31.12.2005");
    }

    void twoDigitYearNoteIsThePersonsOwn()
    {
        QFETCH(QString, search);
        QFETCH(QString, note);
        const auto window = openWindow();
        QVERIFY(window);
        ChooserHandler chooser([&](PersonChooserDialog& dialog) {
            type(dialog.search(), search);
            QTest::keyClick(dialog.search(), Qt::Key_Return);
        });
        window->pasteText(QStringLiteral("ФИО\tНачало\tКонец\n"
                                         "Иванов Иван\t01.01.2000\t31.12.2000\n"
                                         "Пётр Смирнов\t01.09.98\t31.12.2001\n"
                                         "Сидор Сидоров\t01.01.2002\t31.12.05\n"
                                         "Пётр Смирнов\t01.01.03\t31.12.2003\n"));
        QVERIFY(chooser.shown());
        const QString status = window->findChild<QStatusBar*>()->currentMessage();
        // With no expected note, the word «прочитана» must not appear in the status at all, so no
        // other person's date leaks in.
        if (note.isEmpty())
            QVERIFY2(!status.contains(QStringLiteral("прочитана")), qPrintable(status));
        else
            QVERIFY2(status.contains(note), qPrintable(status));
    }

    // Cancel loads nothing and loses nothing: neither the rows nor ФИО
    // change, from a paste or from a file.
    void cancelKeepsTheList()
    {
        const auto window = openWindow();
        QVERIFY(window);
        // No handler is running yet, so this one-row paste without names has to load without
        // asking anyone.
        window->pasteText(QStringLiteral("01.01.1999\t31.12.1999\t1\tпрежняя\n"));
        auto* person = window->findChild<QLineEdit*>(QStringLiteral("personEdit"));
        person->setText(QStringLiteral("Сидоров"));
        // Rows and the undo count are taken as they are before, so the checks below prove that a
        // cancel changes neither.
        const PeriodRows before = window->model()->rows();
        const int undoSteps = window->model()->undoStack()->count();

        // Escape is sent to the list here and to the search field below, so both ways of
        // cancelling are covered.
        ChooserHandler pasteChooser([](PersonChooserDialog& dialog) { QTest::keyClick(dialog.list(), Qt::Key_Escape); });
        window->pasteText(kPastedByName);
        QVERIFY(pasteChooser.shown());
        QCOMPARE(window->model()->rows(), before);
        QCOMPARE(window->model()->undoStack()->count(), undoSteps);
        QCOMPARE(person->text(), QStringLiteral("Сидоров"));
        QCOMPARE(window->findChild<QStatusBar*>()->currentMessage(),
                 QStringLiteral("Вставка отменена: сотрудник не выбран"));

        ChooserHandler fileChooser([](PersonChooserDialog& dialog) { QTest::keyClick(dialog.search(), Qt::Key_Escape); });
        // openFile returns a message when it opens nothing and an empty string on success (see
        // openLoadsTheChosenPerson).
        QCOMPARE(window->openFile(staffPath()), QStringLiteral("Сотрудник не выбран: «staff.csv» не открыт"));
        QVERIFY(fileChooser.shown());
        QCOMPARE(window->model()->rows(), before);
        QCOMPARE(person->text(), QStringLiteral("Сидоров"));
    }

    // A person out of a staff file: that person's rows, the name beside the
    // number in ФИО; the staff file is not what «Сохранить» would write over.
    void openLoadsTheChosenPerson()
    {
        const auto window = openWindow();
        QVERIFY(window);
        ChooserHandler chooser([](PersonChooserDialog& dialog) {
            // «101» matches only that number; Enter on the keypad accepts just as Return does.
            type(dialog.search(), QStringLiteral("101"));
            QTest::keyClick(dialog.search(), Qt::Key_Enter);
        });
        QCOMPARE(window->openFile(staffPath()), QString());
        QVERIFY(chooser.shown());
        // All three rows of 101 load: the row with a blank number counts as the person above, and
        // the 2013 row joins the others although other people's rows come between them.
        QCOMPARE(column(*window, PeriodColumn::Start),
                 (QStringList{QStringLiteral("01.09.2005"), QStringLiteral("01.06.2010"), QStringLiteral("01.01.2013")}));
        QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("personEdit"))->text(),
                 QStringLiteral("Иванов Иван Иванович"));
        // The title names no staff.csv, which goes with the status saying a save goes to a new
        // file.
        QVERIFY(!window->windowTitle().contains(QStringLiteral("staff.csv")));
        QCOMPARE(window->findChild<QStatusBar*>()->currentMessage(),
                 QStringLiteral("Из «staff.csv» загружены строки: 3 (Иванов Иван Иванович); "
                                "список сохраняется в новый файл"));
    }

    // The window's summary file and the command line's --summary agree,
    // with the window's settings as the command line's options.
    void summaryAgreesWithTheCommandLine_data()
    {
        QTest::addColumn<bool>("lastDayIncluded");
        QTest::addColumn<bool>("overlapsOnce");
        QTest::addColumn<QString>("countOn");
        QTest::addColumn<QStringList>("options");
        // Each row pairs the window's settings with the command-line options: last day counted
        // gives -i, overlaps counted once gives --merge-overlaps, and a date of 31.12.2011 becomes
        // --on 2011-12-31; the second row sets neither and passes no options.
        QTest::newRow("window's defaults") << true << true << QString()
                                           << QStringList{"-i", "--merge-overlaps"};
        QTest::newRow("overlaps twice, last day not counted") << false << false << QString() << QStringList{};
        QTest::newRow("on a date") << true << false << QStringLiteral("31.12.2011")
                                   << QStringList{"-i", "--on", "2011-12-31"};
    }
    void summaryAgreesWithTheCommandLine()
    {
        QFETCH(bool, lastDayIncluded);
        QFETCH(bool, overlapsOnce);
        QFETCH(QString, countOn);
        QFETCH(QStringList, options);
        const auto window = openWindow();
        QVERIFY(window);
        // Return with nothing typed takes the first person shown, since the summary below covers
        // the whole staff table, not the one person loaded.
        ChooserHandler chooser([](PersonChooserDialog& dialog) { QTest::keyClick(dialog.search(), Qt::Key_Return); });
        QCOMPARE(window->openFile(staffPath()), QString());
        window->findChild<QCheckBox*>(QStringLiteral("lastDayIncluded"))->setChecked(lastDayIncluded);
        window->findChild<QCheckBox*>(QStringLiteral("overlapsCountOnce"))->setChecked(overlapsOnce);
        auto* countOnEdit = window->findChild<QLineEdit*>(QStringLiteral("countOnEdit"));
        countOnEdit->setText(countOn);
        // setText does not emit editingFinished, so it is emitted here as if the user had left the
        // field.
        emit countOnEdit->editingFinished();

        // A row pasted into the list afterwards is no new table to sum up.
        window->pasteText(QStringLiteral("01.01.1999\t31.12.1999\t1\tещё одна\n"));

        // The summary file is written into the temporary folder.
        const QString csv = folder_.filePath(QStringLiteral("сводка.csv"));
        QCOMPARE(window->exportPeopleSummaryFile(csv), QString());
        QFile written(csv);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray fromWindow = written.readAll();
        // Person 102 was never loaded into the list, so this row shows that the summary is built
        // from the staff file.
        QVERIFY(fromWindow.contains("\r\n102;Иванов Иван Иванович;"));
        // The CSV bytes from the window must equal the command line's standard output byte for
        // byte.
        QCOMPARE(fromWindow, runCli(options + QStringList{"--summary", staffPath()}));

        // With -o the command line writes a workbook of two sheets; the window's single «Сводка»
        // sheet must equal the command line's second sheet.
        const QString xlsx = folder_.filePath(QStringLiteral("сводка.xlsx"));
        const QString cliXlsx = folder_.filePath(QStringLiteral("cli.xlsx"));
        QCOMPARE(window->exportPeopleSummaryFile(xlsx), QString());
        runCli(options + QStringList{"--summary", "-o", cliXlsx, staffPath()});
        const srokoved::WorkbookReading windowBook = srokoved::readWorkbookFile(QFile::encodeName(xlsx).toStdString());
        const srokoved::WorkbookReading cliBook = srokoved::readWorkbookFile(QFile::encodeName(cliXlsx).toStdString());
        QCOMPARE(int(windowBook.status), int(srokoved::WorkbookStatus::Read));
        QCOMPARE(int(cliBook.status), int(srokoved::WorkbookStatus::Read));
        QCOMPARE(windowBook.workbook.sheets.size(), std::size_t{1});
        QCOMPARE(cliBook.workbook.sheets.size(), std::size_t{2});
        QCOMPARE(windowBook.workbook.sheets[0].name, std::string("Сводка"));
        QVERIFY(windowBook.workbook.sheets[0].rows == cliBook.workbook.sheets[1].rows);
        QCOMPARE(windowBook.workbook.sheets[0].rows.size(), std::size_t{5});
    }

    // Without a staff table the summary is the list as it stands: the
    // person in ФИО, never the total line's «Итого», with rows typed after
    // the paste counted too.
    void summaryOfTheListWithoutAStaffTable()
    {
        const auto window = openWindow();
        QVERIFY(window);
        window->pasteText(QStringLiteral("01.01.1999\t31.12.1999\t1\tпрежняя\n"));
        window->findChild<QLineEdit*>(QStringLiteral("personEdit"))->setText(QStringLiteral("Сидоров Пётр"));
        PeriodListModel* model = window->model();
        // The row count after the paste is where the typed row goes, so addRow(typed) appends it
        // at the end.
        const int typed = model->rowCount();
        model->addRow(typed);
        QVERIFY(model->setData(model->index(typed, int(PeriodColumn::Start)), QStringLiteral("01.01.2001"), Qt::EditRole));
        QVERIFY(model->setData(model->index(typed, int(PeriodColumn::End)), QStringLiteral("31.12.2001"), Qt::EditRole));
        model->addRow(model->rowCount());  // a blank row is no period

        const QString csv = folder_.filePath(QStringLiteral("список.csv"));
        QCOMPARE(window->exportPeopleSummaryFile(csv), QString());
        QFile written(csv);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Two whole years, 1999 and 2001, each counted to its last day, give 2 periods and
        // 02л00м00д with 0 shared days; the blank row adds nothing, and the name comes from ФИО.
        QCOMPARE(written.readAll(), QByteArray("\xEF\xBB\xBFСотрудник;Периодов;Стаж;Дней в пересечениях\r\n"
                                               "Сидоров Пётр;2;02л00м00д;0\r\n"));
    }

    // A person chosen out of a staff table into a list holding someone
    // else's rows: the paste is kept, and that one total now sums both is
    // said; the chosen name is not given to the rows that were there.
    void pasteAmongAnotherPersonsRowsIsSaid_data()
    {
        QTest::addColumn<QString>("typedPerson");
        QTest::addColumn<QString>("personAfter");
        QTest::addColumn<QString>("said");
        // An empty ФИО stays empty and a different name stays as typed; only when ФИО already
        // holds the chosen name does the status shrink to the plain count.
        QTest::newRow("ФИО empty") << QString() << QString()
                                   << QStringLiteral("Вставлено строк: 1 (Пётр Смирнов) к прежним строкам списка: "
                                                     "итог считает их вместе; поле ФИО не заполнено");
        QTest::newRow("another ФИО") << QStringLiteral("Сидоров") << QStringLiteral("Сидоров")
                                     << QStringLiteral("Вставлено строк: 1 (Пётр Смирнов) к прежним строкам списка: "
                                                       "итог считает их вместе; в поле ФИО осталось «Сидоров»");
        QTest::newRow("the same person") << QStringLiteral("Пётр Смирнов") << QStringLiteral("Пётр Смирнов")
                                         << QStringLiteral("Вставлено строк: 1");
    }
    void pasteAmongAnotherPersonsRowsIsSaid()
    {
        QFETCH(QString, typedPerson);
        QFETCH(QString, personAfter);
        QFETCH(QString, said);
        const auto window = openWindow();
        QVERIFY(window);
        window->pasteText(QStringLiteral("01.01.1999\t31.12.1999\t1\tпрежняя\n"));
        auto* person = window->findChild<QLineEdit*>(QStringLiteral("personEdit"));
        person->setText(typedPerson);
        ChooserHandler chooser([](PersonChooserDialog& dialog) {
            type(dialog.search(), QStringLiteral("пётр"));
            QTest::keyClick(dialog.search(), Qt::Key_Return);
        });
        window->pasteText(kPastedByName);
        QVERIFY(chooser.shown());
        // The earlier row is kept and Смирнов's one row is appended after it.
        QCOMPARE(column(*window, PeriodColumn::Start),
                 (QStringList{QStringLiteral("01.01.1999"), QStringLiteral("01.01.2001")}));
        QCOMPARE(person->text(), personAfter);
        QCOMPARE(window->findChild<QStatusBar*>()->currentMessage(), said);
    }

    // A folder that cannot be written to is said, and nothing else changes.
    void summaryFailureIsSaid()
    {
        const auto window = openWindow();
        QVERIFY(window);
        // A fresh window holds only a blank row, so there is nothing to sum up and the export
        // refuses with this message.
        QVERIFY(window->exportPeopleSummaryFile(folder_.filePath(QStringLiteral("x.csv"))).contains(
            QStringLiteral("сначала откройте или вставьте")));
        window->pasteText(QStringLiteral("01.01.1999\t31.12.1999\t1\tпрежняя\n"));
        // The subfolder «нет» does not exist, so the file cannot be created there.
        const QString failure = window->exportPeopleSummaryFile(folder_.filePath(QStringLiteral("нет/x.csv")));
        QVERIFY2(failure.startsWith(QStringLiteral("Не удалось сохранить")), qPrintable(failure));
    }

private:
    QString staffPath() const { return folder_.filePath(QStringLiteral("staff.csv")); }

    // Parses the same bytes as the staff file on disk, so the chooser tests get the persons that
    // openFile would find.
    static TableRows staffTable()
    {
        return periodListFromFileBytes(kStaff, RowReadingContext::current());
    }

    // Only standard output is returned, which is the CSV summary for --summary; with -o the result
    // is the file instead. The process gets the Russian UTF-8 locale and up to 30 seconds.
    static QByteArray runCli(const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(CLI_PROGRAM), arguments);
        process.waitForFinished(30000);
        return process.readAllStandardOutput();
    }

    // QTemporaryDir removes itself and everything written into it when the test object is
    // destroyed.
    QTemporaryDir folder_;
};

SROKOVED_WINDOW_TEST_MAIN(PersonChooserTest)

#include "person_chooser_test.moc"
