#!/usr/bin/env bash
# Installs what the Linux build needs, builds and starts the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" linux
"$root/scripts/build.sh" -DBUILD_TESTING=OFF
cd "$root/data"
if [ -x "$root/build/ui/comb_slab" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec "$root/build/ui/comb_slab"
fi
if [ -x "$root/build/ui/comb_slab" ]; then
  echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): printing the worked example with slabcalc instead of opening the window."
fi
exec "$root/build/cli/slabcalc" report --Is=100
