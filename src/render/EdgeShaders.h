#pragma once
// GLSL sources of the edge-smoothing filter. Past their version line they are also valid
// GLSL ES 3.00 (precision stated, nothing past what ES 3.00 has), so a GLES context can swap
// that one line.
namespace EdgeShaders {

// One triangle that covers the window, made from the vertex index alone: no buffers.
inline constexpr const char* kVertex = R"(#version 330 core
precision highp float;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One filtered read at the corner shared with the right and upper neighbours: the mean of those
// four pixels. Inside a patch of one colour that is the colour itself, so only pixels beside an
// edge change: each stair step turns into a pixel between the two sides' colours, as a pixel the
// edge cuts in part would be. A filter that reads more (finding the edge's direction, as the
// finer filters do) costs a software rasteriser about 4 ms of work a read over the whole window,
// several times the frame's budget for this; the picture moves by half a pixel, which nothing
// drawn over it depends on.
inline constexpr const char* kFragment = R"(#version 330 core
precision highp float;
uniform sampler2D uScene;
uniform vec2 uTexel;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uScene, (gl_FragCoord.xy + 0.5) * uTexel).rgb, 1.0); }
)";

}  // namespace EdgeShaders
