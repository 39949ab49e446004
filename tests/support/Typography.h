#pragma once
// The Russian typesetting a school test keeps: «ёлочки», never straight
// double quotes; a dash, never a hyphen, standing between words or opening a
// definition; ё wherever the word has it. No Qt, so the rules tests ask it of
// the tables and the window tests of what the windows show.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sonorix::test {

// Words that take ё, as they read when it is written е, lower case. One
// ending in '*' stands for every word that begins so. "все" is left out: it
// is a word of its own as well as "всё".
inline constexpr std::array<std::string_view, 22> WordsWithYoWrittenYe{
    "отчет*",    "рублев*",   "дается", "даются", "трехчаст*", "четырехчаст*", "дирижер*",  "еще",
    "ее",        "нее",       "черный", "черная", "черное",    "черные",       "четвертый", "четвертая",
    "четвертое", "четвертые", "учет*",  "счет",   "легкий",    "тяжелый",
};

// One UTF-8 character at `at`, as a code point; `at` moves past it.
inline char32_t takeCharacter(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length && at + k < text.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
    at += length;
    return c;
}

inline std::u32string lowerCase(std::string_view text)
{
    std::u32string lower;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = takeCharacter(text, at);
        if (c >= U'А' && c <= U'Я')
            c += U'а' - U'А';
        else if (c == U'Ё')
            c = U'ё';
        else if (c >= U'A' && c <= U'Z')
            c += U'a' - U'A';
        lower.push_back(c);
    }
    return lower;
}

inline bool isLetter(char32_t c) { return (c >= U'а' && c <= U'я') || c == U'ё' || (c >= U'a' && c <= U'z'); }

// What a text does against those rules, one line for each fault; none for a text set right.
inline std::vector<std::string> typographyFaults(std::string_view text)
{
    std::vector<std::string> faults;
    if (text.find('"') != std::string_view::npos)
        faults.push_back("a straight double quote");
    for (std::size_t at = text.find('-'); at != std::string_view::npos; at = text.find('-', at + 1)) {
        const bool spaceBefore = at == 0 || text[at - 1] == ' ';
        const bool spaceAfter = at + 1 == text.size() || text[at + 1] == ' ';
        if (spaceBefore && spaceAfter && text != "-")  // "-" alone is the results' "no result yet"
            faults.push_back("a hyphen standing for a dash");
    }
    const std::u32string lower = lowerCase(text);
    for (std::size_t start = 0; start < lower.size();) {
        if (!isLetter(lower[start])) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < lower.size() && isLetter(lower[end]))
            ++end;
        const std::u32string_view word(lower.data() + start, end - start);
        for (std::string_view entry : WordsWithYoWrittenYe) {
            const bool stem = entry.ends_with('*');
            const std::u32string spelt = lowerCase(stem ? entry.substr(0, entry.size() - 1) : entry);
            if (stem ? word.starts_with(spelt) : word == spelt) {
                std::string shown;
                for (std::size_t at = 0, i = 0; at < text.size(); ++i) {
                    const std::size_t from = at;
                    takeCharacter(text, at);
                    if (i >= start && i < end)
                        shown.append(text.substr(from, at - from));
                }
                faults.push_back("\"" + shown + "\" with е for ё");
            }
        }
        start = end;
    }
    return faults;
}

}  // namespace sonorix::test
