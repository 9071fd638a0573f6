#!/bin/sh
# Compares two records made by vib_record: lists each file that differs or stands on one side only (data files byte
# for byte, pictures pixel for pixel), prints a one-line summary and exits non-zero on any difference.
#
#     tools/compare-record.sh A B
#
# VIB_RECORD names the vib_record to use; by default the one of the release build of this checkout.
set -eu
if [ $# -ne 2 ]; then
    echo "usage: $0 A B" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
record=${VIB_RECORD:-$root/build/tests/vib_record}
if [ ! -x "$record" ]; then
    echo "$record is not built: cmake --build --preset release --target vib_record" >&2
    exit 2
fi
QT_QPA_PLATFORM=offscreen exec "$record" --compare "$1" "$2"
