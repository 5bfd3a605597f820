#!/usr/bin/env bash
# Pictures of dialogs for review:
#   tools/dialog_screenshots/run.sh <out-folder>
# writes the four pages of the curve parameter editor on the measured S355 curve Zx1:
# curve_editor_project.png, curve_editor_sample.png, curve_editor_statistics.png and
# curve_editor_options.png. Runs on Qt's offscreen platform; needs no display.
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 <out-folder>" >&2
  exit 2
fi
root="$(cd "$(dirname "$0")/../.." && pwd)"
tool="${UTMLAB_DIALOG_SCREENSHOTS:-$root/build/release/tools/dialog_screenshots/dialog-screenshots}"
if [ ! -x "$tool" ]; then
  echo "$tool is not built yet (cmake --build build/release builds it)" >&2
  exit 1
fi
out="$(realpath -m "$1")"
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$tool" "$out"
for f in curve_editor_project.png curve_editor_sample.png curve_editor_statistics.png curve_editor_options.png; do
  [ -s "$out/$f" ] || { echo "$out/$f was not written" >&2; exit 1; }
done
