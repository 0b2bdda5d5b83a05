#include "icon_picture.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <string_view>

namespace {

const QColor kConcrete{178, 182, 188};
const QColor kConcreteLight{220, 223, 228};
const QColor kDeck{80, 86, 98};
const QColor kPlate{22, 48, 118};
const QColor kLetter{255, 255, 255};

// Small sizes get hand-placed capitals: font text is a blur below about 14 px.
struct Glyph {
  char letter;
  std::array<std::string_view, 8> rows;  // unused rows left empty
};
struct PixelFont {
  int height;
  std::array<Glyph, 4> glyphs;
};

constexpr PixelFont kTinyFont = {5, {{
    {'S', {"###", "#..", "###", "..#", "###"}},
    {'L', {"#.", "#.", "#.", "#.", "##"}},
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
    {'B', {"##.", "#.#", "##.", "#.#", "##."}},
}}};

constexpr PixelFont kBoldFont = {8, {{
    {'S', {".####.", "##..##", "##....", ".####.", "....##", "....##", "##..##", ".####."}},
    {'L', {"##...", "##...", "##...", "##...", "##...", "##...", "##...", "#####"}},
    {'A', {"..##..", ".####.", "##..##", "##..##", "######", "##..##", "##..##", "##..##"}},
    {'B', {"#####.", "##..##", "##..##", "#####.", "##..##", "##..##", "##..##", "#####."}},
}}};

const Glyph* FindGlyph(const PixelFont& font, char letter) {
  for (const Glyph& glyph : font.glyphs)
    if (glyph.letter == letter) return &glyph;
  return nullptr;
}

int TextWidth(const PixelFont& font, std::string_view text) {
  int width = -1;
  for (const char letter : text)
    if (const Glyph* glyph = FindGlyph(font, letter))
      width += static_cast<int>(glyph->rows[0].size()) + 1;
  return width;
}

// Centres the text on the plate.
void StampText(QImage& image, const PixelFont& font, std::string_view text, const QRect& plate) {
  int left = plate.left() + (plate.width() - TextWidth(font, text)) / 2;
  const int top = plate.top() + (plate.height() - font.height + 1) / 2;
  for (const char letter : text) {
    const Glyph* glyph = FindGlyph(font, letter);
    if (!glyph) continue;
    const int width = static_cast<int>(glyph->rows[0].size());
    for (int y = 0; y < font.height; ++y)
      for (int x = 0; x < width; ++x)
        if (glyph->rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#')
          image.setPixelColor(left + x, top + y, kLetter);
    left += width + 1;
  }
}

// Slab and deck in a 48-unit square. Every corner is a multiple of three
// units so it lands on a whole pixel at both 32 and 48 px.
void DrawSlab(QPainter& painter, double unit) {
  const auto p = [unit](int x, int y) { return QPointF(x * unit, y * unit); };
  QPolygonF outline;
  outline << p(3, 3) << p(45, 3) << p(45, 12) << p(39, 12) << p(36, 21) << p(30, 21)
          << p(27, 12) << p(21, 12) << p(18, 21) << p(12, 21) << p(9, 12) << p(3, 12);
  const double deckThickness = std::round(2 * unit);
  const double top = 3 * unit;

  painter.setPen(Qt::NoPen);
  painter.setBrush(kDeck);
  painter.drawPolygon(outline);
  // The concrete is the same outline lifted by the sheet's thickness, which
  // leaves an even band of deck along the whole underside.
  painter.save();
  painter.setClipRect(QRectF(0, top, 48 * unit, 48 * unit));
  painter.setBrush(kConcrete);
  painter.drawPolygon(outline.translated(0, -deckThickness));
  painter.restore();
  painter.fillRect(QRectF(p(3, 3), p(45, 6)), kConcreteLight);
}

QRect PlateRect(int size) {
  const int top = size / 2;
  return QRect(1, top, size - 2, size - 1 - top);
}

void DrawPlate(QPainter& painter, const QRect& plate, double radius) {
  QPainterPath path;
  path.addRoundedRect(plate, radius, radius);
  painter.fillPath(path, kPlate);
}

void DrawFontText(QPainter& painter, const QRect& plate) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setBold(true);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setPixelSize(plate.height() * 2 / 3);
  painter.setFont(font);
  painter.setPen(kLetter);
  painter.drawText(plate, Qt::AlignCenter, QStringLiteral("SLAB"));
}

QImage DrawVectorIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  const QRect plate = PlateRect(size);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    DrawSlab(painter, size / 48.0);
    DrawPlate(painter, plate, size / 12.0);
    if (size >= 48) DrawFontText(painter, plate);
  }
  if (size < 48) StampText(image, kBoldFont, "SLAB", plate);
  return image;
}

// The slab at 16 px, one character per pixel: l lit top face, c concrete,
// d deck, anything else transparent.
constexpr std::array<std::string_view, 8> kSmallSlab = {
    "................",
    "llllllllllllllll",
    "cccccccccccccccc",
    "cccccccccccccccc",
    "dccccccddccccccd",
    ".dccccd..dccccd.",
    "..dccd....dccd..",
    "...dd......dd...",
};

QColor SlabColour(char key) {
  switch (key) {
    case 'c': return kConcrete;
    case 'l': return kConcreteLight;
    case 'd': return kDeck;
    default: return Qt::transparent;
  }
}

QImage DrawPixelIcon() {
  constexpr int kSize = 16;
  QImage image(kSize, kSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (size_t y = 0; y < kSmallSlab.size(); ++y)
    for (size_t x = 0; x < kSize; ++x)
      image.setPixelColor(int(x), int(y), SlabColour(kSmallSlab[y][x]));

  const QRect plate(0, 9, kSize, kSize - 9);
  for (int y = plate.top(); y <= plate.bottom(); ++y)
    for (int x = plate.left(); x <= plate.right(); ++x) image.setPixelColor(x, y, kPlate);
  for (const QPoint corner : {plate.topLeft(), plate.topRight(), plate.bottomLeft(),
                              plate.bottomRight()})
    image.setPixelColor(corner, Qt::transparent);
  StampText(image, kTinyFont, "SLAB", plate);
  return image;
}

}  // namespace

QImage DrawIconPicture(int size) { return size <= 16 ? DrawPixelIcon() : DrawVectorIcon(size); }
