#!/usr/bin/env bash
# Instructions counted by callgrind, so that a regression shows whatever the
# machine's noise: per input in offscreen Qt (a placement in exercise 1 from
# the press to the repainted frame; "СТАРТ" to the first frame of exercise
# 1's window against the same for its bare floor), and start-up from the
# process's first instruction to the menu's first frame under Xvfb, the
# program's menu against the floor menu.
#
#   bench/callgrind.sh [build-dir]     (default: build)
set -euo pipefail
build="${1:-build}"
counted="$build/bench/sonorix_bench_instructions"
started="$build/bench/sonorix_bench_startup"
for needed in "$counted" "$started"; do
    [ -x "$needed" ] || { echo "callgrind: $needed is missing; build first" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "callgrind: valgrind is missing (scripts/install-deps.sh --with-benchmarks)" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

count() {  # figure
    local log="$out/$1.log" data="$out/$1.out"
    valgrind --tool=callgrind --toggle-collect=sonorix_measured_click --callgrind-out-file="$data" \
        "$counted" "$1" >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
    local clicks total
    clicks=$(sed -n 's/^measured clicks: \([0-9]*\)$/\1/p' "$log")
    total=$(sed -n 's/^summary: \([0-9]*\)$/\1/p' "$data")
    echo $((total / clicks))
}

placement=$(count placement)
cold=$(count open-cold)
open=$(count open)
floor=$(count floor-open)
startup() {  # menu|floor
    local data="$out/start-$1.out"
    xvfb-run -a -s "-screen 0 1280x1024x24" env -u QT_QPA_PLATFORM \
        valgrind --tool=callgrind --dump-before=sonorix_first_frame_reached --callgrind-out-file="$data" \
        "$started" "$1" >/dev/null 2>&1
    sed -n 's/^summary: \([0-9]*\)$/\1/p' "$data.1"
}
startMenu=$(startup menu)
startFloor=$(startup floor)

echo "instructions per input (callgrind, offscreen)"
printf "%-40s %12s\n" "placement, exercise 1 (press to frame)" "$placement"
printf "%-40s %12s\n" "first opening of exercise 1 in a run" "$cold"
printf "%-40s %12s\n" "open exercise 1 (СТАРТ to first frame)" "$open"
printf "%-40s %12s\n" "open its floor" "$floor"
awk -v p="$open" -v f="$floor" 'BEGIN { printf "ratio open / floor: %.2f\n", p / f }'
echo "instructions from launch to the first frame of the menu (callgrind, Xvfb)"
printf "%-40s %12s\n" "program's menu" "$startMenu"
printf "%-40s %12s\n" "floor menu" "$startFloor"
awk -v p="$startMenu" -v f="$startFloor" 'BEGIN { printf "ratio menu / floor: %.2f\n", p / f }'
