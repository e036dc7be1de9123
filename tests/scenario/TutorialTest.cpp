#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Playthrough.h"
#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/FoodBin.h"
#include "delivery/FoodItem.h"
#include "engine/navigation/NavigationSystem.h"
#include "presentation/Rating.h"

namespace {

// The unserved customer the tutorial marks, if any.
Customer* TutorialCustomer(Playthrough& game) {
    for (Customer* c : game.Customers()) {
        if (c->hintObj && !c->isFoodDelivered) return c;
    }
    return nullptr;
}

int OrdinaryCustomers(Playthrough& game) {
    int count = 0;
    for (Customer* c : game.Customers()) count += (!c->hintObj && !c->isFoodDelivered) ? 1 : 0;
    return count;
}

bool Carries(Playthrough& game, FoodType food) {
    for (const Ref<FoodItem>& entry : game.ui().allCreatedFoods) {
        if (entry && entry->type == food) return true;
    }
    return false;
}

glm::vec3 PickupOf(Playthrough& game, FoodType food) {
    for (const RestaurantInfo& r : CityInfo::Restaurants(game.city.scene)) {
        if (r.food == food && r.district == "1") return r.pickup;
    }
    return game.position();
}

// Fetches the customer's food when the courier lacks it, then walks to the customer.
void Serve(Playthrough& game, const Customer& customer) {
    const FoodType food = customer._foodTypeRequired;
    const glm::vec3 spot = customer.transform().position();
    if (!Carries(game, food)) {
        ASSERT_TRUE(game.WalkTo(PickupOf(game, food)));
        game.Wait(2.2f);
        ASSERT_TRUE(Carries(game, food)) << FoodTypeName(food);
    }
    ASSERT_TRUE(game.WalkTo(spot));
    game.Wait(0.3f);
}

// Loads a fresh save and plays the five guided customers.
void PlayTutorial(Playthrough& game) {
    std::string error;
    ASSERT_TRUE(game.Load(&error)) << error;
    ASSERT_TRUE(game.WalkTo(game.Restaurant("HotDogShop1").pickup));
    game.Wait(2.2f);
    for (int served = 0; served < 5; ++served) {
        Customer* next = TutorialCustomer(game);
        for (int tries = 0; !next && tries < 10; ++tries) {
            game.Wait(0.5f);
            next = TutorialCustomer(game);
        }
        ASSERT_NE(next, nullptr) << "tutorial customer " << served + 1 << " never came";
        Serve(game, *next);
        if (::testing::Test::HasFatalFailure()) return;
        EXPECT_EQ(game.data().ShowCustomerTutorial, served + 1);
    }
}

// The goal arrows the courier carries that are shown: to a customer, to a restaurant, to the pad.
int GoalArrowsShown(Playthrough& game) {
    const PlayerHandler& p = game.player();
    return static_cast<int>(p.arrowObj->activeSelf()) +
           static_cast<int>(p.arrowObjForRestaurant->activeSelf()) +
           static_cast<int>(p.arrowForUnlockBlock->gameObject().activeSelf());
}

// Some arrow leads to a goal the courier can act on now: the customer arrow to a waiting
// customer whose food is carried, or, when the marked customer's food is not carried, the
// restaurant arrow to a pickup of that food.
void ExpectGuidedTo(Playthrough& game, const Customer& customer, const std::string& when) {
    const PlayerHandler& p = game.player();
    if (p.arrowObj->activeSelf()) {
        ASSERT_TRUE(p.TargetCustomer) << when;
        const auto* target = p.TargetCustomer->gameObject().GetComponent<Customer>();
        ASSERT_NE(target, nullptr) << when;
        EXPECT_TRUE(Carries(game, target->_foodTypeRequired)) << when;
        EXPECT_FALSE(target->isFoodDelivered) << when;
        return;
    }
    ASSERT_FALSE(Carries(game, customer._foodTypeRequired)) << when << ": no arrow, the food carried";
    ASSERT_TRUE(p.arrowObjForRestaurant->activeSelf())
        << when << ": nothing leads to the " << FoodTypeName(customer._foodTypeRequired);
    ASSERT_TRUE(p.targetRestaurant) << when;
    const glm::vec3 aimed = p.targetRestaurant->position(),
                    pickup = PickupOf(game, customer._foodTypeRequired);
    EXPECT_LT(glm::distance(glm::vec2(aimed.x, aimed.z), glm::vec2(pickup.x, pickup.z)), 0.01f) << when;
}

DistrictInfo FirstPad(Playthrough& game) {
    for (const DistrictInfo& d : CityInfo::Districts(game.city.scene)) {
        if (d.name == "1.1") return d;
    }
    return {};
}

// A fresh save plays the five guided customers, fetching each one's food; their pay buys the
// first pad, and from then on the blocks spawn on their own.
TEST(Tutorial, FiveGuidedCustomersPayForTheFirstDistrict) {
    Playthrough game;
    PlayTutorial(game);
    if (HasFatalFailure()) return;
    EXPECT_EQ(game.data().ShowCustomerTutorial, 5);
    const int cash = game.data().Cash;
    EXPECT_GT(cash, 0);

    // Until a district is bought the first district places nobody; the tutorial pays for the pad.
    game.Wait(3.0f);
    EXPECT_EQ(OrdinaryCustomers(game), 0);
    const DistrictInfo pad = FirstPad(game);
    ASSERT_TRUE(pad.padPosition);
    ASSERT_GE(cash, pad.padPrice) << "the five tutorial customers pay at least the first pad";
    EXPECT_EQ(game.data().IntroUnLockBlock, 1);
    EXPECT_TRUE(game.player().arrowForUnlockBlock->gameObject().activeSelf())
        << "saved cash points to the pad";
    game.WalkTo(*pad.padPosition, 20.0f);
    game.Wait(0.2f);
    EXPECT_EQ(game.data().UnlockCityCount, 0);
    EXPECT_FALSE(game.player().arrowForUnlockBlock->gameObject().activeSelf())
        << "bought: the pad arrow goes";
    game.Wait(5.0f);
    EXPECT_GT(OrdinaryCustomers(game), 0) << "then the blocks place customers by themselves";
}

// Cash spent in the hub before the first pad (a purchase lowers Cash) must not leave the player
// unable to earn: the first district keeps placing customers until the pad is affordable again.
TEST(Tutorial, CashSpentBeforeTheFirstPadCanBeEarnedBack) {
    Playthrough game;
    PlayTutorial(game);
    if (HasFatalFailure()) return;
    const DistrictInfo pad = FirstPad(game);
    ASSERT_GT(pad.padPrice, 0);
    game.data().Cash = pad.padPrice / 2;
    for (int visits = 0; game.data().Cash < pad.padPrice && visits < 40; ++visits) {
        Customer* next = nullptr;
        for (int tries = 0; !next && tries < 20; ++tries) {
            for (Customer* c : game.Customers()) {
                if (!c->isFoodDelivered) next = c;
            }
            if (!next) game.Wait(0.5f);
        }
        ASSERT_NE(next, nullptr) << "nobody comes to the first district with " << game.data().Cash.get()
                                 << " cash of " << pad.padPrice;
        Serve(game, *next);
        if (HasFatalFailure()) return;
    }
    EXPECT_GE(game.data().Cash, pad.padPrice) << "the player earns the first pad's price back";
    EXPECT_EQ(game.data().UnlockCityCount, -1);
}

// A player who left between the last guided customer and the pad (before the coin flight ended,
// or after the arrow showed) comes back to a first district that places nobody while the pad is
// affordable: the arrow must come back at launch, or nothing leads anywhere.
TEST(Tutorial, ASavedGameLeftBeforeThePadGetsThePadArrowAtLaunch) {
    struct Case {
        const char* name;
        int introFired;
        int cash;
        bool arrow;
    };
    const Case cases[] = {
        {"left before the flight's end", 0, 400, true},
        {"left with the arrow shown", 1, 400, true},
        {"cash below the pad", 0, 1, false},
    };
    for (const Case& c : cases) {
        Playthrough game;
        game.city.prefs->SetInt("ShowCustomerTutorial", 5);
        game.city.prefs->SetInt("IntroUnLockBlock", c.introFired);
        game.city.prefs->SetInt("Cash", c.cash);
        std::string error;
        ASSERT_TRUE(game.Load(&error)) << error;
        ASSERT_GE(400, FirstPad(game).padPrice) << "the cases' cash buys the fixture's pad";
        game.Wait(1.0f);
        EXPECT_EQ(game.player().arrowForUnlockBlock->gameObject().activeSelf(), c.arrow) << c.name;
        EXPECT_EQ(GoalArrowsShown(game), c.arrow ? 1 : 0) << c.name;
    }
}

// The rating prompt falls due while a new player is still at the guided customers (a delay of a
// few seconds here, as one of minutes did for slower players): it waits until the last of them is
// served, then comes.
TEST(Tutorial, TheRatingPromptWaitsForTheEndOfTheTutorial) {
    Playthrough game;
    bool dueMidTutorial = false, shownMidTutorial = false;
    FrameLoop::Hooks& hooks = game.city.runtime.loop().hooks();
    hooks.render = [&game, &dueMidTutorial, &shownMidTutorial, render = hooks.render] {
        if (render) render();
        const std::vector<Rating*> prompts = game.city.scene.FindObjectsOfType<Rating>();
        if (prompts.empty() || !DataHandler::Instance || game.data().ShowCustomerTutorial >= 5) return;
        Rating& prompt = *prompts.front();
        prompt.ratingDelay = 5.0f;
        dueMidTutorial |= prompt.timePassed > prompt.ratingDelay;
        shownMidTutorial |= prompt.ratingBox->activeSelf();
    };
    PlayTutorial(game);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(dueMidTutorial) << "the fixture's delay runs out before the tutorial ends";
    EXPECT_FALSE(shownMidTutorial);
    game.Wait(0.5f);
    const Rating& prompt = *game.city.scene.FindObjectsOfType<Rating>().front();
    EXPECT_TRUE(prompt.ratingBox->activeSelf()) << "it comes once the tutorial is done";
}

// Played by the guides alone: each guided customer has an arrow that leads somewhere the player
// can act now, never two arrows at once, the pad arrow only once the tutorial is over and the
// pad affordable, and the green marker over the first restaurant only until it has been used,
// also after buying the first district and after a restart.
struct CityCase {
    const char* name;
    CityFiles (*files)();
};
class GuidedTutorial : public ::testing::TestWithParam<CityCase> {};

// The first district's first restaurant, the one its green marker stands over.
glm::vec3 FirstPickup() {
    const BlockHandler& first = *GameManager::Instance->city1Obj->GetComponent<BlockHandler>();
    return first.factoryCollider.front()->position();
}

TEST_P(GuidedTutorial, EveryGuidePointsAtAGoalThePlayerCanReachNow) {
    auto game = std::make_unique<Playthrough>();
    std::string error;
    ASSERT_TRUE(game->Load(&error, GetParam().files())) << error;
    int mostArrows = 0;
    bool padArrowEarly = false, touchedBin = false;
    const std::vector<FoodBin*> bins = game->city.scene.FindObjectsOfType<FoodBin>();
    ASSERT_FALSE(bins.empty());
    game->everyFrame = [&] {
        mostArrows = std::max(mostArrows, GoalArrowsShown(*game));
        for (const FoodBin* bin : bins) touchedBin |= bin->isCourierInside();
        padArrowEarly |= game->player().arrowForUnlockBlock->gameObject().activeSelf() &&
                         game->data().ShowCustomerTutorial < 5;
    };
    const BlockHandler& first = *GameManager::Instance->city1Obj->GetComponent<BlockHandler>();
    ASSERT_TRUE(first.arrowForRestaurant);
    EXPECT_TRUE(first.arrowForRestaurant->activeSelf()) << "a new player is shown the first restaurant";
    ASSERT_TRUE(game->WalkTo(FirstPickup()));
    game->Wait(2.2f);
    EXPECT_FALSE(first.arrowForRestaurant->activeSelf()) << "used: its marker goes";
    for (int served = 0; served < 5; ++served) {
        Customer* next = TutorialCustomer(*game);
        for (int tries = 0; !next && tries < 10; ++tries) {
            game->Wait(0.5f);
            next = TutorialCustomer(*game);
        }
        ASSERT_NE(next, nullptr);
        const std::string when = "guided customer " + std::to_string(served + 1);
        if (served > 0) ExpectGuidedTo(*game, *next, when);  // the first-visit customer has none
        Serve(*game, *next);
        if (HasFatalFailure()) return;
    }
    ASSERT_EQ(game->data().ShowCustomerTutorial, 5);
    game->Wait(1.0f);
    EXPECT_EQ(mostArrows, 1) << "one goal arrow at a time";
    EXPECT_FALSE(padArrowEarly) << "the pad arrow hid a guided customer's";
    EXPECT_FALSE(touchedBin) << "the tutorial's way runs by no bin";
    const DistrictInfo pad = FirstPad(*game);
    ASSERT_GE(game->data().Cash, pad.padPrice);
    EXPECT_TRUE(game->player().arrowForUnlockBlock->gameObject().activeSelf()) << "then it leads to the pad";

    ASSERT_TRUE(game->WalkTo(*pad.padPosition, 20.0f));
    game->Wait(4.0f);
    ASSERT_EQ(game->data().UnlockCityCount, 0);
    EXPECT_FALSE(first.arrowForRestaurant->activeSelf())
        << "the first district's customers do not bring it back";
    EXPECT_EQ(mostArrows, 1);

    std::unique_ptr<Preferences> saves = std::move(game->city.prefs);
    game.reset();
    game = std::make_unique<Playthrough>(std::move(saves));
    ASSERT_TRUE(game->Load(&error, GetParam().files())) << error;
    game->Wait(1.0f);
    const BlockHandler& again = *GameManager::Instance->city1Obj->GetComponent<BlockHandler>();
    EXPECT_FALSE(again.arrowForRestaurant->activeSelf()) << "gone after a restart too";
}

// Orders thrown away mid-tutorial: the guided customer's food is not carried any more, so the
// arrow leads to a restaurant of it, and back to the customer once a load of it is carried.
TEST_P(GuidedTutorial, AGuidedCustomerWhoseFoodWasThrownAwayIsReachedByWayOfItsRestaurant) {
    Playthrough game;
    std::string error;
    ASSERT_TRUE(game.Load(&error, GetParam().files())) << error;
    ASSERT_TRUE(game.WalkTo(FirstPickup()));
    game.Wait(2.2f);
    Customer* firstVisit = TutorialCustomer(game);
    ASSERT_NE(firstVisit, nullptr);
    Serve(game, *firstVisit);
    if (HasFatalFailure()) return;
    game.Wait(0.5f);
    Customer* guided = TutorialCustomer(game);
    ASSERT_NE(guided, nullptr);

    const GameObject* bin = game.city.scene.Find("FoodBin");
    ASSERT_NE(bin, nullptr);
    ASSERT_TRUE(game.WalkTo(bin->transform().position()));
    game.Wait(FoodBin::kStandSeconds + 0.2f);
    ASSERT_EQ(game.carriedEntries(), 0) << "thrown away";
    game.Wait(0.1f);
    ExpectGuidedTo(game, *guided, "after the bin");
    EXPECT_FALSE(game.player().arrowObj->activeSelf()) << "one arrow at a time";
    if (HasFatalFailure()) return;

    ASSERT_TRUE(game.WalkTo(game.player().targetRestaurant->position()));
    game.Wait(2.2f);
    ASSERT_TRUE(Carries(game, guided->_foodTypeRequired));
    EXPECT_FALSE(game.player().arrowObjForRestaurant->activeSelf());
    ExpectGuidedTo(game, *guided, "with its food");
    const int counter = game.data().ShowCustomerTutorial;
    Serve(game, *guided);
    EXPECT_EQ(game.data().ShowCustomerTutorial, counter + 1);
}

// Walks straight the way `arrow` points, as a player following it does, until it hides or turns
// to another goal (its goal reached); around a wall in its way along the path towards `target`.
// False after `timeout`.
bool FollowArrow(Playthrough& game, const GameObject& arrow, const Ref<Transform>& aim,
                 float timeout = 40.0f) {
    const NavigationSystem* nav = game.city.scene.Service<NavigationSystem>();
    const Transform* goal = aim.get();
    if (!goal) return false;
    const glm::vec3 target = goal->position();
    glm::vec3 last = game.position();
    int stuckFrames = 0, detourFrames = 0;
    for (float t = 0.0f; t < timeout; t += Playthrough::kFrame) {
        if (!arrow.activeSelf() || aim.get() != goal) {
            game.Release();
            return true;
        }
        std::optional<glm::vec2> stick;
        if (detourFrames > 0) {
            --detourFrames;
            stick = game.pilot.Steer(nav ? nav->mesh() : nullptr, game.position(), target, 0.3f);
        }
        if (!stick) stick = CourierPilot::StickFor(arrow.transform().forward());
        game.city.runtime.pointer().SetPointer(true, {540, 1200});
        game.city.runtime.joystick().SetAxisOverride(*stick);
        game.Frames(1);
        stuckFrames = glm::distance(game.position(), last) < 0.01f ? stuckFrames + 1 : 0;
        if (stuckFrames > 10) detourFrames = 60;
        last = game.position();
    }
    game.Release();
    return false;
}

// A new player in the city walks wherever the arrows point, straight, from the first restaurant
// to the first pad: nothing carried is ever thrown away on the way, and the arrows alone lead
// through the whole tutorial.
TEST(Tutorial, APlayerWhoWalksStraightAlongTheArrowsLosesNothing) {
    Playthrough game;
    std::string error;
    ASSERT_TRUE(game.Load(&error, CityTest::FullFiles())) << error;
    bool touchedBin = false;
    const std::vector<FoodBin*> bins = game.city.scene.FindObjectsOfType<FoodBin>();
    game.everyFrame = [&] {
        for (const FoodBin* bin : bins) touchedBin |= bin->isCourierInside();
    };
    ASSERT_TRUE(game.WalkTo(FirstPickup()));
    game.Wait(2.2f);
    const PlayerHandler& p = game.player();
    for (int steps = 0; steps < 40 && game.data().ShowCustomerTutorial < 5; ++steps) {
        if (p.arrowObjForRestaurant->activeSelf()) {
            ASSERT_TRUE(FollowArrow(game, *p.arrowObjForRestaurant, p.targetRestaurant))
                << "restaurant arrow";
            game.Wait(2.2f);
        } else if (p.arrowObj->activeSelf()) {
            ASSERT_TRUE(FollowArrow(game, *p.arrowObj, p.TargetCustomer)) << "customer arrow";
            game.Wait(0.5f);
        } else {
            FAIL() << "no arrow with " << game.data().ShowCustomerTutorial.get()
                   << " guided customers served";
        }
    }
    EXPECT_EQ(game.data().ShowCustomerTutorial, 5);
    EXPECT_FALSE(touchedBin) << "walked into a bin";
    game.Wait(1.0f);
    ASSERT_TRUE(p.arrowForUnlockBlock->gameObject().activeSelf());
    const Ref<Transform> pad(GameManager::Instance->unlockCity1Obj_1->transform());
    ASSERT_TRUE(FollowArrow(game, p.arrowForUnlockBlock->gameObject(), pad));
    EXPECT_EQ(game.data().UnlockCityCount, 0) << "the pad arrow leads to a pad the player can buy";
}

INSTANTIATE_TEST_SUITE_P(Cities, GuidedTutorial,
                         ::testing::Values(CityCase{"Fixture", &CityTest::FixtureFiles},
                                           CityCase{"Full", &CityTest::FullFiles}),
                         [](const ::testing::TestParamInfo<CityCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
