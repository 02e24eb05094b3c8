#include "command_line.h"

#include "case_folding.h"
#include "report_quote.h"
#include "shared_messages.h"
#include "srokoved_version.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace srokoved::cli {

namespace {

constexpr std::string_view kProgram = "srokoved-cli";

bool looksLikeNumber(std::string_view argument)
{
    return argument.size() > 1 && argument[0] == '-' &&
           ((argument[1] >= '0' && argument[1] <= '9') || argument[1] == '.' || argument[1] == ',');
}

CommandLine badUsage(std::string message)
{
    CommandLine line;
    line.action = Action::BadUsage;
    line.usageError = std::move(message) + "\nПодробнее: " + std::string(kProgram) + " --help";
    return line;
}

// A date in any locale's form, a number, or «н.в.»: digits first, then
// only digits and the punctuation dates and numbers are written with. A
// path such as "./2010-01-01" starts otherwise.
bool hasDateShape(std::string_view argument)
{
    const auto datePlace = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '/' || c == '-' || c == ','; };
    const bool dateOrNumber = !argument.empty() && argument[0] >= '0' && argument[0] <= '9' &&
                              std::all_of(argument.begin(), argument.end(), datePlace);
    return dateOrNumber || meansUntilNow(argument);
}

std::optional<char> delimiterNamed(std::string_view name)
{
    const std::string folded = lowerCaseRussian(name);
    if (folded == ";" || folded == "semicolon")
        return ';';
    if (folded == "," || folded == "comma")
        return ',';
    if (folded == "\t" || folded == "tab" || folded == "\\t")
        return '\t';
    return std::nullopt;
}

std::optional<TextEncoding> encodingNamed(std::string_view name)
{
    const std::string folded = lowerCaseRussian(name);
    if (folded == "utf-8" || folded == "utf8")
        return TextEncoding::Utf8;
    if (folded == "cp1251" || folded == "windows-1251" || folded == "1251")
        return TextEncoding::Windows1251;
    return std::nullopt;
}

std::optional<ColumnRole> roleNamed(std::string_view name)
{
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
    while (true) {
        const auto comma = choicesText.find(',');
        const std::string_view item = choicesText.substr(0, comma);
        const auto equals = item.find('=');
        if (equals == std::string_view::npos)
            return false;
        const auto role = roleNamed(item.substr(0, equals));
        const std::string_view column = item.substr(equals + 1);
        if (!role || column.empty())
            return false;
        ColumnChoice choice{*role, std::string(column)};
        if (choosesByNumber(choice) && resolveColumns(std::span(&choice, 1), {}, {}).fault != ColumnChoiceFault::None)
            return false;
        choices.push_back(std::move(choice));
        if (comma == std::string_view::npos)
            return true;
        choicesText.remove_prefix(comma + 1);
    }
}

// An option that takes a value: "--name value" or "--name=value".
struct ValueOption {
    std::string_view name;
    std::string_view hint;  // what to type, for the usage error
};

constexpr std::array<ValueOption, 4> kValueOptions{{
    {"--delimiter", "--delimiter ';' (или ',' или tab)"},
    {"--encoding", "--encoding utf-8 (или cp1251)"},
    {"--columns", "--columns person=ФИО,start=2,end=3,coef=Коэф. (роли: person, start, end, coef; столбец — номер "
                  "или название из первой строки)"},
    {"--today", "--today 2026-12-12 (дата, которой считается «по н.в.»)"},
}};

bool applyValue(CommandLine& line, std::string_view name, std::string_view value)
{
    if (name == "--delimiter")
        return (line.table.delimiter = delimiterNamed(value)).has_value();
    if (name == "--encoding")
        return (line.table.encoding = encodingNamed(value)).has_value();
    if (name == "--columns")
        return readColumnChoices(value, line.table.columns);
    line.today = value;
    return true;
}

bool usesTable(const CommandLine& line)
{
    const TableOptions& table = line.table;
    return table.withTotal || table.summary || table.mergeOverlaps || table.delimiter || table.encoding ||
           !table.columns.empty();
}

