/*
 * Serves one customer figure, from the courier's touch to the payment and the figure's removal. A
 * touch looks up the first carried entry of the wanted food in UIManager's list; CollectCash takes
 * the portions out of an entry, credits the saved totals, moves the tutorial on and schedules the
 * leave. isFoodDelivered is the latch that keeps a figure still standing there from being served
 * by touch again. Staff customers take a shorter path that shows the money without crediting it.
 */
#include "delivery/Customer.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "core/Money.h"
#include "delivery/BlockHandler.h"
#include "delivery/FoodItem.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "presentation/UiStyle.h"
#include "progression/VFXCoins.h"

using UiStyle::SetShown;

namespace {

constexpr float kMismatchSeconds = 3.0f;
constexpr float kLeaveSeconds = 2.0f;
constexpr int kVipRewardMin = 200;
constexpr int kVipRewardMax = 500;
constexpr int kTutorialCustomers = 5;
constexpr float kEmoteScale = 2.0f;

// The per-portion amount of `food` in `list`; a food the scene prices nowhere pays nothing.
[[nodiscard]] long long PerPortion(const std::vector<int>& list, FoodType food, const char* what) {
    // The index is checked at both ends, so a food beyond the end of a short list pays 0 instead
    // of reading past it.
    const int index = FoodIndex(food);
    if (index >= 0 && index < static_cast<int>(list.size())) return list[static_cast<size_t>(index)];
    Log::Warning(std::string("No ") + what + " for " + FoodTypeName(food) + "; paying 0");
    return 0;
}

// List order decides, not amount: with entries of 1 and 4 portions of one food, a customer wanting
// 2 is measured against the 1 and cannot be served yet.
[[nodiscard]] FoodItem* FirstEntryOf(FoodType food) {
    UIManager* ui = UIManager::Instance.get();
    if (!ui) return nullptr;
    for (const Ref<FoodItem>& entry : ui->allCreatedFoods) {
        if (entry && entry->type == food) return entry.get();
    }
    return nullptr;
}

void RemoveEntry(FoodItem& fi) {
    if (UIManager* ui = UIManager::Instance.get()) {
        // The entry leaves the list before its object is destroyed, so a later walk of the list
        // cannot meet it. Callers must not use `fi` afterwards.
        std::erase_if(ui->allCreatedFoods, [&fi](const Ref<FoodItem>& entry) { return entry.get() == &fi; });
    }
    fi.scene().Destroy(fi.gameObject());
}

}  // namespace

Customer::Payment Customer::PaymentFor(FoodType food, int quantity) {
    const GameManager* world = GameManager::Instance.get();
    if (!world) return {};
    const UIManager* ui = UIManager::Instance.get();
    // A long long factor makes the products 64-bit before Saturate narrows them. With the boost
    // on, 3 portions priced 20 give 2 * 3 * 20 = 120 cash.
    const long long factor = ui && ui->dummyTime2XCoin > 0.0f ? 2 : 1;
    return {Money::Saturate(factor * quantity * PerPortion(world->allFoodPrise, food, "price")),
            Money::Saturate(factor * quantity * PerPortion(world->allFoodTip, food, "tip"))};
}

void Customer::CreditPayment(const Payment& pay) {
    if (DataHandler* data = DataHandler::Instance.get()) {
        data->Tip = Money::Credited(data->Tip, pay.tips);
        data->Cash = Money::Credited(data->Cash, pay.cash);
    } else {
        Log::Error("No saved state: a payment of " + std::to_string(pay.cash) + " cash is lost");
    }
}

bool Customer::CanBeServedFromCarried() const {
    if (isFoodDelivered || !isForPlayer || isPartyOrderCustomer || isVipCustomer) return false;
    const FoodItem* entry = FirstEntryOf(_foodTypeRequired);
    return entry && entry->foodCount >= foodQuantity;
}

void Customer::Awake() {
    // Invoke and CancelInvoke find these methods by string, so the names here must match those
    // used below.
    Invokable("DisableMismatchObj", &Customer::DisableMismatchObj);
    Invokable("DestroyCustomer", &Customer::DestroyCustomer);
}

void Customer::Start() {
    if (isVipCustomer) {
        // The upper bound is exclusive, hence the + 1 that lets 500 be drawn. The draw comes
        // before the caption check, so a VIP without a caption text still gets a reward.
        randomRewardInt = scene().random().Range(kVipRewardMin, kVipRewardMax + 1);
        if (rewardValueText) rewardValueText->text = std::to_string(randomRewardInt);
    }
    if (!foodRequiredText) return;
    if (isPartyOrderCustomer) foodRequiredText->text = "PARTY ORDER";
    if (isVipCustomer) foodRequiredText->text = "VIP INVESTOR";
}

void Customer::PickFood() {
    if (isFoodDelivered) {
        Log::Warning("Already delivered food to this customer");
        return;
    }
    if (!isForPlayer) {
        Log::Warning("this customer is for staff");
        return;
    }
    // Remembered before the lookup, so a customer whose food is not carried counts as touched too.
    if (PlayerHandler* player = PlayerHandler::Instance.get()) player->lastCollidedCustomer = gameObject();
    FoodItem* entry = FirstEntryOf(_foodTypeRequired);
    if (!entry) {
        ShowMismatch();
        return;
    }
    if (entry->DeliverFood() && anim) anim->SetTrigger("Cheer");
}

