#!/usr/bin/env bash
# Installs what is missing, builds Sonorix and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target sonorix
exec build/sonorix "$@"
