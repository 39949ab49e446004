#!/usr/bin/env bash
# Every figure of docs/performance.md's "Figures" section, measured again and
# written into the file between its two "figures" markers, with the command
# that took them. What a pupil waits for is seen from outside the process,
# on two cores, with real X input (bench/outside.sh): start-up (mapped and
# painted, against the floor menu), the first and the repeat opening of each
# exercise against its floor, and every kind of input. Besides: the
# instructions of the same steps counted by callgrind, which the machine's
# load does not move, and memory with every window open. Wall-clock figures
# are medians, the program and its floor measured in turn.
#
#   bench/report.sh [build-dir] [rounds] [before-build-dir]     (default: build, 5)
#
# With a third build (of an earlier tree, built the same way), its program
# is measured too, by this build's watcher against the same floors, and
# every wall-clock figure has a "before" beside it.
set -euo pipefail
build="${1:-build}"
samples="${2:-5}"
before="${3:-}"
here="$(cd "$(dirname "$0")" && pwd)"
doc="$here/../docs/performance.md"
bench="$build/bench"
for needed in "$bench/sonorix_bench_open_and_input" "$bench/sonorix_bench_instructions" \
    "$bench/sonorix_bench_startup" "$bench/sonorix_bench_memory" "$bench/sonorix_outside" \
    ${before:+"$before/sonorix"}; do
    [ -x "$needed" ] || { echo "report: $needed is missing; build first" >&2; exit 1; }
done
for tool in valgrind xvfb-run Xvfb taskset; do
    command -v "$tool" >/dev/null || { echo "report: $tool is missing (scripts/install-deps.sh --with-benchmarks)" >&2; exit 1; }
done
grep -q '^<!-- figures: begin' "$doc" && grep -q '^<!-- figures: end' "$doc" ||
    { echo "report: $doc has no figures markers" >&2; exit 1; }
export LC_ALL=C.UTF-8
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
xvfb() { xvfb-run -a -s "-screen 0 1280x1024x24" env -u QT_QPA_PLATFORM "$@"; }
ratio() { awk -v p="$1" -v f="$2" 'BEGIN { if (f > 0) printf "%.2f", p / f; else print "nan" }'; }
mega() { awk -v n="$1" 'BEGIN { printf "%.2f M", n / 1e6 }'; }
exercises=(1 2 3 4 5 6 7 8 9 10 11 12)

# From outside, on two cores: the program of this build and, when given, the earlier one.
echo "report: outside the process, on two cores ($samples rounds)" >&2
# xvfb-run now and then fails to remove its own temporary folder once all is
# measured: what counts is that every figure came.
outside() {  # file [program]
    "$here/outside.sh" "$build" "$samples" ${2:+"$2"} >"$1" || true
    grep -q '^input ' "$1" || { echo "report: bench/outside.sh gave no figures" >&2; exit 1; }
}
outside "$out/outside.txt"
if [ -n "$before" ]; then
    echo "report: the same for $before/sonorix" >&2
    outside "$out/outside-before.txt" "$before/sonorix"
fi
# Floors' files for the instruction counts below.
export QT_QPA_PLATFORM=offscreen
for n in "${exercises[@]}"; do
    "$bench/sonorix_bench_open_and_input" --floor-of "$n" "$out/floor$n.bin" 2>/dev/null
done

echo "report: instructions (callgrind, offscreen)" >&2
count() {  # name figure exercise [file]
    local data="$out/cg-$1.out"
    valgrind --tool=callgrind --toggle-collect=sonorix_measured_click --callgrind-out-file="$data" \
        "$bench/sonorix_bench_instructions" "$2" "$3" ${4:+"$4"} >"$out/cg-$1.log" 2>&1 || { cat "$out/cg-$1.log" >&2; exit 1; }
    local clicks total
    clicks=$(sed -n 's/^measured clicks: \([0-9]*\)$/\1/p' "$out/cg-$1.log")
    total=$(sed -n 's/^summary: \([0-9]*\)$/\1/p' "$data")
    echo $((total / clicks)) >"$out/cg-$1"
}
export -f count
export out bench
jobs=()
for n in "${exercises[@]}"; do
    jobs+=("cold$n open-cold $n" "floorcold$n floor-open-cold $n $out/floor$n.bin" "open$n open $n" "flooropen$n floor-open $n")
