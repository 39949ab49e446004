#!/usr/bin/env bash
# What a pupil waits for, on a two-core machine: the real program under Xvfb
# on cores 0 and 1 (the X server, the program and the watcher together),
# pressed with real X input and watched from outside by sonorix_outside,
# against the floor programs watched the same way. Prints medians:
#   start-up     launch to the menu mapped and to its first painted frame,
#                program and floor menu in turn
#   openings     "СТАРТ" to each exercise's window mapped and painted, the
#                first opening in a fresh process and the repeats after it,
#                against the bare copy of that window opened from the floor menu
#   inputs       every kind of input of the exercises answered with their
#                key, press to the last frame it caused
#
#   bench/outside.sh [build-dir] [rounds] [program]
#       (default: build, 5, build-dir/sonorix; the program may be another
#       build's, measured with this build's watcher, plan and floors;
#       SONORIX_OUTSIDE_EXERCISES="1 7" measures only those exercises)
set -euo pipefail
build="${1:-build}"
rounds="${2:-5}"
program="${3:-$build/sonorix}"
if [ -z "${SONORIX_OUTSIDE_INNER:-}" ]; then
    export SONORIX_OUTSIDE_INNER=1
    exec taskset -c 0,1 "$0" "$build" "$rounds" "$program"
fi
unset QT_QPA_PLATFORM
export LC_ALL=C.UTF-8
watch="$build/bench/sonorix_outside"
for needed in "$watch" "$program" "$build/bench/sonorix_floor_menu" "$build/bench/sonorix_bench_plan" \
    "$build/bench/sonorix_bench_open_and_input"; do
    [ -x "$needed" ] || { echo "outside: $needed is missing; build first" >&2; exit 1; }
done
out="$(mktemp -d)"
# An X server of its own, on a display it picks itself (as tests/e2e/x_server.py
# starts one): xvfb-run -a can pick the display another run is starting on.
command -v Xvfb >/dev/null || { echo "outside: Xvfb is missing (scripts/install-deps.sh --with-benchmarks)" >&2; exit 1; }
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; rm -rf "$out"' EXIT
for _ in $(seq 200); do [ -s "$out/display" ] && break; sleep 0.05; done
[ -s "$out/display" ] || { echo "outside: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -1 "$out/display")"
# Where to press, and the floors, are read offscreen (off the two cores' clock).
QT_QPA_PLATFORM=offscreen "$build/bench/sonorix_bench_plan" >"$out/plan" 2>/dev/null
# SONORIX_OUTSIDE_EXERCISES="1 7" measures only those.
exercises=(${SONORIX_OUTSIDE_EXERCISES:-$(awk '$1 == "exercise" { print $2 }' "$out/plan")})
for n in "${exercises[@]}"; do
    QT_QPA_PLATFORM=offscreen "$build/bench/sonorix_bench_open_and_input" --floor-of "$n" "$out/floor$n.bin" 2>/dev/null
done
openings=6  # the first and five repeats, in each process
# A run that fails is said and left out; the rest go on.
watched() {  # output-file watcher-arguments...
    local into="$1"
    shift
    "$watch" "$@" 2>>"$out/errors" >>"$into" || echo "outside: failed: sonorix_outside $*" >&2
}

# Two unmeasured launches fill the file and font caches.
for _ in 1 2; do watched /dev/null "$program"; watched /dev/null "$build/bench/sonorix_floor_menu"; done
startRounds=$((rounds * 6))
for ((r = 0; r < startRounds; r++)); do
    watched "$out/start-program" "$program"
    watched "$out/start-floor" "$build/bench/sonorix_floor_menu"
done
for ((r = 0; r < rounds; r++)); do
    for n in "${exercises[@]}"; do
        inputs=$([ "$r" -lt 2 ] && echo --inputs || true)
        watched "$out/open-program$n" --openings "$openings" --exercise "$n" "$out/plan" $inputs "$program"
        watched "$out/open-floor$n" --openings "$openings" --exercise "$n" "$out/plan" \
            "$build/bench/sonorix_floor_menu" "$out/floor$n.bin"
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { sed -n "s/.*$1=\([-0-9.]*\).*/\1/p"; }
ratio() { awk -v p="$1" -v f="$2" 'BEGIN { if (f > 0) printf "%.2f", p / f; else print "nan" }'; }
whole() { cat "$@" | awk '/^(open|menu) .*whole=1/ { w++ } /^(open|menu) .*whole=/ { n++ } END { printf "%d/%d", w, n }'; }

echo "outside: $rounds rounds on cores 0,1 under Xvfb, medians in ms; program $program"
grep -h '^sonorix_outside:' "$out/errors" | sort | uniq -c | sed 's/^ */failed /' || true
for which in program floor; do
    printf "start %-8s mapped %8.2f painted %8.2f whole %s\n" "$which" \
        "$(field mapped_ms <"$out/start-$which" | median)" "$(field painted_ms <"$out/start-$which" | median)" \
        "$(whole "$out/start-$which")"
done
for kind in mapped painted; do
    echo "start ratio $kind $(ratio "$(field ${kind}_ms <"$out/start-program" | median)" \
        "$(field ${kind}_ms <"$out/start-floor" | median)")"
done
printf "%-10s %8s %8s %8s %8s %8s %8s %8s %8s %6s %6s\n" open first floor mapped floor repeat floor mapped floor ratio whole
for n in "${exercises[@]}"; do
    for which in program floor; do
        grep '^open 1 ' "$out/open-$which$n" >"$out/first-$which$n" || true
        grep -v '^open 1 ' "$out/open-$which$n" | grep '^open ' >"$out/repeat-$which$n" || true
    done
    fp=$(field painted_ms <"$out/first-program$n" | median)
    ff=$(field painted_ms <"$out/first-floor$n" | median)
    fmp=$(field mapped_ms <"$out/first-program$n" | median)
    fmf=$(field mapped_ms <"$out/first-floor$n" | median)
    rp=$(field painted_ms <"$out/repeat-program$n" | median)
    rf=$(field painted_ms <"$out/repeat-floor$n" | median)
    rmp=$(field mapped_ms <"$out/repeat-program$n" | median)
    rmf=$(field mapped_ms <"$out/repeat-floor$n" | median)
    printf "open %-5s %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %6s %6s\n" "$n" "$fp" "$ff" "$fmp" "$fmf" \
        "$rp" "$rf" "$rmp" "$rmf" "$(ratio "$rp" "$rf")" "$(whole "$out/open-program$n")"
done
cat "$out"/open-program* | grep '^input ' >"$out/inputs" || true
for kind in $(awk '{ print $2 }' "$out/inputs" | sort -u); do
    awk -v k="$kind" '$2 == k' "$out/inputs" >"$out/input-$kind"
    printf "input %-18s median %7.2f max %7.2f over-a-frame %d of %d none %d\n" "$kind" \
        "$(field last_ms <"$out/input-$kind" | median)" \
        "$(field last_ms <"$out/input-$kind" | sort -n | tail -1)" \
        "$(field last_ms <"$out/input-$kind" | awk '$1 > 16.7' | wc -l)" \
        "$(wc -l <"$out/input-$kind")" "$(grep -c ' none' "$out/input-$kind" || true)"
done
