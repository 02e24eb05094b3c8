// The period-list window with 1,000 rows: pasting and totalling them, and
// exporting them as XLSX and as a PDF calculation sheet.

#include "CalculationSheet.h"
#include "PeriodListModel.h"
#include "PeriodListWindow.h"
#include "XlsxExport.h"

#include <QApplication>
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
