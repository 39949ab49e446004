#!/usr/bin/env bash
# What a window manager lets a pupil do with the quiz's windows, on a real X
# server under Openbox: no fixed-size window can be maximised, and one the
# window manager minimises all the same (Openbox offers it to every window)
# comes straight back, so a minimised modal window never leaves the menu deaf
# with nothing to bring back; a report opens beside its exercise window, clear of it.
#   window-actions.sh SONORIX
set -euo pipefail
exe="$1"
here="$(cd "$(dirname "$0")" && pwd)"
if [ -z "${SONORIX_ACTIONS_INNER:-}" ]; then
    export SONORIX_ACTIONS_INNER=1
    exec python3 "$here/x_server.py" -screen 0 1920x1080x24 -noreset -- "$0" "$exe"
fi

script=window-actions
# shellcheck source=under_openbox.sh
source "$here/under_openbox.sh"

"$exe" &
program=$!
pids+=($program)

visible() { xdotool search --onlyvisible "$@" 2>/dev/null; }
titled() { visible --name "$1" | head -1; }
wait_until "the main menu" visible --classname sonorix
menu=$(visible --classname sonorix | head -1)

# The window manager's offer for a window: never to maximise it; and when it
# minimises the window, the window is back on the screen at once.
only_moves_and_closes() {  # what, window
    local actions
    wait_until "the actions of $1" bash -c "xprop -id $2 _NET_WM_ALLOWED_ACTIONS | grep -q ACTION_CLOSE"
    actions=$(xprop -id "$2" _NET_WM_ALLOWED_ACTIONS)
    case "$actions" in
        *MAXIMIZE*) fail "$1 can be maximised: $actions" ;;
    esac
    xdotool windowminimize "$2"
    sleep 0.3
    wait_until "$1 back on the screen after it was minimised" \
        bash -c "xwininfo -id $2 | grep -q IsViewable && ! xprop -id $2 _NET_WM_STATE | grep -q HIDDEN"
}
only_moves_and_closes "the main menu" "$menu"

click() {  # window, client x, client y: raised first, as the pupil would bring it up
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Exercise 1 (selected at start), and "ПРИНЯТЬ" with nothing placed: the question.
click "$menu" 95 376
wait_until "exercise 1" titled '^Упражнение 1'
first=$(titled '^Упражнение 1')
only_moves_and_closes "exercise 1" "$first"
click "$first" 683 486
wait_until "the question" titled '^Sonorix$|^$'
question_shown() {
    for id in $(visible --classname sonorix); do
        [ "$id" = "$menu" ] || [ "$id" = "$first" ] || { echo "$id"; return 0; }
    done
    return 1
}
wait_until "the question box" question_shown
question=$(question_shown)
only_moves_and_closes "the question box" "$question"
xdotool key Escape  # back to the exercise, as "Вернуться"
wait_until "the question to go" bash -c "! xdotool search --onlyvisible --classname sonorix | grep -qx $question"

# About, modal.
click "$menu" 479 376
wait_until "About" titled 'О программе'
about=$(titled 'О программе')
only_moves_and_closes "About" "$about"
xdotool key Escape
wait_until "About to close" bash -c "! xdotool search --onlyvisible --name 'О программе' | grep -q ."

# Exercise 7, always complete: accepted at once, its report beside it.
click "$menu" 54 217
click "$menu" 95 376
wait_until "exercise 7" titled '^Упражнение 7'
seventh=$(titled '^Упражнение 7')
click "$seventh" 800 550
wait_until "the report" titled '^Отч'
report=$(titled '^Отч')
only_moves_and_closes "the report" "$report"
frame_of() {  # window: left top right bottom of its frame on the screen
    local extents l r t b
    eval "$(xdotool getwindowgeometry --shell "$1")"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r l r t b <<<"${extents:-0 0 0 0}"
    echo $((X - l)) $((Y - t)) $((X + WIDTH + r)) $((Y + HEIGHT + b))
}
report_clear() {
    local el et er eb rl rt rr rb
    read -r el et er eb <<<"$(frame_of "$seventh")"
    read -r rl rt rr rb <<<"$(frame_of "$report")"
    [ "$rr" -le 1920 ] && [ "$rb" -le 1080 ] && [ "$rl" -ge 0 ] && [ "$rt" -ge 0 ] &&
        { [ "$rl" -ge "$er" ] || [ "$rr" -le "$el" ] || [ "$rt" -ge "$eb" ] || [ "$rb" -le "$et" ]; }
}
wait_until "the report clear of its exercise ($(frame_of "$seventh") / $(frame_of "$report"))" report_clear

# The results, one window.
click "$menu" 351 376
wait_until "the results" titled '^Результаты$'
results=$(titled '^Результаты$')
only_moves_and_closes "the results" "$results"
click "$menu" 351 376
sleep 0.5
[ "$(visible --name '^Результаты$' | wc -l)" = 1 ] || fail "a second press opened a second results window"

kill -0 $program 2>/dev/null || fail "the program ended"
kill $program
wait $program 2>/dev/null || true

# On exam days: the full-screen menu and the exercise over it, each minimised
# by the window manager, are back on the screen, the exercise over the menu.
"$exe" --kiosk &
program=$!
pids+=($program)
wait_until "the exam-day menu" visible --classname sonorix
menu=$(visible --classname sonorix | head -1)
full_screen() { xprop -id "$menu" _NET_WM_STATE | grep -q FULLSCREEN; }
wait_until "the menu full screen" full_screen
eval "$(xdotool getwindowgeometry --shell "$menu")"
xdotool mousemove --window "$menu" $(((WIDTH - 572) / 2 + 95)) $(((HEIGHT - 408) / 2 + 376)) click 1
wait_until "the exercise on exam day" titled '^Упражнение 1'
first=$(titled '^Упражнение 1')
shown() { xwininfo -id "$1" | grep -q IsViewable && ! xprop -id "$1" _NET_WM_STATE | grep -q HIDDEN; }
stacked_over() {  # lower upper
    local order
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//; s/,/ /g')
    local at=0 lower=-1 upper=-1
    for id in $order; do
        [ $((id)) = $(($1)) ] && lower=$at
        [ $((id)) = $(($2)) ] && upper=$at
        at=$((at + 1))
    done
    [ $lower -ge 0 ] && [ $upper -gt $lower ]
}
for window in "$first" "$menu"; do
    xdotool windowminimize "$window"
    sleep 0.3
    wait_until "window $window back after it was minimised on exam day" shown "$window"
    wait_until "the exercise over the menu again" stacked_over "$menu" "$first"
    shown "$first" || fail "the exercise went when window $window was minimised"
    shown "$menu" || fail "the menu went when window $window was minimised"
done
kill -0 $program 2>/dev/null || fail "the exam-day run ended"
echo "window-actions: ok (no window can be maximised, a minimised one comes back, the report beside its exercise, one results window, on exam day too)"
