#pragma once

#include <QImage>
#include <QString>

inline constexpr int kBannerWidth = 183;
inline constexpr int kBannerHeight = 46;

// Logo at the left, the web address filling the rest at the largest size
// that fits.
QImage DrawBannerPicture(const QString& address);
