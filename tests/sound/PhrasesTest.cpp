// The phrases as written: how long, where they lie, who plays them.

#include "sound/Phrases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace sonorix::sound {
namespace {

double meanKey(const Phrase& phrase)
{
    double sum = 0;
    for (const Note& note : phrase.notes)
        sum += note.key;
    return sum / static_cast<double>(phrase.notes.size());
}

struct Range {
    const char* name;
    int lowest;  // MIDI keys
    int highest;
};

void expectPlayable(const Phrase& phrase, const Range& range)
{
    SCOPED_TRACE(range.name);
    ASSERT_GE(phrase.notes.size(), 3u);
    ASSERT_LE(phrase.notes.size(), static_cast<std::size_t>(MaxNotes));
    // About three seconds, from the first press to the last release.
    EXPECT_EQ(phrase.notes.front().startMs, 0);
    EXPECT_GE(phrase.lengthMs(), 2500);
    EXPECT_LE(phrase.lengthMs(), 3500);
    for (std::size_t i = 0; i < phrase.notes.size(); ++i) {
        const Note& note = phrase.notes[i];
        SCOPED_TRACE("note " + std::to_string(i + 1));
        EXPECT_GE(note.key, range.lowest);
        EXPECT_LE(note.key, range.highest);
        EXPECT_GT(note.lengthMs, 150);  // long enough to hear its pitch
        EXPECT_GT(note.velocity, 0);
        EXPECT_LE(note.velocity, 127);
        // One line: each note is released before the next begins.
        if (i + 1 < phrase.notes.size()) {
            EXPECT_LE(note.startMs + note.lengthMs, phrase.notes[i + 1].startMs);
        }
    }
}

// The orchestra's usual compass of each instrument (the organ's: its manuals).
constexpr Range InstrumentRanges[] = {
    {"flute", 60, 96},         // C4 to C7
    {"trumpet", 54, 86},       // F#3 to D6
    {"violin", 55, 103},       // G3 to G7
    {"cello", 36, 76},         // C2 to E5
    {"grand piano", 21, 108},  // A0 to C8
    {"oboe", 58, 91},          // B♭3 to G6
    {"pipe organ", 36, 96},    // C2 to C7
};

// General MIDI's programs, counted from 1 as its table lists them.
constexpr int GeneralMidiNumbers[] = {74, 57, 41, 43, 1, 69, 20};

TEST(InstrumentPhrases, lieInTheInstrumentsCompassAndUseItsProgram)
{
    for (int i = 0; i < InstrumentCount; ++i) {
        const Phrase& phrase = instrumentPhrase(static_cast<Instrument>(i));
        expectPlayable(phrase, InstrumentRanges[i]);
        EXPECT_EQ(programOf(phrase.timbre) + 1, GeneralMidiNumbers[i]) << InstrumentRanges[i].name;
    }
}

TEST(InstrumentPhrases, theFluteIsHighestAndTheCelloLowest)
{
    const double flute = meanKey(instrumentPhrase(Instrument::Flute));
    const double cello = meanKey(instrumentPhrase(Instrument::Cello));
    for (int i = 0; i < InstrumentCount; ++i) {
        const auto instrument = static_cast<Instrument>(i);
        if (instrument != Instrument::Flute) {
            EXPECT_LT(meanKey(instrumentPhrase(instrument)), flute) << InstrumentRanges[i].name;
        }
        if (instrument != Instrument::Cello) {
            EXPECT_GT(meanKey(instrumentPhrase(instrument)), cello) << InstrumentRanges[i].name;
        }
    }
}

// The ranges a music lesson teaches for each row of the table, in slot order.
constexpr Range VoiceRanges[] = {
    {"tenor", 48, 72},          // C3 to C5
    {"baritone", 45, 69},       // A2 to A4
    {"bass", 40, 64},           // E2 to E4
    {"soprano", 60, 84},        // C4 to C6
    {"mezzo-soprano", 57, 81},  // A3 to A5
    {"contralto", 53, 77},      // F3 to F5
    {"treble", 60, 81},         // C4 to A5
    {"child's alto", 55, 76},   // G3 to E5
};

TEST(VoicePhrases, eachRowSpansItsVoicesRangeSungByAVoice)
{
    for (int i = 0; i < VoiceRangeCount; ++i) {
        const Phrase& phrase = voicePhrase(static_cast<VoiceRange>(i));
        expectPlayable(phrase, VoiceRanges[i]);
        const auto [low, high] = std::minmax_element(phrase.notes.begin(), phrase.notes.end(),
                                                     [](const Note& a, const Note& b) { return a.key < b.key; });
        // "Spanning": more than an octave of the voice's two.
        EXPECT_GE(high->key - low->key, 15) << VoiceRanges[i].name;
        // General MIDI 54, "Voice Oohs", or 53, "Choir Aahs".
        EXPECT_TRUE(programOf(phrase.timbre) == 53 || programOf(phrase.timbre) == 52) << VoiceRanges[i].name;
    }
}

TEST(VoicePhrases, eachGroupRunsFromHighToLow)
{
    const auto mean = [](VoiceRange range) { return meanKey(voicePhrase(range)); };
    EXPECT_GT(mean(VoiceRange::Tenor), mean(VoiceRange::Baritone));
    EXPECT_GT(mean(VoiceRange::Baritone), mean(VoiceRange::Bass));
    EXPECT_GT(mean(VoiceRange::Soprano), mean(VoiceRange::MezzoSoprano));
    EXPECT_GT(mean(VoiceRange::MezzoSoprano), mean(VoiceRange::Contralto));
    EXPECT_GT(mean(VoiceRange::Treble), mean(VoiceRange::ChildAlto));
    // Women sing about an octave above men.
    EXPECT_GT(mean(VoiceRange::Soprano) - mean(VoiceRange::Tenor), 9);
    EXPECT_GT(mean(VoiceRange::Contralto) - mean(VoiceRange::Bass), 9);
}

}  // namespace
}  // namespace sonorix::sound
