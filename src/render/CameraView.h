#pragma once
// What the main camera sees this frame: view and projection for a framebuffer. The engine's world
// is left-handed (a node looks along its +z with +x to its right), so the view maps the node's
// right to the screen's right; that mirrors GL's right-handed clip space, and faces wound
// counter-clockwise seen from outside arrive clockwise on screen.
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

class Scene;

// How the picture's shape sets the field of view. A wide window keeps `fieldOfView` up and
// down; a narrow one widens it until it sees `minHorizontalFieldOfView` across, so that a
// portrait window still shows both sides of a street, up to `maxFieldOfView`, past which the
// picture would bulge more than it shows.
struct CameraLens {
    float fieldOfView = 60.0f;              // vertical, degrees [Limit: 1..179]
    float minHorizontalFieldOfView = 0.0f;  // degrees; 0: the vertical field is kept [Limit: 0..179]
    float maxFieldOfView = 179.0f;          // vertical, degrees [Limit: fieldOfView..179]
    float nearPlane = 0.3f;                 // [Limit: > 0]
    float farPlane = 1000.0f;               // [Limit: > nearPlane]
};

class CameraView {
public:
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 worldToClip{1.0f};
    glm::mat3 rotation{1.0f};  // the camera's right, up and forward as columns
    glm::vec3 eye{0.0f};
    CameraLens lens;

    // From the camera node's world matrix (its scale is ignored). [Limit: framebuffer each > 0]
    [[nodiscard]] static CameraView FromPose(const glm::mat4& cameraWorld, const CameraLens& lens,
                                             glm::vec2 framebuffer) noexcept;
    // From Camera::Main of the scene; nothing when the scene has no active camera.
    [[nodiscard]] static std::optional<CameraView> FromScene(const Scene& scene, glm::vec2 framebuffer);

    // The vertical field of view, in degrees, that `lens` gives a picture of `aspect` (width
    // over height). [Limit: aspect > 0]
    [[nodiscard]] static float VerticalFieldOfView(const CameraLens& lens, float aspect) noexcept;

    [[nodiscard]] glm::vec3 forward() const noexcept { return rotation[2]; }
    // Distance in front of the eye along the view direction (for sorting see-through things).
    [[nodiscard]] float Depth(const glm::vec3& world) const noexcept;
};
