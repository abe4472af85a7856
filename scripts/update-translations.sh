#!/bin/sh
# Brings resources/translations/tarvelo_{ru,en}_201016.ts up to date: lupdate
# extracts the keys from the code, the dialogs' forms and the main window form
# (generated from its descriptions), and tools/translations/catalogues.py fills
# in the translations from resources/translations/tables/. Keys without a
# translation row and rows without a key are listed on stderr.
#
# Usage: scripts/update-translations.sh [--check]
#   --check  write nothing; fail when the catalogues are not up to date or a
#            key has no translation row.
# Needs lupdate (qttools5-dev-tools) and python3. The build only compiles the
# committed catalogues; it never runs this script.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
LUPDATE=${LUPDATE:-lupdate}
command -v "$LUPDATE" >/dev/null 2>&1 || { echo "update-translations: $LUPDATE not found (qttools5-dev-tools)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 tools/formgen/formgen.py forms/mainwindow/window.py \
    --styles forms/mainwindow/styles/*.txt -o "$work/mainwindow.ui"

"$LUPDATE" -silent -locations none -no-obsolete \
    app dialogs mainwindow link writer forms/*.ui resources/translations/*.cpp "$work/mainwindow.ui" \
    -ts "$work/keys.ts"

dialog_forms=
for form in forms/*.ui; do
    dialog_forms="$dialog_forms --form $form"
done
# shellcheck disable=SC2086  # the form paths of the repository hold no blanks
python3 tools/translations/catalogues.py --extracted "$work/keys.ts" --form "$work/mainwindow.ui" $dialog_forms \
    --tables resources/translations/tables --output-dir resources/translations "$@"
