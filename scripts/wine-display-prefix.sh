#!/usr/bin/env bash
# Sets the Wine prefix up for programs that open windows:
# - Chinese is drawn: Arial (which Wine does not ship) is replaced by its
#   metric twin Liberation Sans, and Arial, the dialog fonts and the
#   title-bar font fall back to WenQuanYi Micro Hei for the characters they
#   lack, as Chinese Windows falls back to its own CJK fonts. Text that goes
#   through Uniscribe (every EDIT control) has a fallback list of its own,
#   keyed by script tag: Han, Kana and Bopomofo get the same font. Both fonts
#   are Debian packages (fonts-liberation, fonts-wqy-microhei).
# - Wine draws the windows' frames itself instead of leaving them to a
#   window manager: on Xvfb there is none, and closing a window would wait
#   two seconds for one to answer.
# Once per prefix: later calls return at once.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/wine-env.sh"
"$root/scripts/wine-prefix.sh"
grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null && exit 0
link='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
for face in "Arial" "Liberation Sans" "Tahoma" "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif" "Segoe UI"; do
  wine reg add "$link" /v "$face" /t REG_MULTI_SZ /d 'wqy-microhei.ttc,WenQuanYi Micro Hei' /f >/dev/null 2>&1
done
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans' /f >/dev/null 2>&1
for script in 696e6168 616e616b 6f706f62; do  # 'hani', 'kana', 'bopo'
  wine reg add 'HKCU\Software\Wine\Uniscribe\Fallback' /v $script /t REG_SZ /d 'WenQuanYi Micro Hei' /f >/dev/null 2>&1
done
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
wineserver --wait
