#include "progression/VFXCoins.h"

#include "core/DataHandler.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Singleton.h"

namespace {
constexpr int kUnlockIntroCash = 25;  // enough saved to think about the first pad

// Once the player has saved some cash, point them at the first unlock pad instead of customers.
void UnlockBlockIntro(DataHandler& data) {
    if (data.IntroUnLockBlock != 0 || data.Cash < kUnlockIntroCash) return;
    data.IntroUnLockBlock = 1;
    PlayerHandler* player = PlayerHandler::Instance.get();
    if (!player) return;
    if (player->arrowForUnlockBlock) player->arrowForUnlockBlock->gameObject().SetActive(true);
    if (player->block1UnlockUpperArrow) player->block1UnlockUpperArrow->SetActive(true);
    if (player->arrowObjForRestaurant) player->arrowObjForRestaurant->SetActive(false);
    if (player->arrowObj) player->arrowObj->SetActive(false);
}
}  // namespace

void VFXCoins::Awake() {
    (void)RegisterSingleton(Instance, *this);
}

// The flying icons come with the currency display; the totals and the intro that follows them
// already show.
void VFXCoins::AddCash(int /*coins*/, int /*tips*/) {
    if (UIManager* ui = UIManager::Instance.get()) ui->UpdateCoinText();
    if (DataHandler* data = DataHandler::Instance.get()) UnlockBlockIntro(*data);
}
