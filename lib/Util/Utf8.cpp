/*
 * Decodes and encodes UTF-8 strictly. utf8At reads one character, or reports a single bad byte,
 * and each walker over a text steps by its length, so a broken sequence is consumed one byte at a
 * time. The walkers list, check, repair or shorten text. utf8TextOf checks and repairs with a
 * warning, and isLetterOrDigit consults a Unicode locale that it makes for itself.
 */
#include "Util/Utf8.h"

#include "Util/Warning.h"

#include <locale.h>
#include <wctype.h>

namespace Util {

namespace {

bool isContinuation(unsigned char byte) {
    // Continuation bytes have the bit pattern 10xxxxxx.
    return (byte & 0xC0) == 0x80;
}

} // namespace

Utf8Char utf8At(std::string_view text, std::size_t at) {
    const Utf8Char none{NOT_A_CHARACTER, 1};
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    // 0xC0 and 0xC1 could only start overlong two-byte forms, and bytes from 0xF5 up never start a
    // code point up to U+10FFFF, so these lead bytes give none.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return none;
    }
    // A sequence cut off by the end of the text is no character; only its lead byte is consumed.
    if (at + length > text.size()) {
        return none;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte)) {
            return none;
        }
        // Each continuation byte adds six bits: for E2 82 AC the value goes 0x2, then 0x82, then
        // 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // A value below smallest is an overlong encoding, such as E0 80 80 for zero.
    if (codePoint < smallest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return none;
    }
    return {codePoint, length};
}

std::string utf8Of(char32_t codePoint) {
    std::string bytes;
    if (codePoint < 0x80) {
        bytes += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        bytes += static_cast<char>(0xC0 | (codePoint >> 6));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
        return {};
    } else if (codePoint < 0x10000) {
        bytes += static_cast<char>(0xE0 | (codePoint >> 12));
        bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint <= 0x10FFFF) {
        bytes += static_cast<char>(0xF0 | (codePoint >> 18));
        bytes += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return bytes;
}

std::vector<std::string> utf8Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = utf8At(text, at);
        if (c.codePoint != NOT_A_CHARACTER) {
            characters.emplace_back(text.substr(at, c.length));
        }
        // A bad byte is skipped alone, so the next byte is tried as a fresh start.
        at += c.length;
    }
    return characters;
}

bool isWellFormedUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = utf8At(text, at);
        if (c.codePoint == NOT_A_CHARACTER) {
            return false;
        }
        at += c.length;
    }
    return true;
}

std::string repairedUtf8(std::string_view text, char32_t replacement) {
    // A replacement that cannot be encoded gives an empty stand, so bad bytes vanish from the
    // result.
    const std::string stand = utf8Of(replacement);
    std::string repaired;
    repaired.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = utf8At(text, at);
        if (c.codePoint == NOT_A_CHARACTER) {
            repaired += stand;
        } else {
            repaired.append(text.substr(at, c.length));
        }
        at += c.length;
    }
    return repaired;
}

std::string utf8TextOf(std::string_view value, const std::string& what) {
    if (isWellFormedUtf8(value)) {
        return std::string(value);
    }
    // The name is repaired too before it goes into the message.
    warnOnce(repairedUtf8(what) +
             " is not UTF-8 text: each byte that starts no UTF-8 character reads as U+FFFD");
    return repairedUtf8(value);
}

std::string withoutLastCharacter(std::string_view text) {
    std::size_t last = 0;
    // last ends at the start of the final character, so cutting there drops one whole sequence;
    // empty text gives empty text.
    for (std::size_t at = 0; at < text.size(); at += utf8At(text, at).length) {
        last = at;
    }
    return std::string(text.substr(0, last));
}

bool isPrintable(char32_t codePoint) {
    return codePoint >= 0x20 && !(codePoint >= 0x7F && codePoint < 0xA0) &&
           !(codePoint >= 0xD800 && codePoint <= 0xDFFF) && codePoint <= 0x10FFFF;
}

bool isLetterOrDigit(char32_t codePoint) {
    if (codePoint < 0x80) {
        return (codePoint >= 'a' && codePoint <= 'z') || (codePoint >= 'A' && codePoint <= 'Z') ||
               (codePoint >= '0' && codePoint <= '9');
    }
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return false;
    }
    // The program's own locale is left alone; this one is made once and kept for the run.
    static const locale_t l_unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    // newlocale gives a null locale_t when it fails, which is what this compares against.
    if (l_unicode == locale_t{}) {
        return codePoint >= 0xC0;
    }
    // iswalnum_l takes the locale explicitly, so the process's own LC_CTYPE does not affect the
    // answer.
    return iswalnum_l(static_cast<wint_t>(codePoint), l_unicode) != 0;
}

} // namespace Util
