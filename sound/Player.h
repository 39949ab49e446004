#pragma once
// Plays one phrase at a time through the computer's audio output. Nothing of
// FluidSynth is loaded until the first play(); then a thread of the player's
// own opens the library, loads the sound font and starts FluidSynth's audio
// driver (PulseAudio, which PipeWire also serves, or else ALSA or OSS), and
// the driver's thread renders from then on. The caller's thread never waits
// for any of it, and the player's end waits for it only briefly: an audio
// server that stops answering must not hold the run. An output that stops
// asking for sound is given up on, and the next press opens another. When no
// output can be had, the player says so once and stays silent; the window
// then hides its controls.

#include "sound/Phrases.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sonorix::sound {

// Whether sound can be offered at all, asked before anything is loaded: a
// sound font is installed and the pupil did not start the program with
// --no-sound. The first press may still find no audio output.
bool soundPossible(bool noSoundRequested);

class Player {
public:
    struct Setup {
        std::string soundFont;  // empty: soundFont()
        // FluidSynth's drivers, tried in this order until one opens.
        std::vector<std::string> drivers{"pulseaudio", "alsa", "oss"};
        std::string alsaDevice;  // empty: ALSA's "default"
        // Frames the driver asks for at a time; PulseAudio is asked to buffer
        // one such period (46 ms), ALSA two. FluidSynth's own 64 (1.5 ms)
        // breaks up as soon as the machine is busy (docs/performance.md).
        int periodFrames = 2048;
    };

    enum class State {
        Idle,         // nothing loaded yet
        Loading,      // the first press is being prepared
        Ready,        // the audio output is open
        Unavailable,  // no sound font, no FluidSynth or no audio output
    };

    Player();
    explicit Player(Setup setup);
    // Stops the sound and waits a fraction of a second for the player's
    // threads; one stuck in the audio server is left behind, holding only
    // what it shares with the player.
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Stops whatever sounds and plays the phrase; returns the press's number,
    // counted from 1 (stop() counts too). The phrase must outlive the player
    // (the phrases of Phrases.h are constant data).
    std::uint64_t play(const Phrase& phrase);
    void stop();

    State state() const;
    // Why the player is unavailable, in English for a developer; empty else.
    std::string failure() const;

    // Called once, on the player's own thread, when it becomes unavailable;
    // set it before the first play(). A window forwards it to its own thread.
    // Never called once the player's end has begun.
    void whenUnavailable(std::function<void()> callback);

    // The number of the last play() or stop(), 0 before any, and the phrase
    // it asked for (null for a stop).
    std::uint64_t lastPress() const;
    const Phrase* lastPhrase() const;

    // The last press whose first buffer the audio output has rendered (0
    // before any): how a benchmark or a test sees the sound begin.
    std::uint64_t sounding() const;
    // Waits until press `press` sounds or the player is unavailable, at most
    // `timeout`; whether it sounds.
    bool waitUntilSounding(std::uint64_t press, std::chrono::milliseconds timeout) const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;  // shared with its threads
};

}  // namespace sonorix::sound
