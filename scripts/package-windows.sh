#!/usr/bin/env bash
# Packs the Windows build (build-win64/, made first when missing) into
#   build-win64/comb_slab-<version>-win64.zip  the programs, SECTION.TXT, README.txt
#   build-win64/comb_slab-<version>-setup.exe  the NSIS installer
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
"$root/scripts/build-windows.sh" slabcalc comb_slab start_in_documents >/dev/null
build="$root/build-win64"
version=$(sed -n 's/^project(comb_slab VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name="comb_slab-$version-win64"
stage="$build/package/$name"
rm -rf "$build/package"
mkdir -p "$stage"
cp "$build/cli/slabcalc.exe" "$build/win32/comb_slab.exe" "$build/packaging/windows/start_in_documents.exe" \
  data/SECTION.TXT packaging/windows/README.txt "$stage/"
x86_64-w64-mingw32-strip "$stage"/*.exe
(cd "$build/package" && rm -f "../$name.zip" && zip -q -X -r "../$name.zip" "$name" -x "$name/start_in_documents.exe")
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$build/comb_slab-$version-setup.exe" \
  packaging/windows/comb_slab.nsi
ls -l "$build/$name.zip" "$build/comb_slab-$version-setup.exe"
