#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace slab::os {

// Puts `content` into the file `path` so that it never holds anything but its
// old content or the whole new one: the text goes into a temporary file in
// the same folder, is flushed to the disk and then renamed over `path` (over
// the file a symbolic link names, the link kept). On failure `path` is left
// as it was, the temporary file is removed, and the text every program shows
// is returned: "Cannot write file "<path>". <the system's reason>". A path
// naming something other than a regular file (a device, a FIFO) is written
// directly.
std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view content);

// True when something is found by that name (a link counts, even one that
// leads nowhere): writing there would replace it.
bool NameIsTaken(const std::string& path);

// True when both names lead to the same existing file (links followed).
bool SameFile(const std::string& a, const std::string& b);

}  // namespace slab::os
