#include "rules/ResultSheet.h"

#include <charconv>

namespace sonorix {

namespace {

// A run of decimal digits at the front of `text`, taken off it.
std::optional<int> takeNumber(std::string_view& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data() || text.front() == '-' || text.front() == '+')
        return std::nullopt;
    text.remove_prefix(std::size_t(end - text.data()));
    return value;
}

bool takeWord(std::string_view& text, std::string_view word)
{
    if (!text.starts_with(word))
        return false;
    text.remove_prefix(word.size());
    return true;
}

std::string trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

// A tab or a line break inside a cell would split it in a spreadsheet.
std::string oneCell(std::string_view text)
{
    std::string cell(text);
    for (char& c : cell)
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    return cell;
}

void appendEscaped(std::string& html, std::string_view text)
{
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

std::optional<ResultFigures> figuresOf(std::string_view result)
{
    ResultFigures figures;
    const std::optional<int> right = takeNumber(result);
    if (!right || !takeWord(result, " из "))
        return std::nullopt;
    const std::optional<int> asked = takeNumber(result);
    if (!asked || !takeWord(result, " за ") || *right > *asked)
        return std::nullopt;
    figures.right = *right;
    figures.asked = *asked;
    return figures;
}

Total totalOf(const Results& results)
{
    Total total;
    for (int n = 1; n <= ExerciseCount; ++n) {
        if (const std::optional<ResultFigures> figures = figuresOf(results[n])) {
            total.right += figures->right;
            total.asked += figures->asked;
            ++total.accepted;
        }
    }
    return total;
}

std::string totalText(const Total& total)
{
    if (total.accepted == 0)
        return "0";
    return std::to_string(total.right) + " из " + std::to_string(total.asked);
}

std::vector<SheetRow> sheetRows(const ResultSheet& sheet)
{
    using Kind = SheetRow::Kind;
    std::vector<SheetRow> rows;
    rows.reserve(ExerciseCount + 5);
    rows.push_back({Kind::Title, sheetTitle(), {}});
    rows.push_back({Kind::Field, std::string(PupilNameLabel), oneCell(trimmed(sheet.pupilName))});
    rows.push_back({Kind::Field, "Дата и время", oneCell(sheet.dateTime)});
    rows.push_back({Kind::Heading, "№", "Верных ответов"});
    for (int n = 1; n <= ExerciseCount; ++n)
        rows.push_back({Kind::Result, std::to_string(n), sheet.results[n]});
    rows.push_back({Kind::Total, "Всего верных ответов", totalText(totalOf(sheet.results))});
    return rows;
}

std::string sheetText(const ResultSheet& sheet)
{
    std::string text;
    for (const SheetRow& row : sheetRows(sheet)) {
        text += row.first;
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
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body>\n"
                       "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
    for (const SheetRow& row : sheetRows(sheet)) {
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
