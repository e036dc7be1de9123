#pragma once
// A customer figure standing at a spot of a block, wanting some portions of one food. Its
// fields are authored on the customer templates; the delivery loop gives it behaviour.
#include "core/FoodType.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Text.h"

class BlockHandler;
class FoodItem;

class Customer : public Component {
public:
    // What one served order pays; doubled while the double-coins boost runs.
    struct Payment {
        int cash = 0;
        int tips = 0;
    };
    Ref<GameObject> requirementUiObj;
    Ref<GameObject> foodMIsmatchUiObj;
    Ref<GameObject> timerUi;
    Ref<GameObject> particleUiObj;
    FoodType _foodTypeRequired = FoodType::None;
    Ref<Animator> anim;
    int foodQuantity = 1;
    Ref<GameObject> cashParticle;
    Ref<Transform> emoteTransform;
    Ref<Text> cashText;
    Ref<Text> foodRequiredText;
    Ref<BlockHandler> _currentBlock;
    bool isFoodDelivered = false;
    bool isForPlayer = true;
    Ref<GameObject> hintObj, arrowObj;
    Ref<GameObject> circleVfx;
    Ref<MeshRenderer> mrCustomer;
    Ref<Transform> foodContainer;
    bool isPartyOrderCustomer = false;
    bool isVipCustomer = false;
    Ref<GameObject> videoBanner;
    Ref<Text> rewardValueText;
    int randomRewardInt = 0;

    // The courier touched this customer: deliver the first carried entry of the wanted food, or
    // show the mismatch bubble for 3 s.
    void PickFood();
    // A waiting customer of the courier whom a touch would serve now: the first carried entry of
    // the wanted food, the one a touch delivers, holds at least the wanted portions.
    [[nodiscard]] bool CanBeServedFromCarried() const;
    // The courier left this customer.
    void StopDeliverFood();
    // Takes the wanted portions from `fi` and pays; false (nothing changed) when `fi` holds too few.
    [[nodiscard]] bool CollectCash(FoodItem& fi);
    void DestroyCustomerAfterSeconds(float seconds);
    // A staff employee, who has credited the money itself, served this staff customer.
    void ReleaseMoneyForStaff(int cashAmount);

    // The one payment rule of the game, for the courier's customers and the staff's alike:
    // `quantity` portions of `food` at the world's prices, and the credit to the saved totals.
    [[nodiscard]] static Payment PaymentFor(FoodType food, int quantity);
    static void CreditPayment(const Payment& pay);

protected:
    void Awake() override;
    void Start() override;  // draws a VIP's reward, writes the special captions

private:
    void DisableMismatchObj();
    void DestroyCustomer();
    void ShowMismatch();
    void ShowCashLabel(int cashAmount);
    void ShowHappyEmote();
    void AdvanceTutorial();
};
