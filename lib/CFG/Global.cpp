#include "CFG/Global.h"

#include "CFG/Info.h"
#include "CFG/InfoParser.h"

namespace CFG {

namespace {

Info& globalConfig() {
    static Info l_globalConfig(getDefaultOverrides());
    return l_globalConfig;
}

} // namespace

Info* getDefaultOverrides() {
    static Info l_overrides(nullptr);
    return &l_overrides;
}

bool setConfig(const std::string& fileName) {
    globalConfig().reset();
    return globalConfig().addConfig(fileName);
}

bool addConfig(const std::string& fileName) {
    return globalConfig().addConfig(fileName);
}

std::string get(const std::string& key) {
    return globalConfig().get(key);
}

InfoParser& parser() {
    static InfoParser l_theParser(&globalConfig());
    return l_theParser;
}

} // namespace CFG
