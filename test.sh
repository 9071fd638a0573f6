#!/usr/bin/env bash
# Builds the suite and runs every test without a display, under a locale that writes decimals with a point and again
# under one that writes them with a comma; then starts the shipped programs from the launcher on a virtual display
# under both, builds the benchmarks and runs each briefly, and builds and runs the tests once more under the address
# and undefined-behaviour sanitizers.
#
#     VIB_PRESET=sanitize ./test.sh     one configuration only (release, sanitize, bench)
#     VIB_SANITIZE_TESTS=OFF ./test.sh  without the sanitize build
#     VIB_BENCH_CHECK=OFF ./test.sh     without the benchmarks
#     VIB_JOBS=8                        parallel compile jobs (the two configurations are built one after the other)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/install-packages.sh
jobs=${VIB_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
# Any finding of the sanitizers (leaks included) stops the test with its report.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# The point locale, and the comma locale that tools/install-packages.sh generates.
point_locale=C.UTF-8
comma_locale=de_DE.UTF-8

build_and_test() {
    cmake --preset "$1"
    cmake --build --preset "$1" -j "$jobs"
    LC_ALL=$point_locale ctest --preset "$1"
}

# The release tests and the launch check once more, as a student whose desktop writes decimals with a comma.
release_checks() {
    LC_ALL=$point_locale tools/launch-check.sh build/bin
    LC_ALL=$comma_locale ctest --preset release
    LC_ALL=$comma_locale tools/launch-check.sh build/bin
}

preset=${VIB_PRESET:-}
if [ "$preset" = bench ]; then
    tools/bench-check.sh
    exit 0
fi
if [ -n "$preset" ]; then
    build_and_test "$preset"
    [ "$preset" != release ] || release_checks
    exit 0
fi
build_and_test release
release_checks
if [ "${VIB_BENCH_CHECK:-ON}" = ON ]; then tools/bench-check.sh; fi
if [ "${VIB_SANITIZE_TESTS:-ON}" = ON ]; then build_and_test sanitize; fi
