#!/usr/bin/env bash
# Runs a Windows program under Wine in the Windows build's own prefix,
# quietly: ctest uses it as the emulator of build-win64/.
#   WINEPREFIX  the prefix (default build-win64/wine, made by wine-prefix.sh)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/wine-env.sh"
exec wine "$@"
