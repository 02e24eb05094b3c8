/*
 * Reads an ODS workbook by streaming content.xml through an XML parser into ContentPart.
 * ContentPart tracks table, row and cell state and buffers a row's non-empty cells as (column,
 * repeat, value) entries. At the row's end it writes them through a SheetBuilder, once per
 * repeated row. Limit breaches and builder failures set stopStatus. readOds returns an empty
 * workbook with the status whenever the read is not clean.
 */
#include "ods_reader.h"

#include "sheet_builder.h"
#include "spreadsheet_date.h"
#include "xml_stream.h"

#include <charconv>
#include <optional>
#include <vector>

namespace srokoved {

namespace {

const std::string kContentPart = "content.xml";

// A missing, malformed, partly numeric or zero count falls back to 1, so "3x" gives 1 and a repeat
// never drops a row or cell.
std::uint64_t repeatOf(const char** attributes, std::string_view name)
{
    const std::string_view text = xmlAttribute(attributes, name);
    std::uint64_t value = 1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value == 0)
        return 1;
    return value;
}

class ContentPart : public XmlHandler {
public:
    ContentPart(SheetBuilder& builder, Workbook& workbook, const WorkbookLimits& limits)
        : builder_(builder), workbook_(workbook), limits_(limits)
    {
    }

    // Inside a cell, every element goes to startInCell. Only a table opened while none is open
    // starts a sheet, and rows and cells count only inside it.
    void start(std::string_view name, const char** attributes) override
    {
        if (inCell_) {
            startInCell(name, attributes);
        } else if (name == "table" && !inTable_) {
            inTable_ = true;
            row_ = 0;
            builder_.startSheet(workbook_, std::string(xmlAttribute(attributes, "name")));
        } else if (name == "table-row" && inTable_) {
            rowRepeat_ = repeatOf(attributes, "number-rows-repeated");
            rowCells_.clear();
            column_ = 0;
        } else if ((name == "table-cell" || name == "covered-table-cell") && inTable_) {
            startCell(attributes);
        }
    }

    void end(std::string_view name) override
    {
        // At depth 0, this end tag closes the cell itself, because startInCell raised the depth
        // for each element opened inside it.
        if (inCell_) {
            if (cellDepth_ == 0)
                endCell();
            else
                endInCell(name);
        } else if (name == "table-row" && inTable_) {
            endRow();
        } else if (name == "table") {
            inTable_ = false;
        }
    }

    void text(std::string_view text) override
    {
        // Only text inside a paragraph and outside any annotation becomes cell text, so comments
        // attached to a cell are left out.
        if (inCell_ && inParagraph_ > 0 && annotation_ == 0)
            appendText(text);
    }

private:
    struct PendingCell {
        std::uint64_t column;
        std::uint64_t repeat;
        SheetCell cell;
    };

    void startCell(const char** attributes)
    {
        inCell_ = true;
        cellDepth_ = 0;
        cellRepeat_ = repeatOf(attributes, "number-columns-repeated");
        type_ = xmlAttribute(attributes, "value-type");
        value_ = xmlAttribute(attributes, "value");
        dateValue_ = xmlAttribute(attributes, "date-value");
        booleanValue_ = xmlAttribute(attributes, "boolean-value");
        text_.clear();
        paragraphs_ = 0;
    }

    void startInCell(std::string_view name, const char** attributes)
    {
        ++cellDepth_;
        // While an annotation is open, nothing else inside the cell is handled. Paragraphs after
        // the first are joined to the text by a line feed.
        if (name == "annotation") {
            ++annotation_;
        } else if (annotation_ > 0) {
        } else if (name == "p" || name == "h") {
            if (paragraphs_++ > 0)
                appendText("\n");
            ++inParagraph_;
        } else if (name == "s" && inParagraph_ > 0) {
            // Runs of spaces are written as a count.
            const std::uint64_t count = repeatOf(attributes, "c");
            // The count is capped at 1024 spaces before the byte limit is checked.
            appendText(std::string(static_cast<std::size_t>(std::min<std::uint64_t>(count, 1024)), ' '));
        } else if (name == "tab" && inParagraph_ > 0) {
            appendText("\t");
        } else if (name == "line-break" && inParagraph_ > 0) {
            appendText("\n");
        }
    }

    void endInCell(std::string_view name)
    {
        --cellDepth_;
        if (name == "annotation")
            --annotation_;
        else if ((name == "p" || name == "h") && annotation_ == 0 && inParagraph_ > 0)
            --inParagraph_;
    }

    void appendText(std::string_view text)
    {
        // Text past limits_.textBytes is dropped, and the read is marked TooManyCells.
        if (text_.size() + text.size() > limits_.textBytes) {
            stopStatus = WorkbookStatus::TooManyCells;
            return;
        }
        text_.append(text);
    }

