// The window's pictures decode through our libjpeg wrapper, and damaged JPEG
// data of every kind yields a null image instead of ending the program.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <string>

#include "ui/jpeg_image.h"

namespace {

QByteArray ResourceBytes(const char* path) {
  QFile file(QString::fromLatin1(path));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
  return file.readAll();
}

bool IsBlack(QRgb c) { return qRed(c) < 24 && qGreen(c) < 24 && qBlue(c) < 24; }
bool IsLightYellow(QRgb c) {
  return qRed(c) > 230 && qGreen(c) > 230 && qBlue(c) + 30 < qGreen(c);
}
bool IsRed(QRgb c) { return qRed(c) > 180 && qGreen(c) < 110 && qBlue(c) < 110; }

// The most frequent colour after folding each channel into 16 levels, which
// absorbs JPEG's small deviations.
QRgb DominantColour(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) & 0xfff0f0f0u];
  const auto most = std::max_element(counts.begin(), counts.end(),
                                     [](auto& a, auto& b) { return a.second < b.second; });
  return most->first | 0xff080808u;
}

double ShareOf(const QImage& image, const std::function<bool(QRgb)>& test) {
  int hits = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) hits += test(image.pixel(x, y)) ? 1 : 0;
  return double(hits) / (double(image.width()) * image.height());
}

// RGB32 promises an opaque 0xff in the top byte of every pixel in memory;
// painting code relies on it without checking.
bool EveryPixelOpaqueInMemory(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if ((row[x] >> 24) != 0xffu) return false;
  }
  return true;
}

struct PictureCase {
  const char* path;
  QSize size;
  std::function<void(const QImage&)> checkLooks;
};
void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.path; }

void CheckSectionLooks(const QImage& image) {
  EXPECT_TRUE(IsBlack(DominantColour(image))) << "a CAD drawing is on a black ground";
  EXPECT_GT(ShareOf(image, [](QRgb c) { return !IsBlack(c); }), 0.03) << "lines and text";
  // Red centroid lines also catch swapped red and blue channels.
  EXPECT_GT(ShareOf(image, IsRed), 0.002);
}

void CheckBannerLooks(const QImage& image) {
  const QRgb ground = DominantColour(image);
  EXPECT_TRUE(IsLightYellow(ground)) << std::hex << ground;
}

class EmbeddedPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(EmbeddedPicture, DecodesAtItsSizeWithTheExpectedColours) {
  const PictureCase& c = GetParam();
  const QImage image = LoadPicture(QString::fromLatin1(c.path));
  ASSERT_FALSE(image.isNull()) << c.path;
  EXPECT_EQ(image.size(), c.size);
  EXPECT_EQ(image.format(), QImage::Format_RGB32);
  EXPECT_TRUE(EveryPixelOpaqueInMemory(image));
  c.checkLooks(image);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, EmbeddedPicture,
    ::testing::Values(PictureCase{":/pictures/section.jpg", {488, 160}, CheckSectionLooks},
                    PictureCase{":/pictures/banner.jpg", {183, 46}, CheckBannerLooks}),
    [](const auto& info) { return info.index == 0 ? "Section" : "Banner"; });

TEST(EmbeddedPicture, MissingResourceGivesNullImage) {
  EXPECT_TRUE(LoadPicture(QStringLiteral(":/pictures/no_such_picture.jpg")).isNull());
}

// The icons go to the window and the desktop through Qt's own PNG support.
TEST(EmbeddedIcon, EachSizeIsSquareWithTransparency) {
  for (const int size : {16, 32, 48}) {
    SCOPED_TRACE(size);
    const QImage icon(QStringLiteral(":/pictures/icon%1.png").arg(size));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_TRUE(icon.hasAlphaChannel());
  }
}

// Walks the marker segments to the frame header, where width, height and
// sample precision are stored, and returns the offset of its precision byte.
qsizetype FrameHeaderOffset(const QByteArray& jpeg) {
  qsizetype at = 2;  // past the start-of-image marker
  while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xff) {
    const uchar marker = uchar(jpeg[at + 1]);
    if (marker >= 0xc0 && marker <= 0xc2) return at + 4;
    at += 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
  }
  ADD_FAILURE() << "no frame header found";
  return -1;
}

QByteArray Section() { return ResourceBytes(":/pictures/section.jpg"); }

// Replaces the bytes of the section picture starting `from` bytes after the
// frame header's precision byte.
QByteArray PatchedFrame(int from, QByteArray replacement) {
  QByteArray jpeg = Section();
  const qsizetype at = FrameHeaderOffset(jpeg);
  if (at < 0) return {};
  return jpeg.replace(at + from, replacement.size(), replacement);
}

QByteArray RandomBytes(qsizetype count) {
  std::mt19937 random(20240611);
  QByteArray bytes(count, '\0');
  for (char& b : bytes) b = static_cast<char>(random() & 0xff);
  return bytes;
}

struct DamageCase {
  const char* name;
  std::function<QByteArray()> bytes;
};
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class DamagedJpeg : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedJpeg, GivesNullImage) {
  EXPECT_TRUE(DecodeJpeg(GetParam().bytes()).isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedJpeg,
    ::testing::Values(
        DamageCase{"Empty", [] { return QByteArray(); }},
        DamageCase{"RandomBytes", [] { return RandomBytes(4096); }},
        DamageCase{"RandomAfterStartMarker",
                   [] { return QByteArray("\xff\xd8", 2) + RandomBytes(4096); }},
        DamageCase{"FirstHalf", [] { return Section().left(Section().size() / 2); }},
        DamageCase{"CutInsideHeader", [] { return Section().left(120); }},
        DamageCase{"StartMarkerDestroyed", [] { return Section().replace(0, 2, QByteArray(2, '\0')); }},
        DamageCase{"BadSamplePrecision", [] { return PatchedFrame(0, QByteArray(1, '\x07')); }},
        DamageCase{"ZeroHeight", [] { return PatchedFrame(1, QByteArray(2, '\0')); }},
        DamageCase{"NoComponents", [] { return PatchedFrame(5, QByteArray(1, '\0')); }},
        DamageCase{"ClaimsHugeFrame", [] { return PatchedFrame(1, QByteArray("\xfd\xe8\xfd\xe8", 4)); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedJpeg, IntactCopyOfTheSameBytesDecodes) {
  // Guards the damage cases: they start from data that is itself good.
  EXPECT_FALSE(DecodeJpeg(Section()).isNull());
}

}  // namespace
