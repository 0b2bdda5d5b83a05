// The checks' names and keys are published (batch columns, JSON, the
// sheet's summary and legend): this table is written out by hand so that a
// slip in the checks' own table cannot pass unseen.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "slab_design/checks.h"

namespace slab::design {
namespace {

struct Names {
  Check check;
  std::string_view key, zh, en;
};

constexpr Names kPublished[] = {
    {Check::ConstructionTopFibre, "construction_top_fibre", "施工阶段压型钢板顶面强度",
     "construction-stage strength at the deck top"},
    {Check::ConstructionBottomFibre, "construction_bottom_fibre", "施工阶段压型钢板底面强度",
     "construction-stage strength at the deck bottom"},
    {Check::ConstructionDeflection, "construction_deflection", "施工阶段挠度", "construction-stage deflection"},
    {Check::Capacity, "use_capacity", "使用阶段受弯承载力", "use-stage flexural capacity"},
    {Check::ConcreteStress, "use_concrete_stress", "使用阶段混凝土顶面应力", "use-stage stress at the concrete top"},
    {Check::DeckStress, "use_deck_stress", "使用阶段压型钢板应力", "use-stage stress in the deck"},
    {Check::UseDeflection, "use_deflection", "使用阶段挠度", "use-stage deflection"},
};

TEST(ChecksTest, NamesAndKeysAreThePublishedOnesInReportOrder) {
  ASSERT_EQ(std::size(kPublished), kCheckCount);
  for (std::size_t i = 0; i < kCheckCount; ++i) {
    const Names& n = kPublished[i];
    SCOPED_TRACE(n.key);
    EXPECT_EQ(kChecks[i], n.check);
    EXPECT_EQ(CheckKey(n.check), n.key);
    EXPECT_EQ(CheckNameZh(n.check), n.zh);
    EXPECT_EQ(CheckNameEn(n.check), n.en);
  }
}

TEST(ChecksTest, EveryCheckHasAColourOfItsOwnOnTheChart) {
  std::set<std::tuple<int, int, int>> colours;
  for (const CheckInfo& c : kCheckTable) colours.insert({c.colour.r, c.colour.g, c.colour.b});
  EXPECT_EQ(colours.size(), kCheckCount);
}

}  // namespace
}  // namespace slab::design
