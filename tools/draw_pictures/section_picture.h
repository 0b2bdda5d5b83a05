#pragma once

#include <QImage>

// The three sketches beside the section inputs: bare deck, concrete alone,
// composite section.
inline constexpr int kSectionWidth = 488;
inline constexpr int kSectionHeight = 160;

QImage DrawSectionPicture();
