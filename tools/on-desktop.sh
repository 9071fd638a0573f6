#!/usr/bin/env bash
# Runs a command on a desktop of its own, as a student's plain one is: a fresh virtual X display with the openbox
# window manager, for the tests that need what a real window manager does with the windows' hints and requests.
#
#     tools/on-desktop.sh COMMAND [ARGUMENT...]
#
# The command runs with DISPLAY set and on Qt's X11 platform. Fails when the display or the window manager does not
# start, so that a test that needs them can never pass without them.
set -euo pipefail
work=$(mktemp -d)
xvfb=""
wm=""
teardown() {
    [ -z "$wm" ] || kill "$wm" 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap teardown EXIT
trap 'exit 130' INT TERM

# shellcheck source=tools/until-true.sh
source "$(dirname "${BASH_SOURCE[0]}")/until-true.sh"

# The server picks a free display number and writes it once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
display_ready() { grep -q '^[0-9]' "$work/display"; }
until_true 30 display_ready || {
    echo "on-desktop: the virtual display did not start" >&2
    cat "$work/xvfb.log" >&2
    exit 1
}
export DISPLAY=":$(head -n1 "$work/display")"

# Openbox runs its start-up command once it manages the screen.
openbox --sm-disable --startup "touch $work/managing" >"$work/openbox.log" 2>&1 &
wm=$!
managing() { [ -e "$work/managing" ]; }
until_true 30 managing || {
    echo "on-desktop: the window manager did not start" >&2
    cat "$work/openbox.log" >&2
    exit 1
}

export QT_QPA_PLATFORM=xcb
"$@"
