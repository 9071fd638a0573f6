#!/usr/bin/env bash
# Builds every benchmark as the bench preset builds it and runs each program briefly, so that a benchmark that no
# longer builds or runs fails the check. The figures of so short a run mean nothing: the README says how to measure.
#
#     VIB_JOBS=8    parallel compile jobs
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
jobs=${VIB_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cmake --preset bench
cmake --build --preset bench -j "$jobs" --target vib_benchmarks
ran=0
for program in build-bench/bench/*; do
    [ -f "$program" ] && [ -x "$program" ] || continue
    echo "== $program"
    "$program" --benchmark_min_time=0.01
    ran=$((ran + 1))
done
if [ "$ran" -eq 0 ]; then
    echo "bench-check: no benchmark program was built" >&2
    exit 1
fi
echo "bench-check: $ran benchmark program(s) ran"
