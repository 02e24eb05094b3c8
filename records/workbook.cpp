/*
 * Builds typed cells and renders them as display text. Each factory sets kind and only the field
 * that kind uses, so equal cells compare equal. cellText switches on kind; for numbers, the point
 * that to_chars writes is replaced by the caller's separator.
 */
#include "workbook.h"

#include <charconv>
#include <cstdio>

namespace srokoved {

SheetCell SheetCell::ofText(std::string value)
{
    SheetCell cell;
    cell.kind = Kind::Text;
    cell.text = std::move(value);
    return cell;
}

SheetCell SheetCell::ofNumber(double value)
{
    SheetCell cell;
    cell.kind = Kind::Number;
    cell.number = value;
    return cell;
}

SheetCell SheetCell::ofBoolean(bool value)
{
    SheetCell cell;
    cell.kind = Kind::Boolean;
    cell.boolean = value;
    return cell;
}

SheetCell SheetCell::ofDate(CivilDate value)
{
    SheetCell cell;
    cell.kind = Kind::Date;
    cell.date = value;
    return cell;
}

std::string cellText(const SheetCell& cell, std::string_view decimalSeparator)
{
    switch (cell.kind) {
    case SheetCell::Kind::Empty:
        return {};
    case SheetCell::Kind::Text:
        return cell.text;
    case SheetCell::Kind::Boolean:
        return cell.boolean ? "ИСТИНА" : "ЛОЖЬ";
    case SheetCell::Kind::Date: {
        char text[16];
        // Sixteen bytes hold a ten-character date with a four-digit year plus the terminator;
        // snprintf truncates rather than overflow.
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", cell.date.year, cell.date.month, cell.date.day);
        return text;
    }
    case SheetCell::Kind::Number:
        break;
    }
    // Shortest text that reads back as the same number; to_chars does not
    // depend on the locale, so the separator is put in here.
    char buffer[32];
    const auto end = std::to_chars(std::begin(buffer), std::end(buffer), cell.number).ptr;
    std::string text(buffer, end);
    // Only the first point is replaced; exponent forms such as 1e+20 have none. Example: 0.5 with
    // "," gives 0,5.
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

} // namespace srokoved
