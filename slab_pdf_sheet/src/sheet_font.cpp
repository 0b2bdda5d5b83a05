/*
 * Asks fontconfig whether a single font in the given configuration covers all the wide characters
 * of the sheet's fixed headings. Those characters are gathered into a set, which becomes the
 * pattern's only condition when the fonts are listed.
 */
#include "slab_pdf_sheet/sheet_font.h"

#include <memory>
#include <optional>
#include <string_view>

#include "slab_calc/utf8.h"
#include "slab_sheet/sheet.h"
#include "slab_sheet/sheet_texts.h"

namespace slab::sheet {
namespace {

struct CharSetDeleter {
  void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};
struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ObjectSetDeleter {
  void operator()(FcObjectSet* o) const { FcObjectSetDestroy(o); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* f) const { FcFontSetDestroy(f); }
};

// The ideographs and full-width punctuation of what every sheet prints.
std::unique_ptr<FcCharSet, CharSetDeleter> SheetCharacters() {
  std::unique_ptr<FcCharSet, CharSetDeleter> set(FcCharSetCreate());
  for (const std::string_view text : {kSheetTitle, kBasisHeading, kInputsHeading, kSketchHeading, kSummaryHeading,
                                      kChartHeading, kReportHeading, kUserDefinedSection}) {
    for (std::size_t at = 0; at < text.size();) {
      const std::optional<slab::calc::Utf8Character> c = slab::calc::ReadUtf8(text, at);
      // Without a decoded length the scan cannot advance, so the rest of this text is skipped and
      // the next one starts.
      if (!c) break;
      // In kChartHeading "（" (U+FF08) is added but "/" (U+002F) is not; repeats change nothing in
      // a set.
      if (c->code >= 0x2E80) FcCharSetAddChar(set.get(), c->code);
      at += c->length;
    }
  }
  return set;
}

}  // namespace

bool HasSheetFont(FcConfig* config) {
  const std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
  // The pattern keeps its own reference, so the temporary set may be released after this
  // statement.
  FcPatternAddCharSet(pattern.get(), FC_CHARSET, SheetCharacters().get());
  const std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(FC_FAMILY, nullptr));
  // Listing keeps the fonts whose characters include all of the pattern's.
  const std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(config, pattern.get(), objects.get()));
  // A null list counts as no font.
  return fonts && fonts->nfont > 0;
}

}  // namespace slab::sheet
