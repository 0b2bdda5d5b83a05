#!/usr/bin/env bash
# Fails when a Windows program imports an ANSI ("...A") function from the
# window, drawing, shell or common-control libraries: the window passes
# UTF-16 to every call. (KERNEL32 is not checked: the compiler's runtime
# itself imports a few ANSI functions there, none of them about text the
# user sees.)
#   scripts/check-wide-calls.sh build-win64/win32/comb_slab.exe
set -euo pipefail
program="$1"
found="$(x86_64-w64-mingw32-objdump -p "$program" | awk '
  /DLL Name:/ { dll = toupper($3); next }
  dll ~ /^(USER32|GDI32|SHELL32|COMCTL32|COMDLG32|ADVAPI32)\.DLL$/ && $NF ~ /^[A-Za-z0-9_]+A$/ && NF == 3 { print dll ": " $NF }')"
if [ -n "$found" ]; then
  echo "ANSI calls in $program:" >&2
  echo "$found" >&2
  exit 1
fi
echo "no ANSI calls of the window's libraries in $program"
