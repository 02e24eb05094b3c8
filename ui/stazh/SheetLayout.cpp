/*
 * Lays a counted list of periods out on printed pages: a heading, a six-column table, then the
 * total, the counts and a signature block. layOutSheet builds one SheetLayouter. It measures text
 * with one LineWrapper per font role and sizes the columns, scaling everything down on a narrow
 * page. It then places the heading, the table and the closing in that order, moving one vertical
 * cursor y_ down the current page. Whenever content would pass bottom_, newPage hands the page to
 * onPage and starts an empty one. Once onPage returns false, stopped_ ends the row loop, skips the
 * closing, and no further page is handed on.
 */
#include "SheetLayout.h"

#include "CopiedRows.h"
#include "ExportedCells.h"
#include "LineWrapper.h"
#include "PeriodColumns.h"
#include "RowFaultText.h"

#include "period_words.h"

#include <QPaintDevice>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

constexpr int kColumns = 6;  // №, start, end, coefficient, note, length

// One table cell before wrapping: the text is wrapped in the row's font, and the remark is wrapped
// in the small font on the lines below it.
struct CellText {
    QString text;
    QString remark;  // a smaller second line: «по н.в.», shared days, a fault
    Qt::Alignment alignment = Qt::AlignLeft;
};
using RowTexts = std::array<CellText, kColumns>;

// Column 0 holds «№» and columns 1 to 5 follow the same order as periodRow's cells, so each title
// stands over its data. Every title is centred.
RowTexts headerRow()
{
    RowTexts row;
    row[0].text = QStringLiteral("№");
    const std::array columns{PeriodColumn::Start, PeriodColumn::End, PeriodColumn::Coefficient,
                             PeriodColumn::Note, PeriodColumn::Length};
    for (std::size_t i = 0; i < columns.size(); ++i)
        row[i + 1].text = periodColumnTitle(columns[i]);
    for (CellText& cell : row)
        cell.alignment = Qt::AlignHCenter;
    return row;
}

// A row with a fault shows «не учтён» with its reason below. Otherwise the cell shows the length,
// and below it the month split and the overlap text, each only when present, as separate lines of
// the remark.
CellText lengthCell(const RowCount& count)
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
CellText typedDateCell(const QString& typed, srokoved::DateAssumption assumed, const srokoved::CivilDate& taken,
                       const RowReadingContext& context)
{
    // With nothing assumed, the cell holds only what was typed, with no remark line.
    if (assumed == srokoved::DateAssumption::None)
        return {typed, {}, Qt::AlignLeft};
    return {typed, QStringLiteral("взято ") + fieldText(taken, context), Qt::AlignLeft};
}

// Row `index` is zero-based in the list and shown one-based in the first cell. value(index) gives
// a default RowCount when the counts hold fewer rows. An until-now row shows the end text with «по
// н.в.» under it in place of a typed end date.
RowTexts periodRow(const CountedList& list, int index)
{
    const PeriodRow& row = list.rows[index];
    const RowCount& count = list.count.rows.value(index);
    return {CellText{QString::number(index + 1), {}, Qt::AlignRight},
            typedDateCell(row.start, count.startAssumed, count.startTaken, list.context),
            row.untilNow ? CellText{endCellText(row, list.context), QStringLiteral("по н.в."), Qt::AlignLeft}
                         : typedDateCell(row.end, count.endAssumed, count.endTaken, list.context),
            CellText{coefficientText(row, count, list.context.decimalSeparator), {}, Qt::AlignRight},
            CellText{row.note, {}, Qt::AlignLeft},
            lengthCell(count)};
}

// A wrapped line keeps the font it is measured and drawn in, so a cell's height is the sum of its
// mixed body and small lines.
struct CellLine {
    QString text;
    SheetFont font = SheetFont::Body;
};
struct CellLines {
    std::vector<CellLine> lines;
    Qt::Alignment alignment = Qt::AlignLeft;
};
using RowLines = std::array<CellLines, kColumns>;

