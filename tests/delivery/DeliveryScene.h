/*
 * Builds a complete delivery world in its member initialisers and constructor, then lets tests add
 * restaurants and customers to it and advance time with Run. The order of construction matters:
 * the courier fixture brings up the scene and the singletons, the world manager and the block are
 * built on that scene, and the constructor body adds services, sounds and screens before running
 * one frame. What a test creates afterwards needs a Run of its own before its start logic has
 * taken effect.
 */
#pragma once
// The delivery loop around a courier: the world manager with prices, a block, restaurants,
// customer figures, the carried-orders screen with one entry template per food, toasts, money
// labels, and recorded sounds and haptics, all stepped by the real frame loop at 60 frames a second.
#include <memory>
#include <string>

#include "CourierFixture.h"
#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/Customer.h"
#include "delivery/FactoryHandler.h"
#include "delivery/FoodItem.h"
#include "delivery/StackHandler.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsOutput.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/NotificationHandler.h"
#include "presentation/VibrationManager.h"
#include "progression/VFXCoins.h"

struct DeliveryScene {
    static constexpr float kFrame = 1.0f / 60;
    // Hot dogs differ from the other foods, which cost 5 and tip 1, so a payment taken from the
    // wrong table entry gives a wrong sum.
    static constexpr int kHotDogPrice = 10, kHotDogTip = 3;

    // The scene keeps pointers to the audio output and the haptics, so these stand before the
    // game: members are destroyed in reverse order and the scene goes first. For the same reason
    // hapticsOut precedes haptics, which points at it.
    NullAudioOutput audio;
    RecordingHapticsOutput hapticsOut;
    Haptics haptics{&hapticsOut};
    CourierFixture game;
    Scene& scene = game.scene;
    // Must come before the block, because MakeBlock registers the new block with this manager.
    GameManager& world = MakeWorld();
    BlockHandler& block = MakeBlock();
    // The singletons are dereferenced here, so the fixture above must already have created them.
    UIManager& ui = *UIManager::Instance;
    DataHandler& data = *DataHandler::Instance;
    Ref<Text> cashLabel, tipLabel;

    // The tutorial is over unless a test says otherwise.
    explicit DeliveryScene(int tutorialCounter = 5) {
        // Sound timing follows the scene's clock, not real time, and so stays in step with
        // simulated frames. The lambda holds this, so the scene object must stay where it was
        // built.
        audio.SetClock([this] { return scene.preciseTime(); });
        scene.Provide<AudioOutput>(&audio);
        scene.Provide<Haptics>(&haptics);
        // Has to be set before the first frame below, as the block decides at its start whether to
        // spawn customers by the state of the tutorial.
        data.ShowCustomerTutorial = tutorialCounter;
        PlayerHandler& player = game.player();
        player.orderCollectedClip =
            std::make_shared<AudioClip>(AudioClip::Tone("orderCollected", 600.0f, 0.05f));
        player.deliverySucessClip =
            std::make_shared<AudioClip>(AudioClip::Tone("deliverySuccess", 800.0f, 0.05f));
        player.incorrectFoodClip =
            std::make_shared<AudioClip>(AudioClip::Tone("incorrectFood", 200.0f, 0.05f));
        scene.CreateObject("NotificationHandler").AddComponent<NotificationHandler>();
        scene.CreateObject("VibrationManager").AddComponent<VibrationManager>();
        scene.CreateObject("VFXCoins").AddComponent<VFXCoins>();
        MakeOrdersScreen();
        // Gives the components created so far their first frame, so that a test begins with a
        // running world.
        game.loop.RunFrame(kFrame);
    }

    // Advances in steps of kFrame, so 0.05 s are three frames and 2 s are 120. Tests leave a
    // margin such as 2.1 s for an event due at 2 s, since events fall on frame boundaries.
    void Run(float seconds) { game.loop.RunFor(seconds, kFrame); }

    PlayerHandler& player() { return game.player(); }

