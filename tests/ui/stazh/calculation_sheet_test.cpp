// The calculation sheet on paper: its layout over lists short and long,
// with long notes and names, and the organisation field behind its line;
// the workbook export's heading, which says what the sheet's says.

#include "ListCount.h"
#include "PeriodListModel.h"
#include "PeriodListWindow.h"
#include "SheetLayout.h"
#include "WindowTestMain.h"
#include "XlsxExport.h"

#include "workbook_reader.h"

#include <QApplication>
#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The row's fields are the start, the end, a flag left false, the coefficient "1,0", the note and
// an empty last member; by default the period is the whole of the year 2000.
PeriodRow period(const QString& note, const QString& start = QStringLiteral("01.01.2000"),
                 const QString& end = QStringLiteral("31.12.2000"))
{
    return PeriodRow{start, end, false, QStringLiteral("1,0"), note, {}};
}

// The context is set before countList runs because the count takes it together with the list's
// rules, which keep CountedList's defaults; the result goes into list.count for the layout and the
// export to use.
CountedList countedList(PeriodRows rows, const QString& person = QStringLiteral("Иванов Иван Иванович"),
                        const QString& organisation = QString())
{
    CountedList list;
    list.person = person;
    list.organisation = organisation;
    list.rows = std::move(rows);
    list.context = RowReadingContext::current();
    list.count = countList(list.rows, list.context, list.rules);
    return list;
}

// Words of every length up to 20 letters, so the lines break at spaces.
QString longNote(qsizetype length)
{
    QString note;
    for (int word = 1; note.size() < length; ++word)
        note += QString(word % 20 + 1, QChar(u'а' + word % 32)) + u' ';
    return note.left(length);
}

// Each note is "место работы" with the row's one-based number, so no two rows have the same note.
PeriodRows rowsWithNotes(int count)
{
    PeriodRows rows;
    for (int i = 0; i < count; ++i)
        rows.append(period(QStringLiteral("место работы %1").arg(i + 1)));
    return rows;
}

