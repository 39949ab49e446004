#pragma once
// The running time of an exercise. StartTime and "now" are times of day, so
// the difference is a duration: it is always shown as hours, minutes and
// seconds, never with an AM/PM marker or a time zone, and an attempt that
// runs across midnight counts on into the next day.

#include <string>
#include <string_view>

namespace sonorix {

constexpr int MillisecondsPerDay = 24 * 60 * 60 * 1000;

// How the user's locale writes hours, minutes and seconds.
struct DurationFormat {
    std::string separator = ":";
    bool padHours = false;  // "03:25:00" rather than "3:25:00"
};

// Reads hour padding and separator from a locale's long time pattern such as
// "H:mm:ss", "HH.mm.ss" or "h:mm:ss AP t"; markers and zones are dropped.
DurationFormat durationFormatOf(std::string_view timePattern);

// now − start in milliseconds of a day; a negative difference wraps by one day.
int elapsedMilliseconds(int startMsOfDay, int nowMsOfDay);

// Whole seconds (milliseconds dropped): "0:03:25".
std::string durationText(int milliseconds, const DurationFormat& format);

inline std::string elapsedText(int startMsOfDay, int nowMsOfDay, const DurationFormat& format)
{
    return durationText(elapsedMilliseconds(startMsOfDay, nowMsOfDay), format);
}

}  // namespace sonorix
