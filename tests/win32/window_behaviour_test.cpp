// Start-up with and without the catalogue, the buttons, the model list, the
// banner and the keyboard focus.
#include <stdexcept>

#include "slab_catalogue/deck_catalogue.h"
#include "slab_catalogue/deck_model.h"
#include "slab_calc/slab_error.h"
#include "slab_form/form_layout.h"
#include "win32/application_texts.h"
#include "slab_os/utf16.h"
#include "window_fixture.h"

namespace {

// In the order of the input index, not of the screen: entry 4 is Edit5 and the last entry is
// Edit14, though that box sits below Edit7.
const std::vector<std::wstring> kDesignTimeTexts = {L"56",  L"15",  L"58",  L"75",  L"80",   L"1.2",   L"2.4",
                                                    L"1.5", L"1.5", L"2.5", L"215", L"11.9", L"28000", L"0"};

// The design-time texts with the six deck boxes as the catalogue's own load
// of the sample gives them for list entry `entry`.
std::vector<std::wstring> SampleCatalogueBoxes(int entry = 0) {
  // A separate catalogue, read from the sample itself, so the expected texts follow the file when
  // its figures change.
  slab::catalogue::DeckCatalogue catalogue;
  const slab::calc::DecimalSeparator separator;
  if (const auto error = catalogue.LoadSections(SLAB_SAMPLE_CATALOGUE, separator).error) {
    // ASSERT needs a function returning void, so a failed load is thrown; GoogleTest reports it as
    // a failure of the calling test.
    throw std::runtime_error(*error);
  }
  const slab::catalogue::DeckTexts deck = slab::catalogue::ModelBoxTexts(catalogue, entry, separator).value();
  std::vector<std::wstring> texts = kDesignTimeTexts;
  for (std::size_t f = 0; f < slab::catalogue::kDeckFields.size(); ++f) {
    // deck runs parallel to kDeckFields, whose box tells which input the text belongs to. Inputs
    // that are no deck field keep their design-time text.
    texts[slab::calc::Index(slab::catalogue::kDeckFields[f].box)] = slab::os::WideFromUtf8(deck[f]);
  }
  return texts;
}

int ModelCount(HWND list) { return static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0)); }

TEST_F(Win32WindowTest, StartsQuietlyWithTheSampleCatalogue) {
  CopySampleCatalogue();
  Start();
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(BoxTexts(), SampleCatalogueBoxes());
  EXPECT_EQ(Text(Control(L"Memo1")), L"");
  EXPECT_GT(ModelCount(Control(L"ComboBox1")), 1);
  // With nothing selected the list answers CB_ERR, which is -1, so 0 means that the first model is
  // really chosen.
  EXPECT_EQ(SendMessageW(Control(L"ComboBox1"), CB_GETCURSEL, 0, 0), 0);
  EXPECT_TRUE(IsWindowVisible(window_->handle()));
}

TEST_F(Win32WindowTest, WithoutTheCatalogueTwoBoxesNameThePathAndTheReason) {
  ExpectErrorBoxes(2);
  Start();
  // Ends the test on any other count, since both boxes are read by index below.
  ASSERT_EQ(boxes_.size(), 2u);
  const std::wstring path = (Folder() / "SECTION.TXT").wstring();
  for (const Box& box : boxes_) {
    EXPECT_EQ(box.caption, slab::os::WideFromUtf8(slab::form::kApplicationTitle));
    const std::wstring opening = L"Cannot open file \"" + path + L"\". ";
    EXPECT_EQ(box.text.substr(0, opening.size()), opening) << slab::os::Utf8FromWide(box.text);
    // A reason follows, and the box's full stop ends it.
    EXPECT_GT(box.text.size(), opening.size() + 1);
    EXPECT_EQ(box.text.back(), L'.');
  }
  EXPECT_EQ(boxes_[0].text, boxes_[1].text);
  EXPECT_EQ(BoxTexts(), kDesignTimeTexts);
  EXPECT_EQ(ModelCount(Control(L"ComboBox1")), 0);
}

