/*
 * Builds a world of blocks that a test can shape before any block starts. The constructor stores
 * the tutorial and city counts, fills the manager's templates, prices and waiting times, assembles
 * the blocks, and then runs one frame in which they start. After that frame it writes the
 * manager's list of unlocked blocks itself. Tests then step time with Run, open closed blocks with
 * Open and hand food to customers with Serve.
 */
#pragma once
// Blocks built in code around a courier: the world manager with the party-order, VIP, hint and
// arrow templates, the customer skins, and blocks whose spots, cap and foods each test chooses.
// Blocks stand in a row far from the courier, so nobody touches anybody.
#include <string>
#include <vector>

#include "CourierFixture.h"
#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/Customer.h"
#include "delivery/FoodItem.h"
#include "delivery/PosScript.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "staff/StaffHandler.h"
#include "world/CustomerFigure.h"
#include "world/SceneParts.h"

// Spots and cap are separate numbers, so a test can let either one be the limit. Each entry of
// foods becomes one customer template. A block with open false is still built, but inactive and
// off the manager's list.
struct BlockSetup {
    std::string name = "Block_2";
    int spots = 4;
    int cap = 4;
    std::vector<FoodType> foods{FoodType::HotDog, FoodType::Coffee,
                                FoodType::Pizza};  // template i wants i + 1
    bool open = true;
};

struct SpawnSetup {
    int tutorial = 5;        // ShowCustomerTutorial when the blocks start
    int unlocked = 0;        // UnlockCityCount
    float partyTime = 1e6f;  // seconds; never, unless a test asks
    float vipTime = 1e6f;
    std::vector<BlockSetup> blocks{BlockSetup{}};
};

struct BlockScene : CourierFixture {
    static constexpr float kFrame = 0.05f;
    static inline const glm::vec3 kBannerTurn{0.0f, 180.0f, 0.0f};
    static inline const std::vector<std::string> kSkins{"skin-a", "skin-b"};

    GameManager& gm = scene.CreateObject("GameManager").AddComponent<GameManager>();
    // Holds closed blocks too, in the order of the setup, so an index here means the same block as
    // in setup.blocks. The manager's list has gaps by comparison and can't be indexed this way.
    std::vector<Ref<BlockHandler>> blocks;

    explicit BlockScene(const SpawnSetup& setup = {}) {
        // The base fixture has already run a frame by now, so the courier, the UI and the saved
        // data started without these values. The manager and the blocks start later and find them
        // stored.
        prefs->SetInt("ShowCustomerTutorial", setup.tutorial);
        prefs->SetInt("UnlockCityCount", setup.unlocked);
        auto& staff = scene.CreateObject("StaffHandler").AddComponent<StaffHandler>();
        for (const std::string& skin : kSkins) staff.customerForStaffMaterial.push_back(Material{skin});
        gm.allCustomers = {Figure("PartyOrder", CustomerFigure::Kind::PartyOrder, FoodType::Ramen)};
        gm.allVipInvestor = {Figure("VipInvestor", CustomerFigure::Kind::VipInvestor)};
        gm.hintObjForCustomer =
            scene.CreateTemplate("Hint", [](GameObject& hint) { hint.AddComponent<RectTransform>(); });
        gm.arrowObjForCustomer = scene.CreateTemplate("Arrow", [](GameObject&) {});
        gm.allFoodPrise.assign(kFoodTypeCount, 10);
        gm.allFoodTip.assign(kFoodTypeCount, 2);
        gm.partyCustomerTime = setup.partyTime;
        gm.vipInvestorTime = setup.vipTime;
        for (std::size_t i = 0; i < setup.blocks.size(); ++i)
            blocks.emplace_back(MakeBlock(setup.blocks[i], i));
        loop.RunFrame(kFrame);  // the world manager and the open blocks start
        // Filled after the frame because the manager's own start also writes this list. With
        // blocks open, closed, open it ends up holding blocks 0 and 2.
        gm.allUnlockBlocks.clear();
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (setup.blocks[i].open) gm.allUnlockBlocks.push_back(blocks[i]);
        }
    }

    BlockHandler& block(std::size_t i = 0) { return *blocks[i]; }
    void Run(float seconds) { loop.RunFor(seconds, kFrame); }
    int Tutorial() const { return prefs->GetInt("ShowCustomerTutorial", -99); }

    // A district bought during the run.
    void Open(std::size_t i) {
        // The block goes to the end of the list, so one opened late comes after those open from
        // the beginning, whatever its index. A second call for the same block would list it twice.
        block(i).gameObject().SetActive(true);
        gm.allUnlockBlocks.push_back(blocks[i]);
    }

    static Customer& CustomerOf(const Ref<GameObject>& figure) { return *figure->GetComponent<Customer>(); }
    // Whoever stands on a spot besides its facing point.
    static int Occupants(const Transform& spot) { return spot.childCount() - 1; }
    // Child 0 of a spot is its facing point. A dot product above 0.999 allows an error of about
    // 2.5 degrees.
    static bool Faces(const Transform& figure, const Transform& spot) {
        const glm::vec3 to = glm::normalize(spot.GetChild(0)->position() - figure.position());
        return glm::dot(figure.forward(), to) > 0.999f;
    }

    // Serves `customer` as the courier would, with an entry holding plenty of its food.
    void Serve(Customer& customer) {
        auto& entry = scene.CreateObject("Entry").AddComponent<FoodItem>();
        entry.type = customer._foodTypeRequired;
        entry.foodCount = 100;
        // A failed assertion returns from this helper alone, and the calling test runs on. ASSERT
        // macros also need a function that returns void.
        ASSERT_TRUE(customer.CollectCash(entry));
    }