// Whitespace is removed on both sides of a comparison, so where the sheet broke its lines, and any
// spaces it dropped there, do not matter.
QString withoutSpaces(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// The sheet laid out on an A4 PDF page with the export's margins.
class LaidOutSheet {
public:
    // Members are built in declaration order, so sink_ exists before writer_ is given its address.
    // The PDF at 1200 dpi goes into that in-memory buffer, with margins of 20 mm on the left and
    // 15 mm elsewhere; area_ spans the writer's width and height from the origin in device pixels.
    // The callback copies each page into pages_ and always answers true.
    explicit LaidOutSheet(const CountedList& list, const QPageSize& size = QPageSize(QPageSize::A4))
        : writer_(&sink_)
    {
        writer_.setResolution(1200);
        writer_.setPageSize(size);
        writer_.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
        area_ = QRectF(0, 0, writer_.width(), writer_.height());
        layOutSheet(list, &writer_, area_, [this](const SheetPage& page) {
            pages_.push_back(page);
            return true;
        });
    }

    const std::vector<SheetPage>& pages() const { return pages_; }
    const QRectF& area() const { return area_; }
    const QPaintDevice* device() const { return &writer_; }

    // Gathers the blocks of one part from every page, in page order and then block order.
    std::vector<SheetBlock> blocks(SheetPart part) const
    {
        std::vector<SheetBlock> found;
        for (const SheetPage& page : pages_)
            for (const SheetBlock& block : page.blocks)
                if (block.part == part)
                    found.push_back(block);
        return found;
    }

    // Gives the number of the first page holding a block of that part, or 0 when no page does.
    int pageOf(SheetPart part) const
    {
        for (const SheetPage& page : pages_)
            for (const SheetBlock& block : page.blocks)
                if (block.part == part)
                    return page.number;
        return 0;
    }

    QStringList texts() const
    {
        QStringList all;
        for (const SheetPage& page : pages_)
            for (const SheetText& text : page.texts)
                all.append(text.text);
        return all;
    }

    // The lines under the column's header text, page after page.
    QString column(const QString& title) const
    {
        QString shown;
        for (const SheetPage& page : pages_) {
            const auto header = std::find_if(page.texts.begin(), page.texts.end(),
                                             [&](const SheetText& text) { return text.text == title; });
            if (header == page.texts.end())
                continue;
            for (const SheetText& text : page.texts)
                if (&text != &*header && text.rect.left() == header->rect.left() && text.font == SheetFont::Body)
                    shown += text.text;
        }
        return shown;
    }

private:
    QBuffer sink_;
    QPdfWriter writer_;
    QRectF area_;
    std::vector<SheetPage> pages_;
};

// Waits up to 30 seconds and returns only standard output, which is empty if the program could not
// be started.
QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Lets QTest data rows carry a CountedList.
Q_DECLARE_METATYPE(CountedList)

class CalculationSheetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(settingsFolder_.isValid());
        // Points native-format user settings at a temporary folder that lasts as long as the test
        // object, so settings written during these tests land there.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
    }

    // What holds for any list: everything on the page and unclipped, the
    // header heading every page of the table, rows whole and in order, the
    // total and the signature together after them, every note in full.
    void layoutRules_data()
    {
        QTest::addColumn<CountedList>("list");
        QTest::addColumn<int>("pages");  // 0: as many as it takes
        QTest::addColumn<QPageSize::PageSizeId>("paper");

        QTest::newRow("one row") << countedList({period(QStringLiteral("инженер"))}) << 1 << QPageSize::A4;
        QTest::newRow("1,000 rows") << countedList(rowsWithNotes(1000)) << 0 << QPageSize::A4;
        QTest::newRow("a note of 500 letters")
            << countedList({period(QStringLiteral("короткое")), period(longNote(500)), period(QStringLiteral("ещё"))})
            << 1 << QPageSize::A4;
        // A 120-letter word has no space to break at, so it must be broken inside the word to fit
        // its cell.
        QTest::newRow("a word wider than its cell")
            << countedList({period(QString(120, u'ж'))}) << 1 << QPageSize::A4;
        // The name is thirty copies of one long word and the organisation the same phrase repeated
        // eight times.
        QTest::newRow("long ФИО and organisation")
            << countedList({period(QStringLiteral("инженер"))}, QString(30, u' ').replace(u' ', QStringLiteral("Длиннофамильная ")),
                           QStringLiteral("Федеральное государственное бюджетное учреждение ").repeated(8))
            << 1 << QPageSize::A4;
        PeriodRows tallRow = rowsWithNotes(30);
        // A 9000-letter note, too long for one page, goes in at index 20 of 30 rows and drives the
        // split-row checks below.
        tallRow.insert(20, period(longNote(9000)));
        QTest::newRow("a note longer than a page") << countedList(tallRow) << 0 << QPageSize::A4;
        // An empty list still lays out as exactly one page.
        QTest::newRow("no rows") << countedList({}) << 1 << QPageSize::A4;
        // A page narrower than the table: the sheet is drawn smaller.
        QTest::newRow("A6 paper") << countedList(rowsWithNotes(20)) << 0 << QPageSize::A6;
    }

    void layoutRules()
    {
        QFETCH(CountedList, list);
        QFETCH(int, pages);
        QFETCH(QPageSize::PageSizeId, paper);
        const LaidOutSheet sheet(list, QPageSize(paper));
        if (pages != 0)
            QCOMPARE(static_cast<int>(sheet.pages().size()), pages);

        int nextRow = 0;
        bool previousRowAtPageTop = false;
        for (const SheetPage& page : sheet.pages()) {
            const QString where = QStringLiteral("page %1").arg(page.number);
            // Block and text rectangles are in sheet units; page.scale maps them to device pixels,
            // where they must fit the printable area.
            const QTransform toDevice = QTransform::fromScale(page.scale, page.scale);
            for (const SheetText& text : page.texts) {
                QVERIFY2(sheet.area().contains(toDevice.mapRect(text.rect)), qPrintable(where + u' ' + text.text));
                const QFontMetricsF metrics(sheetFont(text.font), sheet.device());
                // Each text, measured in its sheet font on the PDF device, must fit its
                // rectangle's width, so nothing is clipped.
                QVERIFY2(metrics.horizontalAdvance(text.text) <= text.rect.width(), qPrintable(where + u' ' + text.text));
            }
            double top = sheet.area().top();
            bool tableBegun = false;
            for (const SheetBlock& block : page.blocks) {
                QVERIFY2(sheet.area().contains(toDevice.mapRect(block.rect)), qPrintable(where));
                // Blocks run top to bottom: each must start no higher than the previous block's
                // bottom, with 1e-6 allowed for floating-point rounding.
                QVERIFY2(block.rect.top() >= top - 1e-6, qPrintable(where + QStringLiteral(": blocks overlap")));
                top = block.rect.bottom();
                if (block.part == SheetPart::TableHeader)
                    tableBegun = true;
                if (block.part != SheetPart::PeriodRow)
                    continue;
                QVERIFY2(tableBegun, qPrintable(where + QStringLiteral(": rows without the header above")));
                // Only a row too long for any page is split: it fills pages
                // from the top, under the header.
                const bool pageTop = &block == &page.blocks[1];
                if (block.continued) {
                    // A continued part repeats the row just begun, must sit at the top of its page
                    // as the previous part did, and must show that row's one-based number inside
                    // its own rectangle.
                    QCOMPARE(block.row, nextRow - 1);
                    QVERIFY2(pageTop && previousRowAtPageTop, qPrintable(where));
                    QVERIFY2(std::any_of(page.texts.begin(), page.texts.end(),
                                         [&](const SheetText& text) {
                                             return text.text == QString::number(block.row + 1) &&
                                                    block.rect.contains(text.rect);
                                         }),
                             qPrintable(where + QStringLiteral(": the rest of a row without its number")));
                } else {
                    // A row that begins must be the next in order, so rows are neither skipped nor
                    // repeated.
                    QCOMPARE(block.row, nextRow++);
                }
                previousRowAtPageTop = pageTop;
            }
            if (!page.blocks.empty())
                QVERIFY2(page.blocks.back().part != SheetPart::TableHeader,
                         qPrintable(where + QStringLiteral(" ends with the header alone")));
        }
        // Once all pages are read, every row has begun exactly once.
        QCOMPARE(nextRow, static_cast<int>(list.rows.size()));

        const int last = sheet.pages().back().number;
        // The signature appears once, on the last page, and the total is on that page and wholly
        // above it.
        QCOMPARE(sheet.pageOf(SheetPart::Signature), last);
        QCOMPARE(sheet.blocks(SheetPart::Signature).size(), std::size_t{1});
        QCOMPARE(sheet.pageOf(SheetPart::Total), last);
        QVERIFY(sheet.blocks(SheetPart::Total).back().rect.bottom() <=
                sheet.blocks(SheetPart::Signature).front().rect.top());

        QString notes;
        for (const PeriodRow& row : list.rows)
            notes += row.note;
        // The notes joined in row order must equal the note column read page after page,
        // whitespace aside.
        QCOMPARE(withoutSpaces(sheet.column(QStringLiteral("Примечание"))), withoutSpaces(notes));
    }

    void wrappedNoteGrowsItsRow()
    {
        const LaidOutSheet sheet(countedList({period(QStringLiteral("короткое")), period(longNote(500))}));
        const std::vector<SheetBlock> rows = sheet.blocks(SheetPart::PeriodRow);
        QCOMPARE(rows.size(), std::size_t{2});
        // Five hundred letters wrap over many lines, so the second row must be more than four
        // times as tall as the one-line row above it.
        QVERIFY2(rows[1].rect.height() > 4 * rows[0].rect.height(),
                 qPrintable(QStringLiteral("%1 against %2").arg(rows[1].rect.height()).arg(rows[0].rect.height())));
    }

    void organisationLine_data()
    {
        QTest::addColumn<QString>("organisation");
        QTest::addColumn<QStringList>("lines");
        // Spaces around the organisation are trimmed, and an empty or blank organisation prints no
        // line at all.
        QTest::newRow("given") << QStringLiteral("ООО «Альфа»") << QStringList{QStringLiteral("Организация: ООО «Альфа»")};
        QTest::newRow("spaces around") << QStringLiteral("  ООО «Альфа» ")
                                       << QStringList{QStringLiteral("Организация: ООО «Альфа»")};
        QTest::newRow("empty") << QString() << QStringList{};
        QTest::newRow("spaces only") << QStringLiteral("   ") << QStringList{};
    }

    void organisationLine()
    {
        QFETCH(QString, organisation);
        QFETCH(QStringList, lines);
        const LaidOutSheet sheet(countedList({period(QStringLiteral("инженер"))}, QStringLiteral("Иванов"), organisation));
        // Only texts beginning with "Организация" are compared, so the sheet's other lines do not
        // affect this check.
        QCOMPARE(sheet.texts().filter(QRegularExpression(QStringLiteral("^Организация"))), lines);
    }

    // Typed once, the organisation is there for the next person, in the
    // next run, and on the sheet above the ФИО.
    void organisationIsRememberedAndPrinted()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("стаж.pdf"));
        {
            // The first window lives only inside this block, so it is destroyed before the second
            // window is built and reads the remembered value.
            PeriodListWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            window.findChild<QLineEdit*>(QStringLiteral("organisationEdit"))->insert(QStringLiteral("ООО «Альфа»"));
        }
        PeriodListWindow reopened;
        QCOMPARE(reopened.findChild<QLineEdit*>(QStringLiteral("organisationEdit"))->text(), QStringLiteral("ООО «Альфа»"));
        // Filling the field from the remembered value does not count as an edit.
        QVERIFY(!reopened.isModified());
        // One tab-separated row: start, end, coefficient and note.
        reopened.pasteText(QStringLiteral("01.01.2000\t31.12.2000\t1\tинженер\n"));
        QCOMPARE(reopened.exportPdfFile(path), QString());
        // Given "-" as the output, pdftotext writes the extracted text to standard output, which
        // runTool returns.
        const QString text = runTool(QStringLiteral(PDFTOTEXT_PROGRAM), {path, QStringLiteral("-")});
        for (const QString& expected : {QStringLiteral("Организация: ООО «Альфа»"), QStringLiteral("Расчёт выполнил:"),
                                       QStringLiteral("(подпись)"), QStringLiteral("(расшифровка подписи)"),
                                       QStringLiteral("(дата)")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in:\n") + text));
        // The organisation line comes before the ФИО line in the extracted text.
        QVERIFY(text.indexOf(QStringLiteral("Организация")) < text.indexOf(QStringLiteral("ФИО")));
    }

    void workbookHeading_data()
    {
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("organisation");
        QTest::addColumn<bool>("countOn");
        QTest::addColumn<QStringList>("lines");  // before the table's header
        // Today's date is written the way fieldText writes it under the current context, computed
        // once for all rows.
        const QString today = fieldText(RowReadingContext::current().today, RowReadingContext::current());
        const QString rules = rulesText(CountedList{}.rules);
        // Spaces around the organisation are trimmed on its heading line.
        QTest::newRow("organisation")
            << QStringLiteral("Иванов") << QStringLiteral(" ООО «Альфа» ") << false
            << QStringList{QStringLiteral("Расчёт стажа"), QStringLiteral("Организация: ООО «Альфа»"),
                           QStringLiteral("ФИО: Иванов"), QStringLiteral("Дата расчёта: ") + today,
                           QStringLiteral("Правила: ") + rules};
        QTest::newRow("no organisation")
            << QStringLiteral("Иванов") << QStringLiteral("  ") << false
            << QStringList{QStringLiteral("Расчёт стажа"), QStringLiteral("ФИО: Иванов"),
                           QStringLiteral("Дата расчёта: ") + today, QStringLiteral("Правила: ") + rules};
        // Spaces around the name are trimmed as well, and a count-on date adds a closing line with
        // that date.
        QTest::newRow("counted on a date")
            << QStringLiteral(" Иванов ") << QString() << true
            << QStringList{QStringLiteral("Расчёт стажа"), QStringLiteral("ФИО: Иванов"),
                           QStringLiteral("Дата расчёта: ") + today, QStringLiteral("Правила: ") + rules,
                           QStringLiteral("Стаж на дату: 30.06.2020")};
        // A null name and an all-blank name both print a dash; addRow puts the name into the row's
        // title, so the two rows are told apart.
        for (const QString& person : {QString(), QStringLiteral("  ")})
            QTest::addRow("no name, \"%ls\"", qUtf16Printable(person))
                << person << QString() << false
                << QStringList{QStringLiteral("Расчёт стажа"), QStringLiteral("ФИО: —"),
                               QStringLiteral("Дата расчёта: ") + today, QStringLiteral("Правила: ") + rules};
    }

    // The workbook's lines above the table, and the printed sheet's alike.
    void workbookHeading()
    {
        QFETCH(QString, person);
        QFETCH(QString, organisation);
        QFETCH(bool, countOn);
        QFETCH(QStringList, lines);
        CountedList list = countedList({period(QStringLiteral("инженер"))}, person, organisation);
        // Set after countList has run, so list.count was counted without this date.
        if (countOn)
            list.context.countOn = srokoved::CivilDate{2020, 6, 30};
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("стаж.xlsx"));
        QCOMPARE(exportXlsx(list, path), QString());

        // encodeName gives the path in the file system's own encoding for the reader's std::string
        // interface.
        const srokoved::WorkbookReading read = srokoved::readWorkbookFile(QFile::encodeName(path).toStdString());
        QVERIFY2(read.status == srokoved::WorkbookStatus::Read, read.detail.c_str());
        QStringList heading;
        // Reads the first sheet's first column until the table's "№" header; a row with no cells
        // counts as an empty line.
        for (const srokoved::SheetRow& row : read.workbook.sheets.at(0).rows) {
            const QString first = row.empty() ? QString() : QString::fromStdString(row[0].text);
            if (first == QStringLiteral("№"))
                break;
            heading.append(first);
        }
        // The heading lines are followed by one empty row before the table.
        QCOMPARE(heading, lines + QStringList{QString()});

        QStringList printed;
        const LaidOutSheet sheet(list);
        // The first page's opening texts, as many as the heading has lines, must be the same lines
        // in the same order.
        for (const SheetText& text : sheet.pages().front().texts)
            if (printed.size() < lines.size())
                printed.append(text.text);
        QCOMPARE(printed, lines);
    }

    void cancelledExport_data()
    {
        QTest::addColumn<QByteArray>("earlier");  // a file of that name before
        QTest::newRow("new file") << QByteArray();
        QTest::newRow("over an earlier file") << QByteArrayLiteral("прежний расчёт");
    }

    // A long export shows its pages as they go; cancelled, it leaves no
    // file, an earlier one of that name as it was, and the list as it is.
    void cancelledExport()
    {
        QFETCH(QByteArray, earlier);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("стаж.pdf"));
        if (!earlier.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The earlier file is written, and closed when this block ends, before the window
            // opens.
            file.write(earlier);
        }
        PeriodListWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Twenty thousand rows make the export last long enough for the timer to catch its
        // progress dialog.
        const PeriodRows rows = rowsWithNotes(20000);
        window.model()->resetRows(rows);

        QString shown;
        QTimer cancel;
        // Polls every 20 ms; the timer fires only while exportPdfFile lets events run, and once
        // the dialog is visible it records the label, stops, and clicks the dialog's first push
        // button.
        cancel.setInterval(20);
        connect(&cancel, &QTimer::timeout, this, [&] {
            auto* progress = window.findChild<QProgressDialog*>();
            if (progress == nullptr || !progress->isVisible())
                return;
            shown = progress->labelText();
            cancel.stop();
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        });
        cancel.start();
        // A cancelled export still returns an empty string; the outcome is reported in the status
        // bar instead.
        QCOMPARE(window.exportPdfFile(path), QString());

        QVERIFY2(shown.startsWith(QStringLiteral("Страница ")), qPrintable(shown));
        QCOMPARE(window.findChild<QStatusBar*>()->currentMessage(),
                 QStringLiteral("Экспорт в PDF отменён: файл «стаж.pdf» не записан"));
        // Hidden files are listed too, so no temporary file left beside the target escapes the
        // check.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 earlier.isEmpty() ? QStringList{} : QStringList{QStringLiteral("стаж.pdf")});
        if (!earlier.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), earlier);
        }
        // The list keeps the rows it was given, and the progress dialog no longer exists.
        QCOMPARE(window.model()->rows(), rows);
        QVERIFY(!window.findChild<QProgressDialog*>());
    }

    // Cancelled while the preview is being drawn, printing closes the
    // preview and says so; the printer behind it is left sound.
    void cancelledPrintPreview()
    {
        PeriodListWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const PeriodRows rows = rowsWithNotes(20000);
        window.model()->resetRows(rows);

        bool clicked = false;
        QTimer cancel;
        cancel.setInterval(20);
        connect(&cancel, &QTimer::timeout, this, [&] {
            auto* progress = window.findChild<QProgressDialog*>();
            // The clicked flag limits the lambda to a single click, however long the dialog stays
            // visible.
            if (progress != nullptr && progress->isVisible() && !clicked) {
                clicked = true;
                QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
            }
        });
        cancel.start();
        // Should the preview stay open, the test fails rather than hangs.
        QTimer::singleShot(60000, &window, [&window] {
            // Rejects the first dialog still directly owned by the window when the 60 seconds run
            // out.
            if (auto* preview = window.findChild<QDialog*>(QString(), Qt::FindDirectChildrenOnly))
                preview->reject();
        });
        // trigger() emits the action's signal synchronously, so the checks below run only after
        // the print handler returns.
        window.findChild<QAction*>(QStringLiteral("actionPrint"))->trigger();

        // The progress dialog did appear and was cancelled.
        QVERIFY(clicked);
        QCOMPARE(window.findChild<QStatusBar*>()->currentMessage(), QStringLiteral("Печать отменена"));
        QCOMPARE(window.model()->rows(), rows);
    }

private:
    // Deleted with its contents when the test object is destroyed.
    QTemporaryDir settingsFolder_;
};

SROKOVED_WINDOW_TEST_MAIN(CalculationSheetTest)

#include "calculation_sheet_test.moc"
