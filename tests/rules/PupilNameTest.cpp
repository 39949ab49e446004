/*
 * Runs raw typed text through pupilName and compares the result with the name that is to be kept.
 * A table of cases goes through one parameterised test, each case named by what it tries. Two
 * further tests cover what a single table cannot: typedPupilName, which is more lenient about a
 * space at the end, and the limit on length.
 */
#include "rules/PupilName.h"

#include <gtest/gtest.h>

namespace sonorix {
namespace {

struct NameCase {
    const char* what;
    // A plain C string, so a case ends at its first zero byte and cannot contain one.
    const char* typed;
    const char* kept;  // what the sheet, the copy and a results file carry
};

// The typed text is mostly controls and marks: the case is named by what it tries.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.what; }

// Has no state of its own; it only ties the test below to its list of cases.
class PupilNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(PupilNames, KeepOnlyWhatNamesContain)
{
    const NameCase c = GetParam();
    EXPECT_EQ(pupilName(c.typed), c.kept) << c.what;
}

// Separators turn into one space, while invisible characters vanish and join their neighbours.
// Escape sequences go whole, with their parameters and title text, not just the escape byte. One
// literal is split before "cОля" because \x takes every hex digit that follows, and c is one. Of
// six marks on a letter the first three stay.
INSTANTIATE_TEST_SUITE_P(
    EveryKindOfCharacter, PupilNames,
    ::testing::Values(
        NameCase{"Cyrillic with ё", "Семёнова Алёна", "Семёнова Алёна"},
        NameCase{"a hyphenated double surname", "Римская-Корсакова Ольга", "Римская-Корсакова Ольга"},
        NameCase{"apostrophes and initials", "Д’Артаньян O'Neil И. И.", "Д’Артаньян O'Neil И. И."},
        NameCase{"other scripts", "Αλέξης 李小龍 محمد Ngô", "Αλέξης 李小龍 محمد Ngô"},
        NameCase{"combining marks kept and composed", "И\u0306ван Nguye\u0302\u0303n", "Йван Nguyễn"},
        NameCase{"a mark with no letter before it", "\u0301Анна", "Анна"},
        NameCase{"marks piled on one letter", "А\u0301\u0300\u0302\u0303\u0304\u0306", "А\u0301\u0300\u0302"},
        NameCase{"an enclosing mark", "Анна\u20DD", "Анна"},
        NameCase{"tabs and line breaks read as one space", "Петров\tПётр\r\nВторой", "Петров Пётр Второй"},
        NameCase{"C0 controls", "Ан\x01\x07\x08\x1b\x7fна", "Анна"},
        NameCase{"escape sequences",
                 "\x1b[31;1mАнна\x1b[0m \x1b]0;title\x07Ира\x1b"
                 "cОля\u009b2JЮля",
                 "Анна ИраОляЮля"},
        NameCase{"an escape cut off at the end", "Анна\x1b[", "Анна"},
        NameCase{"C1 controls", "Ан\u0080\u009b\u009fна", "Анна"},
        NameCase{"next line, line and paragraph separators", "Анна\u0085Мария\u2028Всего\u2029Ольга",
                 "Анна Мария Всего Ольга"},
        NameCase{"bidirectional overrides and isolates", "\u202EАнна\u202C\u2066Ира\u2069\u200F", "АннаИра"},
        NameCase{"zero-width joiners and the byte order mark", "Ан\u200D\u200Cна\uFEFF", "Анна"},
        NameCase{"emoji and symbols", "Анна 😀 ★ ©", "Анна"},
        NameCase{"digits and formula starts", "=1+2 @Анна +7", "Анна"},
        NameCase{"a leading hyphen or apostrophe", "-'.Анна", "Анна"},
        NameCase{"quotation marks and commas", "\"Анна\", <b>", "Анна b"},
        NameCase{"runs of spaces and spaces at the ends", "   Анна    Мария   ", "Анна Мария"},
        NameCase{"no-break and wide spaces", "Анна\u00A0Мария\u3000Ольга", "Анна Мария Ольга"},
        NameCase{"a malformed byte", "Ан\xffна\xc3", "Анна"},
        NameCase{"nothing but what is dropped", "\t\u202E😀", ""}));

// Without the space at the end, a pupil could not type a second word. Two spaces shrink to one,
// and a space with nothing before it is dropped.
TEST(PupilName, WhileTypingOneSpaceMayEndIt)
{
    EXPECT_EQ(typedPupilName("Иванова "), "Иванова ");
    EXPECT_EQ(typedPupilName("Иванова  "), "Иванова ");
    EXPECT_EQ(typedPupilName(" "), "");
    EXPECT_EQ(pupilName("Иванова "), "Иванова");
}

TEST(PupilName, NoLongerThanTheLineTakes)
{
    // Built as a string because the letter takes more than one byte in UTF-8. The limit counts
    // letters, so the expected size is the letter's bytes times PupilNameLength.
    std::string wide;
    for (int i = 0; i < 100; ++i)
        wide += "Щ";
    EXPECT_EQ(pupilName(wide).size(), std::string("Щ").size() * PupilNameLength);
}

}  // namespace
}  // namespace sonorix
