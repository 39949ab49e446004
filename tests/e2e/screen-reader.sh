#!/usr/bin/env bash
# The real program read through AT-SPI, as a screen reader reads it: a
# display (Xvfb) and a session bus of its own, on which the accessibility
# bus and its registry start on demand.
#   screen-reader.sh PYTHON SONORIX
set -euo pipefail
python="$1"
exe="$2"
here="$(cd "$(dirname "$0")" && pwd)"
# -noreset: the accessibility services connect to the display and leave it
# again; without it Xvfb resets then, and a program connecting at that moment fails.
exec "$python" "$here/x_server.py" -screen 0 1280x1024x24 -noreset -- \
    dbus-run-session -- "$python" "$here/screen_reader.py" "$exe"
