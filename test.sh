#!/usr/bin/env bash
# Builds the suite and runs every test without a display.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/install-packages.sh
preset=${VIB_PRESET:-release}
cmake --preset "$preset"
cmake --build --preset "$preset"
export QT_QPA_PLATFORM=offscreen
ctest --preset "$preset"
# The shipped programs themselves, started by the launcher on a virtual display.
if [ "$preset" = release ]; then tools/launch-check.sh build/bin; fi
