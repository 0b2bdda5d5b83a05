#pragma once
#include <CLI/CLI.hpp>
#include <iosfwd>
#include <string>

#include "cli/model_option.h"
#include "cli/report_command.h"
#include "slab_design/title_block.h"

namespace slab::cli {

enum class SheetFormat { Html, Pdf };

// sheet [report options] [--model=NAME [--catalogue=FILE]] [title options] --format=html|pdf [--output=FILE]
struct SheetOptions {
  SlabOptions slab;
  ModelOption model;
  slab::design::TitleBlock title;  // --project=..., --project-number=..., ...
  SheetFormat format = SheetFormat::Html;
  std::string output;  // empty: standard output
};

void AddSheetOptions(CLI::App& command, SheetOptions& options);

// Makes the sheet and writes it; the exit status is report's (0, 1 when the
// slab cannot be calculated, the catalogue does not load or the file cannot
// be written, 2 for a usage error). `out_is_terminal` tells whether `out`
// is one, where a PDF is not written.
int RunSheet(const CLI::App& command, SheetOptions& options, std::ostream& out, bool out_is_terminal,
             std::ostream& err);

}  // namespace slab::cli
