#pragma once

#include "CFG/Info.h"
#include "CFG/KeyCatalog.h"
#include "Util/StrToNum.h"
#include "Util/StringUtils.h"

#include <string>
#include <vector>

namespace CFG {

// Typed reads over one store. Numeric reads of missing or malformed values throw
// Util::ConversionError, which names the key that was being read and, for a value that is
// empty, why (no value, or a reference to a key that has none or that refers back).
class InfoParser {
public:
    // Turns one piece of a list into an object, for getObjects.
    template <typename T>
    class ObjGettor {
    public:
        virtual ~ObjGettor() = default;
        virtual T operator()(const std::string& piece) = 0;
    };

    explicit InfoParser(const Info* info) : m_info(info) {}

    std::string get(const std::string& key) const { return m_info->get(key); }

    // A yes-flag: true for YES and its usual other spellings (Y, 1, TRUE, ON, in any case).
    bool getFlag(const std::string& key) const { return isYes(get(key)); }
    static bool isYes(const std::string& value) {
        bool known = false;
        return readYesNo(value, known);
    }

    template <typename T>
    T getNumber(const std::string& key, int base = 10) const {
        const std::string value = get(key);
        try {
            return Util::strToNum<T>(value, base);
        } catch (const Util::ConversionError& error) {
            throw error.within(readingContext(key, value));
        }
    }

    // Appends the numbers of a list to out; returns the number of pieces.
    template <typename T>
    int getNumbers(const std::string& key, std::vector<T>& out, int base = 10,
                   const std::string& separator = ",", bool keepEmpty = false) const {
        std::vector<std::string> pieces;
        Util::splitString(get(key), separator, pieces, keepEmpty, true);
        out.reserve(out.size() + pieces.size());
        try {
            for (const std::string& piece : pieces) {
                out.push_back(Util::strToNum<T>(piece, base));
            }
        } catch (const Util::ConversionError& error) {
            throw error.within(readingContext(key, get(key)));
        }
        return static_cast<int>(pieces.size());
    }

    // Appends the pieces of a list to out; returns the size of out.
    int getStrings(const std::string& key, std::vector<std::string>& out,
                   const std::string& separator = ",", bool keepEmpty = false,
                   bool trim = true) const {
        return Util::splitString(get(key), separator, out, keepEmpty, trim);
    }

    // Appends gettor(piece) for every piece of a list to out; returns the number of pieces.
    template <typename T>
    int getObjects(const std::string& key, ObjGettor<T>& gettor, std::vector<T>& out,
                   const std::string& separator = ",", bool keepEmpty = false) const {
        std::vector<std::string> pieces;
        Util::splitString(get(key), separator, pieces, keepEmpty, true);
        try {
            for (const std::string& piece : pieces) {
                out.push_back(gettor(piece));
            }
        } catch (const Util::ConversionError& error) {
            throw error.within(readingContext(key, get(key)));
        }
        return static_cast<int>(pieces.size());
    }

    // What a failed read of key (which read as value) was about, for the error's message:
    // "reading KEY", and for an empty value the reason it is empty.
    std::string readingContext(const std::string& key, const std::string& value) const;
    // Why a key reads as empty text: it has no value, or its references lead nowhere.
    std::string whyEmpty(const std::string& key) const;

private:
    const Info* m_info;
};

} // namespace CFG
