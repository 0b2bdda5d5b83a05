// A block kept together lands whole on one page when it can: the flow is
// read back from where it places each row, not from the drawn page.
#include <gtest/gtest.h>

#include <vector>

#include "pdf_context.h"
#include "slab_pdf_sheet/page_flow.h"

namespace slab::sheet {
namespace {

struct Placed {
  int page;
  double y;
};

struct KeepCase {
  const char* name;
  double used;          // points of the first page already filled
  int rows;             // rows of the block, each 20 points
  int first_page;       // where its first row lands
  double first_y;       // and at what height
};

constexpr double kRow = 20;
constexpr double kSpace = kTextBottom - kMarginTop;

const KeepCase kKeepCases[] = {
    {"FitsBelow", 100, 5, 1, kMarginTop + 100},
    {"MovesWholeToTheNextPage", kSpace - 90, 5, 2, kMarginTop},
    {"ExactlyFills", kSpace - 5 * kRow, 5, 1, kTextBottom - 5 * kRow},
    {"TallerThanAPageFlowsOnFromHere", 100, 50, 1, kMarginTop + 100},
};

void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.name; }

class KeepTogetherTest : public ::testing::TestWithParam<KeepCase> {};

TEST_P(KeepTogetherTest, BlockStaysOnOnePageWhenItFitsOne) {
  const KeepCase& c = GetParam();
  const slab::testing::PdfContext cr;
  std::vector<int> ended;
  PageFlow flow(cr.get(), true, [&ended](cairo_t*, int page) { ended.push_back(page); });
  flow.Advance(flow.Reserve(c.used) - kMarginTop + c.used);

  std::vector<Placed> placed;
  int layouts = 0;
  KeepTogether(flow, [&](PageFlow& f) {
    ++layouts;
    for (int i = 0; i < c.rows; ++i) {
      const double y = f.Reserve(kRow);
      if (f.drawing()) placed.push_back({f.page(), y});
      f.Advance(kRow);
    }
  });
  flow.Finish();

  EXPECT_EQ(layouts, 2) << "measured once, then laid out";
  ASSERT_EQ(placed.size(), static_cast<std::size_t>(c.rows));
  EXPECT_EQ(placed.front().page, c.first_page);
  EXPECT_DOUBLE_EQ(placed.front().y, c.first_y);
  if (c.rows * kRow <= kSpace) {
    EXPECT_EQ(placed.back().page, placed.front().page) << "the block was split";
  }
  for (std::size_t i = 1; i < placed.size(); ++i) {
    if (placed[i].page == placed[i - 1].page) {
      EXPECT_DOUBLE_EQ(placed[i].y, placed[i - 1].y + kRow);
    }
  }
  EXPECT_EQ(ended.size(), static_cast<std::size_t>(flow.page()));
}

INSTANTIATE_TEST_SUITE_P(Cases, KeepTogetherTest, ::testing::ValuesIn(kKeepCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace slab::sheet
