/*
 * Builds spreadsheet files in memory for tests. Xlsx and ods fixtures are XML parts packed into a
 * zip by zipOf. Xls fixtures are a record stream: each record is a 16-bit type, a 16-bit length
 * and a body, all little-endian. That stream is wrapped in a compound file with one FAT sector and
 * one directory sector. xlsOf writes the workbook globals before the sheet, then patches the
 * sheet's stream offset into an already written field, so the globals must be complete before that
 * patch.
 */
#include "workbook_fixtures.h"

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace fixtures {

// Entries go into the archive in the order given. A failed open, add or close throws
// std::runtime_error.
std::string zipOf(const ZipEntries& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // The extra reference keeps the buffer source alive past zip_close, which would otherwise free
    // it before its bytes are read back.
    zip_source_keep(buffer);
    // ZIP_TRUNCATE starts an empty archive inside the empty buffer.
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        throw std::runtime_error("zip_open_from_source");
    for (const auto& [name, content] : entries) {
        // Copied by libzip's own buffer: the strings may go before zip_close.
        void* copy = std::malloc(content.size() + 1);
        std::copy(content.begin(), content.end(), static_cast<char*>(copy));
        // The final 1 hands the malloc'd copy to libzip, which frees it with the source.
        zip_source_t* source = zip_source_buffer(archive, copy, content.size(), 1);
        if (zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
            throw std::runtime_error("zip_file_add");
    }
    // The archive is written into the buffer only here, so the reads below must come after this
    // call.
    if (zip_close(archive) < 0)
        throw std::runtime_error("zip_close");
    std::string bytes;
    zip_stat_t stat;
    // After the close the buffer holds the finished archive, and its stat size gives the byte
    // count to read.
    zip_source_stat(buffer, &stat);
    bytes.resize(stat.size);
    zip_source_open(buffer);
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

namespace {

const std::string kXmlHead = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
const std::string kMain = R"(xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")";
const std::string kRelations =
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";

// Only <, & and " are replaced, which is enough for the text and double-quoted attribute values
// built below. Every other byte is copied unchanged.
std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '&')
            out += "&amp;";
        else if (c == '"')
            out += "&quot;";
        else
            out += c;
    }
    return out;
}

} // namespace

// `cells` is inserted as raw XML without escaping.
std::string xlsxRow(int number, const std::string& cells)
{
    return "<row r=\"" + std::to_string(number) + "\">" + cells + "</row>";
}

// Sheet i (counting from 0) gets sheetId i+1, relation rIdi+1 and part xl/worksheets/sheeti+1.xml.
// For example, the second sheet becomes 2, rId2 and sheet2.xml, and these three must agree for the
// workbook to find its sheet. sheetData and after are raw XML.
std::string xlsxOf(const std::vector<XlsxSheet>& sheets, const std::vector<std::string>& sharedStrings,
                   bool system1904)
{
    ZipEntries entries;
    std::string types = kXmlHead + R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
                                   R"(<Default Extension="xml" ContentType="application/xml"/></Types>)";
    entries.emplace_back("[Content_Types].xml", types);
    std::string workbook = kXmlHead + "<workbook " + kMain + " " + kRelations + ">" +
                           (system1904 ? "<workbookPr date1904=\"1\"/>" : "<workbookPr/>") + "<sheets>";
    std::string relations =
        kXmlHead + R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        workbook += "<sheet name=\"" + escaped(sheets[i].name) + "\" sheetId=\"" + number + "\" r:id=\"rId" +
                    number + "\"/>";
        relations += "<Relationship Id=\"rId" + number +
                     "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                     "Target=\"worksheets/sheet" + number + ".xml\"/>";
        entries.emplace_back("xl/worksheets/sheet" + number + ".xml",
                             kXmlHead + "<worksheet " + kMain + "><sheetData>" + sheets[i].sheetData + "</sheetData>" +
                                 sheets[i].after + "</worksheet>");
    }
    workbook += "</sheets></workbook>";
    relations += "</Relationships>";
    entries.emplace_back("xl/workbook.xml", workbook);
    entries.emplace_back("xl/_rels/workbook.xml.rels", relations);
    // A cell's shared-string index n refers to the nth entry of sharedStrings, in the order given.
    std::string strings = kXmlHead + "<sst " + kMain + ">";
    for (const std::string& text : sharedStrings)
        strings += "<si><t>" + escaped(text) + "</t></si>";
    entries.emplace_back("xl/sharedStrings.xml", strings + "</sst>");
    // Cells pick a style by its position in cellXfs, 0 to 4. Positions 2 and 4 use the custom
    // formats 164 and 165 defined just before them.
    entries.emplace_back("xl/styles.xml",
                         kXmlHead + "<styleSheet " + kMain + ">" +
                             R"(<numFmts count="2"><numFmt numFmtId="164" formatCode="dd/mm/yyyy"/>)"
                             R"(<numFmt numFmtId="165" formatCode="0&quot; days, yr&quot;"/></numFmts>)"
                             R"(<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>)"
                             R"(<cellXfs count="5"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/>)"
                             R"(<xf numFmtId="2"/><xf numFmtId="165"/></cellXfs></styleSheet>)");
    return zipOf(entries);
}

