#pragma once
// Draws the floating joystick over the finished frame: a faint ring where the pointer went down
// and a solid knob under the thumb. It owns a tiny GL program, so it needs nothing from the
// scene renderer and cannot disturb it.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "render/ShaderProgram.h"

class FloatingJoystick;

class JoystickOverlay {
public:
    JoystickOverlay() = default;
    ~JoystickOverlay();
    JoystickOverlay(const JoystickOverlay&) = delete;
    JoystickOverlay& operator=(const JoystickOverlay&) = delete;

    // Needs the window's GL context current. False with *error when the program does not build.
    [[nodiscard]] bool Init(std::string* error);
    // Joystick positions are in UI pixels, which are the framebuffer's.
    void Draw(const FloatingJoystick& joystick, glm::ivec2 framebuffer);

private:
    void DrawShape(const std::vector<glm::vec2>& strip, unsigned mode, const float* rgba);

    ShaderProgram program_;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
    int screenUniform_ = -1;
    int colorUniform_ = -1;
};
