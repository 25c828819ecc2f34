#pragma once

namespace Tarvel {

// The environment variable that names a folder for the record of the keys read.
inline constexpr const char* KEY_LOG_VARIABLE = "TARVEL_KEY_LOG";

// When TARVEL_KEY_LOG names a folder, records every key read from the global configuration
// from now on: each key once, one a line, appended to "<program>.<process id>.keys" in that
// folder as it is first read, so that a run that ends abruptly has still left what it read.
// The test run and the whole-program tests gather there what the game and its framework read,
// for holding it to the declared keys. True when recording.
bool startKeyLog();

} // namespace Tarvel
