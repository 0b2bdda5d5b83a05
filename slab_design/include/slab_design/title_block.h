#pragma once
#include <array>
#include <string>
#include <string_view>

namespace slab::design {

// What a design institute's sheet names besides the calculation: the
// project, the member, and who calculated, checked and approved it. Any
// field may be empty; the sheet then leaves a line to write on.
struct TitleBlock {
  std::string project;         // 工程名称
  std::string project_number;  // 工程编号
  std::string slab;            // 楼板编号/部位
  std::string calculated_by;   // 计算
  std::string checked_by;      // 校对
  std::string approved_by;     // 审核
  bool operator==(const TitleBlock&) const = default;
};

// One field: its Chinese label and the key that options, saved inputs and
// settings use for it.
struct TitleField {
  std::string TitleBlock::*member;
  std::string_view key;    // "project_number": a column and a setting; options write "-" for "_"
  std::string_view label;  // "工程编号"
};

inline constexpr std::array<TitleField, 6> kTitleFields = {{
    {&TitleBlock::project, "project", "工程名称"},
    {&TitleBlock::project_number, "project_number", "工程编号"},
    {&TitleBlock::slab, "slab", "楼板编号/部位"},
    {&TitleBlock::calculated_by, "calculated_by", "计算"},
    {&TitleBlock::checked_by, "checked_by", "校对"},
    {&TitleBlock::approved_by, "approved_by", "审核"},
}};

}  // namespace slab::design
