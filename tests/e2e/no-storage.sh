#!/usr/bin/env bash
# The real program stores nothing and talks to no network, traced with strace
# on a display of its own (Xvfb): once with no session bus at all, once with a
# session bus of its own and the accessibility bus on.
#   no-storage.sh PYTHON SONORIX
set -euo pipefail
python="$1"
exe="$2"
here="$(cd "$(dirname "$0")" && pwd)"
# -noreset: xdotool's short connections must not make Xvfb reset while the program is connected.
server=("$python" "$here/x_server.py" -screen 0 1280x1024x24 -noreset --)
"${server[@]}" env -u DBUS_SESSION_BUS_ADDRESS "$python" "$here/no_storage.py" "$exe"
"${server[@]}" dbus-run-session -- "$python" "$here/no_storage.py" --bus "$exe"
