/*
 * Builds the city's simple props from painted boxes, cylinders and a few other solids. Each
 * function fills its own MeshBuilder and returns the finished mesh, so the calls share no state
 * and can come in any order. Paint sets the colour and material slot for the shapes that follow
 * it. Most props are modelled around the origin in roughly a unit cube, while the pad and the food
 * bin stand on y = 0 at their own size.
 */
#include "render/CityMeshes.h"

#include "render/MeshBuilder.h"

namespace CityMeshes {

namespace {

constexpr glm::vec3 kTint{1.0f};
constexpr glm::vec3 kCream{0.96f, 0.91f, 0.8f};
constexpr glm::vec3 kGlass{0.45f, 0.62f, 0.78f};
constexpr glm::vec3 kDoor{0.35f, 0.22f, 0.14f};
constexpr glm::vec3 kWhite{0.97f, 0.97f, 0.95f};

// Box takes a centre and full edge lengths, so this one spans -0.5 to 0.5 on each axis.
MeshData UnitBox(MeshSlot slot) {
    MeshBuilder b;
    b.Paint(kTint, slot).Box({0, 0, 0}, {1, 1, 1});
    return b.Finish();
}

}  // namespace

MeshData Ground() {
    return UnitBox(MeshSlot::Primary);
}

MeshData Road() {
    return UnitBox(MeshSlot::Road);
}

MeshData Cube() {
    return UnitBox(MeshSlot::Primary);
}

MeshData Building() {
    MeshBuilder b;
    b.Paint(kTint, MeshSlot::Windows).Box({0, 0, 0}, {1, 1, 1});
    // The roof slab is 0.03 wider than the walls, so its rim juts out 0.015 on every side.
    b.Paint(glm::vec3(0.78f), MeshSlot::Primary).Box({0, 0.5f, 0}, {1.03f, 0.025f, 1.03f});
    b.Paint(glm::vec3(0.6f)).Box({0.2f, 0.53f, -0.15f}, {0.18f, 0.04f, 0.14f});
    return b.Finish();
}

MeshData Restaurant() {
    MeshBuilder b;
    // The front (+z) faces the pickup area: door, two windows, a striped awning and a sign.
    b.Paint(kCream).Box({0, -0.08f, 0}, {1, 0.84f, 1});
    // Starts at y 0.34, exactly where the cream body ends (-0.08 + 0.42).
    b.Paint(kTint, MeshSlot::Primary).Box({0, 0.39f, 0}, {1.04f, 0.1f, 1.04f});
    // Centred on the wall plane, so half its 0.02 depth stands out and the door never shares a
    // plane with the wall.
    b.Paint(kDoor).Box({0, -0.3f, 0.5f}, {0.18f, 0.4f, 0.02f});
    for (const float x : {-0.3f, 0.3f}) b.Paint(kGlass).Box({x, -0.2f, 0.5f}, {0.26f, 0.26f, 0.02f});
    for (int i = 0; i < 6; ++i) {
        // Centre of a stripe one sixth wide: stripe 0 sits at about -0.417 and covers -0.5 to
        // -0.333.
        const float x = -0.5f + (static_cast<float>(i) + 0.5f) / 6.0f;
        b.Paint(i % 2 == 0 ? kTint : kWhite, i % 2 == 0 ? MeshSlot::Primary : MeshSlot::Fixed);
        b.Face({{x - 1.0f / 12, 0.12f, 0.5f},
                {x + 1.0f / 12, 0.12f, 0.5f},
                {x + 1.0f / 12, 0.0f, 0.66f},
                {x - 1.0f / 12, 0.0f, 0.66f}},
               {x, -0.5f, 0.0f});
        // The same four corners again with the last point on the other side of the sheet, giving
        // the awning one face for each side.
        b.Face({{x - 1.0f / 12, 0.12f, 0.5f},
                {x + 1.0f / 12, 0.12f, 0.5f},
                {x + 1.0f / 12, 0.0f, 0.66f},
                {x - 1.0f / 12, 0.0f, 0.66f}},
               {x, 0.5f, 1.0f});
    }
    b.Paint(kTint, MeshSlot::Primary).Box({0, 0.62f, 0.3f}, {0.8f, 0.34f, 0.06f});
    b.Paint(kWhite).Box({0, 0.62f, 0.335f}, {0.68f, 0.24f, 0.01f});
    // The posts run from y 0.42 to 0.52, bridging the gap between the roof band's top at 0.44 and
    // the sign's foot at 0.45.
    b.Paint(glm::vec3(0.3f)).Box({-0.3f, 0.47f, 0.3f}, {0.03f, 0.1f, 0.03f});
    b.Box({0.3f, 0.47f, 0.3f}, {0.03f, 0.1f, 0.03f});
    return b.Finish();
}

MeshData PickupArea() {
    // Only a frame and corner marks, so that it reads the same whether drawn opaque or see-through.
    MeshBuilder b;
    b.Paint(kTint, MeshSlot::Primary);
    constexpr float kEdge = 0.08f;
    b.Box({0, 0, 0.5f - kEdge / 2}, {1, 1, kEdge});
    b.Box({0, 0, -0.5f + kEdge / 2}, {1, 1, kEdge});
    // Shortened by both edge widths to 0.84, so the side bars meet the front and back bars without
    // overlapping them.
    b.Box({0.5f - kEdge / 2, 0, 0}, {kEdge, 1, 1 - 2 * kEdge});
    b.Box({-0.5f + kEdge / 2, 0, 0}, {kEdge, 1, 1 - 2 * kEdge});
    // A post in the middle, from y -0.5 up to 0.1.
    b.Paint(glm::vec3(0.9f), MeshSlot::Primary).Box({0, -0.2f, 0}, {0.3f, 0.6f, 0.3f});
    return b.Finish();
}

MeshData Fence() {
    MeshBuilder b;
    b.Paint(glm::vec3(0.9f), MeshSlot::Primary).Box({0, -0.05f, 0}, {1, 0.9f, 1});
    // The rail begins where the post stops, at y 0.4, and is wider than it.
    b.Paint(kTint, MeshSlot::Primary).Box({0, 0.45f, 0}, {1.04f, 0.1f, 1.2f});
    return b.Finish();
}

MeshData Gate() {
    MeshBuilder b;
    b.Paint(kTint, MeshSlot::Primary).Box({0, 0, 0}, {1, 1, 1});
    // Slightly larger than the gate's body, so the bands show on its surface instead of lying
    // inside it.
    b.Paint(glm::vec3(0.7f), MeshSlot::Primary).Box({0, 0.3f, 0}, {1.02f, 0.08f, 1.05f});
    b.Box({0, -0.3f, 0}, {1.02f, 0.08f, 1.05f});
    return b.Finish();
}

MeshData Barrier() {
    MeshBuilder b;
    b.Paint(kTint, MeshSlot::Stripes).Box({0, 0.05f, 0}, {1, 0.9f, 1});
    b.Paint(glm::vec3(0.3f)).Box({0, -0.45f, 0}, {1.02f, 0.1f, 1.02f});
    return b.Finish();
}

MeshData Pad() {
    MeshBuilder b;
    // Each layer ends above the one before, at 0.08, 0.10, 0.11, 0.13 and 0.135, so every one
    // stays visible from above.
    b.Paint(glm::vec3(0.75f), MeshSlot::Primary).Box({0, 0.04f, 0}, {3.0f, 0.08f, 3.0f});
    b.Paint(kTint, MeshSlot::Primary).Box({0, 0.06f, 0}, {2.6f, 0.08f, 2.6f});
    b.Paint(kWhite).Cylinder({0, 0.08f, 0}, {0, 0.11f, 0}, 0.85f, 16);
    b.Paint({0.3f, 0.75f, 0.35f}).Box({0, 0.12f, 0}, {1.1f, 0.02f, 0.6f});
    b.Paint({0.55f, 0.9f, 0.55f}).Cylinder({0, 0.125f, 0}, {0, 0.135f, 0}, 0.18f, 10);
    return b.Finish();
}

MeshData Tree() {
    MeshBuilder b;
    // The trunk's top at y -0.05 lies inside the lower crown, leaving no gap between them.
    b.Paint({0.45f, 0.3f, 0.18f}).Cylinder({0, -0.5f, 0}, {0, -0.05f, 0}, 0.09f, 6);
    b.Paint(kTint, MeshSlot::Primary).Ellipsoid({0, 0.05f, 0}, {0.5f, 0.28f, 0.5f}, 3, 7);
    b.Paint(glm::vec3(1.15f), MeshSlot::Primary).Ellipsoid({0, 0.3f, 0}, {0.36f, 0.2f, 0.36f}, 3, 7);
    return b.Finish();
}

MeshData FoodBin() {
    MeshBuilder b;
    b.Paint(kWhite).Cylinder({0, 0.0f, 0}, {0, 0.03f, 0}, 0.7f, 20);
    // Narrower than the white disc but 0.01 taller, which leaves a white ring 0.12 wide around it.
    b.Paint({0.3f, 0.32f, 0.35f}).Cylinder({0, 0.0f, 0}, {0, 0.04f, 0}, 0.58f, 20);
    // The body narrows towards its foot, like a bin that stacks.
    b.Paint(kTint, MeshSlot::Primary).Taper({0, 0.5f, 0}, {0.62f, 0.92f, 0.62f}, {1.25f, 1.25f});
    b.Paint(glm::vec3(0.7f), MeshSlot::Primary).Box({0, 0.72f, 0}, {0.79f, 0.08f, 0.79f});
    b.Paint(glm::vec3(1.2f), MeshSlot::Primary).Box({0, 1.0f, 0}, {0.86f, 0.08f, 0.86f});
    b.Paint({0.2f, 0.2f, 0.22f}).Box({0, 1.08f, 0}, {0.34f, 0.07f, 0.1f});
    // A white mark on every side, so it reads as a bin from any angle.
    b.Paint(kWhite);
    // Two bars crossing inside the body mark all four sides. The body is about 0.69 wide at this
    // height, so a 0.74 bar shows at both ends.
    b.Box({0, 0.45f, 0}, {0.74f, 0.14f, 0.16f});
    b.Box({0, 0.45f, 0}, {0.16f, 0.14f, 0.74f});
    return b.Finish();
}

MeshData FoodBox() {
    MeshBuilder b;
    b.Paint(kTint, MeshSlot::Primary).Box({0, 0, 0}, {1, 1, 1});
    // At 1.02 wide, the band stands 0.01 proud of the box's sides.
    b.Paint(kTint, MeshSlot::Secondary).Box({0, -0.05f, 0}, {1.02f, 0.36f, 1.02f});
    b.Paint({0.9f, 0.82f, 0.62f}).Box({0, 0.505f, 0}, {0.22f, 0.01f, 1.0f});
    b.Paint(kTint, MeshSlot::Secondary).Box({0.3f, 0.505f, 0.25f}, {0.25f, 0.012f, 0.25f});
    return b.Finish();
}

}  // namespace CityMeshes
