#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need, where missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    fonts-dejavu-core
    xvfb xauth openbox xdotool x11-utils imagemagick
    dbus-daemon at-spi2-core python3 python3-pyatspi python3-xlib
    desktop-file-utils appstream dpkg-dev
    libbenchmark-dev
    clang libclang-rt-14-dev
    locales
)
locales=(de_DE tr_TR)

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

# The tests also run under these locales.
for locale in "${locales[@]}"; do
    if ! locale -a | grep -qix "$locale.utf8"; then
        echo "Generating the locale $locale.UTF-8"
        "${as_root[@]}" localedef -i "$locale" -c -f UTF-8 "$locale.UTF-8"
    fi
done
