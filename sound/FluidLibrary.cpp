#include "sound/FluidLibrary.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <atomic>
#include <mutex>
#include <string>

namespace sonorix::sound {

namespace {

std::atomic<bool> libraryOpened{false};

#ifdef _WIN32
// FluidSynth's own Windows builds, and vcpkg's.
constexpr const char* LibraryNames[] = {"libfluidsynth-3.dll", "fluidsynth-3.dll", "fluidsynth.dll"};

void* openLibrary(const char* name) { return reinterpret_cast<void*>(LoadLibraryA(name)); }
void* symbol(void* library, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}
#else
// Debian 12's library; the unversioned name covers a development install.
constexpr const char* LibraryNames[] = {"libfluidsynth.so.3", "libfluidsynth.so"};

void* openLibrary(const char* name) { return dlopen(name, RTLD_NOW | RTLD_LOCAL); }
// Looked up in the library and in the libraries it brought in.
void* symbol(void* library, const char* name) { return dlsym(library, name); }
#endif

#ifndef _WIN32
// ALSA writes its own complaints (no card, no "default" device) to standard
// error unless told otherwise; the program stays silent, and a failed device
// is reported through the player's state instead.
extern "C" void quietAlsa(const char*, int, const char*, int, const char*, ...) {}
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);
#endif

// Never destroyed: a driver's thread left stuck in its audio server may log
// while the process is already ending.
struct LastError {
    std::mutex lock;
    std::string message;
};
LastError& lastErrorKept()
{
    static LastError* const kept = new LastError;
    return *kept;
}

extern "C" void keepError(int, const char* message, void*)
{
    LastError& kept = lastErrorKept();
    const std::lock_guard lock(kept.lock);
    kept.message = message != nullptr ? message : "";
}

template <typename Function>
bool resolve(void* handle, const char* name, Function& entry)
{
    entry = reinterpret_cast<Function>(symbol(handle, name));
    return entry != nullptr;
}

const FluidLibrary* open()
{
    void* handle = nullptr;
    for (const char* name : LibraryNames) {
        handle = openLibrary(name);
        if (handle != nullptr)
            break;
    }
    if (handle == nullptr)
        return nullptr;
    libraryOpened = true;

    static FluidLibrary library{};
    FluidLibrary& l = library;
    const bool complete =
        resolve(handle, "new_fluid_settings", l.newSettings) &&
        resolve(handle, "delete_fluid_settings", l.deleteSettings) &&
        resolve(handle, "fluid_settings_setint", l.setInt) && resolve(handle, "fluid_settings_setnum", l.setNum) &&
        resolve(handle, "fluid_settings_setstr", l.setStr) && resolve(handle, "fluid_settings_getnum", l.getNum) &&
        resolve(handle, "new_fluid_synth", l.newSynth) && resolve(handle, "delete_fluid_synth", l.deleteSynth) &&
        resolve(handle, "fluid_synth_sfload", l.loadSoundFont) &&
        resolve(handle, "fluid_synth_program_select", l.selectProgram) &&
        resolve(handle, "fluid_synth_get_channel_preset", l.channelPreset) &&
        resolve(handle, "fluid_preset_get_name", l.presetName) &&
        resolve(handle, "fluid_preset_get_num", l.presetNumber) &&
        resolve(handle, "fluid_preset_get_banknum", l.presetBank) && resolve(handle, "fluid_synth_noteon", l.noteOn) &&
        resolve(handle, "fluid_synth_noteoff", l.noteOff) &&
        resolve(handle, "fluid_synth_all_sounds_off", l.allSoundsOff) &&
        resolve(handle, "fluid_synth_write_float", l.writeFloat) &&
        resolve(handle, "new_fluid_audio_driver2", l.newAudioDriver) &&
        resolve(handle, "delete_fluid_audio_driver", l.deleteAudioDriver) &&
        resolve(handle, "fluid_set_log_function", l.setLogFunction);
    if (!complete)
        return nullptr;

    // FluidSynth's messages would go to standard error; the program keeps
    // the last error for the player to report, and prints nothing.
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        l.setLogFunction(level, level <= FLUID_ERR ? keepError : nullptr, nullptr);
#ifndef _WIN32
    // The library's own dependency, looked up in its scope only.
    if (SetAlsaErrorHandler setAlsa = nullptr; resolve(handle, "snd_lib_error_set_handler", setAlsa))
        setAlsa(quietAlsa);
#endif
    return &library;
}

}  // namespace

const FluidLibrary* FluidLibrary::get()
{
    static const FluidLibrary* const library = open();
    return library;
}

bool FluidLibrary::opened() { return libraryOpened; }

std::string FluidLibrary::lastError()
{
    LastError& kept = lastErrorKept();
    const std::lock_guard lock(kept.lock);
    return kept.message;
}

}  // namespace sonorix::sound
