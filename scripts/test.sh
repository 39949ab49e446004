#!/usr/bin/env bash
# Installs what is missing, builds Sonorix and its tests, and runs them all.
#   scripts/test.sh            the default build
#   scripts/test.sh sanitize   the same suite under AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
scripts/install-deps.sh --tests
cmake --preset "$preset"
cmake --build --preset "$preset"
# No test at all means the suite was not built: a failure, not a pass.
ctest --preset "$preset" --output-on-failure --parallel 4 --no-tests=error