done
jobs+=("placement placement 1")
printf '%s\n' "${jobs[@]}" | xargs -P "$(($(nproc) / 2 > 0 ? $(nproc) / 2 : 1))" -I{} bash -c 'count {}'
if [ -n "$before" ]; then
    # The earlier build's own benchmark counts its own windows.
    jobs=()
    for n in "${exercises[@]}"; do jobs+=("bcold$n open-cold $n" "bopen$n open $n"); done
    printf '%s\n' "${jobs[@]}" | bench="$before/bench" xargs -P "$(($(nproc) / 2 > 0 ? $(nproc) / 2 : 1))" -I{} bash -c 'count {}'
fi
for which in menu floor; do
    xvfb valgrind --tool=callgrind --dump-before=sonorix_first_frame_reached --callgrind-out-file="$out/start-$which.out" \
        "$bench/sonorix_bench_startup" "$which" >/dev/null 2>&1
    sed -n 's/^summary: \([0-9]*\)$/\1/p' "$out/start-$which.out.1" >"$out/cg-start-$which"
done

echo "report: memory under Xvfb" >&2
xvfb "$bench/sonorix_bench_memory" program --smoke 2>/dev/null >"$out/memory-program.txt"
xvfb "$bench/sonorix_bench_memory" floor 2>/dev/null >"$out/memory-floor.txt"
resident() { sed -n 's/.*every window open: peak [0-9]* kB, resident \([0-9]*\) kB.*/\1/p' "$1" | head -1; }
memProgram=$(resident "$out/memory-program.txt")
memFloor=$(resident "$out/memory-floor.txt")

cg() { cat "$out/cg-$1"; }
goal() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v <= limit ? "yes" : "no") }'; }
# A figure of outside.sh's output (file, start of its line, which word).
word() { awk -v key="$2" -v n="$3" 'index($0, key) == 1 { print $n; exit }' "$1"; }
after="$out/outside.txt"
was="$out/outside-before.txt"
has() { [ -n "$before" ]; }

