// The courier's carried boxes on the fixture city: approached from the camera's side, the tall
// stack would hide the customer's ring the courier is about to touch, so it is drawn faded then,
// and only then; boxes handed over and boxes left after the delivery look as they did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/StackApproach.h"

namespace {

using Stack = StackApproach;

TEST_F(Stack, FadesOnlyWhileItStandsBetweenTheCameraAndAWaitingCustomer) {
    struct Case {
        const char* where;
        float towardsFar, across;
        bool fades;
    };
    // Each just out of touch (contact begins 1.6 units out), as a player stops short.
    const Case cases[] = {
        {"below, on the camera's side", -1.8f, 0.0f, true},
        {"beyond, the customer nearer the camera", 1.8f, 0.0f, false},
        {"beside", 0.0f, 2.5f, false},
        {"below again", -1.8f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        StandOff(c.towardsFar, c.across);
        EXPECT_FALSE(customer->isFoodDelivered) << "touched before the check";
        const std::vector<GameObject*> boxes = StackBoxes();
        EXPECT_EQ(SeeThrough(boxes), c.fades ? static_cast<int>(boxes.size()) : 0);
        for (GameObject* box : boxes) {
            if (c.fades) {
                EXPECT_FALSE(box->GetComponent<MeshRenderer>()->outline) << "the outline still hides it";
            }
        }
    }
}

TEST_F(Stack, AfterTheDeliveryFromBelowEveryBoxLooksAsBefore) {
    const Material own = stack().allBoxes.front().go->GetComponent<MeshRenderer>()->materials.front();
    StandOff(-1.8f, 0.0f);
    ASSERT_GT(SeeThrough(StackBoxes()), 0);
    StandOff(-0.8f, 0.0f);  // walks on into the customer
    city.Run(0.5f);
    ASSERT_TRUE(customer->isFoodDelivered);
    std::vector<GameObject*> handedOver;
    for (Transform* t : customer->foodContainer->children()) handedOver.push_back(&t->gameObject());
    EXPECT_FALSE(handedOver.empty());
    EXPECT_EQ(SeeThrough(handedOver), 0) << "the boxes the customer took stay faded";
    EXPECT_EQ(SeeThrough(StackBoxes()), 0) << "the served customer still fades the stack";
    for (GameObject* box : StackBoxes()) {
        const MeshRenderer& r = *box->GetComponent<MeshRenderer>();
        EXPECT_EQ(r.materials.front().color, own.color);
        EXPECT_TRUE(r.outline);
    }
}

}  // namespace
