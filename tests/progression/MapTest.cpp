// The map screen over a bare courier scene with hand-made district blocks: the courier's icon
// and the scroll, what each opening shows, and the button's first-opening hint.
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/CourierFixture.h"
#include "delivery/Customer.h"
#include "delivery/UIManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEventSystem.h"
#include "progression/MapHandler.h"
#include "world/CityTestScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The fixture wires just the map references these tests read. The scene comes from the base class,
// which is built first, so the member initialisers can already create objects in it. The
// references stay valid because the scene, not this struct, holds the components.
struct Map : CourierFixture {
    GameManager& gm = scene.CreateObject("GameManager").AddComponent<GameManager>();
    MapHandler& map = scene.CreateObject("Map").AddComponent<MapHandler>();
    BlockHandler* district3 = nullptr;

    Map() {
        // The two scales differ so that a swapped axis would show up in the expected icon
        // positions.
        map.xDiff = 5.0f;
        map.yDiff = 4.0f;
        // The background starts inactive, so the map counts as hidden until a test turns it on.
        map.bgObj = Ref<GameObject>(Object("Background", false));
        map.playerIcon = Ref<RectTransform>(Object("PlayerIcon").AddComponent<RectTransform>());
        map.content = Ref<RectTransform>(Object("Content").AddComponent<RectTransform>());
        map.startpoint = Ref<Transform>(Object("Start").transform());
        // The start point is off the origin on both axes, so an icon placed without subtracting it
        // lands in the wrong spot.
        map.startpoint->SetPosition({3.0f, 0.0f, -2.0f});
        // The district root is inactive, yet its handler's state still drives the icons that Init
        // sets.
        GameObject& root = Object("City3", false);
        district3 = &root.AddComponent<BlockHandler>();
        gm.city3Obj = Ref<GameObject>(root);
        map.block3Vip = Ref<GameObject>(Object("Vip3"));
        GameObject& party = Object("Party3");
        party.AddComponent<RectTransform>();
        map.block3ParyObj = Ref<GameObject>(party);
        // The frame runs only after every reference above is set, so whatever the loop starts or
        // updates finds the map wired.
        loop.RunFrame(kFrame);
    }
    GameObject& Object(const std::string& name, bool active = true) {
        GameObject& o = scene.CreateObject(name);
        o.SetActive(active);
        return o;
    }
    UIManager& ui() { return *UIManager::Instance; }
    void Courier(float x, float z) { player().transform().SetLocalPosition({x, 0.0f, z}); }
};

TEST(MapScreen, TheCourierIconFoldsThePositionIntoOneQuadrantAndFollowsWhileTheMapShows) {
    Map f;
    f.map.startpoint->SetPosition({0.0f, 0.0f, 0.0f});  // the icon counts from it, as the others do
    f.Courier(-10.0f, 20.0f);
    f.map.Init();
    // The axes swap: the distance along z times xDiff gives the icon's x, and the distance along x
    // times yDiff, negated, gives its y. Here 20 * 5 = 100 and -(10 * 4) = -40; the signs of the
    // courier's own coordinates are dropped.
    EXPECT_EQ(f.map.playerIcon->anchoredPosition, glm::vec2(100.0f, -40.0f));
    EXPECT_EQ(f.map.content->anchoredPosition, glm::vec2(-50.0f, -728.0f));

    f.Courier(2.0f, -3.0f);
    f.loop.RunFrame(kFrame);
    EXPECT_EQ(f.map.playerIcon->anchoredPosition, glm::vec2(100.0f, -40.0f)) << "map hidden";
    f.map.bgObj->SetActive(true);
    // The courier is placed again because a frame has run since, and the exact comparison needs it
    // at (2, -3): 3 * 5 = 15 and -(2 * 4) = -8.
    f.Courier(2.0f, -3.0f);
    f.loop.RunFrame(kFrame);
    EXPECT_EQ(f.map.playerIcon->anchoredPosition, glm::vec2(15.0f, -8.0f)) << "map shown";
    EXPECT_EQ(f.map.content->anchoredPosition, glm::vec2(-50.0f, -728.0f)) << "only Init scrolls";
}

TEST(MapScreen, APartyOrderShowsAtItsPlaceUntilPaidAndAVipOnlyWhileItWaits) {
    Map f;
    GameObject& order = f.Object("PartyOrder");
    order.transform().SetPosition({-7.0f, 0.0f, 8.0f});
    f.district3->currentpartyOrder = Ref<Transform>(order.transform());
    f.district3->isPartyCustomerCreated = true;
    f.map.Init();
    EXPECT_TRUE(f.map.block3ParyObj->activeSelf());
    // Measured from the start point (3, -2), the order at (-7, 8) is 10 away on both axes, which
    // gives 10 * 5 = 50 and -(10 * 4) = -40.
    EXPECT_EQ(f.map.block3ParyObj->GetComponent<RectTransform>()->anchoredPosition, glm::vec2(50.0f, -40.0f));
    // The order reference stays set, so it is the flag alone that hides the icon.
    f.district3->isPartyCustomerCreated = false;  // paid
    f.map.Init();
    EXPECT_FALSE(f.map.block3ParyObj->activeSelf());

    GameObject& spot = f.Object("VipSpot");
    // The spot has a child that is not a customer, so having children must not be taken for a
    // waiting VIP.
    f.Object("Facing").transform().SetParent(&spot.transform());
    f.district3->vipInvestorPosRef = Ref<Transform>(spot.transform());
    f.map.Init();
    EXPECT_FALSE(f.map.block3Vip->activeSelf()) << "no VIP yet";
    f.district3->isVipCustomerCreated = true;
    GameObject& vip = f.Object("Vip");
    vip.transform().SetParent(&spot.transform());
    Customer& investor = vip.AddComponent<Customer>();
    f.map.Init();
    EXPECT_TRUE(f.map.block3Vip->activeSelf()) << "a VIP waits at the spot";
    // The customer stays under the spot and the created flag stays true; only the delivery changes
    // between the two checks.
    investor.isFoodDelivered = true;
    f.map.Init();
    EXPECT_FALSE(f.map.block3Vip->activeSelf()) << "paid: the flag stays, the icon goes";
}

