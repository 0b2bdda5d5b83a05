// The report area's document commands, driven through the fake view and
// dialogs that return prepared answers: what is written where, what comes
// back, and that errors end in one box with the window unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "slab_sheet/html_sheet.h"
#include "slab_catalogue/deck_catalogue.h"
#include "support/temp_dir.h"
#include "fake_preferences.h"
#include "fake_view.h"
#include "support/slab_test_support.h"
#include "slab_form/document_commands.h"
#include "slab_form/slab_form.h"
#include "slab_calc/slab_error.h"

namespace {

using slab::testing::FakeView;
using slab::testing::kThreeLineCatalogue;
using slab::calc::Input;
using slab::testing::ReadFile;
using slab::form::SheetTarget;
using slab::form::SheetType;

class FakeDialogs final : public slab::form::DocumentDialogs {
 public:
  // Answers with `title_answer`, the block offered when that is empty.
  std::optional<slab::design::TitleBlock> EditTitleBlock(const slab::design::TitleBlock& last) override {
    titles_offered.push_back(last);
    if (cancel_title) return std::nullopt;
    return title_answer.value_or(last);
  }
  std::optional<SheetTarget> ChooseSheetFile(std::string_view suggested, bool pdf) override {
    suggestions.emplace_back(suggested);
    pdf_offered = pdf;
    return sheet_answer;
  }
  std::optional<std::string> ChooseInputsFileToSave(std::string_view suggested) override {
    suggestions.emplace_back(suggested);
    return path_answer;
  }
  std::optional<std::string> ChooseInputsFileToOpen() override { return path_answer; }
  bool ConfirmReplace(std::string_view path) override {
    replace_asked.emplace_back(path);
    return replace_answer;
  }
  void Print(std::string_view document, SheetType type, std::string_view title) override {
    printed = std::string(document);
    printed_type = type;
    printed_title = std::string(title);
  }

  std::optional<slab::design::TitleBlock> title_answer;
  bool cancel_title = false;
  std::vector<slab::design::TitleBlock> titles_offered;
  std::optional<SheetTarget> sheet_answer;
  std::optional<std::string> path_answer;
  std::vector<std::string> suggestions;
  bool replace_answer = true;
  std::vector<std::string> replace_asked;
  bool pdf_offered = false;
  std::string printed, printed_title;
  SheetType printed_type = SheetType::Html;
};

class DocumentCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Write("SECTION.TXT", kThreeLineCatalogue);
    form_ = std::make_unique<slab::form::SlabForm>(view_, catalogue_, slab::calc::DecimalSeparator(), preferences_,
                                                   (dir_.path() / "SECTION.TXT").string());
    form_->Created();
    form_->AboutToShow();
    view_.report = "what the user typed";
  }

  slab::form::DocumentCommands Commands(slab::form::PdfWriter pdf = {}) {
    return {view_, catalogue_, *form_, preferences_, std::move(pdf), [] { return std::string("2026-01-02"); }};
  }
  std::string Path(const std::string& name) const { return (dir_.path() / name).string(); }
  std::size_t FileCount() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir_.path()), {}));
  }

  slab::testing::TempDir dir_;
  FakeView view_;
  slab::testing::FakePreferences preferences_;
  slab::catalogue::DeckCatalogue catalogue_;
  std::unique_ptr<slab::form::SlabForm> form_;
  FakeDialogs dialogs_;
};

TEST_F(DocumentCommandsTest, SavesTheSheetOfTheBoxesAndLeavesTheReportArea) {
  view_.boxes[slab::calc::Index(Input::L)] = "3";
  dialogs_.sheet_answer = SheetTarget{Path("sheet"), SheetType::Html};
  Commands().SaveSheet(dialogs_);
  EXPECT_EQ(dialogs_.suggestions, std::vector<std::string>{"YX75-200-600_2026-01-02.html"});
  EXPECT_FALSE(dialogs_.pdf_offered);
  const std::string html = ReadFile(Path("sheet.html"));
  slab::sheet::SheetRequest request{view_.boxes, {}, "YX75-200-600", "2026-01-02", "comb_slab", "1.0.0", {}, {}};
  EXPECT_EQ(html, slab::sheet::WriteHtml(slab::sheet::MakeSheet(request)));
  EXPECT_EQ(view_.report, "what the user typed");
}

