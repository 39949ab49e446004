#pragma once
// The results as the pupil hands them in: the quiz's title, the pupil's
// name, when, the twelve rows of the results table and the total. The same
// cells make the printed page, the clipboard's plain text and its HTML, so a
// sheet reads the same wherever it ends up.

#include "rules/Acceptance.h"
#include "rules/ElapsedTime.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sonorix {

inline constexpr std::string_view QuizTitle = "ИТОГОВАЯ КОНТРОЛЬНАЯ РАБОТА ПО МУЗЫКЕ";
inline constexpr std::string_view QuizGrade = "8 КЛАСС";
inline constexpr std::string_view PupilNameLabel = "Фамилия, имя";

// "ИТОГОВАЯ КОНТРОЛЬНАЯ РАБОТА ПО МУЗЫКЕ, 8 КЛАСС": the menu's two heading lines as one.
std::string sheetTitle();

// Over every accepted exercise; `asked` counts only those.
struct Total {
    int right = 0;
    int asked = 0;
    int quizItems = 0;  // every item of the quiz, done or not: 135
    int accepted = 0;   // exercises with a result
    std::int64_t elapsedSeconds = 0;
};
Total totalOf(const Results& results);

// "выполнено 3 упражнения из 12", the noun agreeing with its number.
std::string exercisesDoneText(int accepted);

// "23 из 135; выполнено 3 упражнения из 12": right answers out of the whole
// quiz, so exercises not done are not hidden.
std::string totalText(const Total& total);

// When the sheet is handed in, as the computer's clock tells it.
struct SheetTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
};
std::string sheetDateTime(const SheetTime& time);  // "21.12.2026 14:05"
std::string isoDateTime(const SheetTime& time);  // "2026-12-21 14:05", which spreadsheets read as a date in any locale

struct ResultSheet {
    std::string pupilName;  // as typed; the sheet keeps only what names contain
    SheetTime when;
    Results results;
    DurationFormat durationFormat;  // the pupil's way of writing a time
};

// A file name for the sheet, made from the pupil's name and the date:
// "Иванова Мария 2026-12-21 14-05", "Результаты 2026-12-21 14-05" with no name.
std::string sheetFileName(const ResultSheet& sheet);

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
