#include "render/ScenePass.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "render/GlDialect.h"
#include "render/SceneShaders.h"

namespace {

constexpr int kShadowUnit = 0;
static_assert(RepaintRegion::kMaxRects == 48, "the repaint shader's uParts holds 48 parts");
constexpr int kMaxRoads = 32;
constexpr float kCullMargin = 0.1f;  // metres: outline hulls and poses reach a little past a mesh  // as many
                                     // as the shader's arrays hold; junctions of more keep their lines

void SetVec3(const ShaderProgram& p, const char* name, const glm::vec3& v) {
    glUniform3fv(p.Uniform(name), 1, glm::value_ptr(v));
}

// 0 for solid things, 1 for the flat things on the ground, 2 for the ground.
int DrawLayer(const MeshTraits& traits) noexcept {
    if (traits.underlay) return 2;
    return traits.castsShadow ? 0 : 1;
}

}  // namespace

ScenePass::Span ScenePass::AppendSeen(std::vector<InstanceData>& arena, const std::vector<InstanceData>& list,
                                      const GeometryBuffer::Range& mesh, const ViewFrustum& view) {
    const int first = static_cast<int>(arena.size());
    for (const InstanceData& instance : list) {
        if (view.SeesPlaced(instance.model, mesh.center, mesh.radius + kCullMargin))
            arena.push_back(instance);
    }
    return {first, static_cast<int>(arena.size()) - first};
}

ScenePass::~ScenePass() {
    if (emptyVao_ != 0)
        glDeleteVertexArrays(1, &emptyVao_);  // else never initialised: there may be no context
}

bool ScenePass::Init(int shadowSize, std::string* error) {
    shadows_ = shadowSize > 0;
    if (!geometry_.Init(error)) return false;
    if (!lit_.Build(geometry_.paints(), shadows_, error)) return false;
    if (!depth_.Build(SceneShaders::kShadowVertex, SceneShaders::kShadowFragment, error)) return false;
    if (!repaintClear_.Build(SceneShaders::kRepaintVertex, SceneShaders::kRepaintFragment, error))
        return false;
    glGenVertexArrays(1, &emptyVao_);  // a core context draws nothing without one, even bufferless
    return !shadows_ || shadowMap_.Init(shadowSize, error);
}

void ScenePass::Plan(const std::vector<const SceneBatch*>& batches, const CameraView& camera,
                     const glm::mat4& lightToClip) {
    arena_.clear();
    planned_.clear();
    // The lists culled to the view and the light vary in length from frame to frame; room for
    // them all uncut keeps a steady frame from allocating when more come into view.
    std::size_t all = 0, casters = 0;
    for (const SceneBatch* batch : batches) {
        all +=
            batch->opaque.size() + batch->transparent.size() + batch->outlined.size() + batch->casters.size();
        casters += batch->casters.size();
    }
    arena_.reserve(all);
    drawnMoving_.reserve(casters);
    previousMoving_.reserve(casters);
    shadowMap_.ReserveMoving(casters);
    const ViewFrustum view = ViewFrustum::Of(camera.worldToClip);
    // What lies outside the shadow map's box cannot shadow anything the map covers.
    const ViewFrustum light = ViewFrustum::Of(lightToClip);
    for (const SceneBatch* batch : batches) {
        Planned p;
        p.batch = batch;
        p.range = geometry_.RangeFor(batch->mesh);
        p.opaque = AppendSeen(arena_, batch->opaque, p.range, view);
        if (p.batch->traits.castsShadow && !p.batch->traits.road) {
            // Nearest first, so that what a solid thing hides fails the depth test before shading.
            const auto begin = arena_.begin() + p.opaque.first;
            std::sort(begin, begin + p.opaque.count, [&camera](const InstanceData& a, const InstanceData& b) {
                return camera.Depth(glm::vec3(a.model[3])) < camera.Depth(glm::vec3(b.model[3]));
            });
        }
        p.transparent = AppendSeen(arena_, batch->transparent, p.range, view);
        p.outlined = AppendSeen(arena_, batch->outlined, p.range, view);
        if (shadows_) p.casters = AppendSeen(arena_, batch->casters, p.range, light);
        planned_.push_back(p);
    }
    geometry_.UploadInstances(arena_);
}

