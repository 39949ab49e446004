#include "sound/Player.h"

#include "sound/FluidLibrary.h"
#include "sound/SoundFont.h"
#include "sound/Synthesizer.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace sonorix::sound {

bool soundPossible(bool noSoundRequested) { return !noSoundRequested && !soundFont().empty(); }

struct Player::Impl {
    explicit Impl(Setup s) : setup(std::move(s)) {}

    void load();
    void becomeUnavailable(std::string why);
    std::uint64_t request(const Phrase* phrase);
    static int audio(void* data, int frames, int nfx, float* fx[], int nout, float* out[]);

    Setup setup;
    std::function<void()> onUnavailable;

    std::atomic<State> state{State::Idle};
    std::atomic<bool> quitting{false};
    mutable std::mutex failureLock;
    std::string failureText;
    std::thread loader;

    // The press the caller asked for last, handed to the audio thread.
    std::mutex requestLock;
    const Phrase* requested = nullptr;
    std::uint64_t requestedPress = 0;
    std::atomic<std::uint64_t> soundingPress{0};

    // Owned by the loader until the driver starts, by the audio thread after.
    std::unique_ptr<Synthesizer> synthesizer;
    fluid_audio_driver_t* driver = nullptr;
    std::uint64_t playingPress = 0;  // audio thread only
};

void Player::Impl::becomeUnavailable(std::string why)
{
    {
        const std::lock_guard lock(failureLock);
        failureText = std::move(why);
    }
    state = State::Unavailable;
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
    synthesizer = std::move(made);
    const FluidLibrary& fluid = synthesizer->library();
    fluid_settings_t* settings = synthesizer->settings();
    if (!setup.alsaDevice.empty())
        fluid.setStr(settings, "audio.alsa.device", setup.alsaDevice.c_str());
    std::string tried;
    for (const std::string& name : setup.drivers) {
        if (fluid.setStr(settings, "audio.driver", name.c_str()) != FLUID_OK)
            continue;  // not built into this FluidSynth
        driver = fluid.newAudioDriver(settings, &Impl::audio, this);
        if (driver != nullptr) {
            state = State::Ready;
            return;
        }
        tried += (tried.empty() ? "" : "; ") + name + ": " + FluidLibrary::lastError();
    }
    synthesizer.reset();
    becomeUnavailable("no audio output could be opened (" + tried + ")");
}

std::uint64_t Player::Impl::request(const Phrase* phrase)
{
    const std::lock_guard lock(requestLock);
    requested = phrase;
    return ++requestedPress;
}

int Player::Impl::audio(void* data, int frames, int, float*[], int nout, float* out[])
{
    auto* self = static_cast<Impl*>(data);
    if (nout < 2)
        return FLUID_FAILED;
    // The caller's thread holds the lock only to write two words; if it has
    // it now, the new press starts with the next buffer.
    std::uint64_t press = self->playingPress;
    if (std::unique_lock lock(self->requestLock, std::try_to_lock); lock.owns_lock()
        && self->requestedPress != self->playingPress) {
        press = self->requestedPress;
        self->synthesizer->start(self->requested);
    }
    self->synthesizer->render(frames, out[0], out[1]);
    if (press != self->playingPress) {
        self->playingPress = press;
        self->soundingPress.store(press, std::memory_order_release);
    }
    return FLUID_OK;
}

Player::Player() : Player(Setup{}) {}

Player::Player(Setup setup) : impl_(std::make_unique<Impl>(std::move(setup))) {}

Player::~Player()
{
    impl_->quitting = true;
    if (impl_->loader.joinable())
        impl_->loader.join();
    // The driver first: once it is gone, nothing renders any more.
    if (impl_->driver != nullptr)
        impl_->synthesizer->library().deleteAudioDriver(impl_->driver);
}

std::uint64_t Player::play(const Phrase& phrase)
{
    const std::uint64_t press = impl_->request(&phrase);
    State expected = State::Idle;
    if (impl_->state.compare_exchange_strong(expected, State::Loading))
        impl_->loader = std::thread([impl = impl_.get()] { impl->load(); });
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
    const std::lock_guard lock(impl_->failureLock);
    return impl_->failureText;
}

void Player::whenUnavailable(std::function<void()> callback) { impl_->onUnavailable = std::move(callback); }

std::uint64_t Player::lastPress() const
{
    const std::lock_guard lock(impl_->requestLock);
    return impl_->requestedPress;
}

const Phrase* Player::lastPhrase() const
{
    const std::lock_guard lock(impl_->requestLock);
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
