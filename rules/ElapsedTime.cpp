/*
 * Turns two clock readings into whole milliseconds, and these into hours, minutes and seconds laid
 * out by a format read from a locale's pattern.
 */
#include "rules/ElapsedTime.h"

namespace sonorix {

DurationFormat durationFormatOf(std::string_view pattern)
{
    DurationFormat format;
    const std::size_t hour = pattern.find_first_of("hH");
    if (hour == std::string_view::npos)
        return format;
    std::size_t end = hour;
    while (end < pattern.size() && (pattern[end] == 'h' || pattern[end] == 'H'))
        ++end;
    format.padHours = end - hour >= 2;
    const std::size_t minute = pattern.find('m', end);
    // An "m" directly after the hours leaves nothing between them, so the default colon stays. In
    // "HH.mm.ss" the hours end at 2 and the minutes start at 3, which gives ".".
    if (minute != std::string_view::npos && minute > end) {
        std::string_view between = pattern.substr(end, minute - end);
        // Quoted literals ("H'h'mm") keep their text without the quotes.
        std::string separator;
        for (char c : between)
            if (c != '\'')
                separator += c;
        if (!separator.empty())
            format.separator = separator;
    }
    return format;
}

std::int64_t elapsedMilliseconds(SteadyTime start, SteadyTime now)
{
    const auto difference = std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count();
    return difference < 0 ? 0 : difference;
}

std::string durationText(std::int64_t milliseconds, const DurationFormat& format)
{
    const std::int64_t seconds = milliseconds / 1000;
    const std::int64_t hours = seconds / 3600;
    // Right for 0 to 99 only, so hours of 10 and more go through to_string: 90061000 ms is 90061
    // s, or 25 h, 1 min and 1 s, "25:01:01".
    const auto twoDigits = [](std::int64_t value) {
        return std::string{char('0' + value / 10), char('0' + value % 10)};
    };
    std::string text = format.padHours && hours < 10 ? twoDigits(hours) : std::to_string(hours);
    text += format.separator;
    text += twoDigits(seconds / 60 % 60);
    text += format.separator;
    text += twoDigits(seconds % 60);
    return text;
}

}  // namespace sonorix
