#!/usr/bin/env bash
# Installs what is missing, builds a release and starts Fervista.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$ROOT/scripts/install-deps.sh"
BUILD="$ROOT/build/release"
configure_and_build "$BUILD" -DCMAKE_BUILD_TYPE=Release -DFERVISTA_BUILD_TESTS=OFF

PROGRAM="$BUILD/bin/Fervista"
if [ ! -x "$PROGRAM" ]; then
  echo "run.sh: the Fervista program is not part of this build yet; the libraries were built in $BUILD/bin." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display found. Start it under a virtual display with:" >&2
  echo "  xvfb-run -a $PROGRAM" >&2
  exit 1
fi
exec "$PROGRAM" "$@"
