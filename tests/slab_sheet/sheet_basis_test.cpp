// The basis of the calculation: a grade is named only for a strength that
// is exactly its design value, and the items quote the inputs as typed.
#include <gtest/gtest.h>

#include <cmath>

#include "sheet_files.h"
#include "slab_sheet/material_grades.h"
#include "slab_sheet/sheet_basis.h"
#include "slab_sheet/sheet_drawings.h"

namespace slab::sheet {
namespace {

using slab::calc::Input;
using slab::testing::With;
using slab::testing::WorkedExampleTexts;

struct GradeCase {
  double strength;
  const char* grade;
};

TEST(MaterialGradeTest, EachDesignValueNamesItsGradeAndItsNeighboursNone) {
  const std::vector<GradeCase> concrete = {{9.6, "C20"},  {11.9, "C25"}, {14.3, "C30"}, {16.7, "C35"}, {19.1, "C40"},
                                           {21.1, "C45"}, {23.1, "C50"}, {25.3, "C55"}, {27.5, "C60"}};
  const std::vector<GradeCase> steel = {{215, "Q235"}, {305, "Q355"}, {345, "Q390"}, {375, "Q420"}, {410, "Q460"}};
  for (const auto& [cases, grade_of] :
       {std::pair{concrete, &ConcreteGrade}, std::pair{steel, &SteelGrade}}) {
    for (const GradeCase& c : cases) {
      EXPECT_EQ(grade_of(c.strength), std::optional<std::string_view>(c.grade)) << c.strength;
      EXPECT_EQ(grade_of(std::nextafter(c.strength, 0.0)), std::nullopt) << c.strength;
      EXPECT_EQ(grade_of(std::nextafter(c.strength, 1e9)), std::nullopt) << c.strength;
    }
  }
  // The two tables are apart: a steel strength names no concrete.
  EXPECT_EQ(ConcreteGrade(215), std::nullopt);
  EXPECT_EQ(SteelGrade(11.9), std::nullopt);
  EXPECT_EQ(SteelGrade(235), std::nullopt);  // Q235's yield strength, not its design value
}

// The whole basis of the worked example, as a reviewer reads it.
TEST(SheetBasisTest, WorkedExampleReadsInFull) {
  const Sheet s = MakeSheet(slab::testing::Request(With(WorkedExampleTexts(), {{Input::fc, " 11.9 "}})));
  const std::vector<std::string> expected = {
      "计算模型：单向板，按简支板计算，计算跨度 L = 2.4 m；荷载为满跨均布荷载；取一个波距宽度 B = 2B1 + 2B2 + B3 = 200 mm 计算。",
      "施工方法：施工阶段不设临时支撑，压型钢板单独承受其自重、湿混凝土重量和施工活荷载；使用阶段按组合楼板验算受弯承载力、"
      "应力和挠度。",
      "组合楼板总厚度 h = hc + hs = 80 + 75 = 155 mm（hc 为压型钢板顶面以上的混凝土厚度）。",
      "荷载分项系数：永久荷载 γG = 1.2，可变荷载 γQ = 1.4，按 GB 50009-2012《建筑结构荷载规范》取值，施工阶段与使用阶段相同。",
      "混凝土：抗压强度设计值 fc = 11.9 N/mm²（C25，GB 50010-2010《混凝土结构设计规范》），弹性模量 Ec = 28000 N/mm²。",
      "压型钢板：强度设计值 fa = 215 N/mm²（Q235，GB 50017-2017《钢结构设计标准》，厚度不大于 16 mm），厚度 TK = 1.2 mm。",
      "挠度限值：施工阶段 [v] = min(L/180, 20 mm)；使用阶段 [v] = L/360。",
  };
  EXPECT_EQ(s.basis, expected);
}

// A depth worked out from typed decimals prints as typed, not as the
// double's long expansion (80.1 + 75.2 is 155.29999999999998).
TEST(SheetBasisTest, TotalDepthPrintsAsAnEngineerWritesIt) {
  const Sheet s = MakeSheet(slab::testing::Request(With(WorkedExampleTexts(), {{Input::hc, "80.1"}, {Input::hs, "75.2"}})));
  EXPECT_EQ(s.sketch.h_text, "155.3");
  EXPECT_NE(s.basis[2].find("h = hc + hs = 80.1 + 75.2 = 155.3 mm"), std::string::npos) << s.basis[2];
}

// The 计算简图: the load spans the beam between its supports, and the
// dimension names the typed span.
TEST(SpanDiagramTest, LoadAndDimensionSpanTheSupports) {
  const Drawing d = SpanDiagramDrawing("2,4", kDrawingWidth, kDiagramHeight);
  EXPECT_EQ(d.width, kDrawingWidth);
  EXPECT_EQ(d.height, kDiagramHeight);
  const auto span = std::find_if(d.labels.begin(), d.labels.end(), [](const Label& l) { return l.text == "L = 2,4 m"; });
  ASSERT_NE(span, d.labels.end());
  // The beam: the thickest stroke, a horizontal line; the span label centred under it.
  const auto beam = std::max_element(d.paths.begin(), d.paths.end(), [](const Path& a, const Path& b) {
    return (a.stroke ? a.stroke->width : 0) < (b.stroke ? b.stroke->width : 0);
  });
  ASSERT_EQ(beam->points.size(), 2u);
  const double left = beam->points[0].x, right = beam->points[1].x, y = beam->points[0].y;
  EXPECT_EQ(beam->points[1].y, y);
  EXPECT_NEAR(span->at.x, (left + right) / 2, 1e-9);
  EXPECT_GT(span->at.y, y);
  // Arrowheads (filled, unstroked triangles) touch the beam from above, from end to end.
  std::vector<double> heads;
  for (const Path& p : d.paths) {
    if (p.fill && !p.stroke && p.points.size() == 3) heads.push_back(p.points[2].x);
  }
  ASSERT_GE(heads.size(), 5u);
  EXPECT_NEAR(*std::min_element(heads.begin(), heads.end()), left, 1e-9);
  EXPECT_NEAR(*std::max_element(heads.begin(), heads.end()), right, 1e-9);
  for (const Label& l : d.labels) {
    EXPECT_GE(l.at.y, 0);
    EXPECT_LE(l.at.y, d.height);
  }
}

}  // namespace
}  // namespace slab::sheet
