#pragma once
// What the window draws each frame: the scene and its UI through the renderer, then the
// joystick on top; and the drawn frame read back for screenshots.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "app/window/JoystickOverlay.h"
#include "render/Renderer.h"

class FloatingJoystick;
class Scene;

class WindowRenderer {
public:
    // Needs the window's GL context current.
    [[nodiscard]] bool Init(std::string* error);
    // `joystick` may be null.
    void Draw(const Scene& scene, const FloatingJoystick* joystick, glm::ivec2 framebuffer);
    // GL draw calls of the last Draw, the joystick's left out.
    [[nodiscard]] int drawCalls() const noexcept { return scene_.stats().drawCalls; }
    // The last Draw's figures, pass times included while pass timing is on.
    [[nodiscard]] const RenderStats& stats() const noexcept { return scene_.stats(); }
    void SetPassTiming(bool on) noexcept { scene_.SetPassTiming(on); }
    // The frame just drawn, RGBA, top row first.
    [[nodiscard]] std::vector<unsigned char> ReadPixels(glm::ivec2 size) const {
        return scene_.ReadPixels(size);
    }

private:
    Renderer scene_;
    JoystickOverlay joystick_;
};
