/*
 * Gathers written pieces in a buffer and hands them to the system's replacement functions, which
 * put the content in place on Commit. The order is Open, Write as often as needed, then Commit. A
 * failure ends the replacement through Fail, so a later Write or Commit reports that the file is
 * not open.
 */
#include "slab_os/file_replace.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "replace_file_content.h"
#include "slab_os/file_names.h"
#include "slab_os/system_reason.h"

namespace slab::os {

namespace {
// Pieces are gathered up to this size before they go to the system.
constexpr std::size_t kWriteBufferSize = 1 << 16;
}  // namespace

// With a six-character unique part, a name of 247 bytes just fits: 1 + 247 + 1 + 6 = 255. A longer
// one gets the fixed stem.
std::string TemporaryNameBeside(const std::string& name, const std::string& unique_part) {
  constexpr std::size_t kLongestName = 255;
  std::string temporary = "." + name + "." + unique_part;
  if (temporary.size() > kLongestName) temporary = ".comb_slab." + unique_part;
  return temporary;
}

FileReplacement::FileReplacement(std::string path) : path_(std::move(path)), system_(nullptr, EndReplacement) {}

FileReplacement::~FileReplacement() = default;

std::optional<std::string> FileReplacement::Fail(const std::string& reason) {
  // The deleter is EndReplacement, which drops an uncommitted temporary file.
  system_.reset();
  return "Cannot write file \"" + path_ + "\". " + CleanSystemReason(reason);
}

std::optional<std::string> FileReplacement::Open() {
  std::string reason;
  system_.reset(OpenReplacement(path_, reason));
  if (!system_) return Fail(reason);
  return std::nullopt;
}

std::optional<std::string> FileReplacement::Flush() {
  if (buffer_.empty()) return std::nullopt;
  const auto error = WriteReplacement(*system_, buffer_);
  buffer_.clear();
  if (error) return Fail(*error);
  return std::nullopt;
}

std::optional<std::string> FileReplacement::Write(std::string_view piece) {
  if (!system_) return Fail("the file is not open");
  // With 60000 bytes held, a piece of 10000 would pass 65536, so the held bytes go out first,
  // which keeps the order. A piece larger than the whole buffer then skips it.
  if (buffer_.size() + piece.size() > kWriteBufferSize) {
    if (auto error = Flush()) return error;
    if (piece.size() > kWriteBufferSize) {
      if (const auto failure = WriteReplacement(*system_, piece)) return Fail(*failure);
      return std::nullopt;
    }
  }
  buffer_.append(piece);
  return std::nullopt;
}

std::optional<std::string> FileReplacement::Commit() {
  if (!system_) return Fail("the file is not open");
  if (auto error = Flush()) return error;
  if (const auto failure = CommitReplacement(*system_)) return Fail(*failure);
  // EndReplacement finds the replacement committed here and only releases it.
  system_.reset();
  return std::nullopt;
}

std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view content) {
  FileReplacement file(path);
  if (auto error = file.Open()) return error;
  if (auto error = file.Write(content)) return error;
  return file.Commit();
}

bool NameIsTaken(const std::string& path) {
  std::error_code ec;
  const auto type = std::filesystem::symlink_status(PathFromName(path), ec).type();
  // Unlike NameExists, a status that cannot be read counts as not taken.
  return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
}

}  // namespace slab::os
