#pragma once

#include <string>

namespace AFont {

class I_Font;

// Hands out fonts by file name and point size.
class I_FontManager {
public:
    virtual ~I_FontManager() = default;

    virtual std::string getLoadDir() const = 0;
    virtual void setLoadDir(const std::string& dir) = 0;
    // Null when the font cannot be loaded. Every font handed out is given back with
    // removeFont.
    virtual I_Font* getFont(const std::string& name, int size) = 0;
    // Why the last getFont that gave null failed, naming the file; empty when unknown.
    virtual std::string lastProblem() const { return {}; }
    virtual bool removeFont(I_Font* font) = 0;
};

} // namespace AFont
