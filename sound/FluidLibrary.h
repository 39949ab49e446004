#pragma once
// FluidSynth, opened at run time. The program does not link it: its library
// brings some sixty others (audio servers, SDL, X extensions), and a pupil who
// never presses "▶" should not pay for loading them at start-up. The first
// press opens it on the sound's own thread; each entry is typed from
// FluidSynth's own header, so a changed signature fails to compile.

#include <fluidsynth.h>

#include <string>

namespace sonorix::sound {

struct FluidLibrary {
    decltype(&::new_fluid_settings) newSettings;
    decltype(&::delete_fluid_settings) deleteSettings;
    decltype(&::fluid_settings_setint) setInt;
    decltype(&::fluid_settings_setnum) setNum;
    decltype(&::fluid_settings_setstr) setStr;
    decltype(&::fluid_settings_getnum) getNum;
    decltype(&::new_fluid_synth) newSynth;
    decltype(&::delete_fluid_synth) deleteSynth;
    decltype(&::fluid_synth_sfload) loadSoundFont;
    decltype(&::fluid_synth_program_select) selectProgram;
    decltype(&::fluid_synth_get_channel_preset) channelPreset;
    decltype(&::fluid_preset_get_name) presetName;
    decltype(&::fluid_preset_get_num) presetNumber;
    decltype(&::fluid_preset_get_banknum) presetBank;
    decltype(&::fluid_synth_noteon) noteOn;
    decltype(&::fluid_synth_noteoff) noteOff;
    decltype(&::fluid_synth_all_sounds_off) allSoundsOff;
    decltype(&::fluid_synth_write_float) writeFloat;
    decltype(&::new_fluid_audio_driver2) newAudioDriver;
    decltype(&::delete_fluid_audio_driver) deleteAudioDriver;
    decltype(&::fluid_set_log_function) setLogFunction;

    // The library, opened and resolved on the first call; null when it is not
    // installed or lacks an entry. Safe to call from any thread.
    static const FluidLibrary* get();

    // Whether this process has opened the library yet (it is never closed).
    static bool opened();

    // FluidSynth's last error message, for a report of why sound failed.
    static std::string lastError();
};

}  // namespace sonorix::sound