TEST_F(DocumentCommandsTest, TheFileTypeChosenDecides) {
  const auto commands = [this] { return Commands([](const slab::sheet::Sheet& s) { return "PDF of " + s.date; }); };
  dialogs_.sheet_answer = SheetTarget{Path("a"), SheetType::Pdf};
  commands().SaveSheet(dialogs_);
  EXPECT_TRUE(dialogs_.pdf_offered);
  EXPECT_EQ(dialogs_.suggestions.back(), "YX75-200-600_2026-01-02.pdf");
  EXPECT_EQ(ReadFile(Path("a.pdf")), "PDF of 2026-01-02");
  dialogs_.sheet_answer = SheetTarget{Path("b.HTM"), SheetType::Pdf};
  commands().SaveSheet(dialogs_);
  EXPECT_EQ(ReadFile(Path("b.HTM")).rfind("<!DOCTYPE html>", 0), 0u);
}

// The file dialog's own question would name what was typed ("SECTION.TXT"),
// while the file written has the extension added: the question names the
// file written, and only when that one exists; "No" writes nothing.
TEST_F(DocumentCommandsTest, ReplacingAskedForTheFileWrittenWithItsExtension) {
  struct Case {
    const char* name;
    bool inputs;
    std::string typed, written;
  };
  for (const Case& c : {Case{"SheetAfterOtherExtension", false, "SECTION.TXT", "SECTION.TXT.html"},
                        Case{"SheetWithoutExtension", false, "sheet", "sheet.html"},
                        Case{"InputsAfterOtherExtension", true, "SECTION.TXT", "SECTION.TXT.csv"},
                        Case{"InputsWithoutExtension", true, "slab", "slab.csv"},
                        Case{"InputsCsvKept", true, "slab.CSV", "slab.CSV"}}) {
    SCOPED_TRACE(c.name);
    dir_.Write(c.written, "the user's file");
    const auto save = [&] {
      if (c.inputs) {
        dialogs_.path_answer = Path(c.typed);
        Commands().SaveInputs(dialogs_);
      } else {
        dialogs_.sheet_answer = SheetTarget{Path(c.typed), SheetType::Html};
        Commands().SaveSheet(dialogs_);
      }
    };
    dialogs_.replace_asked.clear();
    dialogs_.replace_answer = false;
    save();
    EXPECT_EQ(dialogs_.replace_asked, std::vector<std::string>{Path(c.written)});
    EXPECT_TRUE(ReadFile(Path(c.written)) == "the user's file") << "replaced unasked";
    dialogs_.replace_answer = true;
    save();
    EXPECT_TRUE(ReadFile(Path(c.written)) != "the user's file") << "not replaced after Yes";
    EXPECT_TRUE(ReadFile(Path("SECTION.TXT")) == kThreeLineCatalogue) << "the catalogue was replaced";
    std::filesystem::remove(Path(c.written));
    dialogs_.replace_asked.clear();
    save();
    EXPECT_TRUE(dialogs_.replace_asked.empty()) << "asked about a file that is not there";
  }
}

TEST_F(DocumentCommandsTest, PrintsThePdfWhereThereIsOne) {
  Commands([](const slab::sheet::Sheet&) { return std::string("%PDF-"); }).PrintSheet(dialogs_);
  EXPECT_EQ(dialogs_.printed, "%PDF-");
  EXPECT_EQ(dialogs_.printed_type, SheetType::Pdf);
  EXPECT_EQ(dialogs_.printed_title, "压型钢板组合楼板计算书");
  Commands().PrintSheet(dialogs_);
  EXPECT_EQ(dialogs_.printed_type, SheetType::Html);
}

