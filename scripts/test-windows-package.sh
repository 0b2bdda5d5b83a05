#!/usr/bin/env bash
# Packs the Windows programs (scripts/package-windows.sh) and checks what a
# user gets: the zip's files, the programs' version resources, and the
# installer run silently under Wine for the current user and for all users,
# in a prefix of its own (build-win64/wine-install, made anew each run):
# the files, the uninstall entry, the PATH entry, the programs found through
# PATH, and that uninstalling takes all of it away again and leaves the
# rest of PATH as it was.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
"$root/scripts/package-windows.sh" >/dev/null
build="$root/build-win64"
version=$(sed -n 's/^project(comb_slab VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
maker_address=$(sed -n 's/^MAKER_WEB_ADDRESS:STRING=//p' "$build/CMakeCache.txt")
setup="$build/comb_slab-$version-setup.exe"
failures=0 passes=0

check() {  # <what> <command...>
  local what="$1"
  shift
  if "$@"; then
    passes=$((passes + 1))
  else
    echo "test-windows-package: FAILED: $what" >&2
    failures=$((failures + 1))
  fi
}

# <file>: starts with a UTF-8 byte-order mark; ends every line with CRLF.
has_bom() { [ "$(head -c 3 "$1" | od -An -tx1 | tr -d ' ')" = efbbbf ]; }
crlf_only() {
  [ -s "$1" ] && [ "$(LC_ALL=C grep -c $'\r$' "$1")" -eq "$(wc -l <"$1")" ] &&
    [ "$(tail -c 1 "$1" | od -An -tx1 | tr -d ' ')" = 0a ]
}

licence_files=(LICENSE.txt THIRD-PARTY-NOTICES.txt licenses/CLI11.txt licenses/gcc.txt licenses/mingw-w64.txt
  licenses/nlohmann-json.txt libcsv-source/libcsv.c libcsv-source/csv.h libcsv-source/COPYING.LESSER)
program_files=(slabcalc.exe comb_slab.exe libcsv.dll SECTION.TXT README.txt)
# <folder>: every file the user is promised is there; the texts read by
# Notepad have CRLF ends, README.txt a byte-order mark too.
check_folder() {
  local where="$1" file
  for file in "${program_files[@]}" "${licence_files[@]}"; do
    check "$where holds $file" test -s "$where/$file"
  done
  check "$where: README.txt starts with a byte-order mark" has_bom "$where/README.txt"
  for file in README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt licenses/gcc.txt; do
    check "$where: $file has CRLF line ends" crlf_only "$where/$file"
  done
  check "$where: README.txt names the calculation sheet" grep -q '打印计算书…' "$where/README.txt"
  check "$where: README.txt names slabcalc sheet" grep -q 'slabcalc sheet' "$where/README.txt"
}

unzipped="$build/package-check"
rm -rf "$unzipped"
mkdir -p "$unzipped"
(cd "$unzipped" && unzip -q "$build/comb_slab-$version-win64.zip")
check_folder "$unzipped/comb_slab-$version-win64"

# The version resource as windres reads it back from the program.
for program in slabcalc comb_slab start_in_documents; do
  exe="$build/package/comb_slab-$version-win64/$program.exe"
  resources=$(x86_64-w64-mingw32-windres -i "$exe" -O rc 2>/dev/null || true)
  check "$program.exe has version $version" grep -q "VALUE \"FileVersion\", \"$version\"" <<<"$resources"
  check "$program.exe names itself" grep -q "VALUE \"OriginalFilename\", \"$program.exe\"" <<<"$resources"
  check "$program.exe has an icon" grep -q 'RT_GROUP_ICON' <<<"$resources"
done
setup_resources=$(x86_64-w64-mingw32-windres -i "$setup" -O rc 2>/dev/null || true)
check "setup.exe has version $version" grep -q "VALUE \"ProductVersion\", \"$version\"" <<<"$setup_resources"

# The installer's own prefix, copied from the build's (made once there).
export WINEPREFIX="$build/wine-install"
rm -rf "$WINEPREFIX"
# Copied once the build's own Wine has written its registry out and ended.
WINEPREFIX="$build/wine" wineserver --wait
cp -a "$build/wine" "$WINEPREFIX"
source "$root/scripts/wine-env.sh"
# Programs find libcsv.dll beside themselves, as on Windows, not through the
# build's folder.
unset WINEPATH
# <key> <name>: the value's type and data, "REG_SZ<TAB>data".
reg_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *\(REG_[A-Z_]*\) *\(.*\)$/\1\t\2/p"
}
# <key> <name>: a text or number of the uninstall entry, as regedit exports
# it (reg's own output is not Unicode).
entry_file="$build/package-check/entry.reg"
export_entry() {
  rm -f "$entry_file"
  wine regedit /E "Z:$entry_file" "$1" >/dev/null 2>&1 || true
  iconv -f UTF-16 -t UTF-8 "$entry_file" 2>/dev/null | tr -d '\r' >"$entry_file.txt" || : >"$entry_file.txt"
}
entry_text() { sed -n "s/^\"$1\"=\"\(.*\)\"$/\1/p" "$entry_file.txt" | sed 's/\\\\/\\/g'; }
entry_number() {
  local hex
  hex=$(sed -n "s/^\"$1\"=dword://p" "$entry_file.txt")
  printf '%d' "0x${hex:-ffffffff}"
}
unix_path() { local p="${1#[Cc]:\\}"; echo "$WINEPREFIX/drive_c/${p//\\//}"; }

