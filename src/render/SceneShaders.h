/*
 * Splits the lighting between two stages: the vertex shader works out sky light, sunlight and
 * shadow coordinates, and the fragment shader scales the sunlight by the shadow lookup, adds the
 * paint and blends in the fog. The depth-only pair fills the map which that lookup reads, so both
 * passes need the same uLightToClip or the shadows land in the wrong place. The inputs and outputs
 * between the lit stages depend on the variant's defines, so both stages must be built with the
 * same set. The repaint pair stands apart and only resets colour and depth.
 */
#pragma once
// GLSL 3.30 sources of the scene: the lit, shadowed instanced pass (also drawing outline hulls)
// and the depth-only shadow pass. Attribute locations match GeometryBuffer. The lit pass is
// built in variants (see LitVariants): OUTLINE draws the hulls, SHADOWS takes shadow lookups
// (SOFT_SHADOWS two of them, else one), WINDOWS, ROAD and STRIPES paint those slots. A software rasteriser
// runs both sides of every branch, so work a draw never needs is left out of its variant rather than branched
// around, and what is the same over a face (its light, its shadow coordinates) is worked out per vertex.
namespace SceneShaders {

// iModel fills locations 5 to 8, one per column, which is why iColor starts at 9. Slot 0 keeps the
// mesh's own colour, 2 takes iSecondary, 6 picks from kCrowd, and the others take iColor. An
// iSecondary.a of 0.4 gives int(3.2) = 3, the fourth crowd colour, while 1.0 gives 8, which & 7
// wraps to 0 and so stays inside the array. The sign in WorldNormal is that of the determinant, so
// mirrored instances keep outward normals. The depth bias runs from 0.0006 on a face square to the
// sun to 0.0024 on one edge-on or turned away.
inline constexpr const char* kSceneVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
layout(location = 3) in float aSlot;
layout(location = 4) in vec3 aHull;
layout(location = 5) in mat4 iModel;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iSecondary;

#if defined(WINDOWS) || defined(ROAD) || defined(STRIPES)
#define PAINTED 1
#endif

uniform mat4 uWorldToClip;
uniform mat4 uLightToClip;
uniform float uOutline;
uniform vec3 uTowardLight;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;

out vec3 vWorld;
out vec3 vAmbient;
out vec3 vSun;
out vec3 vShadow;
out float vAlpha;
#ifdef PAINTED
out vec3 vColor;
flat out int vSlot;
#endif
#if defined(WINDOWS) || defined(ROAD)
out vec3 vNormal;
#endif
#ifdef ROAD
out vec3 vLocal;
flat out vec3 vScale;
#endif

const vec3 kCrowd[8] = vec3[8](vec3(0.9, 0.32, 0.3), vec3(0.25, 0.55, 0.9), vec3(0.95, 0.75, 0.2),
                               vec3(0.35, 0.75, 0.4), vec3(0.7, 0.42, 0.85), vec3(0.95, 0.56, 0.25),
                               vec3(0.3, 0.75, 0.75), vec3(0.92, 0.92, 0.9));

// The cofactor matrix carries normals through non-uniform scale without an inverse.
vec3 WorldNormal(mat3 m, vec3 n) {
    mat3 c = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return normalize(c * n) * sign(dot(m[0], c[0]));
}

// The city's faces are flat, so their light is the same at every pixel of a face: the sun's share
// and the sky's are worked out here, per vertex, and only the shadow lookup and the paint are
// left to each pixel. Without paint the colour is folded in as well.
void main() {
    mat3 m = mat3(iModel);
    vec3 n = WorldNormal(m, aNormal);
    vec4 world = iModel * vec4(aPosition, 1.0);
#ifdef OUTLINE
    world.xyz += WorldNormal(m, aHull) * uOutline;
#endif
    vWorld = world.xyz;
    int slot = int(aSlot + 0.5);
    vec3 tint = iColor.rgb;
    if (slot == 0) tint = vec3(1.0);
    else if (slot == 2) tint = iSecondary.rgb;
    else if (slot == 6) tint = kCrowd[int(iSecondary.a * 8.0) & 7];
    vec3 color = aColor * tint;
    float facing = max(dot(n, uTowardLight), 0.0);
    vAmbient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    vSun = uSunColor * facing;
#ifdef PAINTED
    vColor = color;
    vSlot = slot;
#else
    vAmbient *= color;
    vSun *= color;
#endif
#if defined(WINDOWS) || defined(ROAD)
    vNormal = n;
#endif
#ifdef ROAD
    vScale = vec3(length(m[0]), length(m[1]), length(m[2]));
    vLocal = aPosition * vScale;
#endif
    vAlpha = iColor.a;
    // The light's projection is orthographic (w is 1), so the map's coordinates are affine in
    // the world and interpolate exactly; the depth bias follows the face's slope to the sun.
    vec4 light = uLightToClip * world;
    vShadow = light.xyz / light.w * 0.5 + 0.5;
    vShadow.z -= 0.0006 + 0.0018 * (1.0 - facing);
    gl_Position = uWorldToClip * world;
}
)";

