#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QString>

// The palette of a drafting screen: everything light on black, one colour per
// kind of line so a reader can tell deck, concrete, centroid and dimension
// apart at a glance.
namespace cad {
inline const QColor kGround{0, 0, 0};
inline const QColor kDeck{40, 230, 60};
inline const QColor kConcrete{215, 215, 215};
inline const QColor kSpeckle{150, 150, 150};
inline const QColor kCentroid{255, 60, 60};
inline const QColor kDimension{0, 190, 230};
inline const QColor kDimensionText{255, 240, 120};
inline const QColor kNoteText{240, 240, 240};
}  // namespace cad

enum class Side { Before, After };  // above/left of a dimension line, or below/right

// Thin wrapper over QPainter for drafting marks. Coordinates are whole pixels;
// lines are placed on pixel centres so one-pixel strokes stay crisp.
class CadPainter {
 public:
  explicit CadPainter(QPainter& painter);

  void Line(QPointF a, QPointF b, const QColor& colour);
  void Polyline(const QPolygonF& points, const QColor& colour);
  void CentroidLine(double x1, double x2, double y);
  // Dots scattered over a closed outline, the drafting sign for concrete.
  void Speckle(const QPolygonF& outline, int dots, unsigned seed);

  // Horizontal dimension from x1 to x2 on line y; the extension lines start
  // at fromY1 and fromY2 (the features being measured).
  void DimensionH(double x1, double x2, double y, double fromY1, double fromY2,
                  const QString& label, Side labelSide);
  // Vertical dimension from y1 to y2 on line x; extension lines start at
  // fromX1 and fromX2.
  void DimensionV(double y1, double y2, double x, double fromX1, double fromX2,
                  const QString& label, Side labelSide);
  // A note whose leader runs from foot to an arrow on target; the text hangs
  // below the foot, starting there or, when alignRight, ending there.
  void Leader(QPointF target, QPointF foot, const QString& text, bool alignRight);

 private:
  void Arrow(QPointF tip, QPointF direction, const QColor& colour);
  void Label(QPointF anchor, const QString& text, Qt::Alignment align, const QColor& colour);

  QPainter& painter_;
  QFont font_;
};
