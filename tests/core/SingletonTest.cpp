/*
 * Checks who owns a global instance slot when a scene holds two candidates, and after that scene
 * is gone. The first component keeps the slot in both classes tested.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "rewards/AdManager.h"

TEST(Singletons, ALaterInstanceIsIgnoredButASecondAdManagerRemovesItself) {
    Scene scene;
    FrameLoop loop(scene);
    scene.BeginLoad();
    auto& first = scene.CreateObject("gm1").AddComponent<GameManager>();
    auto& second = scene.CreateObject("gm2").AddComponent<GameManager>();
    auto& ads = scene.CreateObject("ads1").AddComponent<AdManager>();
    // Held through a Ref, which tests false once the object is destroyed, where a plain reference
    // would dangle.
    Ref<GameObject> extraAds(scene.CreateObject("ads2"));
    extraAds->AddComponent<AdManager>();
    scene.EndLoad();
    loop.RunFrame(1.0f / 60);

    EXPECT_EQ(GameManager::Instance.get(), &first);
    EXPECT_TRUE(second.gameObject().activeInHierarchy()) << "ignored, not removed";
    EXPECT_EQ(AdManager::instance.get(), &ads);
    EXPECT_FALSE(extraAds) << "the second ad service removed its own object";
}

TEST(Singletons, ATornDownSceneLeavesTheSlotsEmpty) {
    {
        Scene scene;
        scene.CreateObject("gm").AddComponent<GameManager>();
        EXPECT_TRUE(GameManager::Instance);
    }
    EXPECT_FALSE(GameManager::Instance);
    // If the old scene had left its slot filled, this manager would count as a later instance and
    // be ignored.
    Scene next;
    auto& gm = next.CreateObject("gm").AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance.get(), &gm);
}
