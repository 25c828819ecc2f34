/*
 * Replaces the global operator new and delete with one malloc-based routine that bumps a shared
 * counter while counting is on; start zeroes the count and turns counting on, stop turns it off,
 * and count reads the total.
 */
#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
bool g_counting = false;
long g_allocations = 0;

void* countedAlloc(std::size_t size) {
    if (g_counting) {
        ++g_allocations;
    }
    // A zero-byte request still asks malloc for one byte, so each successful new gives a usable
    // non-null pointer.
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
} // namespace

namespace TestSupport {

void AllocationCounter::start() {
    g_allocations = 0;
    g_counting = true;
}

void AllocationCounter::stop() {
    g_counting = false;
}

long AllocationCounter::count() {
    return g_allocations;
}

} // namespace TestSupport

// The replacements are linked in only together with the counter above (same object file).
void* operator new(std::size_t size) {
    return countedAlloc(size);
}
void* operator new[](std::size_t size) {
    return countedAlloc(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