inline constexpr const char* kSceneFragment = R"(#version 330 core
#if defined(WINDOWS) || defined(ROAD) || defined(STRIPES)
#define PAINTED 1
#endif
in vec3 vWorld;
in vec3 vAmbient;
in vec3 vSun;
in vec3 vShadow;
in float vAlpha;
#ifdef PAINTED
in vec3 vColor;
flat in int vSlot;
#endif
#if defined(WINDOWS) || defined(ROAD)
in vec3 vNormal;
#endif
#ifdef ROAD
in vec3 vLocal;
flat in vec3 vScale;
#endif

uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform vec3 uEye;
uniform vec4 uOutlineColor;
uniform int uBlend;
uniform int uRoadCount;
uniform vec4 uRoadRects[32];  // centre x, z and half sizes along the road's own x and z
uniform vec2 uRoadAxes[32];   // the road's own x axis on the ground

out vec4 fragColor;

#ifdef WINDOWS
float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

// Windows in world units: 2.2 m apart, 2.8 m floors, none on the ground floor.
vec3 Windows(vec3 base, vec3 n) {
    if (abs(n.y) > 0.5) return base;
    vec3 t = normalize(vec3(-n.z, 0.0, n.x));
    vec2 p = vec2(dot(vWorld, t) / 2.2 + 0.5, (vWorld.y - 0.4) / 2.8);
    vec2 f = fract(p);
    if (vWorld.y < 1.6 || f.x < 0.24 || f.x > 0.76 || f.y < 0.3 || f.y > 0.78) return base;
    return mix(vec3(0.38, 0.52, 0.68), vec3(0.8, 0.9, 1.0), 0.5 * Hash(floor(p) + n.xz));
}
#endif

#ifdef ROAD
// Where two roads overlap is a junction: no lane markings run across it.
bool InJunction(vec2 p) {
    int inside = 0;
    for (int i = 0; i < uRoadCount; ++i) {
        vec2 d = p - uRoadRects[i].xy;
        vec2 a = uRoadAxes[i];
        vec2 local = vec2(dot(d, a), dot(d, vec2(-a.y, a.x)));
        if (abs(local.x) <= uRoadRects[i].z + 0.01 && abs(local.y) <= uRoadRects[i].w + 0.01) ++inside;
    }
    return inside >= 2;
}

// Lane markings along the longer side of the top face: a dashed centre line and edge lines.
// The junction test walks the roads in view, so it is asked only where a marking would be drawn
// (a rasteriser that runs both sides of a branch walks them for every road pixel).
vec3 Road(vec3 base, vec3 n) {
    if (n.y < 0.5) return base * 0.85;
    bool alongX = vScale.x >= vScale.z;
    float along = alongX ? vLocal.x : vLocal.z;
    float across = abs(alongX ? vLocal.z : vLocal.x);
    float halfWidth = 0.5 * (alongX ? vScale.z : vScale.x);
    if (halfWidth < 2.5) return base;
    vec3 marking = base;
    if (across < 0.08 && fract(along / 3.0) < 0.5) marking = vec3(0.96, 0.88, 0.5);
    else if (across > halfWidth - 0.42 && across < halfWidth - 0.28) marking = vec3(0.9);
    else return base;
    return InJunction(vWorld.xz) ? base : marking;
}
#endif

