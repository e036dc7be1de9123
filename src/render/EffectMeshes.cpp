#include "render/EffectMeshes.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "render/MeshBuilder.h"

namespace EffectMeshes {

namespace {

constexpr glm::vec3 kTint{1.0f};
constexpr glm::vec3 kFace{0.18f, 0.12f, 0.08f};

// A small eight-faced gem, the grain of every sparkle effect.
void Gem(MeshBuilder& b, const glm::vec3& at, float size) {
    b.Cone(at, at + glm::vec3(0, size, 0), size * 0.5f, 4);
    b.Cone(at, at - glm::vec3(0, size, 0), size * 0.5f, 4);
}

// Points on a ring, each lifted a little differently so the ring does not look machined.
glm::vec3 RingPoint(int i, int count, float radius, float y) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(count);
    return {radius * std::cos(a), y + 0.25f * std::sin(static_cast<float>(i) * 2.3f), radius * std::sin(a)};
}

}  // namespace

MeshData Arrow() {
    MeshBuilder b;
    b.Paint(kTint, MeshSlot::Primary).Box({0, 0, -0.25f}, {0.32f, 0.14f, 0.6f});
    // The head is outlined in the xy plane; a quarter turn about x lays it flat, tip along +z.
    b.Place(glm::rotate(glm::mat4(1.0f), glm::half_pi<float>(), glm::vec3(1, 0, 0)));
    b.Prism({{-0.38f, 0.0f}, {0.38f, 0.0f}, {0.0f, 0.5f}}, -0.07f, 0.07f);
    return b.Finish();
}

MeshData GoalMarker() {
    MeshBuilder b;
    // Round, so it reads as the same downward arrow from wherever the camera stands.
    b.Paint(kTint, MeshSlot::Primary).Cone({0, 0.55f, 0}, {0, 0, 0}, 0.42f, 12);
    b.Cylinder({0, 0.5f, 0}, {0, 1.25f, 0}, 0.17f, 12);
    b.Paint(glm::vec3(1.25f), MeshSlot::Primary).Cylinder({0, 0.55f, 0}, {0, 0.6f, 0}, 0.43f, 12);
    return b.Finish();
}

MeshData Circle() {
    MeshBuilder b;
    constexpr int kSegments = 24;
    b.Paint(kTint, MeshSlot::Primary);
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(i) / kSegments;
        const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / kSegments;
        auto at = [](float a, float r, float y) { return glm::vec3(r * std::cos(a), y, r * std::sin(a)); };
        const glm::vec3 inside = at((a0 + a1) * 0.5f, 1.0f, 0.0f);
        b.Face({at(a0, 0.9f, 0.03f), at(a1, 0.9f, 0.03f), at(a1, 1.1f, 0.03f), at(a0, 1.1f, 0.03f)}, inside);
        b.Face({at(a0, 1.1f, 0.03f), at(a1, 1.1f, 0.03f), at(a1, 1.1f, 0.0f), at(a0, 1.1f, 0.0f)}, inside);
        b.Face({at(a0, 0.9f, 0.03f), at(a1, 0.9f, 0.03f), at(a1, 0.9f, 0.0f), at(a0, 0.9f, 0.0f)}, inside);
    }
    return b.Finish();
}

MeshData Sparkles() {
    MeshBuilder b;
    b.Paint(kTint, MeshSlot::Primary);
    for (int i = 0; i < 8; ++i) Gem(b, RingPoint(i, 8, 0.8f, 0.0f), i % 2 == 0 ? 0.22f : 0.15f);
    return b.Finish();
}

MeshData CashBurst() {
    MeshBuilder b;
    for (int i = 0; i < 5; ++i) {
        const float a = -0.6f + 0.3f * static_cast<float>(i);
        b.Place(glm::rotate(glm::mat4(1.0f), a, glm::vec3(0, 0, 1)) *
                glm::translate(glm::mat4(1.0f), glm::vec3(0, 0.3f, 0.01f * static_cast<float>(i))));
        b.Paint(kTint, MeshSlot::Primary).Box({0, 0, 0}, {0.24f, 0.42f, 0.01f});
        b.Paint({0.8f, 1.0f, 0.8f}).Box({0, 0, -0.006f}, {0.1f, 0.1f, 0.002f});
    }
    return b.Finish();
}

MeshData Particles() {
    MeshBuilder b;
    b.Paint(kTint, MeshSlot::Primary);
    for (int i = 0; i < 12; ++i) {
        const float r = i % 3 == 0 ? 0.4f : (i % 3 == 1 ? 0.9f : 1.4f);
        Gem(b, RingPoint(i, 12, r, 0.3f * static_cast<float>(i % 4)), 0.26f);
    }
    return b.Finish();
}

MeshData AdBanner() {
    MeshBuilder b;
    b.Paint(kTint, MeshSlot::Primary).Box({0, 0, 0}, {1.6f, 0.9f, 0.08f});
    for (const float side : {-1.0f, 1.0f}) {
        b.Paint({0.98f, 0.98f, 0.96f}).Box({0, 0, side * 0.045f}, {1.36f, 0.7f, 0.01f});
        b.Paint({0.9f, 0.2f, 0.2f});
        // Mirrored on the back, so that the play sign points to the viewer's right on both sides.
        const float z = side * 0.052f, x = -side;
        b.Face({{-0.14f * x, -0.2f, z}, {-0.14f * x, 0.2f, z}, {0.22f * x, 0.0f, z}}, {0, 0, 0});
    }
    return b.Finish();
}

MeshData Emote(bool happy) {
    MeshBuilder b;
    b.Paint(kTint, MeshSlot::Primary).Ellipsoid({0, 0, 0}, {0.36f, 0.36f, 0.14f}, 5, 10);
    b.Paint(kFace);
    for (const float x : {-0.12f, 0.12f}) b.Box({x, 0.09f, -0.125f}, {0.07f, 0.1f, 0.04f});
    // The mouth: three bars bent up at the ends for a smile, down for a frown.
    const float bend = happy ? 0.05f : -0.05f;
    b.Box({0, -0.12f + (happy ? 0.0f : -0.02f), -0.125f}, {0.12f, 0.045f, 0.04f});
    for (const float x : {-0.1f, 0.1f}) b.Box({x, -0.12f + bend * 0.6f, -0.12f}, {0.08f, 0.045f, 0.04f});
    return b.Finish();
}

}  // namespace EffectMeshes
