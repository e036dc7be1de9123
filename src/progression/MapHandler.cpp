/*
 * Projects world positions onto the map screen and decides which of its icons are drawn. Tables of
 * pointers to members pair each district with its icons and art, so one loop or one lookup serves
 * several districts. Init does the full refresh, reading the districts' blocks and the courier,
 * while Update repeats just the courier's placement as long as the background is active. Both
 * placements measure from startpoint and swap axes: world z runs along map x, and world x runs
 * down map y. ShowDistrict stands apart and changes only the art of the district it is given.
 */
#include "progression/MapHandler.h"

#include <array>
#include <cmath>

#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/Customer.h"
#include "delivery/PlayerHandler.h"
#include "engine/core/Singleton.h"
#include "presentation/UiStyle.h"

using UiStyle::SetShown;

namespace {
// The root is looked up on GameManager and both icons on MapHandler, so the table holds no objects
// and can be constexpr.
struct DistrictIcons {
    Ref<GameObject> GameManager::*root;
    Ref<GameObject> MapHandler::*vip;
    Ref<GameObject> MapHandler::*party;
};
// Districts 1.1 and 2 to 6, in buying order.
constexpr std::array<DistrictIcons, 6> kDistricts{{
    {&GameManager::city1_1Obj, &MapHandler::block1_1Vip, &MapHandler::block1_1ParyObj},
    {&GameManager::city2Obj, &MapHandler::block2Vip, &MapHandler::block2ParyObj},
    {&GameManager::city3Obj, &MapHandler::block3Vip, &MapHandler::block3ParyObj},
    {&GameManager::city4Obj, &MapHandler::block4Vip, &MapHandler::block4ParyObj},
    {&GameManager::city5Obj, &MapHandler::block5Vip, &MapHandler::block5ParyObj},
    {&GameManager::city6Obj, &MapHandler::block6Vip, &MapHandler::block6ParyObj},
}};

struct LockedArt {
    Ref<GameObject> MapHandler::*lock;
    Ref<Image> MapHandler::*image;
    Ref<GameObject> MapHandler::*foods;
};
// The position matters: ShowDistrict looks up district - 2, so district 2 is entry 0 and district
// 6 is entry 4.
constexpr std::array<LockedArt, 5> kLockedArt{{
    {&MapHandler::lock2Obj, &MapHandler::unlock2Img, &MapHandler::Block2Foods},
    {&MapHandler::lock3Obj, &MapHandler::unlock3Img, &MapHandler::Block3Foods},
    {&MapHandler::lock4Obj, &MapHandler::unlock4Img, &MapHandler::Block4Foods},
    {&MapHandler::lock5Obj, &MapHandler::unlock5Img, &MapHandler::Block5Foods},
    {&MapHandler::lock6Obj, &MapHandler::unlock6Img, &MapHandler::Block6Foods},
}};

// The block's flag stays set after the VIP is paid, so the spot itself says whether one waits:
// beside its facing child it holds the VIP's figure until the figure leaves.
bool VipWaiting(const BlockHandler& block) {
    const Transform* spot = block.vipInvestorPosRef.get();
    if (!spot || !block.isVipCustomerCreated) return false;
    for (int i = 0; i < spot->childCount(); ++i) {
        const Customer* vip = spot->GetChild(i)->gameObject().GetComponent<Customer>();
        // Children without a Customer are passed over, and a VIP already served no longer counts
        // although the figure may still stand here.
        if (vip && !vip->isFoodDelivered) return true;
    }
    return false;
}

// Null for an unset root or one without a BlockHandler; Init then hides both of that district's
// icons.
const BlockHandler* BlockOf(const Ref<GameObject>& root) {
    return root ? root->GetComponent<BlockHandler>() : nullptr;
}
}  // namespace

void MapHandler::Awake() {
    RegisterSingletonOrStandDown(inst, *this);
}

void MapHandler::Update() {
    if (bgObj && bgObj->activeInHierarchy()) PlacePlayerIcon();
}

void MapHandler::PlacePlayerIcon() {
    const PlayerHandler* player = PlayerHandler::Instance.get();
    if (!player || !playerIcon) return;
    // Counted from the start point, as every other icon is, so that the authored start point at
    // the city's far corner turns the map to face the way the camera sees the street.
    const glm::vec3 s = startpoint ? startpoint->position() : glm::vec3(0.0f);
    const glm::vec3 p = player->transform().localPosition() - s;
    // With xDiff 2, yDiff 3 and p = (-10, 0, 5) the icon lands at (10, -30). The absolute values
    // keep it right of and below the origin whichever way the city extends.
    playerIcon->anchoredPosition = {xDiff * std::abs(p.z), -(std::abs(p.x) * yDiff)};
}

void MapHandler::ShowDistrict(int district) {
    // Keeps the table index in range; district 1 has no entry.
    if (district < 2 || district > 6) return;
    const LockedArt& art = kLockedArt[static_cast<size_t>(district - 2)];
    SetShown(this->*art.lock, false);
    if (Image* image = (this->*art.image).get()) image->SetEnabled(true);
    SetShown(this->*art.foods, true);
}

void MapHandler::Init() {
    if (const PlayerHandler* player = PlayerHandler::Instance.get()) {
        const auto& cycles = player->allSpeedUpAdObjs;
        // Stops at the shorter list, so lists of unequal length cannot be overrun.
        for (size_t i = 0; i < cycles.size() && i < allCyclesObjs.size(); ++i)
            SetShown(allCyclesObjs[i], cycles[i] && cycles[i]->activeInHierarchy());
    }
    const GameManager* world = GameManager::Instance.get();
    SetShown(block1_1IceCreamShopObj, world && world->city1_1Obj && world->city1_1Obj->activeInHierarchy());
    // Must come before the scrolling below, which reads the icon's fresh position.
    PlacePlayerIcon();
    if (content && playerIcon) {
        // With contentFollow -0.5 and the icon at x 400, the content moves to x -200 and the
        // scroll view is asked for 200.
        content->anchoredPosition = {contentFollow * playerIcon->anchoredPosition.x, contentY};
        if (scrollView) scrollView->ScrollTo(-content->anchoredPosition.x);
    }
    const glm::vec3 s = startpoint ? startpoint->position() : glm::vec3(0.0f);
    for (const DistrictIcons& d : kDistricts) {
        const BlockHandler* block = world ? BlockOf(world->*d.root) : nullptr;
        SetShown(this->*d.vip, block && VipWaiting(*block));
        const Ref<GameObject>& party = this->*d.party;
        const bool waiting = block && block->isPartyCustomerCreated && block->currentpartyOrder;
        // An icon without a waiting party keeps its old position, which does not show because it
        // is hidden below.
        if (waiting && party) {
            const glm::vec3 q = block->currentpartyOrder->position();
            if (auto* rect = party->GetComponent<RectTransform>())
                rect->anchoredPosition = {xDiff * std::abs(s.z - q.z), -(std::abs(s.x - q.x) * yDiff)};
        }
        SetShown(party, waiting);
    }
}
