/*
 * Checks how a sheet of results is turned into a spreadsheet row, clipboard text and HTML, and a
 * results file, and how that file is read back. Most tests start from the same three accepted
 * exercises and the same fixed time, so their expected strings depend on those figures. The cell
 * tests cover what keeps text from becoming a formula or splitting a cell. The file tests write a
 * file and read it, then damage a good one in a dozen ways and expect a particular reason for
 * each.
 */
#include "rules/ResultRows.h"
#include "support/ExerciseTables.h"

#include <gtest/gtest.h>

namespace sonorix {
namespace {

// The single-digit minute shows the padding: 14 and 5 must come out as 14:05.
const SheetTime Afternoon{2026, 12, 21, 14, 5};

// The figures are right answers, items and seconds. Together they give 16 right in 3 exercises and
// 205 + 42 + 90000 = 90247 seconds, which is 25:04:07. Changing any of them means changing the
// expected rows and the replacements in the damage cases.
Results acceptedThree()
{
    Results results = test::quizResults();
    results.recordFirst(1, ResultFigures{5, 7, 205});
    results.recordFirst(3, ResultFigures{11, 12, 42});
    results.recordFirst(12, ResultFigures{0, 24, 25 * 3600});
    return results;
}

TEST(ResultRow, NumbersAndTimesInCellsOfTheirOwn)
{
    // The name ends in a space on purpose, and the row must have it without.
    const ResultSheet sheet{"Иванова Мария ", Afternoon, acceptedThree(), DurationFormat{".", true}};
    const Cells row = resultRow(sheet);
    const Cells header = resultRowHeader();
    ASSERT_EQ(row.size(), header.size());
    // Two cells for name and time, three for each of 12 exercises and four totals make 42.
    // Exercise n starts at cell 2 + 3(n - 1), so exercise 3 is at 8 and exercise 12 at 35.
    ASSERT_EQ(row.size(), 42u);
    EXPECT_EQ(row[0], "Иванова Мария");
    EXPECT_EQ(row[1], "2026-12-21 14:05");
    // The pupil's locale writes "00.03.25"; a spreadsheet reads a time only with colons.
    EXPECT_EQ(Cells(row.begin() + 2, row.begin() + 5), (Cells{"5", "7", "0:03:25"}));
    // Exercise 2 was not accepted and leaves its cells empty, unlike exercise 12, whose zero right
    // answers are written as 0.
    EXPECT_EQ(Cells(row.begin() + 5, row.begin() + 8), (Cells{"", "", ""}));
    EXPECT_EQ(Cells(row.begin() + 8, row.begin() + 11), (Cells{"11", "12", "0:00:42"}));
    EXPECT_EQ(Cells(row.begin() + 35, row.begin() + 38), (Cells{"0", "24", "25:00:00"}));
    // Hours run past 24 instead of wrapping into days. The 135 covers more than the accepted
    // exercises, which have only 43 items between them.
    EXPECT_EQ(Cells(row.end() - 4, row.end()), (Cells{"16", "135", "3", "25:04:07"}));
    EXPECT_EQ(header[2], "1 верно");
    EXPECT_EQ(header[37], "12 время");
    EXPECT_EQ(header[41], "Общее время");
}

struct InertCase {
    const char* cell;
    const char* inert;
};

// A cell quoted, its tabs and line breaks written out, so the case reads in the test list.
std::string quoted(const char* text)
{
    std::string shown = "\"";
    for (const char* c = text; *c; ++c) {
        switch (*c) {
        case '\t': shown += "\\t"; break;
        case '\n': shown += "\\n"; break;
        case '\r': shown += "\\r"; break;
        case '"': shown += "\\\""; break;
        default: shown += *c;
        }
    }
    return shown + '"';
}

void PrintTo(const InertCase& c, std::ostream* os) { *os << quoted(c.cell) << " kept as " << quoted(c.inert); }

class InertCells : public ::testing::TestWithParam<InertCase> {};

TEST_P(InertCells, NeverBeginAFormula) { EXPECT_EQ(inertCell(GetParam().cell), GetParam().inert); }

// An apostrophe goes in front of a leading =, +, - or @. Tabs and line breaks become spaces first,
// so "\t=1" begins with a space and needs no apostrophe. Times, plain numbers and the empty cell
// stay as they are.
INSTANTIATE_TEST_SUITE_P(Spreadsheets, InertCells,
                         ::testing::Values(InertCase{"=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")"},
                                           InertCase{"+7 999", "'+7 999"}, InertCase{"-2+3", "'-2+3"},
                                           InertCase{"@SUM(A1)", "'@SUM(A1)"}, InertCase{"a\tb\nc\rd", "a b c d"},
                                           InertCase{"\t=1", " =1"}, InertCase{"Анна", "Анна"},
                                           InertCase{"0:03:25", "0:03:25"}, InertCase{"12", "12"}, InertCase{"", ""}));

TEST(ResultRow, LinesQuoteWhatWouldSplitACell)
{
    // Only cells holding a comma or a quote are quoted, with quotes inside doubled: a"b becomes
    // "a""b". The formula guard applies here as well, and the line ends in CR LF, whereas the
    // tab-separated one ends in LF.
    EXPECT_EQ(commaSeparatedLine({"Фамилия, имя", "a\"b", "=1", "5"}), "\"Фамилия, имя\",\"a\"\"b\",'=1,5\r\n");
    EXPECT_EQ(tabSeparatedLine({"a\tb", "\"q\"", "-1"}), "a b\t\"\"\"q\"\"\"\t'-1\n");
}

TEST(ResultRow, TheClipboardHasTheSheetThenTheRow)
{
    const ResultSheet sheet{"Иванова Мария", Afternoon, acceptedThree(), DurationFormat{}};
    const std::string plain = clipboardText(sheet, false);
    // The two tabs at the end are the start of exercise 2's empty cells.
    EXPECT_TRUE(plain.starts_with(sheetText(sheet) + "\n" + "Иванова Мария\t2026-12-21 14:05\t5\t7\t0:03:25\t\t"))
        << plain;
    EXPECT_EQ(clipboardText(sheet, true),
              sheetText(sheet) + "\n" + tabSeparatedLine(resultRowHeader()) + tabSeparatedLine(resultRow(sheet)));
    const std::string html = clipboardHtml(sheet, true);
    EXPECT_NE(html.find("<th>Фамилия, имя</th><th>Дата и время</th>"), std::string::npos);
    EXPECT_NE(html.find("<td>Иванова Мария</td><td>2026-12-21 14:05</td><td>5</td><td>7</td><td>0:03:25</td>"),
              std::string::npos);
    EXPECT_EQ(clipboardHtml(sheet, false).find("<th>Фамилия, имя</th>"), std::string::npos);
}

TEST(ResultsFile, ReadsBackWhatItWrote)
{
    const ResultSheet sheet{"Д’Артаньян-Петрова И. И.", Afternoon, acceptedThree(), DurationFormat{}};
    const std::string file = resultsFile(sheet);
    // The file starts with the UTF-8 byte order mark, and the first heading is quoted because it
    // contains a comma.
    EXPECT_TRUE(file.starts_with("\xEF\xBB\xBF\"Фамилия, имя\",Дата и время,1 верно,"));
    const auto read = readResultsFile(file, itemTotals());
    // The result holds either a row or the reason as text. The message after << is evaluated only
    // on failure, when the text is what is held; otherwise std::get would throw.
    ASSERT_TRUE(std::holds_alternative<PupilRow>(read)) << std::get<std::string>(read);
    const PupilRow& row = std::get<PupilRow>(read);
    EXPECT_EQ(row.pupilName, "Д’Артаньян-Петрова И. И.");
    EXPECT_EQ(row.dateTime, "2026-12-21 14:05");
    for (int n = 1; n <= ExerciseCount; ++n)
        EXPECT_EQ(row.results[n], sheet.results[n]) << n;
    // The class table's export is the same format, row after row.
    EXPECT_EQ(classFile({row}), file);
    // A sheet with no name and nothing accepted must still give a file that can be read.
    const ResultSheet noName{"", Afternoon, test::quizResults(), DurationFormat{}};
    ASSERT_TRUE(std::holds_alternative<PupilRow>(readResultsFile(resultsFile(noName), itemTotals())));
}

struct DamageCase {
    const char* what;
    // A std::string, since the binary case contains zero bytes and passes its length of 10
    // explicitly to keep them.
    std::string content;
    const char* reason;
};

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // Changes the first match only. If the text is not found, replace throws std::out_of_range, so
    // a case cannot quietly test an undamaged file after the row format changes.
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(ResultsFile, AForeignOrDamagedFileSaysWhy)
{
    const std::string good = resultsFile(ResultSheet{"Иванова Мария", Afternoon, acceptedThree(), DurationFormat{}});
    // The 2 takes in the CR LF, so a row can be appended directly.
    const std::string header = good.substr(0, good.find("\r\n") + 2);
    // Cutting 20 characters removes exactly ",16,135,3,25:04:07" and the line end, leaving a row
    // without its totals. In the last case the exercises still add up to 16, so a total of 99
    // gives the edit away.
    const DamageCase cases[] = {
        {"empty", "", "не файл результатов"},
        {"another CSV", "a,b,c\r\n1,2,3\r\n", "не файл результатов"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "не файл результатов"},
        {"header only", header, "повреждён: нет строки с результатами"},
        {"cut inside the row", good.substr(0, good.size() - 20), "повреждён: неполная строка"},
        {"cut inside a quoted cell", header + "\"Иван", "не файл результатов"},
        {"the class table's export", good + good.substr(header.size()), "сводная таблица, а не файл одного ученика"},
        {"more right than asked", replaced(good, ",5,7,0:03:25,", ",8,7,0:03:25,"), "повреждён: упражнение 1"},
        {"another item total", replaced(good, ",5,7,0:03:25,", ",5,8,0:03:25,"), "повреждён: упражнение 1"},
        {"not a time", replaced(good, ",5,7,0:03:25,", ",5,7,3 мин,"), "повреждён: упражнение 1"},
        {"a negative count", replaced(good, ",11,12,0:00:42,", ",-1,12,0:00:42,"), "повреждён: упражнение 3"},
        {"totals edited", replaced(good, ",16,135,3,", ",99,135,3,"), "повреждён: итоги не сходятся"},
    };
    for (const DamageCase& c : cases) {
        const auto read = readResultsFile(c.content, itemTotals());
        ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.what;
        EXPECT_EQ(std::get<std::string>(read), c.reason) << c.what;
    }
}

}  // namespace
}  // namespace sonorix
