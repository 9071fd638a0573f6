#!/usr/bin/env bash
# Builds the suite and starts the launcher, or one simulator: ./run.sh torsion
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release
program=${1:-oscillations}
[ "$program" = oscillations ] || program="$program.exe"
exec "build/bin/$program"
