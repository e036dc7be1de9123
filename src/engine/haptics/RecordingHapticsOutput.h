#pragma once
// The haptics output of headless runs and tests: remembers every pattern played, in order.
#include <string>
#include <vector>

#include "engine/haptics/HapticsOutput.h"

class RecordingHapticsOutput final : public HapticsOutput {
public:
    void Play(HapticPattern pattern) override { played_.push_back(pattern); }

    [[nodiscard]] const std::vector<HapticPattern>& played() const noexcept { return played_; }
    // "selection", "success", "failure", "soft", in the order played.
    [[nodiscard]] std::vector<std::string> names() const;
    void Clear() noexcept { played_.clear(); }

private:
    std::vector<HapticPattern> played_;
};
