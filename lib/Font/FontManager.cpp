#include "Font/FontManager.h"

#include "Font/TextureFont.h"
#include "Util/FileProblem.h"
#include "Util/NamePtrStore.h"

#include <map>

namespace FontFTGL {

namespace {

std::string whyNoFont(const std::string& path, int size, int error) {
    if (std::string problem = Util::fileProblem(path); !problem.empty()) {
        return problem;
    }
    if (error != 0) {
        return "FreeType cannot read it as a font (error " + std::to_string(error) + ")";
    }
    return "it cannot be drawn at size " + std::to_string(size);
}

} // namespace

struct FontManager::Impl {
    Util::NamePtrStore<TextureFont> fonts{"FontManager"};
    // Key to the number of getFont calls not yet matched by removeFont.
    std::map<std::string, int> users;
};

FontManager::FontManager(const std::string& loadDir) : m_impl(std::make_unique<Impl>()) {
    setLoadDir(loadDir);
}

FontManager::~FontManager() = default;

std::string FontManager::getLoadDir() const {
    return m_loadDir;
}

void FontManager::setLoadDir(const std::string& dir) {
    m_loadDir = dir;
    if (!m_loadDir.empty() && m_loadDir.back() != '/') {
        m_loadDir += '/';
    }
}

AFont::I_Font* FontManager::getFont(const std::string& name, int size) {
    const std::string path = m_loadDir + name;
    const std::string key = path + std::to_string(size);
    if (TextureFont* font = m_impl->fonts.get(key)) {
        ++m_impl->users[key];
        return font;
    }
    auto font = std::make_unique<TextureFont>(path, size);
    if (!font->valid()) {
        m_lastProblem = path + ": " + whyNoFont(path, size, font->error());
        return nullptr;
    }
    m_impl->fonts.add(key, font.get());
    m_impl->users[key] = 1;
    return font.release();
}

std::string FontManager::lastProblem() const {
    return m_lastProblem;
}

bool FontManager::removeFont(AFont::I_Font* font) {
    if (!font) {
        return false;
    }
    // Found by address, not by its name and size: the font is not touched, so a font that
    // was already destroyed, or one whose size was changed behind our back, is no trouble.
    std::string key;
    for (const auto& entry : m_impl->users) {
        if (m_impl->fonts.get(entry.first) == font) {
            key = entry.first;
            break;
        }
    }
    if (key.empty()) {
        return false;
    }
    if (--m_impl->users[key] > 0) {
        return true;
    }
    m_impl->users.erase(key);
    return m_impl->fonts.destroy(key);
}

} // namespace FontFTGL
