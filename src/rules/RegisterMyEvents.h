#pragma once

namespace Tarvel {

// Registers the names of the game's event types. One static instance does so before main
// runs, so configuration can name the types from the start.
class RegisterMyEvents final {
public:
    RegisterMyEvents();
};

} // namespace Tarvel
