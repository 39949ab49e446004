#!/usr/bin/env bash
# The exam session the package ships, installed from the build tree and
# started on a bare X server of its own, as a display manager starts it.
#   exam-session.sh PYTHON CMAKE BUILD_DIR
set -euo pipefail
python="$1"
cmake="$2"
build="$3"
here="$(cd "$(dirname "$0")" && pwd)"
# -noreset: xdotool's short connections must not make Xvfb reset while the program is connected.
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$python" "$here/exam_session.py" "$cmake" "$build"
