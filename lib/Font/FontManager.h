#pragma once

#include "Font/I_FontManager.h"

#include <memory>
#include <string>

namespace FontFTGL {

// Loads each font file once per point size and shares it. A shared font counts its users:
// every getFont adds one, every removeFont drops one, and the font is destroyed only when the
// last user gives it back, so one user changing size never leaves another with a dead font.
class FontManager : public AFont::I_FontManager {
public:
    explicit FontManager(const std::string& loadDir);
    FontManager(const FontManager&) = delete;
    FontManager& operator=(const FontManager&) = delete;
    ~FontManager() override;

    std::string getLoadDir() const override;
    // A directory without a trailing "/" gets one; an empty one stays empty.
    void setLoadDir(const std::string& dir) override;
    // Keyed by the full path followed by the size in decimal.
    AFont::I_Font* getFont(const std::string& name, int size) override;
    std::string lastProblem() const override;
    // False for a font that did not come from this manager.
    bool removeFont(AFont::I_Font* font) override;

    struct Impl;

private:
    std::string m_loadDir;
    std::string m_lastProblem;
    std::unique_ptr<Impl> m_impl;
};

} // namespace FontFTGL
