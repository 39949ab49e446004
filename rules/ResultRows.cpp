/*
 * Turns a sheet's results into one row of text cells, writes rows as CSV, tab-separated text or
 * HTML, and reads a results file back into a row. The header, the row builder and the reader share
 * one column order: name, date, three cells per exercise, four totals; a change in one needs the
 * same change in the others. Each writer passes its cells through `inertCell` before it quotes or
 * escapes them. The reader rebuilds the row from what it has read, to check the totals.
 */
#include "rules/ResultRows.h"

#include "rules/PupilName.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace sonorix {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr int ExerciseColumns = 3;
// Two leading cells, the exercises, four totals: ten exercises would give 2 + 30 + 4 = 36.
constexpr std::size_t RowLength = 2 + ExerciseColumns * ExerciseCount + 4;

// Hours, minutes and seconds with colons in every locale: what spreadsheets read as a time.
const DurationFormat DataDuration{":", false};

std::string duration(std::int64_t seconds) { return durationText(seconds * 1000, DataDuration); }

// The whole text must be the number: `from_chars` skips no blanks and takes no plus sign, and the
// end check turns away "12a". A value too large for the type gives none as well.
std::optional<long long> number(std::string_view text)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// "0:03:25" → 205; anything else, none.
std::optional<std::int64_t> seconds(std::string_view text)
{
    const auto second = text.rfind(':');
    // With the only colon at position 0, `second - 1` wraps round to the largest index and the
    // search finds the same colon again; the distance of 0 then fails the test below.
    const auto first = second == std::string_view::npos ? second : text.rfind(':', second - 1);
    // Minutes and seconds take exactly two characters, hours any number: "25:00:00" has colons at
    // 2 and 5 and a length of 8, and comes to 90000 seconds.
    if (first == std::string_view::npos || second - first != 3 || text.size() - second != 3)
        return std::nullopt;
    const auto hours = number(text.substr(0, first));
    const auto minutes = number(text.substr(first + 1, 2));
    const auto secs = number(text.substr(second + 1));
    if (!hours || !minutes || !secs || *minutes > 59 || *secs > 59)
        return std::nullopt;
    return *hours * 3600 + *minutes * 60 + *secs;
}

// The cells of CSV text, row by row: commas between cells, quotation marks
// around a cell that holds either, CR LF or LF between rows.
std::optional<std::vector<Cells>> parseCsv(std::string_view text)
{
    std::vector<Cells> rows;
    Cells row;
    std::string cell;
    bool quoted = false;
    // Tells an empty last cell from no cell at all: text ending in "a," gives two cells, while
    // text ending in a line break adds no further row.
    bool cellStarted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    cell += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
        } else if (c == '"' && cell.empty()) {
            // Only a mark at the start of a cell opens quoting; in ab"c it stays as text. While
            // quoted, commas and line breaks belong to the cell.
            quoted = true;
            cellStarted = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            // A moved-from string may hold anything, so it is emptied before the next cell is
            // gathered.
            cell.clear();
            cellStarted = true;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))
                return std::nullopt;  // a lone CR: not a file this program wrote
            if (c == '\r')
                ++i;
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
            cellStarted = false;
        } else {
            cell += c;
            cellStarted = true;
        }
    }
    if (quoted)
        return std::nullopt;  // cut off inside a quoted cell
    if (cellStarted || !cell.empty()) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

// `readResultsFile` compares a file's first row with this cell by cell, so changing a word or the
// order here makes it refuse files that carry the former header.
Cells resultRowHeader()
{
    Cells header{std::string(PupilNameLabel), "Дата и время"};
    for (int n = 1; n <= ExerciseCount; ++n) {
        const std::string exercise = std::to_string(n);
        header.push_back(exercise + " верно");
        header.push_back(exercise + " вопросов");
        header.push_back(exercise + " время");
    }
    for (const char* total : {"Всего верно", "Всего вопросов", "Выполнено упражнений", "Общее время"})
        header.emplace_back(total);
    return header;
}

Cells pupilRowCells(const PupilRow& row)
{
    Cells cells{row.pupilName, row.dateTime};
    for (int n = 1; n <= ExerciseCount; ++n) {
        if (const std::optional<ResultFigures>& figures = row.results[n]) {
            cells.push_back(std::to_string(figures->right));
            cells.push_back(std::to_string(figures->asked));
            cells.push_back(duration(figures->elapsedSeconds));
        } else {
            // An exercise with no result still takes its three cells, so later columns do not
            // shift, and the reader can tell it from a result of zero.
            cells.insert(cells.end(), ExerciseColumns, std::string());
        }
    }
    const Total total = totalOf(row.results);
    cells.push_back(std::to_string(total.right));
    cells.push_back(std::to_string(total.quizItems));
    cells.push_back(std::to_string(total.accepted));
    cells.push_back(duration(total.elapsedSeconds));
    return cells;
}

Cells resultRow(const ResultSheet& sheet)
{
    return pupilRowCells(PupilRow{pupilName(sheet.pupilName), isoDateTime(sheet.when), sheet.results});
}

// Spreadsheets take a leading =, +, - or @ as the start of a formula, and the apostrophe makes the
// cell text: "=1+1" becomes "'=1+1". Tabs and line breaks turn into spaces, since they would split
// the cell or the row.
std::string inertCell(std::string_view text)
{
    std::string cell;
    cell.reserve(text.size() + 1);
    for (char c : text)
        cell += (c == '\t' || c == '\n' || c == '\r') ? ' ' : c;
    if (!cell.empty() && (cell.front() == '=' || cell.front() == '+' || cell.front() == '-' || cell.front() == '@'))
        cell.insert(cell.begin(), '\'');
    return cell;
}

