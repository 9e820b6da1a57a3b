#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing, for one purpose:
#   run   building and running the program (the default)
#   test  everything the test command needs as well
set -euo pipefail
purpose=${1:-run}

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-dejavu-core
    qt6-translations-l10n
)
locales=()
case "$purpose" in
run) ;;
test)
    packages+=(
        libgtest-dev
        xvfb xauth openbox xdotool x11-utils imagemagick
        dbus-daemon at-spi2-core python3 python3-pyatspi python3-xlib
        desktop-file-utils appstream dpkg-dev
        libbenchmark-dev
        clang libclang-rt-14-dev
        locales
    )
    # The tests also run under these locales.
    locales=(de_DE tr_TR en_US)
    ;;
*)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

for locale in "${locales[@]}"; do
    if ! locale -a | grep -qix "$locale.utf8"; then
        echo "Generating the locale $locale.UTF-8"
        "${as_root[@]}" localedef -i "$locale" -c -f UTF-8 "$locale.UTF-8"
    fi
done
