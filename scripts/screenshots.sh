#!/usr/bin/env bash
# Takes the screenshots under docs/ from the real program under Xvfb: the
# main menu and exercise 1, at scale 1 and at scale 2 (a high-resolution screen).
#   scripts/screenshots.sh      after a build of the default preset
set -euo pipefail
cd "$(dirname "$0")/.."
exe=build/sonorix
[ -x "$exe" ] || { echo "screenshots: build first (cmake --preset default && cmake --build --preset default)" >&2; exit 1; }

if [ "${1:-}" != "--under-x" ]; then
    scripts/install-deps.sh --with-screenshots
    exec xvfb-run -a -s "-screen 0 1800x1200x24 -noreset" "$0" --under-x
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

shoot() {
    sleep 0.7  # let the first paint settle
    xwd -silent -id "$1" | "$convert" xwd:- "$2"
    echo "screenshots: $2"
}

unset QT_QPA_PLATFORM
for scale in 1 2; do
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
done
