/*
 * Builds a ring and a disc as vertex lists in pixels on each draw and blends them over what the
 * framebuffer already holds. Init compiles the program and records the vertex layout once; Draw
 * sets the GL state and passes both shapes to DrawShape, which refills the one shared buffer.
 * While the program id is zero, Draw returns before it touches GL.
 */
#include "app/window/JoystickOverlay.h"

#include <cmath>
#include <numbers>

#include "engine/input/FloatingJoystick.h"
#include "render/GlDialect.h"

namespace {

constexpr int kSegments = 48;
constexpr float kKnobShare = 0.4f;   // knob radius over travel radius
constexpr float kRingWidth = 0.08f;  // of the travel radius
constexpr float kRingColor[4] = {1.0f, 1.0f, 1.0f, 0.35f};
constexpr float kKnobColor[4] = {1.0f, 1.0f, 1.0f, 0.7f};

// Pixel rows count downwards, so y is negated for clip space. On a screen 800 wide, x = 200
// becomes 200 / 800 * 2 - 1 = -0.5.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 pixel;
uniform vec2 screen;
void main() {
    vec2 ndc = pixel / screen * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
})";

constexpr const char* kFragment = R"(#version 330 core
uniform vec4 color;
out vec4 fragColor;
void main() { fragColor = color; })";

glm::vec2 OnCircle(glm::vec2 centre, float radius, int i) {
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
    return centre + radius * glm::vec2(std::cos(angle), std::sin(angle));
}

// Outer and inner points alternate, as a triangle strip needs. The loop includes kSegments, which
// repeats the first pair and closes the ring: 49 pairs, 98 points.
std::vector<glm::vec2> Ring(glm::vec2 centre, float outer, float inner) {
    std::vector<glm::vec2> strip;
    for (int i = 0; i <= kSegments; ++i) {
        strip.push_back(OnCircle(centre, outer, i));
        strip.push_back(OnCircle(centre, inner, i));
    }
    return strip;
}

std::vector<glm::vec2> Disc(glm::vec2 centre, float radius) {
    std::vector<glm::vec2> fan{centre};
    for (int i = 0; i <= kSegments; ++i) fan.push_back(OnCircle(centre, radius, i));
    return fan;
}

}  // namespace

// Zero names mean Init never got as far as creating them. Otherwise the GL context must still be
// current here.
JoystickOverlay::~JoystickOverlay() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool JoystickOverlay::Init(std::string* error) {
    if (!program_.Build(kVertex, kFragment, error)) {
        if (error) *error = "joystick overlay: " + *error;
        return false;
    }
    screenUniform_ = program_.Uniform("screen");
    colorUniform_ = program_.Uniform("color");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    // The vertex array remembers the buffer bound at this call, so vbo_ has to be bound first.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glBindVertexArray(0);
    return true;
}

void JoystickOverlay::Draw(const FloatingJoystick& joystick, glm::ivec2 framebuffer) {
    if (program_.id() == 0 || !joystick.visible()) return;
    const GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
    const GLboolean blend = glIsEnabled(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, framebuffer.x, framebuffer.y);
    program_.Use();
    glUniform2f(screenUniform_, static_cast<float>(framebuffer.x), static_cast<float>(framebuffer.y));
    glBindVertexArray(vao_);
    const float radius = joystick.settings().radius;
    // With a radius of 100 the ring spans 92 to 100 and the knob's radius is 40. The knob comes
    // second so that it covers the ring.
    DrawShape(Ring(joystick.centre(), radius, radius * (1.0f - kRingWidth)), GL_TRIANGLE_STRIP, kRingColor);
    DrawShape(Disc(joystick.handle(), radius * kKnobShare), GL_TRIANGLE_FAN, kKnobColor);
    glBindVertexArray(0);
    glUseProgram(0);
    if (depth) glEnable(GL_DEPTH_TEST);
    if (!blend) glDisable(GL_BLEND);
}

void JoystickOverlay::DrawShape(const std::vector<glm::vec2>& strip, unsigned mode, const float* rgba) {
    glUniform4fv(colorUniform_, 1, rgba);
    // The array buffer binding is not part of the vertex array's state, so binding vao_ does not
    // bring it back.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(strip.size() * sizeof(glm::vec2)), strip.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(mode, 0, static_cast<GLsizei>(strip.size()));
}
