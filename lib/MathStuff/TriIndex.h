#pragma once

namespace MathStuff {

// One triangle as three indices into a point list. The triangulator fills them as
// (previous, ear, next), so a counter-clockwise outline gives counter-clockwise triangles.
struct TriIndex {
    TriIndex() = default;
    TriIndex(int a, int b, int c) : a(a), b(b), c(c) {}

    bool operator==(const TriIndex& other) const = default;

    int a = 0;
    int b = 0;
    int c = 0;
};

} // namespace MathStuff