std::string tableOptionsNamed(const CommandLine& line)
{
    std::string names;
    const auto add = [&](bool given, std::string_view name) {
        if (given)
            names += (names.empty() ? "" : ", ") + std::string(name);
    };
    add(line.table.withTotal, "--total");
    add(line.table.summary, "--summary");
    add(line.table.mergeOverlaps, "--merge-overlaps");
    add(line.table.delimiter.has_value(), "--delimiter");
    add(line.table.encoding.has_value(), "--encoding");
    add(!line.table.columns.empty(), "--columns");
    return names;
}

} // namespace

CommandLine parseCommandLine(std::span<const char* const> arguments)
{
    CommandLine line;
    bool optionsEnded = false;
    bool help = false;
    bool version = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument(arguments[i]);
        if (optionsEnded || argument.size() < 2 || argument[0] != '-' || looksLikeNumber(argument)) {
            line.positional.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--total") {
            line.table.withTotal = true;
        } else if (argument == "--summary") {
            line.table.summary = true;
        } else if (argument == "--merge-overlaps") {
            line.table.mergeOverlaps = true;
        } else if (argument == "--inclusive" || argument == "-i") {
            line.lastDayIncluded = true;
        } else if (argument == "--two-digit-years") {
            line.windowTwoDigitYears = true;
        } else {
            const std::string_view name = argument.substr(0, argument.find('='));
            const auto option = std::find_if(kValueOptions.begin(), kValueOptions.end(),
                                             [&](const ValueOption& known) { return known.name == name; });
            if (option == kValueOptions.end())
                return badUsage("неизвестный параметр " + quoteForReport(argument));
            const bool inline_ = name.size() < argument.size();
            if (!inline_ && i + 1 == arguments.size())
                return badUsage("после " + std::string(name) + " нужно значение, например: " + std::string(option->hint));
            const std::string_view value = inline_ ? argument.substr(name.size() + 1) : std::string_view(arguments[++i]);
            if (!applyValue(line, name, value))
                return badUsage(std::string(name) + ": значение " + quoteForReport(value) +
                                " не подходит; например: " + std::string(option->hint));
        }
    }

    const bool single = std::any_of(line.positional.begin(), line.positional.end(),
                                    hasDateShape);
    if (help) {
        line.action = Action::Help;
    } else if (version) {
        line.action = Action::Version;
    } else if (line.positional.empty()) {
        line.action = Action::Batch;
    } else if (!single) {
        line.action = Action::Files;
    } else if (line.positional.size() == 1 || line.positional.size() > 3) {
        return badUsage("нужны два или три аргумента (начальная дата, конечная дата, коэффициент), дано: " +
                        std::to_string(line.positional.size()) +
                        ". Файл, чьё имя похоже на дату, укажите с путём: ./" + std::string(line.positional[0]));
    } else if (usesTable(line)) {
        return badUsage(tableOptionsNamed(line) + " относится к таблицам (файлы или стандартный ввод) и не "
                        "сочетается с датами в аргументах; например: " + std::string(kProgram) + " " +
                        tableOptionsNamed(line).substr(0, tableOptionsNamed(line).find(',')) + " ФАЙЛ.csv");
    } else {
        line.action = Action::Single;
    }
    return line;
}