// Each object is used for a single run. It holds list_ and onPage_ by reference, which layOutSheet
// satisfies by using a temporary.
class SheetLayouter {
public:
    // wrappers_ must follow the SheetFont enum's order because wrapper() indexes by the enum's
    // value. millimetre_ is device units per millimetre from the vertical DPI (25.4 mm to the
    // inch): at 300 dpi that is about 11.8.
    SheetLayouter(const CountedList& list, const QPaintDevice* device, const QRectF& page,
                  const std::function<bool(const SheetPage&)>& onPage)
        : list_(list), onPage_(onPage),
          wrappers_{LineWrapper(sheetFont(SheetFont::Title), device), LineWrapper(sheetFont(SheetFont::Body), device),
                    LineWrapper(sheetFont(SheetFont::Bold), device), LineWrapper(sheetFont(SheetFont::Small), device)},
          millimetre_(device->logicalDpiY() / 25.4), paddingX_(1.5 * millimetre_), paddingY_(millimetre_)
    {
        // Must run first: it sets scale_ and area_, which bottom_ and y_ are read from.
        sizeColumns(page);
        // Two small lines above the area's bottom stay free for the page number that finishPage
        // draws there.
        bottom_ = area_.bottom() - 2 * lineHeight(SheetFont::Small);
        y_ = area_.top();
        page_.scale = scale_;
        // Wrapped once, at the final widths, and reused on every page the table reaches.
        header_ = rowLines(headerRow(), SheetFont::Bold);
    }

    // The last page is handed on only by the final finishPage, so closing and that call are
    // skipped once onPage has refused a page.
    bool run()
    {
        heading();
        table();
        if (!stopped_)
            closing();
        if (!stopped_)
            finishPage();
        return !stopped_;
    }

private:
    const LineWrapper& wrapper(SheetFont font) const { return wrappers_[static_cast<std::size_t>(font)]; }
    double lineHeight(SheetFont font) const { return wrapper(font).lineHeight(); }
    // Measured against bottom_, not the area's bottom, so nothing runs into the page-number strip.
    bool fits(double height) const { return y_ + height <= bottom_; }
    bool pageIsEmpty() const { return page_.blocks.empty(); }
    // True right after a header row. A row that does not fit here would face the same room on a
    // new page, so placePeriodRow splits it instead.
    bool atTableTop() const { return !pageIsEmpty() && page_.blocks.back().part == SheetPart::TableHeader; }

    // Every column fits what it always holds: the widest row number, a date,
    // its title, a length with its month split; the note takes the rest. A
    // page too narrow for them and a useful note is drawn smaller, as
    // printing to fit the page's width would.
    void sizeColumns(const QRectF& page)
    {
        // A column's width is its widest sample text plus the horizontal padding on both sides.
        const auto fit = [this](std::initializer_list<std::pair<SheetFont, QString>> samples) {
            double width = 0;
            for (const auto& [font, text] : samples)
                width = std::max(width, wrapper(font).advance(text));
            return width + 2 * paddingX_;
        };
        const QString date = QStringLiteral("00.00.0000");
        const auto title = [](PeriodColumn column) { return std::pair{SheetFont::Bold, periodColumnTitle(column)}; };
        // The number column is sized for the row count, at least 1, so an empty list still fits
        // «1». The note column is 0 here and is filled in once the others are known.
        widths_ = {fit({{SheetFont::Bold, QStringLiteral("№")},
                        {SheetFont::Body, QString::number(std::max<qsizetype>(list_.rows.size(), 1))}}),
                   fit({title(PeriodColumn::Start), {SheetFont::Body, date}}),
                   fit({title(PeriodColumn::End), {SheetFont::Body, date}}),
                   fit({title(PeriodColumn::Coefficient), {SheetFont::Body, QStringLiteral("0,00")}}),
                   0,
                   fit({title(PeriodColumn::Length), {SheetFont::Body, QStringLiteral("00л00м00д")},
                        {SheetFont::Small, QStringLiteral("полных месяцев: 000; дней: 00 + 00")}})};
        // The narrowest sheet that still works: every fixed column plus kNoteLeast millimetres of
        // note.
        const double least = std::accumulate(widths_.begin(), widths_.end(), 0.0) + kNoteLeast * millimetre_;
        // For example, a page 180 mm wide against a 200 mm least gives a scale of 0.9. A wide
        // enough page keeps the scale at 1.
        scale_ = std::min(1.0, page.width() / least);
        // Dividing by the scale enlarges the area in sheet units, so drawing at scale_ fills the
        // real page. In the example the area becomes 200 mm wide.
        area_ = QRectF(page.topLeft() / scale_, page.size() / scale_);
        // widths_[4] is still 0 in this sum. The note therefore gets exactly kNoteLeast mm when
        // scaled, and more on a wider page.
        widths_[4] = area_.width() - std::accumulate(widths_.begin(), widths_.end(), 0.0);
    }

