/*
 * Builds the courier's vehicles, the bicycles and the loose wheel out of simple solids. Each
 * public function starts its own MeshBuilder, adds parts in metres and returns the finished mesh,
 * so no state passes between calls. The colour set by Paint stays in force for the parts that
 * follow, which makes the order of calls matter: Tyre, Spoked and BikeFrame leave their last
 * colour behind, while Rod draws in whatever is current. Riders come from FigureMeshes, placed by
 * a hip point and a grip point that have to agree with the vehicle's own numbers.
 */
#include "render/CourierMeshes.h"

#include "render/FigureMeshes.h"
#include "render/MeshBuilder.h"

namespace CourierMeshes {

namespace {

constexpr glm::vec3 kTyre{0.12f, 0.12f, 0.13f};
constexpr glm::vec3 kMetal{0.62f, 0.64f, 0.68f};
constexpr glm::vec3 kSeat{0.16f, 0.16f, 0.18f};
constexpr glm::vec3 kGlass{0.42f, 0.58f, 0.72f};
constexpr glm::vec3 kHeadlight{1.0f, 0.96f, 0.75f};
constexpr glm::vec3 kTaillight{0.9f, 0.12f, 0.1f};
constexpr glm::vec3 kBody{1.0f};  // tinted by the vehicle's material or its default colour

// Skin and hair keep Look's defaults. The cap is drawn in the shirt's colour and slot, so it comes
// out red as well, whatever the vehicle's material is.
FigureMeshes::Look Courier() {
    FigureMeshes::Look look;
    look.shirt = {0.92f, 0.26f, 0.2f};
    look.shirtSlot = MeshSlot::Fixed;  // the courier always wears the company red
    look.legs = {0.16f, 0.2f, 0.38f};
    look.cap = true;
    return look;
}

// The axle runs along x through `at`. The hub is a tenth longer than the tyre is wide, so it shows
// on both sides: at a width of 0.15 the tyre ends at 0.075 and the hub at 0.0825. A tyre touches
// the ground when the height of `at` equals its radius.
void Tyre(MeshBuilder& b, const glm::vec3& at, float radius, float width) {
    b.Paint(kTyre).Cylinder(at - glm::vec3(width * 0.5f, 0, 0), at + glm::vec3(width * 0.5f, 0, 0), radius,
                            10);
    b.Paint(kMetal).Cylinder(at - glm::vec3(width * 0.55f, 0, 0), at + glm::vec3(width * 0.55f, 0, 0),
                             radius * 0.45f, 8);
}

// Sets no colour of its own; the caller paints first.
void Rod(MeshBuilder& b, const glm::vec3& from, const glm::vec3& to, float radius = 0.03f) {
    b.Cylinder(from, to, radius, 5);
}

// The two bars cross at the hub and stop just short of `radius`: for 0.3 they are 0.57 long and
// reach 0.285 each way.
void Spoked(MeshBuilder& b, const glm::vec3& at, float radius) {
    b.Paint(kTyre).Torus(at, radius, 0.04f, 12, 4);
    b.Paint(kMetal).Box(at, {0.03f, radius * 1.9f, 0.02f});
    b.Box(at, {0.03f, 0.02f, radius * 1.9f});
}

// A bicycle frame whose wheels' hubs sit at z = +-0.55, 0.35 m up.
void BikeFrame(MeshBuilder& b) {
    // The fork below ends at the front hub, z = 0.55. Callers that add wheels must centre them on
    // these same hub points.
    const glm::vec3 rear(0, 0.35f, -0.55f), crank(0, 0.35f, 0.0f), seat(0, 0.95f, -0.15f),
        head(0, 0.95f, 0.4f);
    b.Paint(kBody, MeshSlot::Primary);
    Rod(b, rear, crank);
    Rod(b, rear, seat);
    Rod(b, crank, seat);
    Rod(b, seat, head);
    Rod(b, crank, head);
    Rod(b, head, {0, 0.35f, 0.55f});
    b.Paint(kMetal);
    // The stem ends at the middle of the handlebar, which Bike and SpeedUpBicycle repeat as the
    // rider's grip, so the three have to move together.
    Rod(b, head, {0, 1.1f, 0.38f});
    Rod(b, {-0.28f, 1.1f, 0.38f}, {0.28f, 1.1f, 0.38f}, 0.025f);
    b.Paint(kSeat).Box({0, 1.0f, -0.15f}, {0.16f, 0.06f, 0.26f});
    b.Paint(kMetal).Box(crank, {0.3f, 0.04f, 0.08f});
}

void CarLights(MeshBuilder& b, float halfWidth, float front, float back, float y) {
    for (const float side : {-1.0f, 1.0f}) {
        b.Paint(kHeadlight).Box({side * halfWidth, y, front}, {0.3f, 0.13f, 0.04f});
        b.Paint(kTaillight).Box({side * halfWidth, y, back}, {0.3f, 0.13f, 0.04f});
    }
}

}  // namespace

MeshData OnFoot() {
    MeshBuilder b;
    FigureMeshes::Standing(b, Courier());
    return b.Finish();
}

MeshData Skateboard() {
    MeshBuilder b;
    b.Paint(kBody, MeshSlot::Primary).Box({0, 0.12f, 0}, {0.26f, 0.04f, 0.9f});
    // The nose starts at z = 0.43 while the deck runs to 0.45; the overlap keeps the joint closed.
    b.Paint(glm::vec3(0.9f), MeshSlot::Primary).Taper({0, 0.14f, 0.48f}, {0.26f, 0.04f, 0.1f}, {1.0f, 0.6f});
    for (const float z : {-0.3f, 0.3f}) {
        b.Paint(kMetal).Box({0, 0.08f, z}, {0.2f, 0.04f, 0.05f});
        for (const float x : {-0.11f, 0.11f}) {
            b.Paint(glm::vec3(0.95f)).Cylinder({x - 0.025f, 0.05f, z}, {x + 0.025f, 0.05f, z}, 0.05f, 6);
        }
    }
    // The deck is 0.04 thick around a height of 0.12, so its top, where the feet go, is at 0.14.
    FigureMeshes::Standing(b, Courier(), {0, 0.14f, 0});
    return b.Finish();
}

MeshData Motorcycle() {
    MeshBuilder b;
    Tyre(b, {0, 0.32f, 0.68f}, 0.32f, 0.15f);
    Tyre(b, {0, 0.32f, -0.68f}, 0.32f, 0.17f);
    b.Paint(kBody, MeshSlot::Primary).Box({0, 0.6f, 0.05f}, {0.32f, 0.3f, 0.95f});
    b.Taper({0, 0.8f, 0.3f}, {0.38f, 0.2f, 0.5f}, {0.8f, 0.8f});
    b.Box({0, 0.7f, -0.68f}, {0.22f, 0.06f, 0.5f});
    b.Paint(kSeat).Box({0, 0.82f, -0.3f}, {0.32f, 0.1f, 0.62f});
    b.Paint(kMetal);
    Rod(b, {0, 0.32f, 0.68f}, {0, 1.02f, 0.5f}, 0.04f);
    Rod(b, {-0.36f, 1.02f, 0.48f}, {0.36f, 1.02f, 0.48f});
    Rod(b, {0.2f, 0.4f, -0.2f}, {0.2f, 0.45f, -0.8f}, 0.05f);
    b.Paint(kHeadlight).Cylinder({0, 0.9f, 0.6f}, {0, 0.9f, 0.7f}, 0.09f, 8);
    b.Paint(kTaillight).Box({0, 0.76f, -0.94f}, {0.12f, 0.06f, 0.03f});
    // The seat's top is at 0.87 and the thighs reach 0.09 below the hip, to 0.86, so no gap shows.
    // The grip is the middle of the handlebar rod.
    FigureMeshes::Seated(b, Courier(), {0, 0.95f, -0.28f}, {0, 1.02f, 0.48f});
    return b.Finish();
}

MeshData Scooter() {
    MeshBuilder b;
    Tyre(b, {0, 0.22f, 0.55f}, 0.22f, 0.12f);
    Tyre(b, {0, 0.22f, -0.55f}, 0.22f, 0.13f);
    b.Paint(kBody, MeshSlot::Primary).Box({0, 0.3f, 0.0f}, {0.36f, 0.08f, 0.75f});
    b.Taper({0, 0.5f, -0.42f}, {0.42f, 0.42f, 0.62f}, {0.85f, 0.8f});
    b.Taper({0, 0.68f, 0.52f}, {0.42f, 0.7f, 0.1f}, {0.7f, 1.0f});
    b.Box({0, 0.3f, 0.58f}, {0.2f, 0.1f, 0.3f});
    b.Paint(kSeat).Box({0, 0.76f, -0.36f}, {0.34f, 0.08f, 0.55f});
    b.Paint(kMetal);
    Rod(b, {0, 0.3f, 0.56f}, {0, 1.06f, 0.5f});
    Rod(b, {-0.3f, 1.06f, 0.48f}, {0.3f, 1.06f, 0.48f});
    b.Paint(kHeadlight).Cylinder({0, 0.95f, 0.5f}, {0, 0.95f, 0.58f}, 0.07f, 8);
    // Hip and grip follow the seat and the handlebar by hand; moving either part means changing
    // its point here.
    FigureMeshes::Seated(b, Courier(), {0, 0.86f, -0.32f}, {0, 1.06f, 0.48f});
    return b.Finish();
}

MeshData Bike() {
    MeshBuilder b;
    BikeFrame(b);
    FigureMeshes::Seated(b, Courier(), {0, 1.08f, -0.17f}, {0, 1.1f, 0.38f});
    return b.Finish();
}

MeshData Car() {
    MeshBuilder b;
    for (const float z : {-1.15f, 1.15f}) {
        // The tyres reach x = 0.88, past the body's side at 0.85, so they are not buried in it.
        for (const float x : {-0.76f, 0.76f}) Tyre(b, {x, 0.33f, z}, 0.33f, 0.24f);
    }
    b.Paint(kBody, MeshSlot::Primary).Box({0, 0.58f, 0}, {1.7f, 0.55f, 3.6f});
    b.Taper({0, 1.08f, -0.2f}, {1.56f, 0.46f, 2.0f}, {0.88f, 0.72f});
    // At its base the glass is 0.04 wider and longer than the cabin's base, so the two do not
    // share a surface there.
    b.Paint(kGlass).Taper({0, 1.08f, -0.2f}, {1.6f, 0.36f, 2.04f}, {0.87f, 0.72f});
    // The body colour has to be set again, since the glass is still current.
    b.Paint(kBody, MeshSlot::Primary).Box({0, 1.33f, -0.22f}, {1.36f, 0.06f, 1.4f});
    b.Paint(glm::vec3(0.25f)).Box({0, 0.38f, 1.8f}, {1.72f, 0.14f, 0.1f});
    b.Box({0, 0.38f, -1.8f}, {1.72f, 0.14f, 0.1f});
    CarLights(b, 0.6f, 1.8f, -1.8f, 0.66f);
    return b.Finish();
}

MeshData Van() {
    MeshBuilder b;
    for (const float z : {-1.3f, 1.4f}) {
        for (const float x : {-0.84f, 0.84f}) Tyre(b, {x, 0.38f, z}, 0.38f, 0.26f);
    }
    // The load box ends at z = 1.1 and the cab begins at 0.9, so they overlap instead of leaving a
    // seam.
    b.Paint(kBody, MeshSlot::Primary).Box({0, 1.28f, -0.5f}, {1.9f, 1.75f, 3.2f});
    b.Box({0, 1.0f, 1.5f}, {1.9f, 1.2f, 1.2f});
    b.Taper({0, 1.85f, 1.4f}, {1.9f, 0.5f, 1.0f}, {1.0f, 0.55f});
    b.Paint(kGlass).Box({0, 1.55f, 2.02f}, {1.6f, 0.5f, 0.04f});
    for (const float side : {-1.0f, 1.0f}) {
        // The van's side is at 0.95 and these plates reach 0.975 or 0.98, so they stand out from
        // it instead of lying in the same plane.
        b.Paint(kGlass).Box({side * 0.96f, 1.55f, 1.5f}, {0.03f, 0.45f, 0.7f});
        b.Paint(kBody, MeshSlot::Secondary).Box({side * 0.96f, 0.95f, -0.5f}, {0.03f, 0.28f, 3.0f});
        b.Paint({0.78f, 0.56f, 0.34f}).Box({side * 0.965f, 1.6f, -0.6f}, {0.03f, 0.6f, 0.6f});
    }
    b.Paint(glm::vec3(0.25f)).Box({0, 0.42f, 2.12f}, {1.92f, 0.16f, 0.12f});
    CarLights(b, 0.66f, 2.1f, -2.11f, 0.8f);
    return b.Finish();
}

MeshData SpeedUpBicycle() {
    MeshBuilder b;
    Spoked(b, {0, 0.35f, 0.55f}, 0.3f);
    Spoked(b, {0, 0.35f, -0.55f}, 0.3f);
    BikeFrame(b);
    FigureMeshes::Seated(b, Courier(), {0, 1.08f, -0.17f}, {0, 1.1f, 0.38f});
    return b.Finish();
}

MeshData Bicycle() {
    MeshBuilder b;
    Spoked(b, {0, 0.35f, 0.55f}, 0.3f);
    Spoked(b, {0, 0.35f, -0.55f}, 0.3f);
    BikeFrame(b);
    // A flat disc in the material's colour, 1 m in radius and 2 cm high, on the ground under the
    // bicycle.
    b.Paint(kBody, MeshSlot::Primary).Cylinder({0, 0.0f, 0}, {0, 0.02f, 0}, 1.0f, 16);
    return b.Finish();
}

MeshData Wheel() {
    MeshBuilder b;
    // Centred on the origin, so that turning the object about x spins the wheel in place.
    b.Paint(kBody, MeshSlot::Primary).Torus({0, 0, 0}, 0.28f, 0.07f, 12, 5);
    b.Paint(kMetal).Cylinder({-0.05f, 0, 0}, {0.05f, 0, 0}, 0.07f, 8);
    b.Paint(glm::vec3(0.85f)).Box({0, 0, 0}, {0.03f, 0.5f, 0.03f});
    b.Box({0, 0, 0}, {0.03f, 0.03f, 0.5f});
    return b.Finish();
}

}  // namespace CourierMeshes
