#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test. Prints the time of each stage.
# JOBS: build and fuzz jobs (default: the number of cores). TEST_JOBS: tests run side by side
# (default twice JOBS: a quarter or more of a test's time is spent waiting for its peers,
# child processes and timers, and the tests hold on a machine with every core busy).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
TEST_JOBS="${TEST_JOBS:-$((JOBS * 2))}"

# stage NAME: closes the running stage (its time is printed) and opens the next.
STAGE_NAMES=()
STAGE_TIMES=()
STAGE=""
STAGE_START=$SECONDS
TOTAL_START=$SECONDS
stage() {
  if [ -n "$STAGE" ]; then
    local took=$((SECONDS - STAGE_START))
    STAGE_NAMES+=("$STAGE")
    STAGE_TIMES+=("$took")
    printf 'test.sh: %-11s %dm %02ds\n' "$STAGE" $((took / 60)) $((took % 60))
  fi
  STAGE="$1"
  STAGE_START=$SECONDS
}
summary() {
  local status=$?
  stage ""
  local total=$((SECONDS - TOTAL_START)) i
  local ended=""
  if [ "$status" -ne 0 ]; then ended=", ended with status $status"; fi
  echo "test.sh: stage times (JOBS=$JOBS, TEST_JOBS=$TEST_JOBS$ended)"
  for i in "${!STAGE_NAMES[@]}"; do
    printf '  %-11s %4dm %02ds\n' "${STAGE_NAMES[$i]}" $((STAGE_TIMES[i] / 60)) $((STAGE_TIMES[i] % 60))
  done
  printf '  %-11s %4dm %02ds\n' total $((total / 60)) $((total % 60))
}
trap summary EXIT

stage install
bash "$ROOT/scripts/install-deps.sh"
# The folders of the program include only what app/README.md allows.
bash "$ROOT/scripts/check-includes.sh"

stage configure
BUILD="$ROOT/build/test"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DFERVISTA_SANITIZE=ON \
  -DFERVISTA_BUILD_TESTS=ON -DFERVISTA_BUILD_BENCH=ON >/dev/null

stage build
cmake --build "$BUILD" -j "$JOBS"

# The benchmark programs, each run once below (label bench) so a crash or failed check shows.
stage "bench build"
cmake --build "$BUILD" -j "$JOBS" --target benchmarks

# A short bounded run of every fuzz target (clang, libFuzzer); the seeds come from our own
# tools and writers.
stage "fuzz build"
bash "$ROOT/scripts/fuzz.sh" --build

stage "fuzz runs"
# The targets run side by side, JOBS at a time; each writes its own log.
fuzz_one() {
  local target="$1" log="$BUILD/fuzz-$1.log"
  # 2000 inputs, or two minutes for the targets that play whole videos (a few inputs a second).
  # A fixed seed keeps these short runs repeatable; scripts/fuzz.sh on its own draws a new one.
  if ! FUZZ_PREBUILT=1 FUZZ_SEED="${FUZZ_SEED:-1}" FUZZ_SECONDS="${FUZZ_SECONDS:-120}" bash "$ROOT/scripts/fuzz.sh" "$target" "${FUZZ_RUNS:-2000}" > "$log" 2>&1; then
    tail -n 60 "$log"
    echo "test.sh: the fuzz run of $target failed (log: $log)" >&2
    return 1
  fi
  echo "fuzz $target: $(grep -E "^Done [0-9]+ runs" "$log" | tail -n 1)"
}
export -f fuzz_one
export ROOT BUILD
if ! bash "$ROOT/scripts/fuzz.sh" --list | xargs -P "$JOBS" -I{} bash -c 'fuzz_one "$1"' _ {}; then
  exit 1
fi

stage tests
export QT_QPA_PLATFORM=offscreen
cd "$BUILD"
ctest --output-on-failure -j "$TEST_JOBS" -LE bench "$@"

stage "bench smoke"
ctest --output-on-failure -j "$TEST_JOBS" -L bench "$@"
