#include "slab_calc/load_factors.h"

#include "slab_calc/ascii_lower.h"
#include "slab_calc/slab_error.h"

namespace slab::calc {

std::optional<LoadFactors> LoadFactorsNamed(std::string_view key) {
  const std::string lower = AsciiLower(key);
  for (const LoadFactorSet& set : kLoadFactorSets) {
    if (set.key == lower) return set.id;
  }
  return std::nullopt;
}

LoadFactors LoadFactorsFromText(std::string_view text) {
  if (const auto id = LoadFactorsNamed(text)) return *id;
  throw SlabError("load_factors \"" + std::string(text) + "\" is unknown; use " + LoadFactorsKeysText() + ".");
}

std::string LoadFactorsKeysText() {
  std::string text;
  for (const LoadFactorSet& set : kLoadFactorSets) {
    if (!text.empty()) text += " or ";
    text += std::string(set.key) + " (" + std::string(set.permanent) + "/" + std::string(set.variable) + ", " +
            std::string(set.code) + ")";
  }
  return text;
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
