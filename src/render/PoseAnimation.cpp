/*
 * Computes small local matrices from a state name or mesh traits and a time. The functions keep no
 * state, so equal inputs give equal motion.
 */
#include "render/PoseAnimation.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace PoseAnimation {

namespace {

constexpr float kStepsPerSecond = 2.6f;  // a brisk walk
constexpr float kBobHeight = 0.07f;      // metres
constexpr float kSwayRadians = 0.06f;

glm::mat4 Bob(float t) noexcept {
    const float phase = t * kStepsPerSecond * glm::pi<float>();
    // The absolute value gives one bob per step, while the signed sine below leans to the other
    // side at each step.
    const float lift = kBobHeight * std::abs(std::sin(phase));
    const glm::mat4 up = glm::translate(glm::mat4(1.0f), {0.0f, lift, 0.0f});
    return glm::rotate(up, kSwayRadians * std::sin(phase), glm::vec3(0, 0, 1));
}

}  // namespace

glm::mat4 ForState(std::string_view state, float t) noexcept {
    if (state == "Run" || state == "Walk") return Bob(t);
    if (state == "Cheer") {
        // One hop: 0.45 up at 0.3 s, down again at 0.6 s, and the clamp keeps it there.
        const float hop = std::sin(glm::pi<float>() * std::clamp(t / 0.6f, 0.0f, 1.0f));
        return glm::translate(glm::mat4(1.0f), {0.0f, 0.45f * hop, 0.0f});
    }
    if (state == "Sad") {
        const float droop = std::min(t / 0.3f, 1.0f);
        return glm::rotate(glm::mat4(1.0f), 0.25f * droop, glm::vec3(1, 0, 0));
    }
    if (state == "Opening" || state == "Do") {
        // A single swell and shrink: 1.15 at 0.25 s, 0.85 at 0.75 s, back to 1 from 1 s on.
        const float pulse = 1.0f + 0.15f * std::sin(glm::two_pi<float>() * std::min(t, 1.0f));
        return glm::scale(glm::mat4(1.0f), glm::vec3(pulse));
    }
    return glm::mat4(1.0f);
}

glm::mat4 ForTraits(const MeshTraits& traits, float time, float phase) noexcept {
    glm::mat4 m(1.0f);
    if (traits.hovers) m = glm::translate(m, {0.0f, 0.15f * std::sin(3.0f * time + phase), 0.0f});
    if (traits.spins) m = glm::rotate(m, 1.5f * time + phase, glm::vec3(0, 1, 0));
    return m;
}

}  // namespace PoseAnimation
