// A new player who does everything a little wrong: lingers in every pickup area, walks onto pads
// they cannot pay for, opens every offer banner and says no, and quits halfway through the
// tutorial. The game must still lead them through the tutorial to the first bought district.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "autoplay/CourierPilot.h"
#include "core/DataHandler.h"
#include "delivery/Customer.h"
#include "delivery/FactoryHandler.h"
#include "delivery/FoodBin.h"
#include "delivery/FoodItem.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/ui/UiEventSystem.h"
#include "presentation/CameraFollower.h"
#include "world/CityInfo.h"
#include "world/CityTestScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLinger = 10.0f;  // seconds the careless player stands wherever they stop

// The full city on saves that outlive the scene, so the player can quit and come back.
class CarelessPlayer {
public:
    CarelessPlayer() { Start(); }

    // Tears the scene down without a goodbye, as a closed or killed app does, and starts again
    // on the same saves.
    void QuitAndResume() {
        std::unique_ptr<Preferences> saves = std::move(city_->prefs);
        city_.reset();
        Start(std::move(saves));
    }

    float played() const { return played_; }
    PlayerHandler& player() { return *PlayerHandler::Instance; }
    DataHandler& data() { return *DataHandler::Instance; }
    UIManager& ui() { return *UIManager::Instance; }
    Scene& scene() { return city_->scene; }
    glm::vec3 position() { return player().transform().position(); }

    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) Frame();
    }
    bool WalkTo(glm::vec3 goal, float timeout = 40.0f) {
        const NavigationSystem* nav = city_->scene.Service<NavigationSystem>();
        for (float t = 0.0f; t < timeout; t += kFrame) {
            goal.y = position().y;
            const auto stick = pilot_.Steer(nav ? nav->mesh() : nullptr, position(), goal, 0.3f);
            if (!stick) {
                Release();
                return true;
            }
            city_->runtime.pointer().SetPointer(true, {540, 1200});
            city_->runtime.joystick().SetAxisOverride(*stick);
            Frame();
        }
        Release();
        return false;
    }
    bool Press(const char* button) {
        UiEventSystem* events = city_->scene.Service<UiEventSystem>();
        const bool pressed = events && events->ClickByName(button);
        Frame();
        return pressed;
    }

    DistrictInfo District(const std::string& name) {
        for (const DistrictInfo& d : CityInfo::Districts(scene())) {
            if (d.name == name) return d;
        }
        return {};
    }
    // A speed-up bicycle standing out at one of the district's restaurants.
    GameObject* ShownBicycle(const std::string& district) {
        for (const RestaurantInfo& r : CityInfo::Restaurants(scene())) {
            if (r.district != district) continue;
            for (FactoryHandler* f : scene().FindObjectsOfType<FactoryHandler>()) {
                if (f->gameObject().name == r.name && f->speedUpBicycle &&
                    f->speedUpBicycle->activeInHierarchy())
                    return f->speedUpBicycle.get();
            }
        }
        return nullptr;
    }
    glm::vec3 PickupOf(FoodType food) {
        for (const RestaurantInfo& r : CityInfo::Restaurants(scene())) {
            if (r.food == food && (r.district == "1" || r.district == "1.1")) return r.pickup;
        }
        return position();
    }
    Customer* TutorialCustomer() {
        for (Customer* c : scene().FindObjectsOfType<Customer>()) {
            if (c->hintObj && !c->isFoodDelivered) return c;
        }
        return nullptr;
    }
    // The oldest carried entry of `food` holds enough for `customer`: the one a delivery uses.
    bool CanServe(const Customer& customer) {
        for (const Ref<FoodItem>& entry : ui().allCreatedFoods) {
            if (entry && entry->type == customer._foodTypeRequired)
                return entry->foodCount >= customer.foodQuantity;
        }
        return false;
    }
    Customer* Special(bool (*is)(const Customer&)) {
        for (Customer* c : scene().FindObjectsOfType<Customer>()) {
            if (is(*c) && !c->isFoodDelivered) return c;
        }
        return nullptr;
    }
    int carried() const { return static_cast<int>(UIManager::Instance->allCreatedFoods.size()); }
    bool focusing() const { return CameraFollower::Inst && CameraFollower::Inst->isDummyFocus; }

private:
    void Start(std::unique_ptr<Preferences> saves = nullptr) {
        city_ = std::make_unique<CityTest::CityScene>();
        if (saves) {
            city_->prefs = std::move(saves);
            city_->scene.Provide<Preferences>(city_->prefs.get());
        }
        const CityLoadResult loaded = city_->Load(CityTest::FullFiles());
        ASSERT_TRUE(loaded.ok) << loaded.error;
        Frame();
    }
    void Frame() {
        city_->runtime.loop().RunFrame(kFrame);
        played_ += kFrame;
    }
    void Release() {
        city_->runtime.joystick().ClearAxisOverride();
        city_->runtime.pointer().SetPointer(false, {540, 1200});
        Frame();
    }

    std::unique_ptr<CityTest::CityScene> city_;
    CourierPilot pilot_;
    float played_ = 0.0f;
};

