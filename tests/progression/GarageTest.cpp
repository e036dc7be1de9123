// The vehicle rows of the hub: unlocking makes a vehicle current and retires every lower row,
// capacity levels raise the current vehicle, and the refusals differ by slot as the game wants.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/UiIcon.h"
#include "engine/ui/Image.h"
#include "progression/HubFixture.h"

namespace {

using Label = Ref<Text> GarageScreen::*;

// One garage row as data, so a single test body can run over the six vehicles. The label members
// are pointers into GarageScreen and are read through label(), which applies them to the live
// ui().garage; the currency member is applied to data() in the same way.
struct SlotCase {
    int slot;
    const char* button;
    Label levelText, capacityText, priceText, unlockText;
    // Slots 1 to 3 pay with Cash and slots 4 to 6 with Tip, for the unlock and for the capacity
    // levels alike.
    PrefInt DataHandler::*currency;
    // The exact toast when the unlock price is not met. It can't be derived from the currency:
    // slots 5 and 6 pay with Tip, yet their text speaks of cash.
    const char* unlockRefused;
    // True for the slots whose press plays no sound once a higher vehicle has retired the row; the
    // other slots still play "button".
    bool quietWhenSuperseded;
};

// Ordered by slot, so slot n stands at index n - 1. Tests pick the scooter as kSlots[2] and the
// van as kSlots[5], so a reordering would point them at another vehicle. Member names don't settle
// which row is meant: slot 2 has the MotorCycle button but the bicycle labels, and slot 4 has the
// bike ones.
const SlotCase kSlots[] = {
    {1, "SkateBoardUpgradeButton", &GarageScreen::skateBoardLevelText, &GarageScreen::skateBoardCapacityText,
     &GarageScreen::skateBoardPriseText, &GarageScreen::skateBoardUnlockText, &DataHandler::Cash,
     "Not enough cash!", true},
    {2, "MotorCycleUpgradeButton", &GarageScreen::bicycleLevelText, &GarageScreen::bicycleCapacityText,
     &GarageScreen::bicyclePriseText, &GarageScreen::bicycleUnlockText, &DataHandler::Cash,
     "Not enough cash!", false},
    {3, "ScooterUpgradeButton", &GarageScreen::scooterLevelText, &GarageScreen::scooterCapacityText,
     &GarageScreen::scooterPriseText, &GarageScreen::scooterUnlockText, &DataHandler::Cash,
     "Not enough cash!", false},
    {4, "BikeUpgradeButton", &GarageScreen::bikeLevelText, &GarageScreen::bikeCapacityText,
     &GarageScreen::bikePriseText, &GarageScreen::bikeUnlockText, &DataHandler::Tip, "Not enough Tip!", true},
    {5, "CarUpgradeButton", &GarageScreen::carLevelText, &GarageScreen::carCapacityText,
     &GarageScreen::carPriseText, &GarageScreen::carUnlockText, &DataHandler::Tip, "Not enough cash!", false},
    {6, "VanUpgradeButton", &GarageScreen::vanLevelText, &GarageScreen::vanCapacityText,
     &GarageScreen::vanPriseText, &GarageScreen::vanUnlockText, &DataHandler::Tip, "Not enough cash!", false},
};

// Starts each test with the hub open on the vehicle tab. A test that moves to the player tab and
// needs the vehicle rows again has to click its way back.
struct Garage : HubFixture {
    void SetUp() override {
        // The city must be loaded first, since Open() clicks buttons that live in its scene.
        HubFixture::SetUp();
        Open("VehicleContainsButton");
    }
    // Slots count from 1 and vehicleClass from 0, so slot 3 reads element 2. Slot 0 means on foot
    // and has no entry: the cast would turn -1 into a huge index. The result is a reference, so a
    // test can rewrite prices and capacities in the live data.
    VehicleUpgradeClass& vehicle(int slot) { return data().vehicleClass[static_cast<size_t>(slot - 1)]; }
    std::string label(Label which) { return text(ui().garage.*which); }
};

// Jumps straight to the highest slot, so that five rows are retired without ever having been
// unlocked.
TEST_F(Garage, VanFromOnFootSupersedesEveryOtherRow) {
    const SlotCase& van = kSlots[5];
    // Exactly the price, so the 0 expected afterwards shows that the whole price was taken, and
    // from the tips.
    data().Tip = vehicle(6).unlockCost;
    data().Cash = 100000;
    Press(van.button);
    EXPECT_EQ(data().pd.CurrentVehicle, 6);
    // Level -1 is locked and 0 is unlocked with no capacity level bought. The label counts one
    // higher, hence "LVL 1" below.
    EXPECT_EQ(data().VehicleLevel(6), 0);
    EXPECT_EQ(data().Tip, 0);
    EXPECT_EQ(player().currentFoodCapacity, vehicle(6).defaultCapacityFoodItem);
    EXPECT_FLOAT_EQ(player().moveSpeed, 0.27f);
    EXPECT_EQ(label(van.levelText), "LVL 1");
    EXPECT_EQ(label(van.unlockText), "UPGRADE CAPACITY");
    // The carrying row raises the courier on foot, so a vehicle retires it too, although none of
    // its levels was bought.
    EXPECT_EQ(text(ui().hub.carryingLevelText), "MAX");
    EXPECT_EQ(text(ui().hub.carryingPriseText), "MAX");
    for (const SlotCase& s : kSlots) {
        if (s.slot == 6) continue;
        EXPECT_EQ(label(s.levelText), "MAX") << s.button;
        EXPECT_EQ(label(s.priceText), "MAX") << s.button;
        EXPECT_EQ(label(s.unlockText), "Unlock Now!") << s.button << ": never unlocked, keeps its caption";
        // Slots 4 and 5 are pressed with no tips left, so "Max Upgraded!" rather than a money
        // refusal shows that being superseded is decided before the price is looked at.
        Press(s.button);
        EXPECT_EQ(toast(), "Max Upgraded!") << s.button;
        const std::vector<std::string> expected =
            s.quietWhenSuperseded ? std::vector<std::string>{} : std::vector<std::string>{"button"};
        // The whole list is compared, so the empty one demands silence and the other exactly one
        // sound.
        EXPECT_EQ(sounds(), expected) << s.button;
        EXPECT_EQ(data().VehicleLevel(s.slot), -1) << s.button;
    }
    ASSERT_TRUE(Click("PlayerContainsButton"));
    Press("CarryingCapacityUpgradeButton");
    EXPECT_EQ(toast(), "Max Upgraded!");
    EXPECT_EQ(data().Cash, 100000) << "nothing superseded is ever charged";
}

// Follows one unlock from the money through the labels to the courier's body, animator and speed.
TEST_F(Garage, ScooterWithExactCashBecomesTheCourier) {
    const SlotCase& scooter = kSlots[2];
    data().Cash = vehicle(3).unlockCost;
    Press(scooter.button);
    EXPECT_EQ(sounds(), std::vector<std::string>{"delivery-hub"});
    EXPECT_EQ(data().Cash, 0);
    EXPECT_EQ(text(ui().totalCashText), "0");
    EXPECT_EQ(label(scooter.levelText), "LVL 1");
    // The row advertises what the next level would carry, the default plus the first upgrade, and
    // not what the courier carries now.
    EXPECT_EQ(label(scooter.capacityText),
              std::to_string(vehicle(3).defaultCapacityFoodItem + vehicle(3).upgrades[0].capacityOfFoodItem));
    EXPECT_EQ(label(scooter.priceText), std::to_string(vehicle(3).upgrades[0].cost));
    PlayerHandler& p = player();
    // The bodies are indexed by the slot number itself, so the scooter is element 3 here but
    // element 2 in vehicleClass.
    EXPECT_EQ(p.activeChild.get(), &p.activePlayerList[3]->transform());
    // Goes through the whole list, so that a former body left active beside the new one is caught
    // as well.
    for (size_t i = 0; i < p.activePlayerList.size(); ++i)
        EXPECT_EQ(p.activePlayerList[i]->activeSelf(), i == 3);
    EXPECT_EQ(p.anim.get(), p.activePlayerAni[3].get());
    EXPECT_FLOAT_EQ(p.moveSpeed, 0.21f);
}

TEST_F(Garage, CapacityLevelsRaiseTheCurrentVehicleUpToMax) {
    const SlotCase& scooter = kSlots[2];
    vehicle(3).defaultCapacityFoodItem = 8;
    // The first number of a level is added to the default of 8, not to the level before: the first
    // gives 8 + 2 = 10 and the second 8 + 5 = 13, not 15.
    vehicle(3).upgrades = {{2, 100}, {5, 300}};
    // Pays for the unlock and both levels, 100 + 300, to the last coin, which is why the cash ends
    // on 0.
    data().Cash = vehicle(3).unlockCost + 400;
    Press(scooter.button);
    // Already 10 after the unlock, since the label looks one level ahead; the courier gets that
    // capacity with the next press.
    EXPECT_EQ(label(scooter.capacityText), "10");
    Press(scooter.button);
    EXPECT_EQ(player().currentFoodCapacity, 10);
    EXPECT_EQ(label(scooter.levelText), "LVL 2");
    EXPECT_EQ(label(scooter.capacityText), "13");
    EXPECT_EQ(label(scooter.priceText), "300");
    Press(scooter.button);
    EXPECT_EQ(player().currentFoodCapacity, 13);
    EXPECT_EQ(data().Cash, 0);
    EXPECT_EQ(label(scooter.levelText), "MAX");
    EXPECT_EQ(label(scooter.priceText), "MAX");
    // With no further level there is nothing to advertise, so the capacity label is hidden instead
    // of being given a text.
    EXPECT_FALSE(shown(ui().garage.scooterCapacityText));
    EXPECT_FALSE(ui().garage.scooterOrderObj->activeSelf());
    // Money for another level is at hand again, so the refusal can only come from the row being at
    // its end.
    data().Cash = 1000;
    Press(scooter.button);
    EXPECT_EQ(toast(), "Max Upgraded!");
    EXPECT_EQ(sounds(), std::vector<std::string>{"button"});
    EXPECT_EQ(data().Cash, 1000);
}

TEST_F(Garage, RefusalTextsFollowTheSlotAndLeaveEverythingAsItWas) {
    for (const SlotCase& s : kSlots) {
        data().Cash = 0;
        data().Tip = 0;
        // Finds the currency this slot must not touch by comparing member pointers.
        PrefInt DataHandler::*other =
            s.currency == &DataHandler::Cash ? &DataHandler::Tip : &DataHandler::Cash;
        // One short in the right currency and plenty in the other: a row that looked at the wrong
        // one would buy here instead of refusing.
        data().*s.currency = vehicle(s.slot).unlockCost - 1;
        data().*other = 100000;
        Press(s.button);
        EXPECT_EQ(toast(), s.unlockRefused) << s.button;
        EXPECT_EQ(sounds(), std::vector<std::string>{"not-enough-coins"}) << s.button;
        EXPECT_EQ(data().VehicleLevel(s.slot), -1) << s.button;
        // Also what the next turn rests on: the slots share one city, and a purchase by a lower
        // slot would change how the following rows answer.
        EXPECT_EQ(data().pd.CurrentVehicle, 0) << s.button;
        EXPECT_EQ(label(s.unlockText), "Unlock Now!") << s.button;
    }
    // Capacity levels refuse alike in either currency.
    for (const SlotCase& s : kSlots) {
        data().SetVehicleLevel(s.slot, 0);
        // Puts the courier on the very vehicle whose row is pressed. With the level at 0 the row
        // is then neither locked nor superseded, and the press gets as far as the price of the
        // first capacity level.
        data().pd.CurrentVehicle = s.slot;
        data().*s.currency = vehicle(s.slot).upgrades[0].cost - 1;
        Press(s.button);
        EXPECT_EQ(toast(), "Not enough coins!") << s.button;
        EXPECT_EQ(data().VehicleLevel(s.slot), 0) << s.button;
    }
}

// A purchase during a speed-up takes effect in two parts: the vehicle, its capacity and the saved
// record change with the press, the body and the speed only when the speed-up ends.
TEST_F(Garage, UnlockDuringASpeedUpWaitsForItsEndToChangeTheBody) {
    player().SpeedUpAdShowSuccess();
    city.Run(0.1f);
    ASSERT_TRUE(player().isSpeedUp);
    // Read once the speed-up is running, so it is the raised speed that the purchase must leave
    // alone.
    const float speedUp = player().moveSpeed;
    data().Cash = vehicle(3).unlockCost;
    Press("ScooterUpgradeButton");
    EXPECT_EQ(data().pd.CurrentVehicle, 3);
    EXPECT_EQ(player().currentFoodCapacity, vehicle(3).defaultCapacityFoodItem);
    EXPECT_NE(data().PlayerDataString.get().find("\"CurrentVehicle\":3"), std::string::npos);
    EXPECT_FLOAT_EQ(player().moveSpeed, speedUp) << "the speed-up keeps its own body and speed";
    // Half a second beyond the longest speed-up, so its end has surely been handled before the
    // body is checked.
    city.Run(player().maxSpeedUpTime + 0.5f);
    ASSERT_FALSE(player().isSpeedUp);
    EXPECT_FLOAT_EQ(player().moveSpeed, 0.21f);
    EXPECT_EQ(player().activeChild.get(), &player().activePlayerList[3]->transform());
}

}  // namespace

