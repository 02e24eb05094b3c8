/*
 * Defines every option the command line knows as one constant table, which parseCommandLine and
 * helpText read through commandLineOptions. Each entry pairs the option's spelling, value kind and
 * help lines with an apply function that records it in a CommandLine and returns false when the
 * value does not read. Options that take values turn their text into table settings through small
 * name look-ups for delimiters, encodings and column roles. Column choices are split on commas,
 * and any given by number is checked at parse time rather than when the table is read.
 */
#include "command_line_options.h"

#include "case_folding.h"
#include "command_line.h"

#include <algorithm>
#include <array>

namespace srokoved::cli {

namespace {

// Accepts the character itself, its English name, or for tab also the two typed characters
// backslash and t, as a shell passes them. Any other text gives nullopt, which makes the
// --delimiter option fail.
std::optional<char> delimiterNamed(std::string_view name)
{
    // Folded with lowerCaseRussian before comparing, so differently cased spellings of the
    // lower-case names below match.
    const std::string folded = lowerCaseRussian(name);
    if (folded == ";" || folded == "semicolon")
        return ';';
    if (folded == "," || folded == "comma")
        return ',';
    if (folded == "\t" || folded == "tab" || folded == "\\t")
        return '\t';
    return std::nullopt;
}

// Three spellings lead to Windows-1251 and two to UTF-8; any other gives nullopt, so --encoding
// fails rather than guessing.
std::optional<TextEncoding> encodingNamed(std::string_view name)
{
    const std::string folded = lowerCaseRussian(name);
    if (folded == "utf-8" || folded == "utf8")
        return TextEncoding::Utf8;
    if (folded == "cp1251" || folded == "windows-1251" || folded == "1251")
        return TextEncoding::Windows1251;
    return std::nullopt;
}

// Unlike delimiter and encoding names, roles are compared exactly, with no case folding, so
// "Start" is not a role. Both "coef" and "coefficient" give Coefficient.
std::optional<ColumnRole> roleNamed(std::string_view name)
{
    // Five entries, searched in order; a linear search is enough at this size.
    constexpr std::array<std::pair<std::string_view, ColumnRole>, 5> kRoles{{
        {"person", ColumnRole::Person},
        {"start", ColumnRole::Start},
        {"end", ColumnRole::End},
        {"coef", ColumnRole::Coefficient},
        {"coefficient", ColumnRole::Coefficient},
    }};
    const auto found = std::find_if(kRoles.begin(), kRoles.end(), [&](const auto& role) { return role.first == name; });
    if (found == kRoles.end())
        return std::nullopt;
    return found->second;
}

// "person=ФИО,start=2,end=3": each role with a column number or header name.
bool readColumnChoices(std::string_view choicesText, std::vector<ColumnChoice>& choices)
{
    // Each pass takes the text up to the next comma as one item, "role=column". An empty item,
    // such as the one a trailing comma leaves in "start=2,", has no '=' and so refuses the whole
    // option.
    while (true) {
        const auto comma = choicesText.find(',');
        const std::string_view item = choicesText.substr(0, comma);
        const auto equals = item.find('=');
        if (equals == std::string_view::npos)
            return false;
        const auto role = roleNamed(item.substr(0, equals));
        // Everything after the first '=' is the column, so a header name may itself contain '=';
        // an empty column, as in "end=", is refused.
        const std::string_view column = item.substr(equals + 1);
        if (!role || column.empty())
            return false;
        ColumnChoice choice{*role, std::string(column)};
        // A choice by number is resolved alone, against no header and no rows, so only the number
        // itself can raise a fault here. A number resolveColumns refuses is thus reported while
        // parsing. Choices by name wait for the table's header.
        if (choosesByNumber(choice) && resolveColumns(std::span(&choice, 1), {}, {}).fault != ColumnChoiceFault::None)
            return false;
        choices.push_back(std::move(choice));
        // The last item has no comma after it, so npos ends the loop with success.
        if (comma == std::string_view::npos)
            return true;
        // Drops the item and its comma; "person=ФИО,start=2" leaves "start=2" for the next pass.
        choicesText.remove_prefix(comma + 1);
    }
}

// In the order --help lists them.
constexpr std::array kOptions{
    OptionSpec{
        .name = "--inclusive",
        .shortName = 'i',
        .help = "последний день каждого периода тоже считается; тогда\n"
                "календарный месяц, отработанный целиком, — месяц, дни\n"
                "неполных первого и последнего месяцев — по числу дней,\n"
                "затем 30 дней — месяц, 12 месяцев — год",
        .apply = [](CommandLine& line, std::optional<std::string_view>) { return line.lastDayIncluded = true; },
    },
    OptionSpec{
        .name = "--total",
        .tableOnly = true,
        .help = "после строк — итог: по строке «Итого» на каждого\n"
                "сотрудника (если есть столбец ФИО) или одна строка «Итого»",
        .apply = [](CommandLine& line, std::optional<std::string_view>) { return line.table.withTotal = true; },
    },
    OptionSpec{
        .name = "--summary",
        .tableOnly = true,
        .help = "вместо строк — сводка: сотрудник, число учтённых периодов,\n"
                "стаж, дней в пересечениях периодов",
        .apply = [](CommandLine& line, std::optional<std::string_view>) { return line.table.summary = true; },
    },
    OptionSpec{
        .name = "--merge-overlaps",
        .tableOnly = true,
        .help = "дни, в которые периоды одного сотрудника пересекаются,\n"
                "считаются один раз (с наибольшим коэффициентом); без этого\n"
                "каждое пересечение — предупреждение с номерами строк",
        .apply = [](CommandLine& line, std::optional<std::string_view>) { return line.table.mergeOverlaps = true; },
    },
    OptionSpec{
        .name = "--delimiter",
        .value = OptionValue::Required,
        .valueName = "Р",
        .tableOnly = true,
        .help = "разделитель полей: ';', ',' или tab (иначе — по первым строкам)",
        .example = "--delimiter ';' (или ',' или tab)",
        .apply = [](CommandLine& line, std::optional<std::string_view> value) {
            // The assignment stores nullopt for an unknown name, which leaves the delimiter to be
            // detected from the first lines, and the false that follows makes the option a usage
            // error.
            return (line.table.delimiter = delimiterNamed(*value)).has_value();
        },
    },
    OptionSpec{
        .name = "--encoding",
        .value = OptionValue::Required,
        .valueName = "К",
        .tableOnly = true,
        .help = "кодировка: utf-8 или cp1251 (иначе — определяется)",
        .example = "--encoding utf-8 (или cp1251)",
        .apply = [](CommandLine& line, std::optional<std::string_view> value) {
            // Same shape as --delimiter: an unknown name leaves the encoding to be detected, and
            // the option fails.
            return (line.table.encoding = encodingNamed(*value)).has_value();
        },
    },
    OptionSpec{
        .name = "--columns",
        .value = OptionValue::Required,
        .valueName = "РОЛЬ=СТОЛБЕЦ[,...]",
        .tableOnly = true,
        .help = "какие столбцы читать: роли person, start, end, coef;\n"
                "столбец — номер с 1 или название из заголовка;\n"
                "например --columns person=ФИО,start=3,end=4",
        .example = "--columns person=ФИО,start=2,end=3,coef=Коэф. (роли: person, start, end, coef; столбец — номер "
                   "или название из первой строки)",
        .apply = [](CommandLine& line, std::optional<std::string_view> value) {
            // Appends to table.columns, so a second --columns adds its choices to those of the
            // first.
            return readColumnChoices(*value, line.table.columns);
        },
    },
    OptionSpec{
        .name = "--sheet",
        .value = OptionValue::Required,
        .valueName = "ЛИСТ",
        .tableOnly = true,
        .help = "лист книги XLSX, ODS или XLS: название или номер с 1\n"
                "(по умолчанию первый)",
        .example = "--sheet Лист1 (название листа книги или его номер с 1)",
        .apply = [](CommandLine& line, std::optional<std::string_view> value) {
            // Stored before the check, so an empty value is still recorded, but it fails the
            // option.
            line.table.sheet = *value;
            return !value->empty();
        },
    },
    OptionSpec{
        .name = "--output",
        .shortName = 'o',
        .value = OptionValue::Required,
        .valueName = "ФАЙЛ",
        .tableOnly = true,
        .help = "записать результат в ФАЙЛ вместо стандартного вывода; ФАЙЛ.xlsx —\n"
                "книга: столбцы «Стаж», «Лет», «Месяцев», «Дней», строки «Итого»\n"
                "полужирным, с --summary лист «Сводка»; иначе CSV",
        .example = "-o стаж.xlsx (или стаж.csv)",
        .apply = [](CommandLine& line, std::optional<std::string_view> value) {
            // An empty file name fails the option; main later decides from the name's ending
            // whether this is a workbook or a CSV file.
            line.table.output = *value;
            return !value->empty();
        },
    },
    OptionSpec{
        .name = "--two-digit-years",
        .value = OptionValue::Optional,
        .valueName = "refuse",
        .help = "год из двух цифр, без значения, читать как поле даты\n"
                "в окне: в столетии, начинающемся за 60 лет до текущего\n"
                "года; =refuse — не принимать такие даты (по умолчанию это\n"
                "последний такой год не позже текущего)",
        .example = "--two-digit-years=refuse (или --two-digit-years без значения)",
        .apply = [](CommandLine& line, std::optional<std::string_view> value) {
            // An Optional value: a bare --two-digit-years arrives as nullopt and selects
            // FieldWindow, "=refuse" selects Refuse, and any other value fails. Without the
            // option, the default LatestPast in CommandLine stays.
            if (value && *value != "refuse")
                return false;
            line.twoDigitYears = value ? TwoDigitYears::Refuse : TwoDigitYears::FieldWindow;
            return true;
        },
    },
    OptionSpec{
        .name = "--today",
        .value = OptionValue::Required,
        .valueName = "ДАТА",
        .help = "дата, которой считается «по н.в.» (по умолчанию сегодня)",
        .example = "--today 2026-12-12 (дата, которой считается «по н.в.»)",
        .apply = [](CommandLine& line, std::optional<std::string_view> value) {
            // Kept as text. It is read as a date only in main, once the locale's date format is
            // known, and a date that does not read is reported there.
            line.today = *value;
            return true;
        },
    },
    OptionSpec{
        .name = "--on",
        .value = OptionValue::Required,
        .valueName = "ДАТА",
        .help = "стаж на дату: периоды обрезаются этой датой, начатые\n"
                "после неё не учитываются; «по н.в.» — эта дата",
        .example = "--on 2026-12-12 (дата, на которую считается стаж)",
        .apply = [](CommandLine& line, std::optional<std::string_view> value) {
            // Also kept as text and read in main. There it also becomes the «по н.в.» date when
            // --today is absent.
            line.countOn = *value;
            return true;
        },
    },
    OptionSpec{
        .name = "--help",
        .shortName = 'h',
        .help = "показать эту справку",
        .apply = [](CommandLine& line, std::optional<std::string_view>) { return line.helpAsked = true; },
    },
    OptionSpec{
        .name = "--version",
        .help = "показать версию",
        .apply = [](CommandLine& line, std::optional<std::string_view>) { return line.versionAsked = true; },
    },
};

} // namespace

// The span views a static constexpr array, so it stays valid for the whole program and callers may
// keep it.
std::span<const OptionSpec> commandLineOptions()
{
    return kOptions;
}

} // namespace srokoved::cli
