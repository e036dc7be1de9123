#pragma once
// A hired employee: walks between a restaurant of its block and the customer it creates there.
// The roster makes it from the employee template; the staff code gives it its walk.
#include "core/FoodType.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"

class BlockHandler;
class Customer;

class StaffEmploye : public Component {
public:
    Ref<Animator> anim;                // "Walk", "Idel"
    Ref<Animator> staffVandroBagAnim;  // "Do"
    Ref<NavMeshAgent> agent;           // taken when first started
    Ref<BlockHandler> _currentBlock;   // set by the roster
    int i = 0;                         // restaurant index in the block's factoryPoses and foodTypes
    bool isPickFood = false;
    FoodType currentFoodTypeStaff = FoodType::None;
    Ref<Customer> charCustomer;
};
