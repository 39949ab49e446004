// The words of a school test are spelt and set right: the texts that once
// were misspelt or wrong, no word anywhere that mixes Latin and Cyrillic
// letters, which looks right on screen but reads wrong aloud and is not found
// by a search, and Russian typesetting throughout (support/Typography.h).

#include "exercises/boxes/Exercise07MightyHandful.h"
#include "exercises/links/Exercise02MastersAndArts.h"
#include "exercises/lists/Exercise04PaintersAndWorks.h"
#include "exercises/lists/Exercise06SymphonyOrchestra.h"
#include "exercises/lists/Exercise09MeansOfExpression.h"
#include "exercises/lists/Exercise11MusicalTerms.h"
#include "exercises/lists/Exercise12RussianComposers.h"
#include "exercises/plates/Exercise01Instruments.h"
#include "exercises/plates/Exercise03ComposersAndWorks.h"
#include "exercises/plates/Exercise05MusicalForms.h"
#include "exercises/plates/Exercise08SingingVoices.h"
#include "exercises/plates/Exercise10KindsOfArt.h"
#include "rules/Acceptance.h"
#include "rules/ResultSheet.h"
#include "support/ExerciseTables.h"
#include "support/Typography.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace sonorix {
namespace {

// Pins single texts to their exact wording, trailing spaces included, while the later tests apply
// general rules to all the texts gathered by quizTexts. A deliberate change of one of these texts
// in its table must be made here as well.
TEST(Spelling, TheMendedTextsReadAsTheyShould)
{
    // The first member only names the place in a failure message. Table indexes start at 0 while
    // most of the names count from 1, so plate 7 is Plates[6] and box 10 is Boxes[9].
    const struct {
        std::string where;
        std::string_view shown;
        std::string_view spelt;
    } texts[] = {
        {"exercise 6, the woodwind's entry", symphony_orchestra::Entries[11], "кларнет"},
        {"exercise 8, plate 7", singing_voices::Plates[6].text, "меццо-сопрано"},
        {"exercise 11, the entry of definition 14", musical_terms::Entries[11], "Кантата"},
        {"exercise 7, box 10", mighty_handful::Boxes[9].caption, "Ц. Кюи"},
        // Н is Cyrillic (U+041D, bytes D0 9D), not the Latin H.
        {"exercise 2, master 4", masters_and_arts::Masters[4].name,
         "\u0410.\u041D. \u0421\u043A\u0440\u044F\u0431\u0438\u043D"},

        // Facts.
        {"exercise 9, what Темп is", means_of_expression::Definitions[5].text, "– скорость движения музыки"},
        {"exercise 11, what А капелла is", musical_terms::Definitions[3].text,
         "– хоровое пение без инструментального сопровождения "},
        {"exercise 2, the architect of the Winter Palace", masters_and_arts::Masters[0].name, "В.В. Растрелли"},
        {"exercise 12, Пахмутова", russian_composers::Entries[2], "Пахмутова А.Н. "},
        {"exercise 12, Пахмутова unspaced", russian_composers::EntriesPakhmutovaUnspaced[2], "Пахмутова А.Н."},
        // Т is Cyrillic, for Тема; the subscripts are U+2081 to U+2084.
        {"exercise 5, the scheme of variations", musical_forms::Schemes[1].text,
         "\u0422 \u0422\u2081 \u0422\u2082 \u0422\u2083 \u0422\u2084"},
        {"exercise 5, the scheme of variations aloud", musical_forms::Schemes[1].spoken,
         "Т, Т один, Т два, Т три, Т четыре"},
        {"exercise 6, the woodwind heading", symphony_orchestra::Headings[6].label.text,
         "деревянные духовые инструменты"},
        {"exercise 6, the brass heading", symphony_orchestra::Headings[7].label.text, "медные духовые инструменты"},
        {"exercise 6, the woodwind lists aloud", symphony_orchestra::SectionNames[2], "Деревянные духовые инструменты"},
        {"exercise 6, the brass lists aloud", symphony_orchestra::SectionNames[3], "Медные духовые инструменты"},

        // Quotation marks.
        {"menu item 7", catalogueEntry(7).menuText, "Упражнение 7.   Кружок «Могучая кучка»."},
        {"exercise 7, heading", mighty_handful::Heading, "ОПРЕДЕЛИТЕ КОМПОЗИТОРОВ КРУЖКА «МОГУЧАЯ КУЧКА»:"},
        {"exercise 3, plate 1", composers_and_works::Plates[0].text, "«Маленькая ночная серенада»"},
        {"exercise 3, plate 2", composers_and_works::Plates[1].text, "«Лунная соната»"},
        {"exercise 3, plate 3", composers_and_works::Plates[2].text, "Песня-баллада «Лесной царь»"},
        {"exercise 3, plate 4", composers_and_works::Plates[3].text, "Увертюра-фантазия «Ромео и Джульетта»"},
        {"exercise 3, plate 5", composers_and_works::Plates[4].text, "Опера «Борис Годунов»"},
        {"exercise 3, plate 6", composers_and_works::Plates[5].text, "«Вальс-фантазия»"},
        {"exercise 3, plate 7", composers_and_works::Plates[6].text, "Фортепианный цикл «Времена года»"},
        {"exercise 3, plate 8", composers_and_works::Plates[7].text, "Фортепианный цикл «Картинки с выставки»"},
        {"exercise 3, plate 9", composers_and_works::Plates[8].text, "Увертюра «Эгмонт»"},
        {"exercise 3, plate 10", composers_and_works::Plates[9].text, "Увертюра к опере «Руслан и Людмила»"},
        {"exercise 3, plate 11", composers_and_works::Plates[10].text, "«Реквием»"},
        {"exercise 3, plate 12", composers_and_works::Plates[11].text, "«Неоконченная симфония»"},

        // Dashes: every definition of exercises 9 and 11 opens with one.
        {"exercise 9, definition 1", means_of_expression::Definitions[0].text,
         "– интонационно осмысленное музыкальное построение"},
        {"exercise 9, definition 2", means_of_expression::Definitions[1].text, "– сила звука"},
        {"exercise 9, definition 3", means_of_expression::Definitions[2].text,
         "– закономерная последовательность музыкальных звуков различной длительности"},
        {"exercise 9, definition 4", means_of_expression::Definitions[3].text,
         "– закономерная последовательность музыкальных звуков, различных по высоте"},
        {"exercise 9, definition 5", means_of_expression::Definitions[4].text,
         "– созвучие, аккордовая цепочка, сопровождающая мелодию"},
        {"exercise 9, definition 7", means_of_expression::Definitions[6].text, "– окраска звука"},
        {"exercise 11, definition 1", musical_terms::Definitions[0].text, "– сочетание звуков разной высоты"},
        {"exercise 11, definition 2", musical_terms::Definitions[1].text,
         "– ансамбль, состоящий из трёх исполнителей "},
        {"exercise 11, definition 3", musical_terms::Definitions[2].text,
         "– законченный музыкальный эпизод в опере, где герой выражает свои чувства и мысли, даётся характеристика "
         "образа героя "},
        {"exercise 11, definition 5", musical_terms::Definitions[4].text,
         "– совместное исполнение музыкального произведения несколькими участниками "},
        {"exercise 11, definition 6", musical_terms::Definitions[5].text,
         "– ансамбль, состоящий из пяти исполнителей "},
        {"exercise 11, definition 7", musical_terms::Definitions[6].text, "– мужской певческий голос"},
        {"exercise 11, definition 8", musical_terms::Definitions[7].text,
         "– музыкальный спектакль, в котором все действующие лица поют"},
        {"exercise 11, definition 9", musical_terms::Definitions[8].text,
         "– музыкант, который руководит художественным коллективом (хором или оркестром) "},
        {"exercise 11, definition 10", musical_terms::Definitions[9].text,
         "– ансамбль, состоящий из семи исполнителей "},
        {"exercise 11, definition 11", musical_terms::Definitions[10].text,
         "– музыкальный спектакль, в котором все действующие лица танцуют"},
        {"exercise 11, definition 12", musical_terms::Definitions[11].text, "– художественное направление в искусстве"},
        {"exercise 11, definition 13", musical_terms::Definitions[12].text, "– оркестровая пьеса – вступление к опере"},
        {"exercise 11, definition 14", musical_terms::Definitions[13].text,
         "– большое вокально-симфоническое произведение торжественного характера с солистами, хором и оркестром"},
        {"exercise 11, definition 15", musical_terms::Definitions[14].text,
         "– профессиональный хоровой коллектив с большим количеством участников"},
        {"exercise 11, definition 16", musical_terms::Definitions[15].text, "– многоголосие"},

        // ё, centuries, the menu's spacing, one word for a right answer.
        {"exercise 4, the painter of Троица", painters_and_works::Entries[4], "А. Рублёв"},
        {"exercise 12, the first column", russian_composers::ColumnHeadings[0].text, "XIX ВЕК"},
        {"exercise 12, the second column", russian_composers::ColumnHeadings[1].text, "XX ВЕК"},
        {"menu item 10", catalogueEntry(10).menuText, "Упражнение 10.   Виды искусств."},
        {"menu item 11", catalogueEntry(11).menuText, "Упражнение 11.   Музыкальные термины."},
        {"menu item 12", catalogueEntry(12).menuText, "Упражнение 12.   Русские композиторы."},
    };
    // EXPECT_EQ does not stop the loop, so one run reports every text that differs.
    for (const auto& text : texts)
        EXPECT_EQ(text.shown, text.spelt) << text.where;
    // The report of exercise n and the results sheet's headings.
    for (int n = 1; n <= ExerciseCount; ++n)
        EXPECT_EQ(reportCaption(n), "Отчёт по упражнению " + std::to_string(n));
    // No pupil's name or time is needed, since only the fixed headings of the sheet are read.
    const std::vector<SheetRow> rows =
        sheetRows(ResultSheet{.pupilName = {}, .when = {}, .results = test::quizResults(), .durationFormat = {}});
    // The title, the name and the date come first, which puts the column headings at index 3.
    EXPECT_EQ(rows[3].second, "Верных ответов");
    EXPECT_EQ(rows.back().first, "Всего верных ответов");
    // Every item of the menu has three spaces after its number's full stop.
    for (const CatalogueEntry& entry : test::catalogue()) {
        // The prefix demands at least three spaces and the check of the next character forbids a
        // fourth. The && looks at that character only once the prefix has matched.
        const std::string number = "Упражнение " + std::to_string(entry.number) + ".   ";
        EXPECT_TRUE(entry.menuText.starts_with(number) && entry.menuText[number.size()] != ' ') << entry.menuText;
    }
    // The mended entries are the answers their lists expect: the key is unchanged.
    EXPECT_EQ(musical_terms::Exercise.rightEntries[13], 11);
    // The index is the definition's number less one and the value is a position in the exercise's
    // Entries. Definition 14 therefore has index 13 and the answer 11, and Entries[11] is Кантата,
    // as compared above. Reordering either table without the key would break this link.
    EXPECT_EQ(musical_terms::Exercise.rightEntries[3], 0);        // А капелла
    EXPECT_EQ(means_of_expression::Exercise.rightEntries[5], 3);  // Темп
    EXPECT_EQ(masters_and_arts::Masters[0].rightKind, masters_and_arts::Architecture);
    EXPECT_EQ(painters_and_works::Exercise.rightEntries[4], 4);  // Троица: Рублёв
}

// None covers digits, punctuation and every other character that belongs to neither alphabet, so
// such characters never make a word mixed.
enum class Script { None, Latin, Cyrillic };

Script scriptOf(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'))
        return Script::Latin;
    // The whole Cyrillic block is taken, not just А to я, because Ё (U+0401) and ё (U+0451) lie
    // outside that run.
    if (c >= 0x0400 && c <= 0x04FF)
        return Script::Cyrillic;
    return Script::None;
}

// The words of a UTF-8 text (runs between spaces) that use both scripts.
std::vector<std::string> mixedWords(std::string_view text)
{
    // The word being read and its two flags belong together: they are filled character by
    // character and cleared together by endWord.
    std::vector<std::string> mixed;
    std::string word;
    bool latin = false, cyrillic = false;
    // Closes the current word and keeps it only if both alphabets were seen. An empty word has
    // neither flag set, so leading, doubled or trailing spaces add nothing.
    const auto endWord = [&] {
        if (latin && cyrillic)
            mixed.push_back(word);
        word.clear();
        latin = cyrillic = false;
    };
    // The step is missing from the loop's head because a character takes one to four bytes; the
    // index moves on at the end of the body.
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length in UTF-8: below 0x80 one byte, below 0xE0 two, below 0xF0
        // three, otherwise four. This presumes valid UTF-8 with the index on a lead byte, which
        // holds as long as whole characters are stepped over.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The shift leaves just the payload bits of the lead byte: for two bytes 0xFF >> 3 is
        // 0x1F. Н is D0 9D, so D0 gives 0x10, and adding the low six bits of 9D gives (0x10 << 6)
        // | 0x1D = 0x41D, which scriptOf finds to be Cyrillic.
        char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        // The second condition keeps the read inside the text if it ends in the middle of a
        // character.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // Only the plain space ends a word. Full stops, hyphens, quotation marks, tabs and
        // no-break spaces stay in it, so initials such as "А.H." are judged as one word, and so
        // are two words joined by a hyphen.
        if (c == U' ') {
            endWord();
        } else {
            // The bytes are copied as they stand, so the reported word can be found in the source
            // by a search. At the end of the text substr shortens the piece by itself.
            word.append(text.substr(i, length));
            // The flags are only ever switched on within a word, so one letter of each alphabet is
            // enough, wherever they stand.
            latin |= scriptOf(c) == Script::Latin;
            cyrillic |= scriptOf(c) == Script::Cyrillic;
        }
        i += length;
    }
    // The last word has no space after it to close it, and without this call a text of a single
    // word would never be checked.
    endWord();
    return mixed;
}

