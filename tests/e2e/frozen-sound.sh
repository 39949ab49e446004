#!/usr/bin/env bash
# The real program ends within a second of its menu closing while the audio
# server is frozen (SIGSTOP) in the middle of a phrase, and the server, once
# running again, plays for the next run. The program's own PulseAudio server
# with a null sink, on a display of its own (Xvfb).
#   frozen-sound.sh SONORIX
set -euo pipefail
exe="$1"
if [ -z "${SONORIX_FROZEN_SOUND_INNER:-}" ]; then
    export SONORIX_FROZEN_SOUND_INNER=1
    # -noreset: xdotool's short connections must not make Xvfb reset while the program connects.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$exe"
fi
here="$(cd "$(dirname "$0")" && pwd)"
# A second, as the run must end whatever the audio output does; a sanitizer
# build's leak check at exit takes most of that on its own.
bound=1.0
ldd "$exe" 2>/dev/null | grep -q libasan && bound=3.0
flute_listen=(179 50)  # exercise 1's first "▶", over the flute
start_button=(95 376)  # the menu's "СТАРТ", exercise 1 being chosen first

runtime="$(mktemp -d)"
server="" program=""
cleanup() {
    [ -n "$server" ] && { kill -CONT "$server"; kill "$server"; wait "$server"; } 2>/dev/null || true
    [ -n "$program" ] && kill -KILL "$program" 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT
fail() { echo "frozen-sound: $*" >&2; [ -f "$runtime/log" ] && grep -a -i "created\|input" "$runtime/log" | head -5 >&2; exit 1; }

XDG_RUNTIME_DIR="$runtime" HOME="$runtime" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --use-pid-file=no --system=false --log-level=info --log-target=file:"$runtime/log" \
    -L module-null-sink -L "module-native-protocol-unix socket=$runtime/native auth-anonymous=1" &
server=$!
for _ in $(seq 100); do [ -S "$runtime/native" ] && break; sleep 0.1; done
[ -S "$runtime/native" ] || fail "the test's PulseAudio server did not start"
export PULSE_SERVER="unix:$runtime/native"

wait_for() {  # what, command...
    local what="$1"; shift
    for _ in $(seq 200); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    fail "no $what"
}
streams() { grep -c "Created input" "$runtime/log" || true; }

# Starts the program, opens exercise 1 and presses the flute's "▶"; leaves
# the menu's window in $menu once the server plays the phrase.
play_flute() {
    local before
    before="$(streams)"
    mkdir -p -m 700 "$runtime/home"
    HOME="$runtime/home" XDG_RUNTIME_DIR="$runtime/home" "$exe" &
    program=$!
    wait_for "main menu" xdotool search --classname '^sonorix$'
    menu="$(xdotool search --classname '^sonorix$' | head -1)"
    sleep 0.5
    xdotool mousemove --window "$menu" "${start_button[@]}" click 1
    wait_for "exercise 1" xdotool search --name '^Упражнение 1'
    local exercise
    exercise="$(xdotool search --name '^Упражнение 1' | head -1)"
    # Pressed again until the server has the stream: the window may not yet
    # take clicks when it first appears.
    for _ in $(seq 10); do
        xdotool mousemove --window "$exercise" "${flute_listen[@]}" click 1
        for _ in $(seq 20); do [ "$(streams)" -gt "$before" ] && break 2; sleep 0.1; done
    done
    [ "$(streams)" -gt "$before" ] || fail "no stream on the server after pressing the flute's \"▶\""
    sleep 0.5  # the phrase plays
}

play_flute
kill -STOP "$server"
sleep 0.3  # the server's buffer runs dry; the player's thread waits in its write
closed="$(date +%s.%N)"
python3 -c "import sys; sys.path.insert(0, '$here'); from no_storage import close_window; close_window('$menu')"
for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.02; done
ended="$(date +%s.%N)"
kill -0 "$program" 2>/dev/null && fail "the program still runs after its menu closed with the audio server frozen"
status=0
wait "$program" || status=$?
program=""
seconds="$(python3 -c "print('%.2f' % ($ended - $closed))")"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
python3 -c "import sys; sys.exit(0 if $seconds <= $bound else 1)" \
    || fail "the program took $seconds s to end with the audio server frozen"
echo "frozen-sound: ended ${seconds} s after its menu closed, the audio server frozen"

# Running again, the server plays for the next run.
kill -CONT "$server"
play_flute
kill "$program"; wait "$program" 2>/dev/null || true
program=""
echo "frozen-sound: the thawed server plays again"
