// Which cells read as a person's name, so a table without a header shows
// its ФИО column.

#include "person_name.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using srokoved::looksLikePersonName;

// Each of these must read as a name: a surname with given names or initials, initials with or
// without spaces or a final dot, initials first, a hyphenated surname, surrounding blanks and
// tabs, Latin letters.
TEST(PersonName, NamesAsStaffListsWriteThem)
{
    for (const std::string_view name :
         {"Иванов Иван Иванович", "Фондова Анна", "Петрова-Водкина Анна Сергеевна", "Козлов П.И.",
          "Козлов П. И.", "П.И. Козлов", "Козлов П.И", " Ёлкин Семён \t", "John Smith", "Оглы Мамед Гусейн Оглы"})
        EXPECT_TRUE(looksLikePersonName(name)) << name;
}

TEST(PersonName, EmployersPositionsAndOtherCellsAreNot)
{
    // Refused here: a lone surname, employers, positions, wrong capitals, initials without a
    // surname, stray or doubled hyphens, too many words, digits, a date, the empty cell, and a
    // second surname after the initials.
    for (const std::string_view cell :
         {"Иванов", "ООО «Альфа»", "МБОУ СОШ № 5", "Гимназия № 2", "учитель", "старший инженер",
          "Иванов иван", "ИВАНОВ ИВАН", "Иванов ИИ", "П.И.", "Иванов-", "-Иванов Иван", "Иванов--Петров Иван",
          "Иванов Иван Иванович Петров Сидор", "Иванов 2", "01.09.2005", "", "Иванов\xD0 Иван",
          "Иванов П.И. Петров"})
        EXPECT_FALSE(looksLikePersonName(cell)) << cell;
}

} // namespace
