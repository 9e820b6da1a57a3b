#!/usr/bin/env bash
# Runs the test command on another Debian release, from this machine, as root:
#   scripts/test-in-chroot.sh RELEASE   (for example trixie or bookworm)
# The first run makes a minimal chroot of that release in build-chroot-RELEASE/ with
# debootstrap; later runs reuse it. Each run tests a fresh clone of the current commit (not the
# work tree's changes) in it, and exits with the test command's exit code.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 1 ]; then
    echo "usage: $0 RELEASE   (for example trixie or bookworm)" >&2
    exit 2
fi
release=$1
if [ "$(id -u)" -ne 0 ]; then
    echo "$0 makes and enters a chroot, which needs root: run it as root or with sudo$(
        dpkg-query -W -f='${Status}' debootstrap 2>/dev/null | grep -q 'install ok installed' ||
            echo ", and install debootstrap")" >&2
    exit 1
fi
scripts/install-dependencies.sh chroot

root=$(pwd -P)/build-chroot-$release
if [ ! -d "$root" ]; then
    # Made aside and moved into place once complete, so that a broken bootstrap is not reused.
    debootstrap --variant=minbase "$release" "$root.partial" http://deb.debian.org/debian
    mv "$root.partial" "$root"
fi

# The processes whose root is the chroot.
inside_processes() {
    local link
    for link in /proc/[0-9]*/root; do
        if [ "$(readlink "$link" 2>/dev/null)" = "$root" ]; then
            link=${link%/root}
            echo "${link#/proc/}"
        fi
    done
}
mounted=()
unmount_all() {
    # Whatever the tests left running, such as what a suite killed at its timeout started, holds
    # the mounts.
    local leftovers i
    leftovers=$(inside_processes)
    if [ -n "$leftovers" ]; then
        # shellcheck disable=SC2086 # one process id a word
        kill -KILL $leftovers 2>/dev/null || true
        for ((i = 0; i < 100; i++)); do
            [ -n "$(inside_processes)" ] || break
            sleep 0.1
        done
    fi
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" || echo "could not unmount ${mounted[i]}: unmount it before removing $root" >&2
    done
}
trap unmount_all EXIT
# A signal ends the run through the EXIT trap as well.
trap 'exit 130' INT TERM HUP
mount_at() {
    local target=$root/$1
    shift
    mount "$@" "$target"
    mounted+=("$target")
    # Private, so that nothing mounted in the chroot reaches the machine's own /dev.
    mount --make-private "$target"
}
mount_at proc -t proc proc
mount_at sys -t sysfs sys
mount_at dev --bind /dev
mount_at dev/pts --bind /dev/pts
mount_at dev/shm -t tmpfs tmpfs

cp -L /etc/resolv.conf "$root/etc/resolv.conf"
# Packages install without starting their services.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

inside() {
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        DEBIAN_FRONTEND=noninteractive ${FUZZ_SECONDS:+FUZZ_SECONDS=$FUZZ_SECONDS} \
        ${AUSLOSUNG_TEST_TIME_SCALE:+AUSLOSUNG_TEST_TIME_SCALE=$AUSLOSUNG_TEST_TIME_SCALE} "$@"
}
if ! inside dpkg-query -W -f='${Status}' git 2>/dev/null | grep -q 'install ok installed'; then
    inside apt-get update
    inside apt-get install -y --no-install-recommends git
fi

git diff --quiet HEAD || echo "The work tree's uncommitted changes are not tested, only $(git rev-parse --short HEAD)."
clone=/root/auslosung
git bundle create "$root/tmp/auslosung.bundle" HEAD
inside rm -rf "$clone"
inside git -c init.defaultBranch=main -c advice.detachedHead=false clone --quiet /tmp/auslosung.bundle "$clone"
rm "$root/tmp/auslosung.bundle"
echo "=== Test $(inside git -C "$clone" log -1 --format='%h %s') on Debian $(inside cat /etc/debian_version)"
# In the background, so that a signal reaches the traps at once, which end the run's processes.
inside bash -c "cd $clone && scripts/test.sh" &
status=0
wait $! || status=$?
exit $status
