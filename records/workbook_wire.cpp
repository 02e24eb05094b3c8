/*
 * Turns a WorkbookReading into a flat byte string and back. Writer appends 64-bit numbers in the
 * host's byte order and texts as a length followed by their bytes; Reader takes the same items off
 * the front of a view and fails when too few bytes remain. The layout is status, detail and sheet
 * count, then per sheet its name and row count, per row its cell count, and per cell a kind
 * followed by a value whose form depends on the kind. Decoding checks every count, kind and date,
 * and needs the bytes to end exactly where the last cell does.
 */
#include "workbook_wire.h"

#include <cstdint>
#include <cstring>

namespace srokoved {

namespace {

class Writer {
public:
    // Raw bytes of the value, so both ends must share byte order and width, as a parent and its
    // forked child do.
    void number(std::uint64_t value) { bytes_.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void text(const std::string& value)
    {
        number(value.size());
        bytes_ += value;
    }
    std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}
    bool number(std::uint64_t& value)
    {
        if (rest_.size() < sizeof value)
            return false;
        std::memcpy(&value, rest_.data(), sizeof value);
        rest_.remove_prefix(sizeof value);
        return true;
    }
    bool text(std::string& value)
    {
        std::uint64_t size = 0;
        // The length is compared with what is left before anything is copied, so a huge length
        // from bad bytes fails instead of allocating.
        if (!number(size) || size > rest_.size())
            return false;
        value.assign(rest_.substr(0, size));
        rest_.remove_prefix(size);
        return true;
    }
    // A count of things each taking at least `least` bytes: no more than
    // the bytes left could hold, so a bad count allocates nothing.
    bool count(std::uint64_t& value, std::size_t least)
    {
        return number(value) && value <= rest_.size() / least;
    }
    bool atEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

} // namespace

std::string workbookReadingBytes(const WorkbookReading& reading)
{
    Writer out;
    out.number(static_cast<std::uint64_t>(reading.status));
    out.text(reading.detail);
    out.number(reading.workbook.sheets.size());
    for (const Sheet& sheet : reading.workbook.sheets) {
        out.text(sheet.name);
        out.number(sheet.rows.size());
        for (const SheetRow& row : sheet.rows) {
            out.number(row.size());
            for (const SheetCell& cell : row) {
                // Empty cells still write their kind, so every cell takes at least 8 bytes on the
                // wire.
                out.number(static_cast<std::uint64_t>(cell.kind));
                switch (cell.kind) {
                case SheetCell::Kind::Empty:
                    break;
                case SheetCell::Kind::Text:
                    out.text(cell.text);
                    break;
                case SheetCell::Kind::Number: {
                    std::uint64_t bits;
                    // The double's bit pattern is sent unchanged, so every value, NaN and negative
                    // zero included, comes back bit for bit.
                    std::memcpy(&bits, &cell.number, sizeof bits);
                    out.number(bits);
                    break;
                }
                case SheetCell::Kind::Boolean:
                    out.number(cell.boolean ? 1 : 0);
                    break;
                case SheetCell::Kind::Date:
                    // A date packs as year·10000 + month·100 + day; the decoder splits it the same
                    // way and accepts at most 99991231, which is year 9999, month 12, day 31.
                    out.number(static_cast<std::uint64_t>(cell.date.year) * 10000 +
                               static_cast<std::uint64_t>(cell.date.month) * 100 +
                               static_cast<std::uint64_t>(cell.date.day));
                    break;
                }
            }
        }
    }
    return out.take();
}

bool workbookReadingFromBytes(std::string_view bytes, WorkbookReading& reading)
{
    Reader in(bytes);
    std::uint64_t status = 0;
    std::uint64_t sheets = 0;
    // Status values above NoSheets are refused, so NoSheets is taken as the highest status. Each
    // sheet needs at least 16 bytes, its name's length and its row count, which bounds how many
    // sheets the remaining bytes can claim.
    if (!in.number(status) || status > static_cast<std::uint64_t>(WorkbookStatus::NoSheets) ||
        !in.text(reading.detail) || !in.count(sheets, 16))
        return false;
    reading.status = static_cast<WorkbookStatus>(status);
    // Sizes come from counts that count() has already bounded; the sheets, rows and cells are then
    // filled in place.
    reading.workbook.sheets.assign(static_cast<std::size_t>(sheets), Sheet());
    for (Sheet& sheet : reading.workbook.sheets) {
        std::uint64_t rows = 0;
        // A row needs at least its 8-byte cell count and a cell at least its 8-byte kind, hence 8
        // in both row and cell checks.
        if (!in.text(sheet.name) || !in.count(rows, 8))
            return false;
        sheet.rows.assign(static_cast<std::size_t>(rows), SheetRow());
        for (SheetRow& row : sheet.rows) {
            std::uint64_t cells = 0;
            if (!in.count(cells, 8))
                return false;
            row.assign(static_cast<std::size_t>(cells), SheetCell());
            for (SheetCell& cell : row) {
                std::uint64_t kind = 0;
                std::uint64_t value = 0;
                if (!in.number(kind))
                    return false;
                switch (kind) {
                // An Empty cell carries no value and is left as constructed.
                case static_cast<std::uint64_t>(SheetCell::Kind::Empty):
                    break;
                case static_cast<std::uint64_t>(SheetCell::Kind::Text):
                    cell.kind = SheetCell::Kind::Text;
                    if (!in.text(cell.text))
                        return false;
                    break;
                case static_cast<std::uint64_t>(SheetCell::Kind::Number):
                    if (!in.number(value))
                        return false;
                    cell.kind = SheetCell::Kind::Number;
                    std::memcpy(&cell.number, &value, sizeof value);
                    break;
                case static_cast<std::uint64_t>(SheetCell::Kind::Boolean):
                    if (!in.number(value))
                        return false;
                    cell.kind = SheetCell::Kind::Boolean;
                    cell.boolean = value != 0;
                    break;
                case static_cast<std::uint64_t>(SheetCell::Kind::Date):
                    // The range check comes before splitting, and isValidDate then rejects a
                    // packed value whose middle two digits are 13, or whose day does not exist in
                    // that month.
                    if (!in.number(value) || value > 99991231)
                        return false;
                    cell.kind = SheetCell::Kind::Date;
                    cell.date = CivilDate{static_cast<int>(value / 10000), static_cast<int>(value / 100 % 100),
                                          static_cast<int>(value % 100)};
                    if (!isValidDate(cell.date.year, cell.date.month, cell.date.day))
                        return false;
                    break;
                // An unknown kind fails the whole decode rather than being skipped, since the size
                // of its value cannot be known.
                default:
                    return false;
                }
            }
        }
    }
    // Bytes left over after the last cell also make the decode fail.
    return in.atEnd();
}

} // namespace srokoved
