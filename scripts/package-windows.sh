#!/usr/bin/env bash
# Packs the Windows build (build-win64/, made first when missing) into
#   build-win64/comb_slab-<version>-win64.zip  the programs, SECTION.TXT, README.txt
#   build-win64/comb_slab-<version>-setup.exe  the NSIS installer
# The window comb_slab.exe goes in when the build has one; without it the
# packages hold slabcalc.exe alone (and the installer no shortcut).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
"$root/scripts/build-windows.sh" slabcalc start_in_documents >/dev/null
build="$root/build-win64"
# The window, when this tree has it.
if ninja -C "$build" -t targets all 2>/dev/null | grep -q '^comb_slab\.exe:\|/comb_slab\.exe:'; then
  cmake --build "$build" --target comb_slab >/dev/null
fi
version=$(sed -n 's/^project(comb_slab VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name="comb_slab-$version-win64"
stage="$build/package/$name"
rm -rf "$build/package"
mkdir -p "$stage"
cp "$build/cli/slabcalc.exe" data/SECTION.TXT packaging/windows/README.txt "$stage/"
window=$(find "$build" -path "$build/package" -prune -o -name comb_slab.exe -print | head -1)
nsis_window=()
if [ -n "$window" ]; then
  cp "$window" "$build/packaging/windows/start_in_documents.exe" "$stage/"
  nsis_window=(-DHAVE_WINDOW)
else
  echo "package-windows: no comb_slab.exe in $build: packing slabcalc.exe alone" >&2
fi
x86_64-w64-mingw32-strip "$stage"/*.exe
(cd "$build/package" && rm -f "../$name.zip" && zip -q -X -r "../$name.zip" "$name" -x "$name/start_in_documents.exe")
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$build/comb_slab-$version-setup.exe" \
  "${nsis_window[@]}" packaging/windows/comb_slab.nsi
ls -l "$build/$name.zip" "$build/comb_slab-$version-setup.exe"
