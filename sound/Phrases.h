#pragma once
// What the "▶" controls play: a short phrase for each instrument of
// exercise 1 and a few sung notes for each voice range of exercise 8, as
// plain data. Keys are MIDI note numbers (60 is the middle C, C4); times are
// milliseconds from the phrase's start.

#include <array>
#include <cstdint>
#include <span>

namespace sonorix::sound {

// A sound of the General MIDI set. Each has a channel of its own (its index),
// chosen once when the synthesizer loads, so a press changes no program.
enum class Timbre : std::uint8_t { Flute, Trumpet, Violin, Cello, GrandPiano, Oboe, PipeOrgan, VoiceOohs };
inline constexpr int TimbreCount = 8;

struct TimbreSpec {
    Timbre timbre;
    int program;  // General MIDI program, counted from 0 as MIDI sends it
    const char* name;
    // Added to the synthesizer's gain while its phrase plays, so that every
    // instrument's phrase sounds about as loud as the others' in the sound
    // fonts Debian ships (FluidR3 and TimGM6mb): their pianos lie 6 to 10 dB
    // below the rest, TimGM6mb's organ 5 dB.
    double levelDb = 0;
};

// In Timbre order. The General MIDI numbers (counted from 1) are one more.
inline constexpr std::array<TimbreSpec, TimbreCount> Timbres{{
    {Timbre::Flute, 73, "flute", -2.5},
    {Timbre::Trumpet, 56, "trumpet", 0},
    {Timbre::Violin, 40, "violin", -1.0},
    {Timbre::Cello, 42, "cello", -4.0},
    {Timbre::GrandPiano, 0, "acoustic grand piano", 5.5},
    {Timbre::Oboe, 68, "oboe", -1.5},
    {Timbre::PipeOrgan, 19, "church organ", 0},
    {Timbre::VoiceOohs, 53, "voice oohs", 0},
}};

constexpr int channelOf(Timbre timbre) { return static_cast<int>(timbre); }
constexpr int programOf(Timbre timbre) { return Timbres[static_cast<std::size_t>(timbre)].program; }
constexpr double levelOf(Timbre timbre) { return Timbres[static_cast<std::size_t>(timbre)].levelDb; }

struct Note {
    int key;  // MIDI note number
    int startMs;
    int lengthMs;
    int velocity = 100;
};

struct Phrase {
    Timbre timbre;
    std::span<const Note> notes;

    // When the last note is released.
    constexpr int lengthMs() const
    {
        int end = 0;
        for (const Note& note : notes)
            end = note.startMs + note.lengthMs > end ? note.startMs + note.lengthMs : end;
        return end;
    }
};

// The instruments of exercise 1, by what the pictures show.
enum class Instrument : std::uint8_t { Flute, Trumpet, Violin, Cello, GrandPiano, Oboe, PipeOrgan };
inline constexpr int InstrumentCount = 7;

const Phrase& instrumentPhrase(Instrument instrument);

// The rows of exercise 8's table, in slot order: men's high, middle, low;
// women's high, middle, low; children's high, low.
enum class VoiceRange : std::uint8_t { Tenor, Baritone, Bass, Soprano, MezzoSoprano, Contralto, Treble, ChildAlto };
inline constexpr int VoiceRangeCount = 8;

const Phrase& voicePhrase(VoiceRange range);

// The most notes a phrase may have; the player keeps its events in a fixed
// array, so nothing is allocated on the audio thread.
inline constexpr int MaxNotes = 24;

}  // namespace sonorix::sound