#ifdef STRIPES
vec3 Stripes(vec3 base) { return fract((vWorld.x + vWorld.y + vWorld.z) * 1.25) < 0.5 ? base : vec3(0.96); }
#endif

float Lit() {
#ifndef SHADOWS
    return 1.0;
#else
    if (vShadow.z >= 1.0) return 1.0;
#ifdef SOFT_SHADOWS
    // Two filtered lookups, each the mean of 2 x 2 texels, set apart along a line off the map's
    // axes: soft edges in every direction at half the four lookups' cost.
    vec2 o = vec2(0.75, 0.25) * uShadowTexel;
    return 0.5 * (texture(uShadowMap, vec3(vShadow.xy + o, vShadow.z)) +
                  texture(uShadowMap, vec3(vShadow.xy - o, vShadow.z)));
#else
    return texture(uShadowMap, vShadow);
#endif
#endif
}

void main() {
#ifdef OUTLINE
    fragColor = uOutlineColor;
#else
#ifdef PAINTED
#if defined(WINDOWS) || defined(ROAD)
    vec3 n = normalize(vNormal);
#endif
    vec3 base = vColor;
#ifdef WINDOWS
    if (vSlot == 3) base = Windows(base, n);
#endif
#ifdef ROAD
    if (vSlot == 4) base = Road(base, n);
#endif
#ifdef STRIPES
    if (vSlot == 5) base = Stripes(base);
#endif
    vec3 color = base * (vAmbient + vSun * Lit());
#else
    vec3 color = vAmbient + vSun * Lit();
#endif
    color = mix(color, uFogColor, smoothstep(uFog.x, uFog.y, length(vWorld - uEye)));
    fragColor = vec4(color, uBlend == 1 ? vAlpha : 1.0);
#endif
}
)";

// Reads the position and instance matrix from the same locations as the lit pass, so one vertex
// array layout serves both. It leaves out the outline's push along the hull normal, so an outlined
// instance casts no wider shadow than a plain one. With the default depth range, clip depth -1 to
// 1 is stored as 0 to 1, which is the same mapping the lit vertex shader applies to vShadow before
// comparing.
inline constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 5) in mat4 iModel;
uniform mat4 uLightToClip;
void main() { gl_Position = uLightToClip * iModel * vec4(aPosition, 1.0); }
)";

// The empty body is enough, because the rasteriser writes the interpolated depth by itself. Adding
// a discard or writing gl_FragDepth here would cost the early depth test.
inline constexpr const char* kShadowFragment = R"(#version 330 core
void main() {}
)";

// The parts of a kept picture to draw again, cleared to the sky at the far plane: two triangles a
// part from the vertex index alone. Drawn rather than cleared with a scissor, which the software
// rasteriser does through a slower path of its own that allocates on every call.
inline constexpr const char* kRepaintVertex = R"(#version 330 core
precision highp float;
uniform vec4 uParts[48];  // x0, y0, x1, y1 in clip space; as many as RepaintRegion::kMaxRects
void main() {
    vec4 part = uParts[gl_VertexID / 6];
    int corner = gl_VertexID % 6;
    bool right = corner == 1 || corner == 2 || corner == 4;
    bool top = corner == 2 || corner == 4 || corner == 5;
    gl_Position = vec4(right ? part.z : part.x, top ? part.w : part.y, 1.0, 1.0);
}
)";

// Drawn with six vertices for each part: indices 6 to 11 read uParts[1], with corners 0 to 2
// forming the lower right triangle and 3 to 5 the upper left. Since z and w are both 1, the stored
// depth is 1.0. That replaces the nearer depths of the old picture only if depth writes are on and
// the depth test is enabled with a function that lets it pass, such as GL_ALWAYS.
inline constexpr const char* kRepaintFragment = R"(#version 330 core
precision highp float;
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

}  // namespace SceneShaders
