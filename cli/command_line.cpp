/*
 * Turns the program's arguments into a CommandLine and chooses the action to run. Arguments
 * starting with '-' are looked up by long name (the value after '=' or in the next argument) or by
 * letter (bundled, with a value taking the rest of the bundle), and each option writes itself into
 * the CommandLine through its apply function. Everything else, everything after "--", and negative
 * numbers stay positional. Once all arguments are read, the help and version flags decide first;
 * otherwise the positionals decide between standard input, files and two dates. An unknown option
 * or a refused value ends parsing at once with a usage error. helpText and versionText build the
 * texts for the Help and Version actions, and the help lists the options from the same table
 * parsing uses.
 */
#include "command_line.h"

#include "command_line_options.h"
#include "report_quote.h"
#include "shared_messages.h"
#include "srokoved_version.h"

#include <algorithm>
#include <optional>

namespace srokoved::cli {

namespace {

// The name shown in usage errors, the help's usage lines and the version line.
constexpr std::string_view kProgram = "srokoved-cli";

// Keeps "-5", "-.5" and "-,5" positional, so a negative coefficient is not taken as an option
// bundle; a lone "-" is too short to match and is kept positional by the caller's size check
// instead.
bool looksLikeNumber(std::string_view argument)
{
    return argument.size() > 1 && argument[0] == '-' &&
           ((argument[1] >= '0' && argument[1] <= '9') || argument[1] == '.' || argument[1] == ',');
}

// Only the action and the message are set; every usage error ends with a line pointing to --help.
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
    // Characters allowed after the leading digit: digits and the separators of dates and decimal
    // numbers, so "01.09.2005", "2010-01-01", "1,5" and "43831" all match, while a name with any
    // letter does not.
    const auto datePlace = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '/' || c == '-' || c == ','; };
    const bool dateOrNumber = !argument.empty() && argument[0] >= '0' && argument[0] <= '9' &&
                              std::all_of(argument.begin(), argument.end(), datePlace);
    // meansUntilNow covers the words for "until now", which have no leading digit but still mark
    // the arguments as dates.
    return dateOrNumber || meansUntilNow(argument);
}

// Joined in the order the options were first given, for example "--total, --summary".
std::string optionNamesGiven(std::span<const OptionSpec* const> given)
{
    std::string names;
    for (const OptionSpec* option : given)
        names += (names.empty() ? "" : ", ") + std::string(option->name);
    return names;
}

// A linear search of the option table by full spelling, "--" included; nullptr when no option has
// that name.
const OptionSpec* optionNamed(std::string_view name)
{
    const auto options = commandLineOptions();
    const auto found = std::find_if(options.begin(), options.end(), [&](const OptionSpec& known) { return known.name == name; });
    return found == options.end() ? nullptr : &*found;
}

// Found by letter; nullptr when no option has that letter.
const OptionSpec* optionLettered(char letter)
{
    const auto options = commandLineOptions();
    const auto found = std::find_if(options.begin(), options.end(), [&](const OptionSpec& known) { return known.shortName == letter; });
    return found == options.end() ? nullptr : &*found;
}

