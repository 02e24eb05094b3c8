#include "CalculationSheet.h"

#include "AfterColon.h"
#include "CopiedRows.h"
#include "PeriodColumns.h"
#include "RowFaultText.h"

#include "period_words.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <array>

namespace {

// Drawn with a painter rather than laid out as a rich-text document: a
// document's table layout took over a second for a thousand rows.

struct SheetCell {
    QString text;
    QString remark;  // a smaller second line: «по н.в.», shared days, a fault
    Qt::Alignment alignment = Qt::AlignLeft;
};

constexpr int kSheetColumns = 6;
using SheetRow = std::array<SheetCell, kSheetColumns>;

// Shares of the width: №, start, end, coefficient, note, length.
constexpr std::array<double, kSheetColumns> kColumnShares{0.05, 0.12, 0.12, 0.16, 0.34, 0.21};

SheetRow headerRow()
{
    SheetRow row;
    row[0].text = QStringLiteral("№");
    const std::array columns{PeriodColumn::Start, PeriodColumn::End, PeriodColumn::Coefficient,
                             PeriodColumn::Note, PeriodColumn::Length};
    for (std::size_t i = 0; i < columns.size(); ++i)
        row[i + 1].text = periodColumnTitle(columns[i]);
    for (SheetCell& cell : row)
        cell.alignment = Qt::AlignCenter;
    return row;
}

SheetCell lengthCell(const RowCount& count)
{
    if (count.fault != RowFault::None)
        return {QStringLiteral("не учтён"), count.reason, Qt::AlignRight};
    QStringList below;
    if (!count.split.isEmpty())
        below.append(count.split);
    if (count.overlapCount != 0)
        below.append(overlapText(count));
    return {lengthText(count), below.join(u'\n'), Qt::AlignRight};
}

// A month or a year typed alone, as typed, with the date it was counted as.
SheetCell typedDateCell(const QString& typed, srokoved::DateAssumption assumed, const srokoved::CivilDate& taken,
                        const RowReadingContext& context)
{
    if (assumed == srokoved::DateAssumption::None)
        return {typed, {}, Qt::AlignLeft};
    return {typed, QStringLiteral("взято ") + fieldText(taken, context), Qt::AlignLeft};
}

SheetRow periodRow(const CountedList& list, int index)
{
    const PeriodRow& row = list.rows[index];
    const RowCount& count = list.count.rows.value(index);
    return {SheetCell{QString::number(index + 1), {}, Qt::AlignRight},
            typedDateCell(row.start, count.startAssumed, count.startTaken, list.context),
            row.untilNow ? SheetCell{endCellText(row, list.context), QStringLiteral("по н.в."), Qt::AlignLeft}
                         : typedDateCell(row.end, count.endAssumed, count.endTaken, list.context),
            SheetCell{row.coefficient, {}, Qt::AlignRight},
            SheetCell{row.note, {}, Qt::AlignLeft},
            lengthCell(list.count.rows.value(index))};
}

QFont sheetFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

class SheetPainter {
    enum class RowKind { Header, Period };

public:
    SheetPainter(const CountedList& list, QPagedPaintDevice* device)
        : list_(list), device_(device), painter_(device), title_(sheetFont(14, true)),
          body_(sheetFont(9.5)), bold_(sheetFont(9.5, true)), small_(sheetFont(7.5)),
          page_(0, 0, device->width(), device->height()), padding_(lineHeight(small_) / 4)
    {
        painter_.setPen(QPen(Qt::black, 0));
    }

    void paint()
    {
        y_ = page_.top();
        paragraph(QStringLiteral("Расчёт стажа"), title_, Qt::AlignHCenter);
        y_ += lineHeight(body_) / 2;
        paragraph(QStringLiteral("ФИО: ") + (list_.person.trimmed().isEmpty() ? QStringLiteral("—")
                                                                               : list_.person.trimmed()),
                  bold_);
        paragraph(QStringLiteral("Дата расчёта: ") + fieldText(list_.context.today, list_.context),
                  body_);
        paragraph(QStringLiteral("Правила: ") + rulesText(list_.rules), body_);
        if (list_.context.countOn)
            paragraph(QStringLiteral("Стаж на дату: ") + fieldText(*list_.context.countOn, list_.context), body_);
        y_ += lineHeight(body_) / 2;

        tableRow(headerRow(), RowKind::Header);
        for (int i = 0; i < list_.rows.size(); ++i)
            tableRow(periodRow(list_, i), RowKind::Period);

        y_ += lineHeight(body_) / 2;
        const ListCount& count = list_.count;
        QString total = QStringLiteral("Итого: ") + totalText(count);
        if (!count.totalOutOfRange)
            total += QStringLiteral(" (") +
                     QString::fromStdString(srokoved::periodInWords(count.total)) + u')';
        paragraph(total, bold_);
        paragraph(QStringLiteral("Учтено периодов: %1. Дней в пересечениях: %2.")
                      .arg(count.periodsCounted)
                      .arg(count.daysCoveredMoreThanOnce),
                  body_);
        pageNumber();
    }

private:
    double lineHeight(const QFont& font) const { return QFontMetricsF(font, device_).height(); }

