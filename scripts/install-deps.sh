#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Sonorix
# need, and only those that are missing. Runs apt-get as root, or via sudo.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkgconf
    qt6-base-dev qt6-svg-dev libgl-dev qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-paratype fonts-dejavu-core
    libfluidsynth-dev timgm6mb-soundfont
    xvfb xauth xdotool x11-utils
    dpkg-dev appstream desktop-file-utils
    at-spi2-core python3-pyatspi dbus-daemon dbus-bin strace
    poppler-utils  # pdftotext, pdfinfo, pdffonts: the printed results read back
    openbox  # a real window manager for the kiosk test's stacking and full screen
)
for option in "$@"; do
    case "$option" in
        # The full benchmark runs: callgrind, and the X client that watches start-up.
        # The sound benchmark's private audio server is PulseAudio's.
        --with-benchmarks) packages+=(valgrind libxcb1-dev pulseaudio) ;;
        --with-screenshots) packages+=(x11-apps imagemagick) ;;
        # The contact sheet of the pictures: SVG to PNG, then laid out.
        --with-pictures) packages+=(librsvg2-bin imagemagick) ;;
        # The other faces bench/FaceFit.cpp measures the program's face against.
        --with-face-candidates) packages+=(fonts-dejavu-extra fonts-liberation2 fonts-noto-core) ;;
        *) echo "install-deps: unknown option $option" >&2; exit 2 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "install-deps: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
fi
echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
