#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "slab_calc/decimal_separator.h"
#include "slab_calc/slab_input.h"
#include "slab_design/slab_outcome.h"

namespace slab::design {

// The spans searched, in hundredths of a metre: every 0.01 m from 0.01 m to
// 30.00 m, the range of an engineer's slabs.
inline constexpr int kShortestSpan = 1;
inline constexpr int kLongestSpan = 3000;

// A span as the user types it into the L box: "3.45", or "3,45" with a
// comma separator. That text, not a computed double, is what is calculated.
std::string SpanText(int hundredths, const slab::calc::DecimalSeparator& sep);

// One span of the grid, calculated and judged.
struct SpanStep : SlabOutcome {
  int hundredths = 0;
};

// The two ways to calculate one span of the grid, which must agree.
class SpanSteps {
 public:
  virtual ~SpanSteps() = default;
  // The calculation as the report makes it.
  virtual SpanStep Full(int hundredths) const = 0;
  // The same outcome, faster; what the search asks at every span.
  virtual SpanStep Quick(int hundredths) const = 0;
};

// Calculates the slab of `texts` (whose L is ignored) at any span of the grid.
class SpanEvaluator final : public SpanSteps {
 public:
  SpanEvaluator(slab::calc::BoxTexts texts, slab::calc::DecimalSeparator sep,
                slab::calc::LoadFactors factors = slab::calc::kDefaultLoadFactors);

  // CalculateSlab on the span's text, the report discarded.
  SpanStep Full(int hundredths) const override;
  // The same verdicts without writing a report: the slab prepared at the
  // shortest span, moved to this span (AtSpan) and checked (CheckSlab).
  // Falls back to Full when the slab cannot be calculated at the shortest
  // span, since then there is no section to reuse.
  SpanStep Quick(int hundredths) const override;

 private:
  slab::calc::BoxTexts texts_;
  slab::calc::DecimalSeparator sep_;
  slab::calc::LoadFactors factors_;
  std::optional<slab::calc::PreparedSlab> shortest_;
};

// The largest step in [1, last] for which `passes` holds, 0 when none does.
// Every step is asked, from the top down: verdicts need not be monotonic in
// the span, so a failing step says nothing about the steps above it.
int LongestPassingStep(int last, const std::function<bool(int)>& passes);

struct SpanResult {
  // The longest span that calculates with no failing verdict; empty when
  // none does.
  std::optional<SpanStep> longest;
  // The grid span just above it, or the shortest span when none passes;
  // empty when the longest is the end of the search.
  std::optional<SpanStep> beyond;
};

// Searches every span of the grid (Quick), then calculates the answer and
// the span above it in full; throws std::logic_error should the two ever
// disagree, rather than print a span the report would not bear out.
SpanResult LongestSpan(const slab::calc::BoxTexts& texts, const slab::calc::DecimalSeparator& sep);
// The same search over any two ways of calculating a span; `sep` names the
// span in the error.
SpanResult LongestSpan(const SpanSteps& steps, const slab::calc::DecimalSeparator& sep);

// What stops the span from being longer: the first failing verdict (report
// order) of the span beyond, the calculation stopping there, or the end of
// the search.
enum class Governing { Check, CalculationError, SearchLimit };
Governing GoverningKind(const SpanResult& r);
// A stable name for scripts ("construction_deflection", "calculation_error",
// "search_limit") and its meaning in Chinese and English.
std::string_view GoverningKey(const SpanResult& r);
std::string_view GoverningNameZh(const SpanResult& r);
std::string_view GoverningNameEn(const SpanResult& r);

}  // namespace slab::design
