#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests run in (default build-win64/wine),
# once: later calls return at once. No Mono or Gecko installer is offered.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/wine-env.sh"
[ -f "$WINEPREFIX/system.reg" ] && exit 0
mkdir -p "$WINEPREFIX"
wineboot --init >/dev/null 2>&1
wineserver --wait
