#pragma once
// Blocks of the delivery tests with what staff needs besides: a restaurant per food (a pickup
// volume naming it, and the point employees walk to), staff spots, and the employee template
// for the roster. Without a navigation mesh nobody walks: the tests deliver the enters
// themselves, as the physics would when an employee reaches a volume.
#include <string>
#include <vector>

#include "core/TagHandler.h"
#include "delivery/BlockScene.h"
#include "delivery/FactoryHandler.h"
#include "delivery/FoodCreationAreaScript.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/SphereCollider.h"
#include "staff/StaffEmploye.h"
#include "staff/StaffHandler.h"

struct StaffBlock {
    std::string name = "Block_2";
    std::vector<FoodType> restaurants{FoodType::HotDog, FoodType::Coffee};
    int staffSpots = 2;
    bool open = true;
};

struct StaffScene : BlockScene {
    std::vector<std::vector<Ref<SphereCollider>>> areas;  // per block, per restaurant

    explicit StaffScene(const std::vector<StaffBlock>& setup = {StaffBlock{}}) : BlockScene(Spawn(setup)) {
        for (std::size_t b = 0; b < setup.size(); ++b) Furnish(block(b), setup[b]);
        StaffHandler& roster = *StaffHandler::inst;
        roster.staffObj = scene.CreateTemplate("Employee", [](GameObject& root) {
            root.AddComponent<StaffEmploye>();
            root.AddComponent<NavMeshAgent>();
        });
        roster.staffContainer = scene.CreateObject("Staff").transform();
    }

    // An employee of `b` heading for its restaurant `restaurant`, made as the roster makes one.
    StaffEmploye& Employee(std::size_t b = 0, int restaurant = 0) {
        GameObject& o = scene.CreateObject("Employee");
        auto& e = o.AddComponent<StaffEmploye>();
        e._currentBlock = blocks[b];
        loop.RunFrame(kFrame);  // started: it drew a restaurant
        e.i = restaurant;
        return e;
    }

    SphereCollider& Area(std::size_t b, std::size_t restaurant) { return *areas[b][restaurant]; }
    static Collider& VolumeOf(const Customer& c) { return *c.gameObject().GetComponent<Collider>(); }

    // The staff customers standing at this block's staff spots.
    std::vector<Customer*> StaffCustomers(std::size_t b = 0) {
        std::vector<Customer*> out;
        for (const Ref<Transform>& spot : block(b).customerPosesForStaff) {
            for (Transform* child : spot->children()) {
                if (auto* c = child->gameObject().GetComponent<Customer>(); c && !c->isForPlayer)
                    out.push_back(c);
            }
        }
        return out;
    }
    static int Cash() { return DataHandler::Instance->Cash.get(); }
    static int Tip() { return DataHandler::Instance->Tip.get(); }

private:
    static SpawnSetup Spawn(const std::vector<StaffBlock>& setup) {
        SpawnSetup s;
        s.blocks.clear();
        for (const StaffBlock& b : setup) {
            // No player spots: the block's own spawner stays out of the way.
            s.blocks.push_back(
                BlockSetup{.name = b.name, .spots = 0, .cap = 0, .foods = b.restaurants, .open = b.open});
        }
        return s;
    }

    void Furnish(BlockHandler& b, const StaffBlock& s) {
        areas.emplace_back();
        for (std::size_t r = 0; r < s.restaurants.size(); ++r) {
            GameObject& shop = SceneParts::Node(scene, b.transform(), "Restaurant" + std::to_string(r),
                                                glm::vec3(10.0f * static_cast<float>(r), 0.0f, 20.0f));
            auto& factory = shop.AddComponent<FactoryHandler>();
            factory._foodType = s.restaurants[r];
            factory._blockHandler = b;
            GameObject& area = SceneParts::Node(scene, shop.transform(), "PickupArea");
            area.tag = std::string(TagHandler::TagFoodCreationArea);
            area.AddComponent<FoodCreationAreaScript>().factory = factory;
            auto& volume = area.AddComponent<SphereCollider>();
            volume.isTrigger = true;
            areas.back().emplace_back(volume);
            b.foodTypes.push_back(s.restaurants[r]);
            b.factoryPoses.emplace_back(area.transform());
            b.allFactories.emplace_back(factory);
        }
        for (int i = 0; i < s.staffSpots; ++i) {
            const glm::vec3 at{4.0f * static_cast<float>(i), 0.0f, -20.0f};
            b.customerPosesForStaff.emplace_back(
                SceneParts::Spot(
                    scene, b.transform(), "StaffSpot" + std::to_string(i),
                    {.at = at, .face = at + glm::vec3(0.0f, 0.0f, 2.0f), .bannerRotation = kBannerTurn})
                    .transform());
        }
    }
};
