// The player against a real PulseAudio server of the test's own, with a null
// sink: a server that freezes (SIGSTOP) must not hold the player's end, and
// one that resumes or is started again plays the next press.

#include "sound/Player.h"
#include "sound/SoundFont.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace sonorix::sound {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// What the run may take to end, whatever the audio output does.
constexpr auto EndBound = 1s;
constexpr auto Patience = 20s;

bool onPath(const char* program)
{
    const char* path = std::getenv("PATH");
    const std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    for (std::size_t from = 0; from <= dirs.size();) {
        const std::size_t to = std::min(dirs.find(':', from), dirs.size());
        if (access((dirs.substr(from, to - from) + "/" + program).c_str(), X_OK) == 0)
            return true;
        from = to + 1;
    }
    return false;
}

bool accepts(const std::string& socketPath)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

class PulseAudioServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (soundFont().empty())
            GTEST_SKIP() << "no General MIDI sound font installed";
        if (!onPath("pulseaudio"))
            GTEST_SKIP() << "pulseaudio is not installed (scripts/install-deps.sh --tests)";
        char pattern[] = "/tmp/sonorix-pulse-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        runtime_ = pattern;
        socket_ = runtime_ + "/native";
        // The player's PulseAudio connection finds the server here, and no other.
        setenv("PULSE_SERVER", ("unix:" + socket_).c_str(), 1);
        start();
    }

    void TearDown() override
    {
        if (server_ > 0) {
            kill(server_, SIGCONT);
            end();
        }
        if (!runtime_.empty())
            std::filesystem::remove_all(runtime_);
    }

    void start()
    {
        std::filesystem::remove(socket_);
        server_ = fork();
        if (server_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);  // frozen or not, it ends with the test
            // Its own runtime and home, so it meets no other server or cookie.
            setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
            setenv("PULSE_RUNTIME_PATH", runtime_.c_str(), 1);
            setenv("HOME", runtime_.c_str(), 1);
            const std::string native = "module-native-protocol-unix socket=" + socket_ + " auth-anonymous=1";
            const std::string log = "--log-target=file:" + runtime_ + "/log";
            execlp("pulseaudio", "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                   "--system=false", log.c_str(), "-L", "module-null-sink", "-L", native.c_str(),
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        ASSERT_GT(server_, 0);
        const auto until = Clock::now() + Patience;
        while (!accepts(socket_)) {
            ASSERT_LT(Clock::now(), until) << "the test's PulseAudio server did not start";
            std::this_thread::sleep_for(20ms);
        }
    }

    void end()
    {
        kill(server_, SIGKILL);
        waitpid(server_, nullptr, 0);
        server_ = -1;
    }

    void freeze() { ASSERT_EQ(kill(server_, SIGSTOP), 0); }
    void thaw() { ASSERT_EQ(kill(server_, SIGCONT), 0); }

    static Player::Setup pulse()
    {
        Player::Setup setup;
        setup.drivers = {"pulseaudio"};
        return setup;
    }

    // How long the player's end takes.
    static Clock::duration ending(std::unique_ptr<Player>& player)
    {
        const auto from = Clock::now();
        player.reset();
        return Clock::now() - from;
    }

    std::string runtime_;
    std::string socket_;
    pid_t server_ = -1;
};

// The whole process, as the program ends after its menu closes: its exit
// (and, in a sanitizer build, the leak check) with a driver's thread still
// stuck in the frozen server. First of the tests that reach a server:
// libpulse refuses to work in a child forked from a process that has used it.
TEST_F(PulseAudioServer, theProcessEndsWhileTheServerIsFrozen)
{
    GTEST_FLAG_SET(death_test_style, "fast");  // the child shares this fixture's server
    int stamp[2];
    ASSERT_EQ(pipe(stamp), 0);
    const pid_t server = server_;
    EXPECT_EXIT(
        {
            auto player = std::make_unique<Player>(pulse());
            const std::uint64_t press = player->play(instrumentPhrase(Instrument::Trumpet));
            if (!player->waitUntilSounding(press, Patience))
                std::_Exit(2);
            kill(server, SIGSTOP);
            std::this_thread::sleep_for(300ms);
            const auto ending = Clock::now().time_since_epoch().count();
            if (write(stamp[1], &ending, sizeof ending) != sizeof ending)
                std::_Exit(3);
            player.reset();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    const auto ended = Clock::now();
    close(stamp[1]);
    Clock::rep ending = 0;
    const ssize_t got = read(stamp[0], &ending, sizeof ending);
    close(stamp[0]);
    ASSERT_EQ(got, static_cast<ssize_t>(sizeof ending));
    EXPECT_LT(ended - Clock::time_point(Clock::duration(ending)), EndBound);
}

TEST_F(PulseAudioServer, aFrozenServerHoldsNeitherTheEndNorTheNextRun)
{
    // Frozen while a phrase plays, and frozen before the first press: the
    // driver's thread waits in its write, the loader in its connection.
    for (const bool pressedFirst : {true, false}) {
        SCOPED_TRACE(pressedFirst ? "frozen while sounding" : "frozen before the first press");
        auto player = std::make_unique<Player>(pulse());
        if (pressedFirst) {
            const std::uint64_t press = player->play(instrumentPhrase(Instrument::Flute));
            ASSERT_TRUE(player->waitUntilSounding(press, Patience)) << player->failure();
        }
        freeze();
        if (!pressedFirst)
            player->play(instrumentPhrase(Instrument::Flute));
        std::this_thread::sleep_for(300ms);  // the server's buffer runs dry
        EXPECT_LT(ending(player), EndBound);
        thaw();
        // The server, running again, plays for the next player.
        player = std::make_unique<Player>(pulse());
        const std::uint64_t press = player->play(instrumentPhrase(Instrument::Cello));
        EXPECT_TRUE(player->waitUntilSounding(press, Patience)) << player->failure();
        EXPECT_LT(ending(player), EndBound);
    }
}

TEST_F(PulseAudioServer, theNextPressPlaysOnceTheServerRunsAgain)
{
    Player player(pulse());
    int told = 0;
    player.whenUnavailable([&] { ++told; });
    const std::uint64_t flute = player.play(instrumentPhrase(Instrument::Flute));
    ASSERT_TRUE(player.waitUntilSounding(flute, Patience)) << player.failure();

    // Frozen: presses go unheard, and a press after the output fell silent
    // opens another; the thawed server plays it.
    freeze();
    const std::uint64_t cello = player.play(instrumentPhrase(Instrument::Cello));
    EXPECT_FALSE(player.waitUntilSounding(cello, 700ms));
    const std::uint64_t oboe = player.play(instrumentPhrase(Instrument::Oboe));
    std::this_thread::sleep_for(100ms);
    thaw();
    EXPECT_TRUE(player.waitUntilSounding(oboe, Patience)) << player.failure();

    // Ended and started again: the old connection is gone, a new one plays.
    end();
    start();
    std::this_thread::sleep_for(700ms);
    const std::uint64_t violin = player.play(instrumentPhrase(Instrument::Violin));
    EXPECT_TRUE(player.waitUntilSounding(violin, Patience)) << player.failure();
    const std::uint64_t bass = player.play(voicePhrase(VoiceRange::Bass));
    EXPECT_TRUE(player.waitUntilSounding(bass, Patience)) << player.failure();
    EXPECT_EQ(player.state(), Player::State::Ready);
    EXPECT_EQ(told, 0);
}

}  // namespace
}  // namespace sonorix::sound