TEST_F(DocumentCommandsTest, ASlabThatCannotBeCalculatedGivesCalculatesBoxAndNoFile) {
  view_.boxes[slab::calc::Index(Input::hc)] = "8o";
  dialogs_.sheet_answer = SheetTarget{Path("s.pdf"), SheetType::Pdf};
  view_.ExpectErrorBoxes(2);
  Commands().SaveSheet(dialogs_);
  Commands().PrintSheet(dialogs_);
  ASSERT_EQ(view_.error_boxes.size(), 2u);
  EXPECT_EQ(view_.error_boxes[0].caption, "组合楼板(Quarnel)");
  EXPECT_EQ(view_.error_boxes[0].text, "'8o' is not a valid floating point value.");
  EXPECT_TRUE(dialogs_.suggestions.empty()) << "a file was asked for";
  EXPECT_TRUE(dialogs_.titles_offered.empty()) << "a title block was asked for";
  EXPECT_EQ(dialogs_.printed, "");
  EXPECT_EQ(FileCount(), 1u);
  EXPECT_EQ(view_.report, "what the user typed");
}

TEST_F(DocumentCommandsTest, InputsComeBackAsTypedWithTheirModel) {
  view_.Pick(1);  // YX51-250-750
  form_->ApplyPickedModel();
  view_.boxes[slab::calc::Index(Input::B1)] = " 40,5 ";
  view_.boxes[slab::calc::Index(Input::hc)] = "";
  const slab::calc::BoxTexts saved = view_.boxes;
  dialogs_.path_answer = Path("slab.csv");
  Commands().SaveInputs(dialogs_);
  EXPECT_EQ(dialogs_.suggestions, std::vector<std::string>{"YX51-250-750_2026-01-02.csv"});

  form_->LoadCatalogue();  // the first model again, its numbers in the boxes
  view_.boxes[slab::calc::Index(Input::L)] = "9";
  Commands().OpenInputs(dialogs_);
  EXPECT_EQ(view_.boxes, saved);
  EXPECT_EQ(view_.selected, 1);
  EXPECT_EQ(view_.report, "");  // the load emptied it; opening wrote nothing
}

// A file of inputs means in the window what it means to `slabcalc batch`: a
// missing column or a blank cell keeps the design-time or the model's text,
// whatever the box held before.
TEST_F(DocumentCommandsTest, BlankCellsKeepTheDefaultOrTheModelsText) {
  dir_.Write("part.csv", "model,L,hc,TK\nYX51-250-750,3,,\"\"\n");
  view_.boxes[slab::calc::Index(Input::hc)] = "120";
  view_.boxes[slab::calc::Index(Input::LIVE)] = "9";
  dialogs_.path_answer = Path("part.csv");
  Commands().OpenInputs(dialogs_);
  slab::calc::BoxTexts expected = slab::calc::kDesignTimeTexts;
  for (const auto& [input, text] : {std::pair{Input::B1, "40.5"}, {Input::B2, "27"}, {Input::B3, "135"},
                                    {Input::hs, "51"}, {Input::Is, "39.45"}, {Input::L, "3"}, {Input::TK, ""}}) {
    expected[slab::calc::Index(input)] = text;
  }
  EXPECT_EQ(view_.boxes, expected);
  EXPECT_EQ(view_.selected, 1);
}