// Each pair is a sheet name and its raw table rows markup. The mimetype entry is listed first, and
// zipOf keeps that order.
std::string odsOf(const std::vector<std::pair<std::string, std::string>>& sheets)
{
    std::string content =
        kXmlHead +
        R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
        R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
        R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"><office:body><office:spreadsheet>)";
    for (const auto& [name, rows] : sheets)
        content += "<table:table table:name=\"" + escaped(name) + "\">" + rows + "</table:table>";
    content += "</office:spreadsheet></office:body></office:document-content>";
    return zipOf({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}});
}

} // namespace fixtures

namespace fixtures {

namespace {

// Low byte first: for example 0x0809 becomes the bytes 09 08.
void put16(std::string& out, unsigned value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// Low 16 bits first, giving four little-endian bytes.
void put32(std::string& out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// The length field is written through put16, so it holds the body size masked to 16 bits.
void record(std::string& out, unsigned type, const std::string& body)
{
    put16(out, type);
    put16(out, static_cast<unsigned>(body.size()));
    out += body;
}

// UTF-8 to UTF-16LE, for the Basic Multilingual Plane, which the tests use.
std::string utf16(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        unsigned code;
        // The leading byte picks the sequence length: below 0x80 one byte, below 0xE0 two,
        // otherwise three. For example C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        if (c < 0x80) {
            code = c;
            i += 1;
        } else if (c < 0xE0) {
            code = ((c & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            i += 2;
        } else {
            code = ((c & 0x0F) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6) |
                   (static_cast<unsigned char>(text[i + 2]) & 0x3F);
            i += 3;
        }
        put16(out, code);
    }
    return out;
}

// Counts UTF-16 units, the unit the xls length fields below are given in.
std::size_t utf16Length(const std::string& text)
{
    return utf16(text).size() / 2;
}

// Only `kind` varies between calls; xlsOf passes one value for the globals and another for the
// sheet.
std::string bof(unsigned kind)
{
    std::string body;
    put16(body, 0x0600);
    put16(body, kind);
    put16(body, 0x0DBB);
    put16(body, 0x07CC);
    put32(body, 0);
    put32(body, 0x00000006);
    return body;
}

// An XF record: font 0, the number format given, a cell style.
std::string xf(unsigned format, bool styleRecord)
{
    std::string body;
    put16(body, 0);
    put16(body, format);
    // xlsOf writes fifteen records with the first flag word, then the cell formats with the
    // second.
    put16(body, styleRecord ? 0xFFF5 : 0x0001);
    body += std::string(14, '\0');
    return body;
}

// The workbook stream in a compound file: header, one FAT sector, the
// stream in whole sectors, one directory sector.
std::string compoundFile(const std::string& stream)
{
    // Sector 0 is the FAT, sectors 1 to streamSectors hold the stream, and the directory follows.
    // The header built below is exactly 512 bytes, so sector n starts at byte 512 * (n + 1).
    constexpr std::uint32_t kEnd = 0xFFFFFFFE, kFree = 0xFFFFFFFF, kFatSector = 0xFFFFFFFD;
    // Rounded up to whole sectors: a 5000-byte stream needs (5000 + 511) / 512 = 10 sectors, which
    // puts the directory in sector 11.
    const std::uint32_t streamSectors = static_cast<std::uint32_t>((stream.size() + 511) / 512);
    const std::uint32_t directorySector = 1 + streamSectors;
    std::string file;
    file += std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    file += std::string(16, '\0');
    put16(file, 0x003E);
    put16(file, 0x0003);
    put16(file, 0xFFFE);
    put16(file, 9);
    put16(file, 6);
    file += std::string(6, '\0');
    put32(file, 0);                // directory sectors (version 3)
    put32(file, 1);                // FAT sectors
    put32(file, directorySector);  // first directory sector
    put32(file, 0);
    put32(file, 4096);  // mini stream cutoff: the stream is larger, so no mini stream
    put32(file, kEnd);
    put32(file, 0);
    put32(file, kEnd);
    put32(file, 0);
    put32(file, 0);  // the FAT is sector 0
    // The header has room for 109 FAT sector numbers. Only the first is used; the other 108 are
    // marked free.
    for (int i = 1; i < 109; ++i)
        put32(file, kFree);

    std::string fat;
    put32(fat, kFatSector);
    // Each stream sector points to the next, and the last one ends the chain. With 10 sectors,
    // entries 1 to 9 point to 2 to 10 and entry 10 is kEnd. One FAT sector holds 128 entries, so
    // this layout fits at most 126 stream sectors.
    for (std::uint32_t i = 1; i <= streamSectors; ++i)
        put32(fat, i == streamSectors ? kEnd : i + 1);
    put32(fat, kEnd);  // the directory
    while (fat.size() < 512)
        put32(fat, kFree);
    file += fat;

    std::string padded = stream;
    padded.resize(static_cast<std::size_t>(streamSectors) * 512, '\0');
    file += padded;

    // Each entry is 128 bytes. The name size counts the terminator, so "Workbook" gives 16 + 2 =
    // 18 bytes, and an empty name gives 0. Both sibling links are empty.
    const auto entry = [](const std::string& name, unsigned type, std::uint32_t child, std::uint32_t start,
                          std::uint32_t size) {
        std::string out = utf16(name);
        const unsigned nameBytes = name.empty() ? 0 : static_cast<unsigned>(out.size() + 2);
        out.resize(64, '\0');
        put16(out, nameBytes);
        out += static_cast<char>(type);
        out += static_cast<char>(1);  // black
        put32(out, 0xFFFFFFFF);
        put32(out, 0xFFFFFFFF);
        put32(out, child);
        out += std::string(16 + 4 + 16, '\0');
        put32(out, start);
        put32(out, size);
        put32(out, 0);
        return out;
    };
    // Four entries fill the 512-byte directory sector. The root's child is entry 1, the Workbook
    // stream, which starts at sector 1.
    file += entry("Root Entry", 5, 1, kEnd, 0);
    file += entry("Workbook", 2, 0xFFFFFFFF, 1, static_cast<std::uint32_t>(stream.size()));
    file += entry("", 0, 0xFFFFFFFF, 0, 0);
    file += entry("", 0, 0xFFFFFFFF, 0, 0);
    return file;
}

} // namespace

std::string xlsOf(const std::string& sheetName, const std::vector<XlsCell>& cells)
{
    // The shared strings, with one long filler so the stream passes the
    // mini stream's cutoff and needs only the plain FAT.
    std::vector<std::string> strings;
    // Text cells take string indexes in the order they appear in `cells`, the same order
    // nextString follows below. Repeated texts get separate entries.
    for (const XlsCell& cell : cells)
        if (cell.kind == XlsCell::Text)
            strings.push_back(cell.text);
    strings.push_back(std::string(4200, '-'));

    std::string globals;
    // The globals are written in this order: BOF, codepage, date mode, four fonts, fifteen style
    // XFs, then XF 15 and XF 16 for the cells, the SST, the sheet entry and EOF.
    record(globals, 0x0809, bof(0x0005));
    std::string codepage;
    put16(codepage, 0x04B0);
    record(globals, 0x0042, codepage);
    std::string dateMode;
    put16(dateMode, 0);
    record(globals, 0x0022, dateMode);
    std::string font;
    put16(font, 200);
    put16(font, 0);
    put16(font, 0x7FFF);
    put16(font, 400);
    put16(font, 0);
    font += std::string("\0\0\0\0", 4);
    font += static_cast<char>(5);
    font += static_cast<char>(1);
    font += utf16("Arial");
    for (int i = 0; i < 4; ++i)
        record(globals, 0x0031, font);
    for (int i = 0; i < 15; ++i)
        record(globals, 0x00E0, xf(0, true));
    record(globals, 0x00E0, xf(0, false));   // 15: general
    record(globals, 0x00E0, xf(14, false));  // 16: date

    // SST in records of at most 8224 bytes: a string that does not fit
    // goes on in a CONTINUE record, its flags byte repeated.
    std::string sst;
    // The total and unique counts are equal because strings are never merged.
    put32(sst, static_cast<std::uint32_t>(strings.size()));
    put32(sst, static_cast<std::uint32_t>(strings.size()));
    std::vector<std::string> parts{sst};
    for (const std::string& text : strings) {
        std::string head;
        put16(head, static_cast<unsigned>(utf16Length(text)));
        head += '\x01';
        std::string chars = utf16(text);
        // A string moves to a new record unless its header and at least one character still fit,
        // so a header never ends a record alone.
        if (parts.back().size() + head.size() + 2 > 8224)
            parts.emplace_back();
        parts.back() += head;
        while (!chars.empty()) {
            // Room is rounded down to an even count so no UTF-16 unit is split. Tracing the filler
            // alone: 8 + 3 = 11 bytes are used, room is 8212, and the remaining 188 bytes follow a
            // flags byte in the next part.
            const std::size_t room = (8224 - parts.back().size()) & ~std::size_t{1};
            parts.back() += chars.substr(0, room);
            chars.erase(0, std::min(room, chars.size()));
            if (!chars.empty())
                parts.emplace_back(1, '\x01');
        }
    }
    // The first part becomes the SST record and every later part a CONTINUE record.
    record(globals, 0x00FC, parts[0]);
    for (std::size_t i = 1; i < parts.size(); ++i)
        record(globals, 0x003C, parts[i]);

    std::string sheetEntry;
    // The +4 skips the type and length of the record written just below, so this points at the
    // placeholder.
    const std::size_t sheetPositionAt = globals.size() + 4;
    put32(sheetEntry, 0);  // filled in below
    sheetEntry += '\0';
    sheetEntry += '\0';
    // The name length is a single byte, so sheet names are limited to 255 UTF-16 units.
    sheetEntry += static_cast<char>(utf16Length(sheetName));
    sheetEntry += '\x01';
    sheetEntry += utf16(sheetName);
    record(globals, 0x0085, sheetEntry);
    record(globals, 0x000A, "");

    std::string sheet;
    record(sheet, 0x0809, bof(0x0010));
    // The sheet's size is the largest row and column plus one: cells reaching row 3 and column 1
    // give 4 rows and 2 columns.
    int rows = 0;
    int columns = 0;
    for (const XlsCell& cell : cells) {
        rows = std::max(rows, cell.row + 1);
        columns = std::max(columns, cell.column + 1);
    }
    std::string dimensions;
    put32(dimensions, 0);
    put32(dimensions, static_cast<std::uint32_t>(rows));
    put16(dimensions, 0);
    put16(dimensions, static_cast<unsigned>(columns));
    put16(dimensions, 0);
    record(sheet, 0x0200, dimensions);
    std::size_t nextString = 0;
    for (const XlsCell& cell : cells) {
        std::string body;
        put16(body, static_cast<unsigned>(cell.row));
        put16(body, static_cast<unsigned>(cell.column));
        // Text cells store their SST index with XF 15. Numbers store the 8-byte double, with XF 16
        // for dates and XF 15 otherwise.
        if (cell.kind == XlsCell::Text) {
            put16(body, 15);
            put32(body, static_cast<std::uint32_t>(nextString++));
            record(sheet, 0x00FD, body);
        } else {
            put16(body, cell.kind == XlsCell::Date ? 16 : 15);
            std::uint64_t bits;
            // memcpy takes the double's bit pattern, which is then written low word first.
            std::memcpy(&bits, &cell.number, sizeof bits);
            put32(body, static_cast<std::uint32_t>(bits));
            put32(body, static_cast<std::uint32_t>(bits >> 32));
            record(sheet, 0x0203, body);
        }
    }
    record(sheet, 0x000A, "");

    // The sheet stream is appended directly after the globals, so the globals' size is the offset
    // of the sheet's BOF. It is patched little-endian into the placeholder.
    const auto position = static_cast<std::uint32_t>(globals.size());
    for (int i = 0; i < 4; ++i)
        globals[sheetPositionAt + static_cast<std::size_t>(i)] = static_cast<char>((position >> (8 * i)) & 0xFF);
    return compoundFile(globals + sheet);
}

} // namespace fixtures
