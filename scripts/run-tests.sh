#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite through CTest.
# TEST_JOBS limits the tests run side by side (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest -j"${TEST_JOBS:-$(nproc)}" --output-on-failure --no-tests=error
