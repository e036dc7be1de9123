/*
 * Turns a camera's pose and lens into the matrices that place the world on screen. FromScene
 * gathers the main camera's settings and hands them to FromPose, which does the arithmetic. The
 * result is a plain copy, so a moved camera or resized window needs a new one.
 */
#include "render/CameraView.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"

namespace {

// A column scaled to zero has no direction; the fallback avoids dividing by its length.
glm::vec3 Axis(const glm::mat4& m, int column, const glm::vec3& fallback) noexcept {
    const glm::vec3 v(m[column]);
    const float len = glm::length(v);
    return len > 1e-8f ? v / len : fallback;
}

}  // namespace

CameraView CameraView::FromPose(const glm::mat4& cameraWorld, const CameraLens& lens,
                                glm::vec2 framebuffer) noexcept {
    CameraView v;
    v.lens = lens;
    v.eye = glm::vec3(cameraWorld[3]);
    const glm::vec3 right = Axis(cameraWorld, 0, {1, 0, 0});
    const glm::vec3 up = Axis(cameraWorld, 1, {0, 1, 0});
    const glm::vec3 forward = Axis(cameraWorld, 2, {0, 0, 1});
    v.rotation = glm::mat3(right, up, forward);
    // Rows: right, up and backward, so the eye looks down GL's -z with the node's right on the right.
    glm::mat4 view(1.0f);
    for (int i = 0; i < 3; ++i) {
        view[i][0] = right[i];
        view[i][1] = up[i];
        view[i][2] = -forward[i];
    }
    // Moves the eye to the origin. An eye at (0, 0, -5) facing +z gives a z of -5 here, so the
    // world's origin lands five units in front.
    view[3] = glm::vec4(-glm::dot(right, v.eye), -glm::dot(up, v.eye), glm::dot(forward, v.eye), 1.0f);
    v.view = view;
    // A window of no height would divide by zero, so it counts as square.
    const float aspect = framebuffer.y > 0.0f ? framebuffer.x / framebuffer.y : 1.0f;
    const float fov = glm::radians(VerticalFieldOfView(lens, aspect));
    const float nearPlane = std::max(lens.nearPlane, 1e-4f);
    // Equal planes would make the projection divide by zero, so far stays just past near.
    const float farPlane = std::max(lens.farPlane, nearPlane * 1.001f);
    v.projection = glm::perspective(fov, aspect, nearPlane, farPlane);
    v.worldToClip = v.projection * v.view;
    return v;
}

float CameraView::VerticalFieldOfView(const CameraLens& lens, float aspect) noexcept {
    return Camera::VerticalFieldOfView(lens.fieldOfView, lens.minHorizontalFieldOfView, lens.maxFieldOfView,
                                       aspect);
}

std::optional<CameraView> CameraView::FromScene(const Scene& scene, glm::vec2 framebuffer) {
    const Camera* camera = Camera::Main(scene);
    if (camera == nullptr) return std::nullopt;
    const CameraLens lens{camera->fieldOfView, camera->minHorizontalFieldOfView, camera->maxFieldOfView,
                          camera->nearClipPlane, camera->farClipPlane};
    return FromPose(camera->transform().localToWorld(), lens, framebuffer);
}

// Negative behind the eye; sideways offset does not count.
float CameraView::Depth(const glm::vec3& world) const noexcept {
    return glm::dot(world - eye, forward());
}
