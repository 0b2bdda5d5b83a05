#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Packs build/ into the .deb (cpack) and checks the package as a user and a
# distribution meet it: lintian (pedantic; an error or a warning fails),
# the AppStream metadata, and the programs unpacked from it: the manual
# pages' --help and --version without a display, slabcalc finding the
# installed sample from an empty folder, and a readable PDF sheet with each
# Chinese font the package depends on as the only font fontconfig knows.
#   scripts/test-deb.sh [BUILD_DIR]     (default: build)
# (grep reads the whole of what a pipe gives it: with -q the writer could die
# of SIGPIPE and pipefail would take that for a failure.)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/${1:-build}"

(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/comb-slab_*.deb | head -n 1)
echo "test-deb: $(basename "$deb"), $(du -k "$deb" | cut -f1) KB"
failed=0
fail() { echo "test-deb: FAIL: $*" >&2; failed=1; }

echo "--- lintian --pedantic"
lintian --pedantic --fail-on error,warning --display-info "$deb" || fail "lintian"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp/root"
usr="$tmp/root/usr"

depends=$(dpkg-deb -f "$deb" Depends)
[[ "$depends" == *"fonts-noto-cjk | fonts-wqy-microhei | fonts-wqy-zenhei"* ]] || fail "Depends lacks the Chinese fonts: $depends"
for file in share/doc/comb-slab/copyright share/doc/comb-slab/changelog.Debian.gz share/man/man1/slabcalc.1.gz \
  share/man/man1/comb_slab.1.gz share/man/man1/comb_slab-start.1.gz share/icons/hicolor/128x128/apps/comb_slab.png \
  share/icons/hicolor/256x256/apps/comb_slab.png share/comb_slab/SECTION.TXT; do
  [ -f "$usr/$file" ] || fail "the package has no /usr/$file"
done
metainfo=$(ls "$usr"/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null || fail "appstreamcli validate $(basename "$metainfo")"
zcat "$usr/share/man/man1/slabcalc.1.gz" | grep "your own folder" >/dev/null || fail "slabcalc's manual page lacks the catalogue's order"

echo "--- the unpacked programs"
(unset DISPLAY WAYLAND_DISPLAY; "$usr/bin/comb_slab" --version | grep "^comb_slab " >/dev/null) || fail "comb_slab --version"
(unset DISPLAY WAYLAND_DISPLAY; "$usr/bin/comb_slab" --help | grep "^Usage: comb_slab" >/dev/null) || fail "comb_slab --help"
mkdir "$tmp/empty" "$tmp/home"
(
  cd "$tmp/empty"
  HOME="$tmp/home" "$usr/bin/slabcalc" models >"$tmp/models.out" 2>"$tmp/models.err"
) || fail "slabcalc models in an empty folder: $(cat "$tmp/models.err")"
grep -q "^YX75-200-600-1.0	" "$tmp/models.out" || fail "slabcalc models does not list the sample"
grep -q "reading the installed sample \"$usr/share/comb_slab/SECTION.TXT\"" "$tmp/models.err" ||
  fail "slabcalc models does not say it read the sample: $(cat "$tmp/models.err")"

# fontconfig knows only the fonts of one package: what the package's
# Depends brings, with nothing else installed.
sheet_with_fonts() {
  local fonts=$1 out=$2
  mkdir -p "$tmp/cache"
  printf '<?xml version="1.0"?>\n<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
    "$fonts" "$tmp/cache" >"$tmp/fonts.conf"
  (cd "$tmp/empty" && FONTCONFIG_FILE="$tmp/fonts.conf" LC_ALL=C HOME="$tmp/home" SOURCE_DATE_EPOCH=1767312000 \
    "$usr/bin/slabcalc" sheet --format=pdf --model=YX75-200-600-1.0 --output="$out" 2>"$tmp/sheet.err")
}
checked=0
for font in "fonts-noto-cjk NotoSansCJKsc" "fonts-wqy-microhei WenQuanYiMicroHei" "fonts-wqy-zenhei WenQuanYiZenHei"; do
  read -r package face <<<"$font"
  [[ "$(dpkg-query -W -f='${db:Status-Abbrev}' "$package" 2>/dev/null)" == ii* ]] || continue
  mkdir "$tmp/$package"
  dpkg -L "$package" | grep -E '\.(ttc|otf|ttf)$' | while read -r file; do ln -s "$file" "$tmp/$package/"; done
  pdf="$tmp/$package.pdf"
  if ! sheet_with_fonts "$tmp/$package" "$pdf"; then
    fail "the sheet with $package alone: $(cat "$tmp/sheet.err")"
    continue
  fi
  pdffonts "$pdf" | grep "$face" >/dev/null || fail "the sheet with $package alone does not embed $face"
  pdftotext "$pdf" - | grep "压型钢板组合楼板计算书" >/dev/null || fail "the sheet with $package alone has no readable title"
  checked=$((checked + 1))
done
[ "$checked" -gt 0 ] || fail "none of the package's Chinese fonts is installed to print the sheet with"
mkdir "$tmp/no-fonts"
if sheet_with_fonts "$tmp/no-fonts" "$tmp/none.pdf" || [ -e "$tmp/none.pdf" ]; then
  fail "without a Chinese font a sheet was written"
fi
grep -q "install a Chinese font" "$tmp/sheet.err" || fail "without a Chinese font the message does not say to install one"

[ "$failed" -eq 0 ] && echo "test-deb: the package passed (fonts tried: $checked)"
exit "$failed"
