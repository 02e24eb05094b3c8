/*
 * Reads an XLSX archive into a Workbook by streaming its XML parts through handlers. The workbook
 * part lists the sheets and the date system, the relations map each sheet's id to a part name, the
 * shared strings and styles give cell texts and which styles show dates, and each worksheet feeds
 * its cells into one SheetBuilder. Shared strings and styles are read before any worksheet,
 * because WorksheetPart keeps references to their vectors. Handlers record trouble in stopStatus,
 * and readPart decides which status is returned. Failures carry no message; readZipWorkbook adds
 * one.
 */
#include "xlsx_reader.h"

#include "sheet_builder.h"
#include "spreadsheet_date.h"
#include "xml_stream.h"

#include <charconv>
#include <map>
#include <optional>
#include <vector>

namespace srokoved {

namespace {

// Its presence is also what isXlsxArchive tests.
const std::string kWorkbookPart = "xl/workbook.xml";

template <typename Number>
std::optional<Number> numberOf(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Reads one part through a handler; Read, Damaged or a limit's status.
WorkbookStatus readPart(ZipArchive& archive, const std::string& name, XmlHandler& handler,
                        const WorkbookLimits& limits)
{
    XmlStream xml(handler, limits.xmlDepth);
    // The archive hands the part over piece by piece, and each piece's result is what xml.feed
    // returns.
    const WorkbookStatus status = archive.read(name, [&](std::string_view piece) { return xml.feed(piece); });
    // A parse or handler status wins over the archive's; finish runs only when both are Read, to
    // check that the document ended properly.
    if (xml.status() != WorkbookStatus::Read)
        return xml.status();
    if (status != WorkbookStatus::Read)
        return status;
    return xml.finish();
}

struct SheetEntry {
    std::string name;
    std::string relation;
};

class WorkbookPart : public XmlHandler {
public:
    // Entries keep workbook order, which becomes the order of sheets in the reading.
    std::vector<SheetEntry> sheets;
    bool system1904 = false;

    void start(std::string_view name, const char** attributes) override
    {
        if (name == "sheet") {
            sheets.push_back({std::string(xmlAttribute(attributes, "name")), std::string(xmlAttribute(attributes, "id"))});
        } else if (name == "workbookPr") {
            const std::string_view value = xmlAttribute(attributes, "date1904");
            // Only "1" or "true" turn the 1904 system on; an absent or other value leaves it off.
            system1904 = value == "1" || value == "true";
        }
    }
    void end(std::string_view) override {}
    void text(std::string_view) override {}
};

class RelationsPart : public XmlHandler {
public:
    // Keyed by relationship Id; a repeated Id keeps the last Target. std::less<> allows lookup by
    // a string_view without building a string.
    std::map<std::string, std::string, std::less<>> targets;

    void start(std::string_view name, const char** attributes) override
    {
        if (name == "Relationship")
            targets[std::string(xmlAttribute(attributes, "Id"))] = xmlAttribute(attributes, "Target");
    }
    void end(std::string_view) override {}
    void text(std::string_view) override {}
};

// Which cell styles show dates: styles number their formats, and formats
// from 164 on are the workbook's own codes.
class StylesPart : public XmlHandler {
public:
    // Indexed by position within cellXfs, the number a cell's s attribute gives. xf elements
    // outside cellXfs, such as those in cellStyleXfs, are ignored.
    std::vector<bool> dateStyles;

    void start(std::string_view name, const char** attributes) override
    {
        if (name == "numFmt") {
            if (const auto id = numberOf<unsigned>(xmlAttribute(attributes, "numFmtId")))
                customDates_[*id] = isDateFormatCode(xmlAttribute(attributes, "formatCode"));
        } else if (name == "cellXfs") {
            inCellFormats_ = true;
        } else if (name == "xf" && inCellFormats_) {
            // An xf without a readable numFmtId is treated as format 0.
            const unsigned id = numberOf<unsigned>(xmlAttribute(attributes, "numFmtId")).value_or(0);
            const auto custom = customDates_.find(id);
            // A workbook's own code with a given id wins over the built-in meaning of that id.
            dateStyles.push_back(custom != customDates_.end() ? custom->second : isBuiltInDateFormat(id));
        }
    }
    void end(std::string_view name) override
    {
        if (name == "cellXfs")
            inCellFormats_ = false;
    }
    void text(std::string_view) override {}

private:
    std::map<unsigned, bool> customDates_;
    bool inCellFormats_ = false;
};

// The text of <t> elements, except phonetic runs (<rPh>), which repeat the
// text in another script.
class RichText {
public:
    void start(std::string_view name)
    {
        if (name == "t")
            inText_ = true;
        else if (name == "rPh")
            inPhonetic_ = true;
    }
    void end(std::string_view name)
    {
        if (name == "t")
            inText_ = false;
        else if (name == "rPh")
            inPhonetic_ = false;
    }
    // Text in a phonetic run is dropped even when it sits inside a <t>.
    bool wants() const { return inText_ && !inPhonetic_; }

private:
    bool inText_ = false;
    bool inPhonetic_ = false;
};

class SharedStringsPart : public XmlHandler {
public:
    explicit SharedStringsPart(std::uint64_t limit) : left_(limit) {}
    std::vector<std::string> strings;

    void start(std::string_view name, const char**) override
    {
        // Each si starts a fresh string, and every run inside it appends its <t> text to that same
        // string.
        if (name == "si")
            current_.clear();
        rich_.start(name);
    }
    void end(std::string_view name) override
    {
        rich_.end(name);
        if (name != "si")
            return;
        // Each string's own keeping counts as well as its text, so a table
        // of millions of empty strings is bounded too.
        const std::uint64_t cost = current_.size() + sizeof(std::string);
        // Once a string is kept its cost comes off left_, so the limit covers the whole table, not
        // each string.
        if (cost > left_) {
            stopStatus = WorkbookStatus::TooManyStrings;
            return;
        }
        left_ -= cost;
        strings.push_back(std::move(current_));
        current_.clear();
    }
    void text(std::string_view text) override
    {
        if (!rich_.wants())
            return;
        // left_ shrinks only when an si closes, so this check bounds the growth of the string
        // still being gathered.
        if (current_.size() + text.size() > left_) {
            stopStatus = WorkbookStatus::TooManyStrings;
            return;
        }
        current_.append(text);
    }

private:
    std::uint64_t left_;
    std::string current_;
    RichText rich_;
};

// "B12" as column 1, row 11; false for anything else.
bool readCellReference(std::string_view reference, std::size_t& column, std::size_t& row)
{
    std::size_t i = 0;
    std::size_t letters = 0;
    // At most three letters: "AA1" gives 1·26 + 1 = 27, so column 26. A fourth letter is left to
    // the number parse, which then fails.
    while (i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z' && i < 3) {
        letters = letters * 26 + static_cast<std::size_t>(reference[i] - 'A' + 1);
        ++i;
    }
    const auto number = numberOf<std::size_t>(reference.substr(i));
    // Lowercase letters, a missing row number or row 0 all give false.
    if (letters == 0 || !number || *number == 0)
        return false;
    column = letters - 1;
    row = *number - 1;
    return true;
}

class WorksheetPart : public XmlHandler {
public:
    WorksheetPart(SheetBuilder& builder, const std::vector<std::string>& strings, const std::vector<bool>& dateStyles,
                  bool system1904)
        : builder_(builder), strings_(strings), dateStyles_(dateStyles), system1904_(system1904)
    {
    }

    void start(std::string_view name, const char** attributes) override
    {
        if (name == "row") {
            const auto number = numberOf<std::size_t>(xmlAttribute(attributes, "r"));
            // A row without r, or with r of 0, follows the previous one; the first such row in a
            // part is row 0.
            row_ = number && *number > 0 ? *number - 1 : nextRow_;
            nextRow_ = row_ + 1;
            nextColumn_ = 0;
        } else if (name == "c") {
            const std::string_view reference = xmlAttribute(attributes, "r");
            std::size_t row = row_;
            // A cell without r takes the column after the previous cell in this row, starting from
            // 0.
            column_ = nextColumn_;
            if (!reference.empty() && !readCellReference(reference, column_, row))
                stopStatus = WorkbookStatus::Damaged;
            nextColumn_ = column_ + 1;
            type_ = xmlAttribute(attributes, "t");
            const auto style = numberOf<std::size_t>(xmlAttribute(attributes, "s"));
            // A style index past the end of the table counts as not a date.
            dateStyle_ = style && *style < dateStyles_.size() && dateStyles_[*style];
            value_.clear();
            inCell_ = true;
        } else if (name == "v" && inCell_) {
            inValue_ = true;
        }
        // Every element goes to rich_, so <t> inside an inline string is tracked just as in shared
        // strings.
        rich_.start(name);
    }

    void end(std::string_view name) override
    {
        rich_.end(name);
        if (name == "v") {
            inValue_ = false;
        } else if (name == "c" && inCell_) {
            inCell_ = false;
            // Each closed c adds exactly one cell, even an empty one; a limit status from the
            // builder is kept in stopStatus.
            const WorkbookStatus status = builder_.put(row_, column_, cell());
            if (status != WorkbookStatus::Read)
                stopStatus = status;
        }
    }

    void text(std::string_view text) override
    {
        // Text is gathered from <v>, or from the <t> runs of an inline string; other text in the
        // cell is ignored.
        if (inValue_ || (inCell_ && rich_.wants()))
            value_.append(text);
    }

private:
    SheetCell cell()
    {
        // With no shared-strings part the table is empty, so any s index makes the part Damaged.
        if (type_ == "s") {
            const auto index = numberOf<std::size_t>(value_);
            if (!index || *index >= strings_.size()) {
                stopStatus = WorkbookStatus::Damaged;
                return {};
            }
            return strings_[*index].empty() ? SheetCell() : SheetCell::ofText(strings_[*index]);
        }
        if (type_ == "str" || type_ == "inlineStr" || type_ == "e")
            return value_.empty() ? SheetCell() : SheetCell::ofText(std::move(value_));
        // Any value other than "1" is false.
        if (type_ == "b")
            return value_.empty() ? SheetCell() : SheetCell::ofBoolean(value_ == "1");
        if (type_ == "d") {
            // ISO text that does not parse as a date is kept as text.
            if (const auto date = dateOfIsoText(value_))
                return SheetCell::ofDate(*date);
            return value_.empty() ? SheetCell() : SheetCell::ofText(std::move(value_));
        }
        // Numeric or untyped cells: an empty value gives an empty cell, and text that is not a
        // number makes the part Damaged.
        if (value_.empty())
            return {};
        const auto number = numberOf<double>(value_);
        if (!number) {
            stopStatus = WorkbookStatus::Damaged;
            return {};
        }
        // A serial in a date style becomes a date only when dateOfSerial accepts it; otherwise it
        // stays a number.
        if (dateStyle_)
            if (const auto date = dateOfSerial(*number, system1904_))
                return SheetCell::ofDate(*date);
        return SheetCell::ofNumber(*number);
    }

    SheetBuilder& builder_;
    const std::vector<std::string>& strings_;
    const std::vector<bool>& dateStyles_;
    bool system1904_;
    std::size_t row_ = 0;
    std::size_t nextRow_ = 0;
    std::size_t column_ = 0;
    std::size_t nextColumn_ = 0;
    std::string type_;
    bool dateStyle_ = false;
    bool inCell_ = false;
    bool inValue_ = false;
    std::string value_;
    RichText rich_;
};

// A relation's target is relative to xl/ unless it starts with '/'.
std::string partName(std::string_view target)
{
    // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", and "/xl/worksheets/sheet1.xml"
    // loses its slash to give the same name.
    if (target.starts_with('/'))
        return std::string(target.substr(1));
    return "xl/" + std::string(target);
}

WorkbookReading failed(WorkbookStatus status)
{
    WorkbookReading reading;
    reading.status = status;
    return reading;
}

} // namespace

bool isXlsxArchive(const ZipArchive& archive)
{
    return archive.has(kWorkbookPart);
}

WorkbookReading readXlsx(ZipArchive& archive, const WorkbookLimits& limits)
{
    WorkbookPart workbook;
    // The workbook part and its relations are required: any status other than Read from either
    // ends the reading.
    if (const WorkbookStatus status = readPart(archive, kWorkbookPart, workbook, limits); status != WorkbookStatus::Read)
        return failed(status);
    RelationsPart relations;
    const std::string relationsName = "xl/_rels/workbook.xml.rels";
    if (const WorkbookStatus status = readPart(archive, relationsName, relations, limits);
        status != WorkbookStatus::Read)
        return failed(status);

    // An absent sharedStrings or styles part is allowed and leaves its table empty.
    SharedStringsPart strings(limits.sharedStringBytes);
    if (archive.has("xl/sharedStrings.xml"))
        if (const WorkbookStatus status = readPart(archive, "xl/sharedStrings.xml", strings, limits);
            status != WorkbookStatus::Read)
            return failed(status);
    StylesPart styles;
    if (archive.has("xl/styles.xml"))
        if (const WorkbookStatus status = readPart(archive, "xl/styles.xml", styles, limits);
            status != WorkbookStatus::Read)
            return failed(status);

    WorkbookReading reading;
    SheetBuilder builder(limits);
    for (const SheetEntry& entry : workbook.sheets) {
        const auto target = relations.targets.find(entry.relation);
        // A sheet whose id has no relation makes the whole workbook Damaged.
        if (target == relations.targets.end())
            return failed(WorkbookStatus::Damaged);
        // The sheet is started before its part is read, so every put from the part goes to it.
        builder.startSheet(reading.workbook, entry.name);
        // A fresh handler per sheet restarts row and column tracking, while one builder serves all
        // the sheets.
        WorksheetPart sheet(builder, strings.strings, styles.dateStyles, workbook.system1904);
        if (const WorkbookStatus status = readPart(archive, partName(target->second), sheet, limits);
            status != WorkbookStatus::Read)
            return failed(status);
    }
    // A workbook part that lists no sheets gives NoSheets.
    if (reading.workbook.sheets.empty())
        return failed(WorkbookStatus::NoSheets);
    return reading;
}

} // namespace srokoved
