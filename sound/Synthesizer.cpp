#include "sound/Synthesizer.h"

#include "sound/FluidLibrary.h"

#include <algorithm>
#include <cmath>

namespace sonorix::sound {

namespace {

constexpr double SampleRate = 44100.0;
// FluidSynth's default gain (0.2) is meant for full orchestral scores; one
// line at a time may be louder.
constexpr double Gain = 0.5;

void fail(std::string* failure, std::string reason)
{
    if (failure != nullptr)
        *failure = std::move(reason);
}

}  // namespace

std::unique_ptr<Synthesizer> Synthesizer::open(const std::string& soundFontPath, std::string* failure)
{
    const FluidLibrary* fluid = FluidLibrary::get();
    if (fluid == nullptr) {
        fail(failure, "FluidSynth is not installed");
        return nullptr;
    }
    fluid_settings_t* settings = fluid->newSettings();
    if (settings == nullptr) {
        fail(failure, "FluidSynth has no settings");
        return nullptr;
    }
    fluid->setNum(settings, "synth.sample-rate", SampleRate);
    fluid->setNum(settings, "synth.gain", Gain);
    // Only the samples of the presets chosen below are read: a few megabytes
    // of a large font rather than all of it.
    fluid->setInt(settings, "synth.dynamic-sample-loading", 1);
    // The synthesizer is only ever called from one thread at a time.
    fluid->setInt(settings, "synth.threadsafe-api", 0);
    fluid_synth_t* synth = fluid->newSynth(settings);
    if (synth == nullptr) {
        fluid->deleteSettings(settings);
        fail(failure, "FluidSynth could not make a synthesizer: " + FluidLibrary::lastError());
        return nullptr;
    }
    std::unique_ptr<Synthesizer> made(new Synthesizer(*fluid, settings, synth, SampleRate));
    const int font = fluid->loadSoundFont(synth, soundFontPath.c_str(), 0);
    if (font == FLUID_FAILED) {
        fail(failure, "the sound font " + soundFontPath + " could not be loaded: " + FluidLibrary::lastError());
        return nullptr;
    }
    for (const TimbreSpec& timbre : Timbres) {
        if (fluid->selectProgram(synth, channelOf(timbre.timbre), font, 0, timbre.program) != FLUID_OK) {
            fail(failure, std::string("the sound font has no ") + timbre.name);
            return nullptr;
        }
    }
    return made;
}

Synthesizer::Synthesizer(const FluidLibrary& fluid, fluid_settings_t* settings, fluid_synth_t* synth, double rate)
    : fluid_(fluid), settings_(settings), synth_(synth), rate_(rate)
{}

Synthesizer::~Synthesizer()
{
    fluid_.deleteSynth(synth_);
    fluid_.deleteSettings(settings_);
}

Preset Synthesizer::preset(Timbre timbre) const
{
    fluid_preset_t* preset = fluid_.channelPreset(synth_, channelOf(timbre));
    if (preset == nullptr)
        return {};
    const char* name = fluid_.presetName(preset);
    return {fluid_.presetBank(preset), fluid_.presetNumber(preset), name != nullptr ? name : ""};
}

void Synthesizer::start(const Phrase* phrase)
{
    fluid_.allSoundsOff(synth_, -1);
    eventCount_ = 0;
    next_ = 0;
    frame_ = 0;
    if (phrase == nullptr)
        return;  // what echoes on keeps its level
    level_ = static_cast<float>(std::pow(10.0, levelOf(phrase->timbre) / 20.0));
    const int channel = channelOf(phrase->timbre);
    const auto frameAt = [this](int ms) { return std::llround(ms * rate_ / 1000.0); };
    const std::size_t notes = std::min<std::size_t>(phrase->notes.size(), MaxNotes);
    for (std::size_t i = 0; i < notes; ++i) {
        const Note& note = phrase->notes[i];
        events_[eventCount_++] = {frameAt(note.startMs), channel, note.key, note.velocity};
        events_[eventCount_++] = {frameAt(note.startMs + note.lengthMs), channel, note.key, 0};
    }
    // A release before a press at the same frame, so repeated keys sound again.
    std::stable_sort(events_.begin(), events_.begin() + eventCount_, [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : (a.velocity == 0 && b.velocity != 0);
    });
}

void Synthesizer::dispatchDue()
{
    while (next_ < eventCount_ && events_[next_].frame <= frame_) {
        const Event& event = events_[next_++];
        if (event.velocity > 0)
            fluid_.noteOn(synth_, event.channel, event.key, event.velocity);
        else
            fluid_.noteOff(synth_, event.channel, event.key);
    }
}

void Synthesizer::render(int frames, float* left, float* right)
{
    // Each note begins and ends on its own frame: the buffer is rendered in
    // pieces split at the phrase's events.
    int done = 0;
    while (done < frames) {
        dispatchDue();
        int piece = frames - done;
        if (next_ < eventCount_)
            piece = static_cast<int>(std::min<long long>(piece, events_[next_].frame - frame_));
        fluid_.writeFloat(synth_, piece, left + done, 0, 1, right + done, 0, 1);
        done += piece;
        frame_ += piece;
    }
    if (level_ != 1.0f) {
        for (int i = 0; i < frames; ++i) {
            left[i] *= level_;
            right[i] *= level_;
        }
    }
}

std::vector<float> renderPhrase(Synthesizer& synthesizer, const Phrase& phrase, int tailMs)
{
    const auto frames =
        static_cast<std::size_t>(std::llround((phrase.lengthMs() + tailMs) * synthesizer.sampleRate() / 1000.0));
    std::vector<float> left(frames), right(frames), mixed(frames);
    synthesizer.start(&phrase);
    constexpr std::size_t Block = 512;  // about what an audio device asks for
    for (std::size_t at = 0; at < frames; at += Block) {
        const auto n = static_cast<int>(std::min(Block, frames - at));
        synthesizer.render(n, left.data() + at, right.data() + at);
    }
    for (std::size_t i = 0; i < frames; ++i)
        mixed[i] = 0.5f * (left[i] + right[i]);
    return mixed;
}

}  // namespace sonorix::sound