// The options part of --help: the names, then the text from column 25 (on a
// line of its own when the names reach it).
std::string optionsHelp()
{
    // Zero-based, so the help text starts in the 25th column.
    constexpr std::size_t kTextColumn = 24;
    std::string text;
    for (const OptionSpec& option : commandLineOptions()) {
        std::string names = "  ";
        if (option.shortName != 0)
            names += std::string{'-', option.shortName} + ", ";
        names += option.name;
        if (!option.valueName.empty())
            names += (option.value == OptionValue::Optional ? "[=" : " ") + std::string(option.valueName) +
                     (option.value == OptionValue::Optional ? "]" : "");
        // Counts characters rather than bytes: UTF-8 continuation bytes (10xxxxxx) are skipped, so
        // a Cyrillic value name takes one column per letter, as on a terminal.
        const std::size_t width = static_cast<std::size_t>(
            std::count_if(names.begin(), names.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        text += names;
        // Names of 23 columns or more leave fewer than two spaces before the text, so the text
        // moves to the next line, indented; names of 22 columns get exactly two spaces.
        if (width + 2 > kTextColumn)
            text += "\n" + std::string(kTextColumn, ' ');
        else
            text += std::string(kTextColumn - width, ' ');
        std::string_view help = option.help;
        // Each newline in an option's help continues the text on a new line at the same column.
        for (auto lineEnd = help.find('\n'); lineEnd != std::string_view::npos; lineEnd = help.find('\n')) {
            text += std::string(help.substr(0, lineEnd)) + "\n" + std::string(kTextColumn, ' ');
            help.remove_prefix(lineEnd + 1);
        }
        text += std::string(help) + "\n";
    }
    return text;
}

// Records only table-only options, each once, so that parseCommandLine can refuse them beside
// dates and name them all in its message.
void noteTableOption(std::vector<const OptionSpec*>& given, const OptionSpec& option)
{
    if (option.tableOnly && std::find(given.begin(), given.end(), &option) == given.end())
        given.push_back(&option);
}

// Applies one option; value is what followed the name in the same argument
// ("--name=value", or the rest of a short bundle), next the argument after.
// Returns an error text, or empty.
std::string applyOption(CommandLine& line, const OptionSpec& option, std::string_view spelled,
                        std::optional<std::string_view> value, const char* const* next, std::size_t& consumed)
{
    // Only "--name=value" can reach here with a value for an option taking none; a short bundle
    // passes a value only to options that require one.
    if (option.value == OptionValue::None && value)
        return std::string(spelled) + " не принимает значения";
    // A missing required value is taken from the next argument whole, even when it starts with
    // '-'; consumed = 1 makes the caller skip that argument.
    if (option.value == OptionValue::Required && !value) {
        if (next == nullptr)
            return "после " + std::string(spelled) + " нужно значение, например: " + std::string(option.example);
        value = std::string_view(*next);
        consumed = 1;
    }
    if (!option.apply(line, value))
        return std::string(option.name) + ": значение " + quoteForReport(*value) + " не подходит; например: " +
               std::string(option.example);
    return {};
}

} // namespace

CommandLine parseCommandLine(std::span<const char* const> arguments)
{
    CommandLine line;
    std::vector<const OptionSpec*> tableOptions;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument(arguments[i]);
        const char* const* next = i + 1 < arguments.size() ? &arguments[i + 1] : nullptr;
        std::size_t consumed = 0;
        std::string error;
        // Positional: anything after "--", a lone "-" (standard input) or any one-character
        // argument, anything not starting with '-', and negative numbers.
        if (optionsEnded || argument.size() < 2 || argument[0] != '-' || looksLikeNumber(argument)) {
            line.positional.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument[1] == '-') {
            // "--name=value" splits at the first '=', so the value may itself hold '='; without
            // '=', the whole argument is the name and any value comes from the next argument.
            const auto equals = argument.find('=');
            const std::string_view name = argument.substr(0, equals);
            const OptionSpec* option = optionNamed(name);
            if (option == nullptr)
                return badUsage("неизвестный параметр " + quoteForReport(argument));
            const auto value = equals == std::string_view::npos ? std::nullopt
                                                                : std::optional(argument.substr(equals + 1));
            error = applyOption(line, *option, name, value, next, consumed);
            noteTableOption(tableOptions, *option);
        } else {
            // A bundle of short options: "-ih"; one that takes a value takes
            // the rest of the bundle, or the next argument.
            for (std::size_t letter = 1; letter < argument.size() && error.empty(); ++letter) {
                const OptionSpec* option = optionLettered(argument[letter]);
                const std::string spelled{'-', argument[letter]};
                if (option == nullptr)
                    return badUsage("неизвестный параметр " + quoteForReport(spelled) +
                                    (argument.size() > 2 ? " в " + quoteForReport(argument) : std::string()));
                std::optional<std::string_view> value;
                // A value-taking letter inside a bundle takes the rest: in "-xVALUE" the value is
                // "VALUE", and moving letter to the end stops the loop.
                if (option->value == OptionValue::Required && letter + 1 < argument.size()) {
                    value = argument.substr(letter + 1);
                    letter = argument.size();
                }
                error = applyOption(line, *option, spelled, value, next, consumed);
                noteTableOption(tableOptions, *option);
            }
        }
        if (!error.empty())
            return badUsage(error);
        // Skips the argument an option took as its value.
        i += consumed;
    }

    // One date-like positional is enough to read all the positionals as dates rather than file
    // names.
    const bool single = std::any_of(line.positional.begin(), line.positional.end(),
                                    hasDateShape);
    // Help wins over version, and both win over any positionals or table options; no positionals
    // means a table on standard input.
    if (line.helpAsked) {
        line.action = Action::Help;
    } else if (line.versionAsked) {
        line.action = Action::Version;
    } else if (line.positional.empty()) {
        line.action = Action::Batch;
    } else if (!single) {
        line.action = Action::Files;
    } else if (line.positional.size() == 1 || line.positional.size() > 3) {
        // One date alone, or more than three arguments, cannot be a period; the message suggests
        // "./" in case the first argument was meant as a file whose name looks like a date.
        return badUsage("нужны два или три аргумента (начальная дата, конечная дата, коэффициент), дано: " +
                        std::to_string(line.positional.size()) +
                        ". Файл, чьё имя похоже на дату, укажите с путём: ./" + std::string(line.positional[0]));
    } else if (!tableOptions.empty()) {
        // Table options mean nothing for a single period, so they are refused here and the first
        // one given is used in the example.
        return badUsage(optionNamesGiven(tableOptions) + " относится к таблицам (файлы или стандартный ввод) и не "
                        "сочетается с датами в аргументах; например: " + std::string(kProgram) + " " +
                        std::string(tableOptions.front()->name) + " ФАЙЛ.csv");
    } else {
        line.action = Action::Single;
    }
    return line;
}

