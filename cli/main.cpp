// slabcalc: the calculation of the window, from the command line.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/batch_command.h"
#include "cli/catalogue_choice.h"
#include "cli/model_option.h"
#include "cli/models_command.h"
#include "cli/report_command.h"
#include "cli/sheet_command.h"
#include "cli/span_command.h"
#include "cli/span_table_command.h"
#include "cli/standard_output.h"
#include "slab_calc/arithmetic.h"
#include "slab_calc/slab_error.h"
#include "slab_sheet/program_identity.h"
#include "slab_os/program_text.h"

namespace {

// "--hc=" is an empty box. The option parser reads an empty value after "="
// as a missing one, but takes an empty argument as a value; so the one is
// passed on as the other.
std::vector<std::string> WithEmptyValuesSplit(const std::vector<std::string>& given) {
  std::vector<std::string> args;
  for (std::size_t i = 0; i < given.size(); ++i) {
    std::string arg = given[i];
    if (i > 0 && arg.size() > 3 && arg.rfind("--", 0) == 0 && arg.back() == '=' &&
        arg.find('=') == arg.size() - 1) {
      arg.pop_back();
      args.push_back(arg);
      args.emplace_back();
    } else {
      args.push_back(arg);
    }
  }
  return args;
}

int RunCommand(int argc, char** argv) {
  CLI::App app{"Composite slab on profiled steel deck: calculation report (压型钢板组合楼板计算)", "slabcalc"};
  // An argument starting with "/" is a path, as on Linux, not an option
  // (the option parser's default on Windows).
  app.allow_windows_style_options(false);
  app.require_subcommand(1);
  app.footer(slab::cli::CatalogueOrderHelp());
  // What a report of a fault needs to name: the version, the commit and the
  // arithmetic every digit depends on.
  app.set_version_flag("--version", "slabcalc " + slab::sheet::ProgramVersion() + " (commit " SLAB_SOURCE_COMMIT
                                        ")\n" + std::string(slab::calc::ExtendedArithmetic()));
  slab::cli::SlabOptions report_options;
  slab::cli::ModelOption model_option;
  CLI::App* report = app.add_subcommand("report", "print the calculation report of one slab");
  slab::cli::AddSlabOptions(*report, report_options);
  slab::cli::AddModelOptions(*report, model_option);
  slab::cli::ModelsOptions models_options;
  CLI::App* models = app.add_subcommand("models", "list the deck models of the catalogue with their box texts");
  slab::cli::AddModelsOptions(*models, models_options);
  slab::cli::SpanOptions span_options;
  CLI::App* span = app.add_subcommand(
      "span", "the longest span, to 0.01 m up to 30 m, at which the calculation runs and no verdict fails");
  slab::cli::AddSpanOptions(*span, span_options);
  slab::cli::SpanTableOptions span_table_options;
  CLI::App* span_table = app.add_subcommand(
      "span-table", "the longest span, as `span` finds it, of every listed catalogue model at each value of one input");
  slab::cli::AddSpanTableOptions(*span_table, span_table_options);
  slab::cli::BatchOptions batch_options;
  CLI::App* batch = app.add_subcommand("batch", "check one slab per row of a CSV file; results as CSV");
  slab::cli::AddBatchOptions(*batch, batch_options);
  slab::cli::SheetOptions sheet_options;
  CLI::App* sheet = app.add_subcommand("sheet", "write the calculation sheet (计算书) of one slab as HTML or PDF");
  slab::cli::AddSheetOptions(*sheet, sheet_options);
  try {
    std::vector<std::string> args = WithEmptyValuesSplit(slab::os::ProgramArguments(argc, argv));
    std::vector<char*> pointers;
    for (std::string& a : args) pointers.push_back(a.data());
    app.parse(static_cast<int>(pointers.size()), pointers.data());
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  try {
    if (report->parsed()) {
      const int status = slab::cli::ApplyModelOption(*report, model_option, report_options.decimal_separator,
                                                   report_options.texts, std::cerr);
      if (status != 0) return status;
      return slab::cli::RunReport(report_options, std::cout);
    }
    if (sheet->parsed()) return slab::cli::RunSheet(*sheet, sheet_options, std::cout, isatty(1) != 0, std::cerr);
    if (models->parsed()) return slab::cli::RunModels(models_options, std::cout, std::cerr);
    if (span->parsed()) return slab::cli::RunSpan(*span, span_options, std::cout, std::cerr);
    if (span_table->parsed()) return slab::cli::RunSpanTable(*span_table, span_table_options, std::cout, std::cerr);
    if (batch->parsed()) return slab::cli::RunBatch(batch_options, std::cout, std::cerr);
  } catch (const slab::calc::SlabError& e) {
    // What the window's error box would say, after what was written before.
    std::cout.flush();
    std::cerr << slab::calc::ErrorBoxText(e.message()) << '\n';
    return 1;
  } catch (const std::invalid_argument& e) {
    std::cerr << "slabcalc: " << e.what() << '\n';
    return 2;
  } catch (const std::logic_error& e) {
    std::cerr << "slabcalc: internal error: " << e.what() << '\n';
    return 1;
  }
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  slab::os::PrepareStandardStreams();
  int status = 1;
  bool out_of_memory = false;
  try {
    status = RunCommand(argc, argv);
  } catch (const std::bad_alloc&) {
    // Whatever was being built is gone with the unwinding; only the message
    // is left to write, and it has to be the last line.
    out_of_memory = true;
  }
  status = slab::cli::FinishStandardOutput(status, std::cerr);
  if (out_of_memory) {
    std::cerr << "Out of memory.\n";  // the window's text for it
    return 1;
  }
  return status;
}
