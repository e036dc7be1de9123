#pragma once
// GLSL sources of the edge-smoothing filter. Past their version line they are also valid
// GLSL ES 3.00 (precision stated, nothing past what ES 3.00 has), so a
// GLES context can swap that one line.
namespace EdgeShaders {

// One triangle that covers the window, made from the vertex index alone: no buffers.
inline constexpr const char* kVertex = R"(#version 330 core
precision highp float;
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Brightness is read at the four diagonal neighbours, whole pixels without filtering (much
// cheaper on a software rasteriser; uLast keeps them inside the picture); where it barely changes (most of the
// picture: sky, road, walls) the pixel is passed through after five reads. Elsewhere the edge's
// direction follows from how brightness falls across it, and the pixel becomes the mean of
// samples taken along that edge: four along its full span, unless those reach past the
// neighbourhood's brightness range (a corner or a thin line), then the two nearer ones.
inline constexpr const char* kFragment = R"(#version 330 core
precision highp float;
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uTexel;
uniform ivec2 uLast;
out vec4 fragColor;

const float kReduceMin = 1.0 / 128.0;
const float kReduceMul = 1.0 / 8.0;
const float kSpanMax = 8.0;
const float kMinContrast = 1.0 / 32.0;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
float LumaAt(ivec2 p) { return Luma(texelFetch(uScene, p, 0).rgb); }

void main() {
    ivec2 p = ivec2(gl_FragCoord.xy);
    vec3 middle = texelFetch(uScene, p, 0).rgb;
    float lm = Luma(middle);
    ivec2 a = max(p - 1, ivec2(0));
    ivec2 b = min(p + 1, uLast);
    float lnw = LumaAt(ivec2(a.x, b.y));
    float lne = LumaAt(b);
    float lsw = LumaAt(a);
    float lse = LumaAt(ivec2(b.x, a.y));
    float lo = min(lm, min(min(lnw, lne), min(lsw, lse)));
    float hi = max(lm, max(max(lnw, lne), max(lsw, lse)));
    if (hi - lo < max(kMinContrast, hi * 0.125)) {
        fragColor = vec4(middle, 1.0);
        return;
    }
    vec2 dir = vec2(-((lnw + lne) - (lsw + lse)), (lnw + lsw) - (lne + lse));
    float reduce = max((lnw + lne + lsw + lse) * 0.25 * kReduceMul, kReduceMin);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-kSpanMax), vec2(kSpanMax)) * uTexel;
    vec3 near = 0.5 * (texture(uScene, vUv + dir * (1.0 / 3.0 - 0.5)).rgb +
                       texture(uScene, vUv + dir * (2.0 / 3.0 - 0.5)).rgb);
    vec3 wide = near * 0.5 + 0.25 * (texture(uScene, vUv - dir * 0.5).rgb +
                                     texture(uScene, vUv + dir * 0.5).rgb);
    float lw = Luma(wide);
    fragColor = vec4((lw < lo || lw > hi) ? near : wide, 1.0);
}
)";

}  // namespace EdgeShaders