    // Most cells hold one short line, which needs no wrapping to measure.
    double textHeight(const QString& text, const QFont& font, double width) const
    {
        if (text.isEmpty())
            return 0;
        const QFontMetricsF metrics(font, device_);
        if (!text.contains(u'\n') && metrics.horizontalAdvance(text) <= width)
            return metrics.height();
        return metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
    }

    // Room for `height` more on this page, or a new page.
    void makeRoom(double height, bool repeatHeader)
    {
        if (y_ + height <= page_.bottom() - lineHeight(small_) * 2)
            return;
        pageNumber();
        device_->newPage();
        ++pageNumber_;
        y_ = page_.top();
        if (repeatHeader)
            tableRow(headerRow(), RowKind::Header);
    }

    void paragraph(const QString& text, const QFont& font, Qt::Alignment alignment = Qt::AlignLeft)
    {
        const double height = textHeight(text, font, page_.width());
        makeRoom(height, false);
        painter_.setFont(font);
        painter_.drawText(QRectF(page_.left(), y_, page_.width(), height),
                          alignment | Qt::TextWordWrap, text);
        y_ += height + padding_;
    }

    // A period row that does not fit begins a page with the header again.
    void tableRow(const SheetRow& row, RowKind kind)
    {
        const QFont& font = kind == RowKind::Header ? bold_ : body_;
        std::array<double, kSheetColumns> widths{};
        double height = 0;
        for (int i = 0; i < kSheetColumns; ++i) {
            widths[i] = page_.width() * kColumnShares[i];
            const double inner = widths[i] - 2 * padding_;
            height = std::max(height, textHeight(row[i].text, font, inner) +
                                          textHeight(row[i].remark, small_, inner));
        }
        height += 2 * padding_;
        makeRoom(height, kind == RowKind::Period);

        double x = page_.left();
        for (int i = 0; i < kSheetColumns; ++i) {
            const QRectF cell(x, y_, widths[i], height);
            painter_.drawRect(cell);
            const QRectF inner = cell.adjusted(padding_, padding_, -padding_, -padding_);
            const Qt::Alignment alignment = row[i].alignment | Qt::AlignTop;
            painter_.setFont(font);
            painter_.drawText(inner, alignment | Qt::TextWordWrap, row[i].text);
            if (!row[i].remark.isEmpty()) {
                const double top = textHeight(row[i].text, font, inner.width());
                painter_.setFont(small_);
                painter_.drawText(inner.adjusted(0, top, 0, 0), alignment | Qt::TextWordWrap,
                                  row[i].remark);
            }
            x += widths[i];
        }
        y_ += height;
    }

    void pageNumber()
    {
        painter_.setFont(small_);
        const double height = lineHeight(small_);
        painter_.drawText(QRectF(page_.left(), page_.bottom() - height, page_.width(), height),
                          Qt::AlignRight | Qt::AlignBottom, QString::number(pageNumber_));
    }

    const CountedList& list_;
    QPagedPaintDevice* device_;
    QPainter painter_;
    QFont title_;
    QFont body_;
    QFont bold_;
    QFont small_;
    QRectF page_;
    double padding_;
    double y_ = 0;
    int pageNumber_ = 1;
};

} // namespace

void printCalculationSheet(const CountedList& list, QPrinter* printer)
{
    SheetPainter(list, printer).paint();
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
    printer.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(QStringLiteral("Расчёт стажа"));
    printer.setCreator(QStringLiteral("Сроковед"));
    printCalculationSheet(list, &printer);
    return {};
}
