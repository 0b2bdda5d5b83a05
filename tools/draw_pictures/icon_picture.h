#pragma once

#include <QImage>

// A profiled slab seen from the side above a blue plate reading SLAB. The
// smallest size is drawn pixel by pixel: scaled-down vector art and font text
// turn to mush at 16 px.
QImage DrawIconPicture(int size);
