/*
 * Composes the statements of what the calculation rests on, as finished Chinese sentences.
 * BasisItems calls a helper for each item that depends on the inputs and adds two fixed sentences.
 * Entered values are quoted from the box texts without their outer spaces, while the derived B and
 * h come from the results and are formatted by NumberText with the user's decimal symbol.
 */
#include "slab_sheet/sheet_basis.h"

#include <optional>
#include <string_view>

#include "number_text.h"
#include "slab_calc/load_factors.h"
#include "slab_sheet/material_grades.h"

namespace slab::sheet {
namespace {

using slab::calc::Input;

constexpr const char* kConcreteCode = "GB 50010-2010《混凝土结构设计规范》";
constexpr const char* kSteelCode = "GB 50017-2017《钢结构设计标准》，厚度不大于 16 mm";

std::string Typed(const slab::calc::BoxTexts& texts, Input i) { return Trimmed(texts[slab::calc::Index(i)]); }

// "（C25，GB 50010-2010…）" after a strength that is a grade's design value;
// nothing after any other, which is then only the value entered.
std::string GradeNote(std::optional<std::string_view> grade, const char* code) {
  // The grade is looked up from the calculated input, not from the quoted text: an fc of 11.9 is
  // followed by C25 and the code's title in brackets, an fc of 12 by nothing.
  if (!grade) return "";
  return "（" + std::string(*grade) + "，" + code + "）";
}

std::string ModelItem(const slab::calc::SlabResults& r, const slab::calc::BoxTexts& texts,
                      const slab::calc::DecimalSeparator& sep) {
  return "计算模型：单向板，按简支板计算，计算跨度 L = " + Typed(texts, Input::L) +
         " m；荷载为满跨均布荷载；取一个波距宽度 B = 2B1 + 2B2 + B3 = " + NumberText(r.section.B, sep) +
         " mm 计算。";
}

std::string DepthItem(const slab::calc::SlabResults& r, const slab::calc::BoxTexts& texts,
                      const slab::calc::DecimalSeparator& sep) {
  return "组合楼板总厚度 h = hc + hs = " + Typed(texts, Input::hc) + " + " + Typed(texts, Input::hs) + " = " +
         NumberText(r.section.h, sep) + " mm（hc 为压型钢板顶面以上的混凝土厚度）。";
}

std::string FactorsItem(slab::calc::LoadFactors factors) {
  const slab::calc::LoadFactorSet& set = slab::calc::LoadFactorsOf(factors);
  return "荷载分项系数：永久荷载 γG = " + std::string(set.permanent) + "，可变荷载 γQ = " +
         std::string(set.variable) + "，按 " + std::string(set.code) + std::string(set.code_title) +
         "取值，施工阶段与使用阶段相同。";
}

std::string ConcreteItem(const slab::calc::SlabResults& r, const slab::calc::BoxTexts& texts) {
  return "混凝土：抗压强度设计值 fc = " + Typed(texts, Input::fc) + " N/mm²" +
         GradeNote(ConcreteGrade(r.input.fc), kConcreteCode) + "，弹性模量 Ec = " + Typed(texts, Input::Ec) +
         " N/mm²。";
}

std::string SteelItem(const slab::calc::SlabResults& r, const slab::calc::BoxTexts& texts) {
  return "压型钢板：强度设计值 fa = " + Typed(texts, Input::fa) + " N/mm²" +
         GradeNote(SteelGrade(r.input.fa), kSteelCode) + "，厚度 TK = " + Typed(texts, Input::TK) + " mm。";
}

}  // namespace

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  // Empty or all-space text has no character to keep, and substr would throw if given npos.
  if (first == std::string::npos) return "";
  // Only spaces are cut, not tabs. With two spaces, 3.0 and a space, the kept indices are 2 to 4,
  // which makes 4 - 2 + 1 = 3 characters.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The order here is the order on the sheet. The sentences on construction and on deflection limits
// read nothing from the results, so a change to those rules in the calculation must be repeated
// here by hand. The construction limit switches at L = 3.6 m, where 3600 / 180 = 20 mm.
std::vector<std::string> BasisItems(const slab::calc::SlabResults& r, const slab::calc::BoxTexts& texts,
                                    const slab::calc::DecimalSeparator& sep) {
  return {
      ModelItem(r, texts, sep),
      "施工方法：施工阶段不设临时支撑，压型钢板单独承受其自重、湿混凝土重量和施工活荷载；使用阶段按组合楼板验算受弯承载力、"
      "应力和挠度。",
      DepthItem(r, texts, sep),
      FactorsItem(r.input.factors),
      ConcreteItem(r, texts),
      SteelItem(r, texts),
      "挠度限值：施工阶段 [v] = min(L/180, 20 mm)；使用阶段 [v] = L/360。",
  };
}

}  // namespace slab::sheet
