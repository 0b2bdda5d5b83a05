#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace slab::os {

// A file whose content is replaced so that it never holds anything but its
// old content or the whole new one: the new text is written, piece by piece,
// into a temporary file in the same folder, flushed to the disk and then
// renamed over the path (over the file a symbolic link names, the link kept).
//  - A file the user may not write (read-only) is refused before anything is
//    written, as the shell's `>` refuses it ("Permission denied").
//  - A path naming something other than a regular file (a device such as
//    /dev/null or NUL, a FIFO) is written directly.
//  - The temporary file is removed when the replacement fails, is abandoned
//    (destroyed before Commit) or the program is interrupted (Ctrl+C, SIGINT,
//    SIGTERM, SIGHUP) meanwhile.
// Each step returns, on failure, the text every program shows: "Cannot write
// file "<path>". <the system's reason>"; the replacement is then over.
class FileReplacement {
 public:
  explicit FileReplacement(std::string path);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  std::optional<std::string> Open();
  std::optional<std::string> Write(std::string_view piece);
  // Puts the new content in place of the old.
  std::optional<std::string> Commit();

  // Each system's half, behind the wording and the buffering.
  struct System;

 private:
  std::optional<std::string> Fail(const std::string& reason);
  std::optional<std::string> Flush();

  std::string path_;
  std::string buffer_;
  std::unique_ptr<System, void (*)(System*)> system_;
};

// The whole content at once, through a FileReplacement.
std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view content);

// True when something is found by that name (a link counts, even one that
// leads nowhere): writing there would replace it.
bool NameIsTaken(const std::string& path);

// True when both names lead to the same existing file (links followed).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace slab::os
