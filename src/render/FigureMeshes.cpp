/*
 * Assembles people from a few solids, coloured by a Look, into a MeshBuilder that the caller owns.
 * Standing and Seated place the limbs themselves and share Torso and Head, measuring everything
 * from the hip, so a figure moves as a whole with the point it is given. Customer, Staff and
 * Pedestrian differ only in their Look, while Bag is a separate small model.
 */
#include "render/FigureMeshes.h"

namespace FigureMeshes {

namespace {

constexpr glm::vec3 kShoe{0.95f, 0.95f, 0.95f};
constexpr glm::vec3 kEye{0.1f, 0.1f, 0.12f};

// The eyes sit at the front, +z, and are half sunk into the face. The cap's peak points the same
// way and reuses the cap's paint. Hair is a slightly larger ellipsoid moved up and back, which
// leaves the eyes free.
void Head(MeshBuilder& b, const Look& look, const glm::vec3& neck) {
    const glm::vec3 head = neck + glm::vec3(0.0f, 0.2f, 0.0f);
    b.Paint(look.skin, look.skinSlot).Ellipsoid(head, {0.17f, 0.19f, 0.17f}, 4, 7);
    b.Paint(kEye).Box(head + glm::vec3(-0.065f, 0.02f, 0.155f), {0.04f, 0.05f, 0.03f});
    b.Box(head + glm::vec3(0.065f, 0.02f, 0.155f), {0.04f, 0.05f, 0.03f});
    if (look.cap) {
        b.Paint(look.shirt, look.shirtSlot)
            .Cylinder(head + glm::vec3(0, 0.08f, 0), head + glm::vec3(0, 0.19f, 0), 0.18f, 8);
        b.Box(head + glm::vec3(0.0f, 0.1f, 0.2f), {0.3f, 0.03f, 0.16f});
    } else {
        b.Paint(look.hair).Ellipsoid(head + glm::vec3(0.0f, 0.07f, -0.02f), {0.18f, 0.14f, 0.18f}, 3, 7);
    }
}

void Torso(MeshBuilder& b, const Look& look, const glm::vec3& hip) {
    b.Paint(look.shirt, look.shirtSlot)
        .Taper(hip + glm::vec3(0.0f, 0.3f, 0.0f), {0.46f, 0.6f, 0.28f}, {1.12f, 1.0f});
}

}  // namespace

// Legs span 0.1 to 0.8, from the top of the shoes to the hip. One `side` value places both leg and
// arm: 0.12 * 2.75 puts the arm at 0.33, clear of the torso.
void Standing(MeshBuilder& b, const Look& look, const glm::vec3& feet) {
    const glm::vec3 hip = feet + glm::vec3(0.0f, 0.8f, 0.0f);
    for (const float side : {-0.12f, 0.12f}) {
        b.Paint(kShoe).Box(feet + glm::vec3(side, 0.05f, 0.04f), {0.16f, 0.1f, 0.28f});
        b.Paint(look.legs, look.legsSlot).Box(feet + glm::vec3(side, 0.45f, 0.0f), {0.17f, 0.7f, 0.2f});
        b.Paint(look.shirt, look.shirtSlot)
            .Box(hip + glm::vec3(side * 2.75f, 0.3f, 0.0f), {0.13f, 0.52f, 0.15f});
        b.Paint(look.skin, look.skinSlot)
            .Box(hip + glm::vec3(side * 2.75f, -0.02f, 0.0f), {0.11f, 0.12f, 0.12f});
    }
    Torso(b, look, hip);
    Head(b, look, hip + glm::vec3(0.0f, 0.62f, 0.0f));
}

// The feet hang at a fixed offset from the hip and do not follow any pedal or footrest; only the
// arms adapt, stretching to `grip`.
void Seated(MeshBuilder& b, const Look& look, const glm::vec3& hip, const glm::vec3& grip) {
    for (const float side : {-0.12f, 0.12f}) {
        b.Paint(look.legs, look.legsSlot).Box(hip + glm::vec3(side, 0.0f, 0.2f), {0.17f, 0.18f, 0.45f});
        b.Box(hip + glm::vec3(side, -0.25f, 0.42f), {0.15f, 0.5f, 0.16f});
        b.Paint(kShoe).Box(hip + glm::vec3(side, -0.5f, 0.47f), {0.15f, 0.09f, 0.26f});
        // Arms run from the shoulders down to the handlebar's grips.
        const glm::vec3 shoulder = hip + glm::vec3(side * 2.3f, 0.52f, 0.02f);
        // The same sideways offset as the shoulder, 0.276, keeps the arms parallel, so the
        // handlebar should reach at least that far.
        const glm::vec3 hand = grip + glm::vec3(side * 2.3f, 0.0f, -0.04f);
        b.Paint(look.shirt, look.shirtSlot).Cylinder(shoulder, hand, 0.065f, 4);
        b.Paint(look.skin, look.skinSlot).Box(hand, {0.1f, 0.1f, 0.1f});
    }
    Torso(b, look, hip);
    Head(b, look, hip + glm::vec3(0.0f, 0.62f, 0.02f));
}

MeshData Customer() {
    MeshBuilder b;
    Look look;
    look.shirtSlot = MeshSlot::Crowd;  // so a block of customers does not look cloned
    look.skin = glm::vec3(1.0f);
    look.skinSlot = MeshSlot::Primary;  // the customer's material is its skin
    look.legs = glm::vec3(0.3f, 0.3f, 0.36f);
    Standing(b, look);
    return b.Finish();
}

MeshData Staff() {
    MeshBuilder b;
    Look look;
    // The shirt keeps its default slot, so shirt and cap both take the material's colour.
    look.cap = true;
    look.legs = glm::vec3(0.18f, 0.18f, 0.22f);
    Standing(b, look);
    return b.Finish();
}

MeshData Pedestrian() {
    MeshBuilder b;
    Look look;
    look.legs = glm::vec3(0.25f, 0.3f, 0.45f);
    Standing(b, look);
    return b.Finish();
}

MeshData Bag() {
    MeshBuilder b;
    b.Paint(glm::vec3(1.0f), MeshSlot::Primary).Box({0.0f, 0.0f, 0.0f}, {0.5f, 0.46f, 0.36f});
    // A darker shade of the same tint, and 0.02 wider than the bag, so the rim stands out.
    b.Paint(glm::vec3(0.85f), MeshSlot::Primary).Box({0.0f, 0.24f, 0.0f}, {0.52f, 0.04f, 0.38f});
    b.Paint(glm::vec3(0.97f)).Box({0.0f, 0.02f, -0.185f}, {0.22f, 0.2f, 0.02f});
    b.Paint(glm::vec3(0.2f)).Box({0.0f, 0.3f, 0.0f}, {0.3f, 0.04f, 0.05f});
    return b.Finish();
}

}  // namespace FigureMeshes
