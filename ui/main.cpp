// comb_slab: the composite slab calculator's window.
#include <QApplication>
#include <QIcon>
#include <iostream>

#include "slab_catalogue/deck_catalogue.h"
#include "slab_os/regional_separator.h"
#include "ui/application_texts.h"
#include "ui/chinese_faces.h"
#include "ui/information_options.h"
#include "ui/own_folder_start.h"
#include "ui/settings_preferences.h"
#include "ui/slab_window.h"

int main(int argc, char** argv) {
  if (const auto status = slab::ui::AnswerInformationOptions(argc, argv, std::cout)) return *status;
  QApplication app(argc, argv);
  // The catalogue and the decimal symbol live for the whole run; the window
  // re-reads the symbol when the regional settings change.
  slab::calc::DecimalSeparator separator = slab::os::RegionalSeparator();
  slab::catalogue::DeckCatalogue catalogue;
  QApplication::setApplicationName(slab::ui::ApplicationTitle());
  // The dialogs and error boxes too, which take the application's font.
  QApplication::setFont(slab::ui::WithSimplifiedChineseFaces(QApplication::font()));
  QIcon icon;
  for (int size : {16, 32, 48}) icon.addFile(QStringLiteral(":/pictures/icon%1.png").arg(size), QSize(size, size));
  QApplication::setWindowIcon(icon);
  // Before the window reads its catalogue from the working folder. A folder
  // that cannot be used has been explained in a box; the window would only
  // repeat it as a missing catalogue.
  if (!slab::ui::EnterOwnFolderIfAsked(argc, argv)) return 1;

  slab::ui::SettingsPreferences preferences;
  slab::ui::SlabWindow form(catalogue, separator, preferences);  // runs FormCreate
  form.show();                                   // runs FormShow before the window is drawn
  return QApplication::exec();
}
