#!/usr/bin/env bash
# Whole-process start-up under Xvfb: the program against its floor, from the
# launch of the process to its first window mapped and to that window's
# first painted frame, both seen on the X server. Runs every program in turn, several rounds, and prints the
# median of each and the ratios.
#
#   bench/startup.sh [build-dir] [rounds]     (default: build, 21)
#
# Measured, each by sonorix_first_frame from outside the process:
#   program        the program a pupil runs (build/sonorix)
#   floor          the floor program (bench/sonorix_floor_menu)
#   bench menu     the benchmark's own start of the program's menu
#                  (bench/sonorix_bench_startup menu), which also
#                  reports from inside when the first paint pass ended and how
#                  long each step before it took
#   bench floor    the same for the floor
set -euo pipefail
build="${1:-build}"
rounds="${2:-21}"
if [ -z "${SONORIX_STARTUP_INNER:-}" ]; then
    export SONORIX_STARTUP_INNER=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$rounds"
fi
unset QT_QPA_PLATFORM
export LC_ALL=C.UTF-8

watch="$build/bench/sonorix_first_frame"
for needed in "$watch" "$build/sonorix" "$build/bench/sonorix_floor_menu" "$build/bench/sonorix_bench_startup"; do
    [ -x "$needed" ] || { echo "startup: $needed is missing; build first" >&2; exit 1; }
done
# Where the menu and its floor show their bare background (bench/Floor.h).
probe=(10 200 F0CAA6)

names=(program floor "bench menu" "bench floor")
commands=(
    "$build/sonorix"
    "$build/bench/sonorix_floor_menu"
    "$build/bench/sonorix_bench_startup menu"
    "$build/bench/sonorix_bench_startup floor"
)
results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT

run() {  # index round
    local out
    # shellcheck disable=SC2086  # the command's words are meant to split
    out="$("$watch" "${probe[@]}" ${commands[$1]} 2>/dev/null)"
    sed -n 's/.*first_frame map_ms=\([0-9.]*\) frame_ms=\([0-9.]*\).*/\1 \2/p' <<<"$out" >>"$results/outer$1"
    sed -n 's/.*probe [a-z]* \(.*\)/\1/p' <<<"$out" >>"$results/inner$1"
}

# Two unmeasured rounds fill the file and font caches.
for _ in 1 2; do
    for i in "${!commands[@]}"; do run "$i"; done
done
rm -f "$results"/*
for ((r = 0; r < rounds; r++)); do
    for i in "${!commands[@]}"; do run "$i"; done
done

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { awk -v c="$1" '{ print $c }' "$2" | median; }
inner() {  # field file
    sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2" | median
}

echo "start-up under Xvfb, $rounds rounds, medians in ms (launch to first painted frame)"
printf "%-12s %10s %10s\n" "" "mapped" "frame"
for i in "${!commands[@]}"; do
    printf "%-12s %10s %10s\n" "${names[$i]}" "$(column 1 "$results/outer$i")" "$(column 2 "$results/outer$i")"
done
for c in 1 2; do
    kind=$([ "$c" = 1 ] && echo mapped || echo painted)
    awk -v p="$(column "$c" "$results/outer0")" -v f="$(column "$c" "$results/outer1")" -v k="$kind" \
        'BEGIN { printf "ratio program / floor, %-8s          %.2f\n", k ":", p / f }'
    awk -v p="$(column "$c" "$results/outer2")" -v f="$(column "$c" "$results/outer3")" -v k="$kind" \
        'BEGIN { printf "ratio bench menu / bench floor, %-8s %.2f\n", k ":", p / f }'
done

echo "inside the bench processes, medians in ms since launch:"
printf "%-12s %10s %12s %12s %10s %10s %10s\n" "" "main" "application" "configured" "built" "painted" "cpu"
for i in 2 3; do
    printf "%-12s %10s %12s %12s %10s %10s %10s\n" "${names[$i]}" \
        "$(inner main_ms "$results/inner$i")" "$(inner application_ms "$results/inner$i")" \
        "$(inner configured_ms "$results/inner$i")" "$(inner menu_ms "$results/inner$i")" \
        "$(inner frame_ms "$results/inner$i")" "$(inner cpu_ms "$results/inner$i")"
done
cpuMenu=$(inner cpu_ms "$results/inner2")
cpuFloor=$(inner cpu_ms "$results/inner3")
awk -v p="$cpuMenu" -v f="$cpuFloor" 'BEGIN { printf "ratio of processor time, bench menu / bench floor: %.2f\n", p / f }'

