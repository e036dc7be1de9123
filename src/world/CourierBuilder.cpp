/*
 * Assembles the player's object tree and fills in the references that PlayerHandler keeps to it.
 * The root and its components come first; then the seven bodies go through AddBody in mesh order,
 * so a body's number is also its index in activePlayerList and allStacks. The speed-up bicycle
 * follows by the same path, and the look target, arrows and camera come last. The bodies share one
 * animator controller, and a single body, the first, starts active. Switching bodies relies on
 * these parallel lists, so their order has to be kept.
 */
#include "world/CourierBuilder.h"

#include <array>
#include <memory>
#include <string>

#include "delivery/MovingPlayer.h"
#include "delivery/PlayerHandler.h"
#include "delivery/StackHandler.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "presentation/CameraFollower.h"
#include "presentation/SeeThroughStack.h"
#include "presentation/WheelRotater.h"
#include "world/Layers.h"

namespace {

// The position in this array is the body number used everywhere below: entry 4, "bike", gets the
// turning wheels, and entries 0 to 4 get a place in activePlayerAni. Moving an entry therefore
// changes more than the mesh.
constexpr std::array<const char*, 7> kBodyMeshes{"courier-foot", "skateboard", "motorcycle", "scooter",
                                                 "bike",         "car",        "van"};

// Two states driven by one float: "Speed" above 0.1 goes to "Run", below 0.1 back to "Idel". The
// transitions find states by name, so the spelling must match the AddState calls and any code that
// names the states.
std::shared_ptr<const AnimatorController> WalkingController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idel").AddState("Run").AddFloat("Speed");
    controller->OnFloatAbove("Idel", "Run", "Speed", 0.1f).OnFloatBelow("Run", "Idel", "Speed", 0.1f);
    return controller;
}

// The StackHandler sits on the body, while the slots hang under a separate "Stack" child.
// allTransforms and dummyIndex grow in the same loop, so entry i of both describes slot i. The
// slots get no position here; the spacing is handed over as ydiff.
StackHandler& AddStack(Scene& scene, GameObject& body, const CourierLayout& layout) {
    GameObject& column = scene.CreateObject("Stack", &body.transform());
    column.transform().SetLocalPosition({0.0f, 0.9f, -0.45f});  // on the courier's back: -z is behind it
    auto& stack = body.AddComponent<StackHandler>();
    stack.boxContainer = Ref<Transform>(column.transform());
    stack.ydiff = layout.slotHeight;
    for (int i = 0; i < layout.stackSlots; ++i) {
        GameObject& slot = scene.CreateObject("Slot" + std::to_string(i), &column.transform());
        stack.allTransforms.emplace_back(slot.transform());
        const auto at = static_cast<std::size_t>(i);
        // Slots beyond the end of swayFactors get 0, so a short or empty list never causes a read
        // out of range: with 15 slots and 4 factors, slots 4 to 14 do not sway.
        stack.dummyIndex.push_back(at < layout.swayFactors.size() ? layout.swayFactors[at] : 0);
    }
    return stack;
}

// Appends the body's stack to allStacks, so the order of calls decides the stack's index. Listing
// the body itself and switching it off are left to the caller.
GameObject& AddBody(Scene& scene, PlayerHandler& player, GameObject& root, const std::string& name,
                    const std::string& mesh, const CourierLayout& layout,
                    const std::shared_ptr<const AnimatorController>& walking) {
    GameObject& body = scene.CreateObject(name, &root.transform());
    body.AddComponent<MeshRenderer>().mesh = mesh;
    auto& animator = body.AddComponent<Animator>();
    animator.SetController(walking);
    player.allStacks.emplace_back(AddStack(scene, body, layout));
    return body;
}

// The first letter of the name decides both where the wheel sits and which PlayerHandler field
// receives it, so a renamed wheel must still start with 'F' for the front one.
void AddWheels(Scene& scene, PlayerHandler& player, GameObject& bike, const glm::vec3& speed) {
    for (const char* name : {"FrontWheel", "BackWheel"}) {
        GameObject& wheel = scene.CreateObject(name, &bike.transform());
        wheel.transform().SetLocalPosition({0.0f, 0.35f, name[0] == 'F' ? 0.55f : -0.55f});
        wheel.AddComponent<MeshRenderer>().mesh = "wheel";
        auto& spinner = wheel.AddComponent<WheelRotater>();
        spinner.speed = speed;
        // The wheels stand still until the spinner is enabled during the ride.
        spinner.SetEnabled(false);
        (name[0] == 'F' ? player.frontWheel : player.backWheel) = Ref<WheelRotater>(spinner);
    }
}

