#!/usr/bin/env bash
# Measures the start-up of comb_slab.exe to a shown window under Wine: the
# window starts in a folder holding the sample catalogue (so both catalogue
# loads run) and is closed as soon as it is visible.
#   scripts/measure-window-startup.sh [runs]     default 10
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build-windows.sh" comb_slab window_startup >/dev/null
build="$root/build-win64"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp "$root/data/SECTION.TXT" "$folder/"
cd "$folder"
program="$build/win32/comb_slab.exe"
"$root/scripts/wine-run-display.sh" "$build/win32/window_startup.exe" "Z:${program//\//\\}" "${1:-10}"