// One careless step of the tutorial: serve the marked customer if possible, else empty the
// hands at the bin when they are full of the wrong food, else linger at the right restaurant.
void TutorialStep(CarelessPlayer& game) {
    Customer* next = game.TutorialCustomer();
    if (next && game.CanServe(*next)) {
        game.WalkTo(next->transform().position());
        game.Wait(0.5f);
        return;
    }
    if (game.carried() >= 3) {
        GameObject* bin = game.scene().Find("FoodBin");
        ASSERT_NE(bin, nullptr) << "a full-handed courier needs somewhere to drop the food";
        game.WalkTo(bin->transform().position());
        game.Wait(FoodBin::kStandSeconds + 0.2f);
        EXPECT_EQ(game.carried(), 0) << "the bin takes every carried order";
        return;
    }
    const FoodType food = next ? next->_foodTypeRequired : FoodType::HotDog;
    game.WalkTo(game.PickupOf(food));
    game.Wait(kLinger);
}

TEST(CarelessPlayer, FinishesTheTutorialBuysTheFirstDistrictAndLeavesEveryBanner) {
    CarelessPlayer game;
    const DistrictInfo first = game.District("1.1"), second = game.District("2");
    ASSERT_TRUE(first.padPosition && second.padPosition);

    // Onto both nearby pads with no money: refused, nothing bought, nothing stuck.
    game.WalkTo(*second.padPosition);
    game.Wait(1.0f);
    game.WalkTo(*first.padPosition);
    game.Wait(1.0f);
    EXPECT_EQ(game.data().UnlockCityCount, -1);

    bool quit = false;
    while (game.data().ShowCustomerTutorial < 5 && game.played() < 240.0f) {
        TutorialStep(game);
        if (HasFatalFailure()) return;
        if (!quit && game.data().ShowCustomerTutorial == 2) {
            const int cash = game.data().Cash;
            game.QuitAndResume();
            quit = true;
            EXPECT_EQ(game.data().Cash, cash) << "earned cash survives the quit";
        }
    }
    ASSERT_TRUE(quit);
    ASSERT_EQ(game.data().ShowCustomerTutorial, 5) << "tutorial unfinished after " << game.played() << " s";

    game.WalkTo(game.position() + glm::vec3(0, 0, 2));  // step off whatever the last customer stood on
    game.WalkTo(*first.padPosition);
    game.Wait(1.0f);
    EXPECT_EQ(game.data().UnlockCityCount, 0) << "the tutorial's pay buys the first district";

    // Off to the restaurant the new district's arrow shows, then by a speed-up bicycle of the
    // district: let its banner open, and say no.
    ASSERT_TRUE(game.player().targetRestaurant);
    game.WalkTo(game.player().targetRestaurant->position());
    game.Wait(kLinger);
    GameObject* bicycle = game.ShownBicycle("1.1");
    ASSERT_NE(bicycle, nullptr) << "the new district has a bicycle out";
    game.WalkTo(bicycle->transform().position());
    game.Wait(2.0f);
    ASSERT_TRUE(game.ui().speedUpAdPanel->activeSelf()) << "standing by the bicycle opens its banner";
    EXPECT_TRUE(game.focusing());
    EXPECT_TRUE(game.Press("SpeedUpCycleBannerClose"));
    game.Wait(0.5f);
    EXPECT_FALSE(game.ui().speedUpAdPanel->activeSelf());
    EXPECT_FALSE(game.focusing()) << "the camera is back on the courier";

    // Then the new district's party order and VIP investor come by; the careless player fetches
    // food when it has none, stands by each until its banner opens, and says no to both.
    struct Offer {
        const char* close;
        Ref<GameObject> UIManager::*banner;
        bool (*is)(const Customer&);
        bool declined = false;
    };
    Offer offers[] = {
        {"PartyOrderBannerClose", &UIManager::partyOrderAdPanel,
         [](const Customer& c) { return c.isPartyOrderCustomer; }},
        {"VipBannerClose", &UIManager::vipAdPanel, [](const Customer& c) { return c.isVipCustomer; }},
    };
    const auto undeclined = [&offers] {
        for (const Offer& o : offers) {
            if (!o.declined) return true;
        }
        return false;
    };
    while (undeclined() && game.played() < 295.0f) {
        bool stood = false;
        for (Offer& offer : offers) {
            Customer* special = offer.declined ? nullptr : game.Special(offer.is);
            if (!special) continue;
            if (game.carried() == 0) {
                game.WalkTo(game.PickupOf(FoodType::Coffee));
                game.Wait(kLinger);
            }
            game.WalkTo(special->transform().position());
            game.Wait(2.0f);
            stood = true;
            ASSERT_TRUE((game.ui().*offer.banner)->activeSelf())
                << offer.close << ": standing by opens the banner";
            EXPECT_TRUE(game.focusing());
            EXPECT_TRUE(game.Press(offer.close));
            game.Wait(0.5f);
            EXPECT_FALSE((game.ui().*offer.banner)->activeSelf()) << offer.close;
            EXPECT_FALSE(game.focusing()) << offer.close << ": the camera is back on the courier";
            offer.declined = true;
            game.WalkTo(game.PickupOf(FoodType::Coffee));  // and walks off
        }
        if (!stood) game.Wait(1.0f);
    }
    for (const Offer& o : offers) EXPECT_TRUE(o.declined) << o.close << ": that offer never came";
    EXPECT_LT(game.played(), 300.0f) << "all within five minutes of play";
}

}  // namespace
