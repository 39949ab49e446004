/*
 * Builds the texts a handed-in sheet is shown and stored under: its title, totals, dates, file
 * name, and its body as plain text or HTML. The body is first made as a list of rows by sheetRows,
 * and sheetText and sheetHtml each walk that list, so a cell is worded in one place for both. The
 * total row goes from totalOf, which sums the figures, through totalText to exercisesDoneText,
 * which picks the noun. No state is kept between calls, so the functions can be called in any
 * order.
 */
#include "rules/ResultSheet.h"

#include "rules/PupilName.h"

namespace sonorix {

namespace {

// Keeps the last two digits only: 7 gives "07", and 2026 would give "26", which is why years go
// through std::to_string instead.
std::string twoDigits(int value) { return std::string{char('0' + value / 10 % 10), char('0' + value % 10)}; }

void appendEscaped(std::string& html, std::string_view text)
{
    // Each input character is looked at once, so the "&" of an entity just written is not escaped
    // again. The bytes of a Cyrillic letter in UTF-8 are none of these four characters and pass
    // unchanged.
    for (char c : text) {
        switch (c) {
        case '&': html += "&amp;"; break;
        case '<': html += "&lt;"; break;
        case '>': html += "&gt;"; break;
        case '"': html += "&quot;"; break;
        default: html += c;
        }
    }
}

}  // namespace

std::string sheetTitle()
{
    std::string title(QuizTitle);
    title += ", ";
    title += QuizGrade;
    return title;
}

Total totalOf(const Results& results)
{
    Total total;
    total.quizItems = results.quizItemTotal();
    // Exercises are numbered from 1. One without a result adds nothing here, though its items
    // still count in quizItems: 5 of 10 and 8 of 12 give right 13, asked 22, accepted 2.
    for (int n = 1; n <= ExerciseCount; ++n) {
        if (const std::optional<ResultFigures>& figures = results[n]) {
            total.right += figures->right;
            total.asked += figures->asked;
            total.elapsedSeconds += figures->elapsedSeconds;
            ++total.accepted;
        }
    }
    return total;
}

std::string exercisesDoneText(int accepted)
{
    // 1, 21, 31 упражнение; 2–4, 22–24 упражнения; 0, 5–20, 25–30 упражнений.
    const int lastTwo = accepted % 100;
    // The last digit picks the noun, except that 11 to 14 keep the default form. So 22 ends in 2
    // and changes the noun, while 12 ends in 2 and does not.
    const int last = accepted % 10;
    const char* noun = "упражнений";
    if (last == 1 && lastTwo != 11)
        noun = "упражнение";
    else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        noun = "упражнения";
    return "выполнено " + std::to_string(accepted) + " " + noun + " из " + std::to_string(ExerciseCount);
}

std::string totalText(const Total& total)
{
    return std::to_string(total.right) + " из " + std::to_string(total.quizItems) + "; " +
           exercisesDoneText(total.accepted);
}

std::string sheetDateTime(const SheetTime& time)
{
    return twoDigits(time.day) + "." + twoDigits(time.month) + "." + std::to_string(time.year) + " " +
           twoDigits(time.hour) + ":" + twoDigits(time.minute);
}

std::string isoDateTime(const SheetTime& time)
{
    return std::to_string(time.year) + "-" + twoDigits(time.month) + "-" + twoDigits(time.day) + " " +
           twoDigits(time.hour) + ":" + twoDigits(time.minute);
}

std::string sheetFileName(const ResultSheet& sheet)
{
    // The name can come back empty even when something was typed, so the fallback tests the
    // filtered name and not the field.
    std::string name = pupilName(sheet.pupilName);
    if (name.empty())
        name = "Результаты";
    // No colon: the file may land on a share that a Windows machine reads.
    return name + " " + std::to_string(sheet.when.year) + "-" + twoDigits(sheet.when.month) + "-" +
           twoDigits(sheet.when.day) + " " + twoDigits(sheet.when.hour) + "-" + twoDigits(sheet.when.minute);
}

std::vector<SheetRow> sheetRows(const ResultSheet& sheet)
{
    using Kind = SheetRow::Kind;
    std::vector<SheetRow> rows;
    // Five rows stand around the exercises: title, name, date, heading and total.
    rows.reserve(ExerciseCount + 5);
    rows.push_back({Kind::Title, sheetTitle(), {}});
    rows.push_back({Kind::Field, std::string(PupilNameLabel), pupilName(sheet.pupilName)});
    rows.push_back({Kind::Field, "Дата и время", sheetDateTime(sheet.when)});
    rows.push_back({Kind::Heading, "№", "Верных ответов"});
    for (int n = 1; n <= ExerciseCount; ++n)
        rows.push_back({Kind::Result, std::to_string(n), resultText(sheet.results, n, sheet.durationFormat)});
    rows.push_back({Kind::Total, "Всего верных ответов", totalText(totalOf(sheet.results))});
    return rows;
}

std::string sheetText(const ResultSheet& sheet)
{
    std::string text;
    for (const SheetRow& row : sheetRows(sheet)) {
        text += row.first;
        // The tab is written even before an empty second cell, so the columns stay in line; the
        // title has one cell and gets none.
        if (row.kind != SheetRow::Kind::Title) {
            text += '\t';
            text += row.second;
        }
        text += '\n';
    }
    return text;
}

std::string sheetHtml(const ResultSheet& sheet)
{
    using Kind = SheetRow::Kind;
    // The charset is declared because the cell texts are copied byte for byte, Cyrillic included.
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body>\n"
                       "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
    for (const SheetRow& row : sheetRows(sheet)) {
        // Markup is appended raw and cell texts only through appendEscaped, so a "<" in a cell
        // cannot open a tag. A new row kind needs its own case here, or its rows are left out of
        // the table.
        switch (row.kind) {
        case Kind::Title:
            html += "<tr><th colspan=\"2\">";
            appendEscaped(html, row.first);
            html += "</th></tr>\n";
            continue;
        case Kind::Heading:
            html += "<tr><th>";
            appendEscaped(html, row.first);
            html += "</th><th>";
            appendEscaped(html, row.second);
            html += "</th></tr>\n";
            continue;
        case Kind::Total:
            html += "<tr><td><b>";
            appendEscaped(html, row.first);
            html += "</b></td><td><b>";
            appendEscaped(html, row.second);
            html += "</b></td></tr>\n";
            continue;
        case Kind::Field:
        case Kind::Result:
            html += "<tr><td>";
            appendEscaped(html, row.first);
            html += "</td><td>";
            appendEscaped(html, row.second);
            html += "</td></tr>\n";
            continue;
        }
    }
    html += "</table>\n</body></html>\n";
    return html;
}

}  // namespace sonorix
