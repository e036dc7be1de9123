// The special customers' banners on the fixture city: opening with the camera on the customer,
// their buttons bringing the camera back, and no way to end up focused with no banner open.
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/Customer.h"
#include "delivery/FactoryHandler.h"
#include "delivery/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiEventSystem.h"
#include "platform/LocalAdNetwork.h"
#include "presentation/CameraFollower.h"
#include "rewards/AdManager.h"
#include "scenario/Playthrough.h"
#include "world/CityTestScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One banner with its flag, its buttons and the call the pads make to open it.
struct Offer {
    const char* name;
    Ref<GameObject> UIManager::*banner;
    bool AdManager::*flag;
    void (UIManager::*open)();
    const char* watch;
    const char* close;
};

const Offer kOffers[] = {
    {"party order", &UIManager::partyOrderAdPanel, &AdManager::rewardedPartysOrder,
     &UIManager::PartyOrderOpenBanner, "PartyOrderShowAds", "PartyOrderBannerClose"},
    {"VIP investor", &UIManager::vipAdPanel, &AdManager::rewardedVipsInvestor, &UIManager::VipOpenBanner,
     "VipShowAds", "VipBannerClose"},
    {"speed-up", &UIManager::speedUpAdPanel, &AdManager::rewardedSpeedUp, &UIManager::SpeedUpCycleOpenBanner,
     "SpeedUpCycleShowAds", "SpeedUpCycleBannerClose"},
};

struct Banners : ::testing::Test {
    CityTest::CityScene city;
    Transform* customer = nullptr;  // stands where a special customer would, away from the courier

    void SetUp() override {
        const CityLoadResult loaded = city.Load(CityTest::FixtureFiles());
        ASSERT_TRUE(loaded.ok) << loaded.error;
        Run(0.5f);
        customer = &city.scene.CreateObject("SpecialCustomer").transform();
        customer->SetPosition(courier() + glm::vec3(12.0f, 0.0f, -7.0f));
    }
    void Run(float seconds) { city.runtime.loop().RunFor(seconds, kFrame); }

    UIManager& ui() { return *UIManager::Instance; }
    CameraFollower& camera() { return *CameraFollower::Inst; }
    AdManager& ads() { return *AdManager::instance; }
    glm::vec3 courier() { return camera().target->position(); }
    glm::vec3 cameraAt() { return camera().transform().position(); }
    GameObject& banner(const Offer& o) { return *(ui().*o.banner); }
    bool Press(const char* name) { return city.scene.Service<UiEventSystem>()->ClickByName(name); }
    size_t sounds() { return city.scene.Service<NullAudioOutput>()->clipNames().size(); }

    // What the pad waiting times do when the courier has stood still long enough.
    void Open(const Offer& o) {
        camera().StartTiltCamera(Ref<Transform>(*customer));
        (ui().*o.open)();
    }
    void ExpectFollowing(const std::string& what) {
        Run(kFrame);
        EXPECT_FALSE(camera().isDummyFocus) << what;
        EXPECT_LT(glm::distance(cameraAt(), courier() - camera().offset), 1e-3f)
            << what << ": back on the courier";
    }
};

TEST_F(Banners, AFocusFramesTheCustomerAsTheCourierIsFramedAndBothButtonsBringTheCameraBack) {
    EXPECT_EQ(camera().offsetDummy, camera().offset)
        << "the scene sets the focus offset from the follow offset";
    for (const Offer& o : kOffers) {
        for (const char* button : {o.watch, o.close}) {
            const std::string what = std::string(o.name) + " / " + button;
            ads().*o.flag = false;
            Open(o);
            Run(1.0f);
            EXPECT_FALSE(ads().*o.flag) << what << ": the flag waits for the watch button";
            EXPECT_TRUE(banner(o).activeSelf()) << what;
            EXPECT_LT(glm::distance(cameraAt(), customer->position() - camera().offset), 1e-2f) << what;

            const size_t before = sounds();
            ASSERT_TRUE(Press(button)) << what;
            EXPECT_EQ(sounds(), before + 1) << what << ": the button sound";
            if (button == o.close) {
                EXPECT_FALSE(ads().*o.flag) << what;
            }
            ExpectFollowing(what);
            if (button == o.watch) {
                // No ad is ready here: the banner waits for its grant or its close button.
                Run(0.5f);
                EXPECT_TRUE(banner(o).activeSelf()) << what;
                EXPECT_EQ(banner(o).GetComponent<Animator>()->currentState(), "Open") << what;
                ASSERT_TRUE(Press(o.close)) << what << ": the way out stays";
                Run(kFrame);
            } else {
                EXPECT_TRUE(banner(o).activeSelf()) << what << ": still playing its close";
            }
            EXPECT_EQ(banner(o).GetComponent<Animator>()->currentState(), "Closed") << what;
            Run(0.25f);
            EXPECT_FALSE(banner(o).activeSelf()) << what << ": gone 0.25 s after the close";
        }
    }
}