void Customer::ShowMismatch() {
    if (!isPartyOrderCustomer) SetShown(foodMIsmatchUiObj, true);
    // Only the bubble's own timer restarts: a leave already scheduled must survive a touch.
    CancelInvoke("DisableMismatchObj");
    Invoke("DisableMismatchObj", kMismatchSeconds);
    if (anim) anim->SetTrigger("Sad");
}

void Customer::DisableMismatchObj() {
    SetShown(foodMIsmatchUiObj, false);
}

void Customer::StopDeliverFood() {
    PlayerHandler* player = PlayerHandler::Instance.get();
    // Leaving one customer must not forget another one touched meanwhile.
    if (player && (!player->lastCollidedCustomer || player->lastCollidedCustomer.get() == &gameObject())) {
        player->lastCollidedCustomer.reset();
    }
}

// Both checks come before any change, so a false result leaves entry, money and tutorial as they
// were. A quantity below 1 is refused because subtracting it would not reduce the entry.
bool Customer::CollectCash(FoodItem& fi) {
    if (foodQuantity < 1) {
        Log::Warning("Customer '" + gameObject().name + "' wants no portions; nothing delivered");
        return false;
    }
    if (fi.foodCount < foodQuantity) {
        Log::Warning("Not enough food quantity");
        return false;
    }
    fi.foodCount -= foodQuantity;
    Log::Error(std::to_string(fi.foodCount) + "CustomerFoodCount");
    // An entry of 5 serving 2 stays with 3; an entry of 2 is used up and removed, so `fi` is not
    // read below this line.
    if (fi.foodCount <= 0) RemoveEntry(fi);

    SetShown(timerUi, false);
    SetShown(requirementUiObj, false);
    SetShown(particleUiObj, false);
    UIManager* ui = UIManager::Instance.get();
    if (ui) ui->ShowAwesomeText();
    SetShown(cashParticle, true);

    const Payment pay = PaymentFor(_foodTypeRequired, foodQuantity);
    ShowCashLabel(pay.cash);
    CreditPayment(pay);
    if (VFXCoins* coins = VFXCoins::Instance.get()) coins->AddCash(pay.cash, pay.tips);

    // Set before the tutorial moves on and ahead of the 2 s leave, during which PickFood turns
    // further touches away.
    isFoodDelivered = true;
    ShowHappyEmote();
    AdvanceTutorial();
    DestroyCustomerAfterSeconds(kLeaveSeconds);
    if (ui) ui->CheckForUpdateAvailableOnDeliveryHub();
    return true;
}

void Customer::ShowCashLabel(int cashAmount) {
    if (!cashText) return;
    cashText->gameObject().SetActive(true);
    cashText->transform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(0.0f, 180.0f, 0.0f))));
    cashText->text = "+" + std::to_string(cashAmount) + "$";
}

void Customer::ShowHappyEmote() {
    const GameManager* world = GameManager::Instance.get();
    if (!world || world->allHappyEmojis.empty()) return;
    const int pick = scene().random().Range(0, static_cast<int>(world->allHappyEmojis.size()));
    const TemplateRef& source = world->allHappyEmojis[static_cast<size_t>(pick)];
    if (!source) return;
    GameObject& emote = scene().Instantiate(*source, &transform());
    emote.transform().SetPosition(emoteTransform ? emoteTransform->position() : transform().position());
    emote.transform().SetLocalScale(glm::vec3(kEmoteScale));
}

// The counter rises before the block is called, because the first district picks the intro spot
// from it: the first serving makes it 1, which is child 0. Servings one to four ask for another
// customer; the fifth makes it 5 and starts ordinary spawning.
void Customer::AdvanceTutorial() {
    DataHandler* data = DataHandler::Instance.get();
    if (!data || data->ShowCustomerTutorial >= kTutorialCustomers) return;
    data->ShowCustomerTutorial += 1;
    BlockHandler* block = _currentBlock.get();
    if (!block) {
        Log::Warning("Customer '" + gameObject().name + "' has no block to continue the tutorial");
        return;
    }
    if (data->ShowCustomerTutorial == kTutorialCustomers) {
        block->StartInvoke();
    } else {
        block->CreatCustomer();
    }
}

void Customer::DestroyCustomerAfterSeconds(float seconds) {
    Invoke("DestroyCustomer", seconds);
}

void Customer::DestroyCustomer() {
    // The block's list drops the figure before it is destroyed. A figure missing from the list, or
    // without a block, is still destroyed after a warning.
    if (BlockHandler* block = _currentBlock.get()) {
        std::vector<Ref<GameObject>>& list = block->allCreatedCustomers;
        const auto it = std::find_if(list.begin(), list.end(),
                                     [this](const Ref<GameObject>& c) { return c.get() == &gameObject(); });
        if (it != list.end()) {
            list.erase(it);
        } else {
            Log::Warning("customer is not found in this block");
        }
    } else {
        Log::Warning("_currentBlock is null");
    }
    scene().Destroy(gameObject());
}

void Customer::ReleaseMoneyForStaff(int cashAmount) {
    if (isForPlayer) return;
    if (isFoodDelivered) {
        Log::Warning("Staff customer '" + gameObject().name + "' was already paid");
        return;
    }
    SetShown(cashParticle, true);
    ShowCashLabel(cashAmount);
    if (UIManager* ui = UIManager::Instance.get()) ui->UpdateCoinText();
    // Turns a second call away while the figure waits out its 2 s. The scene's delayed Destroy
    // removes it, so DestroyCustomer and its list search do not run here.
    isFoodDelivered = true;
    scene().Destroy(gameObject(), kLeaveSeconds);
}
