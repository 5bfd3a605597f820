#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
ensure_packages
build_tree build/release RelWithDebInfo

if [ -x build/release/program/utmlab ]; then
  exec build/release/program/utmlab "$@"
fi
echo "The program has no main window yet: only its libraries, tests and tools are built."
if [ -x build/release/tools/simulator/utm-simulator ]; then
  echo "Starting the machine simulator instead (Ctrl-C ends it)."
  exec build/release/tools/simulator/utm-simulator "$@"
fi
