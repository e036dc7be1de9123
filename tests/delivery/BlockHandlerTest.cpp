/*
 * Runs the customer spawner of city blocks in simulated time and checks whom it places, where and
 * how often. Most tests describe a few blocks, let the scene run for some seconds, and then
 * inspect each block's list of created customers, which counts against its cap, and its bag of
 * spots that can still be drawn. The saved tutorial step and the number of bought districts decide
 * whether the first district places anyone, so tests that depend on them set both before running.
 * The last test repeats the central rule in the full city scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BlockScene.h"
#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "world/CityTestScene.h"

namespace {

using Foods = std::vector<FoodType>;
constexpr FoodType HotDog = FoodType::HotDog, Coffee = FoodType::Coffee, Pizza = FoodType::Pizza;

// Spots are compared by address, so two spots at the same position still count as different.
bool InList(const std::vector<Ref<Transform>>& list, const Transform& node) {
    return std::any_of(list.begin(), list.end(),
                       [&node](const Ref<Transform>& t) { return t.get() == &node; });
}

TEST(BlockHandler, PlacesCustomersUpToTheCapOnFreeSpotsFacingTheirPoints) {
    BlockScene game({.blocks = {{.spots = 5, .cap = 3}}});
    BlockHandler& block = game.block();
    // At about one spawn a second, eight seconds leave time for more than three customers, so it
    // is the cap that stops the block and not the clock.
    game.Run(8.0f);
    ASSERT_EQ(block.allCreatedCustomers.size(), 3u);
    std::set<const Transform*> used;
    for (const Ref<GameObject>& figure : block.allCreatedCustomers) {
        const Customer& c = BlockScene::CustomerOf(figure);
        const Transform* spot = figure->transform().parent();
        ASSERT_TRUE(spot && InList(block.customerPoses, *spot));
        EXPECT_TRUE(used.insert(spot).second) << "two customers on one spot";
        EXPECT_FALSE(InList(block.dummyCustomerPoses, *spot)) << "a used spot leaves the bag";
        // The figure is a child of its spot with no offset, so it stands exactly on it.
        EXPECT_EQ(figure->transform().localPosition(), glm::vec3(0.0f));
        EXPECT_TRUE(BlockScene::Faces(figure->transform(), *spot));
        EXPECT_EQ(c._currentBlock.get(), &block);
        EXPECT_TRUE(c.isForPlayer);
        EXPECT_FALSE(c.isPartyOrderCustomer);
        const std::string skin = c.mrCustomer->material().name;
        EXPECT_NE(std::find(BlockScene::kSkins.begin(), BlockScene::kSkins.end(), skin),
                  BlockScene::kSkins.end())
            << skin;
    }
    // Five spots less the three used ones leave two to draw from.
    EXPECT_EQ(block.dummyCustomerPoses.size(), 2u);
}

TEST(BlockHandler, AvoidsRepeatedFoodOnlyWithThreeOrMoreTemplates) {
    struct Case {
        Foods foods;
        size_t placed;  // of 6 spots under a cap of 6
        bool mayRepeat;
    };
    // With one or two templates the rule is off, so even two hot dog templates fill all six spots.
    // Three coffee templates switch it on, and after the first coffee no template differs from the
    // last customer, so the block stays at one.
    const Case cases[] = {
        {{HotDog}, 6, true},
        {{HotDog, HotDog}, 6, true},
        {{HotDog, Coffee, Pizza}, 6, false},
        {{HotDog, HotDog, Coffee}, 6, false},  // strictly alternating
        {{Coffee, Coffee, Coffee}, 1, false},  // every later attempt gives up after its draws
    };
    for (const Case& k : cases) {
        BlockScene game({.blocks = {{.spots = 6, .cap = 6, .foods = k.foods}}});
        LogCapture log;
        game.Run(12.0f);
        const auto& placed = game.block().allCreatedCustomers;
        ASSERT_EQ(placed.size(), k.placed) << k.foods.size() << " templates";
        // Starting at 1 gives each customer a predecessor to compare with. Cases that allow
        // repeats skip the loop.
        for (size_t i = 1; i < placed.size() && !k.mayRepeat; ++i) {
            EXPECT_NE(BlockScene::CustomerOf(placed[i - 1])._foodTypeRequired,
                      BlockScene::CustomerOf(placed[i])._foodTypeRequired)
                << "customers " << i - 1 << " and " << i;
        }
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << "giving up is quiet";
    }
}

TEST(BlockHandler, AHostWithEveryBagSpotTakenGivesUpQuietlyUntilOneFrees) {
    BlockScene game({.blocks = {{.spots = 4, .cap = 4}}});
    LogCapture log;
    BlockHandler& block = game.block();
    std::vector<Ref<GameObject>> strangers;  // customers of other spawners: not in this block's list
    // A bare object under the spot is enough to block it: occupancy is judged by what stands there
    // and not by the block's own list.
    for (const Ref<Transform>& spot : block.customerPoses) {
        strangers.emplace_back(game.scene.CreateObject("Stranger", spot.get()));
    }
    game.Run(5.0f);
    EXPECT_TRUE(block.allCreatedCustomers.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);

    Transform& freed = *block.customerPoses[2];
    // The strangers were added in the order of the spots, so index 2 names the same place in both
    // lists. Failed attempts must not have used up the bag, or this spot could no longer be drawn.
    game.scene.Destroy(*strangers[2]);
    game.Run(2.0f);
    ASSERT_EQ(block.allCreatedCustomers.size(), 1u);
    EXPECT_EQ(block.allCreatedCustomers[0]->transform().parent(), &freed);
}

TEST(BlockHandler, ASpawnerPlacesAllOverTheOpenCityButCountsInItsOwnList) {
    // The spawner's own block is full by count after two customers; the rest go next door.
    BlockScene game(
        {.blocks = {{.name = "Block_2", .spots = 2, .cap = 6}, {.name = "Block_3", .spots = 4, .cap = 0}}});
    BlockHandler& spawner = game.block(0);
    BlockHandler& next = game.block(1);
    game.Run(12.0f);
    // A cap of 0 keeps the second block from placing anyone, so the customers found on its spots
    // came from the first.
    EXPECT_TRUE(next.allCreatedCustomers.empty());
    ASSERT_GE(spawner.allCreatedCustomers.size(), 4u);
    int nextDoor = 0;
    for (const Ref<GameObject>& figure : spawner.allCreatedCustomers) {
        // A customer standing next door still belongs to the block that created it, which is the
        // list and cap it counts in.
        EXPECT_EQ(BlockScene::CustomerOf(figure)._currentBlock.get(), &spawner);
        if (InList(next.customerPoses, *figure->transform().parent())) ++nextDoor;
    }
    EXPECT_EQ(nextDoor, 4) << "every spot next door is taken";
    for (const BlockHandler* b : {&spawner, &next}) {
        for (const Ref<Transform>& spot : b->customerPoses) EXPECT_LE(BlockScene::Occupants(*spot), 1);
    }
}

TEST(BlockHandler, ADuePartyOrderPassesTheCapOncePerFulfilment) {
    BlockScene game({.partyTime = 3.0f, .blocks = {{.spots = 6, .cap = 1}}});
    BlockHandler& block = game.block();
    // The single ordinary customer fills the cap of 1 at once, and the party order falls due after
    // 3 seconds and goes past it.
    game.Run(4.5f);
    ASSERT_EQ(block.allCreatedCustomers.size(), 2u) << "one ordinary customer, then the party order";
    const Ref<GameObject> party = block.allCreatedCustomers[1];
    const Customer& order = BlockScene::CustomerOf(party);
    EXPECT_TRUE(order.isPartyOrderCustomer);
    EXPECT_EQ(order._currentBlock.get(), &block);
    EXPECT_EQ(block.currentpartyOrder.get(), &party->transform());
    // Together these two flags hold back another party order while this one waits.
    EXPECT_TRUE(block.isPartyCustomerCreated);
    EXPECT_FALSE(block.canCreatePartyCustomer);
    EXPECT_FLOAT_EQ(party->GetComponent<SphereCollider>()->radius, 1.33f);
    EXPECT_EQ(order.particleUiObj->transform().localScale(), glm::vec3(10.0f));
    const glm::quat turned = EulerDegrees(BlockScene::kBannerTurn);
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_GT(std::abs(glm::dot(order.videoBanner->transform().localRotation(), turned)), 0.9999f);
    EXPECT_TRUE(BlockScene::Faces(party->transform(), *party->transform().parent()));

    game.Run(10.0f);
    EXPECT_EQ(block.allCreatedCustomers.size(), 2u) << "no second party order while one waits";

    // The offer is paid through its ad: the figure goes without leaving the list, the timer restarts.
    game.scene.Destroy(*party);
    // Timer and flags are reset by hand to the state that a fulfilled offer leaves behind. Without
    // this no new party order would come due.
    block.partyCustomerDummyTime = 0.0f;
    block.isPartyCustomerCreated = block.canCreatePartyCustomer = false;
    game.Run(4.5f);
    // The list would hold three entries if the destroyed figure were still counted.
    ASSERT_EQ(block.allCreatedCustomers.size(), 2u) << "the gone figure no longer counts";
    EXPECT_TRUE(BlockScene::CustomerOf(block.allCreatedCustomers[1]).isPartyOrderCustomer);
}

TEST(BlockHandler, OrdinaryCustomersAlternateAcrossAPartyOrder) {
    // Two of three templates want hot dogs, so ordinary customers strictly alternate; the party
    // order in between (wanting neither) must not break the alternation.
    BlockScene game(
        {.partyTime = 3.0f, .blocks = {{.spots = 10, .cap = 10, .foods = {HotDog, HotDog, Coffee}}}});
    game.Run(9.0f);
    std::vector<FoodType> ordinary;
    bool party = false;
    for (const Ref<GameObject>& figure : game.block().allCreatedCustomers) {
        const Customer& c = BlockScene::CustomerOf(figure);
        // The party order is left out of the sequence, so the customers before and after it become
        // neighbours and are compared with each other.
        if (c.isPartyOrderCustomer) {
            party = true;
        } else {
            ordinary.push_back(c._foodTypeRequired);
        }
    }
    ASSERT_TRUE(party);
    ASSERT_GE(ordinary.size(), 5u);
    for (size_t i = 1; i < ordinary.size(); ++i) EXPECT_NE(ordinary[i - 1], ordinary[i]) << i;
}

TEST(BlockHandler, EachBlockPlacesOneVipInvestorPerRunWhileItsSpotIsEmpty) {
    LogCapture log;
    BlockScene game({.vipTime = 2.0f, .blocks = {{.name = "Block_2"}, {.name = "Block_3"}}});
    Transform& blocked = *game.block(1).vipInvestorPosRef;
    game.scene.CreateObject("Car", &blocked);  // something stands on the second block's VIP spot
    // Remembered before the run, so that the check below can show the second block's timer did not
    // move at all.
    const float waited = game.block(1).vipCustomerDummyTime;
    game.Run(3.0f);

    BlockHandler& block = game.block(0);
    Transform& spot = *block.vipInvestorPosRef;
    ASSERT_EQ(BlockScene::Occupants(spot), 1);
    // Child 0 is part of the spot itself and is not counted as an occupant, so the placed figure
    // is child 1.
    GameObject& vip = spot.GetChild(1)->gameObject();
    const Customer& investor = *vip.GetComponent<Customer>();
    EXPECT_TRUE(investor.isVipCustomer);
    EXPECT_EQ(investor._currentBlock.get(), &block);
    EXPECT_TRUE(investor.isForPlayer);
    EXPECT_TRUE(BlockScene::Faces(vip.transform(), spot));
    EXPECT_GT(std::abs(glm::dot(investor.videoBanner->transform().localRotation(),
                                EulerDegrees(BlockScene::kBannerTurn))),
              0.9999f);
    // The VIP is kept out of the block's list and so takes no place under its cap.
    EXPECT_EQ(std::count_if(block.allCreatedCustomers.begin(), block.allCreatedCustomers.end(),
                            [&vip](const Ref<GameObject>& c) { return c.get() == &vip; }),
              0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "CReated VIP investor"));
    EXPECT_FLOAT_EQ(game.block(1).vipCustomerDummyTime, waited) << "the timer waits while the spot is taken";
    EXPECT_EQ(BlockScene::Occupants(blocked), 1);

    game.scene.Destroy(vip);
    // Six seconds are three times the VIP delay, and the spot is free again, so neither time nor
    // space explains why no second one comes.
    game.Run(6.0f);
    EXPECT_EQ(BlockScene::Occupants(spot), 0) << "one VIP per block per run";
}

TEST(BlockHandler, TheFirstDistrictRunsNeitherPartyNorVipTimers) {
    BlockScene game(
        {.tutorial = 5, .unlocked = 0, .partyTime = 1.0f, .vipTime = 1.0f, .blocks = {{.name = "Block_1"}}});
    game.Run(6.0f);
    BlockHandler& first = game.block();
    EXPECT_FALSE(first.allCreatedCustomers.empty());
    for (const Ref<GameObject>& figure : first.allCreatedCustomers) {
        EXPECT_FALSE(BlockScene::CustomerOf(figure).isPartyOrderCustomer);
    }
    EXPECT_EQ(BlockScene::Occupants(*first.vipInvestorPosRef), 0);
    // Six seconds have passed with limits of one second. Timers still at zero show that they did
    // not run, rather than that they ran out and placed nobody.
    EXPECT_FLOAT_EQ(first.partyCustomerDummyTime, 0.0f);
    EXPECT_FLOAT_EQ(first.vipCustomerDummyTime, 0.0f);
}

TEST(BlockHandler, TheFirstDistrictsSpawnFollowsTheTutorialAndTheBoughtDistricts) {
    struct Case {
        int tutorial, unlocked;
        int tutorialAfterStart;
        bool spawning, places;
    };
    const Case cases[] = {
        {0, -1, 0, false, false},  // first launch: the tutorial places its own customers
        {3, -1, 0, false, false},  // an unfinished tutorial starts over
        {5, -1, 5, true, false},   // done, nothing bought: nobody until a district is bought
        {5, 0, 5, true, true},     // done, a district bought: customers, and the restaurant arrow again
    };
    for (const Case& k : cases) {
        BlockScene game({.tutorial = k.tutorial, .unlocked = k.unlocked, .blocks = {{.name = "Block_1"}}});
        BlockHandler& first = game.block();
        // Hidden first, so an arrow that is visible afterwards was switched on by the block during
        // the run.
        first.arrowForRestaurant->SetActive(false);
        game.Run(4.0f);
        const std::string which =
            "tutorial " + std::to_string(k.tutorial) + ", unlocked " + std::to_string(k.unlocked);
        EXPECT_EQ(game.Tutorial(), k.tutorialAfterStart) << which;
        // The third case separates two conditions: with the tutorial done and no district bought,
        // the repeating spawn is scheduled, yet each call places nobody.
        EXPECT_EQ(first.IsInvoking("CreatCustomer"), k.spawning) << which;
        EXPECT_EQ(!first.allCreatedCustomers.empty(), k.places) << which;
        EXPECT_EQ(first.arrowForRestaurant->activeSelf(), k.places) << which;
        for (const Ref<GameObject>& figure : first.allCreatedCustomers) {
            EXPECT_FALSE(BlockScene::CustomerOf(figure).arrowObj) << "no tutorial markers after the tutorial";
        }
    }
}

TEST(BlockHandler, TheTutorialLeadsFiveCustomersThroughTheIntroSpots) {
    LogCapture log;
    BlockScene game({.tutorial = 0,
                     .unlocked = -1,
                     .blocks = {{.name = "Block_1", .cap = 2, .foods = {HotDog, Coffee, Coffee, Pizza}}}});
    BlockHandler& first = game.block();
    Transform& door = game.scene.CreateObject("RestaurantDoor", &first.transform()).transform();

    // The first load at a restaurant: its first-visit customer, wanting its food.
    first.CreateCustomerAtDedicatedPos(Coffee, door);
    ASSERT_EQ(first.allCreatedCustomers.size(), 1u);
    // A pointer, because it moves on to the next guided customer at every step.
    Customer* current = &BlockScene::CustomerOf(first.allCreatedCustomers[0]);
    EXPECT_EQ(current->foodQuantity, 2) << "the first template in list order that wants coffee";
    EXPECT_EQ(current->transform().parent(), &door);
    // The quaternion is given as w, x, y, z, so this is the identity rotation.
    EXPECT_EQ(current->transform().localRotation(), glm::quat(1, 0, 0, 0)) << "not turned";
    // A customer placed at a given position takes no spot from the bag.
    EXPECT_EQ(first.dummyCustomerPoses.size(), first.customerPoses.size());

    for (int step = 1; step <= 4; ++step) {
        // Serving one guided customer places the next: serve 1 uses intro spot 0, and serve 4 uses
        // intro spot 3.
        game.Serve(*current);
        ASSERT_EQ(game.Tutorial(), step);
        Customer& next = BlockScene::CustomerOf(first.allCreatedCustomers.back());
        ASSERT_NE(&next, current) << "step " << step;
        Transform& intro = *first.introPosesContainer->GetChild(step - 1);
        EXPECT_EQ(next.transform().parent(), &intro) << "step " << step;
        EXPECT_TRUE(BlockScene::Faces(next.transform(), intro));
        EXPECT_TRUE(log.Contains(LogLevel::Error, intro.gameObject().name));
        EXPECT_EQ(game.player().TargetCustomer.get(), &next.transform());
        for (const Ref<Transform>& spot : first.customerPoses) EXPECT_EQ(BlockScene::Occupants(*spot), 0);
        // Each intro placement also takes one regular spot out of the bag, so after step 4 it is
        // four short.
        EXPECT_EQ(first.dummyCustomerPoses.size(), first.customerPoses.size() - static_cast<size_t>(step))
            << "the regular spot stays empty but out of the bag";
        current = &next;
        // The wait is skipped after the fourth step, so that the last guided customer's markers
        // can be inspected as they are.
        if (step < 4) game.Run(2.5f);  // the served customer leaves and frees its place under the cap
    }

    // Markers of the last guided customer: the hint in its canvas, the arrow bouncing above it.
    ASSERT_TRUE(current->hintObj && current->arrowObj);
    EXPECT_EQ(current->hintObj->transform().parent()->gameObject().name, "Canvas");
    EXPECT_EQ(current->hintObj->GetComponent<RectTransform>()->anchoredPosition, glm::vec2(0.0f, 3.0f));
    EXPECT_EQ(current->arrowObj->transform().parent(), &current->transform());
    // Starts above the expected low point, so that the minimum must come from the samples.
    float lowest = 11.0f;
    // The arrow keeps moving, so its lowest height is collected over ten single frames. One later
    // reading could catch it anywhere in its bounce.
    for (int frame = 0; frame < 10; ++frame) {
        game.Run(BlockScene::kFrame);
        lowest = std::min(lowest, current->arrowObj->transform().localPosition().y);
    }
    EXPECT_NEAR(lowest, 9.5f, 0.05f);

    // The fifth serve, after the four in the loop, finishes the tutorial and starts the regular
    // spawn.
    game.Serve(*current);
    EXPECT_EQ(game.Tutorial(), 5);
    EXPECT_TRUE(first.IsInvoking("CreatCustomer"));
    EXPECT_FALSE(first.arrowForRestaurant->activeSelf());
    // The spawn is scheduled from here on, but with the saved district count still at -1 it places
    // nobody.
    game.Run(5.0f);
    EXPECT_TRUE(first.allCreatedCustomers.empty()) << "nobody in the first district until one is bought";
}

TEST(BlockHandler, AFifthTutorialServeInABoughtDistrictEndsTheFirstDistrictsTutorialToo) {
    BlockScene game({.tutorial = 0,
                     .unlocked = 0,
                     .blocks = {{.name = "Block_1"}, {.name = "Block_1.1", .spots = 12, .cap = 12}}});
    BlockHandler& first = game.block(0);
    BlockHandler& bought = game.block(1);
    game.Run(1.5f);
    ASSERT_FALSE(bought.allCreatedCustomers.empty());
    // Writing step 4 straight to the store makes the next serve the fifth one, without leading
    // four customers through the intro spots.
    game.prefs->SetInt("ShowCustomerTutorial", 4);  // four guided customers served

    game.Serve(BlockScene::CustomerOf(bought.allCreatedCustomers[0]));
    EXPECT_EQ(game.Tutorial(), 5);
    EXPECT_TRUE(first.IsInvoking("CreatCustomer"));
    game.Run(2.5f);  // the served customer leaves; the lists settle
    const size_t before = bought.allCreatedCustomers.size();
    game.Run(3.0f);
    // One spawn a second gives three in this time, and the limit of 4 allows for one more at the
    // edge. Scheduling the bought block's spawn a second time would give about six.
    EXPECT_LE(bought.allCreatedCustomers.size() - before, 4u) << "one spawn a second, not two";
    EXPECT_FALSE(first.allCreatedCustomers.empty());
    EXPECT_TRUE(first.arrowForRestaurant->activeSelf()) << "hidden at the tutorial's end, shown again";
}

TEST(BlockHandler, InTheCityTheFirstDistrictWaitsAfterTheTutorialUntilADistrictIsBought) {
    CityTest::CityScene city;
    city.prefs->SetInt("ShowCustomerTutorial", 5);
    city.prefs->SetInt("Cash", 1000);  // the tutorial's pay covers the first pad
    const CityLoadResult loaded = city.Load(CityTest::FixtureFiles());
    ASSERT_TRUE(loaded.ok) << loaded.error;
    GameManager& gm = *GameManager::Instance;
    BlockHandler& first = *gm.city1Obj->GetComponent<BlockHandler>();
    // Four seconds would be enough for several spawns, so the empty list comes from the missing
    // purchase and not from too short a run.
    city.Run(4.0f);
    EXPECT_TRUE(first.allCreatedCustomers.empty());

    // A purchase has two parts, both done by hand here: the saved count, which lets the first
    // district place customers, and the call that opens the new district.
    city.prefs->SetInt("UnlockCityCount", 0);  // district 1.1 is bought
    gm.UnlockCitys1_1();
    city.Run(12.0f);
    BlockHandler& bought = *gm.city1_1Obj->GetComponent<BlockHandler>();
    EXPECT_FALSE(first.allCreatedCustomers.empty());
    EXPECT_FALSE(bought.allCreatedCustomers.empty());
    // Both blocks now spawn over the same open city, so each list is held to its own cap, and the
    // spots are checked for two customers placed by different spawners.
    for (const BlockHandler* b : {&first, &bought}) {
        EXPECT_LE(b->allCreatedCustomers.size(), static_cast<size_t>(b->maxCustomerCount));
        for (const Ref<Transform>& spot : b->customerPoses) EXPECT_LE(BlockScene::Occupants(*spot), 1);
    }
}

}  // namespace