std::string tabSeparatedLine(const Cells& cells)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += '\t';
        std::string cell = inertCell(cells[i]);
        // The cell a"b goes out as "a""b".
        if (cell.find('"') != std::string::npos) {
            // A spreadsheet reads a cell that begins with a quotation mark as quoted.
            std::string quoted = "\"";
            for (char c : cell)
                quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
            cell = quoted + '"';
        }
        line += cell;
    }
    line += '\n';
    return line;
}

std::string commaSeparatedLine(const Cells& cells)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            line += ',';
        const std::string cell = inertCell(cells[i]);
        // Line breaks are already gone, so only commas and quotation marks call for quoting: a,b"c
        // goes out as "a,b""c".
        if (cell.find_first_of(",\"") == std::string::npos) {
            line += cell;
            continue;
        }
        line += '"';
        for (char c : cell) {
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    }
    line += "\r\n";
    return line;
}

std::string clipboardText(const ResultSheet& sheet, bool withHeader)
{
    std::string text = sheetText(sheet);
    text += '\n';
    if (withHeader)
        text += tabSeparatedLine(resultRowHeader());
    text += tabSeparatedLine(resultRow(sheet));
    return text;
}

std::string clipboardHtml(const ResultSheet& sheet, bool withHeader)
{
    std::string html = sheetHtml(sheet);
    // The table goes in front of the last closing body tag. The sheet's HTML must have one, for
    // `insert` throws on the position that stands for "not found".
    const auto end = html.rfind("</body>");
    std::string row = "<br>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
    const auto addRow = [&row](const Cells& cells, const char* tag) {
        row += "<tr>";
        for (const std::string& cell : cells) {
            row += std::string("<") + tag + ">";
            // Going byte by byte does not harm Cyrillic: in UTF-8 the bytes of a character outside
            // ASCII never equal one of these four.
            for (char c : inertCell(cell)) {
                switch (c) {
                case '&': row += "&amp;"; break;
                case '<': row += "&lt;"; break;
                case '>': row += "&gt;"; break;
                case '"': row += "&quot;"; break;
                default: row += c;
                }
            }
            row += std::string("</") + tag + ">";
        }
        row += "</tr>\n";
    };
    if (withHeader)
        addRow(resultRowHeader(), "th");
    addRow(resultRow(sheet), "td");
    row += "</table>\n";
    html.insert(end, row);
    return html;
}

std::string classFile(const std::vector<PupilRow>& rows)
{
    // The mark tells spreadsheets that the text is UTF-8; without it Cyrillic may be read in a
    // local code page.
    std::string file(ByteOrderMark);
    file += commaSeparatedLine(resultRowHeader());
    for (const PupilRow& row : rows)
        file += commaSeparatedLine(pupilRowCells(row));
    return file;
}

std::string resultsFile(const ResultSheet& sheet)
{
    std::string file(ByteOrderMark);
    file += commaSeparatedLine(resultRowHeader());
    file += commaSeparatedLine(resultRow(sheet));
    return file;
}

std::variant<PupilRow, std::string> readResultsFile(std::string_view content, const ItemTotals& itemTotals)
{
    const std::string foreign = "не файл результатов";
    // Left in place, the mark would become part of the first cell and the header would not match.
    if (content.starts_with(ByteOrderMark))
        content.remove_prefix(ByteOrderMark.size());
    const std::optional<std::vector<Cells>> rows = parseCsv(content);
    // The header is tested before anything else, so an unrelated file is reported as foreign, not
    // as damaged.
    if (!rows || rows->empty() || rows->front() != resultRowHeader())
        return foreign;
    // One row is a header alone; three or more mean several pupils.
    if (rows->size() != 2)
        return std::string(rows->size() < 2 ? "повреждён: нет строки с результатами"
                                            : "сводная таблица, а не файл одного ученика");
    const Cells& cells = (*rows)[1];
    // The fixed cell positions below, and the last four cells, rely on this length.
    if (cells.size() != RowLength)
        return std::string("повреждён: неполная строка");
    PupilRow row{.pupilName = {}, .dateTime = {}, .results = Results(itemTotals)};
    // The file may have been edited since it was written, so the name passes the same filter as a
    // typed one.
    row.pupilName = pupilName(cells[0]);
    row.dateTime = cells[1];
    for (int n = 1; n <= ExerciseCount; ++n) {
        // Exercise 1 starts at cell 2, exercise 2 at cell 5.
        const std::size_t at = 2 + std::size_t(ExerciseColumns * (n - 1));
        // Three empty cells mean no result. If only some are empty, `number` or `seconds` gives
        // none and the row is refused.
        if (cells[at].empty() && cells[at + 1].empty() && cells[at + 2].empty())
            continue;
        const auto right = number(cells[at]);
        const auto asked = number(cells[at + 1]);
        const auto elapsed = seconds(cells[at + 2]);
        // The number asked must equal the item total passed in, so a file made for a different set
        // of questions is refused too.
        if (!right || !asked || !elapsed || *asked != row.results.itemTotal(n) || *right > *asked)
            return "повреждён: упражнение " + std::to_string(n);
        row.results.recordFirst(n, ResultFigures{int(*right), int(*asked), *elapsed});
    }
    // The totals written must be the totals of the exercises: a row cut or edited by hand is not.
    const Cells written = pupilRowCells(row);
    // Raising one exercise from 7 right to 9 and leaving the total alone is caught here. The cells
    // are compared as text, so the total time must also be in the form `duration` writes.
    if (!std::equal(cells.end() - 4, cells.end(), written.end() - 4))
        return std::string("повреждён: итоги не сходятся");
    return row;
}

}  // namespace sonorix
