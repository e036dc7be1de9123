/*
 * Builds the objects through which districts are opened, grouped under three nodes of the city
 * root. One loop over the layout's districts makes a pad where the layout gives one, then a
 * barrier and an effect where CityDistricts asks for them, and stores each under its district's
 * index. Entries without an object stay empty references, so readers must test them first. The
 * index is used unchecked, so the layout may not hold more districts than CityDistricts::kNames.
 */
#include "world/CityOpenings.h"

#include <string>

#include "core/TagHandler.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "progression/UnlockCityScript.h"
#include "world/Layers.h"
#include "world/SceneParts.h"

namespace {

using namespace SceneParts;

constexpr glm::vec3 kPadVolume{3.0f, 1.0f, 3.0f};
constexpr glm::vec4 kPadColor{0.95f, 0.8f, 0.2f, 1.0f};
constexpr glm::vec4 kGateColor{0.55f, 0.45f, 0.35f, 1.0f};
constexpr glm::vec4 kBarrierColor{0.85f, 0.25f, 0.2f, 1.0f};
constexpr glm::vec4 kEffectColor{1.0f, 0.9f, 0.3f, 1.0f};

// Dereferences d.pad, so the caller has to check it first. Price label and gate are children of
// the pad and are therefore shown and hidden with it.
GameObject& BuildPad(Scene& scene, Transform& parent, std::size_t index, const CityDistrict& d) {
    const CityPad& pad = *d.pad;
    GameObject& object = Trigger(scene, parent, CityDistricts::PadName(index), d.origin + pad.at, kPadVolume,
                                 std::string(TagHandler::unlockCityTag));
    Look(object, "pad", Paint("pad", kPadColor));
    object.AddComponent<UnlockCityScript>().unlockAmount = pad.price;
    Canvas& canvas =
        WorldCanvas(scene, object.transform(), "PriceCanvas", glm::vec3(0.0f, 1.5f, 0.0f), {220.0f, 80.0f});
    Label(scene, canvas.transform(), "Price", std::to_string(pad.price), 56.0f, {220.0f, 80.0f});
    if (pad.gate) {
        CityBox gate = *pad.gate;
        // The wall becomes a child of the pad, so the pad's offset has to come off. With the pad
        // at x = 10 and the gate at x = 12, both from the district's origin, the gate's local x is
        // 2; without this step it would land at 22.
        gate.center -= pad.at;  // given like the pad, relative to the district
        gate.color = kGateColor;
        Wall(scene, object.transform(), "Gate", gate, "gate");
    }
    return object;
}

GameObject& BuildBarrier(Scene& scene, Transform& parent, std::size_t index, const CityDistrict& d) {
    GameObject& barrier = Node(scene, parent, CityDistricts::BarrierName(index), d.origin);
    barrier.layer = Layers::Walls;
    for (std::size_t i = 0; i < d.barrier.size(); ++i) {
        CityBox wall = d.barrier[i];
        wall.color = kBarrierColor;
        Wall(scene, barrier.transform(), "Wall" + std::to_string(i), wall, "barrier");
    }
    return barrier;
}

// Dereferences d.unlockEffect: a district with a barrier must also have an effect position in the
// layout.
GameObject& BuildEffect(Scene& scene, Transform& parent, std::size_t index, const CityDistrict& d) {
    GameObject& effect = Node(scene, parent, CityDistricts::EffectName(index), d.origin + *d.unlockEffect);
    Look(effect, "particles", Paint("unlock-effect", kEffectColor));
    effect.SetActive(false);
    return effect;
}

}  // namespace

CityOpenings CityOpenings::Build(Scene& scene, Transform& cityRoot, const CityLayout& layout) {
    CityOpenings o;
    Transform& pads = Node(scene, cityRoot, "UnlockPads").transform();
    Transform& barriers = Node(scene, cityRoot, "Barriers").transform();
    Transform& effects = Node(scene, cityRoot, "UnlockEffects").transform();
    for (std::size_t i = 0; i < layout.districts.size(); ++i) {
        const CityDistrict& d = layout.districts[i];
        if (d.pad) {
            GameObject& pad = BuildPad(scene, pads, i, d);
            pad.SetActive(i == 1);
            o.pads[i] = pad;
        }
        // Comes after the pad is built, because a district can have a pad but no barrier.
        if (!CityDistricts::HasBarrier(i)) continue;
        o.barriers[i] = BuildBarrier(scene, barriers, i, d);
        o.effects[i] = BuildEffect(scene, effects, i, d);
    }
    return o;
}
