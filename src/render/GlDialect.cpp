/*
 * Reports what the current context offers, adapts shader text and sets up depth-only passes. Apart
 * from Shader, which only handles text, the functions act on the current context and on whatever
 * framebuffer or 2D texture is bound.
 */
#include "render/GlDialect.h"

#include <cstring>
#include <string_view>

namespace {

// OpenGL ES has no default float precision in fragment shaders and none for shadow samplers.
constexpr const char* kEsShaderHeader =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2DShadow;\n";

}  // namespace

int GlDialect::Version() noexcept {
#if defined(COURIER_GLES)
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // OpenGL ES 3.0 gives 30, which compares directly with kNeededVersion.
    return major * 10 + minor;
#else
    return epoxy_gl_version();
#endif
}

bool GlDialect::HasExtension(const char* name) noexcept {
#if defined(COURIER_GLES)
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* ext = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        // Whole names are compared, so a name that only begins alike does not match.
        if (ext != nullptr && std::strcmp(ext, name) == 0) return true;
    }
    return false;
#else
    return epoxy_has_gl_extension(name);
#endif
}

std::string GlDialect::Shader(const char* source) {
    const std::string_view text(source);
    // A source that does not begin with exactly the desktop header comes back unchanged.
    if (!kEs || !text.starts_with(kDesktopShaderHeader)) return std::string(text);
    return kEsShaderHeader + std::string(text.substr(std::strlen(kDesktopShaderHeader)));
}

void GlDialect::DrawNoColour() noexcept {
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    // Desktop GL 3.3 counts a framebuffer as incomplete when its read buffer names a missing
    // colour attachment.
    glReadBuffer(GL_NONE);
}

void GlDialect::ClampShadowEdges() noexcept {
#if defined(COURIER_GLES)
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
#else
    // Border lookups return the colour set below, whose 1.0 is the farthest depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float lit[] = {1.0f, 1.0f, 1.0f, 1.0f};  // outside the map nothing is shadowed
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, lit);
#endif
}
