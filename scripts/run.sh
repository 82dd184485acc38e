#!/usr/bin/env bash
# Installs what is missing, builds a release and starts Fervista.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$ROOT/scripts/install-deps.sh"
BUILD="${FERVISTA_RELEASE_DIR:-$ROOT/build/release}"
configure_and_build "$BUILD" -DCMAKE_BUILD_TYPE=Release -DFERVISTA_BUILD_TESTS=OFF

PROGRAM="$BUILD/bin/Fervista"
if [ ! -x "$PROGRAM" ]; then
  echo "run.sh: the build did not produce $PROGRAM." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # Built; there is only no display to show it on. The same command as in the README.
  SHOWN="${PROGRAM#"$ROOT"/}"
  echo "run.sh: Fervista is built; no display found. Start it under a virtual display with:"
  echo "  xvfb-run -a -s '-screen 0 1920x1080x24' $SHOWN"
  exit 0
fi
exec "$PROGRAM" "$@"
