#pragma once
// The results as the pupil hands them in: the quiz's title, the pupil's
// name, when, the twelve rows of the results table and the total. The same
// cells make the printed page, the clipboard's plain text and its HTML, so a
// sheet reads the same wherever it ends up.

#include "rules/Acceptance.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sonorix {

inline constexpr std::string_view QuizTitle = "ИТОГОВАЯ КОНТРОЛЬНАЯ РАБОТА ПО МУЗЫКЕ";
inline constexpr std::string_view QuizGrade = "8 КЛАСС";
inline constexpr std::string_view PupilNameLabel = "Фамилия, имя";

// "ИТОГОВАЯ КОНТРОЛЬНАЯ РАБОТА ПО МУЗЫКЕ, 8 КЛАСС": the menu's two heading lines as one.
std::string sheetTitle();

// The two numbers of a result "5 из 7 за 0:03:25"; none for "-" or any other text.
struct ResultFigures {
    int right = 0;
    int asked = 0;
};
std::optional<ResultFigures> figuresOf(std::string_view result);

// Right answers and answers asked over every accepted exercise.
struct Total {
    int right = 0;
    int asked = 0;
    int accepted = 0;  // exercises with a result
};
Total totalOf(const Results& results);
// "16 из 20", or "0" while nothing is accepted.
std::string totalText(const Total& total);

struct ResultSheet {
    std::string pupilName;  // as typed; the sheet trims it
    std::string dateTime;   // already written in the pupil's way, "21.12.2026 14:05"
    Results results;
};

// One line of the sheet: a title over both columns, or a pair of cells.
struct SheetRow {
    enum class Kind { Title, Field, Heading, Result, Total };
    Kind kind;
    std::string first;
    std::string second;  // empty for the title
};

// Title; name; date and time; "№" and "Верных ответов"; rows 1..12; total.
std::vector<SheetRow> sheetRows(const ResultSheet& sheet);

// One line per row, its two cells split by a tab, so it pastes into a spreadsheet.
std::string sheetText(const ResultSheet& sheet);

// The same rows as one two-column HTML table.
std::string sheetHtml(const ResultSheet& sheet);

}  // namespace sonorix
