#!/usr/bin/env bash
# Installs what is missing, builds the programs and the simulator, and runs
# Tarvelo. Its files (config/, logs/, temp/) go to demo/ in the checkout. When
# no modem is plugged in (no /dev/ttyUSB* or /dev/ttyACM*), the modem simulator
# answers as COM7 while the program runs; MODEM_SIM_ARGS passes it further
# options (e.g. "--model OrvKa").
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# Only what runs here: the program, its updater and the modem simulator (the
# tests and benchmarks are built by run-tests.sh), without the tests' hooks.
./scripts/build.sh --without-test-hooks tarvelo updater modem-sim
export TARVELO_HOME="$PWD/demo"
mkdir -p "$TARVELO_HOME/config" "$TARVELO_HOME/temp"
# The program starts its companion from its own folder, as in an installation.
ln -sf "$PWD/build/updater/updater" "$TARVELO_HOME/updater"

simulator_pid=""
stop_simulator() {
    if [ -n "$simulator_pid" ]; then
        kill -TERM "$simulator_pid" 2>/dev/null || true
        wait "$simulator_pid" 2>/dev/null || true
        simulator_pid=""
    fi
}

real_modem_present() {
    compgen -G '/dev/ttyUSB*' >/dev/null || compgen -G '/dev/ttyACM*' >/dev/null
}

start_simulator() {
    export TARVELO_PORTS_DIR="${TARVELO_PORTS_DIR:-$TARVELO_HOME/ports}"
    local folder="$TARVELO_HOME/modem-sim"
    mkdir -p "$TARVELO_PORTS_DIR" "$folder"
    # The simulated modem keeps its configuration from one run to the next.
    local arguments=(--ports-dir "$TARVELO_PORTS_DIR" --port COM7
        --transcript "$folder/transcript.txt" --dump "$folder/configuration.txt" --image-file "$folder/image.bin"
        --control "$folder/control")
    if [ -s "$folder/configuration.txt" ]; then
        arguments+=(--settings "$folder/configuration.txt")
    fi
    local extra=()
    read -r -a extra <<< "${MODEM_SIM_ARGS:-}"
    build/tools/modem-sim/modem-sim "${arguments[@]}" "${extra[@]}" </dev/null >"$folder/output.txt" 2>&1 &
    simulator_pid=$!
    trap stop_simulator EXIT
    for _ in $(seq 50); do
        if grep -q '^ready ' "$folder/output.txt"; then
            echo "No modem plugged in: the modem simulator answers as COM7 (files in $folder)."
            return
        fi
        if ! kill -0 "$simulator_pid" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    echo "The modem simulator did not start:" >&2
    cat "$folder/output.txt" >&2
    stop_simulator
}

if ! real_modem_present; then
    start_simulator
fi

status=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: running on a virtual X display (xvfb-run)."
    xvfb-run -a -s "-screen 0 1400x900x24" build/tarvelo || status=$?
else
    build/tarvelo || status=$?
fi
exit "$status"
