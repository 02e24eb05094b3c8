#pragma once
// Why a row is left out when it holds a byte its table's encoding does not
// explain, in the words both the period-list window and the command line
// show. The byte itself is found by the table's reader (firstInvalidUtf8,
// findUtf8Cyrillic).

#include <string>
#include <string_view>

namespace srokoved::messages {

// Puts a text in «» as the place the sentence is shown wants it.
using Quote = std::string (*)(std::string_view);

// `before`: the record's text (UTF-8) before the byte; only its line's last
// characters are quoted. `wholeFile`: the encoding was decided on the whole
// file, not on the start of the input.

// «байт 0xFF после «…ул. Ленина, 5» не является частью текста UTF-8, а файл
// в остальном в UTF-8»
std::string strayUtf8Byte(unsigned char byte, std::string_view before, bool wholeFile, Quote quote);

// «текст в начале строки — в UTF-8, а файл в целом в Windows-1251»
std::string utf8TextInWindows1251(std::string_view before, bool wholeFile, Quote quote);

} // namespace srokoved::messages