// A banner closed just as its pad's time runs out again must stay open with its buttons, or the
// pending hide takes it away and leaves the camera on the customer.
TEST_F(Banners, ABannerReopenedWhileItClosesStaysOpenUntilClosedAgain) {
    for (const Offer& o : kOffers) {
        Open(o);
        Run(0.5f);
        ASSERT_TRUE(Press(o.close));
        Run(0.1f);
        Open(o);
        Run(0.5f);
        EXPECT_TRUE(banner(o).activeSelf()) << o.name;
        EXPECT_TRUE(camera().isDummyFocus) << o.name;
        const Animator& animator = *banner(o).GetComponent<Animator>();
        EXPECT_FALSE(animator.IsTriggerSet("Close")) << o.name;
        EXPECT_EQ(animator.currentState(), "Open") << o.name;
        ASSERT_TRUE(Press(o.close)) << o.name << ": its buttons still work";
        Run(0.3f);
        EXPECT_FALSE(banner(o).activeSelf()) << o.name;
        ExpectFollowing(o.name);
    }
}

// However a banner goes (its buttons, a grant that hides it, another banner's close), the camera
// is never left on a customer with no banner to end the focus.
TEST_F(Banners, TheFocusLastsOnlyWhileABannerIsOpen) {
    const Offer& party = kOffers[0];
    const Offer& vip = kOffers[1];
    const Offer& speedUp = kOffers[2];

    Open(speedUp);
    Run(0.2f);
    banner(speedUp).SetActive(false);  // as the speed-up grant hides its banner
    ExpectFollowing("a banner hidden by its grant");

    Open(vip);
    Open(party);
    Run(0.2f);
    banner(party).SetActive(false);
    Run(kFrame);
    EXPECT_TRUE(camera().isDummyFocus) << "the VIP banner is still open";
    ASSERT_TRUE(Press(vip.close));
    ExpectFollowing("the last banner closed");

    Open(vip);
    ASSERT_TRUE(Press(vip.close));
    Open(party);  // another pad's time runs out during the close
    Run(0.5f);
    EXPECT_TRUE(banner(party).activeSelf());
    EXPECT_FALSE(banner(vip).activeSelf());
    ASSERT_TRUE(Press(party.close));
    Run(0.3f);
    ExpectFollowing("both banners closed");
}

}  // namespace

namespace {

// A courier who walks from a party-order customer straight on to a VIP investor and stops there:
// one banner opens, the camera frames that banner's customer, and its ad pays that offer alone.
TEST(BannerWalk, WalkingFromAPartyOrderToAVipInvestorOpensOneBannerAndItsAdPaysOnlyIt) {
    Playthrough play;
    std::string error;
    ASSERT_TRUE(play.Load(&error)) << error;
    play.Wait(1.0f);
    BlockHandler& block = *GameManager::Instance->allUnlockBlocks.front();
    block.GenratePartyOrderCustomer();
    block.GenrateVipCustomer();
    Customer* party = nullptr;
    Customer* vip = nullptr;
    for (Customer* c : play.Customers()) {
        if (c->isPartyOrderCustomer) party = c;
        if (c->isVipCustomer) vip = c;
    }
    ASSERT_TRUE(party && vip);
    const Ref<Customer> partyRef(*party), vipRef(*vip);
    block.allFactories.front()->CreateFood(false);
    ASSERT_EQ(play.carriedEntries(), 1);

    ASSERT_TRUE(play.WalkTo(party->transform().position()));
    ASSERT_EQ(play.ui().currentPartyOrderCustomer.get(), party) << "the courier touched the party";
    ASSERT_TRUE(play.WalkTo(vip->transform().position()));
    ASSERT_EQ(play.ui().currentVipCustomer.get(), vip) << "and then the investor";
    play.Wait(2.0f);

    UIManager& ui = play.ui();
    const bool partyOpen = ui.partyOrderAdPanel->activeSelf(), vipOpen = ui.vipAdPanel->activeSelf();
    ASSERT_NE(partyOpen, vipOpen) << "exactly one banner is open";
    const CameraFollower& camera = *CameraFollower::Inst;
    Customer* shown = vipOpen ? vip : party;
    EXPECT_TRUE(camera.isDummyFocus);
    EXPECT_EQ(camera.dummyTargetFocus.get(), &shown->transform()) << "the camera frames its own customer";

    play.city.scene.FindObjectsOfType<LocalAdNetwork>().front()->mode = AdsMode::Instant;
    const int cash = play.data().Cash;
    ASSERT_TRUE(
        play.city.scene.Service<UiEventSystem>()->ClickByName(vipOpen ? "VipShowAds" : "PartyOrderShowAds"));
    play.Wait(0.5f);
    EXPECT_GT(play.data().Cash, cash) << "the open banner's offer is paid";
    if (vipOpen) {
        EXPECT_EQ(play.carriedEntries(), 1) << "the investor's ad takes no food";
        EXPECT_TRUE(partyRef) << "and leaves the party order";
    } else {
        EXPECT_EQ(play.carriedEntries(), 0);
        play.Wait(2.5f);
        EXPECT_TRUE(vipRef) << "the party's ad leaves the investor";
    }
    play.Wait(0.5f);
    EXPECT_FALSE(ui.partyOrderAdPanel->activeSelf() || ui.vipAdPanel->activeSelf());
}

}  // namespace