TEST_F(Win32WindowTest, CalculateWritesTheCoresReport) {
  CopySampleCatalogue();
  Start();
  SetText(L"Edit7", L"3.1");
  Click(L"Button1");
  const std::wstring report = Text(Control(L"Memo1"));
  EXPECT_EQ(report, CoreReport());
  // A multi-line edit control breaks lines at CR LF; with a lone LF the report would run together.
  EXPECT_NE(report.find(L"\r\n"), std::wstring::npos);
}

TEST_F(Win32WindowTest, ALetterInTheConcreteBoxShowsOneBoxAndKeepsTheReport) {
  CopySampleCatalogue();
  Start();
  Click(L"Button1");
  const std::wstring before = Text(Control(L"Memo1"));
  // With an empty report the last check would hold even if the failed calculation had cleared it.
  ASSERT_FALSE(before.empty());
  // The digit eight followed by the letter o, which makes the text no number.
  SetText(L"Edit5", L"8o");
  ExpectErrorBoxes(1);
  Click(L"Button1");
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].caption, slab::os::WideFromUtf8(slab::form::kApplicationTitle));
  EXPECT_EQ(boxes_[0].text, L"'8o' is not a valid floating point value.");
  EXPECT_EQ(Text(Control(L"Memo1")), before);
}

TEST_F(Win32WindowTest, LoadEmptiesTheReportAndGoesBackToTheFirstModel) {
  CopySampleCatalogue();
  Start();
  const std::vector<std::wstring> first = BoxTexts();
  ChooseModel(2);
  // Makes sure model 2 differs from the first. If both had the same texts, the comparison at the
  // end would pass without Load doing anything.
  EXPECT_NE(BoxTexts(), first);
  Click(L"Button1");
  ASSERT_FALSE(Text(Control(L"Memo1")).empty());
  Click(L"Button2");
  EXPECT_EQ(Text(Control(L"Memo1")), L"");
  EXPECT_EQ(SendMessageW(Control(L"ComboBox1"), CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(BoxTexts(), first);
}

TEST_F(Win32WindowTest, ChoosingAModelWritesItsSixBoxesOnly) {
  CopySampleCatalogue();
  Start();
  // Edit5 is no deck box, so its text must survive the choice. Its index is 4, where the expected
  // list is changed to match.
  SetText(L"Edit5", L"typed");
  ChooseModel(1);
  std::vector<std::wstring> expected = SampleCatalogueBoxes(1);
  expected[4] = L"typed";
  EXPECT_EQ(BoxTexts(), expected);
}

TEST_F(Win32WindowTest, TheBannerOpensTheMakersPageAndChangesNothing) {
  CopySampleCatalogue();
  Start();
  // Gives the report some text first, so that a banner that cleared it would be noticed.
  Click(L"Button1");
  const std::vector<std::wstring> texts = BoxTexts();
  const std::wstring report = Text(Control(L"Memo1"));
  Click(L"Image2");
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], slab::win32::MakerWebAddress());
  // Searching backwards from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(opened_[0].rfind(L"https://", 0), 0u);
  EXPECT_EQ(BoxTexts(), texts);
  EXPECT_EQ(Text(Control(L"Memo1")), report);
}

