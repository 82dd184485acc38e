#!/usr/bin/env bash
# Runs a test program under a virtual 1920 x 1080 screen of its own. The X server picks a
# free display itself and reports it (-displayfd), so programs started together never
# race for one, whatever else runs on the machine.
#   xvfb-test.sh PROGRAM [ARGUMENTS...]
set -uo pipefail
dir=$(mktemp -d)
: > "$dir/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3> "$dir/display" 2> "$dir/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT

# The display number ends with a new line once the server accepts clients.
for ((tenth = 0; tenth < 600; tenth++)); do
  if [ "$(wc -l < "$dir/display")" -ge 1 ]; then
    break
  fi
  if ! kill -0 "$server" 2>/dev/null; then
    break
  fi
  sleep 0.1
done
display=$(head -n 1 "$dir/display")
if ! [[ "$display" =~ ^[0-9]+$ ]]; then
  echo "xvfb-test.sh: the virtual screen did not start:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
