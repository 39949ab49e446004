#!/usr/bin/env bash
# Formats every C++ file of the tree with the root's .clang-format, in place.
#   scripts/format.sh           formats them
#   scripts/format.sh --check   changes nothing; says which files differ and
#                               exits non-zero if any does
# Build folders (build, build-sanitize, any folder with a CMakeCache.txt) are
# left out. CLANG_FORMAT names another clang-format, 14 or later.
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
case "${1:-}" in
    --check) check=true ;;
    "") ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
format="${CLANG_FORMAT:-clang-format}"
command -v "$format" >/dev/null || { echo "$format not found (apt-get install clang-format)" >&2; exit 2; }

# Every folder holding a CMake cache is a build folder, wherever it is.
prune=(-name .git)
while IFS= read -r cache; do
    prune+=(-o -path "./${cache#./}")
done < <(find . -name .git -prune -o -name CMakeCache.txt -printf '%h\n')
prune+=(-o -path './build' -o -path './build-*')

mapfile -d '' files < <(find . \( "${prune[@]}" \) -prune -o -type f \
    \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' \) -print0 | sort -z)
[ ${#files[@]} -gt 0 ] || { echo "no C++ files found" >&2; exit 2; }

if $check; then
    differ=0
    for file in "${files[@]}"; do
        if ! "$format" --dry-run --Werror "$file" >/dev/null 2>&1; then
            echo "${file#./}"
            differ=$((differ + 1))
        fi
    done
    if [ "$differ" -gt 0 ]; then
        echo "$differ of ${#files[@]} files differ from .clang-format: scripts/format.sh formats them" >&2
        exit 1
    fi
    echo "all ${#files[@]} files are formatted"
else
    printf '%s\0' "${files[@]}" | xargs -0 -n 16 "$format" -i
fi
