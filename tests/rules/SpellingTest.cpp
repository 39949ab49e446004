// The words of a school test are spelt right: the texts that once were
// misspelt, and no word anywhere that mixes Latin and Cyrillic letters, which
// looks right on screen but reads wrong aloud and is not found by a search.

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

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace sonorix {
namespace {

TEST(Spelling, TheMendedTextsReadAsTheyShould)
{
    const struct {
        const char* where;
        std::string_view shown;
        std::string_view spelt;
    } texts[] = {
        {"exercise 6, the woodwind's entry", symphony_orchestra::Entries[11], "кларнет"},
        {"exercise 8, plate 7", singing_voices::Plates[6].text, "меццо-сопрано"},
        {"exercise 11, the entry of definition 14", musical_terms::Entries[11], "Кантата"},
        {"exercise 7, box 10", mighty_handful::Boxes[9].caption, "Ц. Кюи"},
        // Н is Cyrillic (U+041D, bytes D0 9D), not the Latin H.
        {"exercise 2, master 4", masters_and_arts::Masters[4].name, "\u0410.\u041D. \u0421\u043A\u0440\u044F\u0431\u0438\u043D"},
    };
    for (const auto& text : texts)
        EXPECT_EQ(text.shown, text.spelt) << text.where;
    // The mended entry is the answer its list expects.
    EXPECT_EQ(musical_terms::Exercise.rightEntries[13], 11);
}

enum class Script { None, Latin, Cyrillic };

Script scriptOf(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'))
        return Script::Latin;
    if (c >= 0x0400 && c <= 0x04FF)
        return Script::Cyrillic;
    return Script::None;
}

// The words of a UTF-8 text (runs between spaces) that use both scripts.
std::vector<std::string> mixedWords(std::string_view text)
{
    std::vector<std::string> mixed;
    std::string word;
    bool latin = false, cyrillic = false;
    const auto endWord = [&] {
        if (latin && cyrillic)
            mixed.push_back(word);
        word.clear();
        latin = cyrillic = false;
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (c == U' ') {
            endWord();
        } else {
            word.append(text.substr(i, length));
            latin |= scriptOf(c) == Script::Latin;
            cyrillic |= scriptOf(c) == Script::Cyrillic;
        }
        i += length;
    }
    endWord();
    return mixed;
}

TEST(Spelling, NoWordMixesLatinAndCyrillicLetters)
{
    EXPECT_EQ(mixedWords("А.H. Скрябин"), std::vector<std::string>{"А.H."}) << "the check sees a Latin H";

    std::vector<std::pair<std::string, std::string_view>> texts;  // where, text
    const auto add = [&texts](const std::string& where, std::string_view text) { texts.emplace_back(where, text); };
    const auto addPlates = [&](int exercise, std::span<const PlateSpec> plates) {
        for (std::size_t p = 0; p < plates.size(); ++p)
            add("exercise " + std::to_string(exercise) + ", plate " + std::to_string(p + 1), plates[p].text);
    };
    const auto addEntries = [&](int exercise, std::span<const std::string_view> entries) {
        for (std::size_t e = 0; e < entries.size(); ++e)
            add("exercise " + std::to_string(exercise) + ", entry " + std::to_string(e), entries[e]);
    };
    const auto addLabels = [&](int exercise, std::span<const LabelSpec> labels) {
        for (const LabelSpec& label : labels)
            add("exercise " + std::to_string(exercise) + ", " + label.control, label.text);
    };
    addPlates(1, instruments::Plates);
    addPlates(3, composers_and_works::Plates);
    addPlates(5, musical_forms::Plates);
    addPlates(8, singing_voices::Plates);
    addPlates(10, kinds_of_art::Plates);
    addLabels(3, composers_and_works::Composers);
    addLabels(5, musical_forms::Schemes);
    addLabels(8, singing_voices::GroupLabels);
    addLabels(8, singing_voices::RangeLabels);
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
    for (const mighty_handful::BoxSpec& box : mighty_handful::Boxes)
        add(std::string("exercise 7, ") + box.control, box.caption);
    addEntries(9, means_of_expression::Entries);
    addLabels(9, means_of_expression::Definitions);
    addEntries(11, musical_terms::Entries);
    addLabels(11, musical_terms::Definitions);
    addEntries(12, russian_composers::Entries);
    addEntries(12, russian_composers::EntriesPakhmutovaUnspaced);
    addLabels(12, russian_composers::ColumnHeadings);

    for (const auto& [where, text] : texts)
        EXPECT_TRUE(mixedWords(text).empty()) << where << ": \"" << text << "\"";
}

}  // namespace
}  // namespace sonorix
