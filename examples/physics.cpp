// A courier runs through a pickup area and past a thin gate, then a ray looks for the gate.
// Set up, update, print, tear down; exits 1 if a contact or the ray's hit is missing.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr std::uint64_t kPickupTag = 1;
constexpr std::uint64_t kGateTag = 2;
constexpr std::uint64_t kCourierTag = 3;

const char* NameOf(std::uint64_t tag) {
    switch (tag) {
        case kPickupTag:
            return "pickup area";
        case kGateTag:
            return "gate";
        case kCourierTag:
            return "courier";
        default:
            return "?";
    }
}

}  // namespace

int main() {
    // Set up: two trigger volumes and a kinematic capsule.
    PhysicsWorld world;
    PhysicsBodyDef pickup;
    pickup.shape = PhysicsShape::Box({1.5f, 1.0f, 1.5f});
    pickup.position = {4.0f, 1.0f, 0.0f};
    pickup.isTrigger = true;
    pickup.userData = kPickupTag;
    (void)world.CreateBody(pickup);

    PhysicsBodyDef gate = pickup;
    gate.shape = PhysicsShape::Box({0.1f, 1.0f, 2.0f});
    gate.position = {10.0f, 1.0f, 0.0f};
    gate.layer = 1;
    gate.userData = kGateTag;
    (void)world.CreateBody(gate);

    PhysicsBodyDef courierDef;
    courierDef.shape = PhysicsShape::Capsule(0.4f, 1.8f);
    courierDef.position = {0.0f, 1.0f, 0.0f};
    courierDef.kinematic = true;
    courierDef.userData = kCourierTag;
    const PhysicsBodyId courier = world.CreateBody(courierDef);

    // Update: walk at 3 m/s for two seconds of 0.02 s steps, then dash 8 m in one step.
    std::vector<TriggerEvent> events;
    std::vector<std::string> contacts;  // "enter pickup area", ... in the order they came
    const glm::quat upright{1.0f, 0.0f, 0.0f, 0.0f};
    float x = 0.0f;
    for (int step = 1; step <= 101; ++step) {
        x = step <= 100 ? x + 3.0f * 0.02f : x + 8.0f;
        world.MoveKinematic(courier, {x, 1.0f, 0.0f}, upright);
        events.clear();
        world.Step(events);
        // Print.
        for (const TriggerEvent& event : events) {
            std::printf("step %3d  x %5.2f  %-5s %s / %s\n", step, static_cast<double>(x),
                        event.enter ? "enter" : "leave", NameOf(event.userDataA), NameOf(event.userDataB));
            contacts.push_back(std::string(event.enter ? "enter " : "leave ") + NameOf(event.userDataA));
        }
    }
    const auto hit = world.Raycast({0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 50.0f, 1u << 1);
    if (hit) {
        std::printf("ray on layer 1 hits the %s at %.2f m\n", NameOf(hit->userData),
                    static_cast<double>(hit->distance));
    }

    // The walk crosses the pickup area; the dash is swept, so even the thin gate sees it pass.
    const std::vector<std::string> expected{"enter pickup area", "leave pickup area", "enter gate",
                                            "leave gate"};
    const bool asPlanned = contacts == expected && hit && hit->userData == kGateTag;
    if (!asPlanned) std::fprintf(stderr, "physics example: contacts or the ray's hit not as planned\n");

    // Tear down.
    world.DestroyBody(courier);
    return asPlanned ? 0 : 1;
}
