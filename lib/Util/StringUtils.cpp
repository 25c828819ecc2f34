/*
 * Splits, trims and rewrites text. trim and words scan with find_first_not_of over sets of
 * characters, and splitString hands each cut piece to appendPiece, which applies the rules for
 * empty and trimmed pieces.
 */
#include "Util/StringUtils.h"

namespace Util {

std::string trim(std::string_view text, std::string_view chars) {
    const auto first = text.find_first_not_of(chars);
    // Empty text, or text made only of chars, trims to nothing.
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(chars);
    return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    auto start = text.find_first_not_of(WHITESPACE);
    while (start != std::string_view::npos) {
        const auto end = text.find_first_of(WHITESPACE, start);
        // At the last word end is npos, and substr clips the length to the rest of the text.
        out.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(WHITESPACE, end);
    }
    return out;
}

std::string replaceAll(std::string text, std::string_view placeholder, std::string_view value) {
    if (placeholder.empty()) {
        return text;
    }
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

namespace {

void appendPiece(std::string_view piece, std::vector<std::string>& out, bool keepEmpty,
                 bool trimPiece) {
    if (piece.empty() && !keepEmpty) {
        return;
    }
    if (trimPiece) {
        std::string trimmed = trim(piece);
        if (trimmed.empty() && !keepEmpty) {
            return;
        }
        out.push_back(std::move(trimmed));
    } else {
        out.emplace_back(piece);
    }
}

} // namespace

int splitString(std::string_view text, std::string_view separator, std::vector<std::string>& out,
                bool keepEmpty, bool trimPieces) {
    std::size_t current = 0;
    while (!separator.empty()) {
        const auto found = text.find(separator, current);
        if (found == std::string_view::npos) {
            break;
        }
        appendPiece(text.substr(current, found - current), out, keepEmpty, trimPieces);
        current = found + separator.size();
    }
    // An empty text gives no piece unless empty pieces are kept. For "a,b," with separator "," the
    // final empty piece is kept only with keepEmpty.
    if (!text.empty() || keepEmpty) {
        appendPiece(text.substr(current), out, keepEmpty, trimPieces);
    }
    return static_cast<int>(out.size());
}

} // namespace Util
