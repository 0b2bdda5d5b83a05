#include "banner_picture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kGround{255, 250, 200};
const QColor kInk{25, 35, 70};
const QColor kLogoPlate{30, 60, 130};
const QColor kLogoConcrete{205, 210, 215};
const QColor kLogoDeck{255, 214, 60};

constexpr int kLogoSize = 36;
constexpr int kMargin = (kBannerHeight - kLogoSize) / 2;
constexpr int kLargestText = 22;
constexpr int kSmallestText = 8;

// A slab on two deck troughs inside a rounded square, drawn in 36 units.
void DrawLogo(QPainter& painter, QRectF box) {
  QPainterPath plate;
  plate.addRoundedRect(box, 5, 5);
  painter.fillPath(plate, kLogoPlate);

  const double s = box.width() / 36.0;
  const auto p = [&](double x, double y) { return box.topLeft() + QPointF(x * s, y * s); };
  QPolygonF underside;
  underside << p(4, 20) << p(8, 20) << p(10.5, 27) << p(14.5, 27) << p(17, 20) << p(19, 20)
            << p(21.5, 27) << p(25.5, 27) << p(28, 20) << p(32, 20);
  QPolygonF concrete = underside;
  concrete << p(32, 9) << p(4, 9);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kLogoConcrete);
  painter.drawPolygon(concrete);

  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kLogoDeck, 1.6 * s, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.drawPolyline(underside);
}

QFont FittingFont(const QString& text, double width, double height) {
  // A condensed face lets a long address stay large.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStretch(QFont::Condensed);
  font.setBold(true);
  font.setHintingPreference(QFont::PreferFullHinting);
  for (int size = kLargestText; size >= kSmallestText; --size) {
    font.setPixelSize(size);
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(text) <= width && metrics.height() <= height) return font;
  }
  return font;
}

}  // namespace

QImage DrawBannerPicture(const QString& address) {
  QImage image(kBannerWidth, kBannerHeight, QImage::Format_RGB32);
  image.fill(kGround);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);

  DrawLogo(painter, QRectF(kMargin, kMargin, kLogoSize, kLogoSize));

  const QRectF textBox(kLogoSize + 2 * kMargin, 0, kBannerWidth - kLogoSize - 3 * kMargin,
                       kBannerHeight);
  painter.setFont(FittingFont(address, textBox.width(), textBox.height()));
  painter.setPen(kInk);
  painter.drawText(textBox, Qt::AlignCenter, address);
  return image;
}
