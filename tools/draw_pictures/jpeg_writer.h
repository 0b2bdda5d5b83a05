#pragma once

#include <QByteArray>
#include <QImage>

// Baseline JPEG with full-resolution colour: thin red and green lines on black
// smear badly under the usual halved chroma, so no subsampling is applied.
QByteArray EncodeJpeg(const QImage& image, int quality);
