#include "engine/core/Random.h"

// Both draws are written out rather than taken from <random>'s distributions, whose results
// differ between standard libraries; a saved seed must replay the same game everywhere.
int Random::Range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hiExclusive) - lo);
    const std::uint64_t draw = static_cast<std::uint64_t>(engine_()) * span >> 32;
    return static_cast<int>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(draw));
}

float Random::Range(float lo, float hi) {
    const double unit = static_cast<double>(engine_()) / 4294967295.0;  // 0 and 1 both reachable
    return static_cast<float>(static_cast<double>(lo) + (static_cast<double>(hi) - lo) * unit);
}
