#pragma once

#include <string>

namespace ModelSys {

// Why the configuration file at path (a model definition or poly model file) could not be
// read into a store, in words that follow the file's name and a colon in a report.
std::string configFileProblem(const std::string& path);

} // namespace ModelSys
