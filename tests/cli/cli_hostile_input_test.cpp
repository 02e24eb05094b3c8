// The batch form on input no spreadsheet would write: huge lines, bytes that
// are not text, odd line ends, a million lines. Every bad line is reported
// by its number, the good ones around it still come out, nothing hangs.

#include "cli_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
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
