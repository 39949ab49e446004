#!/usr/bin/env bash
# Takes the screenshots of "Показать ошибки" under docs/ from the real program
# under Xvfb: one exercise of each way of answering (plates, links, lists,
# boxes) answered with one wrong answer by real clicks and keys, each with
# its errors shown, and one report.
#   scripts/sign-screenshots.sh      after a build of the default preset
set -euo pipefail
cd "$(dirname "$0")/.."
exe=build/sonorix
keyscript=build/tests/keyscript
for built in "$exe" "$keyscript"; do
    [ -x "$built" ] || { echo "sign-screenshots: build first (cmake --preset default && cmake --build --preset default)" >&2; exit 1; }
done

if [ "${1:-}" != "--under-x" ]; then
    scripts/install-deps.sh --with-screenshots
    exec xvfb-run -a -s "-screen 0 1800x1200x24 -noreset" "$0" --under-x
fi

unset QT_QPA_PLATFORM
exec /usr/bin/python3 scripts/sign_screenshots.py "$exe" "$keyscript"
