// Windows: what sits at the catalogue's name may be a device (CON, NUL,
// COM1), a pipe or a folder. Each load of one ends at once with the
// system's reason and nothing changed; a file in a folder named in Chinese
// loads by its UTF-8 name.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue_file_kinds_fixture.h"
#include "slab_catalogue/catalogue_file.h"
#include "slab_os/file_names.h"
#include "slab_os/utf16.h"
#include "support/system_reasons.h"

namespace slab::catalogue {
using namespace slab::testing;
namespace {

std::string Reason(DWORD code) { return WindowsReason(code); }

// A suite name of its own keeps the Windows cases apart from the POSIX ones
// in the test lists.
class CatalogueFileKindsWindowsTest : public CatalogueFileKindsTest {};

// A device opens like a file: the console would wait for typing, NUL reads
// as an empty catalogue. Where the console or COM1 does not open at all
// (no console, no serial port: so under Wine), the open's own reason is
// quoted, which is as good.
TEST_F(CatalogueFileKindsWindowsTest, DevicesAreRefusedWithTheSystemsReason) {
  for (const char* device : {"CON", "NUL", "nul", "COM1"}) {
    SCOPED_TRACE(device);
    const std::string message = LoadFileError(device);
    const std::string start = "Cannot open file \"\\\\.\\" + std::string(device) + "\". ";
    EXPECT_EQ(message.substr(0, start.size()), start) << message;
    const bool may_not_open = std::string(device) == "CON" || std::string(device) == "COM1";
    EXPECT_TRUE(message == start + Reason(ERROR_BAD_DEVICE) || may_not_open) << message;
    ExpectStateOfTheFirstLoad();
  }
}

TEST_F(CatalogueFileKindsWindowsTest, PipeIsRefusedWithTheSystemsReason) {
  const std::string name = "\\\\.\\pipe\\deck_catalogue_test_" + std::to_string(GetCurrentProcessId());
  const HANDLE pipe = CreateNamedPipeW(slab::os::WideFromUtf8(name).c_str(), PIPE_ACCESS_OUTBOUND,
                                       PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  const std::string message = LoadFileError(name);
  CloseHandle(pipe);
  EXPECT_EQ(message, "Cannot open file \"" + name + "\". " + Reason(ERROR_BAD_PIPE));
  ExpectStateOfTheFirstLoad();
}

TEST_F(CatalogueFileKindsWindowsTest, FolderIsRefusedAsAccessDenied) {
  const std::string folder = slab::os::NameFromPath(dir.path());
  EXPECT_EQ(LoadFileError(folder), "Cannot open file \"" + folder + "\". " + FolderReason());
  ExpectStateOfTheFirstLoad();
}

TEST_F(CatalogueFileKindsWindowsTest, FileOpenForWritingElsewhereIsRefused) {
  const std::string file = dir.Write("SECTION.TXT", kThreeLines);
  const HANDLE writer =
      CreateFileW(slab::os::WideFromUtf8(file).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(writer, INVALID_HANDLE_VALUE);
  const std::string message = LoadFileError(file);
  CloseHandle(writer);
  EXPECT_EQ(message, "Cannot open file \"" + file + "\". " + Reason(ERROR_SHARING_VIOLATION));
  ExpectStateOfTheFirstLoad();
}

TEST_F(CatalogueFileKindsWindowsTest, FileInAChineseFolderLoadsByItsUtf8Name) {
  const std::string folder = slab::os::NameFromPath(dir.path()) + "\\楼板目录";
  ASSERT_TRUE(fs::create_directory(slab::os::PathFromName(folder)));
  const std::string file = folder + "\\SECTION.TXT";
  ASSERT_TRUE(CopyFileW(slab::os::WideFromUtf8(dir.Write("plain.txt", kThreeLines)).c_str(),
                        slab::os::WideFromUtf8(file).c_str(), TRUE));
  LoadFile(file);
  EXPECT_EQ(catalogue.LineCount(), 3);
  const std::string missing = folder + "\\缺少.TXT";
  EXPECT_EQ(LoadFileError(missing), "Cannot open file \"" + missing + "\". " + MissingFileReason());
}

}  // namespace
}  // namespace slab::catalogue
