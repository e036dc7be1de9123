/*
 * Builds the small fixture city and checks that the loader has wired it up as the game code
 * expects: the world manager's fields, prices, spots, restaurants, customer templates and starting
 * state. Each fixture test gets a city of its own from SetUp, and most reach the districts through
 * the member-pointer tables of GameManagerFields, whose index is the district's place in buying
 * order. One separate test writes a saved count before loading, to see a returning player's city,
 * and the last one runs the frame loop and looks for logged errors.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "core/TagHandler.h"
#include "delivery/BlockHandler.h"
#include "delivery/Customer.h"
#include "delivery/FactoryHandler.h"
#include "delivery/FoodCreationAreaScript.h"
#include "delivery/PlayerHandler.h"
#include "delivery/PosScript.h"
#include "delivery/StackHandler.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "presentation/Cars.h"
#include "presentation/WheelRotater.h"
#include "progression/UnlockCityScript.h"
#include "rewards/OfflineIncomeHandler.h"
#include "world/CityCatalog.h"
#include "world/CityInfo.h"
#include "world/CityTestScene.h"
#include "world/GameManagerFields.h"
#include "world/Layers.h"

namespace {

using namespace CityTest;

// GoogleTest makes a new object for each test, so a change one test makes to its city never
// reaches another.
class FixtureCity : public ::testing::Test {
protected:
    // If either check fails, the test body is skipped, so gm() can dereference the instance
    // without a check of its own.
    void SetUp() override {
        const CityLoadResult loaded = city.Load(FixtureFiles());
        ASSERT_TRUE(loaded.ok) << loaded.error;
        ASSERT_NE(GameManager::Instance.get(), nullptr);
    }
    GameManager& gm() { return *GameManager::Instance; }
    // Index 0 is district 1 and index 1 is district 1.1. A root without a BlockHandler would put a
    // null in the list, which FillsTheWorldManager tests for.
    std::vector<BlockHandler*> Blocks() {
        std::vector<BlockHandler*> blocks;
        blocks.reserve(GameManagerFields::kRoots.size());
        for (auto field : GameManagerFields::kRoots) {
            blocks.push_back((gm().*field)->GetComponent<BlockHandler>());
        }
        return blocks;
    }

    CityScene city;
};

// A spot carries its marker and exactly one child, the point a customer there faces.
void ExpectSpot(const Transform* spot, const std::string& where) {
    // A fatal failure leaves only this helper, and the calling test goes on to its next spot. That
    // is enough to protect the dereferences below.
    ASSERT_NE(spot, nullptr) << where;
    EXPECT_EQ(spot->childCount(), 1) << where << " '" << spot->gameObject().name << "'";
    EXPECT_NE(spot->gameObject().GetComponent<PosScript>(), nullptr) << where;
}

// The tables are parallel: entry i of the roots, pads, barriers and effects belongs to the same
// district.
TEST_F(FixtureCity, FillsTheWorldManager) {
    for (std::size_t i = 0; i < GameManagerFields::kRoots.size(); ++i) {
        GameObject* root = (gm().*GameManagerFields::kRoots[i]).get();
        ASSERT_NE(root, nullptr) << "district " << i;
        EXPECT_NE(root->GetComponent<BlockHandler>(), nullptr) << root->name;
        // A district without a pad has a null member pointer in the table, which tests as false.
        // Barriers and effects are handled the same way below.
        if (auto pad = GameManagerFields::kPads[i]) {
            GameObject* p = (gm().*pad).get();
            ASSERT_NE(p, nullptr) << i;
            EXPECT_EQ(p->tag, TagHandler::unlockCityTag);
            EXPECT_NE(p->GetComponent<UnlockCityScript>(), nullptr);
        }
        if (auto barrier = GameManagerFields::kBarriers[i]) {
            GameObject* b = (gm().*barrier).get();
            ASSERT_NE(b, nullptr) << i;
            std::vector<BoxCollider*> walls;
            // The colliders sit on the barrier or below it, so they are gathered from the whole
            // subtree, and each one has to be on the wall layer.
            b->GetComponentsInChildren(walls);
            ASSERT_FALSE(walls.empty()) << b->name;
            for (BoxCollider* w : walls) EXPECT_EQ(w->gameObject().layer, Layers::Walls) << b->name;
        }
        if (auto effect = GameManagerFields::kEffects[i]) {
            EXPECT_NE((gm().*effect).get(), nullptr) << i;
        }
    }
    // The loop above would still pass if two districts had been assigned to each other's fields.
    // These names tie particular fields to particular objects.
    EXPECT_EQ(gm().city1Obj->name, "Block_1");
    EXPECT_EQ(gm().unlockCity1Obj_1->name, "UnlockCity1.1");
    EXPECT_EQ(gm().unlockCity6Obj->name, "UnlockCity6");
    EXPECT_EQ(gm().city5Colliders->name, "city5Colliders");

    // The lists hold templates, so the checks look at the prototype from which figures are made,
    // not at a figure in the street.
    ASSERT_EQ(gm().allCustomers.size(), 1u);
    EXPECT_EQ(gm().allCustomers[0]->prototype()->tag, TagHandler::partyOrder);
    ASSERT_EQ(gm().allVipInvestor.size(), 1u);
    EXPECT_TRUE(gm().allVipInvestor[0]->prototype()->GetComponent<Customer>()->isVipCustomer);
    EXPECT_FALSE(gm().allHappyEmojis.empty());
    EXPECT_FALSE(gm().allSadEmojis.empty());
    EXPECT_TRUE(gm().hintObjForCustomer && gm().arrowObjForCustomer && gm().foodBoxTemplate);
    EXPECT_TRUE(gm().foodBoxTemplate->prototype()->GetComponent<MeshRenderer>()->outline);
    EXPECT_FLOAT_EQ(gm().partyCustomerTime, 20.0f);
    EXPECT_FLOAT_EQ(gm().vipInvestorTime, 30.0f);
    // In a fresh game only the first district counts as unlocked, and its restaurants are not
    // entered in the second list.
    ASSERT_EQ(gm().allUnlockBlocks.size(), 1u);
    EXPECT_EQ(gm().allUnlockBlocks[0].get(), gm().city1Obj->GetComponent<BlockHandler>());
    EXPECT_TRUE(gm().allUnlockBlockRestaurants.empty());
}

TEST_F(FixtureCity, PricesEveryFoodAndLabelsItsBoxes) {
    // The three lists are indexed by the food's number, so each must be as long as the number of
    // food types before any entry is read.
    ASSERT_EQ(gm().allFoodPrise.size(), static_cast<std::size_t>(kFoodTypeCount));
    ASSERT_EQ(gm().allFoodTip.size(), static_cast<std::size_t>(kFoodTypeCount));
    ASSERT_EQ(gm().materialOfFoodBoxes.size(), static_cast<std::size_t>(kFoodTypeCount));
    EXPECT_EQ(gm().allFoodPrise[FoodIndex(FoodType::HotDog)], 10);
    EXPECT_EQ(gm().allFoodTip[FoodIndex(FoodType::HotDog)], 3);
    // Gathers each food's colour; a set drops repeats, so two foods of the same colour make it one
    // short.
    std::set<std::tuple<float, float, float>> colours;
    // Starts at 1 because entry 0 is not held to having a price. The colour count below is one
    // less than the number of types for the same reason.
    for (int f = 1; f < kFoodTypeCount; ++f) {
        EXPECT_GT(gm().allFoodPrise[static_cast<std::size_t>(f)], 0)
            << FoodTypeName(static_cast<FoodType>(f));
        EXPECT_GT(gm().allFoodTip[static_cast<std::size_t>(f)], 0) << FoodTypeName(static_cast<FoodType>(f));
        const glm::vec4 c = gm().materialOfFoodBoxes[static_cast<std::size_t>(f)].color;
        colours.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(colours.size(), static_cast<std::size_t>(kFoodTypeCount - 1)) << "one colour per food";

    const DataHandler& dh = *DataHandler::Instance;
    ASSERT_EQ(dh.carryingCapacityListPlayer.size(), 3u);
    EXPECT_EQ(dh.carryingCapacityListPlayer[1].capacity, 4);
    EXPECT_EQ(dh.vehicleClass.size(), 6u);
    EXPECT_FALSE(dh.countDownListStaff.empty());

    // Before any district is bought, the rate is the saved rate's default.
    ASSERT_TRUE(OfflineIncomeHandler::inst);
    // Seven values, one more than the six rates that a tuning file must contain; the extra one is
    // the default in front, used while no district has been bought.
    EXPECT_EQ(OfflineIncomeHandler::inst->tipsValue,
              (std::vector<float>{0.33f, 0.6f, 1.0f, 1.4f, 2.0f, 2.6f, 3.2f}));
}

// The motion the city file authors: the stack's sway, the wheels' spin, the staff's agent.
TEST_F(FixtureCity, TakesTheStackSwayWheelSpinAndStaffAgentFromTheCityFile) {
    // These values must arrive unchanged in the components, so the comparisons of whole vectors
    // are exact.
    const PlayerHandler& player = *PlayerHandler::Instance;
    ASSERT_FALSE(player.allStacks.empty());
    for (const Ref<StackHandler>& stack : player.allStacks) {
        // One factor for each of the fifteen slots. The run 1, -1, 0, 2, -2, 0 repeats every six
        // slots, so slot 12 starts the third round with 1 again.
        EXPECT_EQ(stack->dummyIndex, (std::vector<int>{1, -1, 0, 2, -2, 0, 1, -1, 0, 2, -2, 0, 1, -1, 0}));
    }
    EXPECT_EQ(player.frontWheel->speed, glm::vec3(9.0f, 0.0f, 0.0f));
    EXPECT_EQ(player.backWheel->speed, glm::vec3(9.0f, 0.0f, 0.0f));
    const std::vector<Cars*> cars = city.scene.FindObjectsOfType<Cars>();
    ASSERT_FALSE(cars.empty());
    for (const Cars* car : cars) {
        // Find looks the wheels up by name from the car, so renaming them in the builder breaks
        // this check.
        for (const char* name : {"FrontWheel", "BackWheel"}) {
            const Transform* wheel = car->transform().Find(name);
            ASSERT_NE(wheel, nullptr) << car->gameObject().name;
            EXPECT_EQ(wheel->gameObject().GetComponent<WheelRotater>()->speed, glm::vec3(10.0f, 0.0f, 0.0f));
        }
    }
    // The employee exists only as a template here, so the agent's settings are read from its
    // prototype; copies made from it start with these values.
    const GameObject* staff = CityCatalog::Find(city.scene)->staffEmployee->prototype();
    ASSERT_NE(staff, nullptr);
    EXPECT_FLOAT_EQ(staff->GetComponent<NavMeshAgent>()->speed, 3.5f);
    EXPECT_FLOAT_EQ(staff->GetComponent<NavMeshAgent>()->radius, 0.45f);
}

TEST_F(FixtureCity, StartsAsAFreshGame) {
    for (std::size_t i = 0; i < GameManagerFields::kRoots.size(); ++i) {
        // Only the first root is active, so the others are built but hidden until bought.
        EXPECT_EQ((gm().*GameManagerFields::kRoots[i])->activeInHierarchy(), i == 0) << "district " << i;
        if (auto pad = GameManagerFields::kPads[i]) {
            // Just one pad is on offer at a time, and in a fresh game it belongs to index 1,
            // district 1.1. District 1 has no pad.
            EXPECT_EQ((gm().*pad)->activeSelf(), i == 1) << "pad " << i;
        }
        if (auto barrier = GameManagerFields::kBarriers[i]) {
            EXPECT_TRUE((gm().*barrier)->activeSelf()) << i;
        }
        if (auto effect = GameManagerFields::kEffects[i]) {
            EXPECT_FALSE((gm().*effect)->activeSelf()) << i;
        }
    }
    const std::vector<DistrictInfo> districts = CityInfo::Districts(city.scene);
    // Seven districts although the numbers end at 6, because 1 and 1.1 are separate.
    ASSERT_EQ(districts.size(), 7u);
    EXPECT_EQ(districts[1].name, "1.1");
    EXPECT_TRUE(districts[0].open);
    EXPECT_FALSE(districts[1].open);
    EXPECT_EQ(districts[0].padName, "");
    // The position is optional and has no value for a district that is never sold. That is why it
    // is asserted before being dereferenced for district 2.
    EXPECT_FALSE(districts[0].padPosition);
    EXPECT_EQ(districts[2].padName, "UnlockCity2");
    EXPECT_EQ(districts[2].padPrice, 100);
    ASSERT_TRUE(districts[2].padPosition);
    EXPECT_EQ(*districts[2].padPosition, gm().unlockCity2Obj->transform().position());

    GameObject& player = PlayerHandler::Instance->gameObject();
    EXPECT_EQ(player.transform().position(), CityCatalog::Find(city.scene)->startPoint);
    EXPECT_FLOAT_EQ(PlayerHandler::Instance->maxSpeedUpTime, 10.0f);
    EXPECT_EQ(PlayerHandler::Instance->allSpeedUpAdObjs.size(), 1u);
}

// The lists are asserted to be non-empty first, since a loop over an empty list would pass without
// checking anything.
TEST_F(FixtureCity, EverySpotFacesAPoint) {
    for (BlockHandler* block : Blocks()) {
        const std::string name = block->gameObject().name;
        ASSERT_FALSE(block->customerPoses.empty()) << name;
        for (const auto& spot : block->customerPoses) ExpectSpot(spot.get(), name + " customer spot");
        ASSERT_FALSE(block->customerPosesForStaff.empty()) << name;
        for (const auto& spot : block->customerPosesForStaff) ExpectSpot(spot.get(), name + " staff spot");
        ExpectSpot(block->vipInvestorPosRef.get(), name + " VIP spot");
        for (const auto& factory : block->allFactories) {
            ExpectSpot(factory->nearestPositionForCustomer.get(), name + " restaurant spot");
        }
    }
    // The intro is tested in the first district only. Its spots need the facing child but, unlike
    // the others, are not checked for a marker.
    BlockHandler& first = *gm().city1Obj->GetComponent<BlockHandler>();
    ASSERT_TRUE(first.introPosesContainer);
    ASSERT_EQ(first.introPosesContainer->childCount(), 4);
    for (Transform* spot : first.introPosesContainer->children()) {
        EXPECT_EQ(spot->childCount(), 1) << spot->gameObject().name;
    }
    EXPECT_TRUE(first.arrowForRestaurant);
}

TEST_F(FixtureCity, RestaurantsAreReachableThroughTheirPickupVolumes) {
    std::set<int> shopIds;
    for (BlockHandler* block : Blocks()) {
        const std::string name = block->gameObject().name;
        ASSERT_FALSE(block->allFactories.empty()) << name;
        // The loop uses one index k for all four lists, so their lengths must agree first, or it
        // would read past the end of the shorter one.
        ASSERT_EQ(block->factoryCollider.size(), block->allFactories.size()) << name;
        ASSERT_EQ(block->foodTypes.size(), block->allFactories.size()) << name;
        ASSERT_EQ(block->factoryPoses.size(), block->allFactories.size()) << name;
        for (std::size_t k = 0; k < block->allFactories.size(); ++k) {
            FactoryHandler& factory = *block->allFactories[k];
            GameObject& area = block->factoryCollider[k]->gameObject();
            EXPECT_EQ(area.tag, TagHandler::TagFoodCreationArea) << factory.gameObject().name;
            ASSERT_NE(area.GetComponent<FoodCreationAreaScript>(), nullptr);
            // Walking into the volume must lead to the restaurant it belongs to, so the pointers
            // are compared in this direction here and from factory to block below.
            EXPECT_EQ(area.GetComponent<FoodCreationAreaScript>()->factory.get(), &factory);
            EXPECT_EQ(block->foodTypes[k], factory._foodType);
            EXPECT_EQ(factory._blockHandler.get(), block);
            // An exact comparison, with no tolerance: both positions have to be the same point.
            EXPECT_EQ(glm::distance(block->factoryPoses[k]->position(), area.transform().position()), 0.0f)
                << "employees stand in the pickup volume";
            EXPECT_TRUE(factory.fillImage && factory.uiFillObj && factory.creationAreaTransform);
            ASSERT_TRUE(factory.speedUpBicycle);
            EXPECT_EQ(factory.speedUpBicycle->tag, TagHandler::SpeedUpCollider);
            // Shop ids are compared within the first district only. The insert reports false for
            // an id already in the set, so a duplicate fails at the restaurant that repeats it.
            if (block == Blocks()[0]) {
                EXPECT_TRUE(factory.introPanel) << factory.gameObject().name;
                EXPECT_TRUE(shopIds.insert(factory.shopId).second) << "shop ids are unique";
            }
        }
    }
    EXPECT_EQ(shopIds.size(), 2u);

    const std::vector<RestaurantInfo> restaurants = CityInfo::Restaurants(city.scene);
    // Two restaurants in the first district and one in each of the other six: 2 + 6 = 8.
    ASSERT_EQ(restaurants.size(), 8u);
    EXPECT_EQ(restaurants[0].district, "1");
    EXPECT_EQ(restaurants[0].food, FoodType::HotDog);
    const BlockHandler& first = *Blocks()[0];
    // The pickup point is the centre of the collider in world space, which need not be the
    // position of the object carrying it.
    EXPECT_EQ(restaurants[0].pickup,
              first.factoryCollider[0]->gameObject().GetComponent<BoxCollider>()->WorldCenter());
}

TEST_F(FixtureCity, CustomerTemplatesServeEveryRestaurant) {
    for (BlockHandler* block : Blocks()) {
        ASSERT_FALSE(block->customerObj.empty());
        // Collects what the district's customers can order, to be compared with what its
        // restaurants sell once all templates are seen.
        std::set<FoodType> wanted;
        for (const TemplateRef& t : block->customerObj) {
            GameObject& figure = *t->prototype();
            const Customer* customer = figure.GetComponent<Customer>();
            ASSERT_NE(customer, nullptr) << t->name();
            EXPECT_EQ(figure.tag, TagHandler::Customer);
            EXPECT_GE(customer->foodQuantity, 1);
            EXPECT_LE(customer->foodQuantity, 3);
            EXPECT_NE(figure.transform().Find("Canvas"), nullptr) << t->name();
            EXPECT_TRUE(customer->mrCustomer && customer->anim && customer->cashText &&
                        customer->foodContainer);
            wanted.insert(customer->_foodTypeRequired);
        }
        // A food missing from the set would mean a restaurant whose meals nobody in that district
        // ever orders. The reverse, an order with no restaurant here, is not tested.
        for (FoodType food : block->foodTypes) EXPECT_TRUE(wanted.count(food)) << FoodTypeName(food);
    }
    // Fetched by its path, the way a resource is loaded at run time. Its first child must carry
    // the text, so the order of children matters.
    const TemplateRef praise = city.scene.LoadResource("UI Resources/AwesomeTexts");
    ASSERT_TRUE(praise);
    ASSERT_GE(praise->prototype()->transform().childCount(), 1);
    EXPECT_NE(praise->prototype()->transform().GetChild(0)->gameObject().GetComponent<Text>(), nullptr);
    const CityCatalog& catalog = *CityCatalog::Find(city.scene);
    EXPECT_TRUE(catalog.staffEmployee);
    EXPECT_FALSE(catalog.customerForStaffMaterial.empty());
}

// Opening districts is the delivery loop's job; here the district's contract with it: the
// effect the pad of 1.1 shows is the root's first child, "Props" animates "On".
TEST_F(FixtureCity, DistrictRootsCarryTheirOpeningPieces) {
    for (BlockHandler* block : Blocks()) {
        Transform& root = block->transform();
        // At least two, because the effect and "Props" are different children. The effect is found
        // by its position, so nothing may be inserted before it.
        ASSERT_GE(root.childCount(), 2);
        EXPECT_FALSE(root.GetChild(0)->gameObject().activeSelf()) << "shown only when bought";
        Transform* props = root.Find("Props");
        ASSERT_NE(props, nullptr);
        const Animator* animator = props->gameObject().GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        // The lookup gives an index, so 0 is a valid find and a negative number means the
        // parameter is absent.
        EXPECT_GE(animator->controller()->FindParameter("On"), 0);
    }
}

// A returning player's districts are opened from the saved count by the world manager.
TEST(FixtureCityReopened, SavedDistrictsOpenWithTheirPadsAndBarriers) {
    CityScene city;
    // Has to be saved before the load so that the new city starts from it. The value is one less
    // than the number of purchases: 2 stands for three districts.
    ASSERT_TRUE(city.prefs->SetInt("UnlockCityCount", 2));  // 1.1, 2 and 3 bought
    const CityLoadResult loaded = city.Load(FixtureFiles());
    ASSERT_TRUE(loaded.ok) << loaded.error;
    // About six frames of a sixtieth of a second each, so that the components have started and
    // updated before the state is read.
    city.Run(0.1f);

    std::vector<bool> open;
    for (const DistrictInfo& d : CityInfo::Districts(city.scene)) open.push_back(d.open);
    // The first district plus the three bought ones: 1, 1.1, 2 and 3.
    EXPECT_EQ(open, (std::vector<bool>{true, true, true, true, false, false, false}));
    const GameManager& gm = *GameManager::Instance;
    // The pad of the last district bought is gone, the next one is on offer, and the one after
    // that still waits its turn.
    EXPECT_FALSE(gm.unlockCity3Obj->activeSelf());
    EXPECT_TRUE(gm.unlockCity4Obj->activeSelf());
    EXPECT_FALSE(gm.unlockCity5Obj->activeSelf());
    // Barrier 3 still stands although district 3 is open, so a barrier does not disappear together
    // with the district of its own number.
    EXPECT_FALSE(gm.city2Colliders->activeSelf());
    EXPECT_TRUE(gm.city3Colliders->activeSelf());
    // Four blocks include the first district, whereas the restaurant list counts three, again
    // leaving the first district's out.
    EXPECT_EQ(gm.allUnlockBlocks.size(), 4u);
    EXPECT_EQ(gm.allUnlockBlockRestaurants.size(), 3u);
}

// The capture starts after SetUp, so it sees what is logged during these three seconds and not
// during the load. Lines below error level are allowed.
TEST_F(FixtureCity, RunsWithoutErrors) {
    LogCapture log;
    city.Run(3.0f);
    for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

}  // namespace
