#pragma once
// The easing curves tweens use: out-quad by default, linear on request.
enum class Ease { OutQuad, Linear, InQuad, InOutQuad };

// Maps linear progress t in [0, 1] to eased progress.
[[nodiscard]] constexpr float ApplyEase(Ease ease, float t) noexcept {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::OutQuad:
            break;
    }
    return 1.0f - (1.0f - t) * (1.0f - t);
}

enum class LoopType { Restart, Yoyo };
