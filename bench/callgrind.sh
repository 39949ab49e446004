#!/usr/bin/env bash
# Instructions per input, counted by callgrind in offscreen Qt, so that a
# regression shows whatever the machine's noise: a placement in exercise 1
# from the press to the repainted frame, and "СТАРТ" to the first frame of
# exercise 1's window against the same for its bare floor.
#
#   bench/callgrind.sh [build-dir]     (default: build)
set -euo pipefail
build="${1:-build}"
bench="$build/bench/sonorix_bench_windows"
[ -x "$bench" ] || { echo "callgrind: $bench is missing; build first" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "callgrind: valgrind is missing (scripts/install-deps.sh --with-benchmarks)" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

count() {  # figure
    local log="$out/$1.log" data="$out/$1.out"
    valgrind --tool=callgrind --toggle-collect=sonorix_measured_click --callgrind-out-file="$data" \
        "$bench" --instructions "$1" >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
    local clicks total
    clicks=$(sed -n 's/^measured clicks: \([0-9]*\)$/\1/p' "$log")
    total=$(sed -n 's/^summary: \([0-9]*\)$/\1/p' "$data")
    echo $((total / clicks))
}

placement=$(count placement)
open=$(count open)
floor=$(count floor-open)
echo "instructions per input (callgrind, offscreen)"
printf "%-40s %12s\n" "placement, exercise 1 (press to frame)" "$placement"
printf "%-40s %12s\n" "open exercise 1 (СТАРТ to first frame)" "$open"
printf "%-40s %12s\n" "open its floor" "$floor"
awk -v p="$open" -v f="$floor" 'BEGIN { printf "ratio open / floor: %.2f\n", p / f }'
