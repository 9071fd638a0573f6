#!/usr/bin/env bash
# Starts the shipped programs as a student does: on a fresh virtual X display, the launcher `oscillations` runs from
# a copy of the program folder elsewhere, and each of the seven simulators is started through the launcher's own
# buttons (Alt+1 ... Alt+7, real key presses). Each simulator's start window must appear, and its Help on Physics (the
# launcher's File > Introduction) must hand the manual's full path to the desktop's opener; then everything is closed.
#
#     tools/launch-check.sh [program folder]      (default: build/bin)
#
# Fails, naming the simulator, when one does not start. No window manager takes part: the check gives the launcher
# the keyboard focus itself and waits on windows by polling with a deadline, so nothing can block.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bin=$(realpath "${1:-build/bin}")
wait_s=${VIB_LAUNCH_WAIT:-30}

# The simulators in the launcher's order, with the titles of their start windows and their manuals.
manuals=(Dizevid_Arorad.pdf Rir_Ovezid.pdf Vuzoz_Azoriz.pdf Square_Manual.pdf Gorvel_Manual.pdf Lintumo_Manual.pdf
    Pend_Manual.pdf)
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
xvfb=""
launcher=""
teardown() {
    # The programs still on the display, then the launcher, then the display (which ends any program left on it).
    if [ -n "${DISPLAY:-}" ] && [ -n "$xvfb" ]; then
        for id in $(timeout 5 xdotool search --name . 2>/dev/null); do
            pid=$(timeout 5 xdotool getwindowpid "$id" 2>/dev/null) && kill "$pid" 2>/dev/null || true
        done
    fi
    [ -z "$launcher" ] || kill -- "-$launcher" 2>/dev/null || true
    [ -z "$xvfb" ] || kill -- "-$xvfb" 2>/dev/null || true
    # A program that hangs before it shows a window has none to be found by: end whatever still runs from the copy.
    for exe in /proc/[0-9]*/exe; do
        target=$(readlink "$exe" 2>/dev/null) || continue
        [[ $target == "$work/bin/"* ]] || continue
        pid=${exe#/proc/}
        kill -9 "${pid%/exe}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap teardown EXIT
trap 'exit 130' INT TERM

# shellcheck source=tools/until-true.sh
source "$(dirname "${BASH_SOURCE[0]}")/until-true.sh"

cp -r "$bin" "$work/bin"

# A stand-in for the desktop's opener, first on the path of every program started here: it records what it is given.
mkdir "$work/opener"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$work/opened" >"$work/opener/xdg-open"
chmod +x "$work/opener/xdg-open"
export PATH="$work/opener:$PATH"
touch "$work/opened"

# A display of its own: the server picks a free number and writes it once it accepts clients.
setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
display_ready() { grep -q '^[0-9]' "$work/display"; }
until_true 20 display_ready || {
    echo "launch check: the virtual display did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
}
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM

# Prints the id of a visible window titled exactly $1, of the process $2 (or of any but the process -$2).
find_window() {
    local title=$1 owner=$2 id name pid
    for id in $(timeout 5 xdotool search --onlyvisible --name . 2>/dev/null); do
        name=$(timeout 5 xdotool getwindowname "$id" 2>/dev/null) || continue
        [ "$name" == "$title" ] || continue
        pid=$(timeout 5 xdotool getwindowpid "$id" 2>/dev/null) || continue
        if [ "${owner:0:1}" == "-" ]; then [ "$pid" != "${owner:1}" ] || continue; else [ "$pid" == "$owner" ] || continue; fi
        echo "$id"
        return 0
    done
    return 1
}

# Gives the keyboard focus to window $1 and waits until it has it.
focused() { [ "$(timeout 5 xdotool getwindowfocus 2>/dev/null)" == "$1" ]; }
focus() {
    local deadline=$((SECONDS + 10))
    until focused "$1"; do
        ((SECONDS < deadline)) || return 1
        timeout 5 xdotool windowfocus "$1" 2>/dev/null || true
        sleep 0.2
    done
}

# Answers the launcher's boxes (the one about a missing program): each visible window of it but its own gets Return.
answer_boxes() {
    for id in $(timeout 5 xdotool search --onlyvisible --pid "$launcher" 2>/dev/null); do
        [ "$id" != "$launcher_window" ] || continue
        focus "$id" && timeout 5 xdotool key Return || true
    done
}

# Opens the manual from window $1 of process $2 by the keys $3 (a menu item that offers the manual) and answers the
# offer's box with Return; true once the opener has been given the manual $4 by its full path.
opens_manual() {
    local window=$1 pid=$2 keys=$3 path="$work/bin/$4" id
    focus "$window" || return 1
    timeout 5 xdotool key $keys
    offer() {
        for id in $(timeout 5 xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            [ "$id" != "$window" ] && echo "$id" && return 0
        done
        return 1
    }
    id=$(until_true 10 offer) || return 1
    focus "$id" && timeout 5 xdotool key Return
    handed() { grep -qxF "file://$path" "$work/opened" || grep -qxF "$path" "$work/opened"; }
    until_true 10 handed
}

(cd "$work/bin" && exec setsid ./oscillations >"$work/launcher.log" 2>&1) &
launcher=$!
launcher_window=$(until_true "$wait_s" find_window "Oscillations" "$launcher") || {
    echo "launch check: the launcher's window did not appear within ${wait_s} s" >&2
    cat "$work/launcher.log" >&2
    exit 1
}

failed=0
if opens_manual "$launcher_window" "$launcher" "alt+f i" Introduction_Manual.pdf; then
    echo "launch check: File > Introduction of the launcher hands Introduction_Manual.pdf to the desktop"
else
    echo "launch check: File > Introduction of the launcher did not hand Introduction_Manual.pdf to the desktop" >&2
    failed=1
fi
for k in "${!titles[@]}"; do
    n=$((k + 1))
    title=${titles[$k]}
    if ! focus "$launcher_window"; then
        echo "launch check: the launcher does not take the keyboard focus" >&2
        failed=1
        break
    fi
    timeout 5 xdotool key "alt+$n"
    if started=$(until_true "$wait_s" find_window "$title" "-$launcher"); then
        pid=$(timeout 5 xdotool getwindowpid "$started")
        echo "launch check: button $n started \"$title\" (process $pid)"
        if opens_manual "$started" "$pid" "alt+h h" "${manuals[$k]}"; then
            echo "launch check: Help on Physics of \"$title\" hands ${manuals[$k]} to the desktop"
        else
            echo "launch check: Help on Physics of \"$title\" did not hand ${manuals[$k]} to the desktop" >&2
            failed=1
        fi
        kill "$pid"
        gone() { ! kill -0 "$pid" 2>/dev/null; }
        until_true 10 gone || kill -9 "$pid" 2>/dev/null || true
    else
        echo "launch check: button $n did not bring up \"$title\" within ${wait_s} s" >&2
        failed=1
        answer_boxes
    fi
done
exit $failed
