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

# A short bounded fuzz run of the file opener (clang, libFuzzer); the seeds come from our own writer.
if ! bash "$ROOT/scripts/fuzz.sh" "${FUZZ_RUNS:-3000}" > "$BUILD/fuzz.log" 2>&1; then
  tail -n 60 "$BUILD/fuzz.log"
  echo "test.sh: the fuzz run failed (log: $BUILD/fuzz.log)" >&2
  exit 1
fi
tail -n 1 "$BUILD/fuzz.log"

export QT_QPA_PLATFORM=offscreen
cd "$BUILD"
ctest --output-on-failure -j "$JOBS" "$@"
