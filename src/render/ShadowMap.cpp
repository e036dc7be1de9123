/*
 * Keeps two depth maps of equal size, one with the still casters alone and one that the lit pass
 * samples, and fits the light's projection to the ground in view. BeginStill opens the first for
 * drawing; BeginFromStill copies it into the second, over which the moving casters are then drawn,
 * while Begin starts the second from empty. matchesStill_ and moving_ record where the two differ,
 * so that a copy can be kept small. Each of these calls leaves its framebuffer and viewport set,
 * for the caller to replace.
 */
#include "render/ShadowMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "render/GlDialect.h"

namespace {

constexpr float kGround = 0.0f;
constexpr float kTallest = 60.0f;  // metres above the ground a caster may reach

// Where the ray through a screen corner meets the ground, at most `reach` metres out.
glm::vec3 GroundPoint(const CameraView& camera, const glm::vec2& ndc, float reach) noexcept {
    const glm::mat4 inverse = glm::inverse(camera.worldToClip);
    const glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    const glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 dir = glm::normalize(glm::vec3(farPoint) / farPoint.w - a);
    float t = reach;
    // Rays that are level or rise never meet the ground and go the full reach. From 30 m up with
    // dir.y -0.5, t is 60. A start below the ground gives a negative t, which is held at 0.
    if (dir.y < -1e-4f) t = std::min(reach, (kGround - a.y) / dir.y);
    return a + dir * std::max(t, 0.0f);
}

}  // namespace

ShadowMap::~ShadowMap() {
    if (framebuffer_ == 0) return;  // never initialised: there may be no context
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
    glDeleteFramebuffers(1, &stillFramebuffer_);
    glDeleteTextures(1, &stillTexture_);
}

bool ShadowMap::Init(int size, std::string* error) {
    size_ = std::clamp(size, 256, 8192);
    copyImage_ =
        !GlDialect::kEs && (GlDialect::Version() >= 43 || GlDialect::HasExtension("GL_ARB_copy_image"));
    if (!MakeMap(size_, texture_, framebuffer_) || !MakeMap(size_, stillTexture_, stillFramebuffer_)) {
        if (error != nullptr) *error = "the shadow map framebuffer is incomplete";
        return false;
    }
    return true;
}

void ShadowMap::BeginStill() noexcept {
    // The still map is about to change, so the next BeginFromStill must copy all of it.
    matchesStill_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, stillFramebuffer_);
    glViewport(0, 0, size_, size_);
    // Clears obey the depth mask and the scissor, so depth writes must be on and the scissor off.
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BeginFromStill() noexcept {
    // When the maps matched at the last restore, only the places that moving casters have covered
    // since can differ.
    if (matchesStill_) {
        moving_.Merge();
        for (const CasterFootprints::Rect& r : moving_.rects()) CopyFromStill(r);
    } else {
        CopyFromStill({0, 0, size_, size_});
    }
    matchesStill_ = true;
    // Footprints noted from here on belong to the casters drawn next, and the following restore
    // needs them to erase those shadows.
    moving_.Clear();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
}

void ShadowMap::CopyFromStill(const CasterFootprints::Rect& r) const noexcept {
#if !defined(COURIER_GLES)
    if (copyImage_) {
        const int w = r.x1 - r.x0, h = r.y1 - r.y0;
        glCopyImageSubData(stillTexture_, GL_TEXTURE_2D, 0, r.x0, r.y0, 0, texture_, GL_TEXTURE_2D, 0, r.x0,
                           r.y0, 0, w, h, 1);
    } else
#endif
    {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, stillFramebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
        // Depth can only be blitted with GL_NEAREST and between equal formats, which MakeMap
        // ensures.
        glBlitFramebuffer(r.x0, r.y0, r.x1, r.y1, r.x0, r.y0, r.x1, r.y1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    }
}

bool ShadowMap::MakeMap(int size, unsigned& texture, unsigned& framebuffer) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // OpenGL ES takes a 24-bit depth texture's data as unsigned integers only.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GlDialect::kEs ? GL_UNSIGNED_INT : GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    GlDialect::ClampShadowEdges();
    // Hardware comparison: each lookup returns a 2 x 2 filtered lit fraction.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // Lit where the reference depth is at most the stored one: 0.40 against 0.45 passes and counts
    // as 1.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    GlDialect::DrawNoColour();
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

void ShadowMap::Begin() noexcept {
    // This map is drawn without the still copy, so a later partial restore would leave wrong
    // depths behind.
    matchesStill_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BindTexture(int unit) const noexcept {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture_);
}

glm::mat4 ShadowMap::Fit(const CameraView& camera, const glm::vec3& towardLight, float maxRadius,
                         int mapSize) noexcept {
    const std::array<glm::vec2, 5> corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, 0}}};
    std::array<glm::vec3, 5> points{};
    for (std::size_t i = 0; i < corners.size(); ++i)
        points[i] = GroundPoint(camera, corners[i], maxRadius * 2.0f);
    glm::vec3 center(0.0f);
    for (const glm::vec3& p : points) center += p;
    center /= static_cast<float>(points.size());
    float radius = 1.0f;
    for (const glm::vec3& p : points) radius = std::max(radius, glm::length(p - center));
    // Caps the fit: with maxRadius 60, a farthest point 90 m from the centre gives 92, cut to 60,
    // and ground beyond that falls outside the map.
    radius = std::min(radius + 2.0f, maxRadius);

    const glm::vec3 light = glm::normalize(towardLight);
    // lookAt breaks down when up is parallel to the view direction, so a light almost overhead
    // uses z instead.
    const glm::vec3 up = std::abs(light.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // With radius 60 the light stands 120 m from the centre and the projection reaches 240 m,
    // which puts the centre at half depth.
    const float depth = kTallest + radius;
    glm::mat4 view = glm::lookAt(center + light * depth, center, up);
    // Move the centre by whole texels, so the map samples the same spots as the camera glides.
    const float texel = 2.0f * radius / static_cast<float>(mapSize);
    const glm::vec4 origin = view * glm::vec4(center, 1.0f);
    const glm::vec2 snapped = glm::floor(glm::vec2(origin) / texel) * texel;
    view = glm::translate(glm::mat4(1.0f), glm::vec3(snapped - glm::vec2(origin), 0.0f)) * view;
    const glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * depth);
    return projection * view;
}
