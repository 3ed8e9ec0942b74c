#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Vesperline need, when
# they are missing. Runs apt-get as root, or through sudo for anyone else.
set -euo pipefail

packages=(
    # build
    g++ cmake ninja-build pkg-config git
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libgl-dev libsqlite3-dev
    # the spelling check: nuspell and an English Hunspell dictionary
    libnuspell-dev hunspell-en-us
    libdtl-dev                                 # word comparison of sermon versions (header only)
    libzip-dev                                 # the headings added to OpenDocument exports
    # fonts with the design's metrics
    fonts-liberation2 fonts-dejavu-core
    # the reference-data builder and the public-domain texts it reads
    libsword-dev sword-text-kjv sword-dict-naves sword-dict-strongs-hebrew
    sword-dict-strongs-greek sword-comm-tdavid fortunes fortunes-min
    sword-text-web sword-comm-mhcc               # the study texts beside the KJV
    # the system information tool that Help > About > System Info starts
    hardinfo
)
if [ "${1:-}" = "--test" ]; then
    packages+=(
        xvfb xdotool x11-utils imagemagick openbox   # the desktop smoke tests
        clang-format                          # the formatting check
        clang libclang-rt-14-dev ccache       # the sanitizer and fuzz runs; ccache for rebuilt trees
        lld                                   # CI's trees link with it (a test links in a fifth of the time)
    dpkg-dev file desktop-file-utils appstream  # making and checking the Debian package
        unrtf                                 # an independent reader for our rich text files
        libreoffice-writer-nogui              # a second one (its test is skipped without it)
        cups printer-driver-cups-pdf poppler-utils  # a real print queue that writes PDF, read back
        libbenchmark-dev                      # the benchmarks
        libx11-dev libxtst-dev                # their launch harness (watches X, presses keys)
    )
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
