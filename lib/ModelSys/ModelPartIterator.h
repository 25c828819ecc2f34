/*
 * A one-step iterator for a leaf: first resets it, next ends it, and a null part counts as done
 * from the start.
 */
#pragma once

#include "ModelSys/ModelIterator.h"

namespace ModelSys {

class ModelPart;

// A leaf's iterator: yields the leaf itself once.
class ModelPartIterator : public ModelIterator {
public:
    explicit ModelPartIterator(Model* part) : m_part(part) {}

    void first() override { m_done = false; }
    void next() override { m_done = true; }
    bool isDone() const override { return m_done || !m_part; }
    Model* currentItem() const override { return isDone() ? nullptr : m_part; }

private:
    Model* m_part;
    // Starts not done, so a fresh iterator yields the part even before first is called.
    bool m_done = false;
};

} // namespace ModelSys