    // Wraps the text to the full area width. Each line is recorded both as a text and as a block
    // of the given part.
    void paragraph(const QString& text, SheetFont font, SheetPart part, Qt::Alignment alignment = Qt::AlignLeft)
    {
        const double height = lineHeight(font);
        for (const QString& line : wrapper(font).lines(text, area_.width())) {
            // A line that does not fit starts a new page without a table header. On an empty page
            // it stays, so an oversized line still lands and the loop moves on.
            if (!fits(height) && !pageIsEmpty())
                newPage(false);
            const QRectF rect(area_.left(), y_, area_.width(), height);
            page_.texts.push_back({rect, font, alignment, line});
            page_.blocks.push_back({part, rect});
            y_ += height;
        }
        // A quarter of a small line separates one paragraph from the next.
        y_ += lineHeight(SheetFont::Small) / 4;
    }

    void heading()
    {
        for (const HeadingLine& line : sheetHeading(list_)) {
            switch (line.kind) {
            case HeadingLine::Kind::Title:
                paragraph(line.text, SheetFont::Title, SheetPart::Heading, Qt::AlignHCenter);
                // An extra half body line under the title, and another under the whole heading.
                y_ += lineHeight(SheetFont::Body) / 2;
                break;
            case HeadingLine::Kind::Person:
                paragraph(line.text, SheetFont::Bold, SheetPart::Heading);
                break;
            case HeadingLine::Kind::Plain:
                paragraph(line.text, SheetFont::Body, SheetPart::Heading);
                break;
            }
        }
        y_ += lineHeight(SheetFont::Body) / 2;
    }

    void table()
    {
        // The header row never ends a page alone: it goes with the first row.
        const double room = bottom_ - area_.top() - rowHeight(header_);
        // The first row's height, or 0 when there are no rows, so the header then only needs its
        // own height.
        const double first = list_.rows.isEmpty() ? 0 : rowHeight(rowLines(periodRow(list_, 0), SheetFont::Body));
        // The room is capped at what a fresh page holds under the header, so a first row too tall
        // for any page does not push the header onto a page by itself forever.
        if (!fits(rowHeight(header_) + std::min(first, room)) && !pageIsEmpty())
            newPage(false);
        placeRow(header_, SheetPart::TableHeader, -1, false);
        // The loop stops as soon as a page is refused.
        for (int i = 0; i < list_.rows.size() && !stopped_; ++i)
            placePeriodRow(rowLines(periodRow(list_, i), SheetFont::Body), i);
    }

    // The total, the counts and the signature block go together: all on
    // the last row's page, or all on the next.
    void closing()
    {
        const ListCount& count = list_.count;
        QString total = QStringLiteral("Итого: ") + totalText(count);
        // The total in words is added only when the total is within range.
        if (!count.totalOutOfRange)
            total += QStringLiteral(" (") + QString::fromStdString(srokoved::periodInWords(count.total)) + u')';
        const QString counts = QStringLiteral("Учтено периодов: %1. Дней в пересечениях: %2.")
                                   .arg(count.periodsCounted)
                                   .arg(count.daysCoveredMoreThanOnce);
        const double gap = lineHeight(SheetFont::Body) / 2;
        // The closing block's height is estimated as the wrapped line count times the line height,
        // at full area width, as paragraph will wrap it.
        const auto height = [this](const QString& text, SheetFont font) {
            return static_cast<double>(wrapper(font).lines(text, area_.width()).size()) * lineHeight(font);
        };
        const double whole = gap + height(total, SheetFont::Bold) + height(counts, SheetFont::Body) +
                             signatureHeight();
        // The block breaks to a new page only if it would fit on an empty one. A block taller than
        // a page starts where it is, and paragraph and signature break on their own.
        if (!fits(whole) && whole <= bottom_ - area_.top())
            newPage(false);
        y_ += gap;
        paragraph(total, SheetFont::Bold, SheetPart::Total);
        paragraph(counts, SheetFont::Body, SheetPart::Total);
        signature();
    }

    // «Расчёт выполнил: ______ / ______ / ______» with «(подпись)»,
    // «(расшифровка подписи)», «(дата)» under the lines: lines long enough
    // to sign and write a name on (the sheet is never narrower than its
    // columns), room above them for the pen.
    double signatureSpace() const { return std::max(9 * millimetre_, lineHeight(SheetFont::Body)); }

    // Must match signature's placement: 6 mm above, the pen room, then 1 mm and a small caption
    // line. signature moves y_ by exactly this amount.
    double signatureHeight() const
    {
        return 6 * millimetre_ + signatureSpace() + millimetre_ + lineHeight(SheetFont::Small);
    }

