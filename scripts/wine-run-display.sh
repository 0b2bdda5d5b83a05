#!/usr/bin/env bash
# Runs a Windows program that opens windows under Wine: in the Windows
# build's prefix, set up to draw Chinese, on the current X display or, when
# there is none, on a virtual one of its own (Xvfb).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/wine-display-prefix.sh"
if [ -n "${DISPLAY:-}" ]; then
  exec "$root/scripts/wine-run.sh" "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x800x24" "$root/scripts/wine-run.sh" "$@"
