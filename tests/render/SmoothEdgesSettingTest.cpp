// The smooth-edges switch of the settings screen, tapped through the window's pointer path on
// the fixture city and drawn by the real renderer: the very next frame follows it, the save keeps
// it, and a restart on that save draws as it was left. Named as a GL test, so the sanitizer run
// leaves the GL driver's own allocations out of its leak check as it does for the others.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/PointerRouter.h"
#include "core/DataHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "render/OffscreenRendering.h"
#include "world/CityTestScene.h"

namespace {

constexpr glm::ivec2 kWindow{270, 480};

class RenderingSmoothEdgesSetting : public ::testing::Test {
protected:
    static void SetUpTestSuite() { gl_ = OffscreenRendering::Start(kWindow); }
    static void TearDownTestSuite() { gl_.reset(); }
    void SetUp() override {
        if (!gl_->why.empty()) GTEST_SKIP() << gl_->why;
        std::filesystem::remove_all(save_);
    }
    void TearDown() override { std::filesystem::remove_all(save_); }

    // The fixture city on the save folder, past its splash, one frame drawn.
    struct Game {
        CityTest::CityScene city;
        PointerRouter router{city.runtime.pointer(), city.runtime.joystick(),
                             city.scene.Service<UiEventSystem>()};

        explicit Game(const std::filesystem::path& save) {
            city.prefs = Preferences::Open(save, nullptr);
            city.scene.Provide<Preferences>(city.prefs.get());
            const CityLoadResult loaded = city.Load(CityTest::FixtureFiles());
            EXPECT_TRUE(loaded.ok) << loaded.error;
            city.Run(6.0f);
            Draw();
        }
        void Draw() { (void)Frame(); }
        std::vector<unsigned char> Frame() { return gl_->Frame(city.scene, kWindow, "smooth-edges-setting"); }
        void Tap(const char* button) {
            GameObject* found = city.scene.Find(button);
            ASSERT_NE(found, nullptr) << button;
            const glm::vec2 at = found->GetComponent<RectTransform>()->ScreenRect().center();
            ASSERT_EQ(city.scene.Service<UiEventSystem>()->ButtonAt(at), found->GetComponent<Button>())
                << button << " is not what a tap on it reaches";
            router.Down(at, PointerSource::Mouse, 0);
            city.Run(0.06f);
            router.Up(at, PointerSource::Mouse, 60);
            city.Run(0.5f);
        }
        [[nodiscard]] bool SwitchShowsOn() const {
            return UIManager::Instance->smoothEdgesImage->sprite.iconId ==
                   UIManager::Instance->onSprite.iconId;
        }
    };

    std::filesystem::path save_ =
        std::filesystem::temp_directory_path() / ("smooth-edges-" + std::to_string(getpid()));
    static inline std::unique_ptr<OffscreenRendering> gl_;
};

TEST_F(RenderingSmoothEdgesSetting, TheSwitchTurnsSmoothingOffAtOnceAndARestartKeepsIt) {
    {
        Game game(save_);
        EXPECT_TRUE(gl_->renderer->stats().smoothEdges) << "smoothing is on in a new game";
        EXPECT_TRUE(game.SwitchShowsOn());
        game.Tap("SettingButton");
        game.Tap("SettingSmoothEdgesButton");
        const std::vector<unsigned char> first = game.Frame();
        EXPECT_FALSE(gl_->renderer->stats().smoothEdges) << "the next frame is drawn sharp";
        EXPECT_FALSE(game.SwitchShowsOn());
        EXPECT_EQ(game.city.prefs->GetInt("SmoothEdges", -1), 0);
        // As found in the window: from the second sharp frame at rest on, the screens were drawn
        // nowhere, and the window kept a picture without them.
        std::vector<unsigned char> later;
        for (int frame = 0; frame < 3; ++frame) later = game.Frame();
        int differ = 0;
        for (std::size_t i = 0; i + 3 < first.size(); i += 4) {
            const int d = std::abs(first[i] - later[i]) + std::abs(first[i + 1] - later[i + 1]) +
                          std::abs(first[i + 2] - later[i + 2]);
            differ += d > 40 ? 1 : 0;
        }
        EXPECT_LT(differ, kWindow.x * kWindow.y / 10) << "the settings screen stays drawn over the street";
    }
    {
        Game game(save_);
        EXPECT_FALSE(gl_->renderer->stats().smoothEdges) << "the restart draws as the save says";
        EXPECT_FALSE(game.SwitchShowsOn());
        game.Tap("SettingButton");
        game.Tap("SettingSmoothEdgesButton");
        game.Draw();
        EXPECT_TRUE(gl_->renderer->stats().smoothEdges) << "and the switch turns it back on";
        EXPECT_EQ(game.city.prefs->GetInt("SmoothEdges", -1), 1);
    }
}

}  // namespace
