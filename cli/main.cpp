// slabcalc: the calculation of the window, from the command line.
#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/report_command.h"

int main(int argc, char** argv) {
  CLI::App app{"Composite slab on profiled steel deck: calculation report (压型钢板组合楼板计算)", "slabcalc"};
  app.require_subcommand(1);
  slabcli::SlabOptions report_options;
  CLI::App* report = app.add_subcommand("report", "print the calculation report of one slab");
  slabcli::AddSlabOptions(*report, report_options);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
  if (report->parsed()) {
    try {
      return slabcli::RunReport(report_options, std::cout, std::cerr);
    } catch (const std::invalid_argument& e) {
      std::cerr << "slabcalc: " << e.what() << '\n';
      return 2;
    }
  }
  return 2;
}
