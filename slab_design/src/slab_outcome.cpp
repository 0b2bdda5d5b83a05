/*
 * Turns a calculation into a value: either results with their verdicts or the text of the
 * SlabError that stopped it. Exceptions of other types pass through.
 */
#include "slab_design/slab_outcome.h"

#include <utility>

#include "null_report.h"

namespace slab::design {

SlabOutcome Judged(slab::calc::SlabResults results) {
  SlabOutcome outcome;
  // The verdicts must be taken before the results are moved from.
  outcome.verdicts = JudgeSlab(results);
  outcome.results = std::move(results);
  return outcome;
}

SlabOutcome Stopped(const slab::calc::SlabError& e) {
  SlabOutcome outcome;
  outcome.error = slab::calc::ErrorBoxText(e.message());
  return outcome;
}

SlabOutcome EvaluateSlab(const slab::calc::BoxTexts& texts, const slab::calc::DecimalSeparator& sep,
                         slab::calc::LoadFactors factors) {
  NullReport report;
  try {
    return Judged(slab::calc::CalculateSlab(texts, report, sep, factors));
  } catch (const slab::calc::SlabError& e) {
    return Stopped(e);
  }
}

}  // namespace slab::design
