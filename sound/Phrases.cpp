#include "sound/Phrases.h"

namespace sonorix::sound {

namespace {

// Each phrase lasts three seconds. The notes are a little detached, so each
// is heard on its own, and they lie where the instrument sings: the flute
// high, the cello low. For the trumpet, the oboe and the organ every register
// has a partial above the fundamental as its strongest (brass and double
// reeds sound so, and the church organ's preset adds octave ranks); their
// notes are where the fundamental is still strong in the sound fonts Debian
// ships.

// G major, rising to the top of the staff and beyond, as flutes play.
constexpr Note Flute[] = {
    {74, 0, 230},    {79, 250, 230},  {83, 500, 230},  {86, 750, 480},
    {84, 1250, 230}, {83, 1500, 230}, {81, 1750, 230}, {79, 2000, 1000},
};

// A fanfare on the C major chord.
constexpr Note Trumpet[] = {
    {67, 0, 230}, {72, 250, 230}, {76, 500, 230}, {79, 750, 730}, {76, 1500, 230}, {79, 1750, 230}, {72, 2000, 1000},
};

// A singing line on the D and A strings, up to the G an octave above.
constexpr Note Violin[] = {
    {67, 0, 230}, {69, 250, 230}, {72, 500, 230}, {79, 750, 730}, {78, 1500, 230}, {72, 1750, 230}, {69, 2000, 1000},
};

// Slow and low, in E minor, on the C and G strings.
constexpr Note Cello[] = {
    {52, 0, 480}, {59, 500, 480}, {60, 1000, 480}, {59, 1500, 480}, {52, 2000, 1000},
};

// A broken chord up and back, in the middle of the keyboard.
constexpr Note GrandPiano[] = {
    {72, 0, 230},    {76, 250, 230},  {79, 500, 230},  {84, 750, 480},
    {79, 1250, 230}, {76, 1500, 230}, {74, 1750, 230}, {72, 2000, 1000},
};

// A pastoral line in A minor.
constexpr Note Oboe[] = {
    {69, 0, 480}, {72, 500, 480}, {79, 1000, 230}, {81, 1250, 230}, {84, 1500, 230}, {83, 1750, 230}, {81, 2000, 1000},
};

// A slow chorale line.
constexpr Note PipeOrgan[] = {
    {60, 0, 480}, {64, 500, 480}, {67, 1000, 480}, {72, 1500, 480}, {71, 2000, 1000},
};

constexpr std::array<Phrase, InstrumentCount> InstrumentPhrases{{
    {Timbre::Flute, Flute},
    {Timbre::Trumpet, Trumpet},
    {Timbre::Violin, Violin},
    {Timbre::Cello, Cello},
    {Timbre::GrandPiano, GrandPiano},
    {Timbre::Oboe, Oboe},
    {Timbre::PipeOrgan, PipeOrgan},
}};

// Each voice sings five notes rising through its range, from a tone above
// its lowest note to a tone or so below its highest. "Voice Oohs": on "oo"
// the fundamental carries a sung note, where an "aah" puts its strength in
// the vowel's formants, above a low voice's fundamental.
constexpr Note voice(int key, int index) { return {key, 600 * index, index == 4 ? 600 : 550}; }
constexpr std::array<Note, 5> rising(int a, int b, int c, int d, int e)
{
    return {voice(a, 0), voice(b, 1), voice(c, 2), voice(d, 3), voice(e, 4)};
}

constexpr auto Tenor = rising(50, 55, 60, 64, 69);         // C3 to C5
constexpr auto Baritone = rising(47, 52, 57, 62, 66);      // A2 to A4
constexpr auto Bass = rising(42, 47, 52, 57, 62);          // E2 to E4
constexpr auto Soprano = rising(62, 67, 72, 76, 81);       // C4 to C6
constexpr auto MezzoSoprano = rising(59, 64, 69, 73, 78);  // A3 to A5
constexpr auto Contralto = rising(55, 60, 65, 69, 74);     // F3 to F5
constexpr auto Treble = rising(62, 66, 71, 74, 79);        // a boy's or girl's high voice, C4 to A5
constexpr auto ChildAlto = rising(57, 60, 64, 67, 72);     // a child's low voice, G3 to E5

constexpr std::array<Phrase, VoiceRangeCount> VoicePhrases{{
    {Timbre::VoiceOohs, Tenor},
    {Timbre::VoiceOohs, Baritone},
    {Timbre::VoiceOohs, Bass},
    {Timbre::VoiceOohs, Soprano},
    {Timbre::VoiceOohs, MezzoSoprano},
    {Timbre::VoiceOohs, Contralto},
    {Timbre::VoiceOohs, Treble},
    {Timbre::VoiceOohs, ChildAlto},
}};

}  // namespace

const Phrase& instrumentPhrase(Instrument instrument)
{
    return InstrumentPhrases[static_cast<std::size_t>(instrument)];
}

const Phrase& voicePhrase(VoiceRange range) { return VoicePhrases[static_cast<std::size_t>(range)]; }

}  // namespace sonorix::sound
