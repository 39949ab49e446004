#!/usr/bin/env bash
# sonorix --kiosk on a real X server under a real window manager (Openbox,
# which keeps the desktops' rules for full-screen and "below" windows): the
# menu fills the screen, its buttons move out from under an exercise, a
# click on it leaves the exercise window above it with the keyboard, an
# iconify brings every window back, Alt+F4 and "ВЫХОД" ask first and Escape
# (No) keeps the run going.
#   kiosk.sh SONORIX
set -euo pipefail
exe="$1"
here="$(cd "$(dirname "$0")" && pwd)"
if [ -z "${SONORIX_KIOSK_INNER:-}" ]; then
    export SONORIX_KIOSK_INNER=1
    # -noreset: xdotool's short connections must not make Xvfb reset while the program connects.
    exec python3 "$here/x_server.py" -screen 0 1280x1024x24 -noreset -- "$0" "$exe"
fi

script=kiosk
# shellcheck source=under_openbox.sh
source "$here/under_openbox.sh"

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

# The exercise covers the menu's buttons where they stand: they go to the
# bottom of the screen, 16 pixels above its edge, and "РЕЗУЛЬТАТЫ" is in reach.
results_x=$((left + 291 + 60))
results_y=$((HEIGHT - 16 - 42 + 21))
eval "$(xdotool getwindowgeometry --shell "$exercise" | sed 's/^/EXERCISE_/')"
[ "$results_y" -gt $((EXERCISE_Y + EXERCISE_HEIGHT)) ] || fail "the exercise reaches down to the screen's bottom buttons"
results_shown() { visible --name '^Результаты$'; }
click_results() { xdotool mousemove "$results_x" "$results_y" click 1; sleep 0.5; results_shown; }
wait_until "the results from РЕЗУЛЬТАТЫ at the bottom of the screen" click_results
results_window=$(results_shown | head -1)
xdotool windowactivate --sync "$results_window" key Escape
wait_until "the results to close" bash -c "! xdotool search --onlyvisible --name '^Результаты\$' | grep -qx $results_window"

active_window() { printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*' | head -1)"; }

# A click on the menu's empty corner: the menu stays under the exercise, and
# the keyboard goes back to the exercise, where the pupil sees what a key
# presses; a stray Space cannot press the covered "СТАРТ".
xdotool mousemove --window "$menu" 10 10 click 1
sleep 0.5
below "$menu" "$exercise" || fail "a click on the menu put it over the exercise: $(stacking)"
visible --name '^Упражнение 1' | grep -qx "$exercise" || fail "the exercise window was hidden"
exercise_has_keyboard() { [ "$(active_window)" = "$exercise" ]; }
wait_until "the keyboard back on the exercise" exercise_has_keyboard
xdotool key space
sleep 1
kill -0 $program 2>/dev/null || fail "a Space after a click on the menu ended the run"
for id in $(visible --classname sonorix); do  # the exercise may take the key itself: it is the one in sight
    [ "$id" = "$menu" ] || [ "$id" = "$exercise" ] || fail "a Space after a click on the menu opened a window: $(xprop -id "$id" WM_NAME)"
done

if ! visible --name '^Упражнение 1' | grep -qx "$exercise"; then
    xdotool mousemove --window "$menu" $((left + 95)) $((top + 376)) click 1  # "СТАРТ" again
    wait_until "the exercise window" visible --name '^Упражнение 1'
    exercise=$(visible --name '^Упражнение 1' | head -1)
fi

# The window manager's iconify takes the windows tied to the exercise, the
# full-screen menu too: all come back, and the screen is never left blank.
xdotool windowminimize "$exercise"
all_back() {
    for id in "$menu" "$exercise"; do
        xwininfo -id "$id" | grep -q IsViewable || return 1
        ! xprop -id "$id" _NET_WM_STATE | grep -q HIDDEN || return 1
    done
}
wait_until "the menu and the exercise back after an iconify" all_back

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

# The exercise has the keyboard: Alt+F4 closes it back to the menu.
xdotool windowactivate --sync "$exercise" key alt+F4
wait_until "the exercise to close" bash -c "! xdotool search --onlyvisible --name '^Упражнение 1' | grep -qx $exercise"
kill -0 $program 2>/dev/null || fail "closing the exercise ended the run"

# With nothing over it, the menu keeps the keyboard a click gives it.
xdotool mousemove --window "$menu" 10 10 click 1
menu_has_keyboard() { [ "$(active_window)" = "$menu" ]; }
wait_until "the keyboard on the menu" menu_has_keyboard
xdotool key alt+F4
answer_no "Alt+F4"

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

echo "kiosk: ok (full screen, below the exercise, its buttons in reach, keys where they are seen, no iconify, Alt+F4 and ВЫХОД ask, No keeps the run, Yes ends it)"
