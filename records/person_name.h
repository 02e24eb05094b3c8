#pragma once
// Whether a cell holds a person's name as staff lists write it: «Иванов Иван
// Иванович», «Фондова Анна», «Петрова-Водкина А.С.», «И. И. Иванов». A table
// without a header shows its ФИО column by these.

#include <string_view>

namespace srokoved {

// Two to four words of letters, each a capital and small letters (parts of
// a double surname joined by a hyphen alike), or a surname with initials.
// A single word is not enough: «Иванов» and «Завод» look the same. Anything
// with digits, quotes or a word in capitals («ООО «Альфа»», «школа № 5»,
// «МБОУ СОШ») is no name.
bool looksLikePersonName(std::string_view cell);

} // namespace srokoved
