#pragma once
// Counts every heap allocation of the benchmark program, so a measured path
// can be seen to make none (or how many). Include it in exactly one source
// file of a benchmark: it replaces the program's operator new and delete.

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long long> gAllocations{0};
}  // namespace bench

// (The compiler cannot see that these two pair up once they are inlined.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++bench::gAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
