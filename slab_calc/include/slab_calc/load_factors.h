#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace slab::calc {

// The partial factors for unfavourable permanent and variable actions, in
// both stages: as the program was designed (GB 50009-2012) or as in force
// since 2022 (GB 55001-2021, the values GB 50068-2018 also sets).
enum class LoadFactors { kGb50009, kGb55001 };

struct LoadFactorSet {
  LoadFactors id;
  std::string_view key;        // "gb50009", as options and files name it
  std::string_view code;       // "GB 50009-2012"
  std::string_view code_title; // "《建筑结构荷载规范》"
  std::string_view permanent;  // "1.2", as the report writes it
  std::string_view variable;   // "1.4"
};

inline constexpr std::array<LoadFactorSet, 2> kLoadFactorSets = {{
    {LoadFactors::kGb50009, "gb50009", "GB 50009-2012", "《建筑结构荷载规范》", "1.2", "1.4"},
    {LoadFactors::kGb55001, "gb55001", "GB 55001-2021", "《工程结构通用规范》", "1.3", "1.5"},
}};

inline constexpr LoadFactors kDefaultLoadFactors = LoadFactors::kGb50009;

constexpr const LoadFactorSet& LoadFactorsOf(LoadFactors id) { return kLoadFactorSets[static_cast<std::size_t>(id)]; }

// The set a key names, in any letter case; nothing for an unknown key.
std::optional<LoadFactors> LoadFactorsNamed(std::string_view key);

// The set a text of a file or an option names, in any letter case. Throws
// SlabError naming the text and the two keys for anything else.
LoadFactors LoadFactorsFromText(std::string_view text);

// "gb50009 (1.2/1.4, GB 50009-2012) or gb55001 (1.3/1.5, GB 55001-2021)"
std::string LoadFactorsKeysText();

// "荷载分项系数 1.3/1.5 (GB 55001-2021)", as the windows' menus offer it.
std::string LoadFactorsChoiceText(LoadFactors id);

// The line that opens a report computed with other factors than the
// designed ones, so that a copied report names them; empty for the default.
std::string LoadFactorsReportLine(LoadFactors id);

}  // namespace slab::calc
