// Where slabcalc finds the catalogue without --catalogue: the working
// folder, the user's own folder, then the sample installed with it. The
// program is copied into an installed layout of its own (bin/ beside
// share/comb_slab/), so each place can be there or not.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run_slabcalc.h"
#include "support/system_reasons.h"
#include "support/temp_dir.h"
#include "test_paths.h"

namespace slab::cli {
namespace {

namespace fs = std::filesystem;
using slab::testing::LastLine;
using slab::testing::Outcome;

// A catalogue listing one model of that name.
std::string CatalogueNaming(const std::string& model) { return "0,H,1,1,1,1,1,1\n1," + model + ",1,2,3,4,5,6\n"; }

// Binary mode keeps the line ends as given on every system. The temporary stream closes the file
// before the function returns.
void Write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// The table prints the fields in another order than the catalogue holds them. CatalogueNaming
// writes 1 to 6 after the name, as TK, Is, hs, B1, B2, B3, so the row here reads 4, 5, 6, 3, 1, 2.
std::string Listing(const std::string& model) {
  return "model\tB1\tB2\tB3\ths\tTK\tIs\n" + model + "\t4\t5\t6\t3\t1\t2\n";
}

// Every test gets a new fixture object and with it an empty root, so only the catalogues a test
// puts in place exist.
class CataloguePlacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(prefix() / "bin");
    // A real copy, so that the folder the program starts from is the one under prefix(). copy_file
    // carries the permissions over, which keeps the copy executable.
    fs::copy_file(slab::testing::SlabcalcProgram(), program());
    fs::create_directories(work());
    // Under user-mode emulation the copy runs through a script of its own;
    // the emulator shows the program its own path, so the sample is still
    // found beside the copy.
    if (!slab::testing::TestEmulator().empty()) {
      launcher_ = root.path() / "run-slabcalc";
      // exec hands the script's process to the emulator, so its exit status reaches the test
      // unchanged, and the quoted "$@" keeps arguments with blanks whole.
      Write(launcher_, "#!/bin/sh\nexec " + slab::testing::TestEmulator() + " \"" + program().string() + "\" \"$@\"\n");
      fs::permissions(launcher_, fs::perms::owner_all);
    }
  }

  // These functions only name the places. Nothing exists at sample() or own() until a test calls
  // Put, and home() itself is not created by SetUp.
  fs::path prefix() const { return root.path() / "prefix"; }
  fs::path program() const { return prefix() / "bin" / "slabcalc"; }
  fs::path work() const { return root.path() / "work"; }
  fs::path home() const { return root.path() / "home"; }
  fs::path sample() const { return prefix() / "share" / "comb_slab" / "SECTION.TXT"; }
  fs::path own() const { return home() / ".local" / "share" / "comb_slab" / "SECTION.TXT"; }

  // The model's name marks the place, so the output of `models` tells which file was read.
  static void Put(const fs::path& file, const std::string& model) {
    fs::create_directories(file.parent_path());
    Write(file, CatalogueNaming(model));
  }

  // HOME points into root, so a catalogue in the home folder of whoever runs the tests does not
  // count as the user's own. The run starts in work(), which makes that the working folder of the
  // search.
  Outcome Run(const std::vector<std::string>& args, const std::vector<std::string>& extra_env = {}) const {
    slab::testing::Launch launch;
    launch.env = {"LC_ALL=C", "HOME=" + home().string()};
    launch.env.insert(launch.env.end(), extra_env.begin(), extra_env.end());
    launch.dir = work().string();
    // launcher_ stays empty unless SetUp wrote a script for an emulator, and then the copy is
    // started directly.
    launch.program = launcher_.empty() ? program().string() : launcher_.string();
    return slab::testing::RunSlabcalcWith(launch, args);
  }

  slab::testing::TempDir root;
  fs::path launcher_;
};

struct PlacesCase {
  const char* name;
  // Whether a catalogue is put at work(), own() and sample() before the run.
  bool in_work, in_own, in_sample;
  const char* listed;      // the model `models` lists
  const char* note_names;  // which file standard error names: "", "own" or "sample"
};

// A class of its own because googletest does not allow TEST_F and TEST_P tests in one suite; it
// takes the folders from the fixture and adds the parameter.
class CataloguePlacesOrder : public CataloguePlacesTest, public ::testing::WithParamInterface<PlacesCase> {};

// The note goes to standard error, so the table on standard output is the same whichever place was
// read. A catalogue in the working folder is the expected one and gets no note.
TEST_P(CataloguePlacesOrder, ModelsReadsTheFirstPlaceThatHoldsOne) {
  const PlacesCase& c = GetParam();
  if (c.in_work) Put(work() / "SECTION.TXT", "WORK");
  if (c.in_own) Put(own(), "OWN");
  if (c.in_sample) Put(sample(), "SAMPLE");
  const Outcome o = Run({"models"});
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out, Listing(c.listed));
  const std::string note = c.note_names;
  if (note.empty()) {
    EXPECT_EQ(o.err, "");
  } else if (note == "own") {
    EXPECT_EQ(o.err, "slabcalc: no SECTION.TXT in the working folder; reading the one in your own folder, \"" +
                         own().string() + "\"\n");
  } else {
    EXPECT_EQ(o.err,
              "slabcalc: no SECTION.TXT in the working folder nor in your own folder; reading the installed sample \"" +
                  sample().string() + "\"\n");
  }
}

