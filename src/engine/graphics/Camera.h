#pragma once
// A camera's lens on its scene object; the renderer draws from the main camera's node.
#include "engine/core/Component.h"

class Scene;

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees [Limit: 1..179]
    // A narrower picture widens its vertical field until it sees this much across, up to
    // maxFieldOfView. Degrees; 0 keeps the vertical field in any shape. [Limit: 0..179]
    float minHorizontalFieldOfView = 0.0f;
    float maxFieldOfView = 179.0f;  // vertical, degrees [Limit: fieldOfView..179]
    float nearClipPlane = 0.3f;     // world units [Limit: > 0]
    float farClipPlane = 1000.0f;   // world units [Limit: > nearClipPlane]

    // The vertical field, in degrees, of a picture `aspect` wide to 1 high: fieldOfView, widened
    // for a narrow picture until it sees minHorizontalFieldOfView across, up to maxFieldOfView.
    [[nodiscard]] float VerticalFieldOfView(float aspect) const noexcept {
        return VerticalFieldOfView(fieldOfView, minHorizontalFieldOfView, maxFieldOfView, aspect);
    }
    [[nodiscard]] static float VerticalFieldOfView(float fieldOfView, float minHorizontal,
                                                   float maxFieldOfView, float aspect) noexcept;

    // The first active camera of the scene, or null. Found once and kept: the kept answer holds
    // while that camera stays active and no other camera is enabled.
    [[nodiscard]] static Camera* Main(const Scene& scene);

    void OnEnable() override;
};
