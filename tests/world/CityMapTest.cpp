// The map screen over the real city, read without a window: the districts' tiles, the icons and
// the scroll in portrait and landscape windows.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CityTestScene.h"
#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/FactoryHandler.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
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

        // Along world z as the camera sees the street, from the far end: 6 to 2, then 1, then 1.1.
        std::vector<UiRect> tiles;
        for (const char* d : {"6", "5", "4", "3", "2", "1", "1.1"})
            tiles.push_back(s.Rect(std::string("District") + d).ScreenRect());
        for (size_t i = 0; i < tiles.size(); ++i) {
            EXPECT_TRUE(Inside(tiles[i], content)) << i << " " << Show(tiles[i]);
            EXPECT_TRUE(tiles[i].min.y >= view.min.y && tiles[i].max.y <= view.max.y)
                << "cut at top or bottom";
            if (i > 0) {
                EXPECT_LT(tiles[i - 1].max.x, tiles[i].min.x) << "tiles " << i - 1 << " and " << i;
            }
        }

        const UiRect courier = map.playerIcon->ScreenRect();
        EXPECT_TRUE(Inside(courier, view)) << "the opening scroll shows the courier " << Show(courier);
        EXPECT_TRUE(Overlap(courier, tiles[5])) << "the courier starts in district 1";
        EXPECT_TRUE(Inside(map.block2Vip->GetComponent<RectTransform>()->ScreenRect(), tiles[4]));
        for (const Ref<GameObject>& cycle : map.allCyclesObjs) {
            const UiRect r = cycle->GetComponent<RectTransform>()->ScreenRect();
            bool onATile = false;
            for (const UiRect& t : tiles) onATile = onATile || Overlap(r, t);
            EXPECT_TRUE(onATile) << Show(r);
        }
        EXPECT_EQ(map.allCyclesObjs.size(), PlayerHandler::Instance->allSpeedUpAdObjs.size());
        EXPECT_TRUE(map.lock2Obj->activeSelf() && !map.unlock2Img->enabled())
            << "a fresh save shows 2 locked";

        // A drag on the city, wherever it starts, scrolls it.
        UiEventSystem& events = *s.scene.Service<UiEventSystem>();
        scroll.ScrollTo(0.0f);
        const glm::vec2 from{view.min.x + 0.6f * (view.max.x - view.min.x), view.max.y - 4.0f};
        events.PointerDown(from);
        events.PointerMove(from - glm::vec2(20.0f, 0.0f));
        events.PointerMove(from - glm::vec2(40.0f, 0.0f));
        events.PointerUp(from - glm::vec2(40.0f, 0.0f));
        if (scroll.maxOffset() > 0.0f) {
            EXPECT_GT(scroll.offset(), 0.0f) << "from " << from.x << ", " << from.y;
        }

        scroll.ScrollTo(0.0f);
        EXPECT_TRUE(Inside(s.Rect("District6").ScreenRect(), view)) << "scrolled to the start";
        scroll.ScrollTo(1.0e6f);
        EXPECT_TRUE(Inside(s.Rect("District1.1").ScreenRect(), view)) << "scrolled to the end";

        // At the far end of the city the opening scroll still shows the courier.
        PlayerHandler::Instance->transform().SetLocalPosition({24.0f, 0.0f, 332.0f});
        map.Init();
        EXPECT_TRUE(Inside(map.playerIcon->ScreenRect(), view)) << Show(map.playerIcon->ScreenRect());
        PlayerHandler::Instance->transform().SetLocalPosition({28.5f, 0.0f, 86.0f});
    }
}

// Where a world point shows from the game's camera: right and up on the screen, in the camera's
// own axes divided by the depth, as a perspective projection places it.
glm::vec2 OnStreet(const Transform& camera, glm::vec3 world) {
    const glm::vec3 d = world - camera.position();
    const float depth = glm::dot(d, camera.forward());
    return glm::vec2(glm::dot(d, camera.right()), glm::dot(d, camera.up())) / depth;
}

// The map is read the way the street is seen from the camera: what lies left of something on
// the screen lies left of it on the map, and what lies higher lies higher.
TEST(CityMap, TheMapFacesTheWayTheStreetDoesFromTheCamera) {
    CityMapScene s;
    const Transform& camera = Camera::Main(s.scene)->transform();
    const GameManager& world = *GameManager::Instance;
    struct Place {
        const char* onMap;
        glm::vec3 world;
    };
    const auto restaurant = [&](const Ref<GameObject>& district, FoodType food) {
        for (const Ref<FactoryHandler>& r : district->GetComponent<BlockHandler>()->allFactories) {
            if (r->_foodType == food) return Place{r->gameObject().name.c_str(), r->transform().position()};
        }
        ADD_FAILURE() << "no restaurant of food " << static_cast<int>(food);
        return Place{"", {}};
    };
    struct Pair {
        const char* what;
        Place a, b;
    };
    const Pair pairs[] = {
        {"districts 1 and 2",
         {"District1", world.city1Obj->transform().position()},
         {"District2", world.city2Obj->transform().position()}},
        {"districts 1.1 and 3",
         {"District1.1", world.city1_1Obj->transform().position()},
         {"District3", world.city3Obj->transform().position()}},
        {"the hot-dog stand and the ice-cream parlour", restaurant(world.city1Obj, FoodType::HotDog),
         restaurant(world.city1Obj, FoodType::IceCream)},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.what);
        const glm::vec2 street = OnStreet(camera, p.b.world) - OnStreet(camera, p.a.world);
        const glm::vec2 map =
            s.OnMap(p.b.onMap).ScreenRect().center() - s.OnMap(p.a.onMap).ScreenRect().center();
        ASSERT_GT(std::abs(street.x), 0.01f) << "the pair must lie apart on the screen";
        EXPECT_EQ(street.x > 0.0f, map.x > 0.0f) << "left and right are swapped on the map";
        if (std::abs(street.y) > 0.01f) {
            // The map's pixels count downwards, the camera's up axis upwards.
            EXPECT_EQ(street.y > 0.0f, map.y < 0.0f) << "up and down are swapped on the map";
        }
    }
}

}  // namespace
