#pragma once
// The running time of an exercise: the time since "СТАРТ" on a monotonic
// clock, so neither a change of the computer's clock nor midnight touches
// it. It is shown as hours, minutes and seconds in the locale's form, never
// with an AM/PM marker or a time zone.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace sonorix {

using SteadyTime = std::chrono::steady_clock::time_point;

// How the user's locale writes hours, minutes and seconds.
struct DurationFormat {
    std::string separator = ":";
    bool padHours = false;  // "03:25:00" rather than "3:25:00"
};

// Reads hour padding and separator from a locale's long time pattern such as
// "H:mm:ss", "HH.mm.ss" or "h:mm:ss AP t"; markers and zones are dropped.
DurationFormat durationFormatOf(std::string_view timePattern);

// now − start in whole milliseconds; never negative.
std::int64_t elapsedMilliseconds(SteadyTime start, SteadyTime now);

// Whole seconds (milliseconds dropped): "0:03:25"; past a day the hours go on, "25:00:00".
std::string durationText(std::int64_t milliseconds, const DurationFormat& format);

inline std::string elapsedText(SteadyTime start, SteadyTime now, const DurationFormat& format)
{
    return durationText(elapsedMilliseconds(start, now), format);
}

}  // namespace sonorix
