/*
 * Fills a customer template's root and gives the Customer component its references to the parts.
 * Build sets the tag, layer, trigger and order data, then AddBody adds the figure with its effects
 * and AddBubbles the canvas above it; both store what they create in the same Customer. The kind
 * decides the tag, the bubble's picture and layout, the banner, the party order's extra sparkle
 * node and the investor's reward label. Parts that belong to a later moment, such as the cash
 * burst and the refusal bubble, are built here but start inactive.
 */
#include "world/CustomerFigure.h"

#include <string>

#include "core/TagHandler.h"
#include "delivery/Customer.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/UiStyle.h"
#include "world/Layers.h"
#include "world/SceneParts.h"

namespace {

using namespace SceneParts;

constexpr glm::vec4 kSkin{0.85f, 0.7f, 0.55f, 1.0f};
constexpr glm::vec4 kBubble{1.0f, 1.0f, 1.0f, 0.95f};
constexpr glm::vec4 kMismatch{0.9f, 0.2f, 0.2f, 1.0f};
constexpr glm::vec4 kCash{0.3f, 0.85f, 0.35f, 1.0f};
constexpr glm::vec4 kSpecial{1.0f, 0.8f, 0.1f, 1.0f};
// Tied to the tenfold scale the placed party order's effect node receives: 10 × 0.15 gives the
// 1.5. If one number changes, the other has to follow.
constexpr float kPartySparkleScale = 0.15f;

// The picture in a bubble: the wanted food, or the special customer's own.
UiIcon BubbleIcon(const CustomerFigure& f) {
    // There is no default label, so a compiler that checks switches over enums can point out a
    // Kind added later. An ordinary customer leaves the switch and gets its food's picture.
    switch (f.kind) {
        case CustomerFigure::Kind::PartyOrder:
            return UiIcon::Party;
        case CustomerFigure::Kind::VipInvestor:
            return UiIcon::Investor;
        case CustomerFigure::Kind::Ordinary:
            break;
    }
    return FoodIcon(f.food);
}

// Any kind without a tag of its own ends up with the plain customer tag. The view is turned into a
// string by Build.
std::string_view TagOf(CustomerFigure::Kind kind) {
    switch (kind) {
        case CustomerFigure::Kind::PartyOrder:
            return TagHandler::partyOrder;
        case CustomerFigure::Kind::VipInvestor:
            return TagHandler::VipInvestor;
        case CustomerFigure::Kind::Ordinary:
            break;
    }
    return TagHandler::Customer;
}

// Customer must already be on the root, because each part is stored in it as soon as it is made.
// "Emote" and "FoodContainer" are bare points without a mesh, kept as transforms for things placed
// there later.
void AddBody(const CustomerFigure& f, GameObject& root, Customer& c) {
    Scene& scene = root.scene();
    GameObject& body = Node(scene, root.transform(), "Body");
    c.mrCustomer = Look(body, "customer", Paint("customer-skin", kSkin));
    auto& animator = body.AddComponent<Animator>();
    animator.SetController(f.animator);
    c.anim = animator;
    // Lifted by 0.02 so that the flat circle does not share a plane with the ground at the
    // figure's feet and flicker.
    GameObject& circle = Node(scene, root.transform(), "Circle", glm::vec3(0.0f, 0.02f, 0.0f));
    Look(circle, "circle", Paint("customer-circle", f.foodColor));
    c.circleVfx = circle;
    GameObject& sparkle = Node(scene, root.transform(), "Particles", glm::vec3(0.0f, 1.0f, 0.0f));
    // A placed party order's effect node is scaled up tenfold to ring its wider reach; its
    // sparkles sit in a child that takes most of that back, so they ring the figure at 1.5 times
    // an ordinary customer's size instead of standing metres tall on the street.
    GameObject& look = f.kind == CustomerFigure::Kind::PartyOrder
                           ? Node(scene, sparkle.transform(), "Sparkles", glm::vec3(0.0f))
                           : sparkle;
    // For the other kinds `look` is the sparkle node itself, so comparing addresses keeps their
    // scale untouched.
    if (&look != &sparkle) look.transform().SetLocalScale(glm::vec3(kPartySparkleScale));
    Look(look, "sparkles", Paint("customer-sparkles", f.foodColor));
    // Customer gets the outer node even for a party order, so scaling or switching it carries the
    // "Sparkles" child along.
    c.particleUiObj = sparkle;
    GameObject& cash = Node(scene, root.transform(), "CashParticle", glm::vec3(0.0f, 2.0f, 0.0f));
    Look(cash, "cash-burst", Paint("cash-burst", kCash));
    cash.SetActive(false);
    c.cashParticle = cash;
    c.emoteTransform = Node(scene, root.transform(), "Emote", glm::vec3(0.0f, 3.2f, 0.0f)).transform();
    c.foodContainer = Node(scene, root.transform(), "FoodContainer", glm::vec3(0.0f, 1.2f, 0.5f)).transform();
    GameObject& banner = Node(scene, root.transform(), "VideoBanner", glm::vec3(0.0f, 4.2f, 0.0f));
    Look(banner, "ad-banner", Paint("ad-banner", kSpecial));
    // The banner exists and is referenced for ordinary customers too, just switched off, so
    // videoBanner is set whatever the kind.
    banner.SetActive(f.kind != CustomerFigure::Kind::Ordinary);
    c.videoBanner = banner;
}

// "Requirement" and "Mismatch" share one size and position on the canvas, so showing one in place
// of the other does not make the bubble jump. Move or resize them together.
void AddBubbles(const CustomerFigure& f, GameObject& root, Customer& c) {
    Scene& scene = root.scene();
    Transform& canvas =
        WorldCanvas(scene, root.transform(), "Canvas", glm::vec3(0.0f, 2.6f, 0.0f), {320.0f, 220.0f})
            .transform();
    Image& bubble = Picture(scene, canvas, "Requirement", kBubble, {140.0f, 110.0f}, {0.0f, 40.0f});
    bubble.sprite.iconId = IconId(UiIcon::Panel);
    // Every picture draws in its own colours; the special customers' fills the bubble.
    const bool ordinary = f.kind == CustomerFigure::Kind::Ordinary;
    // An ordinary order shifts a 70-unit picture 25 to the left to make room for the count at 35
    // to the right. A special customer has no count, so its picture is 90 units and centred.
    Image& food = Picture(scene, bubble.transform(), "Food", glm::vec4(1.0f),
                          ordinary ? glm::vec2(70.0f) : glm::vec2(90.0f), {ordinary ? -25.0f : 0.0f, 0.0f});
    food.sprite.iconId = IconId(BubbleIcon(f));
    if (ordinary) {
        // The count is written once from the figure's quantity, and no reference to the label goes
        // to Customer. A template therefore shows the number it was built with.
        Label(scene, bubble.transform(), "Quantity", std::to_string(f.quantity), 44.0f, {60.0f, 60.0f},
              {35.0f, 0.0f})
            .color = UiStyle::kTextDark;  // dark on the light bubble
    }
    c.requirementUiObj = bubble.gameObject();
    // A refusal keeps showing what is wanted, crossed out, on a bubble edged in red.
    Image& mismatch = Picture(scene, canvas, "Mismatch", kMismatch, {140.0f, 110.0f}, {0.0f, 40.0f});
    mismatch.sprite.iconId = IconId(UiIcon::Panel);
    // Creation order is drawing order here: the light panel covers the red one, then comes the
    // wanted picture, then the cross. The panel is 128 by 98 on 140 by 110, which leaves a red
    // edge of 6 units on each side.
    Picture(scene, mismatch.transform(), "Inside", kBubble, {128.0f, 98.0f}, {0.0f, 0.0f}).sprite.iconId =
        IconId(UiIcon::Panel);
    Picture(scene, mismatch.transform(), "Wanted", glm::vec4(1.0f), {70.0f, 70.0f}, {0.0f, 0.0f})
        .sprite.iconId = IconId(BubbleIcon(f));
    Picture(scene, mismatch.transform(), "Refused", glm::vec4(1.0f), {96.0f, 96.0f}, {0.0f, 0.0f})
        .sprite.iconId = IconId(UiIcon::Refused);
    mismatch.gameObject().SetActive(false);
    c.foodMIsmatchUiObj = mismatch.gameObject();
    // Set to fill as a circle, so the remaining time can be shown as a shrinking or growing slice.
    // Customer keeps the object rather than the Image.
    Image& timer = Picture(scene, canvas, "Timer", kBubble, {60.0f, 60.0f}, {100.0f, 40.0f});
    timer.fillMethod = FillMethod::Radial360;
    timer.sprite.iconId = IconId(UiIcon::Circle);
    c.timerUi = timer.gameObject();
    Text& cash = Label(scene, canvas, "CashText", "", 60.0f, {240.0f, 76.0f}, {0.0f, 120.0f});
    cash.color = kCash;
    cash.outlineColor = UiStyle::kTextOutline;  // green on the green grass reads only outlined
    cash.gameObject().SetActive(false);
    c.cashText = cash;
    // Outlined and large enough to read on the small phone screens, where the world canvas
    // shrinks with the window.
    Text& caption = Label(scene, canvas, "Caption", "", 52.0f, {320.0f, 64.0f}, {0.0f, -44.0f});
    caption.color = kSpecial;
    caption.outlineColor = UiStyle::kTextOutline;
    c.foodRequiredText = caption;
    // The label is made for the investor alone; for other kinds rewardValueText is not set here,
    // so code that uses it must allow for that.
    if (f.kind == CustomerFigure::Kind::VipInvestor) {
        c.rewardValueText = Label(scene, canvas, "RewardValue", "", 40.0f, {200.0f, 50.0f}, {0.0f, -90.0f});
    }
}

}  // namespace

// Expects a fresh root, since components and children are added without looking for existing ones.
// Customer has to be added before the two helpers run, as they write into it.
void CustomerFigure::Build(GameObject& root) const {
    root.tag = std::string(TagOf(kind));
    root.layer = Layers::Triggers;
    auto& volume = root.AddComponent<SphereCollider>();
    // A trigger notices the courier without blocking its way. With radius 1 and its centre 1 up,
    // the sphere reaches from the ground to a height of 2.
    volume.isTrigger = true;
    volume.radius = 1.0f;
    volume.center = glm::vec3(0.0f, 1.0f, 0.0f);
    auto& c = root.AddComponent<Customer>();
    c._foodTypeRequired = food;
    c.foodQuantity = quantity;
    c.isVipCustomer = kind == Kind::VipInvestor;
    AddBody(*this, root, c);
    AddBubbles(*this, root, c);
}
