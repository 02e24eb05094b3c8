#pragma once
// A workbook reading as bytes and back, for handing it from the process
// that read a file to the one that asked for it.

#include "workbook.h"

#include <string>
#include <string_view>

namespace srokoved {

std::string workbookReadingBytes(const WorkbookReading& reading);
// False, `reading` unspecified, when the bytes are not a whole reading.
bool workbookReadingFromBytes(std::string_view bytes, WorkbookReading& reading);

} // namespace srokoved
