#!/usr/bin/env bash
# Installs, with apt-get, the Debian packages the build, the program and the
# tests need, when any of them is missing.
set -euo pipefail
packages=(
    cmake g++ make pkg-config
    qtbase5-dev qttools5-dev qttools5-dev-tools libqt5serialport5-dev libqcustomplot-dev
    python3 xvfb xauth fonts-liberation fonts-dejavu-core
    # Qt's own catalogues (qtbase_ru.qm): its dialogs in the program's language
    qttranslations5-l10n
    # Xlib for the start-up benchmark's watch of the mapped window
    libx11-dev
    # an independent XMODEM sender and receiver (sx, rx) and pseudo-terminal
    # pairs (socat) for the firmware-transfer tests
    lrzsz socat
    # publisher signatures: libsodium checks them, minisign makes the tests' own
    libsodium-dev minisign
    # gzip replies of the tests' HTTP server
    zlib1g-dev
)
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
