#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Util {

// The whitespace of configuration text: space, tab, line feed, carriage return.
inline constexpr const char* WHITESPACE = " \t\n\r";

// Removes every leading and trailing character that occurs in chars.
std::string trim(std::string_view text, std::string_view chars = WHITESPACE);

// Cuts text at every occurrence of separator and appends the pieces to out (which is not
// cleared). Empty pieces are kept only with keepEmpty; with trim each piece is trimmed, and
// without keepEmpty a piece that trimming empties is dropped too. An empty separator
// never matches, so the whole text is one piece. Returns the size of out.
int splitString(std::string_view text, std::string_view separator, std::vector<std::string>& out,
                bool keepEmpty, bool trim);

// The words of text: the runs of characters between whitespace, in order.
std::vector<std::string> words(std::string_view text);

// text with every occurrence of placeholder replaced by value; an empty placeholder changes
// nothing. Replaced text is not searched again.
std::string replaceAll(std::string text, std::string_view placeholder, std::string_view value);

// The pieces in order with separator between them, for messages ("a, b, c").
template <typename Pieces>
std::string join(const Pieces& pieces, std::string_view separator = ", ") {
    std::string out;
    for (const auto& piece : pieces) {
        if (!out.empty()) {
            out.append(separator);
        }
        out.append(piece);
    }
    return out;
}

} // namespace Util