    // Prices, tips and box materials are tables indexed by food, so each must have kFoodTypeCount
    // entries in enum order. The single emote template leaves no choice to chance, which lets
    // tests look the emote up by name.
    GameManager& MakeWorld() {
        auto& gm = scene.CreateObject("GameManager").AddComponent<GameManager>();
        gm.allFoodPrise.assign(kFoodTypeCount, 5);
        gm.allFoodTip.assign(kFoodTypeCount, 1);
        gm.allFoodPrise[FoodIndex(FoodType::HotDog)] = kHotDogPrice;
        gm.allFoodTip[FoodIndex(FoodType::HotDog)] = kHotDogTip;
        gm.allHappyEmojis = {scene.CreateTemplate("HappyEmote", [](GameObject&) {})};
        gm.foodBoxTemplate = scene.CreateTemplate(
            "FoodBox", [](GameObject& box) { box.AddComponent<MeshRenderer>().mesh = "box"; });
        for (int f = 0; f < kFoodTypeCount; ++f) {
            gm.materialOfFoodBoxes.push_back(Material{FoodTypeName(static_cast<FoodType>(f))});
        }
        return gm;
    }

    // Spawns nobody by itself (cap 0), so the only customers are the ones a test places.
    BlockHandler& MakeBlock() {
        GameObject& root = scene.CreateObject("Block_1");
        auto& b = root.AddComponent<BlockHandler>();
        b.maxCustomerCount = 0;
        b.customerObj = {CustomerTemplate(FoodType::HotDog, 2), CustomerTemplate(FoodType::IceCream, 1)};
        world.city1Obj = root;
        world.allUnlockBlocks = {Ref<BlockHandler>(b)};
        return b;
    }

    // Entry elements with a count label and a hint hand; food None has no template.
    void MakeOrdersScreen() {
        ui.allFoodContainer = scene.CreateObject("AllFoodContainer").transform();
        // Sized for all foods and filled from 1, so slot 0 stays null. A test relies on that gap
        // to see how a load without a template is refused.
        ui.foodItemTemplates.assign(kFoodTypeCount, nullptr);
        for (int f = 1; f < kFoodTypeCount; ++f) {
            const auto food = static_cast<FoodType>(f);
            // The builder runs later, when an entry is instantiated, so food is captured by value;
            // a reference to the loop's variable would dangle by then.
            ui.foodItemTemplates[static_cast<size_t>(f)] =
                scene.CreateTemplate("Entry" + FoodTypeName(food), [food](GameObject& root) {
                    auto& item = root.AddComponent<FoodItem>();
                    item.type = food;
                    item.foodQtyText =
                        root.scene().CreateObject("Count", &root.transform()).AddComponent<Text>();
                    item.hintHand = root.scene().CreateObject("HintHand", &root.transform());
                });
        }
        cashLabel = scene.CreateObject("TotalCash").AddComponent<Text>();
        tipLabel = scene.CreateObject("TotalTip").AddComponent<Text>();
        ui.totalCashText = cashLabel;
        ui.totalTipText = tipLabel;
    }

    // Takes the scene from the root it is given, because it runs as a template builder and has no
    // DeliveryScene at hand. The mismatch bubble, the cash text and the cash particles start
    // hidden, so a test that finds them active knows that the customer showed them. The other
    // parts start visible and must be hidden by a serve.
    static void BuildCustomer(GameObject& root, FoodType food, int quantity) {
        Scene& s = root.scene();
        auto node = [&](const char* name, Transform& parent, bool active = true) -> GameObject& {
            GameObject& o = s.CreateObject(name, &parent);
            o.SetActive(active);
            return o;
        };
        root.tag = "Customer";
        auto& c = root.AddComponent<Customer>();
        c._foodTypeRequired = food;
        c.foodQuantity = quantity;
        Transform& canvas = node("Canvas", root.transform()).transform();
        c.requirementUiObj = node("Requirement", canvas);
        c.foodMIsmatchUiObj = node("Mismatch", canvas, false);
        c.timerUi = node("Timer", canvas);
        c.particleUiObj = node("Particles", root.transform());
        c.cashParticle = node("CashParticle", root.transform(), false);
        GameObject& emote = node("Emote", root.transform());
        // Raised by 3 so that the emote point differs from the figure's own position: a customer
        // at (6, 0, 0) shows its emote at (6, 3, 0), and an emote placed at the feet would fail
        // the test.
        emote.transform().SetLocalPosition({0.0f, 3.0f, 0.0f});
        c.emoteTransform = emote.transform();
        c.cashText = node("CashText", canvas, false).AddComponent<Text>();
        c.foodRequiredText = node("Caption", canvas).AddComponent<Text>();
        c.rewardValueText = node("RewardValue", canvas).AddComponent<Text>();
        c.foodContainer = node("FoodContainer", root.transform()).transform();
        auto controller = std::make_shared<AnimatorController>();
        // The trigger names are the ones the tests query with IsTriggerSet and must match them
        // letter for letter.
        controller->AddState("Idel").AddTrigger("Cheer").AddTrigger("Sad");
        auto& anim = node("Body", root.transform()).AddComponent<Animator>();
        anim.SetController(controller);
        c.anim = anim;
    }

