#!/usr/bin/env bash
# Runs a command on a desktop of its own, as a student's plain one is: a fresh virtual X display with a window
# manager, for the tests that need what a real window manager does with the windows' hints and requests.
#
#     tools/on-desktop.sh [--wm openbox|metacity] COMMAND [ARGUMENT...]
#
# Openbox by default; metacity is the window manager of GNOME's classic desktop, which places, frames, minimises and
# activates windows in its own ways. The command runs with DISPLAY set, on Qt's X11 platform, and with VIB_DESKTOP_WM
# naming the window manager. Fails when the display or the window manager does not start, so that a test that needs
# them can never pass without them.
set -euo pipefail
manager=openbox
if [ "${1:-}" = --wm ]; then
    manager=${2:?"on-desktop: --wm needs a window manager's name"}
    shift 2
fi
case "$manager" in
openbox | metacity) ;;
*)
    echo "on-desktop: no desktop with the window manager '$manager' (openbox or metacity)" >&2
    exit 2
    ;;
esac
command -v "$manager" >/dev/null || {
    echo "on-desktop: $manager is not installed (tools/install-packages.sh installs it)" >&2
    exit 1
}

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
# The window manager's own settings and caches stay in the desktop's folder.
export HOME="$work" XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"

case "$manager" in
openbox)
    # Openbox runs its start-up command once it manages the screen.
    openbox --sm-disable --startup "touch $work/managing" >"$work/wm.log" 2>&1 &
    wm=$!
    managing() { [ -e "$work/managing" ]; }
    ;;
metacity)
    # Metacity names itself on the root window once it manages the screen.
    metacity --replace --no-composite >"$work/wm.log" 2>&1 &
    wm=$!
    managing() {
        local check
        check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
        [[ "$check" == *"window id # 0x"* ]] || return 1
        xprop -id "${check##*# }" _NET_WM_NAME 2>/dev/null | grep -qi metacity
    }
    ;;
esac
until_true 30 managing || {
    echo "on-desktop: the window manager $manager did not start" >&2
    cat "$work/wm.log" >&2
    exit 1
}

export QT_QPA_PLATFORM=xcb VIB_DESKTOP_WM=$manager
"$@"