user_environment='HKCU\Environment'
system_environment='HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'
# A user's own PATH, with a variable the installer must keep unexpanded.
wine reg add "$user_environment" /v Path /t REG_EXPAND_SZ /d 'C:\tools;%SystemRoot%\extra' /f >/dev/null
system_path_before=$(reg_value "$system_environment" Path)

# <mode> <key root> <environment key>
check_installation() {
  local mode="$1" key="$2\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\comb_slab" environment="$3"
  local path_before folder dir value size kib
  path_before=$(reg_value "$environment" Path)
  wine "$setup" /S "/$mode"
  wineserver --wait
  export_entry "$key"
  folder=$(entry_text InstallLocation)
  check "$mode: the uninstall entry names the folder" test -n "$folder"
  dir=$(unix_path "$folder")
  check_folder "$dir"
  check "$mode: DisplayName" test "$(entry_text DisplayName)" = "组合楼板(Quarnel)"
  check "$mode: DisplayVersion" test "$(entry_text DisplayVersion)" = "$version"
  check "$mode: Publisher" test "$(entry_text Publisher)" = "comb_slab developers"
  check "$mode: DisplayIcon" test "$(entry_text DisplayIcon)" = "$folder\\comb_slab.exe,0"
  check "$mode: HelpLink" test "$(entry_text HelpLink)" = "$maker_address"
  check "$mode: URLInfoAbout" test "$(entry_text URLInfoAbout)" = "$maker_address"
  check "$mode: UninstallString" test "$(entry_text UninstallString)" = "\\\"$folder\\uninstall.exe\\\" /$mode"
  # EstimatedSize is the folder's size in KiB, within a KiB a file.
  size=$(entry_number EstimatedSize)
  kib=$(find "$dir" -type f -printf '%s\n' | awk '{ t += $1 } END { printf "%d", t / 1024 }')
  check "$mode: EstimatedSize $size KiB is the folder's $kib KiB" test "$size" -ge $((kib - 40)) -a "$size" -le $((kib + 40))
  value=$(reg_value "$environment" Path)
  check "$mode: the folder is appended to PATH, the rest kept ($value)" \
    test "$value" = "REG_EXPAND_SZ	$(cut -f2 <<<"$path_before");$folder"
  check "$mode: the Start-menu shortcut is there" \
    test "$(find "$WINEPREFIX/drive_c" -name '组合楼板(Quarnel).lnk' | wc -l)" -eq 1
  # A new console finds slabcalc through PATH, and slabcalc its libcsv.dll.
  value=$(wine cmd /c slabcalc --version 2>&1 | tr -d '\r' | head -1)
  check "$mode: slabcalc runs from PATH ($value)" grep -q "^slabcalc $version (commit " <<<"$value"
  value=$(cd "$dir" && wine slabcalc.exe models 2>&1 | tr -d '\r' | grep -c 'YX' || true)
  check "$mode: the installed slabcalc reads the catalogue with libcsv.dll" test "$value" -gt 0

  wine "$dir/uninstall.exe" /S "/$mode"
  wineserver --wait
  check "$mode: the uninstaller removes the folder" test ! -e "$dir"
  export_entry "$key"
  check "$mode: the uninstaller removes the entry" test ! -s "$entry_file.txt"
  check "$mode: the uninstaller removes the shortcut" \
    test "$(find "$WINEPREFIX/drive_c" -name '组合楼板(Quarnel).lnk' | wc -l)" -eq 0
  value=$(reg_value "$environment" Path)
  check "$mode: PATH is as before ($value)" test "$value" = "$path_before"
}

check_installation CurrentUser HKEY_CURRENT_USER "$user_environment"
check_installation AllUsers HKEY_LOCAL_MACHINE "$system_environment"
check "the system PATH is untouched by the user's installation" test "$(reg_value "$system_environment" Path)" = "$system_path_before"

# /NOPATH leaves PATH alone.
wine "$setup" /S /CurrentUser /NOPATH
wineserver --wait
check "/NOPATH leaves the user's PATH alone" \
  test "$(reg_value "$user_environment" Path)" = "REG_EXPAND_SZ	C:\\tools;%SystemRoot%\\extra"
export_entry 'HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall\comb_slab'
folder=$(entry_text InstallLocation)
check "/NOPATH: no PATH entry to take out" test -z "$(sed -n '/^"AddedToPath"/p' "$entry_file.txt")"
wine "$(unix_path "$folder")/uninstall.exe" /S /CurrentUser
wineserver --wait
check "/NOPATH: uninstalling leaves the user's PATH alone" \
  test "$(reg_value "$user_environment" Path)" = "REG_EXPAND_SZ	C:\\tools;%SystemRoot%\\extra"

# A PATH too long for the installer's strings is left whole, not cut: one
# that the folder would make too long, and one longer than a string.
for length in 1000 1500; do
  long_path="C:\\$(printf 'x%.0s' $(seq "$length"))"
  wine reg add "$user_environment" /v Path /t REG_EXPAND_SZ /d "$long_path" /f >/dev/null
  wine "$setup" /S /CurrentUser
  wineserver --wait
  check "a PATH of $length characters is left whole" \
    test "$(reg_value "$user_environment" Path)" = "REG_EXPAND_SZ	$long_path"
  export_entry 'HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Uninstall\comb_slab'
  folder=$(entry_text InstallLocation)
  wine "$(unix_path "$folder")/uninstall.exe" /S /CurrentUser
  wineserver --wait
  check "uninstalling leaves a PATH of $length characters whole" \
    test "$(reg_value "$user_environment" Path)" = "REG_EXPAND_SZ	$long_path"
done

echo "test-windows-package: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
