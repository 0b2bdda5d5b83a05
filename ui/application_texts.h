#pragma once
#include <QString>

namespace slabui {

// The caption of every error box and the text of the taskbar button.
inline QString ApplicationTitle() { return QStringLiteral("组合楼板(Quarnel)"); }

inline QString WindowCaption() { return QStringLiteral("压型钢板组合楼板(QUARNEL) 版本2014-07-17"); }

// The maker's page the banner opens; fixed when the program is configured.
QString MakerWebAddress();

}  // namespace slabui
