#!/usr/bin/env bash
# Builds the web page build-web/comb_slab.html with Debian's Emscripten: one
# file holding the page, the program (WebAssembly), the pictures and the
# sample catalogue. Extra -D... arguments go to cmake.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
"$root/scripts/setup.sh" web
# Emscripten's JavaScript tools need Debian's acorn, which the node of the
# machine may not look for by itself.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "${launcher[@]}" "$@" \
  >/dev/null
cmake --build build-web -j2
echo "build-web/comb_slab.html ($(stat -c %s build-web/comb_slab.html) bytes)"
