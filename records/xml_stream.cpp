/*
 * Reads XML in pieces through Expat's namespace-aware parser and passes each element's local name,
 * its attributes and its text to an XmlHandler. XmlStream owns the parser and registers its static
 * callbacks with itself as user data. After every call into the handler, the handler's stopStatus
 * is checked. stop records the first reason only and halts Expat, so later feed calls return false
 * and finish returns that reason.
 */
#include "xml_stream.h"

#include <expat.h>

#include <climits>
#include <cstring>

namespace srokoved {

namespace {

// Names come as "namespace|local" from the namespace-aware parser.
std::string_view localName(const char* name)
{
    // The parser joins namespace and local name with '|'; the last bar is taken, so "ns|sheetData"
    // gives "sheetData" and a name without a namespace stays as it is.
    const char* bar = std::strrchr(name, '|');
    return bar == nullptr ? std::string_view(name) : std::string_view(bar + 1);
}

} // namespace

std::string_view xmlAttribute(const char** attributes, std::string_view name)
{
    // Expat lays out attributes as name and value pairs ending in a null name; the first match
    // wins, and a missing attribute looks the same as an empty one.
    for (const char** at = attributes; at[0] != nullptr; at += 2)
        if (localName(at[0]) == name)
            return at[1];
    return {};
}

XmlStream::XmlStream(XmlHandler& handler, std::size_t depthLimit)
    : parser_(XML_ParserCreateNS(nullptr, '|')), handler_(handler), depthLimit_(depthLimit)
{
    // Marking Damaged here makes feed refuse at once and keeps finish from calling Expat with a
    // null parser.
    if (parser_ == nullptr) {
        status_ = WorkbookStatus::Damaged;
        return;
    }
    // Expat keeps this pointer, so the object must stay in place while parsing; copying is deleted
    // for that reason.
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, &XmlStream::onStart, &XmlStream::onEnd);
    XML_SetCharacterDataHandler(parser_, &XmlStream::onText);
    XML_SetStartDoctypeDeclHandler(parser_, &XmlStream::onDoctype);
}

XmlStream::~XmlStream()
{
    if (parser_ != nullptr)
        XML_ParserFree(parser_);
}

void XmlStream::stop(WorkbookStatus status)
{
    // The first reason stands: a later stop, or the parse error Expat raises after a stop, does
    // not overwrite it.
    if (status_ == WorkbookStatus::Read)
        status_ = status;
    XML_StopParser(parser_, XML_FALSE);
}

void XmlStream::onStart(void* self, const char* name, const char** attributes)
{
    auto& stream = *static_cast<XmlStream*>(self);
    // Depth is counted before the handler sees the element, so with a limit of 2 the third nested
    // element stops the reading with TooDeep and never reaches start.
    if (++stream.depth_ > stream.depthLimit_) {
        stream.stop(WorkbookStatus::TooDeep);
        return;
    }
    stream.handler_.start(localName(name), attributes);
    if (stream.handler_.stopStatus != WorkbookStatus::Read)
        stream.stop(stream.handler_.stopStatus);
}

void XmlStream::onEnd(void* self, const char* name)
{
    auto& stream = *static_cast<XmlStream*>(self);
    --stream.depth_;
    stream.handler_.end(localName(name));
    if (stream.handler_.stopStatus != WorkbookStatus::Read)
        stream.stop(stream.handler_.stopStatus);
}

// Expat may split one run of text over several calls, so the handler has to join the pieces
// itself.
void XmlStream::onText(void* self, const char* text, int size)
{
    auto& stream = *static_cast<XmlStream*>(self);
    stream.handler_.text(std::string_view(text, static_cast<std::size_t>(size)));
    if (stream.handler_.stopStatus != WorkbookStatus::Read)
        stream.stop(stream.handler_.stopStatus);
}

// Workbook parts never declare a document type; one that does is after
// entity expansion.
void XmlStream::onDoctype(void* self, const char*, const char*, const char*, int)
{
    static_cast<XmlStream*>(self)->stop(WorkbookStatus::Damaged);
}

bool XmlStream::feed(std::string_view piece)
{
    if (status_ != WorkbookStatus::Read)
        return false;
    while (!piece.empty()) {
        // XML_Parse takes an int length, so a larger piece is fed in slices of at most INT_MAX
        // bytes.
        const std::size_t size = std::min<std::size_t>(piece.size(), INT_MAX);
        if (XML_Parse(parser_, piece.data(), static_cast<int>(size), XML_FALSE) != XML_STATUS_OK) {
            // Only a failure with no earlier stop becomes Damaged; after a stop the failure is
            // Expat reporting that stop.
            if (status_ == WorkbookStatus::Read)
                status_ = WorkbookStatus::Damaged;
            return false;
        }
        piece.remove_prefix(size);
    }
    return true;
}

WorkbookStatus XmlStream::finish()
{
    // The final call with XML_TRUE makes Expat report unclosed elements or an empty document; it
    // is skipped once the reading has stopped.
    if (status_ == WorkbookStatus::Read && XML_Parse(parser_, "", 0, XML_TRUE) != XML_STATUS_OK)
        status_ = WorkbookStatus::Damaged;
    return status_;
}

} // namespace srokoved
