#pragma once
// The sun's depth map: a square depth texture rendered from the light, fitted each frame around
// the part of the ground the camera sees, so shadows stay sharp at the fixed camera angle. A
// second map of the same size keeps the casters that stand still, drawn once, so that only the
// moving casters are drawn every frame: each frame puts back from it only the parts last frame's
// moving casters covered (the whole map after the still map or the fit changed).
#include <cstddef>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "render/CameraView.h"
#include "render/CasterFootprints.h"

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    [[nodiscard]] bool Init(int size, std::string* error);  // [Limit: size 256..8192]
    // Binds the map as the draw target and clears it; the caller draws the casters.
    void Begin() noexcept;
    // Binds the map of still casters as the draw target and clears it.
    void BeginStill() noexcept;
    // Binds the map as the draw target holding what the still casters' map holds.
    void BeginFromStill() noexcept;
    // Notes a moving caster drawn after BeginFromStill, as its bounding sphere in the world.
    void NoteMoving(const glm::mat4& lightToClip, const glm::vec3& center, float radius) {
        moving_.Add(lightToClip, center, radius, size_);
    }
    void ReserveMoving(std::size_t count) { moving_.Reserve(count); }
    void BindTexture(int unit) const noexcept;
    [[nodiscard]] int size() const noexcept { return size_; }

    // World to the light's clip space, covering what `camera` sees of the ground (at most
    // `maxRadius` metres around its centre), snapped to whole texels so shadows do not crawl.
    [[nodiscard]] static glm::mat4 Fit(const CameraView& camera, const glm::vec3& towardLight,
                                       float maxRadius, int mapSize) noexcept;

private:
    // A depth texture of `size` a side that compares on lookup, and its framebuffer.
    [[nodiscard]] static bool MakeMap(int size, unsigned& texture, unsigned& framebuffer);
    void CopyFromStill(const CasterFootprints::Rect& r) const noexcept;

    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
    unsigned stillFramebuffer_ = 0;
    unsigned stillTexture_ = 0;
    int size_ = 0;
    bool copyImage_ = false;     // the driver copies textures directly (else a framebuffer blit)
    bool matchesStill_ = false;  // the map holds the still map's depths outside moving_
    CasterFootprints moving_;
};