// Each case takes away the place that won the case before and leaves the later ones filled, so the
// result shows the order and not merely that a place is searched.
INSTANTIATE_TEST_SUITE_P(Places, CataloguePlacesOrder,
                         ::testing::Values(PlacesCase{"WorkingFolderFirst", true, true, true, "WORK", ""},
                                           PlacesCase{"OwnFolderNext", false, true, true, "OWN", "own"},
                                           PlacesCase{"InstalledSampleLast", false, false, true, "SAMPLE", "sample"}),
                         [](const ::testing::TestParamInfo<PlacesCase>& info) { return info.param.name; });

TEST_F(CataloguePlacesTest, CatalogueOptionWinsAndIsNotAnnounced) {
  Put(work() / "SECTION.TXT", "WORK");
  Put(sample(), "SAMPLE");
  Put(root.path() / "other.txt", "OTHER");
  // The working folder and the sample both hold a catalogue here, so OTHER can come only from the
  // option.
  const Outcome o = Run({"models", "--catalogue=" + (root.path() / "other.txt").string()});
  EXPECT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.out, Listing("OTHER"));
  EXPECT_EQ(o.err, "");
}

TEST_F(CataloguePlacesTest, OwnFolderFollowsXdgDataHome) {
  // A decoy at the default place under HOME: once XDG_DATA_HOME is set, this file must not be
  // read.
  Put(own(), "HOME");
  Put(root.path() / "xdg" / "comb_slab" / "SECTION.TXT", "XDG");
  const Outcome o = Run({"models"}, {"XDG_DATA_HOME=" + (root.path() / "xdg").string()});
  EXPECT_EQ(o.out, Listing("XDG"));
  EXPECT_NE(o.err.find((root.path() / "xdg" / "comb_slab" / "SECTION.TXT").string()), std::string::npos) << o.err;
}

TEST_F(CataloguePlacesTest, NoneAnywhereSaysWhereItLookedThenFailsAsBefore) {
  const Outcome o = Run({"models"});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.out, "");
  // Two lines are expected: the places searched, then the usual failure to open, which names the
  // file in the working folder as if no search had been made.
  EXPECT_EQ(o.err, "slabcalc: no catalogue found; looked for SECTION.TXT in the working folder, \"" + own().string() +
                       "\" and \"" + sample().string() + "\"; name one with --catalogue=FILE\n" +
                       "Cannot open file \"" + (work() / "SECTION.TXT").string() + "\". " +
                       slab::testing::MissingFileReason() + ".\n");
}

// A catalogue that is there but cannot be read is the user's to mend: the
// next place would hide it.
TEST_F(CataloguePlacesTest, AnUnreadableWorkingFolderCatalogueIsNotPassedOver) {
  // A folder with the catalogue's name exists but cannot be read as a file. Unlike removed
  // permissions, this also fails for a superuser.
  fs::create_directories(work() / "SECTION.TXT");
  Put(sample(), "SAMPLE");
  const Outcome o = Run({"models"});
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.err, "Cannot open file \"" + (work() / "SECTION.TXT").string() + "\". Is a directory.\n");
}

// Every command that reads the catalogue searches the same way.
TEST_F(CataloguePlacesTest, EveryCommandReadingTheCatalogueFallsBack) {
  Put(sample(), "SAMPLE");
  // Lies outside work() and is passed by its full path, so the working folder stays empty and the
  // search has to go on to the sample.
  const fs::path schedule = root.path() / "schedule.csv";
  Write(schedule, "id,model,Is\nS1,SAMPLE,100\n");
  const std::vector<std::vector<std::string>> commands = {
      {"report", "--model=SAMPLE", "--Is=100"},
      {"span", "--model=SAMPLE", "--Is=100"},
      {"span-table", "--vary=LIVE:2", "--Is=100"},
      {"batch", schedule.string()},
      {"sheet", "--model=SAMPLE", "--Is=100", "--format=html"},
  };
  for (const auto& args : commands) {
    SCOPED_TRACE(args.front());
    const Outcome o = Run(args);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.err.find("reading the installed sample \"" + sample().string() + "\""), std::string::npos) << o.err;
  }
  // A command that needs no catalogue looks for none.
  const Outcome report = Run({"report", "--Is=100"});
  // The sample is still in place, so a needless search would have left its note on standard error.
  EXPECT_EQ(report.status, 0);
  EXPECT_EQ(report.err, "");
}

TEST_F(CataloguePlacesTest, HelpNamesTheOrder) {
  const Outcome o = Run({"--help"});
  EXPECT_EQ(o.status, 0);
  // The sentence is matched as one piece, so a line break put inside it in the help text fails the
  // test.
  EXPECT_NE(o.out.find("SECTION.TXT of the working folder; when there is none there, the one in your own folder "
                       "($XDG_DATA_HOME/comb_slab, by default ~/.local/share/comb_slab)"),
            std::string::npos)
      << o.out;
  EXPECT_NE(o.out.find("../share/comb_slab/SECTION.TXT from the folder of slabcalc"), std::string::npos) << o.out;
}

}  // namespace
}  // namespace slab::cli
