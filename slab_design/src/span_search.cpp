/*
 * Finds the longest span that passes the checks, walking down in whole hundredths from the search
 * limit. SpanEvaluator calculates the shortest span in full once and reuses its section and
 * construction results for quick steps. LongestSpan searches with those, then confirms the step
 * found and the one just beyond it with the full calculation. The step beyond tells the Governing
 * functions what ended the span.
 */
#include "slab_design/span_search.h"

#include <stdexcept>
#include <utility>

#include "slab_calc/slab_error.h"
#include "slab_calc/text_to_number.h"

namespace slab::design {
namespace {

SpanStep StepAt(int hundredths, SlabOutcome outcome) {
  SpanStep step;
  // Assigning through the base fills the outcome part of the step only, so hundredths is set
  // separately.
  static_cast<SlabOutcome&>(step) = std::move(outcome);
  step.hundredths = hundredths;
  return step;
}

bool SameOutcome(const SpanStep& a, const SpanStep& b) {
  // Only the presence of results is compared, not their figures.
  return a.results.has_value() == b.results.has_value() && a.verdicts == b.verdicts && a.error == b.error;
}

SpanStep Verified(const SpanSteps& steps, int hundredths, const slab::calc::DecimalSeparator& sep) {
  SpanStep full = steps.Full(hundredths);
  if (!SameOutcome(full, steps.Quick(hundredths))) {
    throw std::logic_error("the span search disagrees with the full calculation at L=" + SpanText(hundredths, sep));
  }
  return full;
}

}  // namespace

std::string SpanText(int hundredths, const slab::calc::DecimalSeparator& sep) {
  const int cents = hundredths % 100;
  std::string text = std::to_string(hundredths / 100);
  text += sep.text();
  // Both decimals are written from the integer, so no rounding enters and the leading zero stays:
  // 305 gives 3, the separator and 05.
  text += static_cast<char>('0' + cents / 10);
  text += static_cast<char>('0' + cents % 10);
  return text;
}

SpanEvaluator::SpanEvaluator(slab::calc::BoxTexts texts, slab::calc::DecimalSeparator sep,
                             slab::calc::LoadFactors factors)
    : texts_(std::move(texts)), sep_(std::move(sep)), factors_(factors) {
  // Full reads texts_, sep_ and factors_, which are already set by now. If this span stops with an
  // error, shortest_ stays empty and Quick falls back to Full.
  SpanStep shortest = Full(kShortestSpan);
  if (shortest.results) {
    const slab::calc::SlabResults& r = *shortest.results;
    shortest_ = slab::calc::PreparedSlab{r.input, r.section, r.construction};
  }
}

SpanStep SpanEvaluator::Full(int hundredths) const {
  slab::calc::BoxTexts texts = texts_;
  texts[slab::calc::Index(slab::calc::Input::L)] = SpanText(hundredths, sep_);
  return StepAt(hundredths, EvaluateSlab(texts, sep_, factors_));
}

SpanStep SpanEvaluator::Quick(int hundredths) const {
  if (!shortest_) return Full(hundredths);
  try {
    // The span goes through its text and back so that L is the number Full would read from the
    // box.
    const double L = slab::calc::TextToDouble(SpanText(hundredths, sep_), sep_);
    return StepAt(hundredths, Judged(slab::calc::CheckSlab(slab::calc::AtSpan(*shortest_, L))));
  } catch (const slab::calc::SlabError& e) {
    return StepAt(hundredths, Stopped(e));
  }
}

int LongestPassingStep(int last, const std::function<bool(int)>& passes) {
  // Every step is tried from the top, so the answer is right even if some shorter span fails;
  // halving the range would need passing to be monotonic.
  for (int step = last; step >= 1; --step) {
    if (passes(step)) return step;
  }
  return 0;
}

SpanResult LongestSpan(const slab::calc::BoxTexts& texts, const slab::calc::DecimalSeparator& sep) {
  return LongestSpan(SpanEvaluator(texts, sep), sep);
}

SpanResult LongestSpan(const SpanSteps& steps, const slab::calc::DecimalSeparator& sep) {
  const int longest = LongestPassingStep(kLongestSpan, [&steps](int step) { return steps.Quick(step).Passes(); });
  SpanResult r;
  if (longest > 0) r.longest = Verified(steps, longest, sep);
  // With 412 as the longest, 413 is the step beyond. If nothing passes, longest stays empty and
  // step 1 is beyond; at the search limit there is no step beyond.
  if (longest < kLongestSpan) r.beyond = Verified(steps, longest + 1, sep);
  return r;
}

Governing GoverningKind(const SpanResult& r) {
  if (!r.beyond) return Governing::SearchLimit;
  return r.beyond->results ? Governing::Check : Governing::CalculationError;
}

std::string_view GoverningKey(const SpanResult& r) {
  switch (GoverningKind(r)) {
    case Governing::SearchLimit:
      return "search_limit";
    case Governing::CalculationError:
      return "calculation_error";
    case Governing::Check:
      break;
  }
  // The dereference needs a failing verdict in the step beyond, so a SpanResult made elsewhere
  // must keep to that too.
  return CheckKey(*r.beyond->verdicts.FirstFailure());
}

std::string_view GoverningNameZh(const SpanResult& r) {
  switch (GoverningKind(r)) {
    case Governing::SearchLimit:
      return "搜索上限 30 m";
    case Governing::CalculationError:
      return "计算出错";
    case Governing::Check:
      break;
  }
  return CheckNameZh(*r.beyond->verdicts.FirstFailure());
}

std::string_view GoverningNameEn(const SpanResult& r) {
  switch (GoverningKind(r)) {
    case Governing::SearchLimit:
      return "end of the search at 30 m";
    case Governing::CalculationError:
      return "calculation error";
    case Governing::Check:
      break;
  }
  return CheckNameEn(*r.beyond->verdicts.FirstFailure());
}

}  // namespace slab::design
