#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes a JPEG held in memory with libjpeg itself, so the window's pictures
// do not depend on Qt's image-format plugins being deployed. Damaged data of
// any kind (empty, not a JPEG, cut short, bad header) gives a null image;
// it never ends the program.
QImage DecodeJpeg(const QByteArray& bytes);

// Reads a JPEG from the compiled-in resources, e.g. ":/pictures/section.jpg".
// A missing resource gives a null image.
QImage LoadPicture(const QString& resourcePath);
