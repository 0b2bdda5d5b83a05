#include "section_picture.h"

#include <QPainter>
#include <cmath>

#include "cad_painter.h"

namespace {

// Rows shared by the three sketches so they read as one strip.
constexpr int kWidthDimensionY = 22;
constexpr int kSlabTop = 34;
constexpr int kSlabDepth = 34;
constexpr int kDeckTop = kSlabTop + kSlabDepth;
constexpr int kChainDimensionY = 120;
constexpr int kPanelWidth = 162;
constexpr int kSketchInset = 33;
constexpr int kDimensionOffset = 8;

// One trough of deck in pixels. The centroid depths are worked out from the
// drawn shape, so the red lines sit where they really would.
struct Deck {
  int left = 0;
  int b1 = 18;  // top flange
  int b2 = 12;  // web, horizontal projection
  int b3 = 36;  // bottom flange
  int hs = 40;  // depth

  int Right() const { return left + 2 * b1 + 2 * b2 + b3; }
  int Bottom() const { return kDeckTop + hs; }
  int RibLeft() const { return left + b1 + b2; }
  int RibRight() const { return Right() - b1 - b2; }

  QPolygonF Profile() const {
    return QPolygonF({QPointF(left, kDeckTop), QPointF(left + b1, kDeckTop),
                      QPointF(RibLeft(), Bottom()), QPointF(RibRight(), Bottom()),
                      QPointF(Right() - b1, kDeckTop), QPointF(Right(), kDeckTop)});
  }

  // Slab and rib as one closed outline.
  QPolygonF Concrete() const {
    return QPolygonF({QPointF(left, kSlabTop), QPointF(Right(), kSlabTop),
                      QPointF(Right(), kDeckTop), QPointF(Right() - b1, kDeckTop),
                      QPointF(RibRight(), Bottom()), QPointF(RibLeft(), Bottom()),
                      QPointF(left + b1, kDeckTop), QPointF(left, kDeckTop),
                      QPointF(left, kSlabTop)});
  }

  // Thin-walled sheet: every part weighs by its length.
  double CentroidDepth() const {
    const double web = std::hypot(b2, hs);
    return (2 * web * hs / 2.0 + b3 * hs) / (2 * b1 + 2 * web + b3);
  }

  // Measured from the slab top.
  double ConcreteCentroidDepth() const {
    const double slabArea = double(Right() - left) * kSlabDepth;
    const double top = b3 + 2.0 * b2;
    const double ribArea = (top + b3) / 2.0 * hs;
    const double ribDepth = kSlabDepth + hs * (top + 2.0 * b3) / (3.0 * (top + b3));
    return (slabArea * kSlabDepth / 2.0 + ribArea * ribDepth) / (slabArea + ribArea);
  }
};

Deck DeckInPanel(int panel) { return Deck{.left = panel * (kPanelWidth + 1) + kSketchInset}; }

void WidthDimension(CadPainter& cad, const Deck& deck, int fromY) {
  cad.DimensionH(deck.left, deck.Right(), kWidthDimensionY, fromY, fromY, "B", Side::Before);
}

void DrawConcrete(CadPainter& cad, const Deck& deck, unsigned seed) {
  const QPolygonF outline = deck.Concrete();
  cad.Speckle(outline, 260, seed);
  cad.Polyline(outline, cad::kConcrete);
}

void DrawDeckSketch(CadPainter& cad) {
  const Deck deck = DeckInPanel(0);
  const int centroidY = kDeckTop + static_cast<int>(std::lround(deck.CentroidDepth()));
  cad.CentroidLine(deck.left - 4, deck.Right() + 4, centroidY);
  cad.Polyline(deck.Profile(), cad::kDeck);

  WidthDimension(cad, deck, kDeckTop);
  const int bottom = deck.Bottom();
  cad.DimensionH(deck.left, deck.left + deck.b1, kChainDimensionY, kDeckTop, kDeckTop, "B1",
                 Side::After);
  cad.DimensionH(deck.left + deck.b1, deck.RibLeft(), kChainDimensionY, kDeckTop, bottom, "B2",
                 Side::After);
  cad.DimensionH(deck.RibLeft(), deck.RibRight(), kChainDimensionY, bottom, bottom, "B3",
                 Side::After);
  cad.DimensionV(kDeckTop, bottom, deck.left - kDimensionOffset, deck.left, deck.RibLeft(), "hs",
                 Side::Before);
  cad.DimensionV(kDeckTop, centroidY, deck.Right() + kDimensionOffset, deck.Right(),
                 deck.Right() + 4, "xc", Side::After);
}

void DrawConcreteSketch(CadPainter& cad) {
  const Deck deck = DeckInPanel(1);
  const int centroidY = kSlabTop + static_cast<int>(std::lround(deck.ConcreteCentroidDepth()));
  DrawConcrete(cad, deck, 17);
  cad.CentroidLine(deck.left - 4, deck.Right() + 4, centroidY);

  WidthDimension(cad, deck, kSlabTop);
  const int x = deck.left - kDimensionOffset;
  cad.DimensionV(kSlabTop, centroidY, x, deck.left, deck.left - 4, "hc'", Side::Before);
  cad.DimensionV(centroidY, deck.Bottom(), x, deck.left - 4, deck.RibLeft(), "h-hc'",
                 Side::Before);
}

void DrawCompositeSketch(CadPainter& cad) {
  const Deck deck = DeckInPanel(2);
  const int deckCentreY = kDeckTop + static_cast<int>(std::lround(deck.CentroidDepth()));
  const int neutralAxisY = kSlabTop + 40;
  DrawConcrete(cad, deck, 29);
  cad.Polyline(deck.Profile(), cad::kDeck);
  cad.CentroidLine(deck.left - 4, deck.Right() + 4, neutralAxisY);
  cad.CentroidLine(deck.left - 4, deck.Right() + 4, deckCentreY);

  WidthDimension(cad, deck, kSlabTop);
  const int left = deck.left - kDimensionOffset;
  cad.DimensionV(kSlabTop, neutralAxisY, left, deck.left, deck.left - 4, "xn", Side::Before);
  cad.DimensionV(neutralAxisY, deck.Bottom(), left, deck.left - 4, deck.RibLeft(), "h-xn",
                 Side::Before);
  cad.DimensionV(kSlabTop, deckCentreY, deck.Right() + kDimensionOffset, deck.Right(),
                 deck.Right() + 4, "ho", Side::After);

  // Notes sit under the section; each leader rises through the empty space
  // beside the rib, crossing as little of the drawing as it can.
  const int noteY = kChainDimensionY + 4;
  cad.Leader(QPointF(deck.left + 6, neutralAxisY), QPointF(deck.left - 24, noteY),
             "COMP CENTER", false);
  cad.Leader(QPointF(deck.Right() - 6, deckCentreY), QPointF(deck.Right() + 22, noteY + 12),
             "DECK CENTER", true);
}

}  // namespace

QImage DrawSectionPicture() {
  QImage image(kSectionWidth, kSectionHeight, QImage::Format_RGB32);
  image.fill(cad::kGround);
  QPainter painter(&image);
  CadPainter cad(painter);
  DrawDeckSketch(cad);
  DrawConcreteSketch(cad);
  DrawCompositeSketch(cad);
  return image;
}
