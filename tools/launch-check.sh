#!/usr/bin/env bash
# Starts the shipped programs as a student does: on a virtual X display, the launcher `oscillations` runs from a copy
# of the program folder elsewhere, and each of the seven simulators is started through the launcher's own buttons
# (Alt+1 ... Alt+7, real key presses). Each simulator's start window must appear; then everything is closed.
#
#     tools/launch-check.sh [program folder]      (default: build/bin)
#
# Fails, naming the simulator, when one does not start.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bin=$(realpath "${1:-build/bin}")
wait_s=${VIB_LAUNCH_WAIT:-20}

# The simulators in the launcher's order, with the titles of their start windows.
titles=(
    "Linear Oscillator"
    "Torsion Oscillator with Dry Friction"
    " Linear Oscillator -- Sinusoidal External Force "
    " Radazi Rodezozavovo under Square-Wave Force"
    "Parametric Square-Wave Excitation"
    "Parametric Oscillations at Sinusoidal Modulation"
    "Rigid Pendulum"
)

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

cp -r "$bin" "$work/bin"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

# Waits for a window whose title is exactly $1 and that belongs to a process other than $2; prints its id.
window_of() {
    local title=$1 not_pid=$2 deadline=$((SECONDS + wait_s)) id
    while ((SECONDS < deadline)); do
        for id in $(xdotool search --name . 2>/dev/null); do
            [ "$(xdotool getwindowname "$id" 2>/dev/null)" == "$title" ] || continue
            [ "$(xdotool getwindowpid "$id" 2>/dev/null)" != "$not_pid" ] || continue
            echo "$id"
            return 0
        done
        sleep 0.2
    done
    return 1
}

(cd "$work/bin" && exec ./oscillations >"$work/launcher.log" 2>&1) &
launcher=$!
pids+=($launcher)
launcher_window=$(window_of "Oscillations" 0) || {
    echo "launch check: the launcher's window did not appear" >&2
    cat "$work/launcher.log" >&2
    for id in $(xdotool search --name . 2>/dev/null); do echo "  window $id \"$(xdotool getwindowname "$id")\" $(xdotool getwindowpid "$id" 2>/dev/null)"; done >&2
    exit 1
}

failed=0
for k in "${!titles[@]}"; do
    n=$((k + 1))
    started=""
    for attempt in 1 2; do
        timeout 5 xdotool windowactivate --sync "$launcher_window" 2>/dev/null || timeout 5 xdotool windowmap --sync "$launcher_window" || true
        sleep 0.3
        xdotool key --window "$launcher_window" --clearmodifiers "alt+$n"
        if id=$(window_of "${titles[$k]}" "$launcher"); then
            started=$id
            break
        fi
        xdotool key --clearmodifiers Return # a box of the launcher's, such as the one about a missing program
    done
    if [ -n "$started" ]; then
        pid=$(xdotool getwindowpid "$started")
        echo "launch check: button $n started \"${titles[$k]}\" (process $pid)"
        kill "$pid"
    else
        echo "launch check: button $n did not bring up \"${titles[$k]}\" within ${wait_s} s" >&2
        failed=1
    fi
done
exit $failed
