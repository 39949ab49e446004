#pragma once
// The texts the titles, the report and the results table show, and the
// results of the run.

#include "rules/Catalogue.h"
#include "rules/ElapsedTime.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sonorix {

// An accepted attempt as figures: every text of it (the table, the sheet,
// the copy, the results file) is made from these, never read back from a text.
struct ResultFigures {
    int right = 0;
    int asked = 0;
    std::int64_t elapsedSeconds = 0;
    bool operator==(const ResultFigures&) const = default;
};

// "5 из 7 за 0:03:25"
std::string resultString(int correctCount, int itemTotal, std::string_view elapsedText);
std::string resultString(const ResultFigures& figures, const DurationFormat& format);

// "Отчёт по упражнению 7": the report's title and its only link to its exercise.
std::string reportCaption(int exercise);

// The exercise whose caption equals the whole text, tried in the order 1..12.
std::optional<int> exerciseOfCaption(std::string_view caption);

std::string exerciseTitle(int exercise);                               // "Упражнение 8"
std::string runningTitle(int exercise, std::string_view elapsedText);  // "Упражнение 8. Время выполнения 0:01:02"
// The title of an attempt made after the exercise's result was recorded: the
// pupil is told that this one will not replace it.
std::string repeatTitle(int exercise, std::string_view elapsedText);

inline constexpr std::string_view NoResult = "-";

// Results[1..12]: none until the first complete acceptance, then never changed.
class Results {
public:
    // The quiz's exercises, by how many items each asks.
    explicit Results(const ItemTotals& itemTotals) : itemTotals_(itemTotals) {}

    const std::optional<ResultFigures>& operator[](int exercise) const;
    // Stores the result only while the exercise still has none; tells whether it did.
    bool recordFirst(int exercise, ResultFigures figures);

    const ItemTotals& itemTotals() const { return itemTotals_; }
    int itemTotal(int exercise) const { return itemTotals_[std::size_t(exercise - 1)]; }
    // Every item of the quiz: what a pupil who did all the exercises was asked.
    int quizItemTotal() const;

private:
    ItemTotals itemTotals_;
    std::array<std::optional<ResultFigures>, ExerciseCount> results_;
};

// What the results table shows for an exercise: its result string, or "-".
std::string resultText(const Results& results, int exercise, const DurationFormat& format);

}  // namespace sonorix
