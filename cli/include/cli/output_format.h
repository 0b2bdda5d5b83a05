#pragma once
#include <CLI/CLI.hpp>
#include <initializer_list>
#include <string_view>

namespace slab::cli {

// Text for people, CSV for spreadsheets, JSON for scripts.
enum class OutputFormat { Text, Csv, Json };

std::string_view FormatName(OutputFormat f);

// Adds --format=NAME accepting only the listed formats; text is the default.
void AddFormatOption(CLI::App& command, OutputFormat& format, std::initializer_list<OutputFormat> allowed);

}  // namespace slab::cli
