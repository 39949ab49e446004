#!/usr/bin/env bash
# Draws the contact sheet of every picture under assets/ into docs/pictures.png:
# one row group a folder, each picture at twice its size on screen (the icons
# at 128 pixels), named by its file. With --before REV it also draws the same sheet from REV's files
# into docs/pictures-before.png, and the pictures that changed since REV, old
# beside new, into docs/pictures-compare.png.
#   scripts/pictures.sh
#   scripts/pictures.sh --before 1b152d0    (the drawings before the redraw)
set -euo pipefail
cd "$(dirname "$0")/.."

before=""
case "${1:-}" in
    "") ;;
    --before) before=${2:?"pictures: --before needs a revision"} ;;
    *) echo "usage: scripts/pictures.sh [--before REV]" >&2; exit 2 ;;
esac

scripts/install-deps.sh --with-pictures
# Debian's ImageMagick, not whatever else is called convert on PATH.
convert=/usr/bin/convert
montage=/usr/bin/montage
font=DejaVu-Sans
zoom=2
background='#E8E4DE'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# render TREE OUT: every TREE/assets/*/*.svg to OUT/FOLDER/NAME.png at the zoom.
render() {
    local tree=$1 out=$2 svg folder size
    for svg in "$tree"/assets/*/*.svg; do
        folder=$(basename "$(dirname "$svg")")
        mkdir -p "$out/$folder"
        # The icons are drawn large for the desktop; on the sheet they are only shown.
        if [ "$folder" = icons ]; then size=(--width 128 --height 128); else size=(--zoom "$zoom"); fi
        rsvg-convert "${size[@]}" --background-color white "$svg" -o "$out/$folder/$(basename "$svg" .svg).png"
    done
}

# tile PNG NAME OUT: the picture with its name under it.
tile() {
    "$convert" "$1" -background "$background" -font "$font" -pointsize 13 label:"$2" \
        -gravity center -append "$3"
}

# sheet PNGS TITLE OUT: the rendered pictures under PNGS, folder by folder.
sheet() {
    local pngs=$1 title=$2 out=$3 rows=() dir tiles png folder
    for dir in "$pngs"/*/; do
        folder=$(basename "$dir")
        tiles=()
        for png in "$dir"*.png; do
            tile "$png" "$folder/$(basename "$png" .png)" "$work/tile-$folder-$(basename "$png")"
            tiles+=("$work/tile-$folder-$(basename "$png")")
        done
        "$montage" "${tiles[@]}" -mode concatenate -tile 8x -geometry +8+8 -background "$background" \
            "$work/row-$folder.png"
        rows+=("$work/row-$folder.png")
    done
    "$convert" -background "$background" -font "$font" -pointsize 18 label:"$title" "${rows[@]}" \
        -gravity west -append +repage -bordercolor "$background" -border 8 -depth 8 -strip "$out"
    echo "pictures: $out"
}

render . "$work/now"
sheet "$work/now" "Sonorix pictures (assets/), twice their size on screen" docs/pictures.png

[ -n "$before" ] || exit 0
mkdir -p "$work/tree"
git archive "$before" assets | tar -x -C "$work/tree"
render "$work/tree" "$work/then"
sheet "$work/then" "Sonorix pictures at $before, twice their size on screen" docs/pictures-before.png

pairs=()
while read -r path; do
    [[ "$path" == *.svg && -f "$path" ]] || continue
    name=${path#assets/}
    name=${name%.svg}
    if [ -f "$work/then/$name.png" ]; then
        tile "$work/then/$name.png" "$name: before" "$work/pair-${name//\//-}-0.png"
        pairs+=("$work/pair-${name//\//-}-0.png")
    fi
    tile "$work/now/$name.png" "$name: now" "$work/pair-${name//\//-}-1.png"
    pairs+=("$work/pair-${name//\//-}-1.png")
done < <(git diff --name-only "$before" -- assets)
[ ${#pairs[@]} -gt 0 ] || { echo "pictures: nothing changed since $before"; exit 0; }
"$montage" "${pairs[@]}" -mode concatenate -tile 6x -geometry +8+8 -background "$background" \
    -depth 8 -strip docs/pictures-compare.png
echo "pictures: docs/pictures-compare.png"
