#include "MatSys/ShaderParams.h"

#include "Util/StringUtils.h"

namespace MatSys {

namespace {

// Cuts the text at every ":" and "="; a run of them is one cut, so nothing empty comes of it.
std::vector<std::string> tokens(const std::string& text) {
    std::vector<std::string> out;
    std::string::size_type start = 0;
    while (start < text.size()) {
        const auto cut = text.find_first_of(":=", start);
        const auto end = cut == std::string::npos ? text.size() : cut;
        if (end > start) {
            out.push_back(Util::trim(std::string_view(text).substr(start, end - start)));
        }
        if (cut == std::string::npos) {
            break;
        }
        start = cut + 1;
    }
    return out;
}

} // namespace

ShaderParams::ShaderParams() = default;
ShaderParams::ShaderParams(const ShaderParams&) = default;
ShaderParams& ShaderParams::operator=(const ShaderParams&) = default;
ShaderParams::~ShaderParams() = default;

void ShaderParams::add(const ShaderParam& param) {
    m_impl.add(param.getName(), param);
}

bool ShaderParams::add(const std::string& text) {
    const std::vector<std::string> parts = tokens(text);
    // A nameless or typeless parameter could never reach a uniform, and an unnamed one would
    // sort first and keep every other parameter of the set from being loaded.
    if (parts.size() != 3 || parts[0].empty() || parts[1].empty()) {
        return false;
    }
    add(ShaderParam(parts[0], parts[1], parts[2]));
    return true;
}

void ShaderParams::add(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        add(text);
    }
}

void ShaderParams::merge(const ShaderParams& other) {
    if (&other == this) {
        return;
    }
    for (const auto& entry : other.m_impl.getMap()) {
        add(entry.second);
    }
}

std::unique_ptr<ShaderParamsIterator> ShaderParams::getIterator() const {
    return std::make_unique<ShaderParamsIterator>(m_impl);
}

const ShaderParam* ShaderParams::find(const std::string& name) const {
    const auto& map = m_impl.getMap();
    const auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

} // namespace MatSys
