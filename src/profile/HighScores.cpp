/*
 * Keeps the high-score table in a vector sorted best first, and turns each entry into and back
 * from one settings value, "score, level, date, name". load fills the table through a getter and
 * sorts it. keepBest, add and setName then change it, cutting every stored name with cutName, and
 * inserting trims the table back to MAX_ENTRIES. Names are percent-encoded on the way out and must
 * decode on the way in, so a comma in a name never splits the value.
 */
#include "profile/HighScores.h"

#include "Util/StringUtils.h"
#include "Util/Utf8.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iostream>

namespace Tarvel {

namespace {

constexpr char HEX[] = "0123456789ABCDEF";

// Kept as they are in the settings file: none of them means anything to its reader.
bool isPlain(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
}

// Reads either case, and gives −1 for anything that is no hex digit; decodeName therefore accepts
// lowercase, though encode writes uppercase.
int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Digits only, at most maxDigits of them, into number.
bool readNumber(const std::string& text, std::size_t maxDigits, int& number) {
    // Nine digits keep stoi within a 32-bit int, since 999999999 is below 2147483647. A sign or a
    // space fails the digit test.
    if (text.empty() || text.size() > maxDigits ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    number = std::stoi(text);
    return true;
}

bool isDate(const std::string& text) {
    if (text == "-") {
        return true;
    }
    // Only the shape is tested: four digits, '-', two digits, '-', two digits.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != 4 && i != 7 && (text[i] < '0' || text[i] > '9')) {
            return false;
        }
    }
    return true;
}

bool decodeName(const std::string& text, std::string& name) {
    name.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '%') {
            // Two characters must follow the '%', so "%4" at the end fails; "%41" adds the byte 4
            // × 16 + 1 and skips both digits.
            const int high = i + 2 < text.size() ? hexValue(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
            if (high < 0 || low < 0) {
                return false;
            }
            name += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (isPlain(c)) {
            name += static_cast<char>(c);
        } else {
            // Any byte isPlain refuses, a space among them, has to come percent-encoded.
            return false;
        }
    }
    return true;
}

} // namespace

std::string HighScores::key(std::size_t index) {
    char text[32];
    // Index 0 gives HIGH_SCORE_01 and index 9 gives HIGH_SCORE_10.
    std::snprintf(text, sizeof text, "HIGH_SCORE_%02zu", index + 1);
    return text;
}

std::string HighScores::encode(const Entry& entry) {
    std::string name;
    for (const char ch : entry.name) {
        const auto c = static_cast<unsigned char>(ch);
        if (isPlain(c)) {
            name += ch;
        } else {
            // Each other byte becomes '%' and two uppercase hex digits, so a space gives %20. An
            // entry named "Ann B" with score 1200, level 3 and date "-" encodes as 1200, 3, -,
            // Ann%20B.
            name += '%';
            name += HEX[c >> 4];
            name += HEX[c & 0xF];
        }
    }
    return std::to_string(entry.score) + ", " + std::to_string(entry.level) + ", " +
           (isDate(entry.date) ? entry.date : "-") + ", " + name;
}

bool HighScores::decode(const std::string& text, Entry& entry, std::string& problem) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Splits at every comma and trims each field; text without a comma gives one field, which
    // fails the count below.
    for (std::size_t comma = text.find(',');; comma = text.find(',', start)) {
        fields.push_back(Util::trim(text.substr(start, comma - start)));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    if (fields.size() != 4) {
        problem = "it needs score, level, date and name, separated by commas";
        return false;
    }
    // Fields go into a fresh Entry that is copied out only at the end, so entry is untouched on
    // every failure.
    Entry read;
    if (!readNumber(fields[0], 9, read.score)) {
        problem = "the score \"" + fields[0] + "\" is no whole number of up to 9 digits";
        return false;
    }
    if (!readNumber(fields[1], 4, read.level)) {
        problem = "the level \"" + fields[1] + "\" is no whole number of up to 4 digits";
        return false;
    }
    if (!isDate(fields[2])) {
        problem = "the date \"" + fields[2] + "\" is not YYYY-MM-DD or -";
        return false;
    }
    read.date = fields[2];
    std::string name;
    if (!decodeName(fields[3], name)) {
        problem = "the name is not percent-encoded";
        return false;
    }
    // A hand-edited name longer than MAX_NAME_CHARS is cut, not refused.
    read.name = cutName(name);
    entry = read;
    return true;
}

