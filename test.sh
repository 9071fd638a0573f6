#!/usr/bin/env bash
# Builds the suite and runs every test without a display; then starts the shipped programs from the launcher on a
# virtual display, and builds and runs the tests once more under the address and undefined-behaviour sanitizers.
#
#     VIB_PRESET=sanitize ./test.sh     one configuration only (release, sanitize)
#     VIB_SANITIZE_TESTS=OFF ./test.sh  the release build and the launch check only
#     VIB_JOBS=8                        parallel compile jobs (the two configurations are built one after the other)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
tools/install-packages.sh
jobs=${VIB_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
# Any finding of the sanitizers (leaks included) stops the test with its report.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

build_and_test() {
    cmake --preset "$1"
    cmake --build --preset "$1" -j "$jobs"
    ctest --preset "$1"
}

preset=${VIB_PRESET:-}
if [ -n "$preset" ]; then
    build_and_test "$preset"
    [ "$preset" != release ] || tools/launch-check.sh build/bin
    exit 0
fi
build_and_test release
tools/launch-check.sh build/bin
if [ "${VIB_SANITIZE_TESTS:-ON}" = ON ]; then build_and_test sanitize; fi
