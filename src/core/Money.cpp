#include "core/Money.h"

#include <algorithm>
#include <limits>

namespace Money {

int Saturate(long long value) noexcept {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int Credited(int total, long long amount) noexcept {
    // A long long holds any int plus any amount the game pays (an int times a small factor).
    return Saturate(static_cast<long long>(total) + amount);
}

}  // namespace Money
