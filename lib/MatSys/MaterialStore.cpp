#include "MatSys/MaterialStore.h"

#include "MatSys/Material.h"
#include "MatSys/MaterialMaker.h"

namespace MatSys {

MaterialStore::MaterialStore(MaterialMaker* maker) : m_maker(maker) {}

MaterialStore::~MaterialStore() = default;

std::string MaterialStore::getMatdefExt() const {
    return m_maker ? m_maker->getMatdefExt() : "WTH!!";
}

void MaterialStore::setMaterialMaker(MaterialMaker* maker) {
    m_maker = maker;
}

bool MaterialStore::exists(const std::string& name) const {
    return m_store.exists(name);
}

Material* MaterialStore::get(const std::string& name, bool create) {
    Material* material = m_store.get(name);
    if (material == nullptr && create) {
        material = add(name, static_cast<const ShaderParams*>(nullptr));
    }
    return material;
}

Material* MaterialStore::add(const std::string& name, Material* material) {
    return m_store.add(name, material);
}

Material* MaterialStore::add(const std::string& name, const ShaderParams* params) {
    if (Material* existing = m_store.get(name)) {
        existing->setParams(params);
        return existing;
    }
    if (m_maker == nullptr) {
        return nullptr;
    }
    return m_store.add(name, m_maker->create(name, params));
}

Material* MaterialStore::add(const std::string& name, const ShaderParams* params,
                             const std::string& path) {
    if (Material* existing = m_store.get(name)) {
        if (params) {
            existing->setParams(params);
        }
        return existing;
    }
    if (m_maker == nullptr) {
        return nullptr;
    }
    return m_store.add(name, m_maker->create(name, params, path));
}

bool MaterialStore::destroy(const std::string& name) {
    return m_store.destroy(name);
}

void MaterialStore::clear() {
    m_store.clear();
}

std::unique_ptr<MaterialStoreIterator> MaterialStore::getIterator() const {
    return std::make_unique<MaterialStoreIterator>(m_store);
}

} // namespace MatSys
