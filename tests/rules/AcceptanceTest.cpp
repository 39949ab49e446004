/*
 * Pins down the exercise figures, the Russian texts built from them and the rule that a first
 * result stands. Expected values are written out as literals, so a change of wording or of an item
 * total must be made here too. The tests share no state: the one that records results starts from
 * its own empty set. Exercises are numbered from 1 throughout.
 */
#include "rules/Acceptance.h"
#include "support/ExerciseTables.h"

#include <gtest/gtest.h>

namespace sonorix {
namespace {

TEST(ExerciseTable, ItemTotalsAndQuestions)
{
    // Indexed by n - 1, so exercise 12 reads totals[11], 24. ExerciseCount must not outgrow this
    // list, or the loop reads past its end.
    const int totals[] = {7, 13, 12, 7, 5, 19, 12, 8, 7, 5, 16, 24};
    for (int n = 1; n <= ExerciseCount; ++n)
        EXPECT_EQ(itemTotal(n), totals[n - 1]) << "exercise " << n;
    for (int n : {1, 3, 5, 8, 10})
        EXPECT_EQ(catalogueEntry(n).question, "Вы расставили не все таблички! Хотите вернуться и расставить их?");
    EXPECT_EQ(catalogueEntry(2).question, "Вы установили не все связи! Хотите вернуться и расставить их?");
    EXPECT_EQ(catalogueEntry(4).question, "Вы указали не всех художников! Хотите вернуться и выбрать их?");
    EXPECT_EQ(catalogueEntry(6).question,
              "Вы указали не все инструменты или указали один и тот же инструмент несколько раз! Хотите "
              "вернуться и указать их?");
    EXPECT_EQ(catalogueEntry(9).question,
              "Вы указали не все средства музыкальной выразительности! Хотите вернуться и выбрать их?");
    EXPECT_EQ(catalogueEntry(11).question, "Вы сопоставили не все термины! Хотите вернуться и указать их?");
    EXPECT_EQ(catalogueEntry(12).question, "Вы указали не всех композиторов! Хотите вернуться и указать их?");
}

TEST(Texts, ResultStringAndTitles)
{
    EXPECT_EQ(resultString(5, 7, "0:03:25"), "5 из 7 за 0:03:25");
    EXPECT_EQ(resultString(0, 24, "1:00:00"), "0 из 24 за 1:00:00");
    // From the figures, in the pupil's way of writing a time.
    EXPECT_EQ(resultString(ResultFigures{5, 7, 205}, DurationFormat{}), "5 из 7 за 0:03:25");
    // 25 * 3600 seconds stay 25 hours: the count does not wrap at a day, and the format's own
    // separator replaces the colon.
    EXPECT_EQ(resultString(ResultFigures{13, 13, 25 * 3600}, DurationFormat{".", true}), "13 из 13 за 25.00.00");
    EXPECT_EQ(exerciseTitle(8), "Упражнение 8");
    EXPECT_EQ(runningTitle(3, "0:02:17"), "Упражнение 3. Время выполнения 0:02:17");
    EXPECT_EQ(repeatTitle(8, "0:01:02"),
              "Упражнение 8. Время выполнения 0:01:02 (повтор: результат не заменит первый)");
    EXPECT_EQ(repeatTitle(12, "1:00:00"),
              "Упражнение 12. Время выполнения 1:00:00 (повтор: результат не заменит первый)");
}

TEST(Texts, ReportCaptionFindsItsExerciseByWholeText)
{
    // A round trip: the caption made for each number must lead back to that number.
    for (int n = 1; n <= ExerciseCount; ++n)
        EXPECT_EQ(exerciseOfCaption(reportCaption(n)), n);
    EXPECT_EQ(reportCaption(7), "Отчёт по упражнению 7");
    // "…1" must not match the report of 10, 11 or 12, nor the design title.
    EXPECT_EQ(exerciseOfCaption("Отчёт по упражнению 12"), 12);
    EXPECT_EQ(exerciseOfCaption("Отчёт по упражнению"), std::nullopt);
    // Well formed, but past the last exercise, so it names none.
    EXPECT_EQ(exerciseOfCaption("Отчёт по упражнению 13"), std::nullopt);
    // Even one trailing space defeats the match.
    EXPECT_EQ(exerciseOfCaption("Отчёт по упражнению 1 "), std::nullopt);
}

TEST(Results, KeepOnlyTheFirstResult)
{
    Results results = test::quizResults();
    for (int n = 1; n <= ExerciseCount; ++n) {
        EXPECT_EQ(results[n], std::nullopt);
        EXPECT_EQ(resultText(results, n, DurationFormat{}), "-");
    }
    EXPECT_TRUE(results.recordFirst(3, ResultFigures{10, 12, 60}));
    // A better score, 12 of 12, is still refused; the false return tells the caller nothing was
    // stored.
    EXPECT_FALSE(results.recordFirst(3, ResultFigures{12, 12, 120}));
    EXPECT_EQ(results[3], (ResultFigures{10, 12, 60}));
    EXPECT_EQ(resultText(results, 3, DurationFormat{}), "10 из 12 за 0:01:00");
    // The neighbours stay empty, which would catch a result filed one place off.
    EXPECT_EQ(results[2], std::nullopt);
    EXPECT_EQ(results[4], std::nullopt);
}

}  // namespace
}  // namespace sonorix