namespace {

// A badge shows only where a press would buy. A vehicle unlock retires the carrying row, which
// then refuses every press, so both badges go down whatever cash the unlock leaves.
TEST_F(Garage, AVehicleUnlockHidesBothBadgesWhateverCashIsLeft) {
    const int nextCarrying = data().carryingCapacityListPlayer.at(0).prise;
    data().IntroUpgrade = 1;  // the hub intro is over: only the purchase itself can hide them
    // Nothing left, exactly the price of the first carrying level, and a hundred times that price.
    // The last two would justify a badge if the carrying row could still sell.
    for (const int spare : {0, nextCarrying, 100 * nextCarrying}) {
        SCOPED_TRACE("spare " + std::to_string(spare));
        // The turns share one city, so the scooter is locked again and the courier put back on
        // foot. Otherwise the second press would meet a scooter that is already owned and ask for
        // a capacity level.
        data().SetVehicleLevel(3, -1);
        data().pd.CurrentVehicle = 0;
        ASSERT_TRUE(ui().updateAvailableDeliveryHub && ui().updateAvailableDeliveryHubButtonCapacity);
        // Raised by hand each time, since the turn before took them down and hidden badges would
        // prove nothing.
        ui().updateAvailableDeliveryHub->SetActive(true);
        ui().updateAvailableDeliveryHubButtonCapacity->SetActive(true);
        data().Cash = vehicle(3).unlockCost + spare;
        Press("ScooterUpgradeButton");
        ASSERT_EQ(data().pd.CurrentVehicle, 3);
        EXPECT_FALSE(ui().updateAvailableDeliveryHub->activeSelf());
        EXPECT_FALSE(ui().updateAvailableDeliveryHubButtonCapacity->activeSelf());
        ASSERT_TRUE(Click("PlayerContainsButton"));
        Press("CarryingCapacityUpgradeButton");
        EXPECT_EQ(toast(), "Max Upgraded!") << "the row the badge would point at";
        // Checked after both presses: the unlock took its own price and the refused carrying press
        // took nothing.
        EXPECT_EQ(data().Cash, spare);
        // Back to the vehicle tab, where the next turn expects to find the scooter's row.
        ASSERT_TRUE(Click("VehicleContainsButton"));
    }
}

}  // namespace