// A cell may hold a NUL byte (quoted, as the CSV writer writes one); the box
// then holds it, and the error box quotes the whole text, as `slabcalc batch`
// does, not the part before the NUL.
TEST_F(DocumentCommandsTest, AnOpenedBoxHoldingANulIsQuotedWhole) {
  using namespace std::string_literals;
  dir_.Write("cell_with_nul.csv", "id,model,B1,B2,B3,hs,hc,TK,L,SDL,CONS,LIVE,fa,fc,Ec,Is\n"
                        "a,,56,15,58,75,\"1.\0x5\",1.2,2.4,1.5,1.5,2.5,215,11.9,28000,100\n"s);
  dialogs_.path_answer = Path("cell_with_nul.csv");
  Commands().OpenInputs(dialogs_);
  ASSERT_EQ(view_.boxes[slab::calc::Index(Input::hc)], "1.\0x5"s);
  view_.ExpectErrorBoxes(2);
  form_->Calculate();
  dialogs_.sheet_answer = SheetTarget{Path("s.html"), SheetType::Html};
  Commands().SaveSheet(dialogs_);
  ASSERT_EQ(view_.error_boxes.size(), 2u);
  EXPECT_EQ(view_.error_boxes[0].text, "'1.\0x5' is not a valid floating point value."s);
  EXPECT_EQ(view_.error_boxes[1].text, "'1.\0x5' is not a valid floating point value."s);
}

// A catalogue's name may hold what no page can show; the sheet was cut to
// its title page without a word. The writer is given the name it can draw,
// and a writer that fails says so in the box and leaves no file.
TEST_F(DocumentCommandsTest, ANameNoPageCanShowStillGivesAWholeSheetOrABox) {
  dir_.Write("odd.txt", "0,A,0.8,89.9,75,56,15,58\n1,N\xEF\xBF\xBFX,0.8,89.9,75,56,15,58\n");
  ASSERT_FALSE(catalogue_.LoadSections(Path("odd.txt"), slab::calc::DecimalSeparator()).error);
  view_.Pick(0);
  form_->ApplyPickedModel();
  std::string drawn_model;
  dialogs_.sheet_answer = SheetTarget{Path("s.pdf"), SheetType::Pdf};
  Commands([&drawn_model](const slab::sheet::Sheet& s) {
    drawn_model = s.model;
    return std::string("%PDF-");
  }).SaveSheet(dialogs_);
  EXPECT_EQ(drawn_model, "N\uFFFDX");
  EXPECT_EQ(ReadFile(Path("s.pdf")), "%PDF-");
  std::filesystem::remove(Path("s.pdf"));
  view_.ExpectErrorBoxes(1);
  Commands([](const slab::sheet::Sheet&) -> std::string {
    throw slab::calc::SlabError("The PDF sheet could not be drawn: invalid value");
  }).SaveSheet(dialogs_);
  ASSERT_EQ(view_.error_boxes.size(), 1u);
  EXPECT_EQ(view_.error_boxes[0].text, "The PDF sheet could not be drawn: invalid value.");
  EXPECT_FALSE(std::filesystem::exists(Path("s.pdf")));
}

TEST_F(DocumentCommandsTest, ARefusedFileChangesNothing) {
  dir_.Write("two.csv", "id,model,B1,B2,B3,hs,hc,TK,L,SDL,CONS,LIVE,fa,fc,Ec,Is\n"
                        "a,,1,1,1,1,1,1,1,1,1,1,1,1,1,1\n"
                        "b,,1,1,1,1,1,1,1,1,1,1,1,1,1,1\n");
  const slab::calc::BoxTexts before = view_.boxes;
  view_.ExpectErrorBoxes(2);
  dialogs_.path_answer = Path("two.csv");
  Commands().OpenInputs(dialogs_);
  dialogs_.path_answer = Path("none.csv");
  Commands().OpenInputs(dialogs_);
  ASSERT_EQ(view_.error_boxes.size(), 2u);
  EXPECT_EQ(view_.error_boxes[0].text,
            "The file \"" + Path("two.csv") +
                "\" holds no slab inputs: it holds more than one row of inputs; it must hold one.");
  EXPECT_EQ(view_.error_boxes[1].text.rfind("Cannot open file \"" + Path("none.csv") + "\". ", 0), 0u);
  EXPECT_EQ(view_.boxes, before);
  EXPECT_EQ(view_.selected, 0);
}

