#!/usr/bin/env bash
# Runs the tests of the test build while every core is kept busy, several times in a row:
# a suite that passes here does not depend on the machine's speed.
#
#   scripts/load-check.sh [ctest arguments...]      e.g. -R "rtp|live" -j 2
#
# LOAD_RUNS     runs in a row (default 3)
# LOAD_SPINNERS busy processes per core (default 3, at most 8)
# LOAD_BUILD    the test build (default build/test, made by scripts/test.sh)
# JOBS          ctest's -j when the arguments give none (default: the number of cores)
#
# Prints each run's duration, load and result; exits non-zero when any run failed.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

RUNS="${LOAD_RUNS:-3}"
PER_CORE="${LOAD_SPINNERS:-3}"
BUILD="${LOAD_BUILD:-$ROOT/build/test}"
CORES="$(nproc)"

if ! [[ "$RUNS" =~ ^[1-9][0-9]*$ ]]; then
  echo "load-check.sh: LOAD_RUNS must be a positive number, not '$RUNS'" >&2
  exit 2
fi
if ! [[ "$PER_CORE" =~ ^[0-9]+$ ]] || [ "$PER_CORE" -gt 8 ]; then
  echo "load-check.sh: LOAD_SPINNERS must be 0 to 8, not '$PER_CORE'" >&2
  exit 2
fi
if [ ! -f "$BUILD/CTestTestfile.cmake" ]; then
  echo "load-check.sh: no test build in $BUILD (scripts/test.sh makes it)" >&2
  exit 2
fi

args=("$@")
parallel=0
for a in "${args[@]}"; do
  case "$a" in -j | -j* | --parallel | --parallel=*) parallel=1 ;; esac
done
[ "$parallel" = 1 ] || args+=(-j "$JOBS")

# The spinners carry a tag in their command line, so that they can be told apart.
TAG="fervista-load-spinner-${LOAD_CHECK_TAG:-$$}"
spinners=()
stop_spinners() {
  local pid
  for pid in "${spinners[@]}"; do
    kill "$pid" 2>/dev/null
  done
  for pid in "${spinners[@]}"; do
    wait "$pid" 2>/dev/null
  done
  spinners=()
}
trap stop_spinners EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

count=$((CORES * PER_CORE))
for ((i = 0; i < count; i++)); do
  sh -c 'while :; do :; done' "$TAG" &
  spinners+=($!)
done
echo "load-check: $count spinning processes on $CORES cores; $RUNS runs of ctest ${args[*]}"

export QT_QPA_PLATFORM=offscreen
failed=0
for ((run = 1; run <= RUNS; run++)); do
  start=$(date +%s)
  (cd "$BUILD" && ctest --output-on-failure "${args[@]}")
  rc=$?
  took=$(($(date +%s) - start))
  load=$(cut -d' ' -f1-3 /proc/loadavg)
  if [ $rc -eq 0 ]; then result=passed; else result="FAILED (ctest exit $rc)"; failed=$((failed + 1)); fi
  echo "load-check: run $run of $RUNS: $result in ${took} s (load average $load on $CORES cores)"
done

if [ $failed -gt 0 ]; then
  echo "load-check: $failed of $RUNS runs failed" >&2
  exit 1
fi
echo "load-check: all $RUNS runs passed"
