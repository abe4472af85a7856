#!/usr/bin/env bash
# Redraws the committed pictures under resources/images/ from tools/draw-images.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build >/dev/null
cmake --build build --target draw-images -j"$(nproc)" >/dev/null
# Texts are drawn at the platform's own font DPI, whatever QT_FONT_DPI says.
env -u QT_FONT_DPI QT_QPA_PLATFORM=offscreen build/tools/draw-images/draw-images resources/images "$@"
