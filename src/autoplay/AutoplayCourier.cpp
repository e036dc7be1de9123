#include "autoplay/AutoplayCourier.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <utility>

#include "autoplay/AdChoices.h"
#include "autoplay/GoalChooser.h"
#include "autoplay/PanelAnswers.h"
#include "autoplay/PurchaseOffers.h"
#include "delivery/PlayerHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/input/PointerInput.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/ui/UiEventSystem.h"
#include "world/CityInfo.h"

namespace {

constexpr const char* kAllAds = "ads";  // held after an ad that had to be closed

// Where the courier's finger rests on the screen, as the scripts' does: clear of the counters.
constexpr glm::vec2 kFinger{540.0f, 1200.0f};
constexpr float kTouchRadius = 0.3f;  // close enough to touch a customer, a bin, a pad
constexpr float kServedNear = 1.0f;   // a customer this close to the goal's place is the goal's

float Distance(glm::vec3 a, glm::vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

bool Near(const std::vector<glm::vec3>& places, glm::vec3 where) {
    return std::any_of(places.begin(), places.end(),
                       [where](glm::vec3 at) { return Distance(at, where) <= kServedNear; });
}

bool Press(Scene& scene, const std::string& button) {
    UiEventSystem* events = scene.Service<UiEventSystem>();
    return events && events->ClickByName(button);
}

}  // namespace

// It looks and decides a few times a second, as a person would, and steers every frame.
void AutoplayCourier::Update() {
    if (handedOver_ || PlayerTookOver()) return;
    now_ = scene().preciseTime();
    if (now_ < nextThought_) {
        if (steering_ && goal_.kind != GoalKind::None) SteerToGoal();
        return;
    }
    nextThought_ = now_ + kThinkEvery;
    if (now_ >= nextPurchaseLook_) CitySnapshots::ReadPlaces(scene(), seen_);
    CitySnapshots::ReadLive(scene(), seen_);
    seen_.adReady = seen_.adReady && !Dropped(kAllAds);
    CountIncome(seen_.cash);
    if (WaitOutAdvert(now_) || AnswerPanels(now_) || RunPresses(now_)) return;
    if (now_ >= nextPurchaseLook_) {
        nextPurchaseLook_ = now_ + kPurchaseEvery;
        ConsiderPurchase(now_);
        if (Pressing()) return;
    }
    FollowGoal(seen_, now_);
}

// Another press shows as the pointer held elsewhere; the keys' or a gamepad's feed as a stick
// the autoplay did not set (the feed may hold the pointer just where the autoplay's finger is).
bool AutoplayCourier::PlayerTookOver() {
    PointerInput* pointer = scene().Service<PointerInput>();
    FloatingJoystick* joystick = scene().Service<FloatingJoystick>();
    const bool otherPress = pointer && pointer->held() && pointer->position() != kFinger;
    const bool otherFeed = joystick && joystick->hasAxisOverride() &&
                           (!steering_ || glm::distance(joystick->axis(), stick_) > kSameStick);
    if (!otherPress && !otherFeed) return false;
    handedOver_ = true;
    if (steering_ && pointer) {
        // The player's own stick feed replaces the autoplay's at once. Their press came while the
        // autoplay's finger was down, so it arrived as a move: it starts afresh, for the stick to
        // centre under it.
        if (joystick && !otherFeed) joystick->ClearAxisOverride();
        const glm::vec2 at = pointer->position();
        pointer->SetPointer(false, at);
        pointer->SetPointer(true, at);
    }
    steering_ = false;
    presses_.clear();
    nextPress_ = 0;
    Log::Info("Autoplay: the player takes over");
    return true;
}

// An ad ends by itself; one that does not is closed after the time a goal gets.
bool AutoplayCourier::WaitOutAdvert(double now) {
    if (!AdChoices::AdvertShowing(scene())) {
        if (advertSince_) {
            // The ad's time was no fault of the goal's.
            goalStarted_ += now - *advertSince_;
            if (arrivedAt_ >= 0.0) arrivedAt_ += now - *advertSince_;
            advertSince_.reset();
        }
        return false;
    }
    Release();
    if (!advertSince_) advertSince_ = now;
    if (now - *advertSince_ >= kGoalTimeout && Press(scene(), AdChoices::kCloseAdvert)) {
        Log::Info("Autoplay: closed an ad still on screen after 30 s");
        Hold(kAllAds, now);
    }
    return true;
}

// A screen still there a moment after its press is pressed again (the press may have come too
// soon for it); one that cannot be answered in 30 s is left alone for as long, and play goes on.
bool AutoplayCourier::AnswerPanels(double now) {
    AdWishes wishes = AdChoices::WishesFor(seen_);
    wishes.party = wishes.party && !Dropped("ad PartyOrderShowAds");
    wishes.vip = wishes.vip && !Dropped("ad VipShowAds");
    wishes.speedUp = wishes.speedUp && !Dropped("ad SpeedUpCycleShowAds");
    const std::optional<std::string> button = PanelAnswers::ButtonFor(scene(), Pressing(), wishes);
    if (!button || Dropped("answer " + *button)) {
        panelButton_.reset();
        return false;
    }
    Release();
    if (panelButton_ != button) {
        panelButton_ = button;
        panelSeenAt_ = now;
        panelPressAt_ = now + kSettleSeconds;
    }
    if (now - panelSeenAt_ >= kGoalTimeout) {
        Drop("answer " + *button, "the screen stays", now);
        return false;
    }
    if (now < panelPressAt_) return true;
    panelPressAt_ = now + kSettleSeconds;
    if (Press(scene(), *button)) Log::Info("Autoplay: pressed " + *button);
    // A watch button is pressed once: a banner still open a moment later is closed.
    Hold("ad " + *button, now);
    return true;
}

// A press that finds no button is tried again a moment later (a screen may still be opening);
// a row's button not found sends the courier back to its tab, which may not have taken its
// press. A sequence that ran but left the item on sale did not buy it. Either way it is dropped.
bool AutoplayCourier::RunPresses(double now) {
    if (!Pressing()) {
        CheckPurchaseWent(now);
        return false;
    }
    if (now < pressAt_) return true;
    pressAt_ = now + kSettleSeconds;
    if (Press(scene(), presses_[nextPress_])) {
        ++nextPress_;
        checkBought_ = hubPresses_ && !Pressing();
        return true;
    }
    if (++pressTries_ < kPressTries) {
        if (hubPresses_ && nextPress_ == kRowPress) --nextPress_;
        return true;
    }
    const std::string button = presses_[nextPress_];
    presses_.clear();
    nextPress_ = 0;
    Drop("buy " + pressesFor_, "no button " + button + " to press", now);
    return true;
}

void AutoplayCourier::CheckPurchaseWent(double now) {
    if (!checkBought_) return;
    checkBought_ = false;
    for (const PurchaseOffer& o : PurchaseOffers::Read(scene(), 0.0)) {
        if (o.what == pressesFor_) {
            Drop("buy " + pressesFor_, "still on sale after its presses", now);
            return;
        }
    }
}

void AutoplayCourier::ConsiderPurchase(double now) {
    if (goal_.kind == GoalKind::Pad) return;
    std::vector<PurchaseOffer> offers = PurchaseOffers::Read(scene(), IncomePerMinute(now));
    std::erase_if(offers, [this](const PurchaseOffer& o) { return Dropped("buy " + o.what); });
    const std::optional<PurchaseOffer> buy = PurchasePolicy::Choose(offers, seen_.cash, seen_.tip);
    if (!buy) {
        ConsiderAd(offers, now);
        return;
    }
    Log::Info("Autoplay: buying " + buy->what + " for " + std::to_string(buy->price) +
              (buy->purse == Purse::Cash ? " cash" : " tips"));
    if (buy->pad) {
        for (const DistrictInfo& d : CityInfo::Districts(scene())) {
            if ("district " + d.name == buy->what) padName_ = d.padName;
        }
        StartGoal({GoalKind::Pad, *buy->pad, FoodType::None, "buy " + buy->what}, seen_, now);
        return;
    }
    if (!buy->hubRow) return;
    StartPresses({HubRow::kOpen, buy->hubRow->tab, buy->hubRow->button, HubRow::kClose}, buy->what, true,
                 now);
}

void AutoplayCourier::ConsiderAd(const std::vector<PurchaseOffer>& offers, double now) {
    const std::optional<AdOffer> ad = AdChoices::OfferToTake(seen_, offers);
    if (!ad || Dropped("ad " + ad->what)) return;
    Log::Info("Autoplay: watching an ad for " + ad->what);
    Hold("ad " + ad->what, now);
    StartPresses(ad->presses, ad->what, false, now);
}

void AutoplayCourier::StartPresses(std::vector<std::string> presses, const std::string& what, bool hub,
                                   double now) {
    Release();
    presses_ = std::move(presses);
    nextPress_ = 0;
    pressTries_ = 0;
    pressesFor_ = what;
    hubPresses_ = hub;
    pressAt_ = now;
}

void AutoplayCourier::FollowGoal(const CitySnapshot& seen, double now) {
    if (goal_.kind != GoalKind::None && GoalDone(seen)) {
        // An offer met is not walked to again at once, whatever its banner was answered.
        if (goal_.kind == GoalKind::Offer) Hold(goal_.key, now);
        goal_ = {};
    }
    if (goal_.kind == GoalKind::None) {
        StartGoal(GoalChooser::Choose(seen, [this](const std::string& key) { return Dropped(key); }), seen,
                  now);
        if (goal_.kind == GoalKind::None) {
            Release();
            return;
        }
    }
    if (now - goalStarted_ >= kGoalTimeout) {
        Drop(goal_.key, "not done in 30 s of game time", now);
        return;
    }
    const bool near = Distance(seen.courier, goal_.where) <= kTouchRadius + 0.1f;
    if (near && arrivedAt_ < 0.0) arrivedAt_ = now;
    if (goal_.kind == GoalKind::Serve && arrivedAt_ >= 0.0 && now - arrivedAt_ >= kServeGrace) {
        Drop(goal_.key, "the customer took nothing", now);
        return;
    }
    if (goal_.kind == GoalKind::Offer && arrivedAt_ >= 0.0 && now - arrivedAt_ >= kServeGrace) {
        Drop(goal_.key, "no banner opened", now);
        return;
    }
    SteerToGoal();
}

void AutoplayCourier::SteerToGoal() {
    const PlayerHandler* courier = PlayerHandler::Instance.get();
    if (!courier) return;
    const float radius = goal_.kind == GoalKind::Fetch ? CourierPilot::kArriveRadius : kTouchRadius;
    Steer(courier->transform().position(), goal_.where, radius);
}

void AutoplayCourier::StartGoal(DeliveryGoal goal, const CitySnapshot& seen, double now) {
    goal_ = std::move(goal);
    goalStarted_ = now;
    arrivedAt_ = -1.0;
    carriedAtStart_ = seen.carried.size();
    portionsAtStart_ = CitySnapshots::CarriedPortions(seen);
}

bool AutoplayCourier::GoalDone(const CitySnapshot& seen) const {
    switch (goal_.kind) {
        case GoalKind::Serve:
            for (const WaitingCustomer& c : seen.customers) {
                if (c.servable && c.food == goal_.food && Distance(c.position, goal_.where) <= kServedNear)
                    return false;
            }
            return true;
        case GoalKind::Fetch:
            return seen.carried.size() > carriedAtStart_ ||
                   CitySnapshots::CarriedPortions(seen) > portionsAtStart_ || seen.carried.size() >= 3;
        case GoalKind::Bin:
            return seen.carried.empty();
        case GoalKind::Pad:
            return padName_.empty() || !scene().Find(padName_);
        case GoalKind::Offer:
            // Its banner open, it has gone, or the ad it was for went to another offer.
            return AdChoices::BannerOpen() || !seen.adReady ||
                   (!Near(seen.vips, goal_.where) && !Near(seen.speedUps, goal_.where));
        case GoalKind::None:
            break;
    }
    return true;
}

void AutoplayCourier::Drop(const std::string& key, const std::string& why, double now) {
    Log::Info("Autoplay: dropped '" + key + "': " + why);
    droppedUntil_[key] = now + kGoalTimeout;
    if (key == goal_.key) goal_ = {};
    Release();
}

bool AutoplayCourier::Dropped(const std::string& key) const {
    const auto it = droppedUntil_.find(key);
    return it != droppedUntil_.end() && now_ < it->second;
}

void AutoplayCourier::Steer(glm::vec3 from, glm::vec3 goal, float radius) {
    PointerInput* pointer = scene().Service<PointerInput>();
    FloatingJoystick* joystick = scene().Service<FloatingJoystick>();
    if (!pointer || !joystick) return;
    const NavigationSystem* nav = scene().Service<NavigationSystem>();
    goal.y = from.y;
    const std::optional<glm::vec2> stick = pilot_.Steer(nav ? nav->mesh() : nullptr, from, goal, radius);
    if (!stick) {
        // There: stand still, as a person lets go of the stick to wait for a bar or a bin.
        Release();
        return;
    }
    // The finger goes down once and stays: a press of the player's elsewhere is then still seen.
    if (!steering_) pointer->SetPointer(true, kFinger);
    steering_ = true;
    stick_ = *stick;
    joystick->SetAxisOverride(*stick);
}

void AutoplayCourier::Release() {
    if (!steering_) return;
    steering_ = false;
    if (auto* joystick = scene().Service<FloatingJoystick>()) joystick->ClearAxisOverride();
    if (auto* pointer = scene().Service<PointerInput>()) pointer->SetPointer(false, kFinger);
}

void AutoplayCourier::CountIncome(int cash) {
    if (lastCash_ >= 0 && cash > lastCash_) earned_ += cash - lastCash_;
    lastCash_ = cash;
}

double AutoplayCourier::IncomePerMinute(double now) const {
    return earned_ / std::max(now / 60.0, 1.0);
}
