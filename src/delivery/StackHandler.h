#pragma once
// One body's column of carried boxes. Every body of the courier keeps the same boxes; the stack
// of the body shown sways, flies boxes in from the restaurant and out to the customer, the
// others change at once. At most 15 boxes show; the rest wait hidden until removals move them down.
#include <vector>

#include "core/FoodType.h"
#include "delivery/StackBoxeClass.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class Customer;

class StackHandler : public Component {
public:
    static constexpr int kVisibleBoxes = 15;

    Ref<Transform> boxContainer;                // new boxes are created under it (empty: this object)
    float ydiff = 0.0f;                         // height between two slots, world units
    std::vector<StackBoxeClass> allBoxes;       // bottom (0) to top
    std::vector<Ref<Transform>> allTransforms;  // the slots; slot i holds box i [Limit: >= 15]
    std::vector<int> dummyIndex;                // sway amplitude factor per slot
    bool isActive = false;                      // this is the stack of the body shown; set before each call

    // Adds `counts` boxes of `ft`. The shown stack flies them in from `factoryTransform` one by one
    // (all in this frame with `isAutoRefill`); the others add them at once.
    void AddBox(FoodType ft, int counts, Ref<Transform> factoryTransform, bool isAutoRefill);
    // Takes the topmost boxes of `ft`, up to the customer's `foodQuantity` (<= 0: all of them).
    void RemoveBox(FoodType ft, const Customer& c);
    // Both destroy every box and leave the stack empty; boxes still on their way never arrive.
    void DestroyAllFood();
    void RemoveAllFood();

    // Boxes of running arrivals that have not reached the stack yet.
    [[nodiscard]] int arrivingBoxes() const noexcept;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // A staged arrival still running: what remains to come and the box waiting for its outline.
    struct Arrival {
        int id = 0;
        FoodType ft = FoodType::None;
        int remaining = 0;
        Ref<Transform> from;
        bool isAutoRefill = false;
        Ref<GameObject> unlit;
    };

    Routine StagedArrival(int id);
    [[nodiscard]] Arrival* FindArrival(int id) noexcept;
    void EndArrival(int id);
    // The body is hidden mid-arrival: the rest of its boxes join at once, as on a hidden stack.
    void FinishArrivalsNow();
    // Removals beyond the arrived boxes cancel boxes still to come, newest first.
    void CancelArriving(FoodType ft, int count);

    [[nodiscard]] GameObject* CreateBox(FoodType ft);
    void AppendWithoutAnimation(FoodType ft);
    void FlyIntoSlot(GameObject& box, int slot, const Transform* from, bool isAutoRefill);
    void FlyToCustomer(GameObject& box, const Customer& c);
    void Relay();
    void PlaceInSlot(GameObject& box, int slot);
    void StartSway();
    void DestroyBoxes();
    [[nodiscard]] int VisibleLimit() const noexcept;

    std::vector<Arrival> arrivals_;
    int nextArrivalId_ = 0;
};
