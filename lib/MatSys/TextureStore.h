#pragma once

#include "MatSys/I_Texture.h"
#include "MatSys/I_TextureMaker.h"
#include "Util/I_Iterator.h"
#include "Util/NamePtrStore.h"
#include "Util/ObjectStore.h"

#include <memory>
#include <string>
#include <utility>

namespace MatSys {

// The textures of the material system by name, made by the maker on first request. The store
// owns its textures; the maker is not owned.
class TextureStore : public Util::ObjectStore<I_Texture, I_TextureMaker,
                                              Util::NamePtrStore<I_Texture>::PairIterator> {
public:
    // Walks (name, texture) pairs in name order.
    using Iterator = Util::I_Iterator<std::pair<std::string, I_Texture*>>;

    explicit TextureStore(I_TextureMaker* maker = nullptr);

    virtual void setTextureMaker(I_TextureMaker* maker);
    // The stored texture; when there is none and create is set, the maker makes one from the
    // name and it is stored. Null when that fails or there is no maker.
    using ObjectStore::get;
    // Stores the texture and returns it. A name that is taken keeps its texture, which is
    // returned instead; the given one then stays with the caller.
    using ObjectStore::add;
    virtual I_Texture* add(const std::string& name);
    // Deletes the texture; false when there was none.
    using ObjectStore::destroy;
};

} // namespace MatSys
