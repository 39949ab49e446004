#!/usr/bin/env bash
# Installs the Debian 12 packages Sonorix needs, and only those that are
# missing. Runs apt-get as root, or via sudo.
#   scripts/install-deps.sh                 building and running the quiz (scripts/start.sh)
#   scripts/install-deps.sh --tests         and the test suite (scripts/test.sh)
#   scripts/install-deps.sh --package       and building the Debian package (README's Install)
#   --with-benchmarks, --with-screenshots   the full benchmark runs, the screenshots (tests too)
#   --with-pictures                         the contact sheet of the pictures
#   --with-face-candidates                  the faces bench/FaceFit.cpp compares
#   --format                                clang-format, for scripts/format.sh
# The sets are kept apart so that a machine that only runs the quiz gets no
# test tools, and the package can be built where the tests never ran.
set -euo pipefail

# The compiler and build tools, the toolkit, FluidSynth's header, the face
# compiled into the program, and what the quiz loads at run time: the
# toolkit's Russian texts ("Да"/"Нет"), a fallback font with Cyrillic, and
# FluidSynth with a sound font for the "▶" controls.
running=(
    g++ cmake ninja-build pkgconf
    qt6-base-dev qt6-svg-dev libgl-dev
    fonts-paratype qt6-translations-l10n fonts-dejavu-core
    libfluidsynth-dev timgm6mb-soundfont
    libicu-dev  # the pupil's name filtered by Unicode's letter classes
)
# The suite: rules tests and benchmark smoke runs, the real program under
# Xvfb driven from outside, read through the accessibility bus and traced
# with strace, and the menu entry and metadata validated.
testing=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils
    at-spi2-core python3-pyatspi dbus-daemon dbus-bin strace
    appstream desktop-file-utils
    poppler-utils  # pdftotext, pdfinfo, pdffonts: the printed results read back
    xclip  # the copied results read back from the real program's clipboard
    openbox  # a real window manager for the kiosk test's stacking and full screen
    pulseaudio  # the sound tests' own audio server, frozen and restarted
    # The copied row and the results files imported as a teacher would,
    # under locales the test makes from these sources.
    libreoffice-calc-nogui gnumeric locales
)
# CPack's DEB generator works the dependencies out with dpkg-shlibdeps, and
# finds the files to give it with file; lintian checks the package as Debian does.
packaging=(dpkg-dev file lintian)

packages=("${running[@]}")
for option in "$@"; do
    case "$option" in
        --tests) packages+=("${testing[@]}") ;;
        --package) packages+=("${packaging[@]}") ;;
        # callgrind, the X clients that watch start-up and press the program
        # from outside (damage reports, XTEST input), and for the sound
        # benchmarks the recorder of the private audio server's output and
        # the load on every core.
        --with-benchmarks) packages+=("${testing[@]}" valgrind libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev
                                      pulseaudio-utils stress-ng) ;;
        --with-screenshots) packages+=("${testing[@]}" x11-apps imagemagick) ;;
        # The contact sheet of the pictures: SVG to PNG, then laid out.
        --with-pictures) packages+=(librsvg2-bin imagemagick) ;;
        # The other faces bench/FaceFit.cpp measures the program's face against.
        --with-face-candidates) packages+=(fonts-dejavu-extra fonts-liberation2 fonts-noto-core) ;;
        --format) packages+=(clang-format) ;;
        *) echo "install-deps: unknown option $option" >&2; exit 2 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
# Each package once, in the order first asked for.
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++')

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
