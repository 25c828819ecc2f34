#pragma once

namespace TestSupport {

// Counts the C++ allocations (operator new) made while counting is on. A test program that
// uses it links in replacements of the global operator new and delete; programs that do not
// use it keep the standard ones.
class AllocationCounter {
public:
    static void start();
    static void stop();
    static long count();
};

} // namespace TestSupport