TEST_F(Win32WindowTest, TheBannerOpensThePageWhenTheButtonIsReleasedOverIt) {
  CopySampleCatalogue();
  Start();
  const HWND banner = Control(L"Image2");
  // The points are relative to the banner, whose picture is 183 x 46: x = 400 lies off its right
  // edge, while 20, 20 lies on it. The messages are sent, so they are handled before the checks
  // run.
  const auto press_and_release = [&](LPARAM release_at) {
    SendMessageW(banner, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageW(banner, WM_LBUTTONUP, 0, release_at);
  };
  press_and_release(MAKELPARAM(400, 10));  // dragged off the picture first
  EXPECT_TRUE(opened_.empty());
  press_and_release(MAKELPARAM(20, 20));
  EXPECT_EQ(opened_.size(), 1u);
}

// Keys as the user types them, through the program's message handling.
void PressTab(HWND focused) {
  // Posted, because a message loop turns Tab into a change of focus and a sent message would
  // bypass it. The low word is a repeat count of 1 and 0F is Tab's scan code; the release adds the
  // top two bits, key was down and key goes up.
  PostMessageW(focused, WM_KEYDOWN, VK_TAB, 0x000F0001);
  PostMessageW(focused, WM_KEYUP, VK_TAB, static_cast<LPARAM>(0xC00F0001));
}

TEST_F(Win32WindowTest, TheReportHasTheFocusAndTabSelectsAWholeBox) {
  CopySampleCatalogue();
  Start();
  ASSERT_EQ(GetFocus(), Control(L"Memo1"));
  PressTab(GetFocus());
  // PressTab only queues the keys; the focus moves when they are pumped.
  Pump();
  EXPECT_EQ(GetFocus(), Control(L"Button1"));
  PressTab(GetFocus());
  Pump();
  ASSERT_EQ(GetFocus(), Control(L"Edit1"));
  // Starting values that a full selection cannot have, so an unanswered message fails the checks.
  DWORD start = 1, end = 0;
  SendMessageW(Control(L"Edit1"), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, Text(Control(L"Edit1")).size());
  // No tab character went into the report on the way out.
  EXPECT_EQ(Text(Control(L"Memo1")), L"");
}

TEST_F(Win32WindowTest, ATypedNewLineStaysInTheReportUntilTheNextCalculation) {
  CopySampleCatalogue();
  Start();
  SetText(L"Memo1", L"notes\r\nmore");
  Click(L"Button1");
  // Comparing the whole text shows that a calculation replaces the notes rather than adding its
  // report to them.
  EXPECT_EQ(Text(Control(L"Memo1")), CoreReport());
}

}  // namespace

namespace {

TEST_F(Win32WindowTest, WhatEscapesAMessagesHandlingIsShownAndGoesNoFurther) {
  using namespace std::string_literals;
  ExpectErrorBoxes(3);
  // The guard has to stop the exception itself, as one that got through would fail the test. The
  // shown text gains a full stop.
  slab::win32::RunGuarded([] { throw std::runtime_error("Lost the report area"); });
  slab::win32::RunGuarded([] { throw std::bad_alloc(); });
  // A user error quoting a NUL byte is shown whole, not cut at the NUL.
  slab::win32::RunGuarded([] { throw slab::calc::SlabError(slab::calc::NotANumberMessage("1.\0x5"s)); });
  ASSERT_EQ(boxes_.size(), 3u);
  EXPECT_EQ(boxes_[0].caption, slab::os::WideFromUtf8(slab::form::kApplicationTitle));
  EXPECT_EQ(boxes_[0].text, L"Lost the report area.");
  // Running out of memory gets a wording of its own instead of the exception's what().
  EXPECT_EQ(boxes_[1].text, L"Out of memory.");
  // The s suffix keeps the length of the literal; as a plain pointer the expected text would end
  // at the NUL, after '1. only.
  EXPECT_EQ(boxes_[2].text, L"'1.\0x5' is not a valid floating point value."s);
}

// An error box without an owner left no window active once dismissed: the
// keyboard was dead until a click. The focus comes back where it was.
TEST_F(Win32WindowTest, AfterAnErrorBoxTheFocusIsBackWhereItWas) {
  CopySampleCatalogue();
  Start();
  // The focus can return only to a window that had it, so the window is made active and Edit3
  // focused before the box opens.
  SetForegroundWindow(window_->handle());
  SetFocus(Control(L"Edit3"));
  Pump();
  ASSERT_EQ(GetFocus(), Control(L"Edit3"));
  const std::wstring shown = AnswerRealBox([] { slab::win32::ShowEscapedError("something failed"); });
  EXPECT_EQ(shown, L"something failed.");
  // Lets the activation and focus messages left by the closing box be handled before the checks.
  Pump();
  // GetActiveWindow and GetFocus see only windows of the calling thread, and give null when none
  // of them is active or focused.
  EXPECT_EQ(GetActiveWindow(), window_->handle());
  EXPECT_EQ(GetFocus(), Control(L"Edit3"));
}

}  // namespace
