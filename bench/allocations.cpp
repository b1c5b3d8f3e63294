/*
 * Replaces the program's global operator new and delete with malloc and free, adding each call of
 * new to a per-thread counter that allocations() reads.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

std::int64_t& counter() {
    thread_local std::int64_t count = 0;
    return count;
}

}  // namespace

std::int64_t corvane::bench::allocations() {
    return counter();
}

void* operator new(std::size_t size) {
    ++counter();
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
