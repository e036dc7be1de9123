#pragma once
// Draws the batched scene: the sun's shadow map, the opaque instances, outline hulls around the
// outlined ones, then see-through instances blended back to front. One instanced draw call per
// mesh and list.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "render/CameraView.h"
#include "render/GeometryBuffer.h"
#include "render/LitVariants.h"
#include "render/PassClock.h"
#include "render/RenderStats.h"
#include "render/RepaintRegion.h"
#include "render/SceneBatch.h"
#include "render/ShaderProgram.h"
#include "render/ShadowMap.h"
#include "render/StillCasters.h"
#include "render/ViewFrustum.h"

struct SceneLighting {
    glm::vec3 towardSun{-0.45f, 1.0f, 0.3f};  // the sun sits behind the camera's left shoulder
    glm::vec3 sun{0.62f, 0.6f, 0.55f};
    glm::vec3 sky{0.46f, 0.5f, 0.58f};
    glm::vec3 ground{0.3f, 0.29f, 0.27f};
    glm::vec3 clear{0.62f, 0.8f, 0.95f};  // the sky behind everything, also the fog
    float fogStart = 70.0f;               // metres from the eye
    float fogEnd = 180.0f;
    glm::vec4 outline{0.12f, 0.08f, 0.05f, 1.0f};
    float outlineWidth = 0.025f;  // metres
    float shadowRadius = 60.0f;   // metres around the view's centre that get shadows
};

class ScenePass {
public:
    ScenePass() = default;
    ~ScenePass();
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;
    // [Limit: shadowSize 0 (no shadows) or 256..8192]
    [[nodiscard]] bool Init(int shadowSize, std::string* error);
    // Draws into `framebuffer` (bound by the caller's id) over a `size` viewport; returns the
    // number of draw calls made. The shadow and lit passes' laps of `clock` go into `stats`.
    // `keepsPicture`: the framebuffer still holds the picture this pass drew into it last frame,
    // so that only the parts that changed need drawing over it.
    int Draw(const std::vector<const SceneBatch*>& batches, const CameraView& camera, unsigned framebuffer,
             glm::ivec2 size, bool keepsPicture, PassClock& clock, RenderStats& stats);
    // Once the lit pass is sent, and only when Draw did not draw the shadow map itself (the
    // light's fit and the still casters have stayed put): draws the map the next frame will
    // read, from Draw's casters, so that the next lit pass need not wait for it. Things that
    // move then cast the shadow of where they stood a frame before. Leaves `framebuffer` bound
    // over a `size` viewport, as it found them. Returns the draw calls.
    int DrawShadowsAhead(unsigned framebuffer, glm::ivec2 size, PassClock& clock, RenderStats& stats);

    SceneLighting lighting;

private:
    struct Span {
        int first = 0;
        int count = 0;
    };
    struct Planned {
        const SceneBatch* batch = nullptr;
        GeometryBuffer::Range range;
        Span opaque, transparent, outlined, casters;
    };
    // Appends the instances of `list` that the camera may see.
    static Span AppendSeen(std::vector<InstanceData>& arena, const std::vector<InstanceData>& list,
                           const GeometryBuffer::Range& mesh, const ViewFrustum& view);
    void Plan(const std::vector<const SceneBatch*>& batches, const CameraView& camera,
              const glm::mat4& lightToClip);
    // Draws the shadow map as `plan` (this frame's, from the still casters) says.
    int DrawShadows(StillCasters::Plan plan, const glm::mat4& lightToClip);
    // Draws the casters of the planned batches whose stillness is `still`; returns the calls.
    int DrawCasters(bool still);
    // Tells the shadow map where this frame's moving casters fall, for the next frame's restore.
    void NoteMovingCasters(const glm::mat4& lightToClip);
    int DrawLit(const CameraView& camera, const glm::mat4& lightToClip);
    // Works out which parts of the picture this frame's lit pass must draw.
    void NoteRepaint(const CameraView& camera, unsigned framebuffer, glm::ivec2 size, bool keepsPicture,
                     const glm::mat4& lightToClip);
    [[nodiscard]] std::uint64_t Digest(unsigned framebuffer, const glm::mat4& lightToClip) const noexcept;
    // Clears the parts to draw and limits the lit pass to them (scissor and stencil).
    void BeginRepaint();
    // Lets the lit pass draw only where the stencil holds this repaint's mark.
    void LimitToStencilMark() const noexcept;
    void SetLitUniforms(const CameraView& camera, const glm::mat4& lightToClip) const;
    void SetRoadUniforms(const ShaderProgram& program) const;

    GeometryBuffer geometry_;
    ShadowMap shadowMap_;
    StillCasters still_;
    LitVariants lit_;
    ShaderProgram depth_;
    ShaderProgram repaintClear_;
    unsigned emptyVao_ = 0;
    bool shadows_ = false;
    std::optional<glm::mat4> mapLight_;      // the fit the shadow map was last drawn under
    bool ahead_ = false;                     // DrawShadowsAhead has the next frame's map to draw
    int mapStill_ = 0;                       // counts the maps drawn with their still casters anew
    int unnotedPasses_ = 0;                  // lit passes to draw whole after a map with every caster in it
    std::vector<glm::vec4> drawnMoving_;     // the moving casters in the map, as spheres
    std::vector<glm::vec4> previousMoving_;  // those in the map before it
    RepaintRegion repaint_;
    int stencilMark_ = 0;
    std::vector<InstanceData> arena_;
    std::vector<Planned> planned_;
    std::vector<const Planned*> blended_;
};
