// The district openings of GameManager: re-opening the districts already bought at start, and
// opening one when its pad is bought (its root, its pad and barrier, the next pad, its map tile).
#include <array>
#include <string>

#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/FactoryHandler.h"
#include "engine/core/Log.h"
#include "progression/MapHandler.h"

void GameManager::Start() {
    allUnlockBlocks.clear();
    if (city1Obj) {
        if (auto* block = city1Obj->GetComponent<BlockHandler>()) allUnlockBlocks.emplace_back(*block);
    }
    const DataHandler* data = DataHandler::Instance.get();
    const int count = data ? data->UnlockCityCount.get() : -1;
    // A count below 0 (the default -1) leaves only the first district open; DataHandler reads a
    // count above 5 as 5.
    if (count < 0 || count > 5) return;
    using Opening = void (GameManager::*)();
    constexpr std::array<Opening, 6> kOpenings{&GameManager::UnlockCitys1_1, &GameManager::UnlockCitys2,
                                               &GameManager::UnlockCitys3,   &GameManager::UnlockCitys4,
                                               &GameManager::UnlockCitys5,   &GameManager::UnlockCitys6};
    for (int i = 0; i <= count; ++i) (this->*kOpenings[static_cast<size_t>(i)])();
}

void GameManager::ListDistrict(GameObject& root) {
    auto* block = root.GetComponent<BlockHandler>();
    if (!block) {
        Log::Error("District '" + root.name + "' has no block");
        return;
    }
    // Every district lists a restaurant; a city that does not is refused at load, so this is a guard.
    if (!block->allFactories.empty() && block->allFactories.front()) {
        allUnlockBlockRestaurants.push_back(block->allFactories.front());
    } else {
        Log::Error("District '" + root.name + "' has no restaurant");
    }
    allUnlockBlocks.emplace_back(*block);
}

void GameManager::UnlockCitys1_1() {
    if (!city1_1Obj) return;
    city1_1Obj->SetActive(true);
    ListDistrict(*city1_1Obj);
    if (unlockCity1Obj_1) unlockCity1Obj_1->SetActive(false);
    if (unlockCity2Obj) unlockCity2Obj->SetActive(true);
}

// The map shows the district open even when the scene lacks its root, as it always has.
void GameManager::UnlockDistrict(int number, const Ref<GameObject>& root, const Ref<GameObject>& pad,
                                 const Ref<GameObject>& barrier, const Ref<GameObject>& nextPad) {
    if (root) {
        root->SetActive(true);
        ListDistrict(*root);
        if (pad) pad->SetActive(false);
        if (barrier) barrier->SetActive(false);
        if (nextPad) nextPad->SetActive(true);
    }
    if (MapHandler* map = MapHandler::inst.get()) map->ShowDistrict(number);
}

void GameManager::UnlockCitys2() {
    UnlockDistrict(2, city2Obj, unlockCity2Obj, city1Colliders, unlockCity3Obj);
}
void GameManager::UnlockCitys3() {
    UnlockDistrict(3, city3Obj, unlockCity3Obj, city2Colliders, unlockCity4Obj);
}
void GameManager::UnlockCitys4() {
    UnlockDistrict(4, city4Obj, unlockCity4Obj, city3Colliders, unlockCity5Obj);
}
void GameManager::UnlockCitys5() {
    UnlockDistrict(5, city5Obj, unlockCity5Obj, city4Colliders, unlockCity6Obj);
}
void GameManager::UnlockCitys6() {
    UnlockDistrict(6, city6Obj, unlockCity6Obj, city5Colliders, {});
}
