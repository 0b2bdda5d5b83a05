/*
 * Ties output formats to their option names: FormatName supplies each name, and AddFormatOption
 * builds both the accepted list and the lookup from it, so the two cannot disagree.
 */
#include "cli/output_format.h"

#include <map>
#include <string>
#include <vector>

namespace slab::cli {

std::string_view FormatName(OutputFormat f) {
  switch (f) {
    case OutputFormat::Text:
      return "text";
    case OutputFormat::Csv:
      return "csv";
    case OutputFormat::Json:
      return "json";
  }
  return "";
}

void AddFormatOption(CLI::App& command, OutputFormat& format, std::initializer_list<OutputFormat> allowed) {
  // Copied into the callback, which runs at parsing, after this function has returned. `format` is
  // held by reference and must live until then.
  std::map<std::string, OutputFormat> by_name;
  std::vector<std::string> names;
  for (const OutputFormat f : allowed) {
    names.emplace_back(FormatName(f));
    by_name.emplace(names.back(), f);
  }
  // Set here because the callback does not run when the option is left out; default_str only
  // changes the help.
  format = OutputFormat::Text;
  // The name is matched in any case and handed on as listed.
  command
      .add_option_function<std::string>(
          "--format", [&format, by_name](const std::string& name) { format = by_name.at(name); }, "output format")
      ->transform(CLI::IsMember(names, CLI::ignore_case))
      ->default_str("text");
}

}  // namespace slab::cli
