/*
 * Finds Mesa's software driver at one of two fixed paths, then either loads it into this process
 * for good or, for a child, pairs it with the AddressSanitizer runtime found in this process's
 * memory maps.
 */
#include "support/GLDriver.h"

#include <dlfcn.h>
#include <fstream>
#include <string>

namespace TestSupport {

namespace {

const char* const DRIVERS[] = {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                               "/usr/lib/dri/swrast_dri.so"};

const char* driverPath() {
    for (const char* path : DRIVERS) {
        if (std::ifstream(path).good()) {
            return path;
        }
    }
    return nullptr;
}

// The path of the AddressSanitizer runtime mapped into this process, if any.
std::string sanitizerRuntime() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const std::size_t at = line.find('/');
        // The search starts at the first slash, the path column of a maps line, and the path
        // returned runs from there to the end of the line.
        if (at != std::string::npos && line.find("/libasan.so", at) != std::string::npos) {
            return line.substr(at);
        }
    }
    return {};
}

} // namespace

bool keepGLDriverLoaded() {
    // The static local runs the dlopen only on the first call; every later call returns that first
    // result.
    static const bool l_loaded = [] {
        const char* path = driverPath();
        return path != nullptr && dlopen(path, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE) != nullptr;
    }();
    return l_loaded;
}

std::string childPreload() {
    const std::string runtime = sanitizerRuntime();
    const char* driver = driverPath();
    if (runtime.empty() || driver == nullptr) {
        return {};
    }
    return runtime + " " + driver;
}

} // namespace TestSupport