    SheetCell cell()
    {
        // A number or date is used only when its value parses completely, and a boolean is true
        // only for the exact text "true". Anything else falls back to the cell's text, and no text
        // gives an empty cell.
        if (type_ == "float" || type_ == "percentage" || type_ == "currency") {
            double number = 0;
            const auto [end, error] = std::from_chars(value_.data(), value_.data() + value_.size(), number);
            if (error == std::errc() && end == value_.data() + value_.size())
                return SheetCell::ofNumber(number);
        } else if (type_ == "date") {
            if (const auto date = dateOfIsoText(dateValue_))
                return SheetCell::ofDate(*date);
        } else if (type_ == "boolean") {
            return SheetCell::ofBoolean(booleanValue_ == "true");
        }
        return text_.empty() ? SheetCell() : SheetCell::ofText(std::move(text_));
    }

    void endCell()
    {
        inCell_ = false;
        // Resetting these keeps an unbalanced annotation or paragraph from leaking into the next
        // cell.
        annotation_ = 0;
        inParagraph_ = 0;
        SheetCell value = cell();
        if (value.kind != SheetCell::Kind::Empty) {
            if (rowCells_.size() >= limits_.columns) {
                stopStatus = WorkbookStatus::TooManyCells;
                return;
            }
            rowCells_.push_back({column_, cellRepeat_, std::move(value)});
        }
        // The column advances by the repeat even for empty cells. Three repeated empty cells
        // followed by a value put the value at column 3.
        column_ += cellRepeat_;
    }

    // A row is put in place only when it holds something, so the millions
    // of empty rows and cells that pad a sheet cost nothing.
    void endRow()
    {
        if (!rowCells_.empty()) {
            // A row repeated 5 times is put at row_ through row_+4. The loop stops as soon as
            // stopStatus leaves Read.
            for (std::uint64_t copy = 0; copy < rowRepeat_ && stopStatus == WorkbookStatus::Read; ++copy)
                putRow(row_ + copy);
        }
        row_ += rowRepeat_;
    }

    void putRow(std::uint64_t row)
    {
        for (const PendingCell& pending : rowCells_) {
            for (std::uint64_t copy = 0; copy < pending.repeat; ++copy) {
                const std::uint64_t column = pending.column + copy;
                // Positions beyond the limits are refused before the builder is called, which also
                // keeps the casts to size_t in range.
                const WorkbookStatus status =
                    row >= limits_.rows || column >= limits_.columns
                        ? WorkbookStatus::TooManyCells
                        : builder_.put(static_cast<std::size_t>(row), static_cast<std::size_t>(column), pending.cell);
                if (status != WorkbookStatus::Read) {
                    stopStatus = status;
                    return;
                }
            }
        }
    }

    SheetBuilder& builder_;
    Workbook& workbook_;
    const WorkbookLimits& limits_;
    bool inTable_ = false;
    bool inCell_ = false;
    std::uint64_t row_ = 0;
    std::uint64_t rowRepeat_ = 1;
    std::uint64_t column_ = 0;
    std::uint64_t cellRepeat_ = 1;
    std::vector<PendingCell> rowCells_;
    std::size_t cellDepth_ = 0;
    int annotation_ = 0;
    int inParagraph_ = 0;
    int paragraphs_ = 0;
    std::string type_;
    std::string value_;
    std::string dateValue_;
    std::string booleanValue_;
    std::string text_;
};

} // namespace

bool isOdsArchive(const ZipArchive& archive)
{
    return archive.has(kContentPart) && archive.has("mimetype");
}

WorkbookReading readOds(ZipArchive& archive, const WorkbookLimits& limits)
{
    WorkbookReading reading;
    SheetBuilder builder(limits);
    ContentPart content(builder, reading.workbook, limits);
    XmlStream xml(content, limits.xmlDepth);
    WorkbookStatus status = archive.read(kContentPart, [&](std::string_view piece) { return xml.feed(piece); });
    // A parser error takes precedence over the archive's status. finish runs only when both the
    // parser and the archive read succeeded.
    if (xml.status() != WorkbookStatus::Read)
        status = xml.status();
    else if (status == WorkbookStatus::Read)
        status = xml.finish();
    // A readable file that holds no table still fails, with NoSheets.
    if (status == WorkbookStatus::Read && reading.workbook.sheets.empty())
        status = WorkbookStatus::NoSheets;
    if (status != WorkbookStatus::Read) {
        // On failure, the sheets read so far are discarded and only the status is returned.
        reading.workbook = {};
        reading.status = status;
    }
    return reading;
}

} // namespace srokoved
