// The first press's latency to sound: from Player::play() to the first buffer
// the audio output rendered with the phrase in it, in a fresh process each
// time (the library opened, the sound font loaded, the driver started), and
// a later press's, once the output runs. Also checks that nothing of
// FluidSynth is in the process before the first press, and what the first
// press costs in memory.
//
//   sonorix_bench_sound [--runs N] [--output pulse|alsa-null|default] [--font PATH]
//   sonorix_bench_sound --once [--output ...] [--font PATH]   one fresh measurement, one line
//   sonorix_bench_sound --play-all [--output ...]   every "▶" phrase in turn, for bench/sound-gaps.sh
// (the font is the program's own choice unless given; --period FRAMES sets
// the audio period in place of the player's own)
//
// "pulse" is FluidSynth's PulseAudio driver (a desktop's, also PipeWire's);
// bench/sound.sh runs a private PulseAudio server with a null sink for it.
// "alsa-null" is ALSA's null device, which renders as fast as it can, so its
// later presses show the synthesizer's side alone.

#include "sound/FluidLibrary.h"
#include "sound/Player.h"
#include "sound/SoundFont.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace sonorix::sound;

// No sound font or no audio output here: CTest counts the smoke run skipped.
constexpr int NothingToMeasure = 77;

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

std::string procText(const char* path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool fluidSynthMapped() { return procText("/proc/self/maps").find("libfluidsynth") != std::string::npos; }

double residentMegabytes()
{
    const std::string status = procText("/proc/self/status");
    const std::size_t at = status.find("VmRSS:");
    return at == std::string::npos ? 0 : std::atof(status.c_str() + at + 6) / 1024.0;
}

std::string fontChosen;  // empty: the program's own
int periodChosen = 0;    // 0: the player's own

Player::Setup setupFor(const std::string& output)
{
    Player::Setup setup;
    setup.soundFont = fontChosen;
    if (periodChosen > 0)
        setup.periodFrames = periodChosen;
    if (output == "pulse") {
        setup.drivers = {"pulseaudio"};
    } else if (output == "alsa-null") {
        setup.drivers = {"alsa"};
        setup.alsaDevice = "null";
    }
    return setup;
}

// One fresh measurement: "first_press ms ready_ms later_press_ms mapped_before rss_before rss_after".
int once(const std::string& output)
{
    const bool mappedBefore = fluidSynthMapped() || FluidLibrary::opened();
    Player player(setupFor(output));
    player.stop();  // a stop before any press loads nothing either
    const bool mappedAfterStop = fluidSynthMapped() || FluidLibrary::opened();
    const double rssBefore = residentMegabytes();

    const Clock::time_point pressed = Clock::now();
    const std::uint64_t first = player.play(instrumentPhrase(Instrument::Flute));
    const Clock::time_point returned = Clock::now();
    if (!player.waitUntilSounding(first, std::chrono::seconds(30))) {
        std::fprintf(stderr, "sonorix_bench_sound: no sound: %s\n", player.failure().c_str());
        return NothingToMeasure;
    }
    const Clock::time_point sounded = Clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const Clock::time_point pressedAgain = Clock::now();
    const std::uint64_t second = player.play(voicePhrase(VoiceRange::Soprano));
    player.waitUntilSounding(second, std::chrono::seconds(30));
    const Clock::time_point soundedAgain = Clock::now();
    const double rssAfter = residentMegabytes();

    std::printf("once first_press_ms=%.2f play_returns_ms=%.3f later_press_ms=%.3f loaded_before=%d rss_before_mb=%.1f "
                "rss_after_mb=%.1f font=%s\n",
                msBetween(pressed, sounded), msBetween(pressed, returned), msBetween(pressedAgain, soundedAgain),
                mappedBefore || mappedAfterStop ? 1 : 0, rssBefore, rssAfter,
                fontChosen.empty() ? soundFont().c_str() : fontChosen.c_str());
    return 0;
}

// Every phrase a "▶" plays, each to its end and a little after, then a pause
// long enough for the recording to tell the phrases apart.
int playAll(const std::string& output)
{
    Player player(setupFor(output));
    std::vector<const Phrase*> phrases;
    for (int i = 0; i < InstrumentCount; ++i)
        phrases.push_back(&instrumentPhrase(static_cast<Instrument>(i)));
    for (int i = 0; i < VoiceRangeCount; ++i)
        phrases.push_back(&voicePhrase(static_cast<VoiceRange>(i)));
    for (const Phrase* phrase : phrases) {
        const std::uint64_t press = player.play(*phrase);
        if (!player.waitUntilSounding(press, std::chrono::seconds(30))) {
            std::fprintf(stderr, "sonorix_bench_sound: no sound: %s\n", player.failure().c_str());
            return NothingToMeasure;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(phrase->lengthMs() + 300));
        player.stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    }
    std::printf("played %zu phrases\n", phrases.size());
    return 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double field(const std::string& line, const char* name)
{
    const std::size_t at = line.find(std::string(name) + "=");
    return at == std::string::npos ? -1 : std::atof(line.c_str() + at + std::strlen(name) + 1);
}

// Each run in a fresh process of its own, so each first press is a first.
int runs(const char* self, int count, const std::string& output)
{
    std::vector<double> first, returns, later, before, after;
    int loaded = 0;
    std::string font;
    for (int i = 0; i < count; ++i) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return 1;
        const pid_t child = fork();
        if (child == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            const std::string period = std::to_string(periodChosen);
            std::vector<const char*> args{self, "--once", "--output", output.c_str(), "--period", period.c_str()};
            if (!fontChosen.empty())
                args.insert(args.end(), {"--font", fontChosen.c_str()});
            args.push_back(nullptr);
            execv(self, const_cast<char* const*>(args.data()));
            _exit(127);
        }
        close(pipeEnds[1]);
        std::string line;
        char buffer[512];
        for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            line.append(buffer, static_cast<std::size_t>(n));
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
        first.push_back(field(line, "first_press_ms"));
        returns.push_back(field(line, "play_returns_ms"));
        later.push_back(field(line, "later_press_ms"));
        before.push_back(field(line, "rss_before_mb"));
        after.push_back(field(line, "rss_after_mb"));
        loaded += field(line, "loaded_before") > 0 ? 1 : 0;
        if (const std::size_t at = line.find("font="); at != std::string::npos)
            font = line.substr(at + 5, line.find('\n', at) - at - 5);
    }
    const auto range = [](const std::vector<double>& v) {
        return std::make_pair(*std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
    };
    std::printf("sound font: %s, output: %s, %d fresh processes\n", font.c_str(), output.c_str(), count);
    std::printf("%-44s %9s %9s %9s\n", "", "median", "min", "max");
    const auto row = [&](const char* name, const std::vector<double>& v, const char* format) {
        const auto [low, high] = range(v);
        std::printf("%-44s ", name);
        std::printf(format, median(v));
        std::printf(" ");
        std::printf(format, low);
        std::printf(" ");
        std::printf(format, high);
        std::printf("\n");
    };
    row("first press to its first buffer (ms)", first, "%9.1f");
    row("play() returns to the caller (ms)", returns, "%9.3f");
    row("a later press to its first buffer (ms)", later, "%9.2f");
    row("resident memory before the first press (MB)", before, "%9.1f");
    row("resident memory after two presses (MB)", after, "%9.1f");
    std::printf("FluidSynth loaded before the first press: %d of %d runs\n", loaded, count);
    return loaded == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    int count = 21;
    bool single = false;
    bool all = false;
    std::string output = "default";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--once")
            single = true;
        else if (arg == "--runs" && i + 1 < argc)
            count = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--output" && i + 1 < argc)
            output = argv[++i];
        else if (arg == "--font" && i + 1 < argc)
            fontChosen = argv[++i];
        else if (arg == "--play-all")
            all = true;
        else if (arg == "--period" && i + 1 < argc)
            periodChosen = std::atoi(argv[++i]);
        else {
            std::fprintf(
                stderr,
                "usage: %s [--runs N] [--output pulse|alsa-null|default] [--font PATH] [--period FRAMES] [--once | --play-all]\n",
                argv[0]);
            return 2;
        }
    }
    if (soundFont().empty()) {
        std::fprintf(stderr, "sonorix_bench_sound: no General MIDI sound font installed\n");
        return NothingToMeasure;
    }
    if (all)
        return playAll(output);
    return single ? once(output) : runs("/proc/self/exe", count, output);
}
