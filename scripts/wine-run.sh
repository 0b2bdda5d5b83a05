#!/usr/bin/env bash
# Runs a Windows program under Wine in the Windows build's own prefix,
# quietly: ctest uses it as the emulator of build-win64/.
#   WINEPREFIX  the prefix (default build-win64/wine, made by wine-prefix.sh)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export WINEPREFIX="${WINEPREFIX:-$root/build-win64/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
exec wine "$@"
