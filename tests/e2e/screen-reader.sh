#!/usr/bin/env bash
# The real program read through AT-SPI, as a screen reader reads it: a
# display (Xvfb) and a session bus of its own, on which the accessibility
# bus and its registry start on demand.
#   screen-reader.sh PYTHON SONORIX
set -euo pipefail
python="$1"
exe="$2"
here="$(cd "$(dirname "$0")" && pwd)"
exec xvfb-run -a -s "-screen 0 1280x1024x24" \
    dbus-run-session -- "$python" "$here/screen_reader.py" "$exe"
