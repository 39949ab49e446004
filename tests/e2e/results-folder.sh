#!/usr/bin/env bash
# The results folder end to end (results_folder.py): thirty runs, each on an
# X server of its own, in a session bus on which the accessibility bus
# starts on demand.
#   results-folder.sh PYTHON SONORIX KEYSCRIPT SHEETBYTES
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exec dbus-run-session -- "$1" "$here/results_folder.py" "$2" "$3" "$4"
