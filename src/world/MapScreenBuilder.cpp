/*
 * Builds the city map in two stages. BuildMapScreen makes the hidden screen, its sideways scroll
 * view, the legend and the MapHandler, none of which need the city's data. DrawCityMap runs later
 * with the layout and the player, finds that handler in the scene, sizes the scrolled content and
 * places the icons, storing those that change during play in the handler's fields. MapPoint turns
 * world positions into map positions, and the handler receives the same scales and start point.
 */
#include "world/MapScreenBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "presentation/UiStyle.h"
#include "progression/MapHandler.h"
#include "world/CityLayout.h"
#include "world/ScreenParts.h"

namespace {

using ScreenParts::Caption;
using ScreenParts::Picture;
using ScreenParts::Widget;

// Used both as anchors and as pivots: x runs from left to right and y from bottom to top.
constexpr glm::vec2 kTopLeft{0.0f, 1.0f}, kTopRight{1.0f, 1.0f}, kCenter{0.5f, 0.5f};
constexpr float kTitleHeight = 180.0f;  // the title row above the scrolled city
constexpr float kIconSize = 84.0f;
constexpr float kFoodIconSize = 96.0f;
constexpr glm::vec4 kStreet{0.33f, 0.36f, 0.4f, 1.0f};
constexpr glm::vec4 kLocked{0.42f, 0.45f, 0.52f, 1.0f};
constexpr glm::vec4 kOpen{0.72f, 0.86f, 0.55f, 1.0f};

// Where a world point lands on the map: the courier icon's formula, counted from `startpoint`.
glm::vec2 MapPoint(const CityMap& map, glm::vec3 world) {
    // The axes swap: world z runs across the map and world x runs down it, hence the minus. With
    // xDiff 2 and yDiff 3, a point 10 away in x and 20 in z lands at {40, -30}. The absolute
    // values drop the side, so the start point must lie at a corner of the city; points on
    // opposite sides of it would fold onto each other.
    const glm::vec3 d = world - map.startpoint;
    return {map.xDiff * std::abs(d.z), -(std::abs(d.x) * map.yDiff)};
}

// A picture centred on a map point of the city's origin rect.
Image& MapPicture(Scene& scene, GameObject& origin, const std::string& name, glm::vec2 at, glm::vec2 size,
                  glm::vec4 color, UiIcon icon) {
    Image& image = Picture(scene, origin, name, kTopLeft, size, at, color, icon);
    // Picture places by the anchor given, here the top left corner. Moving the pivot to the middle
    // makes `at` the icon's centre, so icons of different sizes still mark the right spot.
    image.gameObject().GetComponent<RectTransform>()->pivot = kCenter;
    image.raycastTarget = false;  // a press on the map drags it
    return image;
}

// A district's drawn rect, world x and z extents around its origin turned into map units.
glm::vec2 TileSize(const CityMap& map) {
    // The sides swap just as in MapPoint: `tile.y` is the extent along world z and becomes the
    // width. A tile of {30, 40} with xDiff 2 and yDiff 3 is drawn 80 wide and 90 high.
    return {map.xDiff * map.tile.y, map.yDiff * map.tile.x};
}

// How far the city reaches from the map's origin, in map units: the ground's far corner.
glm::vec2 CityExtent(const CityLayout& layout) {
    const CityBox& g = layout.ground;
    const CityMap& map = layout.map;
    glm::vec2 extent{0.0f};
    // All four corners are tried because the farthest one depends on which side of the start point
    // the ground lies. If it spans 10 to 90 units along z and xDiff is 2, the corners give 20 and
    // 180, and 180 is kept. y is negated since map points go down into negative values.
    for (const float dx : {-0.5f, 0.5f}) {
        for (const float dz : {-0.5f, 0.5f}) {
            const glm::vec2 p = MapPoint(map, g.center + glm::vec3(dx * g.size.x, 0.0f, dz * g.size.z));
            extent = glm::max(extent, glm::vec2(p.x, -p.y));
        }
    }
    return extent;
}

void FoodIcons(Scene& scene, GameObject& parent, const CityMap& map, const CityDistrict& district) {
    for (const CityRestaurant& r : district.restaurants) {
        // A restaurant's position is relative to its district, so the district's origin is added
        // before converting.
        MapPicture(scene, parent, r.name, MapPoint(map, district.origin + r.at), glm::vec2(kFoodIconSize),
                   glm::vec4(1.0f), FoodIcon(r.food));
    }
}

// A plain holder of icons that shows or hides them together.
GameObject& Group(Scene& scene, GameObject& origin, const std::string& name) {
    // The holder has no size and sits on the origin's corner, so its children use the same map
    // coordinates as icons placed directly on the origin.
    return Widget(scene, origin, name, kTopLeft, {0.0f, 0.0f}, {0.0f, 0.0f}).gameObject();
}

}  // namespace

