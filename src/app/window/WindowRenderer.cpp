/*
 * Sets up the scene's renderer before the joystick's and skips the second when the first fails.
 */
#include "app/window/WindowRenderer.h"

bool WindowRenderer::Init(std::string* error) {
    return scene_.Init(error) && joystick_.Init(error);
}

void WindowRenderer::Draw(const Scene& scene, const FloatingJoystick* joystick, glm::ivec2 framebuffer) {
    scene_.Render(scene, framebuffer);
    if (joystick) joystick_.Draw(*joystick, framebuffer);
}