TEST_F(DocumentCommandsTest, CancelledDialogsDoNothing) {
  const slab::calc::BoxTexts before = view_.boxes;
  Commands().SaveSheet(dialogs_);
  Commands().SaveInputs(dialogs_);
  Commands().OpenInputs(dialogs_);
  EXPECT_EQ(view_.boxes, before);
  EXPECT_EQ(FileCount(), 1u);
}

// A title block with every field in Chinese, as a design institute fills it.
slab::design::TitleBlock InstituteTitle() {
  return {"滨江花园二期", "2026-017", "B-3/2F 楼板", "张三", "李四", "王五"};
}

slab::design::TitleBlock ProjectOnly(const char* project) {
  slab::design::TitleBlock title;
  title.project = project;
  return title;
}

// The title block is asked for after the calculation and before the file,
// filled with the values last used, in this command object and in the next
// one (the next run).
TEST_F(DocumentCommandsTest, TheTitleBlockIsAskedForAndRememberedAndNamesTheFile) {
  form_->ChooseLoadFactors(slab::calc::LoadFactors::kGb55001);
  dialogs_.title_answer = InstituteTitle();
  dialogs_.sheet_answer = SheetTarget{Path("sheet.html"), SheetType::Html};
  Commands().SaveSheet(dialogs_);
  ASSERT_EQ(dialogs_.titles_offered.size(), 1u);
  EXPECT_EQ(dialogs_.titles_offered[0], slab::design::TitleBlock{});
  EXPECT_EQ(dialogs_.suggestions, std::vector<std::string>{"B-3_2F 楼板_2026-01-02.html"});
  slab::sheet::SheetRequest request{view_.boxes,  {},
                                    "YX75-200-600", "2026-01-02",
                                    "comb_slab",    "1.0.0",
                                    slab::calc::LoadFactors::kGb55001, InstituteTitle()};
  EXPECT_EQ(ReadFile(Path("sheet.html")), slab::sheet::WriteHtml(slab::sheet::MakeSheet(request)));

  dialogs_.title_answer.reset();  // OK on what is offered
  Commands([](const slab::sheet::Sheet&) { return std::string("%PDF-"); }).PrintSheet(dialogs_);
  ASSERT_EQ(dialogs_.titles_offered.size(), 2u);
  EXPECT_EQ(dialogs_.titles_offered[1], InstituteTitle());
  EXPECT_EQ(dialogs_.printed, "%PDF-");
  EXPECT_EQ(slab::form::RememberedTitleBlock(preferences_), InstituteTitle());
  EXPECT_EQ(preferences_.stored.at("slab"), "B-3/2F 楼板");

  // Without a slab identifier the file is named after the model again.
  dialogs_.title_answer = ProjectOnly("滨江花园二期");
  Commands().SaveSheet(dialogs_);
  EXPECT_EQ(dialogs_.suggestions.back(), "YX75-200-600_2026-01-02.html");
}

TEST_F(DocumentCommandsTest, CancelOnTheTitleBlockEndsTheSheetCommands) {
  preferences_.stored["project"] = "旧工程";
  dialogs_.cancel_title = true;
  dialogs_.sheet_answer = SheetTarget{Path("s.html"), SheetType::Html};
  Commands().SaveSheet(dialogs_);
  Commands([](const slab::sheet::Sheet&) { return std::string("%PDF-"); }).PrintSheet(dialogs_);
  EXPECT_EQ(dialogs_.titles_offered.size(), 2u);
  EXPECT_EQ(dialogs_.titles_offered[0].project, "旧工程");
  EXPECT_TRUE(dialogs_.suggestions.empty()) << "a file was asked for";
  EXPECT_EQ(dialogs_.printed, "");
  EXPECT_EQ(FileCount(), 1u);
  EXPECT_EQ(preferences_.stored, (std::map<std::string, std::string>{{"project", "旧工程"}}));
  EXPECT_TRUE(view_.error_boxes.empty());
}

