#pragma once
#include <QString>
#include <string_view>

#include "slab_form/form_layout.h"

namespace slab::ui {

// The libraries' texts are UTF-8.
inline QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The caption of every error box and the text of the taskbar button.
inline QString ApplicationTitle() { return Utf8(slab::form::kApplicationTitle); }

inline QString WindowCaption() { return Utf8(slab::form::kWindowCaption); }

// The maker's page the banner opens; fixed when the program is configured.
QString MakerWebAddress();

}  // namespace slab::ui
