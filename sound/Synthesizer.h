#pragma once
// One FluidSynth synthesizer with the General MIDI sound font loaded, every
// timbre on its channel, and the phrase being performed. The player feeds
// its render() to an audio device; the tests call it to render into memory.
// Not thread-safe: one thread renders, and start() is called on that thread.

#include "sound/Phrases.h"

#include <fluidsynth/types.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace sonorix::sound {

struct FluidLibrary;

struct Preset {
    int bank = -1;
    int program = -1;
    std::string name;
};

class Synthesizer {
public:
    // Opens FluidSynth and loads the sound font; null, with the reason in
    // *failure, when either is impossible.
    static std::unique_ptr<Synthesizer> open(const std::string& soundFontPath, std::string* failure = nullptr);
    ~Synthesizer();
    Synthesizer(const Synthesizer&) = delete;
    Synthesizer& operator=(const Synthesizer&) = delete;

    double sampleRate() const { return rate_; }

    // The preset a timbre's channel holds.
    Preset preset(Timbre timbre) const;

    // Silences what sounds and begins the phrase at the next rendered frame;
    // null only silences.
    void start(const Phrase* phrase);

    // The next frames of sound, one buffer per stereo side.
    void render(int frames, float* left, float* right);

    // Whether every note of the phrase has been released.
    bool finished() const { return next_ == eventCount_; }

    const FluidLibrary& library() const { return fluid_; }
    fluid_settings_t* settings() const { return settings_; }

private:
    struct Event {
        long long frame;
        int channel;
        int key;
        int velocity;  // 0: release
    };

    Synthesizer(const FluidLibrary& fluid, fluid_settings_t* settings, fluid_synth_t* synth, double rate);
    void dispatchDue();

    const FluidLibrary& fluid_;
    fluid_settings_t* settings_;
    fluid_synth_t* synth_;
    double rate_;
    std::array<Event, 2 * MaxNotes> events_{};
    int eventCount_ = 0;
    int next_ = 0;
    long long frame_ = 0;  // frames rendered since the phrase began
    float level_ = 1.0f;   // the phrase's timbre's, as a factor
};

// A whole phrase rendered offline, with tailMs of sound after its last
// release; the two sides mixed to one.
std::vector<float> renderPhrase(Synthesizer& synthesizer, const Phrase& phrase, int tailMs);

}  // namespace sonorix::sound
