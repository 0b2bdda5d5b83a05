#pragma once
#include <iosfwd>
#include <nlohmann/json.hpp>

#include "slab_calc/decimal_separator.h"
#include "slab_calc/load_factors.h"
#include "slab_design/span_search.h"

namespace slab::cli {

// What every output of a search shows: {"span": metres or null,
// "span_text": the span as typed into the box or null, "governing": key,
// "governing_zh", "governing_en", "governing_span_text": the span where it
// fails or null, "error": the calculation's message there or null}.
nlohmann::ordered_json SpanOutcomeJson(const slab::design::SpanResult& r, const slab::calc::DecimalSeparator& sep);

// The outcome plus, at the span found, "section" ("first" or "second") and
// "figures" {key: text as the report prints it}; both null when no span
// passes.
nlohmann::ordered_json SpanJson(const slab::design::SpanResult& r, const slab::calc::DecimalSeparator& sep);

// Outputs of a search made with other factors than the designed ones name
// them: a first line of text, a "load_factors" key leading the JSON object;
// with the designed factors both leave the output as it always was.
void PrintFactorsLine(slab::calc::LoadFactors factors, std::ostream& out);
nlohmann::ordered_json WithFactorsKey(slab::calc::LoadFactors factors, nlohmann::ordered_json j);

// The same for people, in Chinese and English.
void PrintSpanText(const slab::design::SpanResult& r, const slab::calc::DecimalSeparator& sep, std::ostream& out);

// "无 none" when no span passes, else the span's text.
std::string SpanCell(const slab::design::SpanResult& r, const slab::calc::DecimalSeparator& sep);

// The governing check in both languages, with the calculation's message
// when it stopped.
std::string GoverningCell(const slab::design::SpanResult& r);

}  // namespace slab::cli