int ScenePass::Draw(const std::vector<const SceneBatch*>& batches, const CameraView& camera,
                    unsigned framebuffer, glm::ivec2 size, bool keepsPicture, PassClock& clock,
                    RenderStats& stats) {
    glm::mat4 lightToClip(1.0f);
    if (shadows_)
        lightToClip = ShadowMap::Fit(camera, lighting.towardSun, lighting.shadowRadius, shadowMap_.size());
    Plan(batches, camera, lightToClip);
    geometry_.Bind();
    int calls = 0;
    // While the light's fit and the still casters stay put, the map holds last frame's casters
    // under this fit (drawn after last frame's lit pass), so the lit pass need not wait for a map
    // drawn now. When the camera glides, or a caster comes or goes, or a still one settles or
    // stirs, the map is drawn first, for this frame: only what keeps moving casts a frame late.
    const StillCasters::Plan plan = shadows_ ? still_.Note(batches, lightToClip) : StillCasters::Plan::Reuse;
    ahead_ = shadows_ && plan == StillCasters::Plan::Reuse && !still_.reshaped() && mapLight_ &&
             *mapLight_ == lightToClip;
    if (shadows_ && !ahead_) {
        calls += DrawShadows(plan, lightToClip);
        mapLight_ = lightToClip;
    }
    stats.shadowMs = clock.Lap();
    NoteRepaint(camera, framebuffer, size, keepsPicture, lightToClip);
    stats.repaint = repaint_.Share();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glClearColor(lighting.clear.r, lighting.clear.g, lighting.clear.b, 1.0f);
    if (repaint_.whole()) {
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        stencilMark_ = 0;
        // The same stencil test as a picture drawn in parts, passed everywhere: the driver's
        // programs for the lit draws are then those of both, made once at the start.
        LimitToStencilMark();
        calls += DrawLit(camera, lightToClip);
    } else if (!repaint_.rects().empty()) {
        BeginRepaint();
        calls += 1 + DrawLit(camera, lightToClip);
    }
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(0xFF);
    glBindVertexArray(0);
    stats.sceneMs = clock.Lap();
    return calls;
}

void ScenePass::NoteRepaint(const CameraView& camera, unsigned framebuffer, glm::ivec2 size,
                            bool keepsPicture, const glm::mat4& lightToClip) {
    RepaintRegion::View view;
    view.worldToClip = camera.worldToClip;
    view.size = size;
    view.settings = Digest(framebuffer, lightToClip);
    repaint_.Begin(view, keepsPicture && unnotedPasses_ == 0);
    unnotedPasses_ = std::max(unnotedPasses_ - 1, 0);
    for (const Planned& p : planned_) {
        const float radius = p.range.radius + kCullMargin;
        repaint_.NoteList(p.batch->mesh, 0, p.batch->opaque, p.range.center, radius);
        repaint_.NoteList(p.batch->mesh, 1, p.batch->transparent, p.range.center, radius);
        repaint_.NoteList(p.batch->mesh, 2, p.batch->outlined, p.range.center, radius);
    }
    // The map this frame reads and the one last frame read differ where moving casters stood
    // in either.
    for (const std::vector<glm::vec4>* moving : {&drawnMoving_, &previousMoving_}) {
        for (const glm::vec4& sphere : *moving)
            repaint_.NoteShadow(glm::vec3(sphere), sphere.w, lighting.towardSun);
    }
    repaint_.End();
}

std::uint64_t ScenePass::Digest(unsigned framebuffer, const glm::mat4& lightToClip) const noexcept {
    // FNV-1a over what the picture depends on besides its instances.
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](const void* data, std::size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    mix(&framebuffer, sizeof framebuffer);
    mix(&lighting, sizeof lighting);
    mix(&lightToClip, sizeof lightToClip);
    mix(&mapStill_, sizeof mapStill_);
    mix(&shadows_, sizeof shadows_);
    return h;
}

void ScenePass::BeginRepaint() {
    // Each repaint marks its parts with a stencil value of its own as it clears them, so that the
    // lit pass draws only there; the values wrap after 255 repaints.
    glStencilMask(0xFF);
    if (stencilMark_ == 255) {
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        stencilMark_ = 0;
    }
    ++stencilMark_;
    const std::vector<RepaintRegion::Rect>& rects = repaint_.rects();
    std::array<glm::vec4, RepaintRegion::kMaxRects> parts{};
    const std::size_t count = std::min(rects.size(), parts.size());
    const glm::vec2 toClip = 2.0f / glm::vec2(repaint_.size());
    RepaintRegion::Rect bounds = rects.front();
    for (std::size_t i = 0; i < count; ++i) {
        const RepaintRegion::Rect& r = rects[i];
        parts[i] = glm::vec4(glm::vec2(r.x0, r.y0) * toClip - 1.0f, glm::vec2(r.x1, r.y1) * toClip - 1.0f);
        bounds = {std::min(bounds.x0, r.x0), std::min(bounds.y0, r.y0), std::max(bounds.x1, r.x1),
                  std::max(bounds.y1, r.y1)};
    }
    repaintClear_.Use();
    glUniform4fv(repaintClear_.Uniform("uParts"), static_cast<GLsizei>(count), glm::value_ptr(parts[0]));
    glUniform4f(repaintClear_.Uniform("uColor"), lighting.clear.r, lighting.clear.g, lighting.clear.b, 1.0f);
    glBindVertexArray(emptyVao_);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, stencilMark_, 0xFF);
    glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count * 6));
    geometry_.Bind();
    // Triangles outside all the parts are dropped before they reach the stencil test.
    glEnable(GL_SCISSOR_TEST);
    glScissor(bounds.x0, bounds.y0, bounds.x1 - bounds.x0, bounds.y1 - bounds.y0);
    LimitToStencilMark();
}

