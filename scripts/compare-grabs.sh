#!/usr/bin/env bash
# Proof that a change left every pixel alone: every window in every state,
# drawn offscreen at the scales desktops set, before and after, compared.
#
#   scripts/compare-grabs.sh grab BUILD_DIR OUT_DIR
#       runs BUILD_DIR/tests/windowshots --every-state at QT_SCALE_FACTOR 1,
#       1.5 and 2 into OUT_DIR/1, OUT_DIR/1.5 and OUT_DIR/2
#   scripts/compare-grabs.sh compare DIR_A DIR_B
#       compares every file of the two trees: says how many were compared,
#       which are on one side only and which differ; status 1 on any of them
#
# Files with the same bytes are the same. Files whose bytes differ are
# decoded and compared pixel by pixel when a windowshots is at hand
# ($WINDOWSHOTS, else this tree's build/tests/windowshots), so a different
# PNG writer alone is no difference; the count and place of the differing
# pixels is said. Without one, differing bytes count as a difference.
set -euo pipefail

Scales=(1 1.5 2)

usage() {
    sed -n '4,10p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

grab() {
    local build=$1 out=$2
    local tool=$build/tests/windowshots
    [[ -x $tool ]] || { echo "compare-grabs: no $tool; build the tests first" >&2; exit 2; }
    for scale in "${Scales[@]}"; do
        rm -rf "${out:?}/$scale"
        mkdir -p "$out/$scale"
        # The offscreen platform, one fixed locale and no desktop's own scale beside ours.
        if ! env -u QT_SCREEN_SCALE_FACTORS -u QT_AUTO_SCREEN_SCALE_FACTOR -u QT_ENABLE_HIGHDPI_SCALING \
            QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$scale" LANG=C.UTF-8 LC_ALL=C.UTF-8 \
            "$tool" --every-state "$out/$scale" >"$out/$scale.log" 2>&1; then
            echo "compare-grabs: windowshots failed at scale $scale; see $out/$scale.log" >&2
            tail -5 "$out/$scale.log" >&2
            exit 1
        fi
        echo "scale $scale: $(find "$out/$scale" -name '*.png' | wc -l) grabs in $out/$scale"
    done
}

compare() {
    local a=$1 b=$2
    [[ -d $a && -d $b ]] || { echo "compare-grabs: both $a and $b must be folders" >&2; exit 2; }
    local tool=${WINDOWSHOTS:-$(dirname "$0")/../build/tests/windowshots}
    [[ -x $tool ]] || tool=
    local compared=0 grabs=0 missing=0 differing=0
    local listA listB
    listA=$(cd "$a" && find . -type f ! -name '*.log' | sort)
    listB=$(cd "$b" && find . -type f ! -name '*.log' | sort)
    while IFS= read -r f; do
        [[ -n $f ]] || continue
        echo "only in $a: ${f#./}"
        missing=$((missing + 1))
    done < <(comm -23 <(echo "$listA") <(echo "$listB"))
    while IFS= read -r f; do
        [[ -n $f ]] || continue
        echo "only in $b: ${f#./}"
        missing=$((missing + 1))
    done < <(comm -13 <(echo "$listA") <(echo "$listB"))
    while IFS= read -r f; do
        [[ -n $f ]] || continue
        compared=$((compared + 1))
        [[ $f != *.png ]] || grabs=$((grabs + 1))
        cmp -s "$a/$f" "$b/$f" && continue
        if [[ -n $tool && $f == *.png ]]; then
            local said
            if said=$(QT_QPA_PLATFORM=offscreen "$tool" --diff "$a/$f" "$b/$f" 2>/dev/null); then
                continue  # the same pixels, written otherwise
            fi
            echo "differs: ${f#./}: $said"
        else
            echo "differs: ${f#./}"
        fi
        differing=$((differing + 1))
    done < <(comm -12 <(echo "$listA") <(echo "$listB"))
    echo "compared $compared files ($grabs grabs); $missing on one side only; $differing differ"
    ((missing == 0 && differing == 0))
}

case ${1:-} in
grab) (($# == 3)) || usage; grab "$2" "$3" ;;
compare) (($# == 3)) || usage; compare "$2" "$3" ;;
*) usage ;;
esac