// Must run before DrawCityMap, which fills the content made here and does nothing without it.
void BuildMapScreen(Scene& scene, GameObject& canvas, UIManager& ui) {
    // The map covers the game screen, so a press on it never reaches the street below.
    GameObject& screen =
        Picture(scene, canvas, "MapScreen", kCenter, {}, {}, glm::vec4(0.0f, 0.0f, 0.0f, 0.8f), UiIcon::None)
            .gameObject();
    screen.GetComponent<RectTransform>()->Stretch(0.0f);
    Image& bg = Picture(scene, screen, "MapBackground", kCenter, {}, {}, UiStyle::kCard, UiIcon::Panel);
    RectTransform& card = *bg.gameObject().GetComponent<RectTransform>();
    // Stretch sets an equal margin on all sides, and the next lines widen the top one. With a
    // margin of 40 and a top of 200, the card is 240 shorter than the screen and its centre moves
    // down by 80, which leaves 40 below and 200 above. The halving is right only for a centred
    // pivot.
    card.Stretch(UiStyle::kMargin);
    const float top = ScreenParts::kToastBandBottom + UiStyle::kSpacing;  // toasts pass above it
    card.sizeDelta.y = -UiStyle::kMargin - top;
    card.anchoredPosition.y = 0.5f * (UiStyle::kMargin - top);
    Caption(scene, bg.gameObject(), "Title", kTopLeft, {600.0f, 80.0f}, {40.0f, -50.0f}, "City Map",
            UiStyle::kFontTitle, UiAlign::Left, UiStyle::kText);

    // The view under the title clips the city and scrolls it sideways.
    GameObject& view = scene.CreateObject("MapView", &bg.gameObject().transform());
    // Anchored to the whole card with a top left pivot: the position skips the title row and one
    // padding on the left, and the size takes off the title, both side paddings and one at the
    // bottom.
    auto& viewRect = view.AddComponent<RectTransform>();
    viewRect.anchorMin = {0.0f, 0.0f};
    viewRect.anchorMax = {1.0f, 1.0f};
    viewRect.pivot = kTopLeft;
    viewRect.sizeDelta = {-2.0f * UiStyle::kPadding, -kTitleHeight - UiStyle::kPadding};
    viewRect.anchoredPosition = {UiStyle::kPadding, -kTitleHeight};
    view.AddComponent<RectMask>();
    // Clear, but it catches the press, so a drag anywhere on the city scrolls it.
    view.AddComponent<Image>().color = glm::vec4(0.0f);
    // Size and position are placeholders that DrawCityMap replaces.
    RectTransform& content = Widget(scene, view, "MapContent", kTopLeft, {0.0f, 0.0f}, {0.0f, -728.0f});
    // With the pivot at the bottom left, the vertical position says where the content's lower edge
    // stands, measured from the top of the view, whatever the content's height.
    content.pivot = {0.0f, 0.0f};
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.axis = ScrollAxis::Horizontal;
    scroll.content = Ref<RectTransform>(content);

    // What the icons mean, under the city; the city never reaches this far down.
    struct Entry {
        UiIcon icon;
        glm::vec4 color;
        const char* text;
    };
    const std::array<Entry, 4> legend{{{UiIcon::Circle, UiStyle::kButtonFace, "You"},
                                       {UiIcon::Speed, UiStyle::kButtonAd, "Speed-up bicycle"},
                                       {UiIcon::Star, UiStyle::kTip, "VIP investor waiting"},
                                       {UiIcon::Box, UiStyle::kWarning, "Party order waiting"}}};
    constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
    for (std::size_t i = 0; i < legend.size(); ++i) {
        // Counts up from the bottom so that the first entry ends up on top: entry 0 is 3 * 104 =
        // 312 units above the last one. Adding an entry raises the whole list towards the city.
        const float y =
            2.0f * UiStyle::kMargin + (static_cast<float>(legend.size() - 1 - i)) * (kIconSize + 20.0f);
        Picture(scene, bg.gameObject(), "Legend", kBottomLeft, glm::vec2(kIconSize), {UiStyle::kMargin, y},
                legend[i].color, legend[i].icon)
            .raycastTarget = false;
        Caption(scene, bg.gameObject(), "LegendText", kBottomLeft, {700.0f, kIconSize},
                {UiStyle::kMargin + kIconSize + 24.0f, y}, legend[i].text, UiStyle::kFontBody, UiAlign::Left,
                UiStyle::kText);
    }

    // The handler sits on an object of its own outside the screen, so hiding the map does not
    // deactivate it.
    MapHandler& map = scene.CreateObject("MapHandler").AddComponent<MapHandler>();
    map.bgObj = Ref<GameObject>(bg.gameObject());
    map.content = Ref<RectTransform>(content);
    map.scrollView = Ref<ScrollRect>(scroll);
    // Only a marker for now; DrawCityMap moves it to the layout's start point.
    map.startpoint = Ref<Transform>(scene.CreateObject("MapStartPoint").transform());

    Button& close =
        Picture(scene, bg.gameObject(), "MapCloseButtonClick", kTopRight, {110.0f, 110.0f},
                {-UiStyle::kPadding, -UiStyle::kPadding - 10.0f}, UiStyle::kWarning, UiIcon::Close)
            .gameObject()
            .AddComponent<Button>();
    close.onClick = [&ui] { ui.MapCloseButtonClick(); };
    // The screen starts closed, and `ui.mapScreen` is the reference for showing it.
    screen.SetActive(false);
    ui.mapScreen = Ref<GameObject>(screen);
}

