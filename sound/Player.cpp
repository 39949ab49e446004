#include "sound/Player.h"

#include "sound/FluidLibrary.h"
#include "sound/SoundFont.h"
#include "sound/Synthesizer.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace sonorix::sound {

namespace {

using Clock = std::chrono::steady_clock;

// How long ending the player waits for its threads. An audio server that has
// stopped answering holds them for good, and the run must end all the same.
constexpr auto EndingPatience = std::chrono::milliseconds(200);

// An output that has asked for nothing this long has stopped: its server went
// away or froze. The next press opens another.
constexpr auto StallLimit = std::chrono::milliseconds(500);

// Two periods: FluidSynth's ALSA driver buffers periods times the period;
// its PulseAudio driver asks the server for one period.
constexpr int Periods = 2;

}  // namespace

bool soundPossible(bool noSoundRequested) { return !noSoundRequested && !soundFont().empty(); }

struct Player::Impl {
    // One opened audio output with a synthesizer of its own, so that an
    // output given up on may wake at any time later and render without
    // touching the one that replaced it.
    struct Output {
        Output(Impl& p, std::unique_ptr<Synthesizer> s) : player(p), synthesizer(std::move(s)) {}
        // Waits for the driver's thread, as long as its audio server makes it.
        ~Output()
        {
            if (driver != nullptr)
                synthesizer->library().deleteAudioDriver(driver);
        }
        Output(const Output&) = delete;
        Output& operator=(const Output&) = delete;

        Impl& player;
        std::unique_ptr<Synthesizer> synthesizer;
        fluid_audio_driver_t* driver = nullptr;
        std::uint64_t playingPress = 0;  // audio thread only
        std::atomic<bool> abandoned{false};
        std::atomic<Clock::rep> lastBuffer{Clock::now().time_since_epoch().count()};
    };

    explicit Impl(Setup s) : setup(std::move(s)) {}
    ~Impl() = default;

    // Runs `work` on a thread of its own that keeps the player's state alive;
    // the player's end waits for such threads only so long.
    static void inBackground(const std::shared_ptr<Impl>& self, std::function<void()> work);
    static void ensureOutput(const std::shared_ptr<Impl>& self);
    bool stalled();
    void load();
    void becomeUnavailable(std::string why);
    std::uint64_t request(const Phrase* phrase);
    static int audio(void* data, int frames, int nfx, float* fx[], int nout, float* out[]);

    const Setup setup;

    std::mutex callbackLock;  // held while the callback runs, so the end waits for it
    std::function<void()> onUnavailable;

    std::atomic<State> state{State::Idle};
    std::atomic<bool> quitting{false};

    mutable std::mutex lock;  // everything below up to the requests
    std::condition_variable idle;
    int busy = 0;  // threads of inBackground() not yet done
    std::string failureText;
    std::unique_ptr<Output> current;

    // The press the caller asked for last, handed to the audio thread.
    std::mutex requestLock;
    const Phrase* requested = nullptr;
    std::uint64_t requestedPress = 0;
    std::atomic<std::uint64_t> soundingPress{0};
};

void Player::Impl::inBackground(const std::shared_ptr<Impl>& self, std::function<void()> work)
{
    {
        const std::lock_guard guard(self->lock);
        ++self->busy;
    }
    std::thread([self, work = std::move(work)]() mutable {
        work();
        work = nullptr;  // what it held goes before it counts as done
        const std::lock_guard guard(self->lock);
        --self->busy;
        self->idle.notify_all();
    }).detach();
}

bool Player::Impl::stalled()
{
    const std::lock_guard guard(lock);
    if (!current)
        return false;
    const Clock::time_point last{Clock::duration(current->lastBuffer.load(std::memory_order_relaxed))};
    return Clock::now() - last > StallLimit;
}

void Player::Impl::ensureOutput(const std::shared_ptr<Impl>& self)
{
    State expected = State::Idle;
    if (self->state.compare_exchange_strong(expected, State::Loading) ||
        (expected == State::Ready && self->stalled() && self->state.compare_exchange_strong(expected, State::Loading)))
        inBackground(self, [impl = self.get()] { impl->load(); });
}

void Player::Impl::becomeUnavailable(std::string why)
{
    {
        const std::lock_guard guard(lock);
        failureText = std::move(why);
    }
    state = State::Unavailable;
    const std::lock_guard guard(callbackLock);
    if (onUnavailable)
        onUnavailable();
}

