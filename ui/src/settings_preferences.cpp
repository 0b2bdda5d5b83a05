#include "ui/settings_preferences.h"

#include "ui/application_texts.h"

namespace slab::ui {
namespace {

QString Key(std::string_view key) { return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())); }

}  // namespace

// The program's own name, as on Windows (HKCU\Software\comb_slab), rather
// than the application name the taskbar shows, which is Chinese.
SettingsPreferences::SettingsPreferences()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QStringLiteral("comb_slab"), QStringLiteral("comb_slab"))) {}

SettingsPreferences::SettingsPreferences(const QString& ini_file)
    : settings_(std::make_unique<QSettings>(ini_file, QSettings::IniFormat)) {}

std::optional<std::string> SettingsPreferences::Load(std::string_view key) const {
  const QVariant value = settings_->value(Key(key));
  if (!value.isValid()) return std::nullopt;
  return value.toString().toStdString();
}

// QSettings writes the file later (at the latest when it is destroyed) and
// keeps a failure to itself: a value it cannot write is not remembered.
void SettingsPreferences::Store(std::string_view key, std::string_view text) {
  settings_->setValue(Key(key), Utf8(text));
}

}  // namespace slab::ui
