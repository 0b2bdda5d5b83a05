#!/usr/bin/env bash
# Makes win32/comb_slab.ico (16, 32 and 48 pixels, 32-bit colour with alpha)
# from the window's icon pictures. Run by hand when the pictures change and
# commit the result; the build never runs it. Needs ImageMagick.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
pictures="$root/ui/pictures"
convert "$pictures/icon16.png" "$pictures/icon32.png" "$pictures/icon48.png" \
  -depth 8 "$root/win32/comb_slab.ico"
identify "$root/win32/comb_slab.ico"
