#pragma once
// The OpenGL the renderer speaks, chosen when it is built: desktop OpenGL 3.3 core loaded
// through libepoxy, or OpenGL ES 3.0 (the browser's WebGL2) where COURIER_GLES is defined. The
// few calls and shader lines the two do not share go through here, so every pass is written
// once for both.
#include <string>

#if defined(COURIER_GLES)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

class GlDialect {
public:
#if defined(COURIER_GLES)
    static constexpr bool kEs = true;
#else
    static constexpr bool kEs = false;
#endif
    // The version the renderer needs, counted as Version() counts.
    static constexpr int kNeededVersion = kEs ? 30 : 33;
    // The first line every shader of the renderer is written with.
    static constexpr const char* kDesktopShaderHeader = "#version 330 core\n";

    // The current context's version, major * 10 + minor; 0 with none.
    [[nodiscard]] static int Version() noexcept;
    [[nodiscard]] static bool HasExtension(const char* name) noexcept;
    // `source` with its first line turned into this dialect's, default precisions included.
    [[nodiscard]] static std::string Shader(const char* source);
    // The bound framebuffer draws no colour (a depth-only pass).
    static void DrawNoColour() noexcept;
    // Outside a depth texture's edge: lit where the dialect has border colours, else its edge.
    static void ClampShadowEdges() noexcept;
};
