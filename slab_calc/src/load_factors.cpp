#include "slab_calc/load_factors.h"

#include "slab_calc/ascii_lower.h"

namespace slab::calc {

std::optional<LoadFactors> LoadFactorsNamed(std::string_view key) {
  const std::string lower = AsciiLower(key);
  for (const LoadFactorSet& set : kLoadFactorSets) {
    if (set.key == lower) return set.id;
  }
  return std::nullopt;
}

std::string LoadFactorsChoiceText(LoadFactors id) {
  const LoadFactorSet& set = LoadFactorsOf(id);
  return "荷载分项系数 " + std::string(set.permanent) + "/" + std::string(set.variable) + " (" + std::string(set.code) +
         ")";
}

std::string LoadFactorsReportLine(LoadFactors id) {
  if (id == kDefaultLoadFactors) return "";
  const LoadFactorSet& set = LoadFactorsOf(id);
  return "荷载分项系数按 " + std::string(set.code) + ": γG=" + std::string(set.permanent) +
         ", γQ=" + std::string(set.variable);
}

}  // namespace slab::calc
