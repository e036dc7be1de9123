// The pictures a customer figure carries, as the placed figures of a running city show them: the
// effect around a party order at the size of the figure, a picture in every bubble, and the
// refusal bubble that still shows the wanted food.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <set>
#include <vector>

#include "CityTestScene.h"
#include "core/GameManager.h"
#include "delivery/Customer.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/UiIcon.h"
#include "engine/ui/Image.h"
#include "presentation/UiStyle.h"

namespace {

// A running fixture city with district 1.1 bought and the tutorial over, long enough for its
// block to place a party order among ordinary customers, and its VIP investor.
struct PlacedCustomers : ::testing::Test {
    CityTest::CityScene city;
    std::vector<Customer*> customers;

    void SetUp() override {
        city.prefs->SetInt("ShowCustomerTutorial", 5);
        city.prefs->SetInt("UnlockCityCount", 0);
        const CityLoadResult loaded = city.Load(CityTest::FixtureFiles());
        ASSERT_TRUE(loaded.ok) << loaded.error;
        GameManager::Instance->partyCustomerTime = 2.0f;  // due while the block has free spots
        city.Run(32.0f);
        customers = city.scene.FindObjectsOfType<Customer>();
    }
    // The first placed customer of a kind: ordinary (neither flag), party order or VIP.
    Customer* Find(bool party, bool vip = false) const {
        const auto it = std::find_if(customers.begin(), customers.end(), [&](const Customer* c) {
            return c->isPartyOrderCustomer == party && c->isVipCustomer == vip && c->transform().parent() &&
                   c->gameObject().activeInHierarchy();
        });
        return it == customers.end() ? nullptr : *it;
    }
};

// The icons of every image under `root`, itself included.
std::set<int> IconsUnder(Transform& root) {
    std::vector<Transform*> nodes;
    CityTest::Collect(root, nodes);
    std::set<int> icons;
    for (Transform* node : nodes) {
        if (const Image* image = node->gameObject().GetComponent<Image>()) icons.insert(image->sprite.iconId);
    }
    return icons;
}

// How many times larger than its mesh a node draws in the world.
float WorldScale(Transform& node) {
    return glm::length(glm::vec3(node.localToWorld()[0]));
}

TEST_F(PlacedCustomers, APartyOrdersSparklesStandAroundItsFigureNotMetresAbove) {
    Customer* party = Find(true);
    ASSERT_NE(party, nullptr) << "the block placed no party order";
    std::vector<Transform*> nodes;
    CityTest::Collect(party->particleUiObj->transform(), nodes);
    int drawn = 0;
    for (Transform* node : nodes) {
        const MeshRenderer* look = node->gameObject().GetComponent<MeshRenderer>();
        if (!look) continue;
        ++drawn;
        // The sparkles' ring is built 0.8 m wide around an ordinary customer; a party's reach for
        // the courier is 1.33 m, so its ring may be larger, but not pyramids two metres tall.
        EXPECT_EQ(look->mesh, "sparkles");
        EXPECT_GE(WorldScale(*node), 1.0f);
        EXPECT_LE(WorldScale(*node), 2.0f);
    }
    EXPECT_EQ(drawn, 1);
}

TEST_F(PlacedCustomers, EveryBubbleShowsAPictureAndTheSpecialsTheirOwn) {
    Customer* party = Find(true);
    Customer* ordinary = Find(false);
    ASSERT_NE(party, nullptr);
    ASSERT_NE(ordinary, nullptr);
    const std::set<int> partyIcons = IconsUnder(party->requirementUiObj->transform());
    EXPECT_TRUE(partyIcons.count(IconId(UiIcon::Party))) << "a party order's bubble shows the party";
    EXPECT_FALSE(partyIcons.count(IconId(UiIcon::None))) << "no plain square in the bubble";
    const std::set<int> ordinaryIcons = IconsUnder(ordinary->requirementUiObj->transform());
    EXPECT_TRUE(ordinaryIcons.count(IconId(FoodIcon(ordinary->_foodTypeRequired))));

    Customer* investor = Find(false, true);
    ASSERT_NE(investor, nullptr) << "no VIP investor was placed";
    const std::set<int> vipIcons = IconsUnder(investor->requirementUiObj->transform());
    EXPECT_TRUE(vipIcons.count(IconId(UiIcon::Investor)));
    EXPECT_FALSE(vipIcons.count(IconId(UiIcon::None)));
}

TEST_F(PlacedCustomers, ARefusedCustomerStillShowsTheWantedFoodCrossedOut) {
    Customer* ordinary = Find(false);
    ASSERT_NE(ordinary, nullptr);
    const std::set<int> icons = IconsUnder(ordinary->foodMIsmatchUiObj->transform());
    EXPECT_TRUE(icons.count(IconId(FoodIcon(ordinary->_foodTypeRequired)))) << "the wanted food is hidden";
    EXPECT_TRUE(icons.count(IconId(UiIcon::Refused)));
    EXPECT_FALSE(icons.count(IconId(UiIcon::None))) << "a plain square covers the bubble";
}

}  // namespace
