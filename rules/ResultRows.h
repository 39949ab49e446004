#pragma once
// One pupil's results as one row of a spreadsheet: the name, the date and
// time, then for each exercise the right answers, the answers asked and the
// time in cells of their own, then the totals. Numbers are written as
// numbers and times as durations ("0:03:25", whatever the pupil's locale
// writes), so a spreadsheet can sum them; a class's rows stack into one
// table. The same row goes onto the clipboard, into a results file and into
// the class table's export.

#include "rules/ResultSheet.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sonorix {

using Cells = std::vector<std::string>;

// "Фамилия, имя", "Дата и время", "1 верно", "1 вопросов", "1 время", …,
// "Всего верно", "Всего вопросов", "Выполнено упражнений", "Общее время".
Cells resultRowHeader();

// The cells of the row; an exercise not done leaves its three cells empty.
Cells resultRow(const ResultSheet& sheet);

// A cell a spreadsheet takes as text and never as a formula: no tab or line
// break inside it, and one that would begin with "=", "+", "-" or "@" gets
// an apostrophe before it.
std::string inertCell(std::string_view text);

// The row as a line of the clipboard: cells split by tabs.
std::string tabSeparatedLine(const Cells& cells);
// The row as a line of a CSV file: cells split by commas, quoted where they
// hold a comma or a quotation mark, the line ended by CR LF.
std::string commaSeparatedLine(const Cells& cells);

// "Копировать": the sheet as it prints, an empty line, then (with its
// header row when asked) the row.
std::string clipboardText(const ResultSheet& sheet, bool withHeader);
// The same as HTML: the sheet's table, then the row's.
std::string clipboardHtml(const ResultSheet& sheet, bool withHeader);

// A results file: UTF-8 with a byte order mark (spreadsheets then read the
// Cyrillic without asking), the header row, then the pupil's row.
std::string resultsFile(const ResultSheet& sheet);

// What a results file holds, read back.
struct PupilRow {
    std::string pupilName;
    std::string dateTime;  // as written, "2026-12-21 14:05"
    Results results;
};
// The file read back, or why it is not one: "не файл результатов" for a
// file of another kind, "сводная таблица, а не файл одного ученика" for the
// class table's export, "повреждён" with what is wrong for one that is
// damaged, or written for other exercises than `itemTotals` gives.
std::variant<PupilRow, std::string> readResultsFile(std::string_view content, const ItemTotals& itemTotals);

// The rows of many pupils, as the class table exports them: the header row
// and one row each, in a file like a results file.
std::string classFile(const std::vector<PupilRow>& rows);
Cells pupilRowCells(const PupilRow& row);

}  // namespace sonorix