// The sheet names the model only while the six boxes hold what picking it
// wrote; the eight others may hold anything.
TEST_F(DocumentCommandsTest, AnEditedSectionIsNoLongerTheModels) {
  std::string sheet_model = "<no sheet>";
  const auto commands = [&] {
    return Commands([&](const slab::sheet::Sheet& s) {
      sheet_model = s.model;
      return std::string("%PDF-");
    });
  };
  struct Case {
    const char* name;
    Input box;
    const char* text;
    std::string model;
  };
  const Case cases[] = {
      {"AsPicked", Input::L, "2.4", "YX75-200-600"},
      {"SpanAndConcreteAreTheUsers", Input::hc, "120", "YX75-200-600"},
      {"DepthEdited", Input::hs, "60", ""},
      {"ThicknessEdited", Input::TK, "0.5", ""},
      {"SameNumberOtherDigits", Input::hs, "75.0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form_->LoadCatalogue();  // the first model applied
    view_.boxes[slab::calc::Index(c.box)] = c.text;
    commands().PrintSheet(dialogs_);
    EXPECT_EQ(sheet_model, c.model);
    EXPECT_EQ(commands().AppliedModel(), c.model);
    EXPECT_EQ(view_.selected, 0) << "the list keeps the pick";
  }
  // The typed text back, the model is named again.
  view_.boxes[slab::calc::Index(Input::hs)] = "75";
  commands().PrintSheet(dialogs_);
  EXPECT_EQ(sheet_model, "YX75-200-600");
  // Saved inputs name the list's model, edited or not: opening them selects it.
  view_.boxes[slab::calc::Index(Input::TK)] = "0.5";
  EXPECT_EQ(commands().CurrentInputs().model, "YX75-200-600");
}

TEST_F(DocumentCommandsTest, OpeningAModelTheCatalogueDoesNotListSelectsNoneAndSaysSo) {
  dir_.Write("other.csv", "model,L,hs\nYX99-300-900,3,60\n");
  dialogs_.path_answer = Path("other.csv");
  view_.ExpectErrorBoxes(1);
  Commands().OpenInputs(dialogs_);
  slab::calc::BoxTexts expected = slab::calc::kDesignTimeTexts;
  expected[slab::calc::Index(Input::L)] = "3";
  expected[slab::calc::Index(Input::hs)] = "60";
  EXPECT_EQ(view_.boxes, expected);
  EXPECT_EQ(view_.selected, -1);
  ASSERT_EQ(view_.error_boxes.size(), 1u);
  EXPECT_EQ(view_.error_boxes[0].caption, "组合楼板(Quarnel)");
  EXPECT_EQ(view_.error_boxes[0].text, "The catalogue lists no model named \"YX99-300-900\"; no model is selected.");
  EXPECT_EQ(Commands().AppliedModel(), "");
  // A file without a model leaves none selected either, and says nothing.
  form_->LoadCatalogue();
  dir_.Write("none.csv", "L\n3\n");
  dialogs_.path_answer = Path("none.csv");
  Commands().OpenInputs(dialogs_);
  EXPECT_EQ(view_.selected, -1);
  EXPECT_EQ(view_.error_boxes.size(), 1u);
}

// The load factors and the title block of a file's row: taken when given;
// without a load_factors column the file was saved with the designed
// factors, while a title block left out keeps the one remembered; a
// load_factors text that names no set refuses the row.
TEST_F(DocumentCommandsTest, OpenedInputsRestoreTheLoadFactorsAndTheTitleBlock) {
  slab::design::BatchRow row;
  row.model = "YX51-250-750";
  row.inputs[slab::calc::Index(Input::L)] = "3";
  row.load_factors = "GB55001";
  row.title = InstituteTitle();
  Commands().ApplyOpenedInputs(row, Path("slab.csv"));
  EXPECT_EQ(form_->load_factors(), slab::calc::LoadFactors::kGb55001);
  EXPECT_EQ(preferences_.stored.at("load_factors"), "gb55001");
  EXPECT_EQ(slab::form::RememberedTitleBlock(preferences_), InstituteTitle());
  EXPECT_EQ(view_.selected, 1);
  const slab::sheet::SavedInputs saved = Commands().CurrentInputs();
  EXPECT_EQ(saved.factors, slab::calc::LoadFactors::kGb55001);
  EXPECT_EQ(saved.title, InstituteTitle());
  EXPECT_EQ(saved.texts, view_.boxes);

  const slab::calc::BoxTexts before = view_.boxes;
  const int selected = view_.selected;
  slab::design::BatchRow unknown = row;
  unknown.load_factors = "gb50068";
  unknown.title = ProjectOnly("另一工程");
  view_.ExpectErrorBoxes(1);
  Commands().ApplyOpenedInputs(unknown, Path("unknown.csv"));
  ASSERT_EQ(view_.error_boxes.size(), 1u);
  EXPECT_EQ(view_.error_boxes[0].text, "The file \"" + Path("unknown.csv") +
                                           "\" holds no slab inputs: load_factors \"gb50068\" is unknown; use "
                                           "gb50009 (1.2/1.4, GB 50009-2012) or gb55001 (1.3/1.5, GB 55001-2021).");
  EXPECT_EQ(view_.boxes, before);
  EXPECT_EQ(view_.selected, selected);
  EXPECT_EQ(form_->load_factors(), slab::calc::LoadFactors::kGb55001);
  EXPECT_EQ(slab::form::RememberedTitleBlock(preferences_), InstituteTitle());

  // Neither given: the designed factors, as the file was saved with them.
  slab::design::BatchRow plain;
  plain.inputs[slab::calc::Index(Input::L)] = "4";
  Commands().ApplyOpenedInputs(plain, Path("plain.csv"));
  EXPECT_EQ(view_.boxes[slab::calc::Index(Input::L)], "4");
  EXPECT_EQ(form_->load_factors(), slab::calc::LoadFactors::kGb50009);
  EXPECT_EQ(slab::form::RememberedTitleBlock(preferences_), InstituteTitle());
}

TEST(DocumentNamesTest, SuggestedNamesAndResolvedTargets) {
  EXPECT_EQ(slab::form::SuggestedFileName("", "2026-01-02", ".pdf"), "计算书_2026-01-02.pdf");
  EXPECT_EQ(slab::form::SuggestedFileName("A/B:C*\"", "2026-01-02", ".csv"), "A_B_C___2026-01-02.csv");
  struct Case {
    const char* name;
    SheetTarget chosen;
    std::string path;
    SheetType type;
  };
  for (const Case& c : {Case{"NoExtensionPdf", {"x", SheetType::Pdf}, "x.pdf", SheetType::Pdf},
                        Case{"NoExtensionHtml", {"x", SheetType::Html}, "x.html", SheetType::Html},
                        Case{"PdfExtensionOverHtml", {"x.PDF", SheetType::Html}, "x.PDF", SheetType::Pdf},
                        Case{"HtmExtensionOverPdf", {"x.htm", SheetType::Pdf}, "x.htm", SheetType::Html},
                        Case{"OtherExtensionKept", {"x.txt", SheetType::Html}, "x.txt.html", SheetType::Html}}) {
    SCOPED_TRACE(c.name);
    const SheetTarget t = slab::form::ResolveSheetTarget(c.chosen);
    EXPECT_EQ(t.path, c.path);
    EXPECT_EQ(t.type, c.type) << c.path;
  }
  EXPECT_EQ(slab::form::ResolveInputsTarget("x.Csv"), "x.Csv");
  EXPECT_EQ(slab::form::ResolveInputsTarget("x.txt"), "x.txt.csv");
}

}  // namespace