std::string helpText(const DateFieldFormat& dateFormat, std::string_view decimalSeparator)
{
    const std::string program(kProgram);
    return "Использование:\n"
           "  " + program + " [-i] НАЧАЛО КОНЕЦ [КОЭФФИЦИЕНТ]\n"
           "  " + program + " [ПАРАМЕТРЫ] ФАЙЛ...      (« - » — стандартный ввод)\n"
           "  " + program + " [ПАРАМЕТРЫ] < ФАЙЛ\n"
           "\n"
           "Считает срок между двумя датами в годах, месяцах и днях (занятый месяц\n"
           "считается за 30 дней) и печатает его в виде 01л02м15д. Коэффициент больше 1\n"
           "умножает срок; коэффициент 1 и меньше не учитывается.\n"
           "\n"
           "Аргументы — даты, если хоть один из них похож на дату (или на число);\n"
           "иначе это имена файлов. Файл, чьё имя похоже на дату, укажите с путём: ./2010-01-01.\n"
           "Каждый файл — отдельная таблица со своими итогами; в сообщениях перед номером\n"
           "строки стоит имя файла.\n"
           "\n"
           "Таблица (CSV, как её сохраняет электронная таблица): поля через «;», табуляцию\n"
           "или «,» (разделитель берётся из первой строки), поля в кавычках, UTF-8 с BOM или\n"
           "без, Windows-1251 (если текст не UTF-8). Первая строка — заголовок, если в ней\n"
           "есть названия столбцов начала и конца (например, ФИО;Начало;Конец;Коэф.);\n"
           "столбцы ищутся по названию. Без заголовка строки — НАЧАЛО;КОНЕЦ[;КОЭФФИЦИЕНТ].\n"
           "Каждая строка печатается на своём месте как есть, затем разделитель и срок;\n"
           "у строки с ошибкой поле срока пустое. Заголовок получает столбец «Стаж».\n"
           "Вывод — в кодировке, с BOM и концами строк входа. Пустые строки и строки,\n"
           "начинающиеся с «#», печатаются без изменений. Пустая ячейка ФИО продолжает\n"
           "сотрудника строкой выше.\n"
           "\n"
           "Даты: ГГГГ-ММ-ДД или " + messages::dateLayoutHint(dateFormat) + " (формат даты текущей локали; день и месяц\n"
           "можно без ведущего нуля). Конец «н.в.», «по н.в.» или «по настоящее время» —\n"
           "сегодня. Год из двух цифр не принимается: он неоднозначен (63 — это 1963 или\n"
           "2063?); покажите в таблице годы четырьмя цифрами или добавьте --two-digit-years.\n"
           "Число вместо даты (например, 43831) — номер дня из электронной таблицы: задайте\n"
           "ячейкам формат даты.\n"
           "Последний день: по умолчанию срок считается до конечной даты, не включая её\n"
           "(01.09.2005–31.08.2010 — 04л11м30д); с -i конечная дата — тоже день службы\n"
           "(05л00м00д), как считают стаж по трудовой книжке.\n"
           "Коэффициент: по умолчанию 1; десятичный разделитель «" + std::string(decimalSeparator) +
           "», точка тоже принимается.\n"
           "Локаль берётся из LC_ALL, затем LC_TIME и LC_NUMERIC, затем LANG.\n"
           "\n"
           "Параметры:\n"
           "  -i, --inclusive       последний день каждого периода тоже считается\n"
           "  --total               после строк — итог: по строке «Итого» на каждого\n"
           "                        сотрудника (если есть столбец ФИО) или одна строка «Итого»\n"
           "  --summary             вместо строк — сводка: сотрудник, число учтённых периодов,\n"
           "                        стаж, дней в пересечениях периодов\n"
           "  --merge-overlaps      дни, в которые периоды одного сотрудника пересекаются,\n"
           "                        считаются один раз (с наибольшим коэффициентом); без этого\n"
           "                        каждое пересечение — предупреждение с номерами строк\n"
           "  --delimiter Р         разделитель полей: ';', ',' или tab (иначе — по первой строке)\n"
           "  --encoding К          кодировка: utf-8 или cp1251 (иначе — определяется)\n"
           "  --columns РОЛЬ=СТОЛБЕЦ[,...]\n"
           "                        какие столбцы читать: роли person, start, end, coef;\n"
           "                        столбец — номер с 1 или название из заголовка;\n"
           "                        например --columns person=ФИО,start=3,end=4\n"
           "  --two-digit-years     читать год из двух цифр, как поле даты в окне: в столетии,\n"
           "                        начинающемся за 60 лет до текущего года\n"
           "  --today ДАТА          дата, которой считается «по н.в.» (по умолчанию сегодня)\n"
           "  --help                показать эту справку\n"
           "  --version             показать версию\n"
           "\n"
           "Ошибки и предупреждения печатаются в поток ошибок с номером строки.\n"
           "Код возврата: 0 — всё посчитано, 1 — есть строки с ошибками (в том числе год из\n"
           "двух цифр и конечная дата раньше начальной), 2 — неверный вызов.\n";
}

std::string versionText()
{
    return std::string(kProgram) + " " + std::string(kVersion) + "\n";
}

} // namespace srokoved::cli
