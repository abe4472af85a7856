#!/usr/bin/env bash
# Installs what is missing, builds, and runs Tarvelo. Its files (config/, logs/,
# temp/) go to demo/ in the checkout.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
export TARVELO_HOME="$PWD/demo"
mkdir -p "$TARVELO_HOME/config"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: running on a virtual X display (xvfb-run)."
    exec xvfb-run -a -s "-screen 0 1400x900x24" build/tarvelo
fi
exec build/tarvelo
