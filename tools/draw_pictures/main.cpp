// Draws the window's pictures and the program icon into OUTDIR:
//   draw_pictures OUTDIR [BANNER_TEXT]
// The output is committed; the program only needs running again when a
// drawing changes.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>

#include "banner_picture.h"
#include "icon_picture.h"
#include "jpeg_writer.h"
#include "section_picture.h"

namespace {

constexpr int kJpegQuality = 92;

bool WriteJpeg(const QImage& image, const QString& path) {
  QFile file(path);
  const QByteArray bytes = EncodeJpeg(image, kJpegQuality);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool WriteAll(const QDir& out, const QString& address) {
  bool ok = WriteJpeg(DrawSectionPicture(), out.filePath("section.jpg"));
  ok = WriteJpeg(DrawBannerPicture(address), out.filePath("banner.jpg")) && ok;
  for (const int size : {16, 32, 48, 128, 256}) {
    const QString name = QStringLiteral("icon%1.png").arg(size);
    ok = DrawIconPicture(size).save(out.filePath(name), "PNG") && ok;
  }
  return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Text needs a font database, which needs a GUI application; no display is.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  const QStringList args = QGuiApplication::arguments();
  if (args.size() < 2 || args.size() > 3) {
    std::fprintf(stderr, "usage: draw_pictures OUTDIR [BANNER_TEXT]\n");
    return 2;
  }
  const QDir out(args.at(1));
  if (!out.exists() && !QDir().mkpath(out.path())) {
    std::fprintf(stderr, "draw_pictures: cannot create %s\n", qPrintable(out.path()));
    return 1;
  }
  const QString address = args.size() == 3 ? args.at(2) : QStringLiteral("www.example.com");
  if (!WriteAll(out, address)) {
    std::fprintf(stderr, "draw_pictures: could not write every picture to %s\n",
                 qPrintable(out.path()));
    return 1;
  }
  return 0;
}
