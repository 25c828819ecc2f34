#pragma once

#include <string>

namespace Files {

// Gives the file the text, whole or not at all: the text goes into a new file beside it,
// which is flushed to disk and then renamed over it, so a crash or a full disk leaves the old
// file as it was. Folders missing on the way are made, private to their owner (0700), as
// settings folders should be. The new file keeps the mode of the one it replaces. A name that
// is a link is written through: the file at the end of its links is the one replaced, beside
// itself, and the link stays (a loop of links, or too many, is refused). A file that is
// read-only is left as it is. The result says what failed, in words that follow the file's
// name and a colon ("it is read-only"); empty when it was replaced.
std::string replaceFile(const std::string& fileName, const std::string& text);

} // namespace Files
