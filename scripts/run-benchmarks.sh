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
# The settings transfer is judged with the modem answering after 10 ms, the
# pace of a real modem's floor (260 queries in about 2.8 s); the same
# benchmark against the simulator answering at once is shown as well.
for name in "${benchmarks[@]}"; do
    if [ "$name" = bench_settingstransfer ]; then
        echo "== $name (modem answering after ${BENCH_ANSWER_DELAY_MS:-10} ms)"
        BENCH_ANSWER_DELAY_MS="${BENCH_ANSWER_DELAY_MS:-10}" "build/tests/benchmarks/$name" || status=1
        echo "== $name (modem answering at once; shown, not judged)"
        BENCH_ANSWER_DELAY_MS=0 "build/tests/benchmarks/$name" || true
        continue
    fi
    # The start-up is judged as the user sees it: to the window mapped on an
    # X server (Xvfb when there is no display of our own).
    if [ "$name" = bench_startup ]; then
        echo "== $name (under X)"
        xvfb-run -a env QT_QPA_PLATFORM=xcb "build/tests/benchmarks/$name" || status=1
        continue
    fi
    echo "== $name"
    "build/tests/benchmarks/$name" || status=1
done
exit $status
