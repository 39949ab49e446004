#!/usr/bin/env bash
# sonorix --kiosk on a real X server under a real window manager (Openbox,
# which keeps the desktops' rules for full-screen and "below" windows): the
# menu fills the screen, a click on it leaves the exercise window above it,
# Alt+F4 and "ВЫХОД" ask first and Escape (No) keeps the run going.
#   kiosk.sh SONORIX
set -euo pipefail
exe="$1"
here="$(cd "$(dirname "$0")" && pwd)"
if [ -z "${SONORIX_KIOSK_INNER:-}" ]; then
    export SONORIX_KIOSK_INNER=1
    # -noreset: xdotool's short connections must not make Xvfb reset while the program connects.
    exec python3 "$here/x_server.py" -screen 0 1280x1024x24 -noreset -- "$0" "$exe"
fi

fail() { echo "kiosk: $*" >&2; exit 1; }
pids=()
scratch="$(mktemp -d)"
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$scratch"' EXIT

wait_until() {  # what, command...: retries the command for up to ten seconds
    local what="$1"
    shift
    for _ in $(seq 100); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "gave up waiting for $what"
}

unset QT_QPA_PLATFORM
# Openbox names itself on the root window before it has taken over the
# screen: a window mapped in that moment is never managed. It runs its
# --startup command once it has.
openbox --sm-disable --startup "touch $scratch/ready" >/dev/null 2>&1 &
pids+=($!)
wait_until "the window manager" test -e "$scratch/ready"

"$exe" --kiosk &
program=$!
pids+=($program)

visible() { xdotool search --onlyvisible "$@" 2>/dev/null; }
wait_until "the main menu" visible --classname sonorix
menu=$(visible --classname sonorix | head -1)

# A loaded window manager may take a while to apply the menu's state.
menu_fills_the_screen() {
    local state
    eval "$(xdotool getwindowgeometry --shell "$menu")"
    state=$(xprop -id "$menu" _NET_WM_STATE)
    [ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 1024 ] &&
        [[ "$state" == *_NET_WM_STATE_FULLSCREEN* ]] && [[ "$state" == *_NET_WM_STATE_BELOW* ]]
}
wait_until "the menu full screen and kept below" menu_fills_the_screen
eval "$(xdotool getwindowgeometry --shell "$menu")"

# The menu's 572 × 408 controls stand in the middle of the screen.
left=$(( (WIDTH - 572) / 2 ))
top=$(( (HEIGHT - 408) / 2 ))
xdotool mousemove --window "$menu" $((left + 95)) $((top + 376)) click 1  # "СТАРТ"
wait_until "the exercise window" visible --name '^Упражнение 1'
exercise=$(visible --name '^Упражнение 1' | head -1)

# Bottom to top, as the window manager stacks its windows.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g'; }
below() {  # lower upper: whether lower is stacked under upper
    local order position=0 lower_at=-1 upper_at=-1
    order=$(stacking)
    for id in $order; do
        [ $((id)) = $(($1)) ] && lower_at=$position
        [ $((id)) = $(($2)) ] && upper_at=$position
        position=$((position + 1))
    done
    [ $lower_at -ge 0 ] && [ $upper_at -gt $lower_at ]
}
exercise_above() { below "$menu" "$exercise"; }
wait_until "the exercise above the menu" exercise_above

# A click on the menu's empty corner: the menu takes the focus but stays under the exercise.
xdotool mousemove --window "$menu" 10 10 click 1
sleep 0.5
below "$menu" "$exercise" || fail "a click on the menu put it over the exercise: $(stacking)"
visible --name '^Упражнение 1' | grep -qx "$exercise" || fail "the exercise window was hidden"

question_shown() {
    for id in $(visible --classname sonorix); do
        [ "$id" = "$menu" ] || [ "$id" = "$exercise" ] || return 0
    done
    return 1
}
answer_no() {  # how: Alt+F4 or the ВЫХОД button
    wait_until "the question after $1" question_shown
    sleep 0.3
    xdotool key Escape
    sleep 1
    kill -0 $program 2>/dev/null || fail "$1 ended the run without a Yes"
    visible --classname sonorix | grep -qx "$menu" || fail "the menu went after $1 and No"
}

xdotool key alt+F4  # the menu has the focus from the click
answer_no "Alt+F4"

# The exercise lies over the menu's buttons: closed, it goes back to the menu.
xdotool mousemove --window "$exercise" 10 10 click 1
sleep 0.3
xdotool key alt+F4
wait_until "the exercise to close" bash -c "! xdotool search --onlyvisible --name '^Упражнение 1' | grep -qx $exercise"
kill -0 $program 2>/dev/null || fail "closing the exercise ended the run"

exit_button() { xdotool mousemove --window "$menu" $((left + 223)) $((top + 376)) click 1; }
exit_button
answer_no "ВЫХОД"

# Yes, chosen from the keyboard (No has the focus at first), ends the run at once.
exit_button
wait_until "the question after ВЫХОД" question_shown
sleep 0.3
xdotool key Tab space
for _ in $(seq 50); do
    kill -0 $program 2>/dev/null || break
    sleep 0.1
done
kill -0 $program 2>/dev/null && fail "Yes did not end the run"
wait $program || fail "the program ended with an error"

echo "kiosk: ok (full screen, below the exercise, Alt+F4 and ВЫХОД ask, No keeps the run, Yes ends it)"
