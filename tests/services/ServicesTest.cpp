// The outside services' start-up: analytics once, the social service started once and told of
// each activation, the attribution service connected at start and at every resume.
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "platform/AnalyticsSdk.h"
#include "platform/AttributionSdk.h"
#include "platform/BuildSettings.h"
#include "platform/SocialSdk.h"
#include "services/AnalyticsInit.h"
#include "services/AttributionInit.h"
#include "services/SocialInit.h"
#include "world/ServicesBuilder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The scene gets plain pointers to settings, analytics and attribution, so they are declared
// before it: members are destroyed in reverse order, which keeps all three alive until the loop
// and then the scene are gone.
struct Services : ::testing::Test {
    BuildSettings settings{};
    AnalyticsSdk analytics{nullptr, "game", "secret"};
    AttributionSdk attribution;
    Scene scene;
    FrameLoop loop{scene};

    // Builds the services but runs no frame, so a test can check what creation alone did before
    // its first Run.
    void SetUp() override {
        settings.attributionApiKey = "API";
        settings.storeType = "local";
        scene.Provide<BuildSettings>(&settings);
        scene.Provide<AnalyticsSdk>(&analytics);
        scene.Provide<AttributionSdk>(&attribution);
        scene.BeginLoad();
        BuildServices(scene);
        scene.EndLoad();
    }
    void Run(float seconds) { loop.RunFor(seconds, kFrame); }
    // Usable only after SetUp, since BuildServices makes the "Services" object looked up here.
    SocialSdk& social() { return *scene.Find("Services")->GetComponent<SocialSdk>(); }
    AnalyticsInit& analyticsInit() { return *scene.Find("Services")->GetComponent<AnalyticsInit>(); }
};

TEST_F(Services, StartThenTwoResumesActivateAndConnectEachTime) {
    EXPECT_EQ(social().initializeCalls(), 1) << "started at creation";
    Run(kFrame);
    EXPECT_EQ(analytics.initializations(), 1);
    EXPECT_EQ(attribution.connects(), 1);
    EXPECT_EQ(social().activations(), 0) << "still starting";
    Run(SocialSdk::kStartSeconds);
    EXPECT_EQ(social().activations(), 1) << "the start reports the activation";

    // The start already counted one connect and one activation, so `resume` is also the connect
    // count before that resume: 1 then 2 on the first pass, 2 then 3 on the second.
    for (int resume = 1; resume <= 2; ++resume) {
        scene.BroadcastPause(true);
        EXPECT_EQ(attribution.connects(), resume) << "pausing does nothing";
        scene.BroadcastPause(false);
        Run(kFrame);
        EXPECT_EQ(social().activations(), 1 + resume);
        EXPECT_EQ(attribution.connects(), 1 + resume);
    }
    EXPECT_EQ(social().initializeCalls(), 1);
    EXPECT_EQ(analytics.initializations(), 1) << "resumes do not start analytics again";
}

TEST_F(Services, AResumeWhileTheSocialServiceStartsDoesNotStartItAgain) {
    Run(kFrame);
    // Only one frame has passed, so this resume falls inside the social service's start.
    scene.BroadcastPause(true);
    scene.BroadcastPause(false);
    EXPECT_EQ(social().initializeCalls(), 1);
    Run(SocialSdk::kStartSeconds + kFrame);
    EXPECT_EQ(social().activations(), 1) << "the one start reports the activation once";
    // No frame runs after this broadcast: once the service has started, a resume must count at
    // once.
    scene.BroadcastPause(false);
    EXPECT_EQ(social().activations(), 2);
}

TEST_F(Services, AnalyticsStartsOnceHoweverOftenTheTrackingAnswersCome) {
    // This first frame already starts analytics, so the four answers below must each leave the
    // count at 1.
    Run(kFrame);
    analyticsInit().TrackingDenied();
    analyticsInit().TrackingAuthorized();
    analyticsInit().TrackingNotDetermined();
    analyticsInit().TrackingRestricted();
    EXPECT_EQ(analytics.initializations(), 1);
}

}  // namespace
