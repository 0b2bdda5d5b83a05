// The window over catalogue files that are not plain small files: whatever
// SECTION.TXT is, start-up and the Load button end with a clear error box
// or a correct list, and the window goes on calculating and loading. It
// never writes the file.
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>

#include "support/file_kinds.h"
#include "window_fixture.h"

namespace {

namespace fs = std::filesystem;

struct SpecialFile {
  const char* name;
  const char* reason;
  // Puts the file at `path`; what it returns lives as long as the file.
  std::function<std::shared_ptr<void>(const fs::path& path)> make;
};

std::ostream& operator<<(std::ostream& os, const SpecialFile& f) { return os << f.name; }

class SpecialCatalogueTest : public WindowTest, public ::testing::WithParamInterface<SpecialFile> {
 protected:
  fs::path Catalogue() const { return CataloguePath().toStdString(); }

  // Calculate and Load still do their work once the file is right again.
  void ExpectTheWindowWorks(slab::ui::SlabWindow& f) {
    Control<QLineEdit>(f, "Edit14")->setText(QStringLiteral("100"));
    CalculateButton(f)->click();
    EXPECT_TRUE(
        ReportArea(f)->toPlainText().endsWith(QStringLiteral("v<[v], 使用阶段挠度满足规范要求")));
    std::error_code ignored;
    fs::remove(Catalogue(), ignored);
    WriteCatalogue(kThreeLineCatalogue);
    LoadButton(f)->click();
    EXPECT_EQ(ModelList(f)->count(), 2);
    EXPECT_EQ(Control<QLineEdit>(f, "Edit14")->text(), QStringLiteral("151.84"));
    EXPECT_TRUE(ReportArea(f)->toPlainText().isEmpty());
  }
};

TEST_P(SpecialCatalogueTest, StartUpShowsTwoBoxesAndTheWindowWorks) {
  const std::shared_ptr<void> file = GetParam().make(Catalogue());
  ExpectErrorBoxes(2);
  auto& f = Start();
  const QString expected = QStringLiteral("Cannot open file \"%1\". %2.").arg(CataloguePath(), GetParam().reason);
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[0].text, expected);
  EXPECT_EQ(boxes_[1].text, expected);
  EXPECT_EQ(ModelList(f)->count(), 0);
  EXPECT_EQ(Control<QLineEdit>(f, "Edit1")->text(), QStringLiteral("56"));
  ExpectTheWindowWorks(f);
  EXPECT_EQ(boxes_.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialCatalogueTest,
    ::testing::Values(SpecialFile{"Directory", "Is a directory",
                                  [](const fs::path& p) {
                                    fs::create_directory(p);
                                    return std::shared_ptr<void>();
                                  }},
                      SpecialFile{"Fifo", "Not a regular file",
                                  [](const fs::path& p) { return std::make_shared<slab::testing::FifoGuard>(p); }},
                      SpecialFile{"LinkToDevZero", "Not a regular file",
                                  [](const fs::path& p) {
                                    fs::create_symlink("/dev/zero", p);
                                    return std::shared_ptr<void>();
                                  }},
                      SpecialFile{"LinkToNowhere", "No such file or directory",
                                  [](const fs::path& p) {
                                    fs::create_symlink(p.parent_path() / "gone", p);
                                    return std::shared_ptr<void>();
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, UnreadableCatalogueShowsTwoBoxesAndTheWindowWorks) {
  if (geteuid() == 0) {
    GTEST_SKIP() << "file modes do not bind root; CatalogueFileKindsTest.UnreadableFileGivesPermissionDenied "
                    "checks the load as the user nobody";
  }
  WriteCatalogue(kThreeLineCatalogue);
  fs::permissions(CataloguePath().toStdString(), fs::perms::none);
  ExpectErrorBoxes(2);
  auto& f = Start();
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[0].text, QStringLiteral("Cannot open file \"%1\". Permission denied.").arg(CataloguePath()));
  EXPECT_EQ(ModelList(f)->count(), 0);
  fs::permissions(CataloguePath().toStdString(), fs::perms::owner_read | fs::perms::owner_write);
  LoadButton(f)->click();
  EXPECT_EQ(ModelList(f)->count(), 2);
}

// 200 MB (a NUL byte ends the text) and a model name of a megabyte: the list
// shows what the file holds, and the window goes on.
TEST_F(WindowTest, LargeCatalogueAndLongNameLoad) {
  const std::string long_name(1u << 20, 'N');
  slab::testing::WriteLargeFile(CataloguePath().toStdString(),
                            "0,A,9,99,99,9,9,9\n1,YX75-200-600,1.2,151.84,75,56,15,58\n2," + long_name +
                                ",0.8,39.45,51,40.5,27,135\n",
                            '\0', 200u << 20);
  auto& f = Start();
  EXPECT_TRUE(boxes_.empty());
  ASSERT_EQ(ModelList(f)->count(), 2);
  EXPECT_EQ(ModelList(f)->itemText(1), QString::fromStdString(long_name));
  ModelList(f)->setCurrentIndex(1);
  emit ModelList(f)->activated(1);
  EXPECT_EQ(Control<QLineEdit>(f, "Edit3")->text(), QStringLiteral("135"));
  CalculateButton(f)->click();
  EXPECT_TRUE(boxes_.empty());
  EXPECT_TRUE(
      ReportArea(f)->toPlainText().startsWith(QStringLiteral("压型钢板组合楼板计算")));
}

TEST_F(WindowTest, CatalogueRewrittenOrRemovedWhileTheWindowIsOpen) {
  WriteCatalogue(kThreeLineCatalogue);
  auto& f = Start();
  ASSERT_EQ(ModelList(f)->count(), 2);

  // Rewritten: Load shows what the file holds now.
  {
    QFile file(CataloguePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("0,A,9,99,99,9,9,9\n1,新型号,1,40,50,60,10,100\n");
  }
  LoadButton(f)->click();
  ASSERT_EQ(ModelList(f)->count(), 1);
  EXPECT_EQ(ModelList(f)->itemText(0), QStringLiteral("新型号"));
  EXPECT_EQ(Control<QLineEdit>(f, "Edit1")->text(), QStringLiteral("60"));

  // Removed: one box, the list and the boxes stay, picking and Calculate work.
  ASSERT_TRUE(QFile::remove(CataloguePath()));
  Control<QLineEdit>(f, "Edit1")->setText(QStringLiteral("56"));
  ExpectErrorBoxes(1);
  LoadButton(f)->click();
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text,
            QStringLiteral("Cannot open file \"%1\". No such file or directory.").arg(CataloguePath()));
  ASSERT_EQ(ModelList(f)->count(), 1);
  EXPECT_EQ(Control<QLineEdit>(f, "Edit1")->text(), QStringLiteral("56"));
  emit ModelList(f)->activated(0);
  EXPECT_EQ(Control<QLineEdit>(f, "Edit1")->text(), QStringLiteral("60"));
  CalculateButton(f)->click();
  EXPECT_TRUE(
      ReportArea(f)->toPlainText().startsWith(QStringLiteral("压型钢板组合楼板计算")));
  EXPECT_EQ(boxes_.size(), 1u);

  // Back again.
  WriteCatalogue(kThreeLineCatalogue);
  LoadButton(f)->click();
  EXPECT_EQ(ModelList(f)->count(), 2);
  EXPECT_EQ(boxes_.size(), 1u);
}

// The file is only ever read: not at start-up, not by Load, not by a pick or
// a calculation, not by a load that fails part-way.
TEST_F(WindowTest, WindowNeverWritesTheCatalogue) {
  const fs::path path = CataloguePath().toStdString();
  WriteCatalogue(kThreeLineCatalogue);
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(24 * 400));
  const auto before = slab::testing::FileStamp::Of(path);

  auto& f = Start();
  emit ModelList(f)->activated(1);
  CalculateButton(f)->click();
  LoadButton(f)->click();
  EXPECT_EQ(slab::testing::FileStamp::Of(path), before);

  const fs::path failing = path.parent_path() / "failing.txt";
  fs::copy_file(path, failing);
  {
    QFile file(QString::fromStdString(failing.string()));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("3,bad,x,1,1,1,1,1\n");
  }
  fs::last_write_time(failing, fs::file_time_type::clock::now() - std::chrono::hours(24 * 400));
  const auto failing_before = slab::testing::FileStamp::Of(failing);
  fs::rename(failing, path);
  ExpectErrorBoxes(1);
  LoadButton(f)->click();
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(slab::testing::FileStamp::Of(path), failing_before);
}

}  // namespace
