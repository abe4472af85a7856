#!/usr/bin/env bash
# Installs what is missing, builds the fuzz harnesses of tests/fuzz/ with clang
# (libFuzzer, ASan, UBSan) into build-fuzz/, and runs each for FUZZ_RUNS
# executions (default 10 million), printing the count. Not part of the test
# command. Arguments name harnesses to run (default: all of them).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
need=()
for package in clang libclang-rt-14-dev; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || need+=("$package")
done
if [ ${#need[@]} -gt 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fsanitize=fuzzer-no-link"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer" \
    -DBUILD_TESTING=OFF -DTARVELO_FUZZ=ON
cmake --build build-fuzz --target fuzz_all -j"${BUILD_JOBS:-$(nproc)}"

runs="${FUZZ_RUNS:-10000000}"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
    for file in build-fuzz/tests/fuzz/fuzz_*; do
        [ -f "$file" ] && [ -x "$file" ] && harnesses+=("$(basename "$file")")
    done
fi
if [ ${#harnesses[@]} -eq 0 ]; then
    echo "No fuzz harnesses built."
    exit 0
fi
status=0
for name in "${harnesses[@]}"; do
    binary="build-fuzz/tests/fuzz/$name"
    seeds="" dictionary=""
    # shellcheck disable=SC1090
    [ -f "$binary.run" ] && source "$binary.run"
    corpus="build-fuzz/corpus/$name"
    mkdir -p "$corpus"
    args=(-runs="$runs" -print_final_stats=1 -artifact_prefix="build-fuzz/$name-")
    [ -n "$dictionary" ] && args+=(-dict="$dictionary")
    echo "== $name: $runs executions"
    if "$binary" "${args[@]}" "$corpus" ${seeds:+"$seeds"} 2> "build-fuzz/$name.log"; then
        executions=$(grep -E '^stat::number_of_executed_units' "build-fuzz/$name.log" | awk '{print $2}')
        echo "$name: ${executions:-?} executions, no finding"
    else
        status=1
        tail -n 60 "build-fuzz/$name.log"
        echo "$name: FINDING (log in build-fuzz/$name.log)"
    fi
done
exit $status