void ScenePass::LimitToStencilMark() const noexcept {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, stencilMark_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glStencilMask(0x00);
}

int ScenePass::DrawShadowsAhead(unsigned framebuffer, glm::ivec2 size, PassClock& clock, RenderStats& stats) {
    if (!ahead_ || !mapLight_) return 0;
    ahead_ = false;
    geometry_.Bind();
    const int calls = DrawShadows(StillCasters::Plan::Reuse, *mapLight_);
    glBindVertexArray(0);
    // What is drawn next (the UI, or the edge filter) goes where it would have gone.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    stats.shadowMs += clock.Lap();
    return calls;
}

int ScenePass::DrawShadows(StillCasters::Plan plan, const glm::mat4& lightToClip) {
    previousMoving_.swap(drawnMoving_);
    drawnMoving_.clear();
    if (plan != StillCasters::Plan::Reuse) ++mapStill_;
    // A map with every caster drawn notes none as moving: the lit passes that read it, and the
    // one after, cannot tell where its shadows differ from the maps around it.
    if (plan == StillCasters::Plan::DrawAll) unnotedPasses_ = 3;
    depth_.Use();
    glUniformMatrix4fv(depth_.Uniform("uLightToClip"), 1, GL_FALSE, glm::value_ptr(lightToClip));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Both sides go in: thin panels and open shapes must shadow too.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    int calls = 0;
    if (plan == StillCasters::Plan::DrawAll) {
        shadowMap_.Begin();
        calls += DrawCasters(false);
    } else {
        if (plan == StillCasters::Plan::RedrawStill) {
            shadowMap_.BeginStill();
            calls += DrawCasters(true);
        }
        shadowMap_.BeginFromStill();
        calls += DrawCasters(false);
        NoteMovingCasters(lightToClip);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return calls;
}

int ScenePass::DrawCasters(bool still) {
    int calls = 0;
    for (std::size_t i = 0; i < planned_.size(); ++i) {
        const Planned& p = planned_[i];
        if (p.casters.count == 0 || still_.InStill(i) != still) continue;
        geometry_.Draw(p.range, p.casters.first, p.casters.count);
        ++calls;
    }
    return calls;
}

void ScenePass::NoteMovingCasters(const glm::mat4& lightToClip) {
    // Shadows reach a few texels past the caster: the depth offset and the soft lookups.
    const float texel =
        2.0f / (glm::length(glm::vec3(lightToClip[0][0], lightToClip[1][0], lightToClip[2][0])) *
                static_cast<float>(shadowMap_.size()));
    for (std::size_t i = 0; i < planned_.size(); ++i) {
        const Planned& p = planned_[i];
        if (still_.InStill(i)) continue;
        for (int k = p.casters.first; k < p.casters.first + p.casters.count; ++k) {
            const glm::mat4& model = arena_[static_cast<std::size_t>(k)].model;
            const float scale = ViewFrustum::LargestScale(model);
            const glm::vec3 center(model * glm::vec4(p.range.center, 1.0f));
            shadowMap_.NoteMoving(lightToClip, center, p.range.radius * scale);
            drawnMoving_.emplace_back(center, p.range.radius * scale + 3.0f * texel);
        }
    }
}

void ScenePass::SetLitUniforms(const CameraView& camera, const glm::mat4& lightToClip) const {
    for (const ShaderProgram* program : lit_.all()) {
        const ShaderProgram& p = *program;
        p.Use();
        glUniformMatrix4fv(p.Uniform("uWorldToClip"), 1, GL_FALSE, glm::value_ptr(camera.worldToClip));
        glUniformMatrix4fv(p.Uniform("uLightToClip"), 1, GL_FALSE, glm::value_ptr(lightToClip));
        glUniform1i(p.Uniform("uShadowMap"), kShadowUnit);
        glUniform1f(p.Uniform("uShadowTexel"),
                    shadows_ ? 1.0f / static_cast<float>(shadowMap_.size()) : 0.0f);
        SetVec3(p, "uTowardLight", glm::normalize(lighting.towardSun));
        SetVec3(p, "uSunColor", lighting.sun);
        SetVec3(p, "uSkyColor", lighting.sky);
        SetVec3(p, "uGroundColor", lighting.ground);
        SetVec3(p, "uFogColor", lighting.clear);
        SetVec3(p, "uEye", camera.eye);
        glUniform2f(p.Uniform("uFog"), lighting.fogStart, lighting.fogEnd);
        glUniform4fv(p.Uniform("uOutlineColor"), 1, glm::value_ptr(lighting.outline));
        glUniform1f(p.Uniform("uOutline"), lighting.outlineWidth);
        glUniform1i(p.Uniform("uBlend"), 0);
        SetRoadUniforms(p);
    }
    if (shadows_) shadowMap_.BindTexture(kShadowUnit);
}

void ScenePass::SetRoadUniforms(const ShaderProgram& program) const {
    std::array<glm::vec4, kMaxRoads> rects{};
    std::array<glm::vec2, kMaxRoads> axes{};
    int count = 0;
    if (program.Uniform("uRoadCount") < 0) return;  // a variant that paints no road
    // Only the roads in view: a junction with a road wholly out of view is out of view too.
    for (const Planned& p : planned_) {
        if (!p.batch->traits.road) continue;
        for (int i = p.opaque.first; i < p.opaque.first + p.opaque.count; ++i) {
            if (count == kMaxRoads) break;
            const InstanceData& road = arena_[static_cast<std::size_t>(i)];
            const glm::vec2 x(road.model[0].x, road.model[0].z), z(road.model[2].x, road.model[2].z);
            const float length = glm::length(x);
            axes[static_cast<std::size_t>(count)] = length > 0.0f ? x / length : glm::vec2(1.0f, 0.0f);
            rects[static_cast<std::size_t>(count++)] =
                glm::vec4(road.model[3].x, road.model[3].z, 0.5f * length, 0.5f * glm::length(z));
        }
    }
    glUniform1i(program.Uniform("uRoadCount"), count);
    glUniform4fv(program.Uniform("uRoadRects"), kMaxRoads, glm::value_ptr(rects[0]));
    glUniform2fv(program.Uniform("uRoadAxes"), kMaxRoads, glm::value_ptr(axes[0]));
}

int ScenePass::DrawLit(const CameraView& camera, const glm::mat4& lightToClip) {
    SetLitUniforms(camera, lightToClip);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);  // the view mirrors the left-handed world (see CameraView)
    glCullFace(GL_BACK);
    int calls = 0;
    // Solid things first, then the roads and marks they stand on, then the ground under all of
    // them, which is large and mostly covered: covered pixels then fail the depth test instead
    // of being shaded twice.
    for (const int layer : {0, 1, 2}) {
        for (const Planned& p : planned_) {
            if (p.opaque.count == 0 || DrawLayer(p.batch->traits) != layer) continue;
            lit_.Lit(p.range.paint | (layer > 0 ? LitVariants::kSoftShadows : 0u)).Use();
            geometry_.Draw(p.range, p.opaque.first, p.opaque.count);
            ++calls;
        }
    }
    // Outline hulls: the back faces of a slightly fattened copy show as a rim around the object.
    glCullFace(GL_FRONT);
    lit_.Outline().Use();
    for (const Planned& p : planned_) {
        if (p.outlined.count == 0) continue;
        geometry_.Draw(p.range, p.outlined.first, p.outlined.count);
        ++calls;
    }
    glCullFace(GL_BACK);

    blended_.clear();
    for (const Planned& p : planned_) {
        if (p.transparent.count > 0) blended_.push_back(&p);
    }
    std::sort(blended_.begin(), blended_.end(),
              [](const Planned* a, const Planned* b) { return a->batch->farthest > b->batch->farthest; });
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const ShaderProgram* program : lit_.all()) {
        program->Use();
        glUniform1i(program->Uniform("uBlend"), 1);
    }
    // Each see-through mesh first lays down its depth alone, so that only its surface nearest
    // the eye blends: the building reads as its own faded front, not as a tangle of the walls,
    // awnings and windows behind it.
    for (const Planned* p : blended_) {
        lit_.Lit(p->range.paint).Use();
        glDisable(GL_BLEND);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LESS);
        geometry_.Draw(p->range, p->transparent.first, p->transparent.count);
        glEnable(GL_BLEND);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_FALSE);
        glDepthFunc(GL_LEQUAL);
        geometry_.Draw(p->range, p->transparent.first, p->transparent.count);
        calls += 2;
    }
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    return calls;
}
