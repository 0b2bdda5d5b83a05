/*
 * Declares the options that describe a slab and runs the calculation on them as a plain text
 * report. Parsing writes straight into the caller's SlabOptions, which must therefore outlive the
 * command. The option functions stand apart from RunReport so that another command can take the
 * same inputs.
 */
#include "cli/report_command.h"

#include <ostream>

#include "regional_separator.h"
#include "slab_calc/calculate_slab.h"
#include "slab_calc/slab_error.h"

namespace slab::cli {

void AddSlabOptions(CLI::App& command, SlabOptions& options) {
  command.add_option("--decimal-separator", options.decimal_separator,
                     "decimal symbol for reading inputs and writing the report (default: the locale's)");
  AddLoadFactorsOption(command, options.factors);
  // One index serves the symbol, its default and its text, so the three arrays must keep the same
  // order. default_str only feeds the help: an option left out leaves its text as `options`
  // already had it.
  for (std::size_t i = 0; i < slab::calc::kInputCount; ++i) {
    const std::string symbol(slab::calc::kInputSymbols[i]);
    command.add_option("--" + symbol, options.texts[i], "text of the " + symbol + " box")
        ->default_str(slab::calc::kDesignTimeTexts[i])
        ->allow_extra_args(false);
  }
}

// CLI11 runs the check before the callback, so the callback can dereference the lookup without
// testing it. Dropping the check would make an unknown key undefined behaviour.
void AddLoadFactorsOption(CLI::App& command, slab::calc::LoadFactors& factors) {
  command
      .add_option_function<std::string>(
          "--load-factors", [&factors](const std::string& key) { factors = *slab::calc::LoadFactorsNamed(key); },
          "partial factors of permanent and variable loads in both stages: " + slab::calc::LoadFactorsKeysText())
      ->check([](const std::string& key) {
        // An empty string tells CLI11 that the value is accepted; other text becomes the error
        // message.
        return slab::calc::LoadFactorsNamed(key)
                   ? std::string()
                   : "\"" + key + "\" is unknown; use " + slab::calc::LoadFactorsKeysText();
      })
      ->default_str(std::string(slab::calc::LoadFactorsOf(slab::calc::kDefaultLoadFactors).key));
}

int RunReport(const SlabOptions& options, std::ostream& out) {
  // Resolved first, so an unusable separator throws before a report line is written.
  const slab::calc::DecimalSeparator sep = SeparatorOption(options.decimal_separator);
  // Lines go out as they are appended, so those written before a fault stay.
  struct StreamReport final : slab::calc::Report {
    explicit StreamReport(std::ostream& o) : out(o) {}
    // Lines already sent to a stream cannot be taken back, so clearing does nothing.
    void ClearReport() override {}
    void AddReportLine(std::string_view line) override { out << line << '\n'; }
    std::ostream& out;
  } report(out);
  // A calculation that stops throws to slabcalc's edge, after the lines
  // written so far.
  slab::calc::CalculateSlab(options.texts, report, sep, options.factors);
  return 0;
}

}  // namespace slab::cli
