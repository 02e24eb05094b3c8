#include "CalculationSheet.h"

#include "AfterColon.h"
#include "SheetLayout.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>

#include <array>

void setUpSheetPrinter(QPrinter* printer)
{
    printer->setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
    printer->setDocName(QStringLiteral("Расчёт стажа"));
    printer->setCreator(QStringLiteral("Сроковед"));
}

// Drawn with a painter rather than laid out as a rich-text document: a
// document's table layout took over a second for a thousand rows.
void printCalculationSheet(const CountedList& list, QPrinter* printer)
{
    QPainter painter(printer);
    painter.setPen(QPen(Qt::black, 0));
    const std::array fonts{sheetFont(SheetFont::Title), sheetFont(SheetFont::Body), sheetFont(SheetFont::Bold),
                           sheetFont(SheetFont::Small)};
    const QRectF page(0, 0, printer->width(), printer->height());
    layOutSheet(list, printer, page, [&](const SheetPage& sheetPage) {
        if (sheetPage.number > 1)
            printer->newPage();
        painter.setTransform(QTransform::fromScale(sheetPage.scale, sheetPage.scale));
        painter.drawRects(sheetPage.frames.data(), static_cast<int>(sheetPage.frames.size()));
        painter.drawLines(sheetPage.rules.data(), static_cast<int>(sheetPage.rules.size()));
        for (const SheetText& text : sheetPage.texts) {
            painter.setFont(fonts[static_cast<std::size_t>(text.font)]);
            // The layout broke the lines to fit: a rounding never hides a letter.
            painter.drawText(text.rect, text.alignment | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                             text.text);
        }
    });
}

QString exportPdf(const CountedList& list, const QString& path)
{
    // The printer says nothing when it cannot write the file, so the file is
    // tried first.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Не удалось записать файл: %1").arg(afterColon(file.errorString()));
    file.close();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    setUpSheetPrinter(&printer);
    printCalculationSheet(list, &printer);
    return {};
}