// Call this once the layout is loaded and the player's bicycles are listed, because the icons take
// their positions from both. It adds objects without removing earlier ones, so it is meant to run
// once per built screen.
void DrawCityMap(Scene& scene, const CityLayout& layout, const PlayerHandler& player) {
    // Still loading: the handler has not woken, so it is found by its object, not its slot.
    MapHandler* built = nullptr;
    // The first handler found is kept. If there is none, or it has no content, the map is left
    // undrawn without an error.
    for (const auto& object : scene.objects()) {
        if (built == nullptr) built = object->GetComponent<MapHandler>();
    }
    if (built == nullptr || !built->content) return;
    MapHandler& handler = *built;
    const CityMap& map = layout.map;
    // The handler must work with the values used for drawing here, or the icons it moves would
    // drift away from the streets.
    handler.xDiff = map.xDiff;
    handler.yDiff = map.yDiff;
    handler.contentY = map.contentY;
    handler.contentFollow = map.contentFollow;
    if (handler.startpoint) handler.startpoint->SetPosition(map.startpoint);

    RectTransform& content = *handler.content;
    // The padding counts twice per axis, once for each side: an extent of 1500 by 600 with a
    // padding of 50 gives 1600 by 700.
    content.sizeDelta = CityExtent(layout) + glm::vec2(2.0f * map.padding);
    content.anchoredPosition = {0.0f, map.contentY};
    // Every icon is placed on this rect, whose corner is the map's origin, inside the margin.
    GameObject& origin =
        Widget(scene, content.gameObject(), "MapOrigin", kTopLeft, {0.0f, 0.0f}, {map.padding, -map.padding})
            .gameObject();

    // The tables turn a district's index into a handler field. The first three begin at index 2,
    // so entry 0 is lock2Obj, while `vips` and `parties` begin at index 1. A district past the end
    // of a table still gets its tile and name but none of that table's icons.
    const std::array<Ref<GameObject> MapHandler::*, 5> locks{&MapHandler::lock2Obj, &MapHandler::lock3Obj,
                                                             &MapHandler::lock4Obj, &MapHandler::lock5Obj,
                                                             &MapHandler::lock6Obj};
    const std::array<Ref<Image> MapHandler::*, 5> images{&MapHandler::unlock2Img, &MapHandler::unlock3Img,
                                                         &MapHandler::unlock4Img, &MapHandler::unlock5Img,
                                                         &MapHandler::unlock6Img};
    const std::array<Ref<GameObject> MapHandler::*, 5> foods{
        &MapHandler::Block2Foods, &MapHandler::Block3Foods, &MapHandler::Block4Foods,
        &MapHandler::Block5Foods, &MapHandler::Block6Foods};
    const std::array<Ref<GameObject> MapHandler::*, 6> vips{&MapHandler::block1_1Vip, &MapHandler::block2Vip,
                                                            &MapHandler::block3Vip,   &MapHandler::block4Vip,
                                                            &MapHandler::block5Vip,   &MapHandler::block6Vip};
    const std::array<Ref<GameObject> MapHandler::*, 6> parties{
        &MapHandler::block1_1ParyObj, &MapHandler::block2ParyObj, &MapHandler::block3ParyObj,
        &MapHandler::block4ParyObj,   &MapHandler::block5ParyObj, &MapHandler::block6ParyObj};
    const std::vector<CityDistrict>& districts = layout.districts;
    const glm::vec2 tile = TileSize(map);

    // Districts 1 and 1.1 are open whenever the map can be opened; the others start locked.
    for (std::size_t i = 0; i < districts.size(); ++i) {
        // Creation order matters from here on, as later pictures lie over earlier ones: tiles,
        // streets, shops, locks, names, then the markers.
        Image& image = MapPicture(scene, origin, "District" + districts[i].name,
                                  MapPoint(map, districts[i].origin), tile, kOpen, UiIcon::Panel);
        if (i >= 2 && i - 2 < images.size()) {
            // Only the Image is switched off, not its object, so showing the open tile means
            // enabling the component again.
            image.SetEnabled(false);
            handler.*images[i - 2] = Ref<Image>(image);
        }
    }
    for (const CityBox& road : layout.roads) {
        // The road's z size gives the width and its x size the height, the same swap as for tiles.
        MapPicture(scene, origin, "Street", MapPoint(map, road.center),
                   {map.xDiff * road.size.z, map.yDiff * road.size.x}, kStreet, UiIcon::None);
    }
    // The first district's shops go straight onto the map and stay visible. The second district's
    // get a holder, so the handler can switch them as one.
    if (!districts.empty()) FoodIcons(scene, origin, map, districts[0]);
    if (districts.size() > 1) {
        GameObject& shops = Group(scene, origin, "District1_1Shops");
        FoodIcons(scene, shops, map, districts[1]);
        handler.block1_1IceCreamShopObj = Ref<GameObject>(shops);
    }
    for (std::size_t i = 2; i < districts.size() && i - 2 < locks.size(); ++i) {
        const CityDistrict& d = districts[i];
        // The lock covers the whole tile, including the streets drawn across it. Its icon and
        // price are children, so hiding the lock removes them too.
        Image& lock =
            MapPicture(scene, origin, "Lock" + d.name, MapPoint(map, d.origin), tile, kLocked, UiIcon::Panel);
        Picture(scene, lock.gameObject(), "LockIcon", kCenter, glm::vec2(1.4f * kFoodIconSize),
                {0.0f, 0.3f * kFoodIconSize}, UiStyle::kPanel, UiIcon::Lock)
            .raycastTarget = false;
        // The pad is optional, and a district without one shows the lock with no price.
        if (d.pad) {
            Caption(scene, lock.gameObject(), "Price", kCenter, {tile.x, 70.0f},
                    {0.0f, -0.8f * kFoodIconSize}, std::to_string(d.pad->price), UiStyle::kFontBody,
                    UiAlign::Center, UiStyle::kText);
        }
        handler.*locks[i - 2] = Ref<GameObject>(lock.gameObject());
        GameObject& shown = Group(scene, origin, "Foods" + d.name);
        FoodIcons(scene, shown, map, d);
        // The shops start hidden while the lock shows. They are not children of the lock, so the
        // two can be switched independently.
        shown.SetActive(false);
        handler.*foods[i - 2] = Ref<GameObject>(shown);
    }
    for (const CityDistrict& d : districts) {
        // The map point is the tile's centre, and half a tile left and up gives its top left
        // corner. A 200 by 100 tile at {300, -200} has its corner at {200, -150}, and the name
        // starts at {216, -160}. This is a separate loop so that the names lie over the locks.
        const glm::vec2 corner = MapPoint(map, d.origin) + glm::vec2(-0.5f * tile.x, 0.5f * tile.y);
        Caption(scene, origin, "Name" + d.name, kTopLeft, {200.0f, 64.0f}, corner + glm::vec2(16.0f, -10.0f),
                d.name, UiStyle::kFontHeading, UiAlign::Left, UiStyle::kTextDark);
    }
    // Starts at 1 because the first district has no investor field, so district i uses entry i -
    // 1.
    for (std::size_t i = 1; i < districts.size() && i - 1 < vips.size(); ++i) {
        const CityDistrict& d = districts[i];
        GameObject& vip = MapPicture(scene, origin, "Vip" + d.name, MapPoint(map, d.origin + d.vipSpot.at),
                                     glm::vec2(kIconSize), UiStyle::kTip, UiIcon::Star)
                              .gameObject();
        vip.SetActive(false);
        handler.*vips[i - 1] = Ref<GameObject>(vip);
    }
    handler.allCyclesObjs.clear();
    for (const Ref<GameObject>& bicycle : player.allSpeedUpAdObjs) {
        // An empty entry still gets an icon, at the map's origin, so that icon n always belongs to
        // bicycle n in the player's list.
        const glm::vec3 at = bicycle ? bicycle->transform().position() : map.startpoint;
        GameObject& icon = MapPicture(scene, origin, "Cycle", MapPoint(map, at), glm::vec2(kIconSize),
                                      UiStyle::kButtonAd, UiIcon::Speed)
                               .gameObject();
        icon.SetActive(false);
        handler.allCyclesObjs.emplace_back(icon);
    }
    for (std::size_t i = 1; i < districts.size() && i - 1 < parties.size(); ++i) {
        // No position is known yet, so the icon waits hidden at the origin.
        GameObject& party = MapPicture(scene, origin, "Party" + districts[i].name, {}, glm::vec2(kIconSize),
                                       UiStyle::kWarning, UiIcon::Box)
                                .gameObject();
        party.SetActive(false);
        handler.*parties[i - 1] = Ref<GameObject>(party);
    }
    // Made last so that the courier lies over every other icon. It starts at the origin, and the
    // handler gets its RectTransform to move it.
    Image& courier = MapPicture(scene, origin, "PlayerIcon", {}, glm::vec2(kIconSize), UiStyle::kButtonFace,
                                UiIcon::Circle);
    handler.playerIcon = Ref<RectTransform>(*courier.gameObject().GetComponent<RectTransform>());
}
