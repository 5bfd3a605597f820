#!/usr/bin/env bash
# Installs what is missing, builds the program and the simulator, and starts the program.
#
#   scripts/run.sh                      the configured machine; with no serial port configured
#                                       or present, the machine simulator on a pseudo-terminal
#                                       playing a measured S355 tensile curve
#   scripts/run.sh --port /dev/ttyUSB0  the machine on that port (--baud N: its baud rate)
#   scripts/run.sh --simulator          the simulator in any case (--curve FILE: another curve)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

port="" baud="" simulate=0 curve="tests/data/tensile-s355/Zd2.csv"
usage() { sed -n '4,8p' "$0" | sed 's/^# \{0,1\}//'; }
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port=${2:?--port needs a device}; shift 2 ;;
    --port=*) port=${1#*=}; shift ;;
    --baud) baud=${2:?--baud needs a number}; shift 2 ;;
    --baud=*) baud=${1#*=}; shift ;;
    --simulator) simulate=1; shift ;;
    --curve) curve=${2:?--curve needs a file}; shift 2 ;;
    --curve=*) curve=${1#*=}; shift ;;
    -h|--help) usage; exit 0 ;;
    *) echo "run.sh: unknown argument $1" >&2; usage >&2; exit 2 ;;
  esac
done

ensure_packages
# Only the program and the simulator: the tests and tools are test.sh's to build.
build_targets build/release RelWithDebInfo utmlab utm-simulator
program=build/release/program/utmlab

# A port given for this run is used as it is and not stored in the options.
if [ -n "$port" ]; then
  exec env UTMLAB_PORT="$port" UTMLAB_BAUD="$baud" "$program"
fi

if [ "$simulate" -eq 0 ]; then
  # The port stored in options.json beside the program, when its device is there. A
  # pseudo-terminal is never a machine of its own: it may be someone's terminal by now.
  configured=""
  options=build/release/program/options/options.json
  if [ -f "$options" ]; then
    configured=$(sed -n 's/.*"COM": *"\([^"]*\)".*/\1/p' "$options" | head -n 1)
  fi
  case "$configured" in /dev/pts/*) configured="" ;; esac
  if [ -n "$configured" ] && [ -c "$configured" ]; then
    exec "$program"
  fi
  # A USB serial adapter or controller is attached: the program opens it or offers it.
  if compgen -G '/dev/ttyUSB*' >/dev/null || compgen -G '/dev/ttyACM*' >/dev/null; then
    exec "$program"
  fi
fi

# No machine: the simulator on a pseudo-terminal, and the program connected to it.
simulator=build/release/tools/simulator/utm-simulator
[ -f "$curve" ] || { echo "run.sh: no curve file $curve" >&2; exit 1; }
ptyfile=$(mktemp)
# In a session of its own: Ctrl-C reaches the program, which stops the test on the line.
setsid "$simulator" --csv "$curve" --rate 500 >"$ptyfile" &
simulator_pid=$!
trap 'kill "$simulator_pid" 2>/dev/null || true; rm -f "$ptyfile"' EXIT
pty=""
for _ in $(seq 100); do
  pty=$(head -n 1 "$ptyfile")
  [ -n "$pty" ] && break
  kill -0 "$simulator_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$pty" ] || { echo "run.sh: the machine simulator did not start" >&2; exit 1; }
echo "No testing machine configured or attached: the simulator plays $curve on $pty."
UTMLAB_PORT="$pty" UTMLAB_BAUD=1562500 UTMLAB_MACHINE=simulator "$program"
