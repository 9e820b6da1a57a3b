#!/usr/bin/env bash
# Runs the command given beside an accessibility bus of its own, in the D-Bus session it runs
# in (dbus-run-session), and exits with the command's exit code. Qt turns its accessibility
# on only once its bridge has reached that bus.
set -uo pipefail
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
# Until the launcher owns its name, Qt's request would have the session bus start another.
deadline=$((SECONDS + $(awk -v scale="${AUSLOSUNG_TEST_TIME_SCALE:-1}" 'BEGIN { print int(60 * scale) }')))
until dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q true; do
    if [ "$SECONDS" -ge "$deadline" ]; then
        echo "the accessibility bus did not start" >&2
        kill "$bus"
        exit 1
    fi
    sleep 0.05
done
"$@"
status=$?
kill "$bus"
wait "$bus"
exit $status
