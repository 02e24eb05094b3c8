// The period-list window with 1,000 rows: pasting and totalling them, and
// exporting them as XLSX and as a PDF calculation sheet. A staff table of
// 20,000 persons: the chooser opened and searched, and the summary of all.

#include "CalculationSheet.h"
#include "PeriodListModel.h"
#include "PeriodListWindow.h"
#include "PeopleInTable.h"
#include "PersonChooserDialog.h"
#include "XlsxExport.h"

#include <QApplication>
#include <QLineEdit>
#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kRows = 1000;

// Consecutive jobs of 210 days, one every 200 days, so each shares ten
// days with the next; every other one at coefficient 1,5.
QString spreadsheetRows()
{
    QString text = QStringLiteral("Начало\tКонец\tКоэффициент\tПримечание\n");
    const QDate first(1900, 1, 1);
    for (int i = 0; i < kRows; ++i) {
        const QDate start = first.addDays(i * 200);
        text += start.toString(QStringLiteral("dd.MM.yyyy")) + u'\t' +
                start.addDays(209).toString(QStringLiteral("dd.MM.yyyy")) + u'\t' +
                (i % 2 == 0 ? QStringLiteral("1,0") : QStringLiteral("1,5")) +
                QStringLiteral("\tООО «Предприятие № %1», инженер\n").arg(i + 1);
    }
    return text;
}

void pasteAndTotal(benchmark::State& state)
{
    const QString text = spreadsheetRows();
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<PeriodListWindow>();
        state.ResumeTiming();
        window->pasteText(text);
        benchmark::DoNotOptimize(window->model()->count().total);
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

CountedList thousandRows()
{
    PeriodListWindow window;
    window.pasteText(spreadsheetRows());
    return window.countedList();
}

using ListExport = QString (*)(const CountedList&, const QString&);

void exportFile(benchmark::State& state, ListExport exportList, const char* fileName)
{
    const CountedList list = thousandRows();
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromUtf8(fileName));
    for (auto _ : state)
        benchmark::DoNotOptimize(exportList(list, path));
}

constexpr int kPersons = 20000;
constexpr int kRowsPerPerson = 5;

// Each person's five jobs follow each other, the last two sharing a month.
TableRows staffTable()
{
    QString text = QStringLiteral("Таб. №\tФИО\tНачало\tКонец\n");
    for (int person = 0; person < kPersons; ++person) {
        const QDate first = QDate(1980, 1, 1).addDays(person % 3000);
        for (int job = 0; job < kRowsPerPerson; ++job) {
            const QDate start = first.addYears(job * 5);
            text += QString::number(100000 + person) + QStringLiteral("\tСотрудник Иван № %1\t").arg(person) +
                    start.toString(QStringLiteral("dd.MM.yyyy")) + u'\t' +
                    start.addYears(5).addDays(job == 3 ? 30 : -1).toString(QStringLiteral("dd.MM.yyyy")) + u'\n';
        }
    }
    return rowsFromTable(readTextTable(text, '\t'), RowReadingContext::current());
}

// From the table read to the chooser on screen, and a search typed into it.
void chooserOfManyPersons(benchmark::State& state)
{
    const TableRows table = staffTable();
    for (auto _ : state) {
        PersonChooserDialog dialog(personGroups(table), true);
        dialog.show();
        QApplication::processEvents();
        for (const QChar c : QStringLiteral("1999"))
            dialog.search()->insert(QString(c));
        QApplication::processEvents();
        benchmark::DoNotOptimize(dialog.chosen());
    }
}

void summaryOfManyPersons(benchmark::State& state)
{
    const TableRows table = staffTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(peopleSummary(table, RowReadingContext::current(), {true, true}));
}

BENCHMARK(chooserOfManyPersons)->Unit(benchmark::kMillisecond);
BENCHMARK(summaryOfManyPersons)->Unit(benchmark::kMillisecond);
BENCHMARK(pasteAndTotal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportFile, xlsx, &exportXlsx, "стаж.xlsx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(exportFile, pdf, &exportPdf, "стаж.pdf")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    // A window program measured without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
