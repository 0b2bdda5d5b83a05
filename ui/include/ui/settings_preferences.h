#pragma once
#include <QSettings>
#include <QString>
#include <memory>

#include "slab_form/preferences.h"

namespace slab::ui {

// The window's remembered choices in QSettings: the user's
// ~/.config/comb_slab/comb_slab.conf, or an INI file a test names.
class SettingsPreferences final : public slab::form::Preferences {
 public:
  SettingsPreferences();
  explicit SettingsPreferences(const QString& ini_file);

  std::optional<std::string> Load(std::string_view key) const override;
  void Store(std::string_view key, std::string_view text) override;

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace slab::ui
