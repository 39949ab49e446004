#!/usr/bin/env bash
# Builds the Debian package, installs it as a school's machine would
# (apt-get install ./sonorix_….deb, which fetches what it depends on), checks
# what it put in place, and starts the installed program once under Xvfb the
# way the application menu starts it. Needs root or sudo, like apt-get.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() { echo "package-check: $*" >&2; exit 1; }

if [ "${1:-}" = "--under-x" ]; then
    # Inside xvfb-run: the command line of the installed menu entry.
    # The entry's own Exec line, not those of its actions (the exam day's --kiosk).
    exec_line=$(awk '/^\[/ { group = $0 } group == "[Desktop Entry]" && sub(/^Exec=/, "") { print; exit }' \
                    /usr/share/applications/sonorix.desktop)
    [ -n "$exec_line" ] || fail "the menu entry has no Exec line"
    unset QT_QPA_PLATFORM
    $exec_line &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    menu=""
    for _ in $(seq 100); do
        menu=$(xdotool search --onlyvisible --classname sonorix 2>/dev/null | head -1) || true
        [ -n "$menu" ] && break
        kill -0 $pid 2>/dev/null || fail "the installed program ended at start"
        sleep 0.1
    done
    [ -n "$menu" ] || fail "the installed program showed no window"
    xprop -id "$menu" _NET_WM_ICON | grep -q '=' || fail "the main menu has no window icon"
    sleep 0.5
    # "ВЫХОД" at client (163, 355), 120 × 42.
    xdotool mousemove --window "$menu" 223 376 click 1
    for _ in $(seq 50); do
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
    done
    kill -0 $pid 2>/dev/null && fail "the installed program did not end on ВЫХОД"
    wait $pid || fail "the installed program ended with an error"
    trap - EXIT
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    fail "installing the package needs root or sudo"
fi

scripts/install-deps.sh --tests --package
cmake --workflow --preset package
deb=$(ls -t build/sonorix_*.deb 2>/dev/null | head -1) || true
[ -n "$deb" ] && [ -f "$deb" ] || fail "no package was built"
depends=$(dpkg-deb -f "$deb" Depends)
[[ "$depends" == *libqt6widgets6* ]] || fail "the dependencies were not worked out from the libraries: $depends"
# Loaded at run time: the printing module's own library, and the SVG plugins the pictures are read with.
for needed in libqt6printsupport6 libqt6svg6; do
    [[ "$depends" == *$needed* ]] || fail "the package does not depend on $needed: $depends"
done

# As Debian checks a package: no error and no warning.
lintian_status=0
lintian_report=$(lintian --fail-on error,warning "$deb" 2>&1) || lintian_status=$?
lintian_report=$(grep -v "running with root privileges" <<<"$lintian_report" || true)
[ $lintian_status -eq 0 ] || fail "lintian finds errors or warnings in $deb: $lintian_report"
[ -z "$lintian_report" ] || echo "$lintian_report"

was_installed=0
dpkg-query -W -f='${Status}' sonorix 2>/dev/null | grep -q "install ok installed" && was_installed=1
install_package() { DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --reinstall "./$deb"; }
# A machine whose package lists are old may not find a dependency at first.
install_package || { "${as_root[@]}" apt-get update -qq && install_package; }
if [ $was_installed -eq 0 ]; then
    trap 'DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get remove -y -qq sonorix >/dev/null || true' EXIT
fi

for file in /usr/bin/sonorix \
            /usr/lib/sonorix/modules/sonorix-printing.so \
            /usr/share/applications/sonorix.desktop \
            /usr/share/metainfo/org.sonorix.sonorix.metainfo.xml \
            /usr/share/icons/hicolor/scalable/apps/sonorix.svg \
            /usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/sonorix.png \
            /usr/share/doc/sonorix/PT-Sans-Narrow-licence \
            /usr/share/xsessions/sonorix-exam.desktop \
            /usr/share/sonorix/exam/openbox-rc.xml \
            /usr/share/doc/sonorix/copyright \
            /usr/share/doc/sonorix/changelog.gz \
            /usr/share/man/man1/sonorix.1.gz; do
    [ -f "$file" ] || fail "the package did not install $file"
done
# The exam session names its script by the path the package put it at.
session=$(sed -n 's/^Exec=//p' /usr/share/xsessions/sonorix-exam.desktop)
[ "$session" = /usr/libexec/sonorix/sonorix-exam-session ] && [ -x "$session" ] ||
    fail "the exam session's entry does not start its installed script: $session"
grep -q "^program='/usr/bin/sonorix'$" "$session" || fail "the exam session does not start the installed program"
! ldd /usr/lib/sonorix/modules/sonorix-printing.so | grep -q "not found" || fail "the printing module misses a library"
desktop-file-validate /usr/share/applications/sonorix.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.sonorix.sonorix.metainfo.xml >/dev/null \
    || fail "the installed AppStream metadata does not validate"

# -noreset: xdotool's short connections must not make Xvfb reset while the program connects.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" --under-x
echo "package-check: ok ($deb installed, started and ended)"
