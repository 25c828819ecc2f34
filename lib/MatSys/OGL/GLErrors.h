#pragma once

namespace MatSys::OGL {

// Empties OpenGL's error queue after calls whose failure the caller handles or may ignore, so
// a stale error is not blamed on a later call. Bounded: a lost context may report its error on
// every call. A debug build reports each error it meets once per place on the error stream,
// unless the caller expects errors there (probing what the driver can do).
void discardGLErrors(const char* place, bool expected = false);

} // namespace MatSys::OGL
