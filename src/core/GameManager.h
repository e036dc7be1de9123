#pragma once
// The world manager: holds the scene references that several parts of the game share (the
// districts and their pads and barriers, customer templates, per-food prices and tips, the
// box template) and re-opens the districts already bought when the game starts. The district
// openings are in progression/GameManagerDistricts.cpp, beside the map and the pads they open.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

class BlockHandler;
class FactoryHandler;

class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;

    std::vector<TemplateRef> allCustomers;  // [0] is the party-order figure
    std::vector<TemplateRef> allVipInvestor;
    std::vector<int> allFoodPrise;  // cash per portion, by FoodType value
    std::vector<int> allFoodTip;    // tip per portion, by FoodType value
    std::vector<TemplateRef> allHappyEmojis;
    std::vector<TemplateRef> allSadEmojis;
    Ref<GameObject> city1Obj;
    Ref<GameObject> city1_1Obj, city2Obj, city3Obj, city4Obj, city5Obj, city6Obj;
    Ref<GameObject> unlockCity1Obj_1, unlockCity2Obj, unlockCity3Obj, unlockCity4Obj, unlockCity5Obj,
        unlockCity6Obj;
    Ref<GameObject> city1Colliders, city2Colliders, city3Colliders, city4Colliders, city5Colliders;
    Ref<GameObject> city2UnlockParticle, city3UnlockParticle, city4UnlockParticle, city5UnlockParticle,
        city6UnlockParticle;
    std::vector<Ref<BlockHandler>> allUnlockBlocks;  // open districts' blocks, in opening order
    TemplateRef hintObjForCustomer;
    TemplateRef arrowObjForCustomer;
    TemplateRef foodBoxTemplate;
    std::vector<Material> materialOfFoodBoxes;  // box label by FoodType value
    std::vector<Ref<FactoryHandler>> allUnlockBlockRestaurants;
    float partyCustomerTime = 0.0f;  // seconds between party orders
    float vipInvestorTime = 0.0f;    // seconds between VIP investors

    // Open one district: show it, list its block and first restaurant, swap pads and barriers.
    void UnlockCitys1_1();
    void UnlockCitys2();
    void UnlockCitys3();
    void UnlockCitys4();
    void UnlockCitys5();
    void UnlockCitys6();

protected:
    void Awake() override;
    void Start() override;  // re-opens the districts bought in earlier runs

private:
    // District `number` (2..6): its root, own pad, the barrier before it and the next pad (may
    // be empty); its tile on the map opens too.
    void UnlockDistrict(int number, const Ref<GameObject>& root, const Ref<GameObject>& pad,
                        const Ref<GameObject>& barrier, const Ref<GameObject>& nextPad);
    void ListDistrict(GameObject& root);
};
