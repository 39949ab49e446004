#!/usr/bin/env bash
# Gaps in the "▶" phrases while every core is busy. A private PulseAudio
# server with a null sink plays every phrase through the player, its sink's
# monitor is recorded, and stress-ng (or, without it, `yes` loops) keeps each
# core busy meanwhile. A gap is a run of digital silence of 5 ms or more
# with sound louder than -60 dB on both sides: what a listener hears as a
# break when the player fails to hand the server its next buffer in time.
# (A note's dying echo falls to silence and back now and then below that;
# runs of 400 ms or more are the pauses between phrases.)
#
#   bench/sound-gaps.sh [build-dir] [period frames ...]
#     default: build, then FluidSynth's own period (64) and the player's (0)
set -euo pipefail
build="${1:-build}"
shift || true
periods=("$@")
[ ${#periods[@]} -eq 0 ] && periods=(64 0)
bench="$build/bench/sonorix_bench_sound"
[ -x "$bench" ] || { echo "sound-gaps: $bench is missing; build first" >&2; exit 1; }
for tool in pulseaudio parec; do
    command -v "$tool" >/dev/null 2>&1 \
        || { echo "sound-gaps: $tool is missing (scripts/install-deps.sh --with-benchmarks)" >&2; exit 1; }
done

# As on a desktop: the audio server with real-time priority (rtkit gives it
# one), the pupil's program without. Root would give FluidSynth's thread the
# real-time priority it asks for, which a pupil's program never gets.
server_priority=() pupil=()
if [ "$(id -u)" -eq 0 ]; then
    server_priority=(chrt --rr 5)
    pupil=(setpriv --bounding-set=-sys_nice)
fi

runtime="$(mktemp -d)"
server="" recorder="" load=()
cleanup() {
    for pid in "${load[@]}" $recorder $server; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT
XDG_RUNTIME_DIR="$runtime" HOME="$runtime" "${server_priority[@]}" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --use-pid-file=no --system=false --log-target=file:"$runtime/log" \
    -L "module-null-sink sink_name=quiz rate=44100 format=float32le" \
    -L "module-native-protocol-unix socket=$runtime/native auth-anonymous=1" &
server=$!
for _ in $(seq 50); do [ -S "$runtime/native" ] && break; sleep 0.1; done
[ -S "$runtime/native" ] || { echo "sound-gaps: the private PulseAudio server did not start" >&2; exit 1; }
export PULSE_SERVER="unix:$runtime/native"

cores="$(nproc)"
busy() {
    if command -v stress-ng >/dev/null 2>&1; then
        stress-ng --cpu "$cores" --quiet &
        load=($!)
    else
        load=()
        for _ in $(seq "$cores"); do yes >/dev/null & load+=($!); done
    fi
}
idle() {
    for pid in "${load[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${load[@]}"; do wait "$pid" 2>/dev/null || true; done
    load=()
}

echo "every \"▶\" phrase played through PulseAudio (null sink) with $cores cores busy"
printf '%-30s %6s %12s %12s %12s\n' "period" "gaps" "silence (s)" "played (s)" "longest (ms)"
for period in "${periods[@]}"; do
    recording="$runtime/recording-$period.raw"
    parec -d quiz.monitor --raw --format=float32le --rate=44100 --channels=1 >"$recording" &
    recorder=$!
    sleep 0.5
    busy
    sleep 1
    XDG_RUNTIME_DIR="$runtime" "${pupil[@]}" "$bench" --play-all --output pulse --period "$period" >/dev/null
    idle
    sleep 0.3
    kill "$recorder"; wait "$recorder" 2>/dev/null || true
    recorder=""
    if [ "$period" -eq 0 ]; then label="the player's own"; else label="$period frames"; fi
    python3 - "$recording" "$label" <<'PY'
import array, itertools, sys
samples = array.array("f")
with open(sys.argv[1], "rb") as f:
    samples.frombytes(f.read())
rate = 44100
gap, pause, edge, audible = int(0.005 * rate), int(0.4 * rate), int(0.002 * rate), 0.001
runs = [(silent, sum(1 for _ in group)) for silent, group in itertools.groupby(samples, lambda x: x == 0.0)]
# What lies before the first sound and after the last is no gap.
at = 0
while runs and runs[0][0]:
    at += runs.pop(0)[1]
while runs and runs[-1][0]:
    runs.pop()
gaps, sound = [], 0
for silent, n in runs:
    if silent and gap <= n < pause:
        before = max(abs(x) for x in samples[max(0, at - edge):at])
        after = max(abs(x) for x in samples[at + n:at + n + edge])
        if min(before, after) >= audible:
            gaps.append(n)
    if not silent or n < pause:
        sound += n
    at += n
print("%-30s %6d %12.2f %12.1f %12.1f" % (sys.argv[2], len(gaps), sum(gaps) / rate, sound / rate,
                                          1000 * max(gaps, default=0) / rate))
PY
done
