#pragma once
// The clock a watcher reads before it launches a program and when it sees its
// frames: CLOCK_MONOTONIC, the one steady_clock reads inside the program.

#include <time.h>

#include <cstdint>

namespace sonorix::bench {

inline std::int64_t monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace sonorix::bench
