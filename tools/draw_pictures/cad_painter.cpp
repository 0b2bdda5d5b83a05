#include "cad_painter.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <random>

namespace {
constexpr double kArrowLength = 4.0;
constexpr double kArrowHalfWidth = 1.6;
constexpr double kExtensionOvershoot = 2.0;
constexpr double kExtensionGap = 1.0;
constexpr double kLabelGap = 2.0;

QPointF Centre(QPointF p) { return {p.x() + 0.5, p.y() + 0.5}; }

double Sign(double v) { return v < 0 ? -1.0 : 1.0; }
}  // namespace

CadPainter::CadPainter(QPainter& painter) : painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  font_.setFamily(QStringLiteral("DejaVu Sans"));
  font_.setStretch(QFont::SemiCondensed);
  font_.setPixelSize(10);
  font_.setHintingPreference(QFont::PreferFullHinting);
}

void CadPainter::Line(QPointF a, QPointF b, const QColor& colour) {
  painter_.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::FlatCap));
  painter_.drawLine(Centre(a), Centre(b));
}

void CadPainter::Polyline(const QPolygonF& points, const QColor& colour) {
  painter_.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  QPolygonF centred;
  for (const QPointF& p : points) centred << Centre(p);
  painter_.drawPolyline(centred);
}

void CadPainter::CentroidLine(double x1, double x2, double y) {
  QPen pen(cad::kCentroid, 1.0, Qt::CustomDashLine, Qt::FlatCap);
  pen.setDashPattern({5.0, 3.0});
  painter_.setPen(pen);
  painter_.drawLine(Centre({x1, y}), Centre({x2, y}));
}

void CadPainter::Speckle(const QPolygonF& outline, int dots, unsigned seed) {
  // A fixed seed keeps the drawing identical from run to run, so regenerating
  // the pictures does not churn the committed files.
  std::mt19937 random(seed);
  const QRectF box = outline.boundingRect().adjusted(2, 2, -2, -2);
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(cad::kSpeckle);
  for (int placed = 0; placed < dots;) {
    const double x = box.left() + static_cast<double>(random() % 1000) / 1000.0 * box.width();
    const double y = box.top() + static_cast<double>(random() % 1000) / 1000.0 * box.height();
    if (!outline.containsPoint({x, y}, Qt::OddEvenFill)) continue;
    const double size = (random() % 3 == 0) ? 1.6 : 1.0;
    painter_.drawEllipse(QPointF(x, y), size / 2.0, size / 2.0);
    ++placed;
  }
  painter_.setBrush(Qt::NoBrush);
}

void CadPainter::DimensionH(double x1, double x2, double y, double fromY1, double fromY2,
                            const QString& label, Side labelSide) {
  const double gap1 = Sign(y - fromY1) * kExtensionGap;
  const double gap2 = Sign(y - fromY2) * kExtensionGap;
  Line({x1, fromY1 + gap1}, {x1, y + Sign(y - fromY1) * kExtensionOvershoot}, cad::kDimension);
  Line({x2, fromY2 + gap2}, {x2, y + Sign(y - fromY2) * kExtensionOvershoot}, cad::kDimension);
  Line({x1, y}, {x2, y}, cad::kDimension);
  Arrow(Centre({x1, y}), {-1, 0}, cad::kDimension);
  Arrow(Centre({x2, y}), {1, 0}, cad::kDimension);
  const double mid = (x1 + x2 + 1) / 2.0;
  if (labelSide == Side::Before)
    Label({mid, y - kLabelGap + 0.5}, label, Qt::AlignHCenter | Qt::AlignBottom, cad::kDimensionText);
  else
    Label({mid, y + kLabelGap + 1.5}, label, Qt::AlignHCenter | Qt::AlignTop, cad::kDimensionText);
}

void CadPainter::DimensionV(double y1, double y2, double x, double fromX1, double fromX2,
                            const QString& label, Side labelSide) {
  const double gap1 = Sign(x - fromX1) * kExtensionGap;
  const double gap2 = Sign(x - fromX2) * kExtensionGap;
  Line({fromX1 + gap1, y1}, {x + Sign(x - fromX1) * kExtensionOvershoot, y1}, cad::kDimension);
  Line({fromX2 + gap2, y2}, {x + Sign(x - fromX2) * kExtensionOvershoot, y2}, cad::kDimension);
  Line({x, y1}, {x, y2}, cad::kDimension);
  Arrow(Centre({x, y1}), {0, -1}, cad::kDimension);
  Arrow(Centre({x, y2}), {0, 1}, cad::kDimension);
  const double mid = (y1 + y2 + 1) / 2.0;
  if (labelSide == Side::Before)
    Label({x - kLabelGap, mid}, label, Qt::AlignRight | Qt::AlignVCenter, cad::kDimensionText);
  else
    Label({x + kLabelGap + 1.5, mid}, label, Qt::AlignLeft | Qt::AlignVCenter, cad::kDimensionText);
}

void CadPainter::Leader(QPointF target, QPointF foot, const QString& text, bool alignRight) {
  Line(foot, target, cad::kNoteText);
  const QLineF pointing(Centre(foot), Centre(target));
  Arrow(Centre(target), QPointF(pointing.dx(), pointing.dy()) / pointing.length(), cad::kNoteText);
  // The text hangs just below the foot, its near end tucked under the line.
  const QPointF corner = foot + QPointF(alignRight ? 4 : -3, kLabelGap + 1.5);
  Label(corner, text, (alignRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop, cad::kNoteText);
}

void CadPainter::Arrow(QPointF tip, QPointF direction, const QColor& colour) {
  const QPointF back = tip - direction * kArrowLength;
  const QPointF across(-direction.y() * kArrowHalfWidth, direction.x() * kArrowHalfWidth);
  QPainterPath head;
  head.moveTo(tip);
  head.lineTo(back + across);
  head.lineTo(back - across);
  head.closeSubpath();
  painter_.fillPath(head, colour);
}

void CadPainter::Label(QPointF anchor, const QString& text, Qt::Alignment align,
                       const QColor& colour) {
  const QFontMetricsF metrics(font_);
  const double width = metrics.horizontalAdvance(text);
  const double height = metrics.capHeight();
  double left = anchor.x();
  if (align & Qt::AlignHCenter) left -= width / 2.0;
  if (align & Qt::AlignRight) left -= width;
  double baseline = anchor.y();
  if (align & Qt::AlignVCenter) baseline += height / 2.0;
  if (align & Qt::AlignTop) baseline += height;
  painter_.setFont(font_);
  painter_.setPen(colour);
  painter_.drawText(QPointF(std::round(left), std::round(baseline)), text);
}
