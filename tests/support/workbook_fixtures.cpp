#include "workbook_fixtures.h"

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace fixtures {

std::string zipOf(const ZipEntries& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        throw std::runtime_error("zip_open_from_source");
    for (const auto& [name, content] : entries) {
        // Copied by libzip's own buffer: the strings may go before zip_close.
        void* copy = std::malloc(content.size() + 1);
        std::copy(content.begin(), content.end(), static_cast<char*>(copy));
        zip_source_t* source = zip_source_buffer(archive, copy, content.size(), 1);
        if (zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
            throw std::runtime_error("zip_file_add");
    }
    if (zip_close(archive) < 0)
        throw std::runtime_error("zip_close");
    std::string bytes;
    zip_stat_t stat;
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

std::string xlsxRow(int number, const std::string& cells)
{
    return "<row r=\"" + std::to_string(number) + "\">" + cells + "</row>";
}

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
    std::string strings = kXmlHead + "<sst " + kMain + ">";
    for (const std::string& text : sharedStrings)
        strings += "<si><t>" + escaped(text) + "</t></si>";
    entries.emplace_back("xl/sharedStrings.xml", strings + "</sst>");
    entries.emplace_back("xl/styles.xml",
                         kXmlHead + "<styleSheet " + kMain + ">" +
                             R"(<numFmts count="2"><numFmt numFmtId="164" formatCode="dd/mm/yyyy"/>)"
                             R"(<numFmt numFmtId="165" formatCode="0&quot; days, yr&quot;"/></numFmts>)"
                             R"(<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>)"
                             R"(<cellXfs count="5"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/>)"
                             R"(<xf numFmtId="2"/><xf numFmtId="165"/></cellXfs></styleSheet>)");
    return zipOf(entries);
}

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
