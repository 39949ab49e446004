#include "rules/PupilName.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace sonorix {

namespace {

// More marks than this on one letter stack up over the lines above and below it.
constexpr int MarksPerLetter = 3;

bool isLetter(UChar32 c) { return (U_GET_GC_MASK(c) & U_GC_L_MASK) != 0; }

// Enclosing marks (a circle round a letter) are left out: they draw over their neighbours.
bool isMark(UChar32 c) { return (U_GET_GC_MASK(c) & (U_GC_MN_MASK | U_GC_MC_MASK)) != 0; }

// Every kind of blank and line break reads as one space between words.
bool isBlank(UChar32 c)
{
    return c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0x85 ||
           (U_GET_GC_MASK(c) & (U_GC_ZS_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK)) != 0;
}

// The punctuation of names: Салтыков-Щедрин, д’Артаньян, O'Neil, Иванов И. И.
UChar32 namePunctuation(UChar32 c)
{
    switch (c) {
    case '-':
    case 0x2010:  // hyphen
    case 0x2011:  // non-breaking hyphen
        return '-';
    case '\'':
    case 0x2019:  // right single quotation mark, the typographic apostrophe
    case '.': return c;
    default: return 0;
    }
}

// Past a terminal's escape sequence that starts at `i` (ESC or CSI), so that
// none of its letters is left behind as part of the name: ESC [ 3 1 m.
int32_t pastEscape(const uint8_t* bytes, int32_t i, int32_t length)
{
    const bool csi = bytes[i] != 0x1b;
    i += csi ? 2 : 1;  // CSI, U+009B, is two bytes in UTF-8
    if (i >= length)
        return i;
    if (csi || bytes[i] == '[') {
        // Control sequence: parameters and intermediates, then one final byte.
        if (!csi)
            ++i;
        while (i < length && bytes[i] >= 0x20 && bytes[i] <= 0x3f)
            ++i;
        return i < length && bytes[i] >= 0x40 && bytes[i] <= 0x7e ? i + 1 : i;
    }
    if (bytes[i] == ']') {
        // Operating system command: up to BEL or ESC backslash.
        while (i < length && bytes[i] != 0x07 && bytes[i] != 0x1b)
            ++i;
        return i < length && bytes[i] == 0x07 ? i + 1 : (i + 1 < length && bytes[i + 1] == '\\' ? i + 2 : i);
    }
    return bytes[i] >= 0x20 && bytes[i] <= 0x7e ? i + 1 : i;  // ESC and one more character
}

}  // namespace

std::string typedPupilName(std::string_view text)
{
    icu::UnicodeString kept;
    int characters = 0;
    int marks = 0;
    bool afterLetter = false;  // a mark belongs to the letter before it
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length && characters < PupilNameLength;) {
        if (bytes[i] == 0x1b || (bytes[i] == 0xc2 && i + 1 < length && bytes[i + 1] == 0x9b)) {
            i = pastEscape(bytes, i, length);
            continue;
        }
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);  // a malformed sequence gives a negative value: dropped
        if (c < 0)
            continue;
        if (isLetter(c)) {
            kept.append(c);
            ++characters;
            marks = 0;
            afterLetter = true;
        } else if (isMark(c)) {
            if (afterLetter && marks < MarksPerLetter) {
                kept.append(c);
                ++marks;
            }
        } else if (isBlank(c)) {
            // One space between words, none before the first.
            if (characters > 0 && kept.charAt(kept.length() - 1) != u' ') {
                kept.append(UChar32(' '));
                ++characters;
            }
            afterLetter = false;
        } else if (const UChar32 mark = namePunctuation(c); mark != 0 && characters > 0) {
            // A name begins with a letter, so no cell of it begins a formula.
            kept.append(mark);
            ++characters;
            afterLetter = false;
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* composed = icu::Normalizer2::getNFCInstance(status);
    if (U_SUCCESS(status)) {
        icu::UnicodeString normal = composed->normalize(kept, status);
        if (U_SUCCESS(status))
            kept = normal;
    }
    std::string utf8;
    kept.toUTF8String(utf8);
    return utf8;
}

std::string pupilName(std::string_view text)
{
    std::string name = typedPupilName(text);
    if (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

}  // namespace sonorix