    TemplateRef CustomerTemplate(FoodType food, int quantity) {
        // Captures by value, since the template can be instantiated after this call has returned.
        return scene.CreateTemplate("Customer" + FoodTypeName(food), [food, quantity](GameObject& root) {
            BuildCustomer(root, food, quantity);
        });
    }

    // A customer of the courier, listed by the block as its spawner would.
    Customer& MakeCustomer(FoodType food, int quantity) {
        // The temporary template lives until the end of this statement, which covers the
        // instantiation. The returned customer is only a reference: it is valid until the figure
        // is destroyed, so tests that wait for the removal keep a Ref to the game object.
        GameObject& figure = scene.Instantiate(*CustomerTemplate(food, quantity));
        figure.transform().SetPosition({6.0f, 0.0f, 0.0f});
        auto& c = *figure.GetComponent<Customer>();
        c._currentBlock = block;
        c.isForPlayer = true;
        block.allCreatedCustomers.emplace_back(figure);
        return c;
    }

    // A restaurant of the block with its bar, box start, bicycle and, if asked, an intro panel.
    FactoryHandler& MakeRestaurant(FoodType food, float seconds, bool withIntro = false, int shopId = 1) {
        GameObject& root = scene.CreateObject("Restaurant" + FoodTypeName(food));
        root.transform().SetPosition({-5.0f, 0.0f, 0.0f});
        auto& f = root.AddComponent<FactoryHandler>();
        // The fields are filled in after AddComponent but before the next frame, so the
        // restaurant's start finds them complete.
        f.timeToCreateFood = seconds;
        f._foodType = food;
        f._blockHandler = block;
        // The id forms the saved key, such as "Shop1" or "Shop7", under which the restaurant is
        // recorded as open. Restaurants made with the default id therefore share one record.
        f.shopId = shopId;
        GameObject& bar = scene.CreateObject("Bar", &root.transform());
        f.uiFillObj = bar;
        f.fillImage = scene.CreateObject("Fill", &bar.transform()).AddComponent<Image>();
        f.creationAreaTransform = scene.CreateObject("CreationArea", &root.transform()).transform();
        f.nearestPositionForCustomer = scene.CreateObject("CustomerSpot", &root.transform()).transform();
        f.speedUpBicycle = scene.CreateObject("SpeedUpBicycle", &root.transform());
        // Without the flag introPanel stays unset, so tests about the opening of a restaurant have
        // to ask for it.
        if (withIntro) f.introPanel = scene.CreateObject("IntroPanel", &root.transform());
        block.allFactories.emplace_back(f);
        return f;
    }

    [[nodiscard]] std::vector<std::string> toasts() const { return NotificationHandler::Instance->shown(); }
    [[nodiscard]] size_t entries() const { return ui.allCreatedFoods.size(); }
    // Uses at(), so a missing entry throws and fails the test instead of reading past the end.
    [[nodiscard]] FoodItem& entry(size_t i) const { return *ui.allCreatedFoods.at(i); }
    // The boxes of `ft` on a stack, arrived or not.
    [[nodiscard]] static int Boxes(const StackHandler& stack, FoodType ft) {
        int n = 0;
        for (const StackBoxeClass& box : stack.allBoxes) n += box.ft == ft ? 1 : 0;
        return n;
    }
};