    void signature()
    {
        // The whole signature block moves to a new page unless the page is still empty.
        if (!fits(signatureHeight()) && !pageIsEmpty())
            newPage(false);
        const double top = y_;
        const LineWrapper& body = wrapper(SheetFont::Body);
        // The rules' baseline. The label and the slashes sit in rectangles ending at this line.
        const double line = y_ + 6 * millimetre_ + signatureSpace();
        const double labelWidth = body.advance(kSignatureLabel) + 2 * millimetre_;
        page_.texts.push_back({QRectF(area_.left(), line - body.lineHeight(), labelWidth, body.lineHeight()),
                               SheetFont::Body, Qt::AlignLeft, kSignatureLabel});
        const double slash = body.advance(kSlash);
        // What is left after the label and the two slashes is split 35 %, 40 % and 25 % among
        // signature, name and date. For example, 100 mm free gives 35, 40 and 25 mm.
        const double free = area_.width() - labelWidth - 2 * slash;
        const std::array blanks{free * 0.35, free * 0.40, free * 0.25};
        const std::array captions{QStringLiteral("(подпись)"), QStringLiteral("(расшифровка подписи)"),
                                  QStringLiteral("(дата)")};
        const double small = lineHeight(SheetFont::Small);
        double x = area_.left() + labelWidth;
        for (std::size_t i = 0; i < blanks.size(); ++i) {
            // Slashes go only between blanks, so there are two of them.
            if (i != 0) {
                page_.texts.push_back(
                    {QRectF(x, line - body.lineHeight(), slash, body.lineHeight()), SheetFont::Body, Qt::AlignHCenter, kSlash});
                x += slash;
            }
            page_.rules.emplace_back(x, line, x + blanks[i], line);
            // Each caption is centred under its rule, 1 mm below it.
            page_.texts.push_back(
                {QRectF(x, line + millimetre_, blanks[i], small), SheetFont::Small, Qt::AlignHCenter, captions[i]});
            x += blanks[i];
        }
        y_ = line + millimetre_ + small;
        page_.blocks.push_back({SheetPart::Signature, QRectF(area_.left(), top, area_.width(), y_ - top)});
    }

    // Each cell is wrapped to its column width less padding. The text uses the row's font and the
    // remark uses the small font, so the remark lines follow the text lines.
    RowLines rowLines(const RowTexts& texts, SheetFont font) const
    {
        RowLines row;
        for (int i = 0; i < kColumns; ++i) {
            const double inner = widths_[i] - 2 * paddingX_;
            CellLines& cell = row[i];
            cell.alignment = texts[i].alignment;
            for (QString& line : wrapper(font).lines(texts[i].text, inner))
                cell.lines.push_back({std::move(line), font});
            for (QString& line : wrapper(SheetFont::Small).lines(texts[i].remark, inner))
                cell.lines.push_back({std::move(line), SheetFont::Small});
        }
        return row;
    }

    double cellHeight(const CellLines& cell) const
    {
        double height = 0;
        for (const CellLine& line : cell.lines)
            height += lineHeight(line.font);
        return height;
    }

    double rowHeight(const RowLines& row) const
    {
        // At least one body line, even when every cell is empty. Otherwise the tallest cell sets
        // the height, plus top and bottom padding.
        double height = lineHeight(SheetFont::Body);
        for (const CellLines& cell : row)
            height = std::max(height, cellHeight(cell));
        return height + 2 * paddingY_;
    }

    // A row that does not fit goes whole to the next page. One too long for
    // any page fills pages from the top, its cells cut between lines.
    void placePeriodRow(RowLines row, int index)
    {
        // Right after a header, a new page would not give more room, so the row is split here
        // instead.
        if (!fits(rowHeight(row)) && !atTableTop())
            newPage(true);
        bool continued = false;
        // Each pass places the part that fits, then starts a new page under a fresh header for the
        // rest.
        while (!fits(rowHeight(row))) {
            // The room for cell lines is what is left above bottom_, less the row's top and bottom
            // padding.
            RowLines rest = linesBeyond(row, bottom_ - y_ - 2 * paddingY_);
            // The number again, so the rest on the next page says whose it is.
            if (rest[0].lines.empty())
                rest[0].lines.push_back({QString::number(index + 1), SheetFont::Body});
            placeRow(row, SheetPart::PeriodRow, index, continued);
            row = std::move(rest);
            // Every part after the first is marked continued in its block.
            continued = true;
            newPage(true);
        }
        placeRow(row, SheetPart::PeriodRow, index, continued);
    }

