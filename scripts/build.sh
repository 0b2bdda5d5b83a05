#!/usr/bin/env bash
# Configures and builds into build/ (Ninja, two jobs), or into BUILD_DIR when
# set (relative to the repository). Extra arguments go to cmake.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B "${BUILD_DIR:-build}" -G Ninja "$@" >/dev/null
cmake --build "${BUILD_DIR:-build}" -j2
