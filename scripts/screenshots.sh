#!/usr/bin/env bash
# Takes the screenshots under docs/ from the real program under Xvfb: the
# main menu and exercise 1 at scale 1 and at scale 2 (a high-resolution
# screen), and the whole of a 1024 × 768 screen under a window manager with
# the tallest exercise window open on it.
#   scripts/screenshots.sh      after a build of the default preset
set -euo pipefail
cd "$(dirname "$0")/.."
exe=build/sonorix
[ -x "$exe" ] || { echo "screenshots: build first (cmake --preset default && cmake --build --preset default)" >&2; exit 1; }

if [ "${1:-}" != "--under-x" ]; then
    scripts/install-deps.sh --with-screenshots
    # Screens on which every exercise window fits at the scale shot, so the
    # program draws at that scale and no smaller.
    xvfb-run -a -s "-screen 0 1800x1200x24 -noreset" "$0" --under-x 1
    xvfb-run -a -s "-screen 0 3840x2160x24 -noreset" "$0" --under-x 2
    xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" --under-x small
    exit 0
fi

fail() { echo "screenshots: $*" >&2; exit 1; }

# Debian's ImageMagick, not whatever else is called convert on PATH.
convert=/usr/bin/convert

window_named() {
    local found=""
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -1) || true
        [ -n "$found" ] && { echo "$found"; return; }
        sleep 0.1
    done
    fail "no window for: $*"
}

shoot() {  # window id or "root", file
    sleep 0.7  # let the first paint settle
    if [ "$1" = root ]; then xwd -silent -root; else xwd -silent -id "$1"; fi | "$convert" xwd:- "$2"
    echo "screenshots: $2"
}

unset QT_QPA_PLATFORM
case "$2" in
1 | 2)
    scale="$2"
    suffix=""
    [ "$scale" = 1 ] || suffix="@${scale}x"
    QT_SCALE_FACTOR=$scale "$exe" &
    pid=$!
    menu=$(window_named --classname sonorix)
    shoot "$menu" "docs/main-menu$suffix.png"
    # "СТАРТ" at client (35, 355), 120 × 42, in pixels of the scaled screen.
    xdotool mousemove --window "$menu" $((95 * scale)) $((376 * scale)) click 1
    exercise=$(window_named --name '^Упражнение 1')
    shoot "$exercise" "docs/exercise-1$suffix.png"
    kill $pid
    wait $pid 2>/dev/null || true
    ;;
small)
    # A classroom projector's screen, frames and all: the quiz draws itself
    # smaller so that exercise 4, the tallest window, fits.
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    "$exe" --no-sound &
    pid=$!
    menu=$(window_named --classname sonorix)
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$menu")"
    # Exercise 4's item and "СТАРТ", in the menu's pixels at the scale it is drawn at.
    item_y=$((66 + 4 + 3 * 270 / 12 + 270 / 24))
    xdotool mousemove --window "$menu" $((60 * WIDTH / 572)) $((item_y * WIDTH / 572)) click 1
    xdotool mousemove --window "$menu" $((95 * WIDTH / 572)) $((376 * WIDTH / 572)) click 1
    window_named --name '^Упражнение 4' >/dev/null
    sleep 3
    shoot root docs/screen-1024x768.png
    kill $pid $wm
    wait $pid 2>/dev/null || true
    ;;
esac
