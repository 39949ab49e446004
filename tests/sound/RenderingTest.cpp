// Every phrase rendered offline with the synthesizer and sound font the
// player uses, read back note by note: each note sounds, at its own pitch.

#include "sound/Phrases.h"
#include "sound/SoundFont.h"
#include "sound/Synthesizer.h"
#include "tests/sound/Partials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace sonorix::sound {
namespace {

using test::decibels;
using test::frequencyOf;
using test::Partial;
using test::Partials;
using test::rms;
using test::semitones;

constexpr double Semitone = 1.0594630943592953;  // 2^(1/12)

// Quieter than this over a sustained note is silence: about -50 dB below
// full scale, where the phrases' notes lie between -20 and -32 dB.
constexpr double SilenceLevel = 0.003;

std::vector<std::string> fontsOrSkipReason(std::string& reason)
{
    std::vector<std::string> fonts = installedSoundFonts();
    if (fonts.empty())
        reason = "no General MIDI sound font installed (scripts/install-deps.sh installs one)";
    return fonts;
}

std::unique_ptr<Synthesizer> openOrFail(const std::string& font)
{
    std::string why;
    std::unique_ptr<Synthesizer> synthesizer = Synthesizer::open(font, &why);
    EXPECT_NE(synthesizer, nullptr) << why;
    return synthesizer;
}

// The part of a note to read: its attack and the last note's release left
// out, and no more than 300 ms, before a piano's note has faded.
std::span<const float> sustainOf(const std::vector<float>& sound, const Note& note, double rate)
{
    const auto from = static_cast<std::size_t>((note.startMs + 100) * rate / 1000.0);
    const auto to = static_cast<std::size_t>((note.startMs + std::min(note.lengthMs, 400)) * rate / 1000.0);
    return std::span<const float>(sound).subspan(from, to - from);
}

// The timbres whose strongest partial is the fundamental, in the registers
// the phrases use; brass, double reeds and the church organ's octave ranks
// put their strength in a harmonic above it.
bool fundamentalDominates(Timbre timbre)
{
    return timbre != Timbre::Trumpet && timbre != Timbre::Oboe && timbre != Timbre::PipeOrgan;
}

struct Case {
    const char* name;
    const Phrase* phrase;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<Case> allPhrases()
{
    static constexpr const char* instruments[] = {"Flute",      "Trumpet", "Violin",   "Cello",
                                                  "GrandPiano", "Oboe",    "PipeOrgan"};
    static constexpr const char* voices[] = {"Tenor",        "Baritone",  "Bass",   "Soprano",
                                             "MezzoSoprano", "Contralto", "Treble", "ChildAlto"};
    std::vector<Case> cases;
    for (int i = 0; i < InstrumentCount; ++i)
        cases.push_back({instruments[i], &instrumentPhrase(static_cast<Instrument>(i))});
    for (int i = 0; i < VoiceRangeCount; ++i)
        cases.push_back({voices[i], &voicePhrase(static_cast<VoiceRange>(i))});
    return cases;
}

class RenderedPhrase : public ::testing::TestWithParam<Case> {};

TEST_P(RenderedPhrase, everyNoteSoundsAtItsPitch)
{
    std::string skip;
    const std::vector<std::string> fonts = fontsOrSkipReason(skip);
    if (fonts.empty())
        GTEST_SKIP() << skip;
    const Phrase& phrase = *GetParam().phrase;
    for (const std::string& font : fonts) {
        SCOPED_TRACE(font);
        const std::unique_ptr<Synthesizer> synthesizer = openOrFail(font);
        ASSERT_NE(synthesizer, nullptr);
        const double rate = synthesizer->sampleRate();
        const std::vector<float> sound = renderPhrase(*synthesizer, phrase, 500);
        ASSERT_EQ(sound.size(), static_cast<std::size_t>(std::llround((phrase.lengthMs() + 500) * rate / 1000.0)));
        for (std::size_t i = 0; i < phrase.notes.size(); ++i) {
            const Note& note = phrase.notes[i];
            SCOPED_TRACE("note " + std::to_string(i + 1) + ", key " + std::to_string(note.key));
            const std::span<const float> sustain = sustainOf(sound, note, rate);
            EXPECT_GT(rms(sustain), SilenceLevel);
            const Partials bins(sustain, rate);
            const double fundamental = frequencyOf(note.key);
            const Partial strongest = bins.strongest(30, 10000);
            if (fundamentalDominates(phrase.timbre)) {
                EXPECT_LT(std::abs(semitones(fundamental, strongest.frequency)), 1.0)
                    << "strongest partial " << strongest.frequency << " Hz, fundamental " << fundamental << " Hz";
            } else {
                // The strongest partial is one of the note's first harmonics,
                // in tune...
                const double harmonic = std::max(1.0, std::round(strongest.frequency / fundamental));
                EXPECT_LE(harmonic, 6);
                EXPECT_LT(std::abs(semitones(harmonic * fundamental, strongest.frequency)), 0.5)
                    << "strongest partial " << strongest.frequency << " Hz, fundamental " << fundamental << " Hz";
                // ...and the fundamental itself is strong, so the note is not
                // an octave higher.
                const Partial atFundamental = bins.strongest(fundamental / Semitone, fundamental * Semitone);
                EXPECT_GT(decibels(atFundamental.magnitude, strongest.magnitude), -20.0);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phrases, RenderedPhrase, ::testing::ValuesIn(allPhrases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// What a preset's name says of each timbre, in Timbre order.
constexpr const char* PresetWords[] = {"flute", "trumpet", "violin", "cello", "piano", "oboe", "organ", "voice"};

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

TEST(SoundFontPresets, everyTimbrePlaysItsGeneralMidiProgram)
{
    std::string skip;
    const std::vector<std::string> fonts = fontsOrSkipReason(skip);
    if (fonts.empty())
        GTEST_SKIP() << skip;
    for (const std::string& font : fonts) {
        SCOPED_TRACE(font);
        const std::unique_ptr<Synthesizer> synthesizer = openOrFail(font);
        ASSERT_NE(synthesizer, nullptr);
        for (const TimbreSpec& timbre : Timbres) {
            const Preset preset = synthesizer->preset(timbre.timbre);
            SCOPED_TRACE(timbre.name);
            EXPECT_EQ(preset.bank, 0);
            EXPECT_EQ(preset.program, timbre.program);
            EXPECT_NE(lowered(preset.name).find(PresetWords[channelOf(timbre.timbre)]), std::string::npos)
                << "preset \"" << preset.name << "\"";
        }
    }
}

// How far an instrument's phrase may lie from the others' median loudness
// (RMS over the phrase): a pupil comparing two "▶" should not reach for the
// volume. One level per timbre serves both of Debian's General MIDI fonts
// to within this; each alone could be levelled closer.
constexpr double LoudnessBand = 3.5;  // dB

TEST(Loudness, everyInstrumentIsAboutAsLoudAsTheOthers)
{
    std::string skip;
    const std::vector<std::string> fonts = fontsOrSkipReason(skip);
    if (fonts.empty())
        GTEST_SKIP() << skip;
    static constexpr const char* names[] = {"flute", "trumpet", "violin", "cello", "piano", "oboe", "organ"};
    for (const std::string& font : fonts) {
        SCOPED_TRACE(font);
        const std::unique_ptr<Synthesizer> synthesizer = openOrFail(font);
        ASSERT_NE(synthesizer, nullptr);
        std::vector<double> levels;
        for (int i = 0; i < InstrumentCount; ++i) {
            const Phrase& phrase = instrumentPhrase(static_cast<Instrument>(i));
            const std::vector<float> sound = renderPhrase(*synthesizer, phrase, 0);
            levels.push_back(decibels(rms(sound), 1.0));
        }
        std::vector<double> sorted = levels;
        std::sort(sorted.begin(), sorted.end());
        const double median = sorted[sorted.size() / 2];
        for (int i = 0; i < InstrumentCount; ++i)
            EXPECT_NEAR(levels[i], median, LoudnessBand)
                << names[i] << " at " << levels[i] << " dB, the median " << median << " dB";
    }
}

// Rendering in the pieces an audio device asks for, as the player does.
std::vector<float> renderFor(Synthesizer& synthesizer, int ms)
{
    const auto frames = static_cast<std::size_t>(std::llround(ms * synthesizer.sampleRate() / 1000.0));
    std::vector<float> left(frames), right(frames);
    for (std::size_t at = 0; at < frames; at += 256) {
        const auto n = static_cast<int>(std::min<std::size_t>(256, frames - at));
        synthesizer.render(n, left.data() + at, right.data() + at);
    }
    for (std::size_t i = 0; i < frames; ++i)
        left[i] = 0.5f * (left[i] + right[i]);
    return left;
}

TEST(PhraseChange, anotherPhraseOrStopSilencesTheFirstAtOnce)
{
    std::string skip;
    const std::vector<std::string> fonts = fontsOrSkipReason(skip);
    if (fonts.empty())
        GTEST_SKIP() << skip;
    const Phrase& flute = instrumentPhrase(Instrument::Flute);
    const Phrase& cello = instrumentPhrase(Instrument::Cello);
    for (const std::string& font : fonts) {
        SCOPED_TRACE(font);
        const std::unique_ptr<Synthesizer> synthesizer = openOrFail(font);
        ASSERT_NE(synthesizer, nullptr);
        const double rate = synthesizer->sampleRate();

        // The flute's fourth note is sounding when the cello begins.
        synthesizer->start(&flute);
        renderFor(*synthesizer, 900);
        synthesizer->start(&cello);
        const std::vector<float> change = renderFor(*synthesizer, 400);
        const Partials bins(sustainOf(change, cello.notes[0], rate), rate);
        const Partial strongest = bins.strongest(30, 10000);
        EXPECT_LT(std::abs(semitones(frequencyOf(cello.notes[0].key), strongest.frequency)), 1.0);
        const double flutesNote = frequencyOf(flute.notes[3].key);
        EXPECT_LT(decibels(bins.strongest(flutesNote / Semitone, flutesNote * Semitone).magnitude, strongest.magnitude),
                  -15.0);

        // Stopped: only the room's echo is left, and it dies away.
        synthesizer->start(nullptr);
        EXPECT_TRUE(synthesizer->finished());
        const std::vector<float> after = renderFor(*synthesizer, 600);
        EXPECT_LT(rms(std::span<const float>(after).subspan(after.size() / 2)), SilenceLevel / 4);
    }
}

}  // namespace
}  // namespace sonorix::sound
