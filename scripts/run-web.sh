#!/usr/bin/env bash
# Builds the web page and serves its folder on 127.0.0.1 (port 8000, or the
# first argument) until Ctrl+C. The page also opens straight from disk:
# file://<repository>/build-web/comb_slab.html.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
port="${1:-8000}"
"$root/scripts/build-web.sh"
echo "The page: http://127.0.0.1:$port/comb_slab.html (Ctrl+C stops the server)"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build-web"
