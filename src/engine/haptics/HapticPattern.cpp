#include "engine/haptics/HapticPattern.h"

#include <array>

namespace {

// A tick for a tap, a rising double pulse for a gain, a heavy triple buzz for a refusal, a
// dull thud for a bump: the shapes players know from phone feedback.
constexpr std::array<RumblePulse, 1> kSelection{{{0.0f, 0.35f, 0.03f, 0.0f}}};
constexpr std::array<RumblePulse, 2> kSuccess{{{0.2f, 0.5f, 0.06f, 0.08f}, {0.35f, 0.8f, 0.10f, 0.0f}}};
constexpr std::array<RumblePulse, 3> kFailure{
    {{0.7f, 0.3f, 0.08f, 0.06f}, {0.7f, 0.3f, 0.08f, 0.06f}, {0.7f, 0.3f, 0.08f, 0.0f}}};
constexpr std::array<RumblePulse, 1> kSoftImpact{{{0.45f, 0.1f, 0.05f, 0.0f}}};

constexpr std::array<HapticPattern, 4> kAll{HapticPattern::Selection, HapticPattern::Success,
                                            HapticPattern::Failure, HapticPattern::SoftImpact};

}  // namespace

std::string_view HapticPatternName(HapticPattern pattern) noexcept {
    switch (pattern) {
        case HapticPattern::Selection:
            return "selection";
        case HapticPattern::Success:
            return "success";
        case HapticPattern::Failure:
            return "failure";
        case HapticPattern::SoftImpact:
            return "soft";
    }
    return "unknown";
}

std::optional<HapticPattern> HapticPatternFromName(std::string_view name) noexcept {
    for (HapticPattern p : kAll) {
        if (HapticPatternName(p) == name) return p;
    }
    return std::nullopt;
}

std::span<const RumblePulse> HapticRumble(HapticPattern pattern) noexcept {
    switch (pattern) {
        case HapticPattern::Selection:
            return kSelection;
        case HapticPattern::Success:
            return kSuccess;
        case HapticPattern::Failure:
            return kFailure;
        case HapticPattern::SoftImpact:
            return kSoftImpact;
    }
    return {};
}
