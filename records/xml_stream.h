#pragma once
// XML read as it arrives, piece by piece, with element names reduced to
// their local part (the workbook formats' writers differ in prefixes, not in
// names). A document type declaration is refused outright, so no entity can
// expand, and nesting past a limit stops the reading.

#include "workbook.h"

#include <cstddef>
#include <string>
#include <string_view>

typedef struct XML_ParserStruct* XML_Parser;

namespace srokoved {

class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    // attributes: name, value pairs ending with nullptr, names local.
    virtual void start(std::string_view name, const char** attributes) = 0;
    virtual void end(std::string_view name) = 0;
    virtual void text(std::string_view text) = 0;
    // A handler's own reason to stop (a limit of its own): set it and the
    // reading ends with it.
    WorkbookStatus stopStatus = WorkbookStatus::Read;
};

// An attribute's value by its local name; empty when it is not there.
std::string_view xmlAttribute(const char** attributes, std::string_view name);

class XmlStream {
public:
    XmlStream(XmlHandler& handler, std::size_t depthLimit);
    ~XmlStream();
    XmlStream(const XmlStream&) = delete;
    XmlStream& operator=(const XmlStream&) = delete;

    // False once the reading has stopped: status() says why.
    bool feed(std::string_view piece);
    // After the last piece: Damaged when the document is not complete.
    WorkbookStatus finish();
    WorkbookStatus status() const { return status_; }

private:
    static void onStart(void* self, const char* name, const char** attributes);
    static void onEnd(void* self, const char* name);
    static void onText(void* self, const char* text, int size);
    static void onDoctype(void* self, const char*, const char*, const char*, int);
    void stop(WorkbookStatus status);

    XML_Parser parser_;
    XmlHandler& handler_;
    std::size_t depth_ = 0;
    std::size_t depthLimit_;
    WorkbookStatus status_ = WorkbookStatus::Read;
};

} // namespace srokoved
