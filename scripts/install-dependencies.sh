#!/usr/bin/env bash
# Installs the Debian 12 or 13 packages that are missing, for one purpose:
#   run      building and running the program (the default)
#   package  that, and making its Debian package (cpack -G DEB)
#   windows  cross-building the Windows exe, its ZIP and installer, and running and testing it
#            under Wine
#   test     everything the test command needs: all of the above and the test tools
#   chroot   making a chroot of another Debian release (scripts/test-in-chroot.sh)
# 32-bit Wine needs Debian's i386 architecture, which this adds (and with it, upgrades some
# amd64 packages to the versions matching their i386 twins).
set -euo pipefail
purpose=${1:-run}

packages=(
    cmake ninja-build g++ pkg-config python3
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev
    fonts-dejavu-core
    qt6-translations-l10n
    qt6-wayland
)
windows_packages=(
    cmake ninja-build python3 imagemagick unzip xvfb xauth openbox xdotool x11-utils python3-xlib
    tesseract-ocr tesseract-ocr-deu icoutils binutils
    g++-mingw-w64-i686 googletest
    wine wine64 wine32:i386
    wixl msitools gir1.2-libmsi-1.0 python3-gi osslsigncode openssl
)
locales=()
case "$purpose" in
run) ;;
package) packages+=(file dpkg-dev) ;;
windows) packages=("${windows_packages[@]}") ;;
test)
    packages+=("${windows_packages[@]}")
    packages+=(
        libgtest-dev
        dbus-daemon at-spi2-core python3-pyatspi
        orca speech-dispatcher
        desktop-file-utils appstream gir1.2-appstream-1.0 file dpkg-dev lintian man-db weston wayland-utils sway grim kwin-x11 kwin-style-breeze mutter
        libbenchmark-dev
        clang libclang-rt-dev
        locales
        qt6ct
        fonts-urw-base35
    )
    # The tests also run under these locales.
    locales=(de_DE tr_TR en_US)
    ;;
chroot) packages=(debootstrap) ;;
*)
    echo "usage: $0 [run|package|windows|test|chroot]" >&2
    exit 2
    ;;
esac

missing=()
for package in "${packages[@]}"; do
    [[ " ${missing[*]} " != *" $package "* ]] || continue
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

missing_locales=()
for locale in "${locales[@]}"; do
    locale -a | grep -qix "$locale.utf8" || missing_locales+=("$locale")
done

as_root=()
if [ "$(id -u)" -ne 0 ] && [ $((${#missing[@]} + ${#missing_locales[@]})) -gt 0 ]; then
    if ! command -v sudo >/dev/null; then
        wanted=()
        [ ${#missing[@]} -eq 0 ] || wanted+=("the packages ${missing[*]}")
        [ ${#missing_locales[@]} -eq 0 ] || wanted+=("the locales ${missing_locales[*]/%/.UTF-8}")
        echo "Neither root nor sudo: run '$0 $purpose' as root, or install as root" \
            "$(IFS=';'; echo "${wanted[*]}" | sed 's/;/ and /')." >&2
        exit 1
    fi
    as_root=(sudo)
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [[ " ${missing[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
        "${as_root[@]}" dpkg --add-architecture i386
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

for locale in "${missing_locales[@]}"; do
    echo "Generating the locale $locale.UTF-8"
    "${as_root[@]}" localedef -i "$locale" -c -f UTF-8 "$locale.UTF-8"
done
