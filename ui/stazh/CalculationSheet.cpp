#include "CalculationSheet.h"

#include "AfterColon.h"
#include "SheetLayout.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <array>

namespace {

const QMarginsF kSheetMargins(20, 15, 15, 15);  // millimetres
const QString kSheetTitle = QStringLiteral("Расчёт стажа");
const QString kSheetCreator = QStringLiteral("Сроковед");

} // namespace

void setUpSheetPrinter(QPrinter* printer)
{
    printer->setPageMargins(kSheetMargins, QPageLayout::Millimeter);
    printer->setDocName(kSheetTitle);
    printer->setCreator(kSheetCreator);
}

// Drawn with a painter rather than laid out as a rich-text document: a
// document's table layout took over a second for a thousand rows.
bool printCalculationSheet(const CountedList& list, QPagedPaintDevice* device, const SheetProgress& progress)
{
    QPainter painter(device);
    painter.setPen(QPen(Qt::black, 0));
    const std::array fonts{sheetFont(SheetFont::Title), sheetFont(SheetFont::Body), sheetFont(SheetFont::Bold),
                           sheetFont(SheetFont::Small)};
    const QRectF page(0, 0, device->width(), device->height());
    SheetProgressStep step{0, 0, static_cast<int>(list.rows.size())};
    return layOutSheet(list, device, page, [&](const SheetPage& sheetPage) {
        if (sheetPage.number > 1)
            device->newPage();
        painter.setTransform(QTransform::fromScale(sheetPage.scale, sheetPage.scale));
        painter.drawRects(sheetPage.frames.data(), static_cast<int>(sheetPage.frames.size()));
        painter.drawLines(sheetPage.rules.data(), static_cast<int>(sheetPage.rules.size()));
        for (const SheetText& text : sheetPage.texts) {
            painter.setFont(fonts[static_cast<std::size_t>(text.font)]);
            // The layout broke the lines to fit: a rounding never hides a letter.
            painter.drawText(text.rect, text.alignment | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                             text.text);
        }
        step.pages = sheetPage.number;
        for (const SheetBlock& block : sheetPage.blocks)
            if (block.part == SheetPart::PeriodRow)
                step.rowsPlaced = block.row + 1;
        return !progress || progress(step);
    });
}

PdfExport exportPdf(const CountedList& list, const QString& path, const SheetProgress& progress)
{
    // Written aside and put in place whole: a cancelled or failed export
    // leaves no half of a sheet, and an earlier file of that name as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, QStringLiteral("Не удалось записать файл: %1").arg(afterColon(file.errorString()))};
    {
        QPdfWriter writer(&file);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(kSheetMargins, QPageLayout::Millimeter);
        writer.setTitle(kSheetTitle);
        writer.setCreator(kSheetCreator);
        if (!printCalculationSheet(list, &writer, progress)) {
            file.cancelWriting();
            return {true, {}};
        }
    }
    if (!file.commit())
        return {false, QStringLiteral("Не удалось записать файл: %1").arg(afterColon(file.errorString()))};
    return {};
}

QString exportPdf(const CountedList& list, const QString& path)
{
    return exportPdf(list, path, {}).failure;
}
