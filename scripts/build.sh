#!/usr/bin/env bash
# Configures and builds everything into build/. BUILD_JOBS limits the parallel
# compile jobs (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"${BUILD_JOBS:-$(nproc)}"