// The date layout hint and the decimal separator come from the caller, so the help shows the forms
// the current locale accepts; the options part is built by optionsHelp from the same table the
// parser uses.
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
           "Файл может быть и книгой XLSX, ODS или XLS (вид файла определяется по\n"
           "содержимому): читается её первый лист, ячейки с форматом даты — даты; вывод —\n"
           "CSV в UTF-8 через «;».\n"
           "Таблица (CSV, как её сохраняет электронная таблица): поля через «;», табуляцию\n"
           "или «,» (разделитель — тот, что делит первые строки на одинаковое число полей),\n"
           "поля в кавычках, концы строк LF, CRLF или CR; UTF-8 с BOM или без, Windows-1251,\n"
           "если текст в целом не UTF-8 (файл — по всему содержимому, поток — по началу;\n"
           "строка с байтом не той кодировки не считается). Первая строка — заголовок,\n"
           "если в ней есть названия столбцов начала и конца (например,\n"
           "ФИО;Начало;Конец;Коэф.); столбцы ищутся по названию. Без заголовка столбцы\n"
           "находятся по содержимому первых 50 строк: начало и конец — первые два соседних\n"
           "столбца с датами, коэффициент — столбец после них с числами, но не номерами\n"
           "строк 1, 2, 3…; если это не НАЧАЛО;КОНЕЦ[;КОЭФФИЦИЕНТ], найденное называется\n"
           "один раз: «столбцы: начало — 4, конец — 5, коэффициент — нет».\n"
           "Каждая строка печатается на своём месте как есть, затем разделитель и срок;\n"
           "у строки с ошибкой поле срока пустое. Заголовок получает столбец «Стаж».\n"
           "Вывод — в кодировке, с BOM и концами строк входа (на терминал — в UTF-8).\n"
           "Запись длиннее 4 МиБ пропускается с сообщением. Пустые строки и строки,\n"
           "начинающиеся с «#», печатаются без изменений. Пустая ячейка ФИО продолжает\n"
           "сотрудника строкой выше. Сотрудник — табельный номер, если есть его столбец\n"
           "(ФИО тогда печатается рядом); если есть только ФИО, однофамильцы с одинаковыми\n"
           "ФИО считаются одним человеком.\n"
           "\n"
           "Даты: ГГГГ-ММ-ДД или " + messages::dateLayoutHint(dateFormat) + " (формат даты текущей локали; день и месяц\n"
           "можно без ведущего нуля), также со временем суток после даты (оно отбрасывается).\n"
           "Конец «н.в.», «по н.в.», «по наст. время», «наст. вр.» или «по настоящее время» —\n"
           "сегодня. Год из двух цифр — последний такой год не позже текущего: периоды\n"
           "работы в прошлом (01.09.98 — 1998, 01.09.25 — 2025); об этом говорится один раз\n"
           "на таблицу, а --two-digit-years=refuse такие даты не принимает.\n"
           "Число вместо даты (например, 43831) — номер дня из электронной таблицы: задайте\n"
           "ячейкам формат даты.\n"
           "Последний день: по умолчанию срок считается до конечной даты, не включая её\n"
           "(01.09.2005–31.08.2010 — 04л11м30д); с -i конечная дата — тоже день службы\n"
           "(05л00м00д), как считают стаж по трудовой книжке.\n"
           "Коэффициент: по умолчанию 1; десятичный разделитель «" + std::string(decimalSeparator) +
           "», другой из знаков «,» и «.» тоже принимается.\n"
           "Локаль берётся из LC_ALL, затем LC_TIME и LC_NUMERIC, затем LANG.\n"
           "\n"
           "Параметры:\n" +
           optionsHelp() +
           "\n"
           "Ошибки и предупреждения печатаются в поток ошибок с номером строки.\n"
           "Код возврата: 0 — всё посчитано, 1 — есть строки с ошибками (в том числе конечная\n"
           "дата раньше начальной), 2 — неверный вызов.\n";
}

// The program name and kVersion on one line, ending with a newline.
std::string versionText()
{
    return std::string(kProgram) + " " + std::string(kVersion) + "\n";
}

} // namespace srokoved::cli
