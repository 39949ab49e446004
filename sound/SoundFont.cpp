/*
 * Probes a fixed list of paths for General MIDI sound fonts, either stopping at the first regular
 * file or collecting each distinct one; nothing is cached, so every call asks the file system
 * again.
 */
#include "sound/SoundFont.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace sonorix::sound {

namespace {

// Order is preference: soundFont() takes the first entry present, so a default-GM link wins over a
// font named outright.
constexpr const char* Candidates[] = {
    // Debian and Ubuntu: fluid-soundfont-gm, timgm6mb-soundfont,
    // musescore-general-soundfont register themselves here.
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf3/MuseScore_General.sf3",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    // Fedora, Arch and openSUSE.
    "/usr/share/soundfonts/default.sf2",
    "/usr/share/soundfonts/FluidR3_GM.sf2",
    "/usr/share/soundfonts/FluidR3_GM2-2.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM2-2.sf2",
};

}  // namespace

std::vector<std::string> installedSoundFonts()
{
    std::vector<std::string> found;
    std::vector<std::filesystem::path> seen;
    for (const char* candidate : Candidates) {
        std::error_code error;
        // A dangling default-GM link (its package removed) is no font.
        if (!std::filesystem::is_regular_file(candidate, error))
            continue;
        // If default-GM.sf2 links to FluidR3_GM.sf2, both resolve to one path and the later
        // candidate is dropped; the list keeps the unresolved name.
        std::filesystem::path real = std::filesystem::canonical(candidate, error);
        if (error || std::find(seen.begin(), seen.end(), real) != seen.end())
            continue;
        seen.push_back(real);
        found.emplace_back(candidate);
    }
    return found;
}

std::string soundFont()
{
    for (const char* candidate : Candidates) {
        // The error_code overload yields false instead of throwing; Player's load() calls this on
        // a detached thread, where an escaping exception would end the process.
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    // Empty makes soundPossible() false and load() report the player unavailable.
    return {};
}

}  // namespace sonorix::sound
