#!/usr/bin/env bash
# Installs the Debian packages of the named groups, only those missing.
# Quiet when everything is present; uses sudo when not run as root.
#   linux    the Linux build of the programs and the window (run.sh)
#   tests    the Linux tests and benchmarks
#   clang    the sanitizer build and the fuzz targets
#   windows  the Windows cross-build, Wine to run it and NSIS to pack it
#   web      the web page (Emscripten) and its tests in headless Chromium
#   arm64    the ARM64 Linux cross-build and QEMU to run it
# No group: all of them (test.sh).
#   scripts/setup.sh linux tests
set -euo pipefail

packages_of() {
  case "$1" in
    linux)
      echo build-essential cmake ninja-build pkg-config libcli11-dev nlohmann-json3-dev libcsv-dev \
        qt6-base-dev libjpeg-dev libcairo2-dev libpango1.0-dev fonts-liberation fonts-wqy-microhei help2man ;;
    tests)
      echo libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth poppler-utils libxml2-utils time locales python3 \
        lintian appstream ;;
    clang)
      echo build-essential cmake ninja-build clang-14 libclang-rt-14-dev llvm-14 ;;
    windows)
      # The window under Wine draws Chinese with the Linux fonts; on a machine
      # without a display it runs on Xvfb.
      echo cmake ninja-build libcli11-dev nlohmann-json3-dev \
        g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest \
        wine wine64 xvfb xauth fonts-liberation fonts-wqy-microhei fonts-noto-cjk nsis zip unzip ;;
    web)
      echo cmake ninja-build emscripten chromium chromium-driver python3-selenium fonts-liberation \
        fonts-wqy-microhei ;;
    arm64)
      # The sheet tests check the HTML with xmllint; the comparison with the
      # x86-64 build is a Python script.
      echo cmake ninja-build libcli11-dev nlohmann-json3-dev g++-aarch64-linux-gnu qemu-user googletest \
        libxml2-utils python3 ;;
    *)
      echo "setup: no package group '$1' (linux, tests, clang, windows, web, arm64)" >&2
      return 2 ;;
  esac
}

groups=("$@")
[ ${#groups[@]} -eq 0 ] && groups=(linux tests clang windows web arm64)
packages=()
for group in "${groups[@]}"; do
  list=$(packages_of "$group") || exit 2
  for p in $list; do
    [[ " ${packages[*]} " == *" $p "* ]] || packages+=("$p")
  done
done

# One dpkg-query for all of them: the scripts call this before every build.
installed=$(dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' "${packages[@]}" 2>/dev/null | sed -n 's/^ii  *//p' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
# The regional decimal symbol is tested with a locale whose symbol is a
# comma; Debian installs none by default. Generating one takes seconds.
comma_locale=de_DE.UTF-8
need_locale=0
if [[ " ${groups[*]} " == *" tests "* ]] && ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  need_locale=1
fi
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
