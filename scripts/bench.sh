#!/usr/bin/env bash
# Builds the benchmarks as a release and runs each of them.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$ROOT/scripts/install-deps.sh"
BUILD="$ROOT/build/bench"
configure_and_build "$BUILD" -DCMAKE_BUILD_TYPE=Release -DFERVISTA_BUILD_TESTS=OFF -DFERVISTA_BUILD_BENCH=ON

for b in "$BUILD"/bin/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" "$@"
done
