#pragma once
// The game's one seedable random generator. A fixed seed makes a headless run repeatable.
#include <cstdint>
#include <random>

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }
    // An integer in [lo, hiExclusive); lo itself when the range is empty.
    [[nodiscard]] int Range(int lo, int hiExclusive);
    // A float in [lo, hi], both ends included.
    [[nodiscard]] float Range(float lo, float hi);

private:
    std::mt19937 engine_;
};
