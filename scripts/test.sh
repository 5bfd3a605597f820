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

# Runs every test of a build; on a failure the failed tests' own output is printed once more at
# the end, where a log kept only by its tail still shows it.
run_tests() {
  local dir=$1
  if ! (cd "$dir" && ctest --output-on-failure -j "$jobs"); then
    python3 scripts/print_failed_tests.py "$dir"
    return 1
  fi
}

build_tree build/release RelWithDebInfo
run_tests build/release

build_tree build/asan Debug -DUTM_SANITIZE=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
# use_tls=0: the leak check of this compiler's sanitizer runtime sometimes reads a thread's
# dynamic TLS bookkeeping after file dialogs' worker threads came and went, and dies on it
# ("Tracer caught signal 11"). Without thread-local roots a leak is still found; only what
# system libraries keep per thread shows as leaked, and lsan.supp names those.
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:use_tls=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_tests build/asan
