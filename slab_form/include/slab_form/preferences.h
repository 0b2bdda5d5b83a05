#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "slab_calc/load_factors.h"
#include "slab_design/title_block.h"

namespace slab::form {

// What the window remembers for the user from one run to the next, as texts
// under keys. Each front end keeps them where its system keeps a user's
// settings (QSettings on Linux, the registry under HKCU\Software\comb_slab on
// Windows); what is kept, under which key and what a stored text means is
// decided here, below.
class Preferences {
 public:
  virtual ~Preferences() = default;
  // The text stored under `key`; nothing when there is none.
  virtual std::optional<std::string> Load(std::string_view key) const = 0;
  // Keeps `text` under `key`. A store the system refuses is not remembered
  // and the window goes on as chosen: nothing is thrown, except
  // std::bad_alloc.
  virtual void Store(std::string_view key, std::string_view text) = 0;
};

// The load factors are kept as their set's key ("gb55001") under this key;
// the title block's fields under their own keys (kTitleFields: "project" ...).
inline constexpr std::string_view kLoadFactorsKey = "load_factors";

// The remembered load factors. None remembered, or a text that names no set
// (written by a later version, or edited by hand), gives the default: the
// window then calculates as it did before the choice existed.
slab::calc::LoadFactors RememberedLoadFactors(const Preferences& preferences);
void RememberLoadFactors(Preferences& preferences, slab::calc::LoadFactors factors);

// The title block last used; a field never stored is empty.
slab::design::TitleBlock RememberedTitleBlock(const Preferences& preferences);
void RememberTitleBlock(Preferences& preferences, const slab::design::TitleBlock& title);

}  // namespace slab::form
