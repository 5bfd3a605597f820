#!/usr/bin/env bash
# The program's reports and exports from the measured S355 curves, for review:
#   tools/report_gallery/run.sh <out-folder> [item[=argument] ...]
# Runs the built report-gallery offscreen under a UTF-8 C locale ("." decimals).
set -euo pipefail
if [ $# -lt 1 ]; then
  echo "usage: $0 <out-folder> [item ...]" >&2
  exit 2
fi
root="$(cd "$(dirname "$0")/../.." && pwd)"
tool="${UTMLAB_REPORT_GALLERY:-$root/build/release/tools/report_gallery/report-gallery}"
if [ ! -x "$tool" ]; then
  echo "$tool is not built yet (cmake --build build/release builds it)" >&2
  exit 1
fi
out="$(realpath -m "$1")"
shift
export LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
exec "$tool" "$out" "$@"
