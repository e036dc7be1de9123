#include "world/MapScreenBuilder.h"

#include <array>
#include <string>

#include "delivery/UIManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/UiStyle.h"
#include "progression/MapHandler.h"
#include "world/ScreenParts.h"

namespace {
// The drawn map: world units to map units, and its districts' tiles as the city lays them out
// along world z (right) and world x (down).
constexpr float kMapScale = 4.0f;
constexpr glm::vec2 kContentSize{1600.0f, 728.0f};  // its bottom edge hangs 728 below the top
constexpr glm::vec2 kTileSize{300.0f, 300.0f};

using ScreenParts::Picture;

Button& MapButton(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 at,
                  UiIcon icon, glm::vec4 face) {
    Image& image = Picture(scene, parent, name, anchor, {110.0f, 110.0f}, at, face, icon);
    return image.gameObject().AddComponent<Button>();
}
}  // namespace

void BuildMapScreen(Scene& scene, GameObject& canvas, UIManager& ui) {
    constexpr glm::vec2 kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f}, kCenter{0.5f, 0.5f};
    GameObject& screen =
        ScreenParts::Widget(scene, canvas, "MapScreen", kCenter, {0.0f, 0.0f}, {}).gameObject();
    screen.GetComponent<RectTransform>()->Stretch(0.0f);
    Image& bg = Picture(scene, screen, "MapBackground", kCenter, {}, {},
                        glm::vec4(glm::vec3(UiStyle::kPanel), 1.0f), UiIcon::None);
    bg.gameObject().GetComponent<RectTransform>()->Stretch(UiStyle::kMargin);
    bg.gameObject().AddComponent<RectMask>();
    RectTransform& contentRect =
        ScreenParts::Widget(scene, bg.gameObject(), "MapContent", kTopLeft, kContentSize, {0.0f, -728.0f});
    contentRect.pivot = {0.0f, 0.0f};
    GameObject& content = contentRect.gameObject();

    MapHandler& map = scene.CreateObject("MapHandler").AddComponent<MapHandler>();
    map.xDiff = kMapScale;
    map.yDiff = kMapScale;
    map.bgObj = Ref<GameObject>(bg.gameObject());
    map.content = Ref<RectTransform>(*content.GetComponent<RectTransform>());
    map.startpoint = Ref<Transform>(scene.CreateObject("MapStartPoint").transform());

    // Districts 2..6 below district 1 and 1.1, two to a row.
    const std::array<Ref<GameObject> MapHandler::*, 5> locks{&MapHandler::lock2Obj, &MapHandler::lock3Obj,
                                                             &MapHandler::lock4Obj, &MapHandler::lock5Obj,
                                                             &MapHandler::lock6Obj};
    const std::array<Ref<Image> MapHandler::*, 5> images{&MapHandler::unlock2Img, &MapHandler::unlock3Img,
                                                         &MapHandler::unlock4Img, &MapHandler::unlock5Img,
                                                         &MapHandler::unlock6Img};
    const std::array<Ref<GameObject> MapHandler::*, 5> foods{
        &MapHandler::Block2Foods, &MapHandler::Block3Foods, &MapHandler::Block4Foods,
        &MapHandler::Block5Foods, &MapHandler::Block6Foods};
    Picture(scene, content, "District1", kTopLeft, kTileSize, {40.0f, -40.0f}, UiStyle::kPanelLight,
            UiIcon::None);
    GameObject& shop = Picture(scene, content, "District1_1Shop", kTopLeft, {80.0f, 80.0f}, {420.0f, -150.0f},
                               UiStyle::kTip, UiIcon::IceCream)
                           .gameObject();
    map.block1_1IceCreamShopObj = Ref<GameObject>(shop);
    for (size_t i = 0; i < locks.size(); ++i) {
        const std::string n = std::to_string(i + 2);
        const glm::vec2 at{40.0f + 380.0f * static_cast<float>(i % 2),
                           -380.0f - 340.0f * static_cast<float>(i / 2)};
        Image& tile = Picture(scene, content, "District" + n, kTopLeft, kTileSize, at, UiStyle::kPanelLight,
                              UiIcon::None);
        tile.SetEnabled(false);
        map.*images[i] = Ref<Image>(tile);
        GameObject& lock =
            Picture(scene, content, "Lock" + n, kTopLeft, kTileSize, at, UiStyle::kPanel, UiIcon::Lock)
                .gameObject();
        map.*locks[i] = Ref<GameObject>(lock);
        GameObject& food = Picture(scene, content, "Foods" + n, kTopLeft, {80.0f, 80.0f},
                                   at + glm::vec2(110.0f, -110.0f), UiStyle::kTip, UiIcon::Box)
                               .gameObject();
        food.SetActive(false);
        map.*foods[i] = Ref<GameObject>(food);
    }
    const std::array<std::pair<Ref<GameObject> MapHandler::*, Ref<GameObject> MapHandler::*>, 6> specials{{
        {&MapHandler::block1_1Vip, &MapHandler::block1_1ParyObj},
        {&MapHandler::block2Vip, &MapHandler::block2ParyObj},
        {&MapHandler::block3Vip, &MapHandler::block3ParyObj},
        {&MapHandler::block4Vip, &MapHandler::block4ParyObj},
        {&MapHandler::block5Vip, &MapHandler::block5ParyObj},
        {&MapHandler::block6Vip, &MapHandler::block6ParyObj},
    }};
    for (size_t i = 0; i < specials.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        const glm::vec2 at{40.0f + 380.0f * static_cast<float>(i % 2),
                           -40.0f - 340.0f * static_cast<float>(i / 2)};
        GameObject& vip =
            Picture(scene, content, "Vip" + n, kTopLeft, {70.0f, 70.0f}, at, UiStyle::kCash, UiIcon::Star)
                .gameObject();
        vip.SetActive(false);
        map.*specials[i].first = Ref<GameObject>(vip);
        GameObject& party = Picture(scene, content, "Party" + n, kTopLeft, {70.0f, 70.0f}, {},
                                    UiStyle::kWarning, UiIcon::Staff)
                                .gameObject();
        party.SetActive(false);
        map.*specials[i].second = Ref<GameObject>(party);
    }
    map.playerIcon = Ref<RectTransform>(*Picture(scene, content, "PlayerIcon", kTopLeft, {80.0f, 80.0f}, {},
                                                 UiStyle::kButtonFace, UiIcon::Circle)
                                             .gameObject()
                                             .GetComponent<RectTransform>());
    MapButton(scene, screen, "MapCloseButtonClick", kTopRight,
              {-UiStyle::kMargin * 2.0f, -UiStyle::kMargin * 2.0f}, UiIcon::Close, UiStyle::kWarning)
        .onClick = [&ui] { ui.MapCloseButtonClick(); };
    screen.SetActive(false);
    ui.mapScreen = Ref<GameObject>(screen);
}