// The three guidance arrows float over the courier; each turns towards its target.
void AddArrows(Scene& scene, PlayerHandler& player, GameObject& root) {
    // The holder sits on the courier's axis and the model 1.2 ahead of it, so turning the holder
    // swings the arrow round the courier. The three heights differ by 0.05, which keeps arrows
    // that point the same way from lying in one plane.
    auto arrow = [&scene, &root](const char* name, float height, glm::vec4 color) -> GameObject& {
        GameObject& holder = scene.CreateObject(name, &root.transform());
        holder.transform().SetLocalPosition({0.0f, height, 0.0f});
        GameObject& model = scene.CreateObject("Model", &holder.transform());
        model.transform().SetLocalPosition({0.0f, 0.0f, 1.2f});
        auto& renderer = model.AddComponent<MeshRenderer>();
        renderer.mesh = "arrow";
        renderer.materials.push_back(Material{name, color, false});
        holder.SetActive(false);
        return holder;
    };
    player.arrowObj = Ref<GameObject>(arrow("CustomerArrow", 0.15f, {0.2f, 0.85f, 0.3f, 1.0f}));
    GameObject& restaurant = arrow("RestaurantArrow", 0.2f, {1.0f, 0.6f, 0.1f, 1.0f});
    player.arrowObjForRestaurant = Ref<GameObject>(restaurant);
    // The renderer is on the holder's child "Model", not on the holder, so nothing may be added to
    // the holder ahead of that child.
    player.targetRestaurantMesh =
        Ref<MeshRenderer>(restaurant.transform().GetChild(0)->gameObject().GetComponent<MeshRenderer>());
    player.arrowForUnlockBlock =
        Ref<Transform>(arrow("UnlockPadArrow", 0.25f, {0.3f, 0.6f, 1.0f, 1.0f}).transform());
}

// The position has to be set before LookAt, since the direction is worked out from it. With spawn
// (5, 0, 5) and cameraOffset (0, 10, -8) the camera starts at (5, 10, -3); without a focusOffset,
// offsetDummy becomes (0, -10, 8). The camera is created without the courier as parent and reaches
// it through follower.target.
void AddCamera(Scene& scene, GameObject& courier, const glm::vec3& spawn, const CourierLayout& layout) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.transform().SetPosition(spawn + layout.cameraOffset);
    cam.transform().LookAt(spawn + layout.cameraAim);
    auto& lens = cam.AddComponent<Camera>();
    lens.fieldOfView = layout.cameraFieldOfView;
    lens.minHorizontalFieldOfView = layout.cameraMinAcross;
    lens.maxFieldOfView = layout.cameraMaxFieldOfView;
    auto& follower = cam.AddComponent<CameraFollower>();
    follower.target = Ref<Transform>(courier.transform());
    // The follower's own offset is target minus camera; the focus offset is kept the same way.
    follower.offsetDummy = -layout.focusOffset.value_or(layout.cameraOffset);
    follower.lm = Layers::Mask(Layers::Walls);
    cam.AddComponent<SeeThroughStack>();
}

}  // namespace

// PlayerHandler is added before the bodies because AddBody and the later helpers write into it.
// The default layout leaves the body radius and the camera values at zero, so a real caller has to
// supply them.
GameObject& BuildCourier(Scene& scene, const glm::vec3& spawn, const CourierLayout& layout) {
    GameObject& root = scene.CreateObject("Player");
    root.layer = Layers::Player;
    root.transform().SetPosition(spawn);
    auto& player = root.AddComponent<PlayerHandler>();
    root.AddComponent<Rigidbody>();
    auto& volume = root.AddComponent<SphereCollider>();
    volume.isTrigger = true;
    volume.radius = layout.bodyRadius;
    volume.center = {0.0f, 0.5f, 0.0f};
    root.AddComponent<MovingPlayer>();
    root.AddComponent<AudioSource>();

    player.layerMaskWall = Layers::Mask(Layers::Walls);
    player.maxSpeedUpTime = layout.maxSpeedUpTime;
    const auto walking = WalkingController();
    for (size_t n = 0; n < kBodyMeshes.size(); ++n) {
        GameObject& body =
            AddBody(scene, player, root, "Body" + std::to_string(n), kBodyMeshes[n], layout, walking);
        body.SetActive(n == 0);
        player.activePlayerList.emplace_back(body);
        // Car and van do have an Animator but no entry here, so activePlayerAni holds five items
        // against seven bodies and must not be indexed with body 5 or 6.
        if (n <= 4) player.activePlayerAni.emplace_back(*body.GetComponent<Animator>());
        if (n == 4) AddWheels(scene, player, body, layout.wheelSpeed);
    }
    // Built after the loop so that the numbered bodies keep stacks 0 to 6; this one's stack is
    // allStacks[7]. It has fields of its own and no place in activePlayerList.
    GameObject& speedUp = AddBody(scene, player, root, "SpeedUpBicycle", "speedup-bicycle", layout, walking);
    speedUp.SetActive(false);
    player.speedUpPlayer = Ref<GameObject>(speedUp);
    player.speedUpPlayerAnim = Ref<Animator>(speedUp.GetComponent<Animator>());
    // Matches the one body left active above. These lines must follow the loop, as both lists are
    // empty before it.
    player.activeChild = Ref<Transform>(player.activePlayerList[0]->transform());
    player.anim = player.activePlayerAni[0];

    // Created apart from the courier's root, so it does not move along when the courier does. It
    // starts one unit to the +x side, which keeps it from coinciding with the spawn point.
    GameObject& lookTarget = scene.CreateObject("PlayerLookTarget");
    lookTarget.transform().SetPosition(spawn + glm::vec3(1, 0, 0));
    player.dummyTransform = Ref<Transform>(lookTarget.transform());
    AddArrows(scene, player, root);
    AddCamera(scene, root, spawn, layout);
    return root;
}
