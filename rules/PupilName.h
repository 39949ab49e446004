#pragma once
// What the name line keeps of whatever is typed or pasted into it: letters
// of any script with their combining marks, single spaces, and the
// punctuation names have (hyphen, apostrophe, period). Everything else —
// control characters, line and paragraph separators, bidirectional
// overrides and isolates, escape sequences, emoji, tabs, digits — is
// dropped, so a name cannot add a line to the sheet, reorder its text or
// start a spreadsheet formula, and it reads the same in the field, on the
// sheet, in the copy and in a results file.

#include <string>
#include <string_view>

namespace sonorix {

// Characters, not bytes: the longest name the line takes.
inline constexpr int PupilNameLength = 80;

// As the field keeps it while the pupil types: it may end in one space
// (the next word is still to come). Composed where the letter has a
// composed form ("й" typed as и and a breve is one letter).
std::string typedPupilName(std::string_view text);

// As the sheet and the files carry it: the same, with no space at the end.
std::string pupilName(std::string_view text);

}  // namespace sonorix
