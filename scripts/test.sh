#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$ROOT/scripts/install-deps.sh"
# The folders of the program include only what app/README.md allows.
bash "$ROOT/scripts/check-includes.sh"
BUILD="$ROOT/build/test"
configure_and_build "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DFERVISTA_SANITIZE=ON -DFERVISTA_BUILD_TESTS=ON

# A short bounded run of every fuzz target (clang, libFuzzer); the seeds come from our own
# tools and writers.
for target in $(bash "$ROOT/scripts/fuzz.sh" --list); do
  log="$BUILD/fuzz-$target.log"
  if ! bash "$ROOT/scripts/fuzz.sh" "$target" "${FUZZ_RUNS:-2000}" > "$log" 2>&1; then
    tail -n 60 "$log"
    echo "test.sh: the fuzz run of $target failed (log: $log)" >&2
    exit 1
  fi
  echo "fuzz $target: $(grep -E "^Done [0-9]+ runs" "$log" | tail -n 1)"
done

export QT_QPA_PLATFORM=offscreen
cd "$BUILD"
ctest --output-on-failure -j "$JOBS" "$@"
