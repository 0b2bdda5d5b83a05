// Writes the reports of a fixed, generated set of slabs to one file, as
// `slabcalc report` prints them (standard output, error text, exit status).
// Built for Linux and for Windows, the two files must be equal byte for
// byte: one process run under Wine instead of thousands.
//   report_corpus <count> <output file>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "cli/report_command.h"
#include "slab_calc/slab_error.h"

namespace {

// std::mt19937's sequence is fixed by the standard, unlike the
// distributions', so every draw is made from its raw output.
class Draw {
 public:
  explicit Draw(std::uint32_t seed) : engine_(seed) {}
  std::uint32_t Below(std::uint32_t n) { return engine_() % n; }
  bool OneIn(std::uint32_t n) { return Below(n) == 0; }

  // A decimal text between low and high with up to `decimals` digits after
  // the point, or, now and then, a long one that only the C library reads.
  std::string Number(std::uint32_t low, std::uint32_t high, int decimals) {
    std::string text = std::to_string(low + Below(high - low + 1));
    const int digits = OneIn(12) ? 18 + static_cast<int>(Below(10)) : static_cast<int>(Below(decimals + 1));
    if (digits > 0) text += '.';
    for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + Below(10));
    return text;
  }

 private:
  std::mt19937 engine_;
};

// A few faults and odd texts a box can hold, swapped in for one input.
std::string Oddity(Draw& draw) {
  static const char* const kTexts[] = {"",      "abc",    "0",      "-1",     "1e4000",   "1e-4000", " 12 ",
                                       "+7",    "1.5e2",  "1,5",    "1.5.0",  "2E+1",     "-0",      "1e308",
                                       "0.0e0", "  ",     "1.",     ".5",     "1e",       "99999999999999999999999"};
  return kTexts[draw.Below(sizeof kTexts / sizeof *kTexts)];
}

slab::cli::SlabOptions GeneratedSlab(Draw& draw) {
  slab::cli::SlabOptions o;
  auto& t = o.texts;
  t = {draw.Number(30, 200, 1), draw.Number(5, 40, 1),    draw.Number(30, 200, 1), draw.Number(40, 120, 0),
       draw.Number(30, 160, 0), draw.Number(0, 3, 2),      draw.Number(1, 7, 2),    draw.Number(0, 6, 2),
       draw.Number(0, 3, 2),    draw.Number(1, 10, 2),     draw.Number(200, 500, 0), draw.Number(7, 30, 1),
       draw.Number(20000, 40000, 0), draw.Number(0, 300, 2)};
  // A thick deck under a thin slab puts the neutral axis in the deck.
  if (draw.OneIn(4)) {
    t[5] = draw.Number(3, 6, 1);
    t[4] = draw.Number(20, 50, 0);
  }
  if (t[5].rfind("0", 0) == 0 && !draw.OneIn(8)) t[5] = "1" + t[5].substr(1);
  if (draw.OneIn(5)) t[draw.Below(14)] = Oddity(draw);
  if (draw.OneIn(2)) {
    o.decimal_separator = ",";
    for (std::string& text : t) {
      for (char& c : text) {
        if (c == '.') c = ',';
      }
    }
  } else {
    o.decimal_separator = ".";
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: report_corpus <count> <output file>\n";
    return 2;
  }
  const long count = std::stol(argv[1]);
  std::ofstream file(argv[2], std::ios::binary);
  Draw draw(20260101);
  for (long i = 0; i < count; ++i) {
    slab::cli::SlabOptions slab = GeneratedSlab(draw);
    // Every third slab with the factors in force; the draws stay those of
    // the slabs before the choice existed.
    if (i % 3 == 2) slab.factors = slab::calc::LoadFactors::kGb55001;
    std::ostringstream out, err;
    int status = 1;
    try {
      status = slab::cli::RunReport(slab, out);
    } catch (const slab::calc::SlabError& e) {
      err << slab::calc::ErrorBoxText(e.message()) << '\n';  // as slabcalc's edge writes it
    }
    file << "=== " << i << " separator " << slab.decimal_separator << " factors "
         << slab::calc::LoadFactorsOf(slab.factors).key << " status " << status << "\n";
    for (const std::string& text : slab.texts) file << '[' << text << ']';
    file << '\n' << out.str() << "--- error output\n" << err.str();
  }
  file.close();
  return file ? 0 : 1;
}