    // Leaves in `row` the lines of each cell that fit in `room` (at least
    // one, so a tiny page still moves on) and returns the others.
    RowLines linesBeyond(RowLines& row, double room) const
    {
        RowLines rest;
        for (int i = 0; i < kColumns; ++i) {
            std::vector<CellLine>& lines = row[i].lines;
            double height = 0;
            std::size_t kept = 0;
            // Lines are kept while they fit, and the first is always kept. With room 30 and four
            // lines of 10 each, three are kept and one moves on.
            while (kept < lines.size() && (kept == 0 || height + lineHeight(lines[kept].font) <= room))
                height += lineHeight(lines[kept++].font);
            rest[i].alignment = row[i].alignment;
            // The remaining lines are moved into `rest`, then cut from `row`.
            rest[i].lines.assign(std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(kept)),
                                 std::make_move_iterator(lines.end()));
            lines.resize(kept);
        }
        return rest;
    }

    // Every column gets a frame of the full row height, even a cell with fewer lines. Its lines
    // are stacked from the top padding. The block spans all columns and records the row index (-1
    // for the header) and the continued flag.
    void placeRow(const RowLines& row, SheetPart part, int index, bool continued)
    {
        const double height = rowHeight(row);
        double x = area_.left();
        for (int i = 0; i < kColumns; ++i) {
            page_.frames.emplace_back(x, y_, widths_[i], height);
            double top = y_ + paddingY_;
            for (const CellLine& line : row[i].lines) {
                const double lineHeight = this->lineHeight(line.font);
                page_.texts.push_back({QRectF(x + paddingX_, top, widths_[i] - 2 * paddingX_, lineHeight), line.font,
                                       row[i].alignment, line.text});
                top += lineHeight;
            }
            x += widths_[i];
        }
        page_.blocks.push_back({part, QRectF(area_.left(), y_, x - area_.left(), height), index, continued});
        y_ += height;
    }

    void newPage(bool withHeader)
    {
        finishPage();
        // The next page keeps the scale and takes the next number, with all its lists empty.
        page_ = SheetPage{page_.number + 1, scale_, {}, {}, {}, {}};
        y_ = area_.top();
        // Only a continuing table repeats the header. Paragraph breaks pass false.
        if (withHeader)
            placeRow(header_, SheetPart::TableHeader, -1, false);
    }

    void finishPage()
    {
        // Once a page has been refused, no further page is handed on.
        if (stopped_)
            return;
        const double height = lineHeight(SheetFont::Small);
        // The page number goes right-aligned in the strip kept free below bottom_.
        page_.texts.push_back({QRectF(area_.left(), area_.bottom() - height, area_.width(), height), SheetFont::Small,
                               Qt::AlignRight, QString::number(page_.number)});
        stopped_ = stopped_ || !onPage_(page_);
    }

    static inline const QString kSignatureLabel = QStringLiteral("Расчёт выполнил:");
    static inline const QString kSlash = QStringLiteral(" / ");

    // The note column's least width, in millimetres, used when choosing the scale.
    static constexpr double kNoteLeast = 45;  // millimetres

    const CountedList& list_;
    const std::function<bool(const SheetPage&)>& onPage_;
    bool stopped_ = false;
    // Indexed by the SheetFont enum's value: Title, Body, Bold, Small.
    std::array<LineWrapper, 4> wrappers_;
    double millimetre_;
    double paddingX_;
    double paddingY_;
    double scale_ = 1;
    QRectF area_;
    // The lowest y any content may reach: the area's bottom less the page-number strip.
    double bottom_ = 0;
    std::array<double, kColumns> widths_{};
    RowLines header_;
    SheetPage page_;
    // The cursor on the current page in sheet units. It returns to area_.top() on each new page.
    double y_ = 0;
};

} // namespace

// Title is 14 pt, Small is 7.5 pt, and Body and Bold are 9.5 pt. Title and Bold are bold. The
// style hint lets Qt pick another sans serif where Liberation Sans is absent.
QFont sheetFont(SheetFont role)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(role == SheetFont::Title ? 14 : role == SheetFont::Small ? 7.5 : 9.5);
    font.setBold(role == SheetFont::Title || role == SheetFont::Bold);
    return font;
}

bool layOutSheet(const CountedList& list, const QPaintDevice* device, const QRectF& page,
                 const std::function<bool(const SheetPage&)>& onPage)
{
    // Returns false when onPage refused a page.
    return SheetLayouter(list, device, page, onPage).run();
}
