#!/usr/bin/env bash
# Packs the Windows build (build-win64/, made first when missing) into
#   build-win64/comb_slab-<version>-win64.zip  the programs, libcsv.dll, SECTION.TXT, README.txt
#                                              and the licences
#   build-win64/comb_slab-<version>-setup.exe  the NSIS installer
# Text files go out with CRLF line ends, and with a UTF-8 byte-order mark
# when they are not plain ASCII, so that every Notepad shows them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
"$root/scripts/build-windows.sh" slabcalc comb_slab start_in_documents >/dev/null
build="$root/build-win64"
version=$(sed -n 's/^project(comb_slab VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
maker_address=$(sed -n 's/^MAKER_WEB_ADDRESS:STRING=//p' "$build/CMakeCache.txt")
name="comb_slab-$version-win64"
stage="$build/package/$name"
rm -rf "$build/package"
mkdir -p "$stage/licenses" "$stage/libcsv-source"

# <from> <to>
windows_text() {
  if LC_ALL=C grep -q '[^[:print:][:space:]]' "$1"; then
    printf '\xef\xbb\xbf' >"$2"
  else
    : >"$2"
  fi
  sed 's/\r$//; s/$/\r/' "$1" >>"$2"
}

cp "$build/cli/slabcalc.exe" "$build/win32/comb_slab.exe" "$build/packaging/windows/start_in_documents.exe" \
  "$build/third_party/libcsv/libcsv.dll" data/SECTION.TXT "$stage/"
x86_64-w64-mingw32-strip "$stage"/*.exe "$stage/libcsv.dll"
windows_text packaging/windows/README.txt "$stage/README.txt"
windows_text LICENSE "$stage/LICENSE.txt"
windows_text packaging/windows/THIRD-PARTY-NOTICES.txt "$stage/THIRD-PARTY-NOTICES.txt"
# The licences of what the programs contain, as the Debian packages they
# were built from state them.
windows_text /usr/share/doc/libcli11-dev/copyright "$stage/licenses/CLI11.txt"
windows_text /usr/share/doc/nlohmann-json3-dev/copyright "$stage/licenses/nlohmann-json.txt"
windows_text /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licenses/mingw-w64.txt"
windows_text /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/gcc.txt"
# libcsv.dll's complete source, as the LGPL asks of who passes it on.
cp third_party/libcsv/{libcsv.c,csv.h,COPYING.LESSER,README.md} "$stage/libcsv-source/"

(cd "$build/package" && rm -f "../$name.zip" && zip -q -X -r "../$name.zip" "$name" -x "$name/start_in_documents.exe")

# The licence page: the project's licence, then the notices.
{
  cat LICENSE
  printf '\n\n'
  cat packaging/windows/THIRD-PARTY-NOTICES.txt
} >"$build/package/licence-page.in"
windows_text "$build/package/licence-page.in" "$build/package/licence-page.txt"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$build/comb_slab-$version-setup.exe" \
  -DICON="$root/win32/comb_slab.ico" -DLICENCE_PAGE="$build/package/licence-page.txt" \
  -DMAKER_WEB_ADDRESS="$maker_address" packaging/windows/comb_slab.nsi
ls -l "$build/$name.zip" "$build/comb_slab-$version-setup.exe"
