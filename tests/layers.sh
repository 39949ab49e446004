#!/usr/bin/env bash
# Each folder is a layer and includes only the layers below it:
#   rules, sound  <  widgets  <  exercises  <  shell
# rules and sound use no Qt at all, and the ways of answering under exercises/ do not
# include one another. Prints every include that breaks this and fails.
set -uo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root" || exit 2
status=0

forbid() {  # folder, pattern of includes it must not have, why
    local hits
    hits=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($2)" "$1" --include='*.h' --include='*.cpp' || true)
    if [ -n "$hits" ]; then
        echo "$1 $3:"
        echo "$hits"
        status=1
    fi
}

forbid rules 'widgets/|exercises/|shell/' "includes a higher layer"
forbid rules 'Q[A-Za-z]*[>"/.]|Qt[A-Za-z]*/' "includes Qt"
forbid sound 'rules/|widgets/|exercises/|shell/' "includes a higher layer"
forbid sound 'Q[A-Za-z]*[>"/.]|Qt[A-Za-z]*/' "includes Qt"
forbid widgets 'exercises/|shell/' "includes a higher layer"
forbid exercises 'shell/' "includes a higher layer"
for way in plates links lists boxes; do
    others=$(printf '%s\n' plates links lists boxes | grep -vx "$way" | sed 's|^|exercises/|; s|$|/|' | paste -sd'|')
    forbid "exercises/$way" "$others" "includes another way of answering"
done
if grep -qE 'Qt6?::' rules/CMakeLists.txt; then
    echo "rules/CMakeLists.txt links Qt"
    status=1
fi
[ $status -eq 0 ] && echo "layers: every include runs downwards"
exit $status
