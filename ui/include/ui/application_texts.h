#pragma once
#include <QString>

#include "slab_form/form_layout.h"

namespace slabui {

// The caption of every error box and the text of the taskbar button.
inline QString ApplicationTitle() {
  return QString::fromUtf8(slabform::kApplicationTitle.data(),
                           static_cast<qsizetype>(slabform::kApplicationTitle.size()));
}

inline QString WindowCaption() {
  return QString::fromUtf8(slabform::kWindowCaption.data(), static_cast<qsizetype>(slabform::kWindowCaption.size()));
}

// The maker's page the banner opens; fixed when the program is configured.
QString MakerWebAddress();

}  // namespace slabui
