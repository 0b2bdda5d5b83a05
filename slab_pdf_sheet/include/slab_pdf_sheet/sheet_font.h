#pragma once
#include <fontconfig/fontconfig.h>

#include <optional>
#include <string>

namespace slab::sheet {

// True when a font known to `config` (fontconfig's current configuration
// when null, the one Pango draws with) has every Chinese character of the
// sheet's own headings and titles. Without one each would print as a box.
bool HasSheetFont(FcConfig* config = nullptr);

// What the user is told when no font has them: the package that brings one.
inline constexpr const char* kNoSheetFont =
    "No installed font shows the Chinese text of the calculation sheet, so the PDF is not written; install a "
    "Chinese font, such as the package fonts-noto-cjk or fonts-wqy-microhei";

}  // namespace slab::sheet
