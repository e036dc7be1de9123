/*
 * Registers the templates from which the city's customers, emotes, staff and guidance markers are
 * made. Build fills one CityTemplates: customers and emotes come from loops over the layout, the
 * rest are single templates. Each is registered with the scene as a name and a function that
 * furnishes an empty root object. Functions that need layout or animation data capture it by
 * value, so they do not depend on the arguments of Build staying alive.
 */
#include "world/CityTemplates.h"

#include <algorithm>
#include <string>

#include "delivery/BlockHandler.h"
#include "delivery/PosScript.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/UiStyle.h"
#include "staff/StaffEmploye.h"
#include "world/CustomerFigure.h"
#include "world/SceneParts.h"

namespace {

using namespace SceneParts;

constexpr glm::vec4 kBoxColor{0.72f, 0.52f, 0.32f, 1.0f};
constexpr glm::vec4 kArrowColor{0.2f, 0.85f, 0.3f, 1.0f};
constexpr glm::vec4 kHintColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kStaffColor{0.2f, 0.45f, 0.85f, 1.0f};
constexpr glm::vec4 kBagColor{0.9f, 0.35f, 0.1f, 1.0f};
constexpr glm::vec4 kPraiseColor{1.0f, 0.85f, 0.2f, 1.0f};

void BuildBox(GameObject& root) {
    root.transform().SetLocalScale({0.6f, 0.3f, 0.6f});
    MeshRenderer& look = Look(root, "box", Paint("box", kBoxColor));
    look.outline = true;
}

// Name, mesh and colour are captured by value because the arguments are often temporaries, such as
// a name put together in a loop. The template's name also serves as the paint's name, which gives
// each emote colour its own.
TemplateRef Emote(Scene& scene, const std::string& name, const std::string& mesh, const glm::vec4& color) {
    return scene.CreateTemplate(
        name, [mesh, color, name](GameObject& root) { Look(root, mesh, Paint(name, color)); });
}

// A pointer over the order bubble: the marker is placed at the bubble's height, so its picture
// sits above it and never hides the wanted food.
void BuildHint(GameObject& root) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.sizeDelta = {70.0f, 70.0f};
    // A negative pivot puts the anchor point below the picture: 1.6 times the height of 70 is 112
    // units, so the picture spans 112 to 182 units above the marker's position.
    rect.pivot = {0.5f, -1.6f};
    auto& image = root.AddComponent<Image>();
    image.color = kHintColor;
    image.sprite.iconId = IconId(UiIcon::Star);
    // The hint is only a picture and must not catch clicks meant for what lies under it.
    image.raycastTarget = false;
}

// The guided customer's arrow. Its root is put high over the figure and turned on its side, so
// the marker the player sees is a child that undoes the turn and stands upright over the head.
void BuildArrow(GameObject& root) {
    constexpr glm::vec3 kOverTheHead{0.0f, 4.0f, 0.0f};
    // The inverse of the turn given to the root; combined with it, the marker's rotation comes out
    // upright.
    const glm::quat unturn = glm::inverse(EulerDegrees(BlockHandler::kArrowRotation));
    GameObject& marker = root.scene().CreateObject("Marker", &root.transform());
    marker.transform().SetLocalRotation(unturn);
    // The offset is turned back as well, because the root's rotation is applied to it again. With
    // the root at the figure plus kArrowStart, the two starts cancel and the marker ends up at the
    // figure plus (0, 4, 0), whatever kArrowStart is. Changing the start or rotation in
    // BlockHandler therefore needs no change here.
    marker.transform().SetLocalPosition(unturn * (kOverTheHead - BlockHandler::kArrowStart));
    Look(marker, "goal-marker", Paint("arrow", kArrowColor));
}

// Movement, trigger and script sit on the root, while the visible body and bag are children with
// an Animator each. Both animators are handed to StaffEmploye, so the walk and the bag can be
// driven separately.
void BuildStaff(GameObject& root, const CityAnimations& animations, const StaffAgent& settings) {
    Scene& scene = root.scene();
    auto& staff = root.AddComponent<StaffEmploye>();
    auto& agent = root.AddComponent<NavMeshAgent>();
    agent.speed = settings.speed;
    agent.radius = settings.radius;
    root.AddComponent<Rigidbody>();
    auto& volume = root.AddComponent<SphereCollider>();
    // As a trigger the sphere reports overlaps without pushing anything. It reaches from 0.5 to
    // 1.5 above the ground.
    volume.isTrigger = true;
    volume.radius = 0.5f;
    volume.center = glm::vec3(0.0f, 1.0f, 0.0f);
    GameObject& body = Node(scene, root.transform(), "Body");
    Look(body, "staff", Paint("staff", kStaffColor));
    auto& walk = body.AddComponent<Animator>();
    walk.SetController(animations.staff);
    staff.anim = walk;
    GameObject& bag = Node(scene, root.transform(), "Bag", glm::vec3(0.0f, 1.2f, -0.35f));
    Look(bag, "bag", Paint("bag", kBagColor));
    auto& bagAnim = bag.AddComponent<Animator>();
    bagAnim.SetController(animations.staffBag);
    staff.staffVandroBagAnim = bagAnim;
}

