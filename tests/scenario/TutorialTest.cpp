#include <gtest/gtest.h>

#include "Playthrough.h"
#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/FoodItem.h"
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

}  // namespace
