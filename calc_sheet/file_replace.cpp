/*
 * Replaces a file's content by writing a temporary file in the same folder and renaming it over
 * the target, so the target is never seen half written. TempName picks the name, ReplaceFile
 * writes, closes and renames in that order, and failures of these steps end in Fail, which throws
 * slab::SlabError.
 */
#include "calc_sheet/file_replace.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "slab_calc/slab_error.h"

namespace sheet {
namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw slab::SlabError("Cannot write file \"" + path + "\". " + reason);
}

// A name beside `path` that nothing else uses; the file is opened only if
// it does not exist yet.
std::string TempName(const std::string& path) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = path + ".tmp" + std::to_string(random() % 1000000000);
    std::error_code ec;
    // A name whose existence cannot be determined counts as taken.
    if (!std::filesystem::exists(name, ec) && !ec) return name;
  }
  Fail(path, "No temporary name is free beside it");
}

}  // namespace

void ReplaceFile(const std::string& path, std::string_view bytes) {
  const std::string temp = TempName(path);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) Fail(path, std::strerror(errno));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may show only here; the stream is tested
    // afterwards.
    out.close();
    if (!out) {
      // Copied before the removal, which can change errno.
      const std::string reason = std::strerror(errno);
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      Fail(path, reason);
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    Fail(path, ec.message());
  }
}

}  // namespace sheet
