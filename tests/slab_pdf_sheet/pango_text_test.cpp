// Text is set at its face's own advances: a line at one size is the same
// line scaled at another. Rounding each glyph to a whole point, as Pango
// does by default, spread values in the monospaced face apart.
#include <gtest/gtest.h>

#include <string>

#include "pdf_context.h"
#include "slab_pdf_sheet/page_flow.h"
#include "slab_pdf_sheet/pango_text.h"

namespace slab::sheet {
namespace {

struct WidthCase {
  const char* name;
  const char* text;
  Face face;
};

const WidthCase kWidthCases[] = {
    {"MonospacedDigits", "28000", Face::Mono},
    {"MonospacedDecimal", "11.9", Face::Mono},
    {"ReportLine", "g1k=(0.145+2.684)*0.20=0.57 kN/m", Face::Mono},
    {"SansUnits", "kN/m2 mm", Face::Sans},
    {"SansFigures", "M = 2.78 kNm", Face::Sans},
};

void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }

class PangoTextTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(PangoTextTest, LineKeepsItsProportionsAtTheSheetsSizes) {
  const WidthCase& c = GetParam();
  const slab::testing::PdfContext cr;
  const double large = LayoutWidth(MakeLayout(cr.get(), c.text, c.face, 100).get());
  ASSERT_GT(large, 0);
  for (const double size : {7.5, 8.5, 9.5}) {
    const double width = LayoutWidth(MakeLayout(cr.get(), c.text, c.face, size).get());
    EXPECT_NEAR(width, large * size / 100, 0.02) << size << " pt";
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, PangoTextTest, ::testing::ValuesIn(kWidthCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace slab::sheet