{
    echo "<!-- figures: begin (written by bench/report.sh; edit the script, not this section) -->"
    echo
    echo "Taken on $(date -u +%Y-%m-%d) with \`bench/report.sh $build $samples${before:+ $before}\` on a"
    echo "$(nproc)-processor machine shared with other builds. Wall clock: from outside"
    echo "the process (\`bench/outside.sh\`), the X server, the program and the watcher"
    echo "on cores 0 and 1 (\`taskset -c 0,1\`), under Xvfb with no window manager,"
    echo "pressed with real X input (XTEST) and painted as the X server's damage"
    echo "reports tell, medians, the program and its floor in turn."
    if has; then
        echo "*Before → after*: the program of \`$before\` and of \`$build\`, measured one"
        echo "after the other by the same watcher against the same floors."
    fi
    echo "Instructions: counted by callgrind offscreen (the same from run to run)."
    echo
    echo "### Start-up"
    echo
    echo "Launch to the menu's window mapped, and to its first painted frame (its"
    echo "background shown at the probe point); medians of $((samples * 6)) launches each."
    echo
    echo "| spawn to the menu | program | floor | ratio | goal | met |"
    echo "|---|---|---|---|---|---|"
    for kind in mapped painted; do
        label=$([ "$kind" = mapped ] && echo mapped || echo "first frame painted")
        # A pupil waits for the paint, not for the map: the map has no goal.
        limit=$([ "$kind" = mapped ] || echo 1.00)
        p=$(word "$after" "start program " $(( $([ "$kind" = mapped ] && echo 4 || echo 6) )))
        f=$(word "$after" "start floor " $(( $([ "$kind" = mapped ] && echo 4 || echo 6) )))
        r=$(word "$after" "start ratio $kind" 4)
        if has; then
            pb=$(word "$was" "start program " $(( $([ "$kind" = mapped ] && echo 4 || echo 6) )))
            fb=$(word "$was" "start floor " $(( $([ "$kind" = mapped ] && echo 4 || echo 6) )))
            rb=$(word "$was" "start ratio $kind" 4)
            if [ -n "$limit" ]; then
                echo "| $label | $pb → $p ms | $fb → $f ms | $rb → $r | ≤ $limit | $(goal "$rb" "$limit") → $(goal "$r" "$limit") |"
            else
                echo "| $label | $pb → $p ms | $fb → $f ms | $rb → $r | | |"
            fi
        elif [ -n "$limit" ]; then
            echo "| $label | $p ms | $f ms | $r | ≤ $limit | $(goal "$r" "$limit") |"
        else
            echo "| $label | $p ms | $f ms | $r | | |"
        fi
    done
    r=$(ratio "$(cg start-menu)" "$(cg start-floor)")
    echo "| instructions to the first frame | $(mega "$(cg start-menu)") | $(mega "$(cg start-floor)") | $r | | |"
    echo "| first frame already the whole menu | $(word "$after" "start program " 8) | $(word "$after" "start floor " 8) | | | |"
    echo
    echo "### Opening each exercise"
    echo
    echo "\"СТАРТ\" pressed to the exercise window's first painted frame, and to it"
    echo "mapped. *First*: the first opening in a fresh process, once the menu has"
    echo "had the moment a pupil takes to read it (1 s); medians of $samples processes."
    echo "*Repeat*: the five openings after it in the same process, each window closed"
    echo "as a window manager closes it before \"СТАРТ\" is pressed again; medians of"
    echo "$((samples * 5)). The floor: the floor menu opening a bare copy of the window"
    echo "at each press. *Whole*: openings whose first frame was already what the"
    echo "window showed once still."
    echo
    echo "| exercise | first, painted | floor | repeat, painted | floor | ratio | first, mapped | floor | repeat, mapped | floor | whole |"
    echo "|---|---|---|---|---|---|---|---|---|---|---|"
    for n in "${exercises[@]}"; do
        row() {  # file column
            word "$1" "open $n " "$2"
        }
        if has; then
            printf '| %s | %s → %s ms | %s ms | %s → %s ms | %s ms | %s → %s | %s → %s ms | %s ms | %s → %s ms | %s ms | %s |\n' "$n" \
                "$(row "$was" 3)" "$(row "$after" 3)" "$(row "$after" 4)" \
                "$(row "$was" 7)" "$(row "$after" 7)" "$(row "$after" 8)" \
                "$(row "$was" 11)" "$(row "$after" 11)" \
                "$(row "$was" 5)" "$(row "$after" 5)" "$(row "$after" 6)" \
                "$(row "$was" 9)" "$(row "$after" 9)" "$(row "$after" 10)" "$(row "$after" 12)"
        else
            printf '| %s | %s ms | %s ms | %s ms | %s ms | %s | %s ms | %s ms | %s ms | %s ms | %s |\n' "$n" \
                "$(row "$after" 3)" "$(row "$after" 4)" "$(row "$after" 7)" "$(row "$after" 8)" "$(row "$after" 11)" \
                "$(row "$after" 5)" "$(row "$after" 6)" "$(row "$after" 9)" "$(row "$after" 10)" "$(row "$after" 12)"
        fi
    done
    echo
    echo "Goal: every opening, first and repeat, painted within one frame (16.7 ms)"
    echo "of the press: what a pupil sees. The ratios to the floor are for comparison."
    echo "Not met, by the figures above:"
    unmet=""
    for n in "${exercises[@]}"; do
        first=$(word "$after" "open $n " 3)
        repeat=$(word "$after" "open $n " 7)
        [ "$(goal "$first" 16.7)" = yes ] || unmet="$unmet first opening of $n ($first ms);"
        [ "$(goal "$repeat" 16.7)" = yes ] || unmet="$unmet repeat of $n ($repeat ms);"
    done
    echo "${unmet:- none.}"
    echo
    echo "Instructions, offscreen, \"СТАРТ\" to the first frame:"
    echo
    echo "| exercise | first | floor | repeat | floor | ratio |"
    echo "|---|---|---|---|---|---|"
    for n in "${exercises[@]}"; do
        if has; then
            echo "| $n | $(mega "$(cg bcold$n)") → $(mega "$(cg cold$n)") | $(mega "$(cg floorcold$n)")" \
                "| $(mega "$(cg bopen$n)") → $(mega "$(cg open$n)") | $(mega "$(cg flooropen$n)")" \
                "| $(ratio "$(cg bopen$n)" "$(cg flooropen$n)") → $(ratio "$(cg open$n)" "$(cg flooropen$n)") |"
        else
            echo "| $n | $(mega "$(cg cold$n)") | $(mega "$(cg floorcold$n)") | $(mega "$(cg open$n)") | $(mega "$(cg flooropen$n)") | $(ratio "$(cg open$n)" "$(cg flooropen$n)") |"
        fi
    done
    echo
    echo "### A pupil's input"
    echo
    echo "Every exercise answered with its key from outside, in two processes each,"
    echo "up to six inputs of each kind an exercise: the press (or key) to the last"
    echo "frame it caused, once its windows stayed still. *None*: inputs that"
    echo "changed nothing on screen (Home on the first entry, say)."
    echo
    echo "| input | median | slowest | over one frame (16.7 ms) | none |"
    echo "|---|---|---|---|---|"
    awk '$1 == "input" { print $2 }' "$after" | while read -r kind; do
        line() { awk -v k="$kind" '$1 == "input" && $2 == k' "$1"; }
        a=$(line "$after")
        if has; then
            b=$(line "$was")
            printf '| %s | %s → %s ms | %s → %s ms | %s → %s of %s | %s |\n' "$kind" \
                "$(echo "$b" | awk '{ print $4 }')" "$(echo "$a" | awk '{ print $4 }')" \
                "$(echo "$b" | awk '{ print $6 }')" "$(echo "$a" | awk '{ print $6 }')" \
                "$(echo "$b" | awk '{ print $8 }')" "$(echo "$a" | awk '{ print $8 }')" \
                "$(echo "$a" | awk '{ print $10 }')" "$(echo "$a" | awk '{ print $12 }')"
        else
            printf '| %s | %s ms | %s ms | %s of %s | %s |\n' "$kind" \
                "$(echo "$a" | awk '{ print $4 }')" "$(echo "$a" | awk '{ print $6 }')" \
                "$(echo "$a" | awk '{ print $8 }')" "$(echo "$a" | awk '{ print $10 }')" "$(echo "$a" | awk '{ print $12 }')"
        fi
    done
    echo "| placement, exercise 1, in instructions (offscreen) | $(awk -v n="$(cg placement)" 'BEGIN { printf "%.1f k", n / 1e3 }') | | | |"
    echo
    echo "Goal: every input painted within one frame, 16.7 ms."
    echo
    echo "### Memory"
    echo
    echo "| resident, every window open (Xvfb) | program | floor | ratio | goal | met |"
    echo "|---|---|---|---|---|---|"
    r=$(ratio "$memProgram" "$memFloor")
    echo "| | $(awk -v k="$memProgram" 'BEGIN { printf "%.1f MB", k / 1024 }') | $(awk -v k="$memFloor" 'BEGIN { printf "%.1f MB", k / 1024 }') | $r | ≤ 1.15 | $(goal "$r" 1.15) |"
    echo
    echo "<!-- figures: end -->"
} >"$out/figures.md"

awk -v figures="$out/figures.md" '
    /^<!-- figures: begin/ { while ((getline line < figures) > 0) print line; skipping = 1; next }
    /^<!-- figures: end/ { skipping = 0; next }
    !skipping { print }
' "$doc" >"$out/doc.md"
cp "$out/doc.md" "$doc"
echo "report: written into $doc" >&2
