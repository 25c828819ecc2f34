#pragma once

#include "ModelSys/ModelIterator.h"

#include <cstddef>
#include <vector>

namespace ModelSys {

// Walks a composite's children in list order. Adding or removing children invalidates it.
class CompositeModelIterator : public ModelIterator {
public:
    explicit CompositeModelIterator(const std::vector<Model*>& children) : m_children(children) {}

    void first() override { m_pos = 0; }
    void next() override {
        if (!isDone()) {
            ++m_pos;
        }
    }
    bool isDone() const override { return m_pos >= m_children.size(); }
    Model* currentItem() const override { return isDone() ? nullptr : m_children[m_pos]; }

private:
    const std::vector<Model*>& m_children;
    std::size_t m_pos = 0;
};

} // namespace ModelSys
