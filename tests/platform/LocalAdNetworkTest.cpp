// The local ad network on the game's clock: start-up and load times, the advert card with its
// countdown and close button, and the behaviours --ads selects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/LocalAdNetwork.h"

namespace {

// The frame length handed to every timed run here; waits are chosen about 0.1 s either side of the
// moment tested, which is several frames of slack.
constexpr float kFrame = 1.0f / 60.0f;

// Holds one network in its own scene, together with the card, countdown and banner it drives. The
// callbacks keep `this`, so an instance has to stay where it was built for as long as reports can
// arrive.
struct Network {
    Scene scene;
    FrameLoop loop{scene};
    LocalAdNetwork* ads = nullptr;
    GameObject* card = nullptr;
    Text* countdown = nullptr;
    std::vector<std::string> heard;  // the reports, in order

    explicit Network(AdsMode mode) {
        // The mode and the three references are all set before EndLoad, so loading finishes with
        // the component fully wired.
        scene.BeginLoad();
        ads = &scene.CreateObject("Ads").AddComponent<LocalAdNetwork>();
        ads->mode = mode;
        card = &scene.CreateObject("AdvertCard");
        countdown = &scene.CreateObject("Countdown", &card->transform()).AddComponent<Text>();
        ads->advertCard = Ref<GameObject>(*card);
        ads->countdownLabel = Ref<Text>(*countdown);
        ads->bannerStrip = Ref<Image>(scene.CreateObject("Banner").AddComponent<Image>());
        scene.EndLoad();
        // Subscribing before any frame has run means `heard` misses nothing, and exact comparisons
        // against it also catch extra or reordered reports.
        ads->SubscribeInitialized([this] { heard.emplace_back("initialized"); });
        RewardedAdEvents events;
        events.loaded = [this](const std::string&) { heard.emplace_back("loaded"); };
        events.loadFailed = [this](const std::string&, AdErrorCode c) {
            heard.emplace_back(std::string("loadFailed ") + AdNetwork::ErrorCodeName(c));
        };
        events.displayFailed = [this](const std::string&, AdErrorCode c) {
            heard.emplace_back(std::string("displayFailed ") + AdNetwork::ErrorCodeName(c));
        };
        events.hidden = [this](const std::string&) { heard.emplace_back("hidden"); };
        events.rewardReceived = [this](const std::string&) { heard.emplace_back("reward"); };
        ads->SubscribeRewarded(std::move(events));
    }
    void Run(float seconds) { loop.RunFor(seconds, kFrame); }
    // Starts the network, asks for an ad and waits `seconds`.
    void StartAndLoad(float seconds) {
        // The 1.1 s wait lets the start-up of about a second finish before the load is requested.
        // "initialized" is left in `heard`, so callers clear it before checking later reports.
        ads->SetSdkKey("key");
        ads->InitializeSdk();
        Run(1.1f);
        ads->LoadRewardedAd("unit");
        Run(seconds);
    }
};

TEST(LocalAdNetwork, StartsAboutASecondAfterItIsAskedAndLoadsInAboutASecond) {
    Network n(AdsMode::Normal);
    // Two seconds is longer than the start-up takes, so a network that started by itself would
    // have reported by now.
    n.Run(2.0f);
    EXPECT_TRUE(n.heard.empty()) << "nothing before it is started";
    n.ads->InitializeSdk();
    n.Run(0.9f);
    EXPECT_FALSE(n.ads->initialized());
    // Brings the wait to 0.9 + 0.2 = 1.1 s, so start-up must end between those two checks.
    n.Run(0.2f);
    EXPECT_EQ(n.heard, (std::vector<std::string>{"initialized"}));
    n.ads->LoadRewardedAd("unit");
    n.ads->LoadRewardedAd("unit");  // the load under way answers both
    n.Run(0.9f);
    EXPECT_FALSE(n.ads->IsRewardedAdReady("unit"));
    n.Run(0.2f);
    EXPECT_TRUE(n.ads->IsRewardedAdReady("unit"));
    EXPECT_FALSE(n.ads->IsRewardedAdReady("another unit"));
    // The exact list holds a single "loaded" although two requests were made.
    EXPECT_EQ(n.heard, (std::vector<std::string>{"initialized", "loaded"}));
}

TEST(LocalAdNetwork, AShownAdPlaysItsCountdownOnTheCardAndPaysAtTheEnd) {
    Network n(AdsMode::Normal);
    n.StartAndLoad(1.1f);
    n.heard.clear();
    n.ads->ShowRewardedAd("unit");
    EXPECT_TRUE(n.card->activeSelf());
    // The test leaves the ad's length at its default, so this also pins that default at five
    // seconds.
    EXPECT_EQ(n.countdown->text, "5");
    EXPECT_FALSE(n.ads->IsRewardedAdReady("unit")) << "a shown ad is used up";
    n.Run(2.5f);
    // 2.5 s of the 5 remain and the label reads "3": it rounds up, so it does not reach zero while
    // time is left.
    EXPECT_EQ(n.countdown->text, "3");
    // A second show during playback must be refused without disturbing the first. At 2.5 + 2.4 =
    // 4.9 s the refusal is the sole report, and the first ad still ends on time.
    n.ads->ShowRewardedAd("unit");
    n.Run(2.4f);
    EXPECT_EQ(n.heard, (std::vector<std::string>{"displayFailed AlreadyShowing"}));
    // Passes the five-second mark, at 5.1 s in all. The reward has to be reported before the ad is
    // hidden.
    n.Run(0.2f);
    EXPECT_FALSE(n.card->activeSelf());
    EXPECT_EQ(n.heard, (std::vector<std::string>{"displayFailed AlreadyShowing", "reward", "hidden"}));
}

TEST(LocalAdNetwork, ClosingTheCardEarlyHidesTheAdWithoutReward) {
    Network n(AdsMode::Normal);
    n.StartAndLoad(1.1f);
    n.heard.clear();
    n.ads->ShowRewardedAd("unit");
    n.Run(4.0f);
    n.ads->CloseAdvert();
    EXPECT_FALSE(n.card->activeSelf());
    // Runs on to 7 s after the show, past the point where the full ad would have paid, so a reward
    // still pending after the close would be caught.
    n.Run(3.0f);
    EXPECT_EQ(n.heard, (std::vector<std::string>{"hidden"}));
}

TEST(LocalAdNetwork, EachModeLoadsShowsAndPaysAsItSays) {
    struct Case {
        AdsMode mode;
        // Readiness after start-up but before any load request; only Instant has an ad at that
        // point.
        bool readyBeforeLoad;
        std::vector<std::string> afterLoad;  // 1.1 s after the load request
        std::vector<std::string> afterShow;  // two frames after a show
    };
    const std::vector<Case> cases{
        {AdsMode::Instant, true, {"loaded"}, {"reward", "hidden"}},
        {AdsMode::Never, false, {}, {"displayFailed AdNotReady"}},
        {AdsMode::Fail, false, {"loadFailed NetworkError"}, {"displayFailed AdNotReady"}},
        {AdsMode::Skip, false, {"loaded"}, {"hidden"}},
        {AdsMode::Normal, false, {"loaded"}, {}},  // still playing
    };
    // Each mode gets a fresh network, so no ad, cap or report carries over from the previous case.
    for (const Case& c : cases) {
        Network n(c.mode);
        const auto what = "mode " + std::to_string(static_cast<int>(c.mode));
        n.ads->InitializeSdk();
        n.Run(1.1f);
        EXPECT_EQ(n.ads->IsRewardedAdReady("unit"), c.readyBeforeLoad) << what;
        // Drops "initialized", leaving only what the load request causes.
        n.heard.clear();
        n.ads->LoadRewardedAd("unit");
        n.Run(1.1f);
        EXPECT_EQ(n.heard, c.afterLoad) << what;
        n.heard.clear();
        n.ads->ShowRewardedAd("unit");
        // Two frames are enough for the modes that answer without playing, yet far short of the
        // five seconds a Normal ad lasts, hence its empty list.
        n.Run(2 * kFrame);
        EXPECT_EQ(n.heard, c.afterShow) << what;
        EXPECT_EQ(n.card->activeSelf(), c.mode == AdsMode::Normal)
            << what << ": only a played ad shows its card";
    }
}

// A 15 s ad and a 2-minute cap: every load that finishes within 2 minutes of the last shown ad
// finds no fill, whether that ad was watched to its end or closed at once.
TEST(LocalAdNetwork, AfterAShownAdLoadsFindNoFillUntilTheCapIsOver) {
    Network n(AdsMode::Normal);
    n.ads->advertSeconds = 15.0;
    n.ads->capSeconds = 120.0;
    n.StartAndLoad(1.1f);
    n.heard.clear();
    n.ads->ShowRewardedAd("unit");  // the cap runs from here
    EXPECT_EQ(n.countdown->text, "15");
    n.Run(14.9f);
    EXPECT_EQ(n.countdown->text, "1");
    EXPECT_TRUE(n.heard.empty()) << "still playing";
    n.Run(0.2f);
    EXPECT_EQ(n.heard, (std::vector<std::string>{"reward", "hidden"}));

    // Waits, forgets earlier reports, then loads and returns what was heard during the next 1.1 s.
    // Each call therefore moves the clock on by `wait` + 1.1 s, and the times below add up across
    // calls.
    const auto loadAfter = [&n](float wait) {
        n.Run(wait);
        n.heard.clear();
        n.ads->LoadRewardedAd("unit");
        n.Run(1.1f);
        return n.heard;
    };
    const std::vector<std::string> noFill{"loadFailed NoFill"}, loaded{"loaded"};
    EXPECT_EQ(loadAfter(0.0f), noFill) << "asked for as the ad ends";
    // The clock stands at 15.1 + 1.1 = 16.2 s after the show. Waiting 102 s puts the request at
    // 118.2 s and its answer about a second later, still inside the 120 s cap.
    EXPECT_EQ(loadAfter(102.0f), noFill) << "finishing 119.2 s after the show";
    EXPECT_FALSE(n.ads->IsRewardedAdReady("unit"));
    // The request is made inside the cap but answered at about 120.8 s, so the cap is judged when
    // a load finishes, not when it is asked for.
    EXPECT_EQ(loadAfter(0.5f), loaded) << "asked for 119.8 s after, finishing once the cap is over";
    ASSERT_TRUE(n.ads->IsRewardedAdReady("unit"));

    n.ads->ShowRewardedAd("unit");
    n.ads->CloseAdvert();
    // "hidden" is in the list even though loadAfter clears it after CloseAdvert, so that report
    // arrives on a later frame and not inside the call itself. The refusal shows that the second
    // show started a new cap.
    EXPECT_EQ(loadAfter(0.0f), (std::vector<std::string>{"hidden", "loadFailed NoFill"}))
        << "an ad closed early was shown all the same";
}

TEST(LocalAdNetwork, TheBannerShowsOnlyOnceCreatedInItsColour) {
    Network n(AdsMode::Normal);
    GameObject& strip = n.ads->bannerStrip->gameObject();
    EXPECT_FALSE(strip.activeSelf());
    // Showing an uncreated banner is ignored and not remembered: the banner appears below only
    // because ShowBanner is called again after CreateBanner.
    n.ads->ShowBanner("banner");
    EXPECT_FALSE(n.ads->bannerShown()) << "not created yet";
    n.ads->CreateBanner("banner", BannerPosition::BottomCenter);
    n.ads->SetBannerBackgroundColor("banner", glm::vec4(1.0f, 1.0f, 1.0f, 1.0f));
    n.ads->ShowBanner("banner");
    EXPECT_TRUE(n.ads->bannerShown());
    EXPECT_TRUE(strip.activeSelf());
    EXPECT_EQ(n.ads->bannerStrip->color, glm::vec4(1.0f));
}

}  // namespace
