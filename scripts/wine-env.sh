# shellcheck shell=bash
# The environment every Wine run of the Windows build shares; the wine-*.sh
# scripts source it after setting $root (the repository).
#   WINEPREFIX        the prefix (default build-win64/wine, made by wine-prefix.sh)
#   WINEDEBUG         Wine's own messages: none unless asked for
#   WINEDLLOVERRIDES  no Mono or Gecko installer is offered
#   WINEPATH          where the programs of build-win64/ find libcsv.dll
export WINEPREFIX="${WINEPREFIX:-$root/build-win64/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export WINEPATH="${WINEPATH:-Z:$root/build-win64/third_party/libcsv}"
