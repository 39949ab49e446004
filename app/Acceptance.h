#pragma once
// What every exercise contributes to "ПРИНЯТЬ": how many answers it has,
// when an attempt counts as complete, and the texts the report and the
// results table show. Plain data so the whole table is testable at once.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sonorix {

constexpr int ExerciseCount = 12;

enum class Completeness {
    Exactly,  // AnsweredCount must equal ItemTotal
    AtLeast,  // AnsweredCount of ItemTotal or more
    Always,   // no test and no question
};

struct ExerciseRow {
    int itemTotal;
    Completeness completeness;
    std::string_view question;  // asked when the attempt is incomplete
};

inline constexpr std::string_view PlatesQuestion =
    "Вы расставили не все таблички! Хотите вернуться и расставить их?";

// Indexed by ExerciseNumber − 1.
inline constexpr std::array<ExerciseRow, ExerciseCount> Exercises{{
    {7, Completeness::Exactly, PlatesQuestion},
    {13, Completeness::Exactly, "Вы установили не все связи! Хотите вернуться и расставить их?"},
    {12, Completeness::Exactly, PlatesQuestion},
    {7, Completeness::AtLeast, "Вы указали не всех художников! Хотите вернуться и выбрать их?"},
    {5, Completeness::AtLeast, PlatesQuestion},
    {19, Completeness::AtLeast,
     "Вы указали не все инструменты или указали один и тот же инструмент несколько раз! "
     "Хотите вернуться и указать их?"},
    {12, Completeness::Always, ""},
    {8, Completeness::Exactly, PlatesQuestion},
    {7, Completeness::AtLeast,
     "Вы указали не все средства музыкальной выразительности! Хотите вернуться и выбрать их?"},
    {5, Completeness::AtLeast, PlatesQuestion},
    {16, Completeness::AtLeast, "Вы сопоставили не все термины! Хотите вернуться и указать их?"},
    {24, Completeness::AtLeast, "Вы указали не всех композиторов! Хотите вернуться и указать их?"},
}};

constexpr bool isValidExercise(int n) { return n >= 1 && n <= ExerciseCount; }
constexpr const ExerciseRow& exerciseRow(int n) { return Exercises[static_cast<std::size_t>(n - 1)]; }
constexpr int itemTotal(int n) { return exerciseRow(n).itemTotal; }

bool isComplete(int exercise, std::uint8_t answeredCount);

// "5 из 7 за 0:03:25"
std::string resultString(int correctCount, int itemTotal, std::string_view elapsedText);

// "Отчет по упражнению 7": the report's title and its only link to its exercise.
std::string reportCaption(int exercise);

// The exercise whose caption equals the whole text, tried in the order 1..12.
std::optional<int> exerciseOfCaption(std::string_view caption);

std::string exerciseTitle(int exercise);                                      // "Упражнение 8"
std::string runningTitle(int exercise, std::string_view elapsedText);         // "Упражнение 8. Время выполнения 0:01:02"

inline constexpr std::string_view NoResult = "-";

// Results[1..12]: "-" until the first complete acceptance, then never changed.
class Results {
public:
    Results();
    const std::string& operator[](int exercise) const;
    // Stores the result only while the exercise still has none; tells whether it did.
    bool recordFirst(int exercise, std::string result);

private:
    std::array<std::string, ExerciseCount> results_;
};

}  // namespace sonorix
