#!/usr/bin/env bash
# Takes a screenshot of the program's main window into the PNG file given.
#   tools/screenshot/screenshot.sh out.png
# Runs the built program under a virtual X server (xvfb-run), offline (no port is tried), and
# lets the program save a picture of its own window once it has refreshed twice.
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 <file.png>" >&2
  exit 2
fi
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="${UTMLAB_PROGRAM:-$root/build/release/program/utmlab}"
if [ ! -x "$program" ]; then
  echo "$program is not built yet (scripts/run.sh or cmake --build build/release builds it)" >&2
  exit 1
fi
out="$(realpath -m "$1")"
mkdir -p "$(dirname "$out")"
# A lock of its own, so that a program already running for the user does not stop the shot.
export XDG_RUNTIME_DIR="$(mktemp -d)"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
UTMLAB_OFFLINE=1 UTMLAB_SCREENSHOT="$out" \
  xvfb-run -a -s "-screen 0 1400x900x24" "$program"
[ -s "$out" ] || { echo "no picture was written" >&2; exit 1; }
