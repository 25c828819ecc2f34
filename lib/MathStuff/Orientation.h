#pragma once

#include "MathStuff/Matrix4x4.h"
#include "MathStuff/Vector3.h"

namespace MathStuff {

// Where an object stands and which way it faces. direction is the local z axis and up the
// local y axis; their users keep both unit length and perpendicular. The local x axis is
// not stored: it is always crossProduct(up, direction).
template <typename T>
class Orientation {
public:
    // Fills m with the model matrix: the scaled local axes as columns 0 to 2, the position
    // as column 3.
    void getTransformation(Matrix4x4<T>& m) const {
        setColumn(m, 0, crossProduct(up, direction) * scale.x, T(0));
        setColumn(m, 1, up * scale.y, T(0));
        setColumn(m, 2, direction * scale.z, T(0));
        setColumn(m, 3, position, T(1));
    }

    Vector3<T> position;
    Vector3<T> direction{T(0), T(0), T(1)};
    Vector3<T> up{T(0), T(1), T(0)};
    Vector3<T> scale{T(1), T(1), T(1)};

private:
    static void setColumn(Matrix4x4<T>& m, int column, const Vector3<T>& v, T w) {
        T* c = m.data() + 4 * column;
        c[0] = v.x;
        c[1] = v.y;
        c[2] = v.z;
        c[3] = w;
    }
};

} // namespace MathStuff
