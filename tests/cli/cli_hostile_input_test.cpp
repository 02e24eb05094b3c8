// The batch form on input no spreadsheet would write: huge lines, bytes that
// are not text, odd line ends, a million lines. Every bad line is reported
// by its number, the good ones around it still come out, nothing hangs.

#include "cli_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

const std::vector<std::string> kRussian{"LC_ALL=ru_RU.UTF-8"};
const std::string kGoodLine = "2010-01-15;2010-03-20";
const std::string kGoodPrinted = "2010-01-15;2010-03-20;00л02м05д\n";
constexpr std::size_t kRecordLimit = 4 * 1024 * 1024;

std::string between(const std::string& bad)
{
    return kGoodLine + "\n" + bad + "\n" + kGoodLine + "\n";
}

TEST(HostileInput, LineOfMegabytesIsReportedAndTheRunGoesOn)
{
    const CliRun run = runCli({}, between(std::string(5 * 1024 * 1024, 'x')), kRussian);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, kGoodPrinted + kGoodPrinted);
    EXPECT_EQ(run.err, "строка 2: запись длиной 5242880 байт длиннее 4194304 байт и пропущена\n");
}

// A good row padded with blanks to a given length, so it is computed
// whenever it is kept at all.
std::string paddedRow(std::size_t length)
{
    return kGoodLine + std::string(length - kGoodLine.size(), ' ');
}

struct LimitCase {
    std::string name;
    std::string line;  // with its line end, if any
    bool kept;
};

// Test names in listings by the case name, not a dump of its bytes.
void PrintTo(const LimitCase& c, std::ostream* os)
{
    *os << c.name;
}

class LineLimit : public testing::TestWithParam<LimitCase> {};

// A record longer than the block read at once is still read whole, up to
// the limit on its length without its line end; the limit holds wherever
// the record stands, the last one without a line end included.
TEST_P(LineLimit, LongestLineIsKeptOneByteMoreIsNot)
{
    const LimitCase& c = GetParam();
    const CliRun run = runCli({}, kGoodLine + "\n" + c.line, kRussian);
    if (c.kept) {
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2);
        EXPECT_EQ(run.out.substr(run.out.size() - 14), ";00л02м05д\n");
    } else {
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, kGoodPrinted);
        EXPECT_EQ(run.err, "строка 2: запись длиной " + std::to_string(kRecordLimit + 1) +
                               " байт длиннее 4194304 байт и пропущена\n");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, LineLimit,
    testing::Values(LimitCase{"LongerThanTheBlock", paddedRow(300 * 1024) + "\n", true},
                    LimitCase{"AtTheLimit", paddedRow(kRecordLimit) + "\n", true},
                    LimitCase{"OverTheLimit", paddedRow(kRecordLimit + 1) + "\n", false},
                    LimitCase{"CrLfNotCounted", paddedRow(kRecordLimit) + "\r\n", true},
                    LimitCase{"CrNotCounted", paddedRow(kRecordLimit) + "\r", true},
                    LimitCase{"OverTheLimitWithCrLf", paddedRow(kRecordLimit + 1) + "\r\n", false},
                    LimitCase{"LastAtTheLimitWithoutLineEnd", paddedRow(kRecordLimit), true},
                    LimitCase{"LastOverTheLimitWithoutLineEnd", paddedRow(kRecordLimit + 1), false}),
    [](const testing::TestParamInfo<LimitCase>& info) { return info.param.name; });

struct BytesCase {
    std::string name;
    std::string line;
    std::string report;  // after "строка 2: "
};

void PrintTo(const BytesCase& c, std::ostream* os)
{
    *os << c.name;
}

class BytesInALine : public testing::TestWithParam<BytesCase> {};

// Whatever the bytes, the report is readable UTF-8 on one line: bytes that
// are no text, and control characters, appear as \xNN; the line itself
// comes back as it was (less the CR of its line end). The input is taken
// as UTF-8 whatever it holds, as it would otherwise be read as Windows-1251.
TEST_P(BytesInALine, AreReportedReadablyByLineNumber)
{
    const BytesCase& c = GetParam();
    const CliRun run = runCli({"--encoding", "utf-8"}, between(c.line), kRussian);
    const std::string kept = c.line.ends_with('\r') ? c.line.substr(0, c.line.size() - 1) : c.line;
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, kGoodPrinted + kept + ";\n" + kGoodPrinted);
    EXPECT_EQ(run.err, "строка 2: " + c.report + "\n");
}

