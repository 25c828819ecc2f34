#include "CFG/InfoParser.h"

#include <set>
#include <string_view>

namespace CFG {

namespace {

constexpr std::string_view REFERENCE = "::";
// How far a chain of references is followed in search of a cycle; the store itself follows
// no deeper than this.
constexpr std::size_t MAX_CHAIN = 32;

// The names a written value refers to ("::NAME::"), in order; pieces that hold whitespace or
// nothing are text, as the store reads them.
std::vector<std::string> referencedNames(const std::string& raw) {
    std::vector<std::string> names;
    auto separator = raw.find(REFERENCE);
    while (separator != std::string::npos) {
        const auto nameStart = separator + REFERENCE.size();
        const auto nameEnd = raw.find(REFERENCE, nameStart);
        if (nameEnd == std::string::npos) {
            break;
        }
        const std::string name = raw.substr(nameStart, nameEnd - nameStart);
        if (!name.empty() && name.find_first_of(Util::WHITESPACE) == std::string::npos) {
            names.push_back(name);
        }
        separator = raw.find(REFERENCE, nameEnd + REFERENCE.size());
    }
    return names;
}

// True when following the references written under from leads back to target.
bool leadsTo(const Info& info, const std::string& from, const std::string& target,
             std::set<std::string>& seen) {
    if (from == target) {
        return true;
    }
    if (seen.size() >= MAX_CHAIN || !seen.insert(from).second) {
        return false;
    }
    for (const std::string& name : referencedNames(info.written(from))) {
        if (leadsTo(info, name, target, seen)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string InfoParser::readingContext(const std::string& key, const std::string& value) const {
    std::string context = "reading " + key;
    if (const Place place = m_info->placeOf(key); place.known()) {
        context += (place.line > 0 ? ", written at " : ", given on ") + place.text();
    }
    return value.empty() ? context + ": " + whyEmpty(key) : context;
}

std::string InfoParser::whyEmpty(const std::string& key) const {
    const std::string raw = m_info->written(key);
    if (raw.empty()) {
        return "it has no value";
    }
    for (const std::string& name : referencedNames(raw)) {
        std::set<std::string> seen;
        if (leadsTo(*m_info, name, key, seen)) {
            return "its value \"" + raw + "\" refers to " + name +
                   (name == key ? ", itself" : ", which refers back to " + key);
        }
        if (m_info->get(name).empty()) {
            return "its value \"" + raw + "\" refers to " + name + ", which has no value";
        }
    }
    return "its value \"" + raw + "\" reads as nothing";
}

} // namespace CFG