// An object whose first child carries the praise label.
void BuildPraise(GameObject& root) {
    // The root has the same size as its label, so placing the root places the text. The label
    // starts empty and whoever shows the praise has to set its text.
    auto& rect = root.AddComponent<RectTransform>();
    rect.sizeDelta = {600.0f, 160.0f};
    Text& label = Label(root.scene(), root.transform(), "Label", "", 80.0f, {600.0f, 160.0f});
    label.color = kPraiseColor;
    label.outlineColor = UiStyle::kTextOutline;  // floats over streets and grass of any colour
}

// The figure is copied into the function, so callers may pass a temporary.
TemplateRef Figure(Scene& scene, std::string name, const CustomerFigure& figure) {
    return scene.CreateTemplate(std::move(name), [figure](GameObject& root) { figure.Build(root); });
}

void BuildCustomers(Scene& scene, const CityLayout& layout, const CityAnimations& animations,
                    CityTemplates& t) {
    for (const CustomerKind& kind : layout.customers) {
        // The food's index picks the colour, so foodColors needs an entry for each food that a
        // customer of the layout can want.
        const glm::vec4 color = layout.foodColors[static_cast<std::size_t>(FoodIndex(kind.food))];
        CustomerFigure figure{CustomerFigure::Kind::Ordinary, kind.food, kind.quantity, color,
                              animations.customer};
        // Food and quantity together make the name: two hot dogs give "CustomerHotDog2". Two
        // layout entries with the same food and quantity would share a name.
        const std::string name = "Customer" + FoodTypeName(kind.food) + std::to_string(kind.quantity);
        t.customers.push_back({kind, Figure(scene, name, figure)});
    }
    // The special customers want no particular food, so they take the first colour; foodColors
    // must not be empty even if the layout lists no ordinary customers.
    const glm::vec4 plain = layout.foodColors[0];
    t.partyOrder = Figure(scene, "PartyOrderCustomer",
                          {CustomerFigure::Kind::PartyOrder, FoodType::None, 1, plain, animations.customer});
    t.vipInvestor =
        Figure(scene, "VipInvestorCustomer",
               {CustomerFigure::Kind::VipInvestor, FoodType::None, 1, plain, animations.customer});
}

void BuildEmotes(Scene& scene, const CityLayout& layout, CityTemplates& t) {
    for (std::size_t i = 0; i < layout.happyEmoteColors.size(); ++i) {
        t.happyEmotes.push_back(
            Emote(scene, "HappyEmote" + std::to_string(i), "emote-happy", layout.happyEmoteColors[i]));
    }
    for (std::size_t i = 0; i < layout.sadEmoteColors.size(); ++i) {
        t.sadEmotes.push_back(
            Emote(scene, "SadEmote" + std::to_string(i), "emote-sad", layout.sadEmoteColors[i]));
    }
}

}  // namespace

// Walks the customers rather than the foods, so a food repeated in `foods` does not repeat a
// template. A food sold in quantities 1, 2 and 3 yields three templates; an empty `foods` yields
// none. Party-order and VIP figures are kept outside `customers` and are not returned.
std::vector<TemplateRef> CityTemplates::CustomersWanting(const std::vector<FoodType>& foods) const {
    std::vector<TemplateRef> out;
    for (const Customer& c : customers) {
        if (std::find(foods.begin(), foods.end(), c.kind.food) != foods.end()) out.push_back(c.figure);
    }
    return out;
}

CityTemplates CityTemplates::Build(Scene& scene, const CityLayout& layout, const CityAnimations& animations) {
    CityTemplates t;
    BuildCustomers(scene, layout, animations, t);
    BuildEmotes(scene, layout, t);
    t.foodBox = scene.CreateTemplate("FoodBox", BuildBox);
    t.hint = scene.CreateTemplate("HintForCustomer", BuildHint);
    t.arrow = scene.CreateTemplate("ArrowForCustomer", BuildArrow);
    // Copies the animations and only the staff part of the layout, which is all that BuildStaff
    // needs.
    t.staffEmployee = scene.CreateTemplate(
        "StaffEmployee",
        [animations, agent = layout.staffAgent](GameObject& root) { BuildStaff(root, animations, agent); });
    t.awesomeText = scene.CreateTemplate("AwesomeTexts", BuildPraise);
    return t;
}
