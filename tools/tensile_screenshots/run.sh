#!/usr/bin/env bash
# Pictures of the main window with the tensile window before and after one test, for review:
#   tools/tensile_screenshots/run.sh <out-folder> [curve.csv]
# writes <out-folder>/tensile_before.png and tensile_after.png. The built tensile-screenshots
# tool runs one measured S355 curve (default Zx1) from the simulated machine through the real
# main window on a virtual X server (xvfb-run), on a throw-away options folder with the
# automatic save off and a lock folder of its own, so nothing of the user's is touched.
# Needs Xvfb, hence not a ctest entry.
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 <out-folder> [curve.csv]" >&2
  exit 2
fi
root="$(cd "$(dirname "$0")/../.." && pwd)"
tool="${UTMLAB_TENSILE_SCREENSHOTS:-$root/build/release/tools/tensile_screenshots/tensile-screenshots}"
if [ ! -x "$tool" ]; then
  echo "$tool is not built yet (cmake --build build/release builds it)" >&2
  exit 1
fi
out="$(realpath -m "$1")"
args=("$out")
[ $# -eq 2 ] && args+=("$(realpath "$2")")
# A lock of its own, so that a program already running for the user does not stop the run.
export XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
xvfb-run -a -s "-screen 0 1400x900x24" "$tool" "${args[@]}"
for f in tensile_before.png tensile_after.png; do
  [ -s "$out/$f" ] || { echo "$out/$f was not written" >&2; exit 1; }
done
