#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

namespace slab::ui {

// The window's texts are Chinese whatever the user's locale. Left to the
// system, a font with several Han forms (Noto Sans CJK) gives those of the
// locale's language, the Japanese ones under C; so after the face asked for
// come the Simplified Chinese faces the package may bring, as for the sheet.
inline QFont WithSimplifiedChineseFaces(QFont font) {
  font.setFamilies({font.family(), QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                    QStringLiteral("WenQuanYi Zen Hei")});
  return font;
}

}  // namespace slab::ui
