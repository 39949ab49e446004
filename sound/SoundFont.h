#pragma once
// Where the General MIDI sound font is. Only the file system is asked, so the
// window can tell at once whether sound is possible here without loading the
// synthesizer.

#include <string>
#include <vector>

namespace sonorix::sound {

// Every General MIDI sound font installed in the usual places, best first,
// each file once: Debian's default-GM (the alternatives system points it at
// the largest installed one), then the fonts by name, then other systems'
// places.
std::vector<std::string> installedSoundFonts();

// The font the program plays with: the first of installedSoundFonts(), or
// empty when there is none.
std::string soundFont();

}  // namespace sonorix::sound
