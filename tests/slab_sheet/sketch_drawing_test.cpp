// The sketch's dimensions must stand where they measure: a label moved to
// another part of the section would misstate the deck an engineer checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "slab_sheet/sheet_drawings.h"

namespace slab::sheet {
namespace {

// A profile whose parts all differ, so that no two labels could be mixed up
// and still measure the same.
SectionSketch Profile() {
  SectionSketch s{30, 20, 100, 60, 90, 1.2, "30", "20", "100", "60", "90", "1.2", "150"};
  return s;
}

std::vector<Label> LabelsStartingWith(const Drawing& d, const std::string& prefix) {
  std::vector<Label> found;
  for (const Label& l : d.labels) {
    if (l.text.rfind(prefix, 0) == 0) found.push_back(l);
  }
  std::sort(found.begin(), found.end(), [](const Label& a, const Label& b) { return a.at.x < b.at.x; });
  return found;
}

// The one label that starts with the prefix; a test fails without it.
Label OnlyLabel(const Drawing& d, const std::string& prefix) {
  const auto found = LabelsStartingWith(d, prefix);
  EXPECT_EQ(found.size(), 1u) << prefix;
  return found.empty() ? Label{} : found.front();
}

TEST(SketchDrawingTest, WidthLabelsStandMidwayOverThePartsTheyMeasure) {
  const SectionSketch s = Profile();
  const Drawing d = SketchDrawing(s, kDrawingWidth, kSketchHeight);
  const auto b1 = LabelsStartingWith(d, "B1="), b2 = LabelsStartingWith(d, "B2=");
  const Label b3 = OnlyLabel(d, "B3=");
  ASSERT_EQ(b1.size(), 2u);
  ASSERT_EQ(b2.size(), 2u);
  EXPECT_EQ(b1[0].text, "B1=30");
  EXPECT_EQ(b2[0].text, "B2=20");
  EXPECT_EQ(b3.text, "B3=100");
  // Across one pitch: top flange, web, bottom flange, web, top flange. Each
  // label stands at the middle of its part, so the gaps between labels are
  // half-sums of the parts, in one scale.
  const double centres[] = {s.B1 / 2, s.B1 + s.B2 / 2, s.B1 + s.B2 + s.B3 / 2, s.B1 + 1.5 * s.B2 + s.B3,
                            2 * s.B2 + 1.5 * s.B1 + s.B3};
  const double xs[] = {b1[0].at.x, b2[0].at.x, b3.at.x, b2[1].at.x, b1[1].at.x};
  const double scale = (xs[4] - xs[0]) / (centres[4] - centres[0]);
  ASSERT_GT(scale, 0);
  for (int i = 1; i < 4; ++i) EXPECT_NEAR(xs[i] - xs[0], (centres[i] - centres[0]) * scale, 1e-9) << i;
}

TEST(SketchDrawingTest, DepthLabelsStandBesideTheLayersTheyMeasure) {
  const SectionSketch s = Profile();
  const Drawing d = SketchDrawing(s, kDrawingWidth, kSketchHeight);
  const Label hs = OnlyLabel(d, "hs="), hc = OnlyLabel(d, "hc="), tk = OnlyLabel(d, "TK="), b3 = OnlyLabel(d, "B3=");
  EXPECT_EQ(hs.text, "hs=60");
  EXPECT_EQ(hc.text, "hc=90");
  // y grows downwards: the concrete above the deck, its depth in proportion.
  EXPECT_LT(hc.at.y, hs.at.y);
  const double scale = (b3.at.x - LabelsStartingWith(d, "B1=")[0].at.x) / (s.B1 / 2 + s.B2 + s.B3 / 2);
  EXPECT_NEAR(hs.at.y - hc.at.y, (s.hs + s.hc) / 2 * scale, 1e-9);
  // The sheet thickness is named on the bottom flange, over the B3 label.
  EXPECT_NEAR(tk.at.x, b3.at.x, 1e-9);
  EXPECT_GT(tk.at.y, hs.at.y);
  // The total depth stands outside both layers, midway over the whole.
  const Label h = OnlyLabel(d, "h=");
  EXPECT_EQ(h.text, "h=150");
  EXPECT_GT(h.at.x, hs.at.x);
  EXPECT_NEAR(h.at.y, (hs.at.y + hc.at.y) / 2 + (hs.at.y - hc.at.y) * (s.hs - s.hc) / (2 * (s.hs + s.hc)), 1e-9);
}

}  // namespace
}  // namespace slab::sheet
