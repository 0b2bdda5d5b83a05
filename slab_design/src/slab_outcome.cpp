#include "slab_design/slab_outcome.h"

#include <utility>

#include "null_report.h"

namespace slabdesign {

SlabOutcome Judged(slab::SlabResults results) {
  SlabOutcome outcome;
  outcome.verdicts = JudgeSlab(results);
  outcome.results = std::move(results);
  return outcome;
}

SlabOutcome Stopped(const slab::SlabError& e) {
  SlabOutcome outcome;
  outcome.error = slab::ErrorBoxText(e.message());
  return outcome;
}

SlabOutcome EvaluateSlab(const slab::BoxTexts& texts, const slab::DecimalSeparator& sep) {
  NullReport report;
  try {
    return Judged(slab::CalculateSlab(texts, report, sep));
  } catch (const slab::SlabError& e) {
    return Stopped(e);
  }
}

}  // namespace slabdesign