// Every text of the quiz's tables and rules, with where it stands: the menu,
// the questions, every exercise's heading, names, plates, entries, labels,
// pictures' descriptions and spoken names, and the titles and sheet of a run.
std::vector<std::pair<std::string, std::string>> quizTexts()
{
    // Both strings are owned copies. Some texts are made on the way, such as the cells of the
    // sheet's rows, and those rows are gone before the list is returned.
    std::vector<std::pair<std::string, std::string>> texts;  // where, text
    // The helpers below all end here. A table that is not passed to one of them is not checked by
    // either test that uses this list, so a new exercise table needs its own call.
    const auto add = [&texts](const std::string& where, std::string_view text) {
        texts.emplace_back(where, std::string(text));
    };
    // Plates are numbered from 1 in the message, so "plate 7" means index 6.
    const auto addPlates = [&](int exercise, std::span<const PlateSpec> plates) {
        for (std::size_t p = 0; p < plates.size(); ++p)
            add("exercise " + std::to_string(exercise) + ", plate " + std::to_string(p + 1), plates[p].text);
    };
    // Entries keep their index from 0, unlike plates, which matches the numbers used in the
    // exercises' answer keys.
    const auto addEntries = [&](int exercise, std::span<const std::string_view> entries) {
        for (std::size_t e = 0; e < entries.size(); ++e)
            add("exercise " + std::to_string(exercise) + ", entry " + std::to_string(e), entries[e]);
    };
    // A label may have a separate spoken form, as the scheme of variations does with its
    // subscripts read out as words. It is added as a text of its own, and an empty one is left
    // out.
    const auto addLabels = [&](int exercise, std::span<const LabelSpec> labels) {
        for (const LabelSpec& label : labels) {
            add("exercise " + std::to_string(exercise) + ", " + label.control, label.text);
            if (!label.spoken.empty())
                add("exercise " + std::to_string(exercise) + ", " + label.control + " aloud", label.spoken);
        }
    };
    const auto addPictures = [&](int exercise, std::span<const PictureSpec> pictures) {
        for (const PictureSpec& picture : pictures)
            add("exercise " + std::to_string(exercise) + ", " + picture.control, picture.description);
    };
    // The titles and the caption are built by functions from the exercise's number, so their
    // results are checked as a pupil would see them. The time passed to runningTitle is just a
    // sample.
    for (const CatalogueEntry& entry : test::catalogue()) {
        add("menu item " + std::to_string(entry.number), entry.menuText);
        add("question of exercise " + std::to_string(entry.number), entry.question);
        add("title of exercise " + std::to_string(entry.number), exerciseTitle(entry.number));
        add("running title of exercise " + std::to_string(entry.number), runningTitle(entry.number, "00:01:02"));
        add("report of exercise " + std::to_string(entry.number), reportCaption(entry.number));
    }
    // Headings come from the list of exercise descriptors, so this loop takes in each exercise
    // listed there without a call of its own.
    for (const ExerciseDescriptor* exercise : exercises())
        add("heading of exercise " + std::to_string(exercise->entry.number), exercise->heading);
    addPlates(1, instruments::Plates);
    addPictures(1, instruments::Pictures);
    addPlates(3, composers_and_works::Plates);
    addPictures(3, composers_and_works::Portraits);
    addPlates(5, musical_forms::Plates);
    addPlates(8, singing_voices::Plates);
    addPlates(10, kinds_of_art::Plates);
    addPictures(10, kinds_of_art::Pictures);
    addLabels(3, composers_and_works::Composers);
    addLabels(5, musical_forms::Schemes);
    addLabels(8, singing_voices::GroupLabels);
    addLabels(8, singing_voices::RangeLabels);
    // The spots are all reported under one name, so the quoted text in the failure message is what
    // tells them apart.
    for (const singing_voices::ListenSpot& spot : singing_voices::ListenSpots)
        add("exercise 8, a listening spot", spot.description);
    for (const MasterSpec& master : masters_and_arts::Masters)
        add(std::string("exercise 2, ") + master.nameControl, master.name);
    for (const masters_and_arts::KindSpec& kind : masters_and_arts::Kinds)
        add(std::string("exercise 2, ") + kind.textControl, kind.text);
    addEntries(4, painters_and_works::Entries);
    for (const painters_and_works::PaintingSpec& painting : painters_and_works::Paintings)
        add(std::string("exercise 4, ") + painting.titleControl, painting.title);
    addEntries(6, symphony_orchestra::Entries);
    for (const symphony_orchestra::HeadingSpec& heading : symphony_orchestra::Headings)
        add(std::string("exercise 6, ") + heading.label.control, heading.label.text);
    for (std::string_view section : symphony_orchestra::SectionNames)
        add("exercise 6, a section's spoken name", section);
    for (const mighty_handful::BoxSpec& box : mighty_handful::Boxes)
        add(std::string("exercise 7, ") + box.control, box.caption);
    addEntries(9, means_of_expression::Entries);
    addLabels(9, means_of_expression::Definitions);
    addEntries(11, musical_terms::Entries);
    addLabels(11, musical_terms::Definitions);
    addEntries(12, russian_composers::Entries);
    // Both spellings of the list are checked. They share the same place names, "exercise 12, entry
    // 2" for instance, and again the quoted text shows which one failed.
    addEntries(12, russian_composers::EntriesPakhmutovaUnspaced);
    addLabels(12, russian_composers::ColumnHeadings);

    // One recorded exercise gives the sheet a filled row, "5 из 13" with its time, among the
    // dashes of the exercises not done, so both kinds of row are in the list.
    Results results = test::quizResults();
    results.recordFirst(2, ResultFigures{5, 13, 205});
    const ResultSheet sheet{"Иванова Мария", SheetTime{2026, 12, 21, 14, 5}, results, DurationFormat{}};
    // The two cells of a row are added separately, because each is a text in its own right and the
    // tab between them is no part of either.
    for (const SheetRow& row : sheetRows(sheet)) {
        add("results sheet", row.first);
        add("results sheet", row.second);
    }
    return texts;
}

