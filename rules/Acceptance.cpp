/*
 * Makes the titles, captions and result texts, and keeps one optional result per exercise. Longer
 * texts build on shorter ones: resultText looks up the figures for resultString, and repeatTitle
 * extends runningTitle, which starts from exerciseTitle.
 */
#include "rules/Acceptance.h"

namespace sonorix {

std::string resultString(int correctCount, int total, std::string_view elapsedText)
{
    std::string text = std::to_string(correctCount);
    text += " из ";
    text += std::to_string(total);
    text += " за ";
    text += elapsedText;
    return text;
}

std::string resultString(const ResultFigures& figures, const DurationFormat& format)
{
    // The figures hold whole seconds and durationText is given thousandths: 205 seconds go in as
    // 205000.
    return resultString(figures.right, figures.asked, durationText(figures.elapsedSeconds * 1000, format));
}

std::string reportCaption(int exercise) { return "Отчёт по упражнению " + std::to_string(exercise); }

std::optional<int> exerciseOfCaption(std::string_view caption)
{
    // Whole captions are compared, so the one ending in 12 cannot match exercise 1.
    for (int n = 1; n <= ExerciseCount; ++n)
        if (caption == reportCaption(n))
            return n;
    return std::nullopt;
}

std::string exerciseTitle(int exercise) { return "Упражнение " + std::to_string(exercise); }

std::string runningTitle(int exercise, std::string_view elapsedText)
{
    std::string text = exerciseTitle(exercise);
    text += ". Время выполнения ";
    text += elapsedText;
    return text;
}

std::string repeatTitle(int exercise, std::string_view elapsedText)
{
    return runningTitle(exercise, elapsedText) + " (повтор: результат не заменит первый)";
}

const std::optional<ResultFigures>& Results::operator[](int exercise) const
{
    // Exercise 1 is at index 0; the index is unchecked, so callers must pass 1 to 12.
    return results_[static_cast<std::size_t>(exercise - 1)];
}

bool Results::recordFirst(int exercise, ResultFigures figures)
{
    // A reference, so that the assignment below fills the stored entry and not a copy.
    std::optional<ResultFigures>& slot = results_[static_cast<std::size_t>(exercise - 1)];
    if (slot)
        return false;
    slot = figures;
    return true;
}

int Results::quizItemTotal() const
{
    int total = 0;
    for (const int items : itemTotals_)
        total += items;
    return total;
}

std::string resultText(const Results& results, int exercise, const DurationFormat& format)
{
    const std::optional<ResultFigures>& figures = results[exercise];
    return figures ? resultString(*figures, format) : std::string(NoResult);
}

}  // namespace sonorix
