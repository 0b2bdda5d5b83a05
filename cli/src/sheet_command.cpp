/*
 * Declares the options of the calculation sheet and writes one sheet as HTML or PDF. RunSheet
 * first turns away an output that is the catalogue itself, then fills the box texts from the
 * model, rejects a PDF it cannot deliver, builds the sheet in memory and writes it last. That
 * order keeps a refused or failed run from touching the output. Failures leave either as a
 * returned status, with the message written here or by a helper, or as an exception for the
 * caller.
 */
#include "cli/sheet_command.h"

#include <map>
#include <stdexcept>
#include <string_view>
#include <ostream>

#include "slab_sheet/html_sheet.h"
#include "slab_sheet/program_identity.h"
#include "slab_sheet/sheet_date.h"
#include "regional_separator.h"
#include "cli/catalogue_choice.h"
#ifdef SLAB_HAS_PDF_SHEET
#include "slab_pdf_sheet/pdf_sheet.h"
#endif
#include "slab_calc/slab_error.h"
#include "slab_os/file_replace.h"

namespace slab::cli {
namespace {

// Without PDF support this gives HTML for either format, so RunSheet has to refuse Pdf before
// calling it.
std::string SheetBytes(const slab::sheet::Sheet& s, [[maybe_unused]] SheetFormat format) {
#ifdef SLAB_HAS_PDF_SHEET
  if (format == SheetFormat::Pdf) return slab::sheet::WritePdf(s);
#endif
  return slab::sheet::WriteHtml(s);
}

// "--project-number" for the field saved inputs call "project_number".
std::string TitleOptionName(std::string_view key) {
  std::string name = "--";
  for (const char c : key) name += c == '_' ? '-' : c;
  return name;
}

// Each option writes through a member pointer into `title`, which must outlive parsing. Comparing
// the same pointers picks out the project and slab fields, whose help also mentions the footer.
void AddTitleOptions(CLI::App& command, slab::design::TitleBlock& title) {
  for (const slab::design::TitleField& field : slab::design::kTitleFields) {
    command
        .add_option(TitleOptionName(field.key), title.*field.member,
                    std::string(field.label) + " in the title block" +
                        (field.member == &slab::design::TitleBlock::project || field.member == &slab::design::TitleBlock::slab
                             ? " and every page's footer"
                             : "") +
                        "; left out, a line to write on")
        ->group("Title block");
  }
}

}  // namespace

void AddSheetOptions(CLI::App& command, SheetOptions& options) {
  command.footer(
      "The calculation sheet (计算书): title, the inputs as typed, a sketch of the section, the verdict summary, "
      "the ratio of every check against the span and the complete report, under a title block (project, "
      "slab, who calculated, checked and approved it; the calculation dated with the sheet) and the basis of the "
      "calculation. Its date is that of "
      "SOURCE_DATE_EPOCH when set, so two runs give the same bytes.\n"
      "Exit status: 0; 1 when the slab cannot be calculated (the error box's text on standard error, no sheet), "
      "the catalogue does not load or the file cannot be written (then no file is left); 2 for a usage error.");
  // Slab and model options go on the same command because ApplyModelOption asks that command which
  // boxes were given.
  AddSlabOptions(command, options.slab);
  AddModelOptions(command, options.model);
  AddTitleOptions(command, options.title);
  const std::map<std::string, SheetFormat> formats = {{"html", SheetFormat::Html}, {"pdf", SheetFormat::Pdf}};
  // The transformer swaps the typed name for its enum value in any letter case, so PDF and pdf are
  // the same; a name outside the map is a usage error.
  command.add_option("--format", options.format, "html or pdf")
      ->required()
      ->transform(CLI::CheckedTransformer(formats, CLI::ignore_case));
  command.add_option("--output", options.output,
                     "the file to write; without it the sheet goes to standard output, a PDF only when that is "
                     "not a terminal");
}

int RunSheet(const CLI::App& command, SheetOptions& options, std::ostream& out, bool out_is_terminal,
             std::ostream& err) {
  // The sheet must not take the place of the catalogue it is made from.
  if (!options.model.model.empty() && !options.output.empty() &&
      slab::os::SameFile(options.output, ChooseCatalogue(options.model.catalogue).file)) {
    // Reached before the catalogue is loaded or a byte is written. The test is skipped without
    // --model, since no catalogue is read then. The note from this ChooseCatalogue call is
    // dropped; ApplyModelOption chooses again and prints it, so the user sees it once.
    throw std::invalid_argument("--output=" + options.output + " is the catalogue; choose another output");
  }
  std::string model;  // none when an option retyped the model's section
  // Changes options.slab.texts in place, so it has to come before the request takes the texts. It
  // also sets `model`, which stays empty when no model was asked for.
  const int status =
      ApplyModelOption(command, options.model, options.slab.decimal_separator, options.slab.texts, err, &model);
  // The reason is already on `err`; the status is 1 for a catalogue that does not load and 2 for
  // an unknown model.
  if (status != 0) return status;
#ifndef SLAB_HAS_PDF_SHEET
  if (options.format == SheetFormat::Pdf) {
    err << "slabcalc: this build writes no PDF; write --format=html and print it from a browser\n";
    return 2;
  }
#endif
  // All three conditions are needed: HTML may go to a terminal, and a PDF may go to a file or a
  // pipe.
  if (options.format == SheetFormat::Pdf && options.output.empty() && out_is_terminal) {
    err << "slabcalc: a PDF is not written to a terminal; name a file with --output=FILE or redirect the output\n";
    return 2;
  }
  // Values are given by position, so they must follow the order SheetRequest expects. The
  // separator is resolved from the same option ApplyModelOption used, so the model's texts and the
  // sheet agree on the decimal symbol.
  const slab::sheet::SheetRequest request{options.slab.texts,
                                          SeparatorOption(options.slab.decimal_separator),
                                          model,
                                          slab::sheet::TodaysSheetDate(),
                                          slab::sheet::ProgramName(),
                                          slab::sheet::ProgramVersion(),
                                          options.slab.factors,
                                          options.title};
  // The whole sheet exists in memory before the destination is touched, so an exception while
  // making it leaves an earlier output file as it was.
  const std::string bytes = SheetBytes(slab::sheet::MakeSheet(request), options.format);
  if (!options.output.empty()) {
    // A write failure comes back as a value and is thrown as a SlabError, the type the
    // calculation's own errors have.
    if (auto failure = slab::os::WriteWholeFile(options.output, bytes)) throw slab::calc::SlabError(*failure);
  } else if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())).flush()) {
    // The flush belongs to the test: a full disk may show only when buffered bytes are pushed out.
    return 1;  // said, with the system's reason, when the program finishes its output
  }
  return 0;
}

}  // namespace slab::cli