// Goes through mixedWords for each text of the quiz and names the place of any that has a word in
// both alphabets.
TEST(Spelling, NoWordMixesLatinAndCyrillicLetters)
{
    // This comes first because a check that found nothing would let every text pass. The H in the
    // sample is Latin and the А is Cyrillic, and only that word may come back, not the surname
    // after it.
    EXPECT_EQ(mixedWords("А.H. Скрябин"), std::vector<std::string>{"А.H."}) << "the check sees a Latin H";
    for (const auto& [where, text] : quizTexts())
        EXPECT_TRUE(mixedWords(text).empty()) << where << ": \"" << text << "\"";
}

// Works in two stages: the samples prove that typographyFaults counts properly, then the same
// function is run over the quiz's own texts.
TEST(Spelling, EveryTextIsSetAsRussianIsSet)
{
    // The check sees each fault it is for, and passes what is set right.
    const struct {
        // The count is of separate faults, not of faulty texts: "ее и еще" lacks ё in two words
        // and so counts 2. A hyphen counts as a fault at the start of a text or between spaces,
        // where a dash belongs, but not inside "Песня-баллада". A lone "-" passes because it is
        // how the results sheet marks an exercise not done, and "все" passes because it is a
        // correct word without ё.
        std::string_view text;
        std::size_t faults;
    } samples[] = {
        {"Кружок \"Могучая кучка\"", 1},
        {"- сила звука", 1},
        {"пьеса - вступление", 1},
        {"Отчет по упражнению 7", 1},
        {"А. Рублев", 1},
        {"дается характеристика", 1},
        {"ТРЕХЧАСТНАЯ", 1},
        {"ее и еще", 2},
        {"Кружок «Могучая кучка»", 0},
        {"– сила звука", 0},
        {"Песня-баллада", 0},
        {"Отчёт, Рублёв, даётся", 0},
        {"Трёхчастная", 0},
        {"все действующие лица", 0},
        {"-", 0},
    };
    // Only the number of faults is compared, so the wording of the fault descriptions can change
    // without touching the samples.
    for (const auto& sample : samples)
        EXPECT_EQ(test::typographyFaults(sample.text).size(), sample.faults) << sample.text;

    // Each fault is reported by itself with its place and text, and ADD_FAILURE lets the loops go
    // on, so one run lists them all.
    for (const auto& [where, text] : quizTexts())
        for (const std::string& fault : test::typographyFaults(text))
            ADD_FAILURE() << where << ": \"" << text << "\" has " << fault;
}

}  // namespace
}  // namespace sonorix