TEST(MapScreen, BicyclesAndTheFirstRestaurantShowAsActiveInTheScene) {
    Map f;
    GameObject& closedDistrict = f.Object("City5", false);
    GameObject& parked = f.Object("Cycle0");
    GameObject& inClosed = f.Object("Cycle1");
    // The bicycle itself stays active and only its parent is off, so the icon has to follow the
    // state in the hierarchy, not the object's own.
    inClosed.transform().SetParent(&closedDistrict.transform());
    f.player().allSpeedUpAdObjs = {Ref<GameObject>(parked), Ref<GameObject>(inClosed)};
    // Icons pair with bicycles by index. Each starts in the opposite state to the one expected, so
    // Init has to change both.
    f.map.allCyclesObjs = {Ref<GameObject>(f.Object("Icon0", false)), Ref<GameObject>(f.Object("Icon1"))};
    f.gm.city1_1Obj = Ref<GameObject>(f.Object("City1_1", false));
    // This icon starts shown while its district root is inactive, so the check fails if Init
    // leaves it alone.
    f.map.block1_1IceCreamShopObj = Ref<GameObject>(f.Object("IceCream"));
    f.map.Init();
    EXPECT_TRUE(f.map.allCyclesObjs[0]->activeSelf());
    EXPECT_FALSE(f.map.allCyclesObjs[1]->activeSelf()) << "its district is not bought";
    EXPECT_FALSE(f.map.block1_1IceCreamShopObj->activeSelf());
}

TEST(MapScreen, TheFirstOpeningDropsTheHintForGood) {
    Map f;
    GameObject& button = f.Object("MapButton");
    GameObject& hint = f.Object("Hint");
    // The hint is never handed to the UI directly; it can be reached only as a child of the map
    // button.
    hint.transform().SetParent(&button.transform());
    f.ui().mapButtonHomeScreen = Ref<GameObject>(button);
    f.ui().mapScreen = Ref<GameObject>(f.Object("MapScreen", false));
    // The second pass opens the map with the intro already recorded, and must neither count
    // further nor bring the hint back.
    for (int opening = 0; opening < 2; ++opening) {
        f.ui().MapButtonClick();
        EXPECT_EQ(DataHandler::Instance->MapIntroInt, 1) << opening;
        EXPECT_FALSE(hint.activeSelf()) << opening;
        EXPECT_TRUE(f.ui().mapScreen->activeSelf()) << opening;
        f.ui().MapCloseButtonClick();
        EXPECT_FALSE(f.ui().mapScreen->activeSelf()) << opening;
    }
}

// A save with districts bought up to N, a game start, the map button: every bought district shows
// open on the map (no lock, its picture and foods drawn), every later one stays locked.
TEST(MapScreen, EveryBoughtDistrictShowsOpenWhenTheMapOpens) {
    // Pointers to members let one loop check the same three parts of every district on whichever
    // map instance is current.
    struct District {
        int number;
        Ref<GameObject> MapHandler::*lock;
        Ref<Image> MapHandler::*image;
        Ref<GameObject> MapHandler::*foods;
    };
    const District districts[] = {
        {2, &MapHandler::lock2Obj, &MapHandler::unlock2Img, &MapHandler::Block2Foods},
        {3, &MapHandler::lock3Obj, &MapHandler::unlock3Img, &MapHandler::Block3Foods},
        {4, &MapHandler::lock4Obj, &MapHandler::unlock4Img, &MapHandler::Block4Foods},
        {5, &MapHandler::lock5Obj, &MapHandler::unlock5Img, &MapHandler::Block5Foods},
        {6, &MapHandler::lock6Obj, &MapHandler::unlock6Img, &MapHandler::Block6Foods},
    };
    for (const District& bought : districts) {
        SCOPED_TRACE("bought up to district " + std::to_string(bought.number));
        // Each round builds its own city and save, so no district opened in one round carries over
        // to the next.
        CityTest::CityScene city;
        // The count has to be stored before Load, which builds the city from it. For district 4 it
        // is 3: districts 2 to 4 must show open, 5 and 6 locked.
        city.prefs->SetInt("UnlockCityCount", bought.number - 1);  // 0 is district 1.1
        ASSERT_TRUE(city.Load(CityTest::FixtureFiles()).ok);
        city.Run(1.0f);
        ASSERT_TRUE(city.scene.Service<UiEventSystem>()->ClickByName("MapButtonClick"));
        ASSERT_TRUE(UIManager::Instance->mapScreen->activeSelf());
        const MapHandler& map = *MapHandler::inst;
        for (const District& d : districts) {
            const bool open = d.number <= bought.number;
            // A missing reference stops the test here, before the lines below dereference it.
            ASSERT_TRUE(map.*d.lock && map.*d.image && map.*d.foods) << d.number;
            EXPECT_EQ((map.*d.lock)->activeInHierarchy(), !open) << "lock of district " << d.number;
            // The picture is judged by its component's enabled flag, while the lock and the foods
            // are judged by whether their objects are active, parents included.
            EXPECT_EQ((map.*d.image)->enabled(), open) << "picture of district " << d.number;
            EXPECT_EQ((map.*d.foods)->activeInHierarchy(), open) << "foods of district " << d.number;
        }
    }
}

}  // namespace
