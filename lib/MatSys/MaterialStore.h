#pragma once

#include "MatSys/Material.h"
#include "MatSys/MaterialStoreIterator.h"
#include "Util/NamePtrStore.h"

#include <memory>
#include <string>

namespace MatSys {

class MaterialMaker;
class ShaderParams;

// Materials by name, made on first request by the maker (not owned). The store owns the
// materials.
class MaterialStore {
public:
    explicit MaterialStore(MaterialMaker* maker = nullptr);
    MaterialStore(const MaterialStore&) = delete;
    MaterialStore& operator=(const MaterialStore&) = delete;
    virtual ~MaterialStore();

    // The maker's definition file extension, or "WTH!!" without a maker.
    virtual std::string getMatdefExt() const;
    virtual void setMaterialMaker(MaterialMaker* maker);
    virtual bool exists(const std::string& name) const;
    // The stored material; with create, one is made when there is none (null if that fails).
    virtual Material* get(const std::string& name, bool create);
    // A name that is taken keeps its material, which is returned; the given one then stays
    // with the caller.
    virtual Material* add(const std::string& name, Material* material);
    // An existing material gets the parameters (none when null); otherwise one is made.
    virtual Material* add(const std::string& name, const ShaderParams* params);
    // Makes the material from the definition file at path; an existing one only takes
    // parameters that are given.
    virtual Material* add(const std::string& name, const ShaderParams* params,
                          const std::string& path);
    virtual bool destroy(const std::string& name);
    virtual void clear();
    virtual std::unique_ptr<MaterialStoreIterator> getIterator() const;

private:
    Util::NamePtrStore<Material> m_store{"MaterialStore"};
    MaterialMaker* m_maker;
};

} // namespace MatSys
