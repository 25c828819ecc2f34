#pragma once

#include "MatSys/ShaderParam.h"
#include "MatSys/ShaderParamsIterator.h"
#include "Util/BasicStore.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace MatSys {

// The parameters of a shader program or material by name, kept by value.
class ShaderParams {
public:
    using Impl = Util::BasicStore<std::string, ShaderParam>;

    ShaderParams();
    ShaderParams(const ShaderParams&);
    ShaderParams& operator=(const ShaderParams&);
    virtual ~ShaderParams();

    // Adds the parameter, replacing one of the same name.
    virtual void add(const ShaderParam& param);
    // Adds the parameter written as "name : type = v1, v2, ...". Text that is not of that form
    // adds nothing and gives false; a value that is no number throws Util::ConversionError
    // and adds nothing.
    virtual bool add(const std::string& text);
    virtual void add(const std::vector<std::string>& texts);
    // Adds every parameter of other, replacing those of the same names.
    virtual void merge(const ShaderParams& other);
    virtual std::unique_ptr<ShaderParamsIterator> getIterator() const;

    // The parameter of that name, or null.
    const ShaderParam* find(const std::string& name) const;
    std::size_t size() const { return m_impl.size(); }
    bool empty() const { return m_impl.size() == 0; }

private:
    Impl m_impl;
};

} // namespace MatSys
