#include "command_line.h"

#include "date_text.h"
#include "report_quote.h"
#include "shared_messages.h"
#include "srokoved_version.h"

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

} // namespace

CommandLine parseCommandLine(std::span<const char* const> arguments)
{
    CommandLine line;
    bool optionsEnded = false;
    bool help = false;
    bool version = false;
    for (const char* raw : arguments) {
        const std::string_view argument(raw);
        if (optionsEnded || argument.size() < 2 || argument[0] != '-' || looksLikeNumber(argument)) {
            line.positional.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--total") {
            line.withTotal = true;
        } else {
            return badUsage("неизвестный параметр " + quoteForReport(argument));
        }
    }

    if (help) {
        line.action = Action::Help;
    } else if (version) {
        line.action = Action::Version;
    } else if (line.positional.empty()) {
        line.action = Action::Batch;
    } else if (line.positional.size() == 1 || line.positional.size() > 3) {
        return badUsage("нужны два или три аргумента (начальная дата, конечная дата, коэффициент), дано: " +
                        std::to_string(line.positional.size()));
    } else if (line.withTotal) {
        return badUsage("--total считает сумму строк со стандартного ввода и не сочетается с датами в аргументах");
    } else {
        line.action = Action::Single;
    }
    return line;
}

std::string helpText(const DateFieldFormat& dateFormat, std::string_view decimalSeparator)
{
    const std::string program(kProgram);
    return "Использование:\n"
           "  " + program + " НАЧАЛО КОНЕЦ [КОЭФФИЦИЕНТ]\n"
           "  " + program + " [--total] < ФАЙЛ\n"
           "\n"
           "Считает срок между двумя датами в годах, месяцах и днях (занятый месяц\n"
           "считается за 30 дней) и печатает его в виде 01л02м15д. Коэффициент больше 1\n"
           "умножает срок.\n"
           "\n"
           "Без аргументов читает строки со стандартного ввода: НАЧАЛО;КОНЕЦ или\n"
           "НАЧАЛО;КОНЕЦ;КОЭФФИЦИЕНТ, поля через «;» или табуляцию, пробелы вокруг полей\n"
           "допустимы. Каждая строка печатается как есть, затем тот же разделитель и срок.\n"
           "Пустые строки и строки, начинающиеся с «#», печатаются без изменений.\n"
           "\n"
           "Даты: ГГГГ-ММ-ДД или " + messages::dateLayoutHint(dateFormat) + " (формат даты текущей локали).\n"
           "Коэффициент: по умолчанию 1; десятичный разделитель «" + std::string(decimalSeparator) +
           "», точка тоже принимается.\n"
           "Локаль берётся из LC_ALL, затем LC_TIME и LC_NUMERIC, затем LANG.\n"
           "\n"
           "Параметры:\n"
           "  --total    после строк напечатать строку «Итого» с суммой сроков\n"
           "  --help     показать эту справку\n"
           "  --version  показать версию\n"
           "\n"
           "Ошибки и предупреждения печатаются в поток ошибок с номером строки.\n"
           "Код возврата: 0 — всё посчитано, 1 — есть строки с ошибками, 2 — неверный вызов.\n";
}

std::string versionText()
{
    return std::string(kProgram) + " " + std::string(kVersion) + "\n";
}

} // namespace srokoved::cli
