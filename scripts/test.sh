#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once optimised, once with
# AddressSanitizer and UndefinedBehaviorSanitizer. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
ensure_packages

# Layers first: an include that runs upward fails here before anything is compiled.
python3 scripts/check_layers.py
# The test windows write to the machine link only through the frame (or as allowed), and the
# protocol's command texts stay in machine/.
python3 scripts/check_link_calls.py
# Every user-visible text has its French and German translation (lupdate on copies of lang/*.ts).
python3 scripts/check_translations.py

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

build_tree build/release RelWithDebInfo
(cd build/release && ctest --output-on-failure -j "$jobs")

build_tree build/asan Debug -DUTM_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build/asan && ctest --output-on-failure -j "$jobs")
