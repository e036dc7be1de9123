#pragma once
// The screen the UI is drawn on: its size in pixels and the camera's world-to-clip matrix for
// world-space canvases. The app owns one, keeps it current and provides it to the scene
// (`scene.Provide<UiRoot>(&root)`); canvases read it from there.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

class UiRoot {
public:
    glm::vec2 screenSize{1080.0f, 1920.0f};  // pixels [Limit: each > 0]
    glm::mat4 worldToClip{1.0f};             // camera projection * view

    // The pixel a world point lands on, or nothing when it is behind the camera.
    [[nodiscard]] std::optional<glm::vec2> WorldToScreen(const glm::vec3& world) const noexcept;
};
