// The player's threads and its failures, with real FluidSynth drivers: ALSA's
// "null" device stands in for a sound card, so no speaker is needed.

#include "sound/FluidLibrary.h"
#include "sound/Player.h"
#include "sound/SoundFont.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace sonorix::sound {
namespace {

using namespace std::chrono_literals;

// Loading the largest font on a busy machine stays well inside this.
constexpr auto Patience = 20s;

bool waitFor(const std::function<bool()>& condition)
{
    const auto until = std::chrono::steady_clock::now() + Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

bool fluidSynthMapped()
{
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find("libfluidsynth") != std::string::npos;
}

Player::Setup nullOutput()
{
    Player::Setup setup;
    setup.drivers = {"alsa"};
    setup.alsaDevice = "null";
    return setup;
}

// In a process of its own, so that no earlier test has opened the library.
TEST(PlayerDeathTest, loadsNothingBeforeTheFirstPlay)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Player player;
            player.stop();
            const bool untouched = player.state() == Player::State::Idle && !FluidLibrary::opened() &&
                                   !fluidSynthMapped() && soundPossible(false) == !soundFont().empty();
            std::exit(untouched ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Player, soundIsNotPossibleWhenTheCommandLineSaysNo) { EXPECT_FALSE(soundPossible(true)); }

TEST(Player, anAudioOutputThatWillNotOpenMakesItUnavailableOnce)
{
    if (soundFont().empty())
        GTEST_SKIP() << "no General MIDI sound font installed";
    Player::Setup setup;
    setup.drivers = {"alsa"};
    setup.alsaDevice = "sonorix-no-such-device";
    Player player(setup);
    std::atomic<int> told{0};
    player.whenUnavailable([&] { ++told; });
    player.play(instrumentPhrase(Instrument::Flute));
    ASSERT_TRUE(waitFor([&] { return player.state() == Player::State::Unavailable; })) << player.failure();
    EXPECT_NE(player.failure().find("alsa"), std::string::npos) << player.failure();
    // Further presses do nothing, and say nothing again.
    player.play(instrumentPhrase(Instrument::Cello));
    player.stop();
    EXPECT_FALSE(player.waitUntilSounding(1, 200ms));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(player.state(), Player::State::Unavailable);
}

TEST(Player, aMissingSoundFontMakesItUnavailable)
{
    Player::Setup setup = nullOutput();
    setup.soundFont = "/nonexistent/sonorix.sf2";
    Player player(setup);
    std::atomic<int> told{0};
    player.whenUnavailable([&] { ++told; });
    player.play(instrumentPhrase(Instrument::Flute));
    ASSERT_TRUE(waitFor([&] { return player.state() == Player::State::Unavailable; }));
    EXPECT_NE(player.failure().find("/nonexistent/sonorix.sf2"), std::string::npos) << player.failure();
    EXPECT_EQ(told, 1);
}

TEST(Player, eachPressReplacesTheLastAndStopEndsIt)
{
    if (soundFont().empty())
        GTEST_SKIP() << "no General MIDI sound font installed";
    Player player(nullOutput());
    std::atomic<int> told{0};
    player.whenUnavailable([&] { ++told; });
    const std::uint64_t flute = player.play(instrumentPhrase(Instrument::Flute));
    EXPECT_EQ(flute, 1u);
    if (!player.waitUntilSounding(flute, Patience) && player.state() == Player::State::Unavailable)
        GTEST_SKIP() << "ALSA's null device cannot be opened here: " << player.failure();
    // The audio thread may render the first press before the loader has said Ready.
    EXPECT_TRUE(waitFor([&] { return player.state() == Player::State::Ready; }));
    const std::uint64_t cello = player.play(instrumentPhrase(Instrument::Cello));
    EXPECT_EQ(cello, 2u);
    EXPECT_TRUE(player.waitUntilSounding(cello, Patience));
    const std::uint64_t bass = player.play(voicePhrase(VoiceRange::Bass));
    player.stop();
    EXPECT_TRUE(player.waitUntilSounding(bass + 1, Patience));
    EXPECT_EQ(player.sounding(), bass + 1);
    EXPECT_EQ(told, 0);
}

TEST(Player, closingWhileTheFirstPressLoadsEndsCleanly)
{
    for (int round = 0; round < 3; ++round) {
        Player player(nullOutput());
        player.play(instrumentPhrase(Instrument::Oboe));
        // Destroyed at once, mid-load: the loader, finding the player ending,
        // opens no output, and whatever it made goes with its thread.
    }
    SUCCEED();
}

}  // namespace
}  // namespace sonorix::sound
