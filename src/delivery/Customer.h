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

class Customer : public Component {
public:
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
};