void Player::Impl::load()
{
    const std::string font = setup.soundFont.empty() ? soundFont() : setup.soundFont;
    if (font.empty()) {
        becomeUnavailable("no General MIDI sound font is installed");
        return;
    }
    std::string why;
    std::unique_ptr<Synthesizer> made = Synthesizer::open(font, &why);
    if (!made) {
        becomeUnavailable(why);
        return;
    }
    if (quitting)
        return;
    auto output = std::make_unique<Output>(*this, std::move(made));
    const FluidLibrary& fluid = output->synthesizer->library();
    fluid_settings_t* settings = output->synthesizer->settings();
    if (!setup.alsaDevice.empty())
        fluid.setStr(settings, "audio.alsa.device", setup.alsaDevice.c_str());
    fluid.setInt(settings, "audio.period-size", setup.periodFrames);
    fluid.setInt(settings, "audio.periods", Periods);
    std::string tried;
    for (const std::string& name : setup.drivers) {
        if (fluid.setStr(settings, "audio.driver", name.c_str()) != FLUID_OK)
            continue;  // not built into this FluidSynth
        output->driver = fluid.newAudioDriver(settings, &Impl::audio, output.get());
        if (output->driver != nullptr)
            break;
        tried += (tried.empty() ? "" : "; ") + name + ": " + FluidLibrary::lastError();
    }
    if (output->driver == nullptr) {
        becomeUnavailable("no audio output could be opened (" + tried + ")");
        return;
    }
    std::unique_ptr<Output> old;
    {
        const std::lock_guard guard(lock);
        if (quitting) {
            old = std::move(output);
        } else {
            old = std::exchange(current, std::move(output));
            state = State::Ready;
        }
    }
    if (old) {
        old->abandoned = true;
        old.reset();
    }
}

std::uint64_t Player::Impl::request(const Phrase* phrase)
{
    const std::lock_guard guard(requestLock);
    requested = phrase;
    return ++requestedPress;
}

int Player::Impl::audio(void* data, int frames, int, float*[], int nout, float* out[])
{
    auto* output = static_cast<Output*>(data);
    if (nout < 2)
        return FLUID_FAILED;
    output->lastBuffer.store(Clock::now().time_since_epoch().count(), std::memory_order_relaxed);
    if (output->abandoned.load()) {
        std::fill_n(out[0], frames, 0.0f);
        std::fill_n(out[1], frames, 0.0f);
        return FLUID_OK;
    }
    Impl& self = output->player;
    // The caller's thread holds the lock only to write two words; if it has
    // it now, the new press starts with the next buffer.
    std::uint64_t press = output->playingPress;
    if (std::unique_lock guard(self.requestLock, std::try_to_lock);
        guard.owns_lock() && self.requestedPress != output->playingPress) {
        press = self.requestedPress;
        output->synthesizer->start(self.requested);
    }
    output->synthesizer->render(frames, out[0], out[1]);
    if (press != output->playingPress) {
        output->playingPress = press;
        self.soundingPress.store(press, std::memory_order_release);
    }
    return FLUID_OK;
}

Player::Player() : Player(Setup{}) {}

Player::Player(Setup setup) : impl_(std::make_shared<Impl>(std::move(setup))) {}

Player::~Player()
{
    impl_->quitting = true;
    {
        const std::lock_guard guard(impl_->callbackLock);
        impl_->onUnavailable = nullptr;
    }
    std::shared_ptr<Impl::Output> last;
    {
        const std::lock_guard guard(impl_->lock);
        last = std::move(impl_->current);
    }
    if (last) {
        last->abandoned = true;  // silent from its next buffer
        // Its only owner from now on: the driver's end may wait on a server.
        Impl::inBackground(impl_, [last = std::move(last)] {});
    }
    // A thread still busy after this keeps what it uses alive, and is left to
    // the end of the process.
    std::unique_lock guard(impl_->lock);
    impl_->idle.wait_for(guard, EndingPatience, [this] { return impl_->busy == 0; });
}

std::uint64_t Player::play(const Phrase& phrase)
{
    const std::uint64_t press = impl_->request(&phrase);
    Impl::ensureOutput(impl_);
    return press;
}

void Player::stop()
{
    // Before the first press there is nothing to stop, and nothing to load.
    impl_->request(nullptr);
}

Player::State Player::state() const { return impl_->state; }

std::string Player::failure() const
{
    const std::lock_guard guard(impl_->lock);
    return impl_->failureText;
}

void Player::whenUnavailable(std::function<void()> callback)
{
    const std::lock_guard guard(impl_->callbackLock);
    impl_->onUnavailable = std::move(callback);
}

std::uint64_t Player::lastPress() const
{
    const std::lock_guard guard(impl_->requestLock);
    return impl_->requestedPress;
}

const Phrase* Player::lastPhrase() const
{
    const std::lock_guard guard(impl_->requestLock);
    return impl_->requested;
}

std::uint64_t Player::sounding() const { return impl_->soundingPress.load(std::memory_order_acquire); }

bool Player::waitUntilSounding(std::uint64_t press, std::chrono::milliseconds timeout) const
{
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (sounding() < press) {
        if (state() == State::Unavailable || std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

}  // namespace sonorix::sound
