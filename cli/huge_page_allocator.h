#pragma once
// An allocator for large tables that are read in no particular order (the
// per-person index, the gathered periods): a request of at least one huge
// page is aligned to huge pages and the kernel asked to back it with them,
// so that a million rows cost a few dozen page faults and TLB misses rather
// than thousands. Smaller requests are ordinary ones.

#include "platform.h"

#include <cstddef>
#include <new>

namespace srokoved::cli {

inline constexpr std::size_t kHugePageSize = std::size_t{2} << 20;

template <typename T>
struct HugePageAllocator {
    using value_type = T;

    HugePageAllocator() = default;
    template <typename U>
    HugePageAllocator(const HugePageAllocator<U>&) noexcept {}

    static std::size_t rounded(std::size_t bytes) { return (bytes + kHugePageSize - 1) / kHugePageSize * kHugePageSize; }

    T* allocate(std::size_t n)
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kHugePageSize)
            return static_cast<T*>(::operator new(bytes));
        void* memory = allocateHugePages(rounded(bytes), kHugePageSize);
        if (memory == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(memory);
    }

    void deallocate(T* memory, std::size_t n) noexcept
    {
        if (n * sizeof(T) < kHugePageSize)
            ::operator delete(memory);
        else
            freeHugePages(memory);
    }

    template <typename U>
    friend bool operator==(const HugePageAllocator&, const HugePageAllocator<U>&) { return true; }
};

} // namespace srokoved::cli
