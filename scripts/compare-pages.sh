#!/usr/bin/env bash
# Proves that two builds of the program draw the same window: runs each under
# Xvfb in both languages, opens every page through the side menu, and compares
# the screenshots pixel by pixel (ImageMagick "compare -metric AE") and the
# lists of every widget's object name, class, geometry, visibility, style
# sheet, font and palette, page by page, and the focus chain.
#
#   scripts/compare-pages.sh BEFORE_PROGRAM AFTER_PROGRAM [OUTPUT_FOLDER]
#
# Ends with status 0 when every page of both languages has 0 differing pixels
# and equal widget lists. Not part of the test command; needs Xvfb,
# ImageMagick, libfaketime and a C++ compiler with Qt's headers
# (apt-get install xvfb imagemagick faketime; scripts/install-deps.sh
# installs the compiler and Qt).
set -euo pipefail
if [ $# -lt 2 ]; then
    sed -n '2,14p' "$0"
    exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
before="$(realpath "$1")"
after="$(realpath "$2")"
out="${3:-$(mktemp -d /tmp/compare-pages.XXXXXX)}"
mkdir -p "$out"
for tool in xvfb-run compare pkg-config g++; do
    command -v "$tool" > /dev/null || { echo "Missing $tool" >&2; exit 2; }
done
faketime="$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -1)"
[ -n "$faketime" ] || { echo "Missing libfaketime (apt-get install faketime)" >&2; exit 2; }

g++ -std=c++17 -O1 -fPIC -shared "$root/tools/pageshots/pageshots.cpp" \
    $(pkg-config --cflags --libs Qt5Widgets) -o "$out/libpageshots.so"

# One run of a program in a fresh program folder with the given language.
look() {
    local program="$1" language="$2" folder="$3"
    local world
    world="$(mktemp -d /tmp/compare-pages-world.XXXXXX)"
    mkdir -p "$world/home/config" "$world/ports" "$world/runtime" "$folder"
    chmod 700 "$world/runtime"
    printf '[General]\nlanguage=%s\nhints=true\n' "$language" > "$world/home/config/prog.ini"
    # The clock stands still (timers still run), so the clock fields and the
    # log's time stamps read the same in every run.
    (cd "$world/home" && xvfb-run -a -s "-screen 0 1280x1024x24" env TARVELO_HOME="$world/home" \
        TARVELO_PORTS_DIR="$world/ports" XDG_RUNTIME_DIR="$world/runtime" QT_QPA_PLATFORM=xcb \
        PAGESHOTS_DIR="$folder" FAKETIME="2026-01-15 10:20:30" DONT_FAKE_MONOTONIC=1 \
        LD_PRELOAD="$out/libpageshots.so:$faketime" "$program" > "$folder/output.txt" 2>&1) || true
    rm -rf "$world"
    if [ ! -f "$folder/list_comboBox_wait_on_call_1.png" ]; then
        echo "$program ($language) did not show every page; see $folder/output.txt" >&2
        exit 1
    fi
}

status=0
for language in ru en; do
    look "$before" "$language" "$out/before/$language"
    look "$after" "$language" "$out/after/$language"
    for shot in "$out/before/$language"/*.png; do
        page="$(basename "$shot" .png)"
        pixels="$(compare -metric AE "$shot" "$out/after/$language/$page.png" \
            "$out/diff-$language-$page.png" 2>&1 || true)"
        lists="same"
        if ! cmp -s "$out/before/$language/$page.txt" "$out/after/$language/$page.txt"; then
            lists="DIFFERENT"
            status=1
        fi
        [ "$pixels" = "0" ] || status=1
        printf '%-3s %-16s differing pixels: %-8s widgets: %s\n' "$language" "$page" "$pixels" "$lists"
    done
    if ! cmp -s "$out/before/$language/focus_chain.txt" "$out/after/$language/focus_chain.txt"; then
        echo "$language focus chain: DIFFERENT"
        status=1
    else
        echo "$language focus chain: same"
    fi
done
echo "Files in $out"
exit $status
