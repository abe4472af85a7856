#!/usr/bin/env bash
# Installs what is missing, builds, and runs the benchmarks (tests/benchmarks/),
# each printing its figure beside a floor measured in the same run. Not part of
# the test command. Arguments name benchmarks to run (default: all of them).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
benchmarks=("$@")
if [ ${#benchmarks[@]} -eq 0 ]; then
    for file in build/tests/benchmarks/bench_*; do
        [ -f "$file" ] && [ -x "$file" ] && benchmarks+=("$(basename "$file")")
    done
fi
if [ ${#benchmarks[@]} -eq 0 ]; then
    echo "No benchmarks built."
    exit 0
fi
status=0
for name in "${benchmarks[@]}"; do
    echo "== $name"
    "build/tests/benchmarks/$name" || status=1
done
exit $status
