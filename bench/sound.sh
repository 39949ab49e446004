#!/usr/bin/env bash
# The first press's latency to sound, through each audio output FluidSynth
# would use on a desktop: PulseAudio (which PipeWire also serves), run here as
# a private server with a null sink so no sound card is needed, and ALSA's
# null device. Each figure is a median over fresh processes.
#
#   bench/sound.sh [build-dir] [runs] [sound font]   (default: build, 21, the program's choice)
set -euo pipefail
build="${1:-build}"
runs="${2:-21}"
font=()
[ -n "${3:-}" ] && font=(--font "$3")
bench="$build/bench/sonorix_bench_sound"
[ -x "$bench" ] || { echo "sound: $bench is missing; build first" >&2; exit 1; }

echo "== ALSA, null device"
"$bench" --runs "$runs" --output alsa-null "${font[@]}"

if ! command -v pulseaudio >/dev/null 2>&1; then
    echo "sound: pulseaudio is missing (scripts/install-deps.sh --with-benchmarks); PulseAudio not measured" >&2
    exit 0
fi
runtime="$(mktemp -d)"
server=""
cleanup() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$runtime"
}
trap cleanup EXIT
# Its own runtime and home directory, so it meets no other server or cookie.
XDG_RUNTIME_DIR="$runtime" HOME="$runtime" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --use-pid-file=no --system=false --log-target=file:"$runtime/log" \
    -L module-null-sink -L "module-native-protocol-unix socket=$runtime/native auth-anonymous=1" &
server=$!
for _ in $(seq 50); do [ -S "$runtime/native" ] && break; sleep 0.1; done
[ -S "$runtime/native" ] || { echo "sound: the private PulseAudio server did not start" >&2; cat "$runtime/log" >&2; exit 1; }
echo "== PulseAudio, private server with a null sink"
PULSE_SERVER="unix:$runtime/native" "$bench" --runs "$runs" --output pulse "${font[@]}"
