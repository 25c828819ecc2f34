#include "MatSys/ShaderStore.h"

#include "MatSys/I_ShaderMaker.h"

namespace MatSys {

ShaderStore::ShaderStore(I_ShaderMaker* maker) : m_maker(maker) {}

ShaderStore::~ShaderStore() = default;

void ShaderStore::setShaderMaker(I_ShaderMaker* maker) {
    m_maker = maker;
}

bool ShaderStore::exists(const std::string& name) const {
    return m_store.exists(name);
}

I_Shader* ShaderStore::get(const std::string& name, bool create) {
    I_Shader* shader = m_store.get(name);
    if (shader == nullptr && create && m_maker) {
        shader = m_store.add(name, m_maker->create(name));
    }
    return shader;
}

I_Shader* ShaderStore::add(const std::string& name, I_Shader* shader) {
    return m_store.add(name, shader);
}

I_Shader* ShaderStore::add(const std::string& name) {
    return get(name, true);
}

I_Shader* ShaderStore::add(const std::string& name, const std::string& path) {
    I_Shader* shader = m_store.get(name);
    if (shader == nullptr && m_maker) {
        shader = m_store.add(name, m_maker->create(name, path));
    }
    return shader;
}

bool ShaderStore::destroy(const std::string& name) {
    return m_store.destroy(name);
}

void ShaderStore::clear() {
    m_store.clear();
}

void ShaderStore::getTypeStrings(std::vector<std::string>& out) const {
    if (m_maker) {
        m_maker->getTypeStrings(out);
    }
}

std::unique_ptr<ShaderStoreIterator> ShaderStore::getIterator() const {
    return std::make_unique<ShaderStoreIterator>(m_store);
}

} // namespace MatSys