const std::string kExpected = " не читается; ожидается ГГГГ-ММ-ДД или ДД.ММ.ГГГГ";

INSTANTIATE_TEST_SUITE_P(
    Lines, BytesInALine,
    testing::Values(
        BytesCase{"NotUtf8", "\xff\xfe;2010-03-20", "начальная дата «\\xFF\\xFE»" + kExpected},
        BytesCase{"CutUtf8", "2010-01-15;2010-03-2\xd0", "конечная дата «2010-03-2\\xD0»" + kExpected},
        BytesCase{"NulInADate", "2010-01-15\0;2010-03-20"s, "начальная дата «2010-01-15\\x00»" + kExpected},
        BytesCase{"NulInTheCoefficient", "2010-01-15;2010-03-20;1\0"s,
                  "коэффициент «1\\x00» не является числом"},
        BytesCase{"BellAndBackspace", "\a\b;2010-03-20", "начальная дата «\\x07\\x08»" + kExpected},
        BytesCase{"TerminalColour", "\x1b[31m;2010-03-20", "начальная дата «\\x1B[31m»" + kExpected},
        BytesCase{"LongField", std::string(100000, '7') + ";2010-03-20",
                  "начальная дата «" + std::string(60, '7') + "…»" + kExpected}),
    [](const testing::TestParamInfo<BytesCase>& info) { return info.param.name; });

// Every kind of line end reads; the output keeps the first line's.
TEST(HostileInput, LineEndsOfEveryKind)
{
    const std::string input = kGoodLine + "\r\n" + "\r\n" + kGoodLine + "\n\n" + kGoodLine;
    const CliRun crlf = runCli({}, input, kRussian);
    EXPECT_EQ(crlf.status, 0);
    const std::string printedCrLf = kGoodLine + ";00л02м05д\r\n";
    EXPECT_EQ(crlf.out, printedCrLf + "\r\n" + printedCrLf + "\r\n" + printedCrLf);
    EXPECT_EQ(crlf.err, "");

    const CliRun lf = runCli({}, kGoodLine + "\n\r\n" + kGoodLine + "\r\n", kRussian);
    EXPECT_EQ(lf.out, kGoodPrinted + "\n" + kGoodPrinted);

    // Old spreadsheet programs end lines with CR alone: each is a row.
    const CliRun cr = runCli({}, kGoodLine + "\r" + kGoodLine + "\r\r" + kGoodLine + "\r", kRussian);
    EXPECT_EQ(cr.status, 0);
    const std::string printedCr = kGoodLine + ";00л02м05д\r";
    EXPECT_EQ(cr.out, printedCr + printedCr + "\r" + printedCr);
    EXPECT_EQ(cr.err, "");
}

struct NotTextCase {
    std::string name;
    std::string input;
    std::string message;  // after "стандартный ввод: "
};

void PrintTo(const NotTextCase& c, std::ostream* os)
{
    *os << c.name;
}

class NotText : public testing::TestWithParam<NotTextCase> {};

// What is plainly no table's text is refused with one message that says
// what it looks like; none of it is echoed.
TEST_P(NotText, IsRefusedWithOneMessage)
{
    const NotTextCase& c = GetParam();
    const CliRun run = runCli({"--total"}, c.input, kRussian);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "стандартный ввод: " + c.message + "\n");
}

const std::string kNotATable = ", а не таблица; нужен CSV, XLSX, ODS или XLS";