private:
    TemplateRef Figure(const std::string& name, CustomerFigure::Kind kind, FoodType food = FoodType::None,
                       int quantity = 1) {
        CustomerFigure figure;
        figure.kind = kind;
        figure.food = food;
        figure.quantity = quantity;
        // The figure is captured by copy, since the builder may run after this local variable is
        // gone.
        return scene.CreateTemplate(name, [figure](GameObject& root) { figure.Build(root); });
    }

    BlockHandler& MakeBlock(const BlockSetup& s, std::size_t index) {
        GameObject& root = scene.CreateObject(s.name);
        // Switched off before the component is added, so a closed block does not start in the
        // constructor's frame.
        root.SetActive(s.open);
        // Block 0 stands at x = 40, block 1 at x = 80, while the courier begins at the origin.
        root.transform().SetPosition({40.0f + 40.0f * static_cast<float>(index), 0.0f, 0.0f});
        auto& b = root.AddComponent<BlockHandler>();
        b.maxCustomerCount = s.cap;
        for (std::size_t f = 0; f < s.foods.size(); ++f) {
            // The quantity follows the place in the list: the default foods give one HotDog, two
            // Coffee and three Pizza.
            const int quantity = static_cast<int>(f) + 1;
            b.customerObj.push_back(Figure(s.name + "-Customer" + std::to_string(f),
                                           CustomerFigure::Kind::Ordinary, s.foods[f], quantity));
        }
        for (int i = 0; i < s.spots; ++i) b.customerPoses.emplace_back(Spot(root, "CustomerSpot", i, 0.0f));
        b.vipInvestorPosRef = Spot(root, "VipSpot", 0, 8.0f);
        // The intro spots, the restaurant arrow and the manager's city1Obj go to the block with
        // this name alone. The three rows use z = 0 for customers, 8 for the VIP and -8 for the
        // intro, so they don't overlap.
        if (s.name == BlockHandler::kFirstDistrictName) {
            GameObject& intro = SceneParts::Node(scene, root.transform(), "IntroPoses");
            for (int i = 0; i < 4; ++i) Spot(intro, "IntroSpot", i, -8.0f);
            b.introPosesContainer = intro.transform();
            GameObject& arrow = SceneParts::Node(scene, root.transform(), "ArrowForRestaurant");
            b.arrowForRestaurant = arrow;
            gm.city1Obj = root;
        }
        return b;
    }

    // Spots in a row along x, each facing +z, their banners turned.
    Transform& Spot(GameObject& parent, const std::string& name, int i, float z) {
        // For i = 2 and z = 8 the spot is at (6, 0, 8) and its facing point at (6, 0, 10).
        const glm::vec3 at{3.0f * static_cast<float>(i), 0.0f, z};
        return SceneParts::Spot(
                   scene, parent.transform(), name + std::to_string(i),
                   {.at = at, .face = at + glm::vec3(0.0f, 0.0f, 2.0f), .bannerRotation = kBannerTurn})
            .transform();
    }
};
