// The rules on their own, without a window: what a pupil's press costs
// before any drawing, and what "ПРИНЯТЬ" costs before any window opens.

#include "exercises/plates/Exercise01Instruments.h"
#include "rules/Acceptance.h"
#include "rules/ElapsedTime.h"
#include "rules/PlateRules.h"

#include <benchmark/benchmark.h>

namespace {

using namespace sonorix;

// A point strictly inside a slot that no plate placed there covers.
Point insideSlot(const SlotSpec& slot) { return {slot.outline.left + 5, slot.outline.top + 15}; }

// A plate chosen and placed, alternating between the first and the last slot
// so the search walks the whole table half of the time.
void placement(benchmark::State& state)
{
    PlateUnitState unit;
    PlateRules rules(instruments::Exercise, unit);
    const Point first = insideSlot(instruments::Slots.front());
    const Point last = insideSlot(instruments::Slots.back());
    bool toLast = false;
    for (auto _ : state) {
        rules.choosePlate(0);
        benchmark::DoNotOptimize(rules.press(toLast ? last : first));
        toLast = !toLast;
    }
}
BENCHMARK(placement);

// A press on the bare surface outside every slot: the most common press.
void pressOutsideSlots(benchmark::State& state)
{
    PlateUnitState unit;
    PlateRules rules(instruments::Exercise, unit);
    rules.choosePlate(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(rules.press(Point{5, 5}));
}
BENCHMARK(pressOutsideSlots);

// Everything "ПРИНЯТЬ" asks of the table for each of the twelve exercises:
// the result text, the report's caption and the
// way back from that caption to the exercise.
void acceptanceTable(benchmark::State& state)
{
    const DurationFormat format;
    for (auto _ : state) {
        for (int n = 1; n <= ExerciseCount; ++n) {
            constexpr int total = 24;  // the most items an exercise asks: the longest text
            benchmark::DoNotOptimize(resultString(total - 1, total, durationText(205'000, format)));
            benchmark::DoNotOptimize(exerciseOfCaption(reportCaption(n)));
        }
    }
}
BENCHMARK(acceptanceTable);

}  // namespace

BENCHMARK_MAIN();
