#pragma once

#include "MatSys/Material.h"
#include "MatSys/MaterialMaker.h"
#include "MatSys/MaterialStoreIterator.h"
#include "Util/NamePtrStore.h"
#include "Util/ObjectStore.h"

#include <memory>
#include <string>

namespace MatSys {

class ShaderParams;

// Materials by name, made on first request by the maker (not owned). The store owns the
// materials.
class MaterialStore : public Util::ObjectStore<Material, MaterialMaker, MaterialStoreIterator> {
public:
    explicit MaterialStore(MaterialMaker* maker = nullptr);

    // The maker's definition file extension, or "WTH!!" without a maker.
    virtual std::string getMatdefExt() const;
    virtual void setMaterialMaker(MaterialMaker* maker);
    // The stored material; with create, one is made when there is none (null if that fails).
    using ObjectStore::get;
    // A name that is taken keeps its material, which is returned; the given one then stays
    // with the caller.
    using ObjectStore::add;
    // An existing material gets the parameters (none when null); otherwise one is made.
    virtual Material* add(const std::string& name, const ShaderParams* params);
    // Makes the material from the definition file at path; an existing one only takes
    // parameters that are given.
    virtual Material* add(const std::string& name, const ShaderParams* params,
                          const std::string& path);
    using ObjectStore::destroy;

protected:
    // Made with no parameters.
    Material* makeNamed(MaterialMaker& maker, const std::string& name) override;
};

} // namespace MatSys