std::string HighScores::cutName(const std::string& name) {
    std::size_t at = 0;
    // Steps by UTF-8 sequence length: 14 ASCII letters keep their first 12 bytes, while a two-byte
    // character counts once.
    for (std::size_t chars = 0; at < name.size() && chars < MAX_NAME_CHARS; ++chars) {
        at += Util::utf8At(name, at).length;
    }
    return name.substr(0, at);
}

std::string HighScores::shownName(const std::string& name,
                                  const std::function<bool(char32_t)>& canDraw) {
    std::string shown;
    for (std::size_t at = 0; at < name.size();) {
        const Util::Utf8Char c = Util::utf8At(name, at);
        const bool drawn =
            Util::isPrintable(c.codePoint) && (canDraw ? canDraw(c.codePoint) : c.codePoint < 0x7F);
        shown += drawn ? name.substr(at, c.length) : "?";
        at += c.length;
    }
    return shown;
}

std::string HighScores::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r is the POSIX reentrant form; the 16-byte buffer holds the 10 characters and the
    // terminator.
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

void HighScores::load(const std::function<std::string(const std::string&)>& get) {
    m_entries.clear();
    // Every key from 01 to 10 is asked for, so a gap such as a missing HIGH_SCORE_03 does not stop
    // the loop.
    for (std::size_t i = 0; i < MAX_ENTRIES; ++i) {
        const std::string name = key(i);
        const std::string value = get(name);
        if (value.empty()) {
            continue;
        }
        Entry entry;
        std::string problem;
        if (decode(value, entry, problem)) {
            m_entries.push_back(entry);
        } else {
            std::cerr << name << " is left out of the high scores: " << problem << std::endl;
        }
    }
    // A hand-edited file may list them in any order; equal scores keep the file's order.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return a.score > b.score; });
}

void HighScores::keepBest(int best, const std::string& earlierName) {
    // best() is the top score, so a larger one belongs first and pushes the tenth entry off.
    if (best > this->best()) {
        Entry earlier;
        earlier.name = cutName(earlierName);
        earlier.score = best;
        m_entries.insert(m_entries.begin(), earlier);
        if (m_entries.size() > MAX_ENTRIES) {
            m_entries.pop_back();
        }
    }
}

bool HighScores::qualifies(int score) const {
    // With a full table whose last score is 500, a score of 500 does not enter and 501 does.
    return score > 0 && (m_entries.size() < MAX_ENTRIES || score > m_entries.back().score);
}

int HighScores::add(Entry entry) {
    if (!qualifies(entry.score)) {
        return -1;
    }
    entry.name = cutName(entry.name);
    // The first entry with a lower score is the insertion point, so equal scores stay above: with
    // 900, 500 and 500, another 500 goes in at index 3.
    const auto at = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const Entry& e) { return e.score < entry.score; });
    const auto index = static_cast<int>(at - m_entries.begin());
    m_entries.insert(at, std::move(entry));
    // qualifies made a full table's last score lower than this one, so the returned index is still
    // inside the table after the pop.
    if (m_entries.size() > MAX_ENTRIES) {
        m_entries.pop_back();
    }
    return index;
}

void HighScores::setName(int index, const std::string& name) {
    if (index >= 0 && static_cast<std::size_t>(index) < m_entries.size()) {
        // Cuts the name as every other stored name is cut.
        m_entries[static_cast<std::size_t>(index)].name = cutName(name);
    }
}

int HighScores::best() const {
    return m_entries.empty() ? 0 : m_entries.front().score;
}

} // namespace Tarvel
