/*
 * Uploads the font and icon atlases as one texture and draws the whole UI from it in a single
 * blended call. Init must succeed first, as it loads the font that layout measures with and makes
 * the GL objects. Build then fills the builder's vertex list on the CPU, and Draw streams that
 * list to the GPU, so both should be given the same framebuffer size.
 */
#include "render/UiPass.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/GlDialect.h"

namespace {

// Maps pixels to clip space and flips y, because the UI counts down from the top: in a height of
// 1080, y = 0 gives 1, y = 540 gives 0 and y = 1080 gives -1.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// The uv arrives in texels, so it is divided by the texture's size here and the layout code need
// not know the final height.
constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
// Texels are premultiplied; so is the colour, so that a tint fades a sprite as one piece.
void main() {
    vec4 texel = texture(uAtlas, vUv / vec2(textureSize(uAtlas, 0)));
    fragColor = vec4(vColor.rgb * vColor.a, vColor.a) * texel;
}
)";

const void* Offset(std::size_t bytes) noexcept {
    return reinterpret_cast<const void*>(bytes);
}

// The font's coverage as premultiplied white, then the icon sprites below it.
std::vector<std::uint8_t> Texture(const FontAtlas& font, const IconAtlas& icons) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(font.pixels().size() * 4 + icons.pixels().size());
    for (const unsigned char c : font.pixels()) rgba.insert(rgba.end(), {c, c, c, c});
    // Appending rows this way works only if both images have the same width, which is why Init
    // bakes the icons to the font's width.
    rgba.insert(rgba.end(), icons.pixels().begin(), icons.pixels().end());
    return rgba;
}

}  // namespace

UiPass::~UiPass() {
    // The texture, the vertex array and the buffer are made after the last step of Init that can
    // fail, so a zero here means that none of them exists.
    if (vao_ == 0) return;  // never initialised: there may be no context
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteTextures(1, &texture_);
}

bool UiPass::Init(const std::string& fontPath, std::string* error) {
    if (!font_.Load(fontPath, error)) return false;
    icons_.Bake(font_.size().x);
    // Shifts the icons down by the font's height, to match where Texture puts their rows.
    icons_.Place({0, font_.size().y});
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (font_.size().y + icons_.size().y > largest || font_.size().x > largest) {
        if (error != nullptr) *error = "the UI texture is larger than this OpenGL allows";
        return false;
    }
    if (!program_.Build(kVertex, kFragment, error)) return false;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::vector<std::uint8_t> pixels = Texture(font_, icons_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, font_.size().x, font_.size().y + icons_.size().y, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    // The default minifying filter expects mipmaps; with none uploaded, the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    // Must be bound before the attribute pointers are set, since each pointer records the buffer
    // bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    constexpr auto kStride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    return true;
}

void UiPass::Build(const Scene& scene, glm::ivec2 framebuffer) {
    builder_.Build(scene, glm::vec2(framebuffer));
}

int UiPass::Draw(glm::ivec2 framebuffer) {
    const std::vector<UiVertex>& vertices = builder_.vertices();
    if (vertices.empty()) return 0;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Gives the buffer fresh storage each frame, so the driver need not wait for a draw still
    // reading the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    program_.Use();
    glUniform2f(program_.Uniform("uScreen"), static_cast<float>(framebuffer.x),
                static_cast<float>(framebuffer.y));
    glUniform1i(program_.Uniform("uAtlas"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Order in the list alone decides what covers what. This and culling stay off on return, so a
    // later pass that needs them must enable them.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source factor is one because the shader's colours are already multiplied by alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return 1;
}
