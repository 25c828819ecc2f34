#pragma once

#include <array>
#include <cstddef>

namespace MathStuff {

// A 4x4 matrix stored column by column, the layout glLoadMatrix and glMultMatrix take:
// element 4 * column + row, so elements 12, 13 and 14 hold the translation.
// A new matrix is the identity.
template <typename T>
class Matrix4x4 {
public:
    Matrix4x4() { setIdentity(); }
    Matrix4x4(const Matrix4x4&) = default;
    Matrix4x4(Matrix4x4&&) = default;
    Matrix4x4& operator=(const Matrix4x4&) = default;
    Matrix4x4& operator=(Matrix4x4&&) = default;
    virtual ~Matrix4x4() = default;

    void setIdentity() {
        elements.fill(T(0));
        elements[0] = elements[5] = elements[10] = elements[15] = T(1);
    }

    T& operator[](std::size_t index) { return elements[index]; }
    const T& operator[](std::size_t index) const { return elements[index]; }

    T& at(std::size_t row, std::size_t column) { return elements[column * 4 + row]; }
    const T& at(std::size_t row, std::size_t column) const { return elements[column * 4 + row]; }

    // For handing to OpenGL.
    T* data() { return elements.data(); }
    const T* data() const { return elements.data(); }

    bool operator==(const Matrix4x4& other) const { return elements == other.elements; }

    std::array<T, 16> elements;
};

} // namespace MathStuff
