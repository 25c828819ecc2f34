#pragma once

namespace EVT {

// Something that happened, identified by its type number (see EventStrings for the names).
class I_Event {
public:
    explicit I_Event(int type) : type(type) {}
    virtual ~I_Event() = default;

    // A new copy of the event, owned by the caller.
    virtual I_Event* clone() const = 0;

    int type;

protected:
    I_Event(const I_Event&) = default;
    I_Event& operator=(const I_Event&) = default;
};

} // namespace EVT