namespace {

// The row a vehicle's buy button stands in, and one of its parts by name.
GameObject* RowPart(GameObject& button, const std::string& name) {
    // Looks only at the row's direct children and takes the first match. A button without a parent
    // is treated as a row with no parts, so the result is null, as it is for an unknown name; the
    // caller has to check it.
    Transform* row = button.transform().parent();
    for (Transform* child : row ? row->children() : std::vector<Transform*>{}) {
        if (child->gameObject().name == name) return &child->gameObject();
    }
    return nullptr;
}

// Each row names and pictures the body that its purchase puts the courier on, bought from the
// lowest row up so that every purchase becomes the current vehicle.
TEST_F(Garage, EachRowsNameAndIconMatchTheBodyItsPurchaseShows) {
    struct Case {
        const char* button;
        const char* title;
        UiIcon icon;
        const char* body;  // the courier's mesh on that vehicle
    };
    const Case cases[] = {
        {"SkateBoardUpgradeButton", "Skateboard", UiIcon::Skateboard, "skateboard"},
        {"MotorCycleUpgradeButton", "Motorcycle", UiIcon::Motorcycle, "motorcycle"},
        {"ScooterUpgradeButton", "Scooter", UiIcon::Scooter, "scooter"},
        {"BikeUpgradeButton", "Bicycle", UiIcon::Bicycle, "bike"},
        {"CarUpgradeButton", "Car", UiIcon::Car, "car"},
        {"VanUpgradeButton", "Van", UiIcon::Van, "van"},
    };
    data().Cash = 100000;
    data().Tip = 100000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        GameObject* button = city.scene.Find(c.button);
        ASSERT_NE(button, nullptr);
        GameObject* title = RowPart(*button, "Title");
        GameObject* icon = RowPart(*button, "Icon");
        ASSERT_TRUE(title && icon);
        // Name and icon are read before the press, so they are what the player sees when deciding
        // to buy.
        EXPECT_EQ(title->GetComponent<Text>()->text, c.title);
        EXPECT_EQ(icon->GetComponent<Image>()->sprite.iconId, IconId(c.icon));
        Press(c.button);
        ASSERT_TRUE(player().activeChild);
        // Fetched anew after each press, because the purchase moves activeChild to another body.
        const MeshRenderer* shown = player().activeChild->gameObject().GetComponent<MeshRenderer>();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->mesh, c.body);
    }
}

}  // namespace
