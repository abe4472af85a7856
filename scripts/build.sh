#!/usr/bin/env bash
# Configures and builds into build/: everything, or only the targets named as
# arguments (with what they need). With --without-test-hooks first, the
# programs are built without the two hooks that act for the tests (pressing
# "UPDATE APP", stopping the updater in a replacement), as run-program.sh
# does; otherwise with them, as the tests need. BUILD_JOBS limits the parallel
# compile jobs (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
test_hooks=ON
if [ "${1:-}" = --without-test-hooks ]; then
    test_hooks=OFF
    shift
fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELO_TEST_HOOKS="$test_hooks"
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build build -j"${BUILD_JOBS:-$(nproc)}" "${targets[@]}"
