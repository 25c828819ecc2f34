#pragma once

#include "MatSys/I_Texture.h"
#include "Util/I_Iterator.h"
#include "Util/NamePtrStore.h"

#include <memory>
#include <string>
#include <utility>

namespace MatSys {

class I_Texture;
class I_TextureMaker;

// The textures of the material system by name, made by the maker on first request. The store
// owns its textures; the maker is not owned.
class TextureStore {
public:
    using Impl = Util::NamePtrStore<I_Texture>;
    // Walks (name, texture) pairs in name order.
    using Iterator = Util::I_Iterator<std::pair<std::string, I_Texture*>>;

    explicit TextureStore(I_TextureMaker* maker = nullptr);
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;
    virtual ~TextureStore();

    virtual void setTextureMaker(I_TextureMaker* maker);
    virtual bool exists(const std::string& name) const;
    // The stored texture; when there is none and create is set, the maker makes one from the
    // name and it is stored. Null when that fails or there is no maker.
    virtual I_Texture* get(const std::string& name, bool create);
    // Stores the texture and returns it. A name that is taken keeps its texture, which is
    // returned instead; the given one then stays with the caller.
    virtual I_Texture* add(const std::string& name, I_Texture* texture);
    virtual I_Texture* add(const std::string& name);
    // Deletes the texture; false when there was none.
    virtual bool destroy(const std::string& name);
    virtual void clear();
    virtual std::unique_ptr<Iterator> getIterator() const;

private:
    Impl m_textures{"TextureStore"};
    I_TextureMaker* m_maker;
};

} // namespace MatSys
