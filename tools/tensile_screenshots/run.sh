#!/usr/bin/env bash
# Pictures of the main window with a test window before and after one test, for review:
#   tools/tensile_screenshots/run.sh <out-folder> [--type <type>] [--lang <code>] [curve.csv]
# writes <out-folder>/<type>_before.png, <type>_after.png and <type>_results.png (type: default
# "tensile"); with a language code ("FRA", "DEU") the program runs in that language and the
# names carry the code in lower case (<type>_<code>_before.png ...). The
# built tensile-screenshots tool runs one measured S355 curve (default Zx1) from the simulated
# machine through the program as the program set-up builds it, on a virtual X server
# (xvfb-run), on a throw-away options folder with the automatic save off and without the
# program's one-copy lock, so nothing of the user's is touched and a program of the user's
# running meanwhile does not stop it. Needs Xvfb, hence not a ctest entry.
set -euo pipefail
usage() { echo "usage: $0 <out-folder> [--type <type>] [--lang <code>] [curve.csv]" >&2; exit 2; }
[ $# -ge 1 ] || usage
root="$(cd "$(dirname "$0")/../.." && pwd)"
tool="${UTMLAB_TENSILE_SCREENSHOTS:-$root/build/release/tools/tensile_screenshots/tensile-screenshots}"
if [ ! -x "$tool" ]; then
  echo "$tool is not built yet (cmake --build build/release builds it)" >&2
  exit 1
fi
out="$(realpath -m "$1")"
shift
type=tensile
suffix=""
args=("$out")
while [ $# -gt 0 ]; do
  case "$1" in
    --type) [ $# -ge 2 ] || usage; type="$2"; args+=(--type "$2"); shift 2 ;;
    --lang) [ $# -ge 2 ] || usage; suffix="_${2,,}"; args+=(--lang "$2"); shift 2 ;;
    *) args+=("$(realpath "$1")"); shift ;;
  esac
done
xvfb-run -a -s "-screen 0 1400x900x24" "$tool" "${args[@]}"
for f in "${type,,}${suffix}_before.png" "${type,,}${suffix}_after.png" "${type,,}${suffix}_results.png"; do
  [ -s "$out/$f" ] || { echo "$out/$f was not written" >&2; exit 1; }
done
