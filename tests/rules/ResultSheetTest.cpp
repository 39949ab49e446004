#include "rules/ResultSheet.h"

#include <gtest/gtest.h>

namespace sonorix {
namespace {

struct FiguresCase {
    const char* result;
    std::optional<int> right;
    int asked;
};

class Figures : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(Figures, ReadFromTheResultString)
{
    const FiguresCase c = GetParam();
    const std::optional<ResultFigures> figures = figuresOf(c.result);
    ASSERT_EQ(figures.has_value(), c.right.has_value()) << c.result;
    if (figures) {
        EXPECT_EQ(figures->right, *c.right) << c.result;
        EXPECT_EQ(figures->asked, c.asked) << c.result;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Results, Figures,
    ::testing::Values(FiguresCase{"5 из 7 за 0:03:25", 5, 7}, FiguresCase{"0 из 19 за 00:00:00", 0, 19},
                      FiguresCase{"24 из 24 за 12:00:07 AM", 24, 24},  // a 12-hour locale's time
                      FiguresCase{"13 из 13 за -1:59:59", 13, 13},     // a run across midnight
                      FiguresCase{"-", std::nullopt, 0}, FiguresCase{"", std::nullopt, 0},
                      FiguresCase{"5 из 7", std::nullopt, 0}, FiguresCase{"из 7 за 0:00:01", std::nullopt, 0},
                      FiguresCase{"-5 из 7 за 0:00:01", std::nullopt, 0},
                      FiguresCase{"8 из 7 за 0:00:01", std::nullopt, 0}));

Results acceptedThree()
{
    Results results;
    results.recordFirst(1, resultString(5, 7, "0:03:25"));
    results.recordFirst(3, resultString(11, 12, "0:00:42"));
    results.recordFirst(12, resultString(0, 24, "0:10:00"));
    return results;
}

TEST(Total, CountsOnlyAcceptedExercises)
{
    const Total none = totalOf(Results());
    EXPECT_EQ(none.accepted, 0);
    EXPECT_EQ(totalText(none), "0");

    const Total three = totalOf(acceptedThree());
    EXPECT_EQ(three.right, 16);
    EXPECT_EQ(three.asked, 43);
    EXPECT_EQ(three.accepted, 3);
    EXPECT_EQ(totalText(three), "16 из 43");
}

TEST(Sheet, TextHasEveryRowTabSeparated)
{
    const ResultSheet sheet{"  Иванова Мария \n", "21.12.2026 14:05", acceptedThree()};
    const std::string expected = "ИТОГОВАЯ КОНТРОЛЬНАЯ РАБОТА ПО МУЗЫКЕ, 8 КЛАСС\n"
                                 "Фамилия, имя\tИванова Мария\n"
                                 "Дата и время\t21.12.2026 14:05\n"
                                 "№\tВерных ответов\n"
                                 "1\t5 из 7 за 0:03:25\n"
                                 "2\t-\n"
                                 "3\t11 из 12 за 0:00:42\n"
                                 "4\t-\n5\t-\n6\t-\n7\t-\n8\t-\n9\t-\n10\t-\n11\t-\n"
                                 "12\t0 из 24 за 0:10:00\n"
                                 "Всего верных ответов\t16 из 43\n";
    EXPECT_EQ(sheetText(sheet), expected);
}

TEST(Sheet, ANameCannotSplitTheRows)
{
    const ResultSheet sheet{"Петров\tПётр\nВторой", "", Results()};
    const std::string text = sheetText(sheet);
    EXPECT_NE(text.find("Фамилия, имя\tПетров Пётр Второй\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Дата и время\t\n"), std::string::npos) << text;
}

TEST(Sheet, HtmlHoldsTheSameCellsEscaped)
{
    const ResultSheet sheet{"<b>Ann</b> & \"Bo\"", "21.12.2026 14:05", acceptedThree()};
    const std::string html = sheetHtml(sheet);
    EXPECT_NE(html.find("<th colspan=\"2\">ИТОГОВАЯ КОНТРОЛЬНАЯ РАБОТА ПО МУЗЫКЕ, 8 КЛАСС</th>"), std::string::npos);
    EXPECT_NE(html.find("<td>Фамилия, имя</td><td>&lt;b&gt;Ann&lt;/b&gt; &amp; &quot;Bo&quot;</td>"),
              std::string::npos)
        << html;
    EXPECT_EQ(html.find("<b>Ann"), std::string::npos);
    EXPECT_NE(html.find("<tr><th>№</th><th>Верных ответов</th></tr>"), std::string::npos);
    for (const SheetRow& row : sheetRows(sheet)) {
        if (row.kind == SheetRow::Kind::Result) {
            EXPECT_NE(html.find("<tr><td>" + row.first + "</td><td>" + row.second + "</td></tr>"), std::string::npos)
                << row.first;
        }
    }
    EXPECT_NE(html.find("<b>Всего верных ответов</b></td><td><b>16 из 43</b>"), std::string::npos);
}

}  // namespace
}  // namespace sonorix
