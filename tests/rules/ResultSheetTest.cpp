/*
 * Checks how recorded results become totals, a Russian summary line and a results sheet. The tests
 * start from an empty quiz or from acceptedThree, wrap the results with a name, a time and a
 * duration format in a ResultSheet, and compare the rendered text, HTML or file name character by
 * character, so a lost space or tab fails. The text and HTML forms are held to the same rows,
 * which sheetRows gives as cells.
 */
#include "rules/ResultSheet.h"
#include "support/ExerciseTables.h"

#include <gtest/gtest.h>

namespace sonorix {
namespace {

const SheetTime Afternoon{2026, 12, 21, 14, 5};

// The figures are right answers, questions asked and seconds. They sum to 5 + 11 + 0 = 16, 7 + 12
// + 24 = 43 and 205 + 42 + 600 = 847, which the tests below expect.
Results acceptedThree()
{
    Results results = test::quizResults();
    results.recordFirst(1, ResultFigures{5, 7, 205});
    results.recordFirst(3, ResultFigures{11, 12, 42});
    // An exercise with no right answer still counts as done, and its row reads "0 из 24" rather
    // than a dash.
    results.recordFirst(12, ResultFigures{0, 24, 600});
    return results;
}

TEST(Total, CountsTheWholeQuizAndTheExercisesDone)
{
    EXPECT_EQ(test::quizResults().quizItemTotal(), 135);
    const Total none = totalOf(test::quizResults());
    EXPECT_EQ(none.accepted, 0);
    EXPECT_EQ(totalText(none), "0 из 135; выполнено 0 упражнений из 12");

    const Total three = totalOf(acceptedThree());
    EXPECT_EQ(three.right, 16);
    EXPECT_EQ(three.asked, 43);
    EXPECT_EQ(three.accepted, 3);
    EXPECT_EQ(three.elapsedSeconds, 847);
    // The summary is measured against the 135 items of the whole quiz, not the 43 asked so far.
    EXPECT_EQ(totalText(three), "16 из 135; выполнено 3 упражнения из 12");
}

TEST(Total, TheNounAgreesWithItsNumber)
{
    // The last digit picks the noun, except that numbers ending in 11 to 14 take упражнений: 21
    // goes with 1, but 111 goes with 11.
    const std::pair<int, const char*> cases[] = {
        {0, "упражнений"},  {1, "упражнение"},  {2, "упражнения"},  {3, "упражнения"},   {4, "упражнения"},
        {5, "упражнений"},  {10, "упражнений"}, {11, "упражнений"}, {12, "упражнений"},  {14, "упражнений"},
        {21, "упражнение"}, {22, "упражнения"}, {25, "упражнений"}, {111, "упражнений"}, {112, "упражнений"},
    };
    for (const auto& [count, noun] : cases)
        EXPECT_EQ(exercisesDoneText(count), "выполнено " + std::to_string(count) + " " + noun + " из 12") << count;
}

TEST(Sheet, TextHasEveryRowTabSeparated)
{
    const ResultSheet sheet{"  Иванова Мария \n", Afternoon, acceptedThree(), DurationFormat{}};
    const std::string expected = "ИТОГОВАЯ КОНТРОЛЬНАЯ РАБОТА ПО МУЗЫКЕ, 8 КЛАСС\n"
                                 "Фамилия, имя\tИванова Мария\n"
                                 "Дата и время\t21.12.2026 14:05\n"
                                 "№\tВерных ответов\n"
                                 "1\t5 из 7 за 0:03:25\n"
                                 "2\t-\n"
                                 "3\t11 из 12 за 0:00:42\n"
                                 "4\t-\n5\t-\n6\t-\n7\t-\n8\t-\n9\t-\n10\t-\n11\t-\n"
                                 "12\t0 из 24 за 0:10:00\n"
                                 "Всего верных ответов\t16 из 135; выполнено 3 упражнения из 12\n";
    EXPECT_EQ(sheetText(sheet), expected);
}

TEST(Sheet, TimesFollowThePupilsWayOfWritingThem)
{
    // The format sets the separator and pads the hour to two digits, so 205 seconds read 00.03.25
    // instead of 0:03:25.
    const ResultSheet sheet{"", Afternoon, acceptedThree(), DurationFormat{".", true}};
    EXPECT_NE(sheetText(sheet).find("1\t5 из 7 за 00.03.25\n"), std::string::npos);
}

TEST(Sheet, ANameCannotSplitOrForgeTheRows)
{
    // A paragraph separator once printed a second bold line after the name.
    const ResultSheet sheet{"Петров\tПётр\nВторой\u2028Всего правильных ответов: 100 из 100", Afternoon,
                            test::quizResults(), DurationFormat{}};
    const std::string text = sheetText(sheet);
    // The tab, the newline and U+2028 each become a space, and the colon and digits are dropped,
    // so the name stays in one cell.
    EXPECT_NE(text.find("Фамилия, имя\tПетров Пётр Второй Всего правильных ответов из\n"), std::string::npos) << text;
    // Title, name, date and column headings make 4 rows, then 12 exercises and the total: 17.
    EXPECT_EQ(sheetRows(sheet).size(), 17u);
}

TEST(Sheet, FileNameHasThePupilAndTheDay)
{
    EXPECT_EQ(sheetFileName(ResultSheet{"Иванова Мария ", Afternoon, test::quizResults(), DurationFormat{}}),
              "Иванова Мария 2026-12-21 14-05");
    // Nothing of this name can be kept, so the file name falls back to a fixed word before the
    // date.
    EXPECT_EQ(sheetFileName(ResultSheet{"/../..", SheetTime{2027, 1, 2, 8, 0}, test::quizResults(), DurationFormat{}}),
              "Результаты 2027-01-02 08-00");
}

TEST(Sheet, HtmlHoldsTheSameCellsEscaped)
{
    const ResultSheet sheet{"Д'Артаньян & Ко", Afternoon, acceptedThree(), DurationFormat{}};
    const std::string html = sheetHtml(sheet);
    EXPECT_NE(html.find("<th colspan=\"2\">ИТОГОВАЯ КОНТРОЛЬНАЯ РАБОТА ПО МУЗЫКЕ, 8 КЛАСС</th>"), std::string::npos);
    // The ampersand is removed with the name's other unwanted characters and the spaces around it
    // close up to one.
    EXPECT_NE(html.find("<td>Фамилия, имя</td><td>Д'Артаньян Ко</td>"), std::string::npos) << html;
    EXPECT_NE(html.find("<tr><th>№</th><th>Верных ответов</th></tr>"), std::string::npos);
    for (const SheetRow& row : sheetRows(sheet)) {
        if (row.kind == SheetRow::Kind::Result) {
            EXPECT_NE(html.find("<tr><td>" + row.first + "</td><td>" + row.second + "</td></tr>"), std::string::npos)
                << row.first;
        }
    }
    EXPECT_NE(html.find("<b>Всего верных ответов</b></td><td><b>16 из 135; выполнено 3 упражнения из 12</b>"),
              std::string::npos);
}

}  // namespace
}  // namespace sonorix