std::string nulLines(int count)
{
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += "\x01\x00\x7F\xFE"s + "2010-01-15\n";
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, NotText,
    testing::Values(
        NotTextCase{"Workbook", "PK\x03\x04\x14\x00\x06\x00\x08\x00\x00\x00!\x00[Content_Types].xml"s,
                    "это ZIP-архив" + kNotATable},
        NotTextCase{"OldWorkbook", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\x00\x00\x00\x00"s,
                    "это составной документ OLE" + kNotATable},
        NotTextCase{"Pdf", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj\n", "это PDF-документ" + kNotATable},
        NotTextCase{"Utf16Text", "\xFF\xFE\x32\x00\x30\x00\x31\x00\x30\x00\x0A\x00"s,
                    "это текст в кодировке UTF-16" + kNotATable},
        NotTextCase{"NulBytesInMostLines", nulLines(5), "это двоичные данные" + kNotATable}),
    [](const testing::TestParamInfo<NotTextCase>& info) { return info.param.name; });

// A file is read in one encoding from its first line to its last: the
// Windows-1251 rows after hundreds of kilobytes of ASCII make the whole
// output Windows-1251, not a mix of two encodings.
TEST(HostileInput, AFileIsDecidedOnAllItsBytes)
{
    const std::string asciiRow = "2010-01-15;2010-03-20;Ivanov";
    const std::string cyrillicRow = "2010-01-15;2010-03-20;\xC8\xE2\xE0\xED\xEE\xE2";  // «Иванов»
    const std::string period1251 = ";00\xEB" "02\xEC" "05\xE4";
    std::string input = "From;To;Note\n";
    std::string expected = "From;To;Note;\xD1\xF2\xE0\xE6\n";  // «Стаж»
    for (int i = 0; i < 13000; ++i) {
        input += asciiRow + "\n";
        expected += asciiRow + period1251 + "\n";
    }
    input += cyrillicRow + "\n";
    expected += cyrillicRow + period1251 + "\n";

    const CliRun run = runCli({}, input, kRussian);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(run.out == expected) << run.out.substr(run.out.size() - 100);
}

#ifndef _WIN32
// A pipe cannot be read twice: its encoding is that of its first block, and
// a later row that contradicts it fails, naming the option that helps.
TEST(HostileInput, APipeIsDecidedOnItsFirstBlock)
{
    std::string input;
    for (int i = 0; i < 13000; ++i)
        input += kGoodLine + "\n";
    input += "\xC8\xE2;2010-03-20\n" + kGoodLine + "\n";
    char folder[] = "/tmp/srokoved-fifo-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string fifo = std::string(folder) + "/input";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::thread writer([&] {
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        for (std::size_t written = 0; fd >= 0 && written < input.size();) {
            const ssize_t put = ::write(fd, input.data() + written, input.size() - written);
            if (put <= 0)
                break;
            written += static_cast<std::size_t>(put);
        }
        ::close(fd);
    });
    const CliRun run = runCli({fifo}, "", kRussian);
    writer.join();
    ::unlink(fifo.c_str());
    ::rmdir(folder);

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, fifo + ": строка 13001: байт 0xC8 в начале строки не является частью текста UTF-8, а начало "
                              "ввода было в UTF-8; строка оставлена без расчёта (если таблица в Windows-1251, "
                              "укажите --encoding cp1251)\n");
    EXPECT_TRUE(run.out.ends_with("\xC8\xE2;2010-03-20;\n" + kGoodPrinted)) << run.out.substr(run.out.size() - 80);
}
#endif

// Every line comes back once, in order, and the bad ones are named by their
// numbers far into the run; the count would show a line lost or doubled at a
// block boundary.
TEST(HostileInput, MillionLinesComeBackOneForOne)
{
    constexpr std::size_t kLines = 1000000;
    constexpr std::size_t kBadEvery = 250000;
    std::string input;
    input.reserve(kLines * (kGoodLine.size() + 1));
    std::string expectedErr;
    for (std::size_t i = 1; i <= kLines; ++i) {
        if (i % kBadEvery == 0) {
            input += "x;y\n";
            expectedErr += "строка " + std::to_string(i) + ": начальная дата «x»" + kExpected + "\n" +
                           "строка " + std::to_string(i) + ": конечная дата «y»" + kExpected + "\n";
        } else {
            input += kGoodLine + "\n";
        }
    }

    const CliRun run = runCli({}, input, kRussian);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(static_cast<std::size_t>(std::count(run.out.begin(), run.out.end(), '\n')), kLines);
    EXPECT_EQ(run.out.substr(0, kGoodPrinted.size()), kGoodPrinted);
    EXPECT_EQ(run.err, expectedErr);
}

} // namespace
