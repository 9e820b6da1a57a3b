#!/usr/bin/env bash
# Runs the command given on an X server of its own (Xvfb at 1280 x 800), ended after it; exits
# with the command's exit code. Unlike xvfb-run, it takes a TMPDIR with a blank (xvfb-run hands
# its authority file's path to Xvfb unquoted), and the server picks a free display itself.
set -euo pipefail
deadline=$(awk -v scale="${AUSLOSUNG_TEST_TIME_SCALE:-1}" 'BEGIN { print int(60 * scale) }')
# Clients reach it by its abstract socket only: a socket file would need /tmp/.X11-unix.
coproc xvfb { exec Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp -nolisten unix 2>/dev/null; }
trap 'kill "$xvfb_PID" 2>/dev/null && wait "$xvfb_PID" || true' EXIT
read -r -t "$deadline" number <&"${xvfb[0]}" || { echo "Xvfb did not start within $deadline s" >&2; exit 1; }
DISPLAY=:$number "$@"
