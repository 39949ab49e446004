#!/usr/bin/env bash
# Every figure of docs/performance.md's "Figures" section, measured again and
# written into the file between its two "figures" markers, with the command
# that took them: start-up (mapped and painted, against the floor menu), the
# first and the repeat opening of each of the twelve exercises against its
# floor, a pupil's input, and memory with every window open. Wall-clock
# figures are medians, the program and its floor measured in turn;
# instructions are counted by callgrind, which the machine's load does not
# move.
#
#   bench/report.sh [build-dir] [samples]     (default: build, 11)
set -euo pipefail
build="${1:-build}"
samples="${2:-11}"
here="$(cd "$(dirname "$0")" && pwd)"
doc="$here/../docs/performance.md"
bench="$build/bench"
for needed in "$bench/sonorix_bench_open_and_input" "$bench/sonorix_bench_instructions" \
    "$bench/sonorix_bench_startup" "$bench/sonorix_bench_memory" "$bench/sonorix_first_frame"; do
    [ -x "$needed" ] || { echo "report: $needed is missing; build first" >&2; exit 1; }
done
for tool in valgrind xvfb-run; do
    command -v "$tool" >/dev/null || { echo "report: $tool is missing (scripts/install-deps.sh --with-benchmarks)" >&2; exit 1; }
done
grep -q '^<!-- figures: begin' "$doc" && grep -q '^<!-- figures: end' "$doc" ||
    { echo "report: $doc has no figures markers" >&2; exit 1; }
export LC_ALL=C.UTF-8
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
xvfb() { xvfb-run -a -s "-screen 0 1280x1024x24" env -u QT_QPA_PLATFORM "$@"; }
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v p="$1" -v f="$2" 'BEGIN { if (f > 0) printf "%.2f", p / f; else print "nan" }'; }
mega() { awk -v n="$1" 'BEGIN { printf "%.2f M", n / 1e6 }'; }
ms() { awk -v n="$1" 'BEGIN { printf "%.1f ms", n }'; }
exercises=(1 2 3 4 5 6 7 8 9 10 11 12)

# A start-up scatters more than an opening on a loaded machine: never fewer than 31 rounds.
startRounds=$((samples > 31 ? samples : 31))
echo "report: start-up under Xvfb ($startRounds rounds)" >&2
"$here/startup.sh" "$build" "$startRounds" >"$out/startup.txt"
startupRow() { awk -v name="$1" -v c="$2" '$0 ~ "^" name " " { n = split($0, f, " +"); print f[n - 2 + c] }' "$out/startup.txt"; }
startProgramMapped=$(startupRow program 1)
startProgramPainted=$(startupRow program 2)
startFloorMapped=$(startupRow floor 1)
startFloorPainted=$(startupRow floor 2)

echo "report: first openings, one a process ($samples each)" >&2
export QT_QPA_PLATFORM=offscreen
for n in "${exercises[@]}"; do
    "$bench/sonorix_bench_open_and_input" --floor-of "$n" "$out/floor$n.bin" 2>/dev/null
    for ((i = 0; i < samples; i++)); do
        "$bench/sonorix_bench_open_and_input" --first "$n" 2>/dev/null | awk '{ print $3 }' >>"$out/first$n"
        "$bench/sonorix_bench_open_and_input" --floor-first "$out/floor$n.bin" 2>/dev/null | awk '{ print $2 }' >>"$out/floorfirst$n"
    done
done

# Repeat openings take 2 to 5 ms: their medians need more samples than the rest.
repeatSamples=$((samples > 51 ? samples : 51))
# Each exercise in a process of its own: after a thousand openings of the
# others, a process's heap is no longer a pupil's run, and an exercise's
# figure came to depend on how many had been measured before it.
echo "report: repeat openings and input ($repeatSamples samples, a process each)" >&2
for n in "${exercises[@]}"; do
    "$bench/sonorix_bench_open_and_input" --iterations "$repeatSamples" --exercise "$n" 2>/dev/null >>"$out/open.txt"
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
openRow() { awk -v n="$1" -v c="$2" '$0 ~ "^open exercise " n " " { print $(NF - 5 + c) }' "$out/open.txt"; }
goal() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v <= limit ? "yes" : "no") }'; }

