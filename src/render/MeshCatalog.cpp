/*
 * Keeps one compile-time table that ties a mesh name to the function that builds it and to the
 * traits it is drawn with. The small helpers above the table make those traits, so that an entry
 * states only what differs from the defaults. Each public method except Names goes through Find,
 * and Names hands out a list derived from the same table, so a new mesh needs only a new entry and
 * the larger array size.
 */
#include "render/MeshCatalog.h"

#include <algorithm>
#include <array>

#include "render/CityMeshes.h"
#include "render/CourierMeshes.h"
#include "render/EffectMeshes.h"
#include "render/FigureMeshes.h"

namespace {

// The builder is a plain function pointer without arguments, so nothing is built until Build calls
// it.
struct Entry {
    std::string_view name;
    MeshData (*build)();
    MeshTraits traits;
};

// Solid things: the flags keep their defaults, so these cast a shadow. The secondary colour stays
// white unless given, as the van does with red.
constexpr MeshTraits Colored(glm::vec4 color, glm::vec4 secondary = glm::vec4(1.0f)) {
    MeshTraits t;
    t.defaultColor = color;
    t.defaultSecondary = secondary;
    return t;
}

// For what lies on the ground and has no height to throw a shadow with; white when no colour is
// given.
constexpr MeshTraits Flat(glm::vec4 color = glm::vec4(1.0f)) {
    MeshTraits t;
    t.defaultColor = color;
    t.castsShadow = false;
    return t;
}

constexpr MeshTraits Underlay(glm::vec4 color) {
    MeshTraits t = Flat(color);
    t.underlay = true;
    return t;
}

constexpr MeshTraits Road() {
    MeshTraits t = Flat({0.3f, 0.31f, 0.34f, 1.0f});
    t.road = true;
    return t;
}

// The flags are adjacent bools and easy to swap: billboard, spins, hovers. The goal marker's
// false, true, true means it spins and hovers but does not turn to the camera.
constexpr MeshTraits Effect(glm::vec4 color, bool billboard, bool spins, bool hovers = false) {
    MeshTraits t;
    t.defaultColor = color;
    t.billboard = billboard;
    t.spins = spins;
    t.hovers = hovers;
    t.castsShadow = false;
    return t;
}

// Emote takes an argument and Entry::build takes none, so each mood gets its own wrapper.
MeshData HappyEmote() {
    return EffectMeshes::Emote(true);
}
MeshData SadEmote() {
    return EffectMeshes::Emote(false);
}

constexpr glm::vec4 kRed{0.92f, 0.26f, 0.2f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.85f, 0.25f, 1.0f};
constexpr glm::vec4 kGreen{0.25f, 0.82f, 0.32f, 1.0f};

// The size must match the number of entries: a larger one would leave blank entries at the end,
// with an empty name and a null builder.
constexpr std::array<Entry, 36> kEntries{{
    {"courier-foot", CourierMeshes::OnFoot, {}},
    {"skateboard", CourierMeshes::Skateboard, Colored({0.86f, 0.58f, 0.32f, 1.0f})},
    {"motorcycle", CourierMeshes::Motorcycle, Colored({0.18f, 0.45f, 0.9f, 1.0f})},
    {"scooter", CourierMeshes::Scooter, Colored({0.3f, 0.8f, 0.74f, 1.0f})},
    {"bike", CourierMeshes::Bike, Colored({0.22f, 0.7f, 0.3f, 1.0f})},
    {"car", CourierMeshes::Car, Colored({0.98f, 0.56f, 0.14f, 1.0f})},
    {"van", CourierMeshes::Van, Colored({0.95f, 0.95f, 0.93f, 1.0f}, kRed)},
    {"speedup-bicycle", CourierMeshes::SpeedUpBicycle, Colored({0.98f, 0.8f, 0.1f, 1.0f})},
    {"bicycle", CourierMeshes::Bicycle, Colored({0.95f, 0.75f, 0.1f, 1.0f})},
    {"wheel", CourierMeshes::Wheel, Colored({0.12f, 0.12f, 0.13f, 1.0f})},
    {"customer", FigureMeshes::Customer, Colored({0.85f, 0.7f, 0.55f, 1.0f})},
    {"staff", FigureMeshes::Staff, Colored({0.2f, 0.45f, 0.85f, 1.0f})},
    {"pedestrian", FigureMeshes::Pedestrian, Colored({0.5f, 0.6f, 0.8f, 1.0f})},
    {"bag", FigureMeshes::Bag, Colored({0.9f, 0.35f, 0.1f, 1.0f})},
    {"ground", CityMeshes::Ground, Underlay({0.55f, 0.75f, 0.42f, 1.0f})},
    {"road", CityMeshes::Road, Road()},
    {"pickup-area", CityMeshes::PickupArea, Flat()},
    {"building", CityMeshes::Building, Colored({0.9f, 0.8f, 0.62f, 1.0f})},
    {"restaurant", CityMeshes::Restaurant, Colored(kRed)},
    {"fence", CityMeshes::Fence, Colored({0.75f, 0.7f, 0.62f, 1.0f})},
    {"gate", CityMeshes::Gate, Colored({0.55f, 0.45f, 0.35f, 1.0f})},
    {"barrier", CityMeshes::Barrier, Colored({0.85f, 0.25f, 0.2f, 1.0f})},
    {"pad", CityMeshes::Pad, Flat({0.95f, 0.8f, 0.2f, 1.0f})},
    {"tree", CityMeshes::Tree, Colored({0.25f, 0.6f, 0.25f, 1.0f})},
    {"food-bin", CityMeshes::FoodBin, Colored({0.18f, 0.55f, 0.32f, 1.0f})},
    {"box", CityMeshes::FoodBox, Colored({0.72f, 0.52f, 0.32f, 1.0f})},
    {"cube", CityMeshes::Cube, {}},
    {"arrow", EffectMeshes::Arrow, Effect(kGreen, false, false, true)},
    {"goal-marker", EffectMeshes::GoalMarker, Effect(kGreen, false, true, true)},
    {"circle", EffectMeshes::Circle, Flat()},
    {"sparkles", EffectMeshes::Sparkles, Effect(kGold, false, true)},
    {"cash-burst", EffectMeshes::CashBurst, Effect(kGreen, true, false)},
    {"particles", EffectMeshes::Particles, Effect(kGold, false, true)},
    {"ad-banner", EffectMeshes::AdBanner, Effect(kGold, false, false, true)},
    {"emote-happy", HappyEmote, Effect(kGold, true, false)},
    {"emote-sad", SadEmote, Effect({0.55f, 0.7f, 0.95f, 1.0f}, true, false)},
}};

// Copied from kEntries at compile time, in the same order, so the two cannot drift apart. It has
// static storage, which keeps the span from Names valid for the whole run.
constexpr auto kNames = [] {
    std::array<std::string_view, kEntries.size()> out{};
    std::transform(kEntries.begin(), kEntries.end(), out.begin(), [](const Entry& e) { return e.name; });
    return out;
}();

// A linear search where the first match wins, so a second entry of the same name would never be
// found. The pointer goes into the static table and needs no freeing.
const Entry* Find(std::string_view name) noexcept {
    const auto it =
        std::find_if(kEntries.begin(), kEntries.end(), [name](const Entry& e) { return e.name == name; });
    return it == kEntries.end() ? nullptr : &*it;
}

}  // namespace

std::span<const std::string_view> MeshCatalog::Names() noexcept {
    return kNames;
}

bool MeshCatalog::Knows(std::string_view name) noexcept {
    return Find(name) != nullptr;
}

MeshData MeshCatalog::Build(std::string_view name) {
    const Entry* e = Find(name);
    return e != nullptr ? e->build() : CityMeshes::Cube();
}

MeshTraits MeshCatalog::Traits(std::string_view name) noexcept {
    const Entry* e = Find(name);
    // Default traits match the "cube" entry's own, so an unknown name is drawn just like the cube
    // that Build returns for it.
    return e != nullptr ? e->traits : MeshTraits{};
}
