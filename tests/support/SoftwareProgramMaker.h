#pragma once

#include "MatSys/I_ShaderProgramMaker.h"
#include "MatSys/ShaderParams.h"

#include <string>
#include <vector>

namespace TestSupport {

// Stands in for the game's program maker: every program, however it is asked for, is a
// software program of type Program. A test that refuses some names overrides make.
template <typename Program>
struct SoftwareProgramMaker : MatSys::I_ShaderProgramMaker {
    virtual MatSys::I_ShaderProgram* make(const std::string&, const MatSys::ShaderParams& params) {
        return new Program(params);
    }
    MatSys::I_ShaderProgram* create(const std::string& name, const MatSys::ShaderParams& params,
                                    const std::vector<std::string>&) override {
        return make(name, params);
    }
    MatSys::I_ShaderProgram* create(const std::string& name,
                                    const MatSys::ShaderParams& params) override {
        return make(name, params);
    }
    MatSys::I_ShaderProgram* create(const std::string& name, const MatSys::ShaderParams& params,
                                    const std::string&) override {
        return make(name, params);
    }
    void setLoadDir(const std::string&) override {}
};

} // namespace TestSupport
