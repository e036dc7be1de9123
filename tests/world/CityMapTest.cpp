// The map screen over the real city, read without a window: the districts' tiles, the icons and
// the scroll in portrait and landscape windows.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CityTestScene.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRoot.h"
#include "progression/MapHandler.h"

namespace {

// Brings the game to the state the map test needs: city loaded, splash over, map opened by its
// button handler. The order matters, since the button acts on a UIManager that exists only after
// the load.
struct CityMapScene : CityTest::CityScene {
    CityMapScene() {
        EXPECT_TRUE(Load(CityTest::FullFiles()).ok);
        Run(8.0f);  // past the splash, which takes the pointer while it shows
        UIManager::Instance->MapButtonClick();
    }
    // Searches the whole scene, not just the map screen, and skips objects of that name without a
    // RectTransform. An unknown name gives an empty list.
    std::vector<RectTransform*> All(const std::string& name) {
        std::vector<RectTransform*> found;
        for (const auto& o : scene.objects()) {
            if (o->name == name && o->GetComponent<RectTransform>())
                found.push_back(o->GetComponent<RectTransform>());
        }
        return found;
    }
    // The one named `name` on the map screen; other screens have titles and close buttons too.
    RectTransform& OnMap(const std::string& name) {
        // Climbs from each candidate through its parents, starting with itself, until it meets the
        // map screen. The first candidate with that ancestor is returned.
        for (RectTransform* found : All(name)) {
            for (const Transform* t = &found->gameObject().transform(); t; t = t->parent()) {
                if (&t->gameObject() == UIManager::Instance->mapScreen.get()) return *found;
            }
        }
        ADD_FAILURE() << "no " << name << " on the map screen";
        throw std::runtime_error(name);
    }
    // Demands that the name is unique in the scene. None and several are both failures, and the
    // throw is needed because a reference has to refer to something.
    RectTransform& Rect(const std::string& name) {
        const std::vector<RectTransform*> found = All(name);
        if (found.size() == 1) return *found.front();
        ADD_FAILURE() << found.size() << " widgets named " << name;
        throw std::runtime_error(name);
    }
};

// Strict comparisons, so rectangles that only share an edge do not overlap: with x from 0 to 10
// and from 10 to 20, 10 < 10 is false.
bool Overlap(const UiRect& a, const UiRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
// With the slack, an inner edge at -0.4 still counts as inside an outer edge at 0, while -0.6 does
// not.
bool Inside(const UiRect& inner, const UiRect& outer) {
    constexpr float kSlack = 0.5f;  // pixels of rounding
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}
std::string Show(const UiRect& r) {
    return "(" + std::to_string(r.min.x) + ", " + std::to_string(r.min.y) + ")-(" + std::to_string(r.max.x) +
           ", " + std::to_string(r.max.y) + ")";
}

TEST(CityMap, TheDistrictsLieSideBySideAndScrollIntoViewInPortraitAndLandscape) {
    CityMapScene s;
    MapHandler& map = *MapHandler::inst;
    ScrollRect& scroll = *map.scrollView;
    UiRoot& root = *s.scene.Service<UiRoot>();
    for (const glm::vec2 window : {glm::vec2(364, 648), glm::vec2(1280, 720)}) {
        SCOPED_TRACE(std::to_string(window.x) + " x " + std::to_string(window.y));
        // The size must be in place before Init, which works out the opening scroll, and before
        // any ScreenRect is read. The rectangles below are values for this window and this scroll
        // position.
        root.screenSize = window;
        map.Init();
        const UiRect screen{{0, 0}, window};
        const UiRect view = s.Rect("MapView").ScreenRect();
        const UiRect content = s.Rect("MapContent").ScreenRect();
        EXPECT_TRUE(Inside(view, screen)) << Show(view);
        for (const char* name : {"Title", "MapCloseButtonClick"}) {
            RectTransform& top = s.OnMap(name);
            EXPECT_TRUE(Inside(top.ScreenRect(), screen)) << name;
            EXPECT_FALSE(Overlap(top.ScreenRect(), view)) << name << " covers the city";
        }
        for (const char* part : {"Legend", "LegendText"}) {
            for (RectTransform* entry : s.All(part)) {
                EXPECT_TRUE(Inside(entry->ScreenRect(), screen));
                EXPECT_FALSE(Overlap(entry->ScreenRect(), content)) << "legend over the city";
            }
        }

        // Along world z in buying order of the street: 1.1 first, then 1, then 2 to 6.
        std::vector<UiRect> tiles;
        // In the resulting list, index 0 is district 1.1, index 1 is district 1 and index 2 is
        // district 2; the checks on the courier and the VIP icon rely on that.
        for (const char* d : {"1.1", "1", "2", "3", "4", "5", "6"})
            tiles.push_back(s.Rect(std::string("District") + d).ScreenRect());
        for (size_t i = 0; i < tiles.size(); ++i) {
            EXPECT_TRUE(Inside(tiles[i], content)) << i << " " << Show(tiles[i]);
            // Only the vertical extent is held to the view. Sideways a tile may lie outside it,
            // since that is what scrolling is for.
            EXPECT_TRUE(tiles[i].min.y >= view.min.y && tiles[i].max.y <= view.max.y)
                << "cut at top or bottom";
            if (i > 0) {
                EXPECT_LT(tiles[i - 1].max.x, tiles[i].min.x) << "tiles " << i - 1 << " and " << i;
            }
        }

        const UiRect courier = map.playerIcon->ScreenRect();
        EXPECT_TRUE(Inside(courier, view)) << "the opening scroll shows the courier " << Show(courier);
        EXPECT_TRUE(Overlap(courier, tiles[1])) << "the courier starts in district 1";
        EXPECT_TRUE(Inside(map.block2Vip->GetComponent<RectTransform>()->ScreenRect(), tiles[2]));
        for (const Ref<GameObject>& cycle : map.allCyclesObjs) {
            const UiRect r = cycle->GetComponent<RectTransform>()->ScreenRect();
            // An icon has to touch just one tile to count, so it may stick out over an edge.
            bool onATile = false;
            for (const UiRect& t : tiles) onATile = onATile || Overlap(r, t);
            EXPECT_TRUE(onATile) << Show(r);
        }
        EXPECT_EQ(map.allCyclesObjs.size(), PlayerHandler::Instance->allSpeedUpAdObjs.size());
        EXPECT_TRUE(map.lock2Obj->activeSelf() && !map.unlock2Img->enabled())
            << "a fresh save shows 2 locked";

        // A drag on the city, wherever it starts, scrolls it.
        UiEventSystem& events = *s.scene.Service<UiEventSystem>();
        // Starts from the beginning, so that any movement caused by the drag shows as an offset
        // above 0.
        scroll.ScrollTo(0.0f);
        // Six tenths across and 4 pixels from the edge, away from the middle: a view from x 0 to
        // 364 gives x = 218.4.
        const glm::vec2 from{view.min.x + 0.6f * (view.max.x - view.min.x), view.max.y - 4.0f};
        events.PointerDown(from);
        events.PointerMove(from - glm::vec2(20.0f, 0.0f));
        events.PointerMove(from - glm::vec2(40.0f, 0.0f));
        events.PointerUp(from - glm::vec2(40.0f, 0.0f));
        // When the whole city fits the window there is nothing to scroll, and the drag rightly
        // leaves the offset alone.
        if (scroll.maxOffset() > 0.0f) {
            EXPECT_GT(scroll.offset(), 0.0f) << "from " << from.x << ", " << from.y;
        }

        scroll.ScrollTo(0.0f);
        EXPECT_TRUE(Inside(s.Rect("District1.1").ScreenRect(), view)) << "scrolled to the start";
        // Far beyond any real offset, so the check also relies on ScrollTo stopping at the end of
        // the content.
        scroll.ScrollTo(1.0e6f);
        EXPECT_TRUE(Inside(s.Rect("District6").ScreenRect(), view)) << "scrolled to the end";

        // At the far end of the city the opening scroll still shows the courier.
        PlayerHandler::Instance->transform().SetLocalPosition({24.0f, 0.0f, 332.0f});
        // The courier has just been moved, and the scroll is expected to follow only through
        // another Init.
        map.Init();
        EXPECT_TRUE(Inside(map.playerIcon->ScreenRect(), view)) << Show(map.playerIcon->ScreenRect());
        // Puts the courier back in district 1. Without this, the next window size would begin with
        // the courier at the far end and fail the check against tiles[1].
        PlayerHandler::Instance->transform().SetLocalPosition({28.5f, 0.0f, 86.0f});
    }
}

}  // namespace
