// The window with a large catalogue, offscreen: start-up to the shown window
// (two loads), and one Load click.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "slab_catalogue/deck_catalogue.h"
#include "ui/error_display.h"
#include "ui/settings_preferences.h"
#include "ui/slab_window.h"

namespace {

// Builds the text in memory and writes it in one call. The loop includes its upper bound, so
// models = 20000 gives 20001 lines, T0 to T20000; the lines differ only in number and model name.
void WriteCatalogue(const QString& path, int models) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the catalogue");
  QByteArray text;
  for (int i = 0; i <= models; ++i) {
    text += "T" + QByteArray::number(i) + ",YX75-200-600-" + QByteArray::number(i) +
            ",1.2,151.84,75,56,15,58\n";
  }
  file.write(text);
}

// Owns a temporary folder with a generated catalogue and makes it the process's current folder for
// its own lifetime.
class CatalogueDir {
 public:
  // The old folder is noted before setCurrent, since the destructor has to return to it.
  explicit CatalogueDir(int models) {
    old_ = QDir::currentPath();
    WriteCatalogue(dir_.filePath(QStringLiteral("SECTION.TXT")), models);
    QDir::setCurrent(dir_.path());
  }
  // The body runs before the members are destroyed, so the process has left the folder by the time
  // QTemporaryDir deletes it; some systems refuse to remove a current folder.
  ~CatalogueDir() { QDir::setCurrent(old_); }

 private:
  QTemporaryDir dir_;
  QString old_;
};

// Everything is built inside the loop, so each round starts with a new catalogue and window, and
// their destruction is timed too. The window is declared last and so goes first, before the
// objects it was given.
void BM_StartUpToShownWindow(benchmark::State& state) {
  CatalogueDir dir(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    slab::catalogue::DeckCatalogue catalogue;
    slab::calc::DecimalSeparator separator;
    slab::ui::SettingsPreferences preferences(QDir::current().filePath(QStringLiteral("comb_slab.ini")));
    slab::ui::SlabWindow form(catalogue, separator, preferences);
    form.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(form.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->count());
  }
}
BENCHMARK(BM_StartUpToShownWindow)->Arg(20000)->Unit(benchmark::kMillisecond);

// The window is built and shown before the loop; only the click and the events it leaves pending
// are timed.
void BM_LoadClick(benchmark::State& state) {
  CatalogueDir dir(static_cast<int>(state.range(0)));
  slab::catalogue::DeckCatalogue catalogue;
  slab::calc::DecimalSeparator separator;
  slab::ui::SettingsPreferences preferences(QDir::current().filePath(QStringLiteral("comb_slab.ini")));
  slab::ui::SlabWindow form(catalogue, separator, preferences);
  form.show();
  QApplication::processEvents();
  auto* load = form.findChild<QPushButton*>(QStringLiteral("Button2"));
  for (auto _ : state) {
    load->click();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_LoadClick)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Must come before QApplication, which picks its platform plugin when constructed. A platform
  // already set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // An error reported through this hook ends the run, so no timing comes from a load that failed.
  slab::ui::SetErrorBoxFunction([](const QString&, const QString& text) {
    std::fprintf(stderr, "error box during the benchmark: %s\n", qPrintable(text));
    std::abort();
  });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
