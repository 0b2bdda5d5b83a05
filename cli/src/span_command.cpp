/*
 * Registers the options of a longest-span search and runs it, writing the outcome as text or
 * indented JSON. AddSpanOptions binds the command line to a SpanOptions, which RunSpan later
 * receives filled in. Results go to `out`, while a slab that cannot be calculated leaves its
 * message on `err` and gives status 1.
 */
#include "cli/span_command.h"

#include <ostream>

#include "regional_separator.h"
#include "span_options.h"
#include "span_output.h"
#include "slab_design/span_search.h"

namespace slab::cli {

using slab::design::LongestSpan;
using slab::design::SpanResult;

void AddSpanOptions(CLI::App& command, SpanOptions& options) {
  command.footer(
      "What is searched: every span from 0.01 m to 30.00 m in steps of 0.01 m, each written as it would be typed "
      "into the L box, is calculated; the answer is the longest at which the calculation runs and no verdict "
      "fails (both construction-stage strengths and its deflection, the capacity of either section type, s1, s2 "
      "and the use-stage deflection). Shorter spans that fail do not hide it. A use-stage verdict that exact "
      "equality leaves unwritten is no failure, nor is the second-type section's mark. The governing check is "
      "the first failing verdict, in report order, at the next span up, or the end of the search.\n"
      "Exit status: 0, also when no span passes; 1 when the catalogue does not load or the slab cannot be "
      "calculated even at 0.01 m; 2 for a usage error.");
  AddSlabOptionsWithoutSpan(command, options.slab);
  AddModelOptions(command, options.model);
  AddFormatOption(command, options.format, {OutputFormat::Text, OutputFormat::Json});
}

int RunSpan(const CLI::App& command, SpanOptions& options, std::ostream& out, std::ostream& err) {
  // Comes before the search because both work on options.slab.texts; a non-zero status ends the
  // command with nothing written to `out`.
  const int status = ApplyModelOption(command, options.model, options.slab.decimal_separator, options.slab.texts, err);
  if (status != 0) return status;
  const slab::calc::DecimalSeparator sep = SeparatorOption(options.slab.decimal_separator);
  const SpanResult r = LongestSpan(options.slab.texts, sep, options.slab.factors);
  // A slab that cannot be calculated at all has no span to speak of.
  if (!r.longest && r.beyond && !r.beyond->results) {
    err << r.beyond->error << '\n';
    return 1;
  }
  if (options.format == OutputFormat::Json) {
    // The replace handler swaps invalid UTF-8 for U+FFFD; the default handler would throw on such
    // bytes in a message.
    out << WithFactorsKey(options.slab.factors, SpanJson(r, sep))
               .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
        << '\n';
  } else {
    PrintFactorsLine(options.slab.factors, out);
    PrintSpanText(r, sep, out);
  }
  return 0;
}

}  // namespace slab::cli
