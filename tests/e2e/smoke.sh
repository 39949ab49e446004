#!/usr/bin/env bash
# The real program on a real X server: "СТАРТ" clicked with a real input
# event, the exercise window's title read back from the server, "ВЫХОД" ends it.
set -euo pipefail
exe="$1"
if [ -z "${SONORIX_SMOKE_INNER:-}" ]; then
    export SONORIX_SMOKE_INNER=1
    # -noreset: xdotool's short connections must not make Xvfb reset while the program connects.
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$exe"
fi

unset QT_QPA_PLATFORM
"$exe" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

fail() { echo "smoke: $*" >&2; exit 1; }

menu=""
for _ in $(seq 100); do
    menu=$(xdotool search --onlyvisible --classname sonorix 2>/dev/null | head -1) || true
    [ -n "$menu" ] && break
    sleep 0.1
done
[ -n "$menu" ] || fail "the main menu never appeared"
sleep 0.5

# "СТАРТ" is at client (35, 355), 120 × 42; the first exercise is selected.
xdotool mousemove --window "$menu" 95 376 click 1
exercise=""
for _ in $(seq 50); do
    exercise=$(xdotool search --onlyvisible --name '^Упражнение 1' 2>/dev/null | head -1) || true
    [ -n "$exercise" ] && break
    sleep 0.1
done
[ -n "$exercise" ] || fail "no exercise window after СТАРТ"
title=$(xprop -id "$exercise" _NET_WM_NAME | sed -n 's/.*= "\(.*\)"$/\1/p')
case "$title" in
    "Упражнение 1"|"Упражнение 1. Время выполнения "*) ;;
    *) fail "unexpected exercise title: $title" ;;
esac
sleep 1.5
title=$(xprop -id "$exercise" _NET_WM_NAME | sed -n 's/.*= "\(.*\)"$/\1/p')
[[ "$title" == "Упражнение 1. Время выполнения "* ]] || fail "the running time is not in the title: $title"

# "ВЫХОД" at client (163, 355) ends the program with the exercise still open
# (the exercise window lies over the menu, so the menu comes to the front first).
xdotool windowraise "$menu"
sleep 0.3
xdotool mousemove --window "$menu" 223 376 click 1
for _ in $(seq 50); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
done
kill -0 $pid 2>/dev/null && fail "the program did not end on ВЫХОД"
wait $pid || fail "the program ended with an error"
trap - EXIT
echo "smoke: ok ($title)"
