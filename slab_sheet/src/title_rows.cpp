/*
 * Composes the title block of a sheet as rows of label and value cells, and a one-line footer
 * title from two of the same fields. Both take their cells from Field, so an empty value shows the
 * signing line in either place.
 */
#include "slab_sheet/title_rows.h"

#include "slab_calc/load_factors.h"
#include "slab_sheet/sheet_texts.h"
#include "slab_sheet/shown_text.h"

namespace slab::sheet {
namespace {

using slab::design::TitleBlock;

std::string OrSignLine(const std::string& value) { return value.empty() ? kSignLine : value; }

// Finds the label by comparing member pointers with the table of title fields, then reads the
// value through the same pointer, so label and value cannot come from different fields. A member
// absent from the table gives an empty cell.
TitleCell Field(const Sheet& s, std::string TitleBlock::*member) {
  for (const slab::design::TitleField& f : slab::design::kTitleFields) {
    if (f.member == member) return {std::string(f.label), OrSignLine(s.title.*member)};
  }
  return {};
}

TitleCell Date(const std::string& date) { return {"日期", OrSignLine(date)}; }

std::string FactorsText(slab::calc::LoadFactors factors) {
  const slab::calc::LoadFactorSet& set = slab::calc::LoadFactorsOf(factors);
  // The shape is permanent/variable, then the code's name in full-width brackets.
  return std::string(set.permanent) + "/" + std::string(set.variable) + "（" + std::string(set.code) + "）";
}

}  // namespace

std::vector<TitleRow> TitleRows(const Sheet& s) {
  return {
      {Field(s, &TitleBlock::project)},
      {Field(s, &TitleBlock::project_number), Field(s, &TitleBlock::slab)},
      {{"压型钢板型号", ModelName(s)}, {"γG/γQ", FactorsText(s.factors)}},
      {Field(s, &TitleBlock::calculated_by), Date(s.date)},
      {Field(s, &TitleBlock::checked_by), Date("")},
      {Field(s, &TitleBlock::approved_by), Date("")},
  };
}

std::string FooterTitle(const Sheet& s) {
  const TitleCell project = Field(s, &TitleBlock::project);
  const TitleCell slab = Field(s, &TitleBlock::slab);
  // One line of text in either writer: a right-to-left name is isolated by
  // characters, as no markup can be.
  return project.label + "：" + Isolated(project.value) + "　" + slab.label + "：" + Isolated(slab.value);
}

}  // namespace slab::sheet
