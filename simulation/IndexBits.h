// Sets of matrix indexes 0..63 as bits, for the sweep solver's bookkeeping of
// which rows and columns can hold entries.
#pragma once

#include <bit>
#include <cstdint>

namespace lu {

inline std::uint64_t Bit(int i)
{
    return std::uint64_t(1) << i;
}

// Indexes below i (i up to 64).
inline std::uint64_t Below(int i)
{
    return i >= 64 ? ~std::uint64_t(0) : Bit(i) - 1;
}

// Calls f(k) for every index of the set in ascending order.
template <class F> inline void ForEach(std::uint64_t bits, F f)
{
    while (bits) {
        const int k = std::countr_zero(bits);
        bits &= bits - 1;
        f(k);
    }
}

} // namespace lu
