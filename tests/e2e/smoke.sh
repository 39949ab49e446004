#!/usr/bin/env bash
# The real program on a real X server: "СТАРТ" clicked with a real input
# event, the exercise window's title read back from the server, "ВЫХОД" ends it.
#   smoke.sh SONORIX
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# -noreset: xdotool's short connections must not make Xvfb reset while the program connects.
exec python3 "$here/x_server.py" -screen 0 1280x1024x24 -noreset -- python3 "$here/smoke.py" "$1"
