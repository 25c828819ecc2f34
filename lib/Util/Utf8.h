#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Util {

// Text that people type or name is UTF-8. A font must never see a byte sequence that is not
// well-formed, so these helpers read only the shortest form of a code point up to U+10FFFF
// that is no surrogate, and treat every other byte as a character of its own that is none.

// What utf8At gives for a byte that starts no well-formed character.
inline constexpr char32_t NOT_A_CHARACTER = 0xFFFFFFFF;
// What stands in for bytes that start no well-formed character when a text is repaired.
inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

struct Utf8Char {
    char32_t codePoint;
    // The bytes it takes; 1 for a byte that starts no well-formed character.
    std::size_t length;
};

// The character that starts at text[at]; at must be inside the text.
Utf8Char utf8At(std::string_view text, std::size_t at);
// The UTF-8 bytes of a code point; empty for a surrogate or a value above U+10FFFF.
std::string utf8Of(char32_t codePoint);
// The well-formed characters of the text, in order, each as its bytes; other bytes are left out.
std::vector<std::string> utf8Characters(std::string_view text);
// Whether every byte of the text belongs to a well-formed character.
bool isWellFormedUtf8(std::string_view text);
// The text with every byte that starts no well-formed character replaced by the replacement
// (one for each such byte, so the length of a broken sequence shows); well-formed text comes
// back as it is. A replacement that is no code point (a surrogate, beyond U+10FFFF) leaves the
// bytes out.
std::string repairedUtf8(std::string_view text, char32_t replacement = REPLACEMENT_CHARACTER);
// The value as UTF-8 text: as it is when it is, or else repaired (U+FFFD for each byte that
// starts no character), with one warning, once per message, that what names is no UTF-8 text.
std::string utf8TextOf(std::string_view value, const std::string& what);
// The text without its last character (a whole UTF-8 sequence, or one byte that starts none).
std::string withoutLastCharacter(std::string_view text);
// Whether the code point is a letter or a digit of any script. ASCII is decided here; beyond it
// the C library's Unicode character classes decide (every code point from U+00C0 on counts
// where they are missing).
bool isLetterOrDigit(char32_t codePoint);
// Whether the code point is a character that can be shown: none of the C0 and C1 controls or
// DEL, no surrogate, nothing beyond U+10FFFF (so never NOT_A_CHARACTER).
bool isPrintable(char32_t codePoint);

} // namespace Util
