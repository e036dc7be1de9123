/*
 * Checks how carried boxes arrive, pile up, hide past the limit and leave, on two stacks that get
 * the same calls: one on a shown body, one on a hidden body. Without auto refill the shown stack
 * staggers its arrivals, so time must run before its count catches up, while the hidden one fills
 * at once. Delivery hands the shown stack's boxes to the customer and destroys the hidden stack's.
 * Ref handles taken before a step turn false once their object is destroyed, which is how the
 * tests see destruction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "delivery/StackScene.h"
#include "engine/core/Log.h"

namespace {

// Slack for times and positions, well below the 0.01 s frame, so an arrival one frame early or
// late still fails.
constexpr float kTol = 1e-3f;

// Reduces a stack to its foods from bottom to top, so a whole order can be compared in one
// expectation.
std::vector<FoodType> Foods(const StackHandler& stack) {
    std::vector<FoodType> out;
    for (const StackBoxeClass& box : stack.allBoxes) out.push_back(box.ft);
    return out;
}

TEST(StackArrival, OneBoxEveryPointTwoSecondsAfterAPauseOrAllAtOnceWithAutoRefill) {
    constexpr int kBoxes = 5;
    for (bool refill : {false, true}) {
        StackScene s;
        const float start = s.scene.time();
        std::vector<float> arrivals;
        float done = -1.0f;
        // Samples the stack after each frame. Every box that has joined since the last look gets
        // the current time, and `done` keeps the first moment when all five are present and
        // outlined. The count has to be part of that test because all_of is true for an empty
        // stack.
        auto watch = [&] {
            const float now = s.scene.time() - start;
            while (arrivals.size() < s.shown.allBoxes.size()) arrivals.push_back(now);
            const bool allLit =
                std::all_of(s.shown.allBoxes.begin(), s.shown.allBoxes.end(), StackScene::Outlined);
            if (done < 0.0f && arrivals.size() == kBoxes && allLit) done = now;
        };
        s.Add(FoodType::HotDog, kBoxes, refill);
        // Sampled before any frame runs, so that boxes added at once are recorded at time 0 and
        // not one frame later.
        watch();
        // Two seconds of frames, enough for the staged case: boxes land at 0.1, 0.3, 0.5, 0.7 and
        // 0.9 s, and the last is outlined at 1.1 s.
        for (int frame = 0; frame < 200; ++frame) {
            s.Run(StackScene::kFrame);
            watch();
        }
        ASSERT_EQ(arrivals.size(), static_cast<size_t>(kBoxes)) << "refill " << refill;
        for (int k = 0; k < kBoxes; ++k) {
            EXPECT_NEAR(arrivals[k], refill ? 0.0f : 0.1f + 0.2f * k, kTol)
                << "box " << k << ", refill " << refill;
        }
        EXPECT_NEAR(done, refill ? 0.0f : 0.1f + 0.2f * kBoxes, kTol) << "refill " << refill;
        EXPECT_EQ(s.hidden.allBoxes.size(), static_cast<size_t>(kBoxes)) << "the hidden body's stack at once";
    }
}

TEST(StackArrival, ABoxLeavesTheRestaurantRisesAboveItsSlotAndSettles) {
    StackScene s;
    s.Add(FoodType::Pizza, 1, false);
    // Exactly the pause before the first arrival: the box already belongs to slot 0, yet still
    // lies at the creation area in world space.
    s.Run(0.1f);
    ASSERT_EQ(s.shown.allBoxes.size(), 1u);
    Transform& box = s.shown.allBoxes[0].go->transform();
    EXPECT_EQ(StackScene::SlotOf(s.shown, 0), 0);
    EXPECT_LT(glm::distance(box.position(), s.factory.position()), kTol) << "starts at the creation area";
    // The creation area is at height 0 and slot 0 at height 1, so the local height starts near -1
    // and the maximum found below is the real top of the arc, 0.02 above the slot.
    float highest = box.localPosition().y;
    for (int frame = 0; frame < 40; ++frame) {
        s.Run(StackScene::kFrame);
        highest = std::max(highest, box.localPosition().y);
    }
    EXPECT_NEAR(highest, 0.02f, 1e-4f);
    EXPECT_LT(glm::length(box.localPosition()), 1e-5f);
    const auto& materials = box.gameObject().GetComponent<MeshRenderer>()->materials;
    // The template's own material stays first and the food's label is added behind it.
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0].name, "cardboard");
    EXPECT_EQ(materials[1].name, "Pizza");
}

TEST(StackLimit, TwentyBoxesHideFiveAndDeliveringSixRelaysTheRest) {
    StackScene s;
    s.Add(FoodType::HotDog, 20, true);
    for (const StackHandler* stack : {&s.shown, &s.hidden}) {
        ASSERT_EQ(stack->allBoxes.size(), 20u);
        // The limit hides boxes but does not refuse them: all 20 are counted, and indices 15 to 19
        // are inactive.
        for (size_t a = 0; a < 20; ++a) {
            EXPECT_EQ(stack->allBoxes[a].go->activeSelf(), a < 15)
                << stack->gameObject().name << " box " << a;
        }
    }
    std::vector<Ref<GameObject>> topSix, hiddenTopSix;
    // Six from the top are indices 14 to 19: one visible box and the five hidden ones. The handles
    // must be taken now, since delivery removes these entries from the lists.
    for (size_t a = 14; a < 20; ++a) {
        topSix.push_back(s.shown.allBoxes[a].go);
        hiddenTopSix.push_back(s.hidden.allBoxes[a].go);
    }

    const Customer& customer = s.MakeCustomer(6);
    s.Deliver(FoodType::HotDog, customer);
    for (const StackHandler* stack : {&s.shown, &s.hidden}) {
        ASSERT_EQ(stack->allBoxes.size(), 14u);
        // The 14 that remain fit within the 15 visible places, and box a must sit in slot a with
        // no gap. This is checked before any frame runs, so the lists and slots are settled inside
        // the delivery call.
        for (size_t a = 0; a < 14; ++a) {
            EXPECT_TRUE(stack->allBoxes[a].go->activeSelf());
            EXPECT_EQ(StackScene::SlotOf(*stack, a), static_cast<int>(a)) << stack->gameObject().name;
        }
    }
    // Gives the boxes time to travel to the customer; the positions below hold only after that.
    s.Run(0.4f);
    // The boxes taken from the hidden part of the pile must be switched on too, or the customer
    // would receive one visible box out of six.
    for (const Ref<GameObject>& box : topSix) {
        ASSERT_TRUE(box) << "the shown stack's boxes stay with the customer";
        EXPECT_TRUE(box->activeInHierarchy());
        EXPECT_EQ(box->transform().parent(), customer.foodContainer.get());
        EXPECT_LT(glm::distance(box->transform().position(), customer.foodContainer->position()), kTol);
    }
    EXPECT_TRUE(std::none_of(hiddenTopSix.begin(), hiddenTopSix.end(), [](const Ref<GameObject>& b) {
        return static_cast<bool>(b);
    })) << "the hidden body's delivered boxes are destroyed";
}

TEST(StackRemoval, TakesTheTopmostBoxesOfTheFoodAndTheOthersDropIntoTheGap) {
    struct Case {
        int quantity;
        std::vector<FoodType> left;
    };
    constexpr FoodType f = FoodType::Coffee, g = FoodType::Ramen;
    // Each case starts from three f below four g. A quantity of 2 leaves one f at the bottom, 5
    // takes just the three there are, and 0 counts as no limit, so the last two end alike.
    const Case cases[] = {
        {2, {f, g, g, g, g}},
        {5, {g, g, g, g}},  // wants more than is carried
        {0, {g, g, g, g}},  // no quantity: every box of the food
    };
    for (const Case& c : cases) {
        StackScene s;
        s.Add(f, 3, true);
        s.Add(g, 4, true);
        const Ref<GameObject> bottomF = s.shown.allBoxes[0].go;
        s.Deliver(f, s.MakeCustomer(c.quantity));
        for (const StackHandler* stack : {&s.shown, &s.hidden}) {
            EXPECT_EQ(Foods(*stack), c.left) << "quantity " << c.quantity;
            for (size_t a = 0; a < stack->allBoxes.size(); ++a)
                EXPECT_EQ(StackScene::SlotOf(*stack, a), static_cast<int>(a));
        }
        // Holds for the first case alone, where one f survives. The handle shows that it is the
        // same bottom box and not merely a box of the same food.
        if (c.left.front() == f) {
            EXPECT_EQ(s.shown.allBoxes[0].go, bottomF) << "the top boxes of that food go first";
        }
    }
}

TEST(StackHidden, AStackFilledWhileItsBodyWasHiddenLaysOutItsBoxesWhenShown) {
    StackScene s;
    {
        LogCapture log;
        s.Add(FoodType::Burger, 20, false);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Boxes adding in inactive stack handler"));
    }
    EXPECT_EQ(s.hidden.allBoxes.size(), 20u) << "no staging on a hidden body";
    // Switches on the body, not the stack object. No frame runs before the checks, so the layout
    // has to happen during activation itself.
    s.hidden.gameObject().transform().parent()->gameObject().SetActive(true);
    for (size_t a = 0; a < 20; ++a) {
        const GameObject& box = *s.hidden.allBoxes[a].go;
        EXPECT_EQ(box.activeSelf(), a < 15) << a;
        if (a < 15) {
            EXPECT_EQ(StackScene::SlotOf(s.hidden, a), static_cast<int>(a));
            EXPECT_LT(glm::length(box.transform().localPosition()), 1e-6f);
        }
    }
    // Each slot sways from +0.03 to -0.03 times its factor in a second, at its own height.
    for (size_t a = 0; a < 15; ++a) {
        // dummyIndex repeats -1, 0, 1, so slot 0 starts at x = -0.03, slot 1 does not sway and
        // slot 2 starts at 0.03. Height is 0.3 per slot, which puts slot 2 at 0.6.
        const glm::vec3 p = s.hidden.allTransforms[a]->localPosition();
        EXPECT_NEAR(p.x, 0.03f * static_cast<float>(s.hidden.dummyIndex[a]), 1e-6f);
        EXPECT_NEAR(p.y, StackScene::kSlotHeight * static_cast<float>(a), 1e-6f);
    }
    // One frame past the full second, hence the wider tolerance of 0.002 on the far end of the
    // sway.
    s.Run(1.01f);
    for (size_t a = 0; a < 15; ++a) {
        EXPECT_NEAR(s.hidden.allTransforms[a]->localPosition().x,
                    -0.03f * static_cast<float>(s.hidden.dummyIndex[a]), 2e-3f);
    }
}

TEST(StackEmptying, DestroysEveryBoxCancelsArrivalsAndTheNextPickupStartsAtSlotZero) {
    // Both ways of emptying must meet the same expectations, so the test runs once through each
    // member pointer.
    for (auto empty : {&StackHandler::DestroyAllFood, &StackHandler::RemoveAllFood}) {
        StackScene s;
        s.Add(FoodType::IceCream, 5, true);
        s.Add(FoodType::Tace, 3, false);
        // The staged boxes come at 0.1, 0.3 and 0.5 s, so 0.35 s falls between the second and the
        // third: 5 + 2 = 7.
        s.Run(0.35f);  // two of the second pickup are on the stack, one is on its way
        ASSERT_EQ(s.shown.allBoxes.size(), 7u);
        std::vector<Ref<GameObject>> boxes;
        for (const StackHandler* stack : {&s.shown, &s.hidden}) {
            for (const StackBoxeClass& box : stack->allBoxes) boxes.push_back(box.go);
        }
        for (StackHandler* stack : {&s.shown, &s.hidden}) (stack->*empty)();
        // Runs well past 0.5 s, when the third box would have landed had its arrival not been
        // cancelled.
        s.Run(1.0f);
        EXPECT_TRUE(s.shown.allBoxes.empty());
        EXPECT_TRUE(s.hidden.allBoxes.empty());
        EXPECT_TRUE(std::none_of(boxes.begin(), boxes.end(),
                                 [](const Ref<GameObject>& b) { return static_cast<bool>(b); }));

        s.Add(FoodType::HotDog, 1, true);
        ASSERT_EQ(s.shown.allBoxes.size(), 1u);
        EXPECT_EQ(StackScene::SlotOf(s.shown, 0), 0);
    }
}

// The shown stack must never drift from the others: they all mirror the same carried food.
TEST(StackArrival, HidingTheBodyOrDeliveringMidArrivalKeepsEveryStackAlike) {
    {
        StackScene s;
        s.Add(FoodType::HotDog, 5, false);
        s.Run(0.35f);
        ASSERT_EQ(s.shown.allBoxes.size(), 2u);
        // Hiding the body cannot leave arrivals pending: the three still on their way join within
        // this call, already outlined.
        s.shown.gameObject().SetActive(false);  // e.g. the courier mounts a vehicle
        EXPECT_EQ(s.shown.allBoxes.size(), 5u) << "the rest join at once";
        EXPECT_TRUE(std::all_of(s.shown.allBoxes.begin(), s.shown.allBoxes.end(), StackScene::Outlined));
        // Time passes while hidden and the body is shown again, to catch an old arrival adding a
        // sixth box.
        s.Run(2.0f);
        s.shown.gameObject().SetActive(true);
        ASSERT_EQ(s.shown.allBoxes.size(), 5u);
        for (size_t a = 0; a < 5; ++a) EXPECT_EQ(StackScene::SlotOf(s.shown, a), static_cast<int>(a));
    }
    {
        StackScene s;
        s.Add(FoodType::HotDog, 5, false);
        s.Run(0.35f);
        // Two boxes are on the stack and three on their way, yet four are asked for. The pending
        // ones count as carried, so 5 - 4 = 1 is left on both stacks.
        s.Deliver(FoodType::HotDog, s.MakeCustomer(4));
        s.Run(2.0f);
        EXPECT_EQ(s.shown.allBoxes.size(), 1u) << "boxes still on their way were delivered too";
        EXPECT_EQ(s.hidden.allBoxes.size(), 1u);
    }
}

TEST(StackLimit, AStackAuthoredWithTooFewSlotsHidesWhatItCannotHoldAndSaysSo) {
    StackScene s;
    LogCapture log;
    // The capture is opened first because the warning comes while the stack is being built.
    StackHandler& small = s.MakeStack("vehicle2", true, 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has 3 slots"));
    // Set by hand, since the scene's own Add marks and calls just its two standard stacks.
    small.isActive = true;
    small.AddBox(FoodType::HotDog, 5, s.factory, true);
    ASSERT_EQ(small.allBoxes.size(), 5u);
    for (size_t a = 0; a < 5; ++a) {
        EXPECT_EQ(small.allBoxes[a].go->activeSelf(), a < 3) << a;
        if (a < 3) {
            EXPECT_EQ(StackScene::SlotOf(small, a), static_cast<int>(a));
        }
    }
}

}  // namespace
