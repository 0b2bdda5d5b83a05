#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those missing.
# Quiet when everything is present; uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libjpeg-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev libcsv-dev
  xvfb xauth fonts-liberation fonts-wqy-microhei
  libcairo2-dev libpango1.0-dev poppler-utils libxml2-utils
  clang-14 libclang-rt-14-dev llvm-14
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest
  wine wine64 nsis zip fonts-noto-cjk
  time locales
)

# One dpkg-query for all of them: the scripts call this before every build.
installed=$(dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' "${packages[@]}" 2>/dev/null | sed -n 's/^ii  *//p' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
# The regional decimal symbol is tested with a locale whose symbol is a
# comma; Debian installs none by default. Generating one takes seconds.
comma_locale=de_DE.UTF-8
locale -a 2>/dev/null | grep -qix 'de_DE.utf8' && need_locale=0 || need_locale=1
[ ${#missing[@]} -eq 0 ] && [ "$need_locale" -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: need root or sudo to install: ${missing[*]} $comma_locale" >&2; exit 1; }
  as_root=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [ "$need_locale" -eq 1 ]; then
  echo "setup: generating the locale $comma_locale"
  "${as_root[@]}" localedef -i de_DE -f UTF-8 "$comma_locale"
fi
