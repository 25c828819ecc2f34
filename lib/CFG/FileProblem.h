#pragma once

#include <string>

namespace CFG {

// Why a configuration file cannot be read into a store, in words that follow the file's name
// and a colon in a report: what is wrong with the file itself, or else the first thing in its
// text that a store refuses (an unclosed quote, blocks nested too deep).
std::string fileProblem(const std::string& path);

} // namespace CFG
