#!/usr/bin/env bash
# Every exercise answered with its key through real input events on a real X
# server, its report read through AT-SPI: a display (Xvfb) and a session bus
# of its own, on which the accessibility bus starts on demand.
#   every-exercise.sh PYTHON SONORIX KEYSCRIPT
set -euo pipefail
python="$1"
exe="$2"
keyscript="$3"
here="$(cd "$(dirname "$0")" && pwd)"
# -noreset: xdotool's and the accessibility services' short connections must
# not make Xvfb reset while the program is connected.
exec "$python" "$here/x_server.py" -screen 0 1280x1024x24 -noreset -- \
    dbus-run-session -- "$python" "$here/every_exercise.py" "$exe" "$keyscript"
