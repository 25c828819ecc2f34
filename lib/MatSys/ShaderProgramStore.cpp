#include "MatSys/ShaderProgramStore.h"

#include "MatSys/I_ShaderProgramMaker.h"
#include "MatSys/ShaderParams.h"

namespace MatSys {

ShaderProgramStore::ShaderProgramStore(I_ShaderProgramMaker* maker) : m_maker(maker) {}

ShaderProgramStore::~ShaderProgramStore() = default;

void ShaderProgramStore::setProgramMaker(I_ShaderProgramMaker* maker) {
    m_maker = maker;
}

bool ShaderProgramStore::exists(const std::string& name) const {
    return m_store.exists(name);
}

I_ShaderProgram* ShaderProgramStore::get(const std::string& name, bool create) {
    I_ShaderProgram* program = m_store.get(name);
    if (program == nullptr && create) {
        program = add(name, ShaderParams());
    }
    return program;
}

I_ShaderProgram* ShaderProgramStore::add(const std::string& name, I_ShaderProgram* program) {
    return m_store.add(name, program);
}

I_ShaderProgram* ShaderProgramStore::add(const std::string& name, const ShaderParams& params) {
    if (I_ShaderProgram* existing = m_store.get(name)) {
        return existing->setParams(params) ? existing : nullptr;
    }
    if (m_maker == nullptr) {
        return nullptr;
    }
    return m_store.add(name, m_maker->create(name, params));
}

I_ShaderProgram* ShaderProgramStore::add(const std::string& name, const ShaderParams& params,
                                         const std::string& path) {
    if (I_ShaderProgram* existing = m_store.get(name)) {
        return existing->setParams(params) ? existing : nullptr;
    }
    if (m_maker == nullptr) {
        return nullptr;
    }
    return m_store.add(name, m_maker->create(name, params, path));
}

bool ShaderProgramStore::destroy(const std::string& name) {
    return m_store.destroy(name);
}

void ShaderProgramStore::clear() {
    m_store.clear();
}

std::unique_ptr<ShaderProgramStoreIterator> ShaderProgramStore::getIterator() const {
    return std::make_unique<ShaderProgramStoreIterator>(m_store);
}

} // namespace MatSys
