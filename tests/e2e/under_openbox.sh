# Sourced by the end-to-end scripts that run the program under Openbox, on
# the X server x_server.py started for them: `fail` in the script's name,
# `wait_until`, the processes to end and a scratch folder, and Openbox itself,
# running once it has taken over the screen. Set `script` first.

fail() { echo "$script: $*" >&2; exit 1; }
pids=()
scratch="$(mktemp -d)"
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$scratch"' EXIT

wait_until() {  # what, command...: retries the command for up to twenty seconds
    local what="$1"
    shift
    for _ in $(seq 200); do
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
