#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "DeliveryScene.h"
#include "core/TagHandler.h"
#include "delivery/FoodBin.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"

namespace {

// The delivery loop with a bin standing 3 m ahead of the courier (+x).
struct BinScene : DeliveryScene {
    GameObject& bin = MakeBin();
    FoodBin& component = *bin.GetComponent<FoodBin>();

    GameObject& MakeBin() {
        GameObject& o = scene.CreateObject("FoodBin");
        o.tag = std::string(TagHandler::FoodBin);
        o.transform().SetPosition({3.0f, 0.0f, 0.0f});
        auto& volume = o.AddComponent<BoxCollider>();
        volume.isTrigger = true;
        volume.size = glm::vec3(1.4f);
        auto& made = o.AddComponent<FoodBin>();
        made.binAudioSource = Ref<AudioSource>(o.AddComponent<AudioSource>());
        made.throwAwayClip = std::make_shared<AudioClip>(AudioClip::Tone("bin", 300.0f, 0.05f));
        GameObject& ring = scene.CreateObject("Ring", &o.transform());
        made.uiFillObj = Ref<GameObject>(ring);
        made.fillImage = Ref<Image>(ring.AddComponent<Image>());
        player().foodBins = {Ref<Transform>(o.transform())};
        return o;
    }
    [[nodiscard]] bool ringShown() const { return component.uiFillObj->activeSelf(); }
    [[nodiscard]] float ringFill() const { return component.fillImage->fillAmount(); }
    void Carry(const std::vector<std::pair<FoodType, int>>& loads) {
        for (const auto& [food, portions] : loads) {
            player().currentFoodCapacity = portions;
            (void)ui.CreateFood(food);
        }
    }
    // Walks 3 m forward into the bin and stands there until its ring is full.
    void WalkIntoBin() {
        game.Stick(0.0f, 1.0f, 20);
        game.Release();
        Run(FoodBin::kStandSeconds + 0.1f);
    }
    [[nodiscard]] bool arrowShown() { return player().arrowObj->activeSelf(); }
};

// Three loads taken, the last boxes still flying in, and nobody to take them: the arrow leads to
// the bin, and the bin empties the orders and every stack for good, so a pickup works again.
TEST(FoodBin, ThrowsAwayEveryEntryAndEveryBoxSoThatAPickupWorksAgain) {
    BinScene d;
    d.player().currentFoodCapacity = 5;
    FactoryHandler& hotDogs = d.MakeRestaurant(FoodType::HotDog, 2.0f);
    FactoryHandler& iceCream = d.MakeRestaurant(FoodType::IceCream, 2.0f);
    for (FactoryHandler* f : {&hotDogs, &iceCream, &hotDogs}) f->CreateFood(false);
    // Half a second lands some boxes and leaves others in the air. Both kinds have to be cleared,
    // and the assertion below makes sure the mix is really there.
    d.Run(0.5f);
    // Taken before the bin empties the list, as afterwards nothing else would lead to the elements
    // to check that they were destroyed.
    std::vector<Ref<GameObject>> elements;
    for (const Ref<FoodItem>& entry : d.ui.allCreatedFoods) elements.emplace_back(entry->gameObject());
    ASSERT_GT(d.player().allStacks.front()->arrivingBoxes(), 0)
        << "the fixture needs boxes still on their way";
    iceCream.StartCreatingFood();
    EXPECT_FALSE(iceCream.isCreatingFood()) << "the entry limit refuses a fourth load";
    EXPECT_TRUE(d.player().NeedsFoodBin());
    EXPECT_TRUE(d.arrowShown());

    d.WalkIntoBin();
    EXPECT_EQ(d.entries(), 0u);
    for (const Ref<StackHandler>& stack : d.player().allStacks) {
        EXPECT_TRUE(stack->allBoxes.empty());
        EXPECT_EQ(stack->arrivingBoxes(), 0);
    }
    for (const Ref<GameObject>& element : elements) EXPECT_FALSE(element) << "the entry elements are gone";
    EXPECT_FALSE(d.arrowShown()) << "freed: the bin arrow goes";
    // Gives a box whose flight was not cancelled the time to land on an emptied stack and be
    // noticed.
    d.Run(2.0f);
    for (const Ref<StackHandler>& stack : d.player().allStacks) {
        EXPECT_EQ(stack->allBoxes.size(), 0u) << "no box of a cancelled arrival lands later";
    }

    // A full cycle of the 2 s bar proves that the refusal before the bin left nothing behind that
    // blocks a pickup.
    iceCream.StartCreatingFood();
    d.Run(2.1f);
    ASSERT_EQ(d.entries(), 1u);
    EXPECT_EQ(d.entry(0).type, FoodType::IceCream);
}

TEST(FoodBin, FeedbackFollowsTheSettingsAndAnEmptyCourierGetsNone) {
    struct Case {
        const char* name;
        bool carrying;
        int sound;
        std::vector<std::string> sounds, haptics, toasts;
    };
    const std::string named = "Thrown away: Hot dog x5, Ice cream x4";
    for (const Case& c :
         {Case{"carrying", true, 1, {"bin"}, {"soft"}, {named}},
          Case{"sound off", true, 0, {}, {"soft"}, {named}}, Case{"nothing carried", false, 1, {}, {}, {}}}) {
        SCOPED_TRACE(c.name);
        BinScene d;
        if (c.carrying) d.Carry({{FoodType::HotDog, 2}, {FoodType::IceCream, 4}, {FoodType::HotDog, 3}});
        d.data.Sound = c.sound;
        const size_t soundsBefore = d.audio.clipNames().size(), hapticsBefore = d.hapticsOut.names().size();
        d.WalkIntoBin();
        const std::vector<std::string> sounds = d.audio.clipNames(), haptics = d.hapticsOut.names();
        EXPECT_EQ(std::vector<std::string>(sounds.begin() + static_cast<long>(soundsBefore), sounds.end()),
                  c.sounds);
        EXPECT_EQ(std::vector<std::string>(haptics.begin() + static_cast<long>(hapticsBefore), haptics.end()),
                  c.haptics);
        EXPECT_EQ(d.toasts(), c.toasts);
        EXPECT_EQ(d.entries(), 0u);
    }
}

// Walking along or through the bin costs nothing: the orders go only after a whole stand in it,
// while the ring fills; leaving before that stops the ring and the next visit starts from empty.
TEST(FoodBin, ThrowsAwayOnlyAfterAWholeStandWhileItsRingFills) {
    BinScene d;
    d.Carry({{FoodType::HotDog, 5}, {FoodType::IceCream, 5}});
    d.game.Stick(0.0f, 1.0f, 40);  // straight through, 3 m past it
    d.game.Release();
    EXPECT_EQ(d.entries(), 2u) << "walked through";
    EXPECT_FALSE(d.ringShown());

    d.game.Stick(0.0f, -1.0f, 20);  // back onto the bin
    d.game.Release();
    ASSERT_TRUE(d.component.isCourierInside());
    d.Run(0.5f);
    EXPECT_TRUE(d.ringShown());
    EXPECT_GT(d.ringFill(), 0.4f);  // counted from the step that entered it
    EXPECT_LT(d.ringFill(), 0.9f);
    EXPECT_EQ(d.entries(), 2u);
    d.game.Stick(0.0f, -1.0f, 20);  // off again, half full
    d.game.Release();
    EXPECT_FALSE(d.ringShown());
    EXPECT_FLOAT_EQ(d.ringFill(), 0.0f);

    d.game.Stick(0.0f, 1.0f, 20);
    d.game.Release();
    d.Run(0.5f);
    EXPECT_EQ(d.entries(), 2u) << "a stand starts from empty";
    d.Run(0.6f);
    EXPECT_EQ(d.entries(), 0u);
    EXPECT_FALSE(d.ringShown()) << "nothing left to throw away";
    EXPECT_EQ(d.toasts(), std::vector<std::string>{"Thrown away: Hot dog x5, Ice cream x5"});
}

// "Can be served" is what a touch would do: the first carried entry of the customer's food must
// hold the portions wanted, and only waiting customers of the courier count.
TEST(FoodBin, TheArrowLeadsToTheBinOnlyWhileNoWaitingCustomerCanBeServed) {
    struct Wanting {
        FoodType food;
        int quantity;
        bool served = false;
    };
    struct Case {
        const char* name;
        std::vector<std::pair<FoodType, int>> carried;
        std::vector<Wanting> customers;
        bool restaurantArrow;
        // The two differ only when the restaurant arrow is on: the courier is still stuck and the
        // arrow is still aimed at the bin, but it stays hidden.
        bool stuck, shown;
    };
    const FoodType hd = FoodType::HotDog, ic = FoodType::IceCream;
    // In the case of the first entry, hot dogs are carried as 1 and then 5 and the customer wants
    // 2. The 5 would do, but a touch looks at the first hot dog entry, finds 1 and refuses, so the
    // courier counts as stuck. With two entries a third can still be fetched, so the bin is not
    // needed even though nobody can be served yet.
    const std::vector<Case> cases{
        {"three single portions, customers want more",
         {{hd, 1}, {ic, 1}, {hd, 1}},
         {{hd, 2}, {ic, 3}},
         false,
         true,
         true},
        {"one customer can be served", {{hd, 1}, {ic, 1}, {hd, 1}}, {{hd, 2}, {ic, 1}}, false, false, false},
        {"two entries leave room for a pickup", {{hd, 1}, {ic, 1}}, {{hd, 2}}, false, false, false},
        {"only the first entry of a food is delivered",
         {{hd, 1}, {hd, 5}, {ic, 1}},
         {{hd, 2}},
         false,
         true,
         true},
        {"a served customer takes nothing more",
         {{hd, 5}, {ic, 1}, {hd, 1}},
         {{hd, 2, true}},
         false,
         true,
         true},
        {"the restaurant arrow keeps its priority",
         {{hd, 1}, {ic, 1}, {hd, 1}},
         {{hd, 2}},
         true,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BinScene d;
        // Off to the side, the arrow has to turn to point at the bin; straight ahead it could pass
        // without turning.
        d.bin.transform().SetPosition({0.0f, 0.0f, -8.0f});  // out of the way, to the courier's right
        d.Carry(c.carried);
        for (const Wanting& w : c.customers) d.MakeCustomer(w.food, w.quantity).isFoodDelivered = w.served;
        d.player().arrowObjForRestaurant->SetActive(c.restaurantArrow);
        // The player updates its arrow in the frame loop, so a few frames must pass before it is
        // read.
        d.Run(0.05f);
        EXPECT_EQ(d.player().NeedsFoodBin(), c.stuck);
        EXPECT_EQ(d.player().isArrowOnFoodBin(), c.stuck);
        EXPECT_EQ(d.arrowShown(), c.shown);
        if (c.shown) {
            const glm::vec3 toBin = glm::normalize(d.bin.transform().position() - d.game.position());
            const glm::vec3 forward = d.player().arrowObj->transform().forward();
            // Height is dropped because the arrow may tilt, and only its heading matters. A dot
            // product above 0.99 allows about 8 degrees of error.
            EXPECT_GT(glm::dot(glm::normalize(glm::vec3(forward.x, 0.0f, forward.z)), toBin), 0.99f);
        }
    }
}

}  // namespace

// The guided customer wants ice cream, but three loads of hot dogs fill the courier and nobody
// wants them: the arrow leads to the bin. Once the bin has emptied them, the customer is still the
// goal and its food is carried by nobody, so the way to an ice-cream pickup must show, not no arrow.
TEST(FoodBin, AFreedCourierIsLedOnToItsGoalCustomersFood) {
    BinScene d;
    d.bin.transform().SetPosition({0.0f, 0.0f, 3.0f});
    FactoryHandler& iceCream = d.MakeRestaurant(FoodType::IceCream, 2.0f);
    d.block.factoryCollider = {Ref<Transform>(*iceCream.creationAreaTransform)};
    d.block.foodTypes = {FoodType::IceCream};
    Customer& goal = d.MakeCustomer(FoodType::IceCream, 3);
    d.player().ShowArrowToCustomer(goal);
    d.Carry({{FoodType::HotDog, 1}, {FoodType::HotDog, 1}, {FoodType::HotDog, 1}});
    d.Run(0.1f);
    ASSERT_TRUE(d.arrowShown()) << "stuck: the arrow leads to the bin";
    ASSERT_FALSE(d.player().arrowObjForRestaurant->activeSelf());

    d.game.Stick(-1.0f, 0.0f, 20);  // H = -1 walks along +z, into the bin
    d.game.Release();
    d.Run(FoodBin::kStandSeconds + 0.2f);
    ASSERT_EQ(d.entries(), 0u) << "thrown away";
    EXPECT_TRUE(d.player().arrowObjForRestaurant->activeSelf()) << "nothing leads to the ice cream";
    EXPECT_EQ(d.player().targetRestaurant.get(), iceCream.creationAreaTransform.get());
    EXPECT_FALSE(d.arrowShown()) << "one arrow at a time";
}