{
    echo "<!-- figures: begin (written by bench/report.sh; edit the script, not this section) -->"
    echo
    echo "Taken on $(date -u +%Y-%m-%d) with \`bench/report.sh $build $samples\` on a"
    echo "$(nproc)-processor machine shared with other builds; wall clock in medians of"
    echo "$samples, the program and its floor measured in turn, instructions counted by"
    echo "callgrind (the same from run to run)."
    echo
    echo "### Start-up"
    echo
    echo "Medians of $startRounds launches each, the program and the floor in turn."
    echo
    echo "| spawn to the menu (Xvfb) | program | floor | ratio | goal | met |"
    echo "|---|---|---|---|---|---|"
    r=$(ratio "$startProgramMapped" "$startFloorMapped")
    echo "| mapped | $(ms "$startProgramMapped") | $(ms "$startFloorMapped") | $r | ≤ 0.90 | $(goal "$r" 0.90) |"
    r=$(ratio "$startProgramPainted" "$startFloorPainted")
    echo "| first frame painted | $(ms "$startProgramPainted") | $(ms "$startFloorPainted") | $r | | |"
    r=$(ratio "$(cg start-menu)" "$(cg start-floor)")
    echo "| instructions to the first frame | $(mega "$(cg start-menu)") | $(mega "$(cg start-floor)") | $r | | |"
    echo
    echo "### Opening each exercise"
    echo
    echo "\"СТАРТ\" to the first frame of the window, offscreen. *First*: the first"
    echo "opening in a fresh process, once the menu had its first frame and the"
    echo "moment a pupil takes to choose (\`pupilPause\` in \`bench/FrameTiming\`);"
    echo "the floor's first opening is in a fresh process too. *Repeat*: later"
    echo "openings, each from a fresh menu, against the floor's, in one process"
    echo "for each exercise (medians of $repeatSamples, as are the inputs)."
    echo
    echo "| exercise | first | floor first | first, instructions | floor | repeat | floor | ratio | repeat, instructions | floor | ratio |"
    echo "|---|---|---|---|---|---|---|---|---|---|---|"
    for n in "${exercises[@]}"; do
        first=$(median <"$out/first$n")
        floorFirst=$(median <"$out/floorfirst$n")
        repeat=$(openRow "$n" 1)
        floorRepeat=$(openRow "$n" 3)
        echo "| $n | $(ms "$first") | $(ms "$floorFirst") | $(mega "$(cg cold$n)") | $(mega "$(cg floorcold$n)")" \
            "| $(ms "$repeat") | $(ms "$floorRepeat") | $(ratio "$repeat" "$floorRepeat")" \
            "| $(mega "$(cg open$n)") | $(mega "$(cg flooropen$n)") | $(ratio "$(cg open$n)" "$(cg flooropen$n)") |"
    done
    echo
    echo "Goals: every first opening ≤ 16.7 ms; every repeat ≤ 1.20 × its floor in"
    echo "time and in instructions."
    echo
    echo "### A pupil's input"
    echo
    echo "| input, to the repainted frame (offscreen) | median | first |"
    echo "|---|---|---|"
    grep -E '^(placement|pick|check box)' "$out/open.txt" | sed 's/  */ /g' |
        awk '{ first = $NF; median = $(NF - 1); $NF = ""; $(NF - 1) = ""; sub(/ +$/, ""); printf "| %s | %.2f ms | %.2f ms |\n", $0, median, first }'
    echo "| placement, exercise 1, in instructions | $(awk -v n="$(cg placement)" 'BEGIN { printf "%.1f k", n / 1e3 }') | |"
    echo
    echo "Goal: ≤ 1 ms."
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
