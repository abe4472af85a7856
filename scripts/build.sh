#!/usr/bin/env bash
# Configures and builds into build/: everything, or only the targets named as
# arguments (with what they need). BUILD_JOBS limits the parallel compile jobs
# (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build build -j"${BUILD_JOBS:-$(nproc)}" "${targets[@]}"
