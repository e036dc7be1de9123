#include "progression/VFXCoins.h"

#include <charconv>
#include <optional>
#include <string>

#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Text.h"
#include "presentation/UiStyle.h"
#include "progression/UnlockCityScript.h"

using UiStyle::Write;

namespace {
constexpr int kTutorialSteps = 5;  // guided customers; the counter passes this once they are served
constexpr float kSpreadSeconds = 0.2f;
constexpr float kFlySeconds = 0.25f;
constexpr float kLaunchGap = 0.1f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kSpread = 50.0f;

// A counter that does not hold an integer would start the ticking from nonsense; the stored
// total is the honest fallback, and the line says which label went wrong.
int Shown(const Ref<Text>& label, int stored, const char* what) {
    if (!label) return stored;
    const std::string& s = label->text;
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return value;
    Log::Warning(std::string("Coin flight: the ") + what + " counter reads \"" + s +
                 "\", not a number; it counts from the stored total");
    return stored;
}

// The first pad's price; nothing without a pad to point at.
std::optional<int> FirstPadPrice() {
    const GameManager* world = GameManager::Instance.get();
    const GameObject* pad = world ? world->unlockCity1Obj_1.get() : nullptr;
    const UnlockCityScript* price = pad ? pad->GetComponent<UnlockCityScript>() : nullptr;
    if (!price) return std::nullopt;
    return price->unlockAmount;
}

// The pad intro belongs to a player who has bought nothing yet: once a district is open the
// arrows would point at a pad that is gone. It waits for the end of the tutorial, whose customer
// arrow it would hide, and for the cash the pad asks, which it would refuse.
// `again` shows the arrow of an intro that already fired: at a launch, to a player who left before
// following it, since the first district places nobody while its pad is affordable and no later
// flight would bring the arrow back.
void UnlockBlockIntro(DataHandler& data, bool again = false) {
    if ((data.IntroUnLockBlock != 0 && !again) || data.UnlockCityCount >= 0 ||
        data.ShowCustomerTutorial < kTutorialSteps)
        return;
    const std::optional<int> price = FirstPadPrice();
    if (!price || data.Cash < *price) return;
    data.IntroUnLockBlock = 1;
    PlayerHandler* player = PlayerHandler::Instance.get();
    if (!player) return;
    if (player->arrowForUnlockBlock) player->arrowForUnlockBlock->gameObject().SetActive(true);
    if (player->block1UnlockUpperArrow) player->block1UnlockUpperArrow->SetActive(true);
    if (player->arrowObjForRestaurant && player->arrowObjForRestaurant->activeSelf())
        player->arrowObjForRestaurant->SetActive(false);
    if (player->arrowObj && player->arrowObj->activeSelf()) player->arrowObj->SetActive(false);
}
}  // namespace

void VFXCoins::Awake() {
    RegisterSingletonOrStandDown(Instance, *this);
}

void VFXCoins::Start() {
    StartCoroutine(LaunchGuide());
}

Routine VFXCoins::LaunchGuide() {
    // After the screens and districts have been filled from the save.
    co_await WaitSeconds(kLaunchGuideDelay);
    if (DataHandler* data = DataHandler::Instance.get()) UnlockBlockIntro(*data, true);
}

void VFXCoins::AddCash(int /*coins*/, int /*tips*/) {
    const DataHandler* data = DataHandler::Instance.get();
    const UIManager* ui = UIManager::Instance.get();
    if (!data || !ui) return;
    currentCoins = Shown(ui->totalCashText, data->Cash, "cash");
    targetcoins = data->Cash;
    currentTip = Shown(ui->totalTipText, data->Tip, "tip");
    targetTip = data->Tip;
    StartCoroutine(Flight());
}

void VFXCoins::Launch(GameObject& icon, const Ref<Transform>& target, int step, int VFXCoins::*running,
                      const Ref<Text>& gameplay, const Ref<Text>& hub) {
    Transform& node = icon.transform();
    TweenManager& tweens = scene().tweens();
    tweens.Kill(&node);
    icon.SetActive(true);
    node.SetLocalPosition(glm::vec3(0.0f));
    const float x = scatter_.Range(-kSpread, kSpread);
    const int y = scatter_.Range(-static_cast<int>(kSpread), static_cast<int>(kSpread));
    Ref<VFXCoins> self(*this);
    Ref<GameObject> iconRef(icon);
    tweens.LocalMove(node, glm::vec3(x, static_cast<float>(y), 0.0f), kSpreadSeconds)
        .OnComplete([self, iconRef, target, step, running, gameplay, hub] {
            GameObject* flying = iconRef.get();
            if (!flying) return;
            const glm::vec3 end = target ? target->position() : flying->transform().position();
            flying->scene()
                .tweens()
                .Move(flying->transform(), end, kFlySeconds)
                .OnComplete([self, iconRef, step, running, gameplay, hub] {
                    if (GameObject* landed = iconRef.get()) landed->SetActive(false);
                    VFXCoins* coins = self.get();
                    if (!coins) return;
                    coins->*running += step;
                    // The last icons land after their flight has written the stored total; once
                    // no flight is under way a landing must not take the counter back below it.
                    const DataHandler* data = DataHandler::Instance.get();
                    if (coins->flightsInProgress_ == 0 && data)
                        coins->*running = running == &VFXCoins::currentCoins ? data->Cash : data->Tip;
                    Write(gameplay, coins->*running);
                    Write(hub, coins->*running);
                });
        });
}

// Each flight keeps its own steps: icons launched by it add them even after a later flight has
// reset the shared running values.
Routine VFXCoins::Flight() {
    ++flightsInProgress_;
    const int dummyCoin = (targetcoins - currentCoins) / 4;
    const Ref<UIManager> ui = UIManager::Instance;
    for (size_t i = 0; i < allObjCashs.size(); ++i) {
        GameObject* icon = allObjCashs[i].get();
        if (icon && !icon->activeSelf() && ui)
            Launch(*icon, targetCashPoint, dummyCoin, &VFXCoins::currentCoins, ui->totalCashText,
                   ui->totalCashTextUpgradeScreen);
        co_await WaitSeconds(kLaunchGap);
    }
    const int tipDifference = targetTip - currentTip;
    if (tipDifference > 0) {
        const int dummyTip = tipDifference / 2;
        for (size_t i = 0; i < allObjTips.size(); ++i) {
            GameObject* icon = allObjTips[i].get();
            if (icon && !icon->activeSelf() && ui)
                Launch(*icon, targetTipPoint, dummyTip, &VFXCoins::currentTip, ui->totalTipText,
                       ui->totalTipTextUpgradeScreen);
            co_await WaitSeconds(kLaunchGap);
        }
    }
    co_await WaitSeconds(kSettleSeconds);
    --flightsInProgress_;
    DataHandler* data = DataHandler::Instance.get();
    if (!data) co_return;
    if (UIManager* manager = ui.get()) {
        Write(manager->totalTipText, data->Tip);
        Write(manager->totalTipTextUpgradeScreen, data->Tip);
        Write(manager->totalCashText, data->Cash);
        Write(manager->totalCashTextUpgradeScreen, data->Cash);
    }
    UnlockBlockIntro(*data);
}
