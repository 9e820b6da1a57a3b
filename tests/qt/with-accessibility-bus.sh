#!/usr/bin/env bash
# Runs the command given beside an accessibility bus of its own, in the D-Bus session it runs
# in (dbus-run-session), and exits with the command's exit code. Qt turns its accessibility
# on only once its bridge has reached that bus.
set -uo pipefail
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
"$@"
status=$?
kill "$bus"
wait "$bus"
exit $status
