#!/usr/bin/env bash
# Every window of the real program on a screen of the given size, under a
# real window manager (Openbox, so windows have frames), at the desktop's
# scale given as QT_SCALE_FACTOR: each lies wholly on the screen, frame
# included, centred, drawn whole.
#   on-screen.sh PYTHON SONORIX KEYSCRIPT WIDTHxHEIGHT SCALE
set -euo pipefail
python="$1"
exe="$2"
keyscript="$3"
screen="$4"
scale="$5"
here="$(cd "$(dirname "$0")" && pwd)"
# -noreset: xdotool's short connections must not make Xvfb reset while the program is connected.
exec "$python" "$here/x_server.py" -screen 0 "${screen}x24" -noreset -- "$python" "$here/on_screen.py" "$exe" "$keyscript" "$scale"
