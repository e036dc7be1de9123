/*
 * Copies the finished city and its tuning into the managers' fields. FillGameManager sets the
 * templates and times itself and leaves the food and district tables to two helpers, while
 * FillTuningTables serves DataHandler alone. The lists are replaced rather than added to, so
 * filling again leaves no duplicates.
 */
#include "world/ManagerWiring.h"

#include <string>

#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "world/GameManagerFields.h"
#include "world/SceneParts.h"

namespace {

// The field tables, `blocks` and the openings share one district index. A null member pointer
// means GameManager has no such field for that district, so it is skipped. Every block must be
// set.
void FillDistricts(GameManager& gm, const CityBlocks& blocks, const CityOpenings& o) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        gm.*GameManagerFields::kRoots[i] = Ref<GameObject>(blocks[i]->gameObject());
        if (GameManagerFields::kPads[i]) gm.*GameManagerFields::kPads[i] = o.pads[i];
        if (GameManagerFields::kBarriers[i]) gm.*GameManagerFields::kBarriers[i] = o.barriers[i];
        if (GameManagerFields::kEffects[i]) gm.*GameManagerFields::kEffects[i] = o.effects[i];
    }
    // A fresh game: only the first district is open.
    gm.allUnlockBlocks = {blocks[0]};
    gm.allUnlockBlockRestaurants.clear();
}

// Entry f of each list belongs to food type f, so the push order matters. Type 0 uses the plain
// "box-label" name.
void FillFoods(GameManager& gm, const CityData& data) {
    gm.allFoodPrise.assign(kFoodTypeCount, 0);
    gm.allFoodTip.assign(kFoodTypeCount, 0);
    gm.materialOfFoodBoxes.clear();
    for (int f = 0; f < kFoodTypeCount; ++f) {
        const auto at = static_cast<std::size_t>(f);
        gm.allFoodPrise[at] = data.tuning.payouts[at].cash;
        gm.allFoodTip[at] = data.tuning.payouts[at].tip;
        const std::string name = f == 0 ? "box-label" : "box-label-" + FoodTypeName(static_cast<FoodType>(f));
        gm.materialOfFoodBoxes.push_back(SceneParts::Paint(name, data.layout.foodColors[at]));
    }
}

}  // namespace

void FillGameManager(GameManager& gm, const CityData& data, const CityTemplates& t, const CityBlocks& blocks,
                     const CityOpenings& openings) {
    gm.allCustomers = {t.partyOrder};
    gm.allVipInvestor = {t.vipInvestor};
    gm.allHappyEmojis = t.happyEmotes;
    gm.allSadEmojis = t.sadEmotes;
    gm.hintObjForCustomer = t.hint;
    gm.arrowObjForCustomer = t.arrow;
    gm.foodBoxTemplate = t.foodBox;
    gm.partyCustomerTime = data.tuning.partyCustomerTime;
    gm.vipInvestorTime = data.tuning.vipInvestorTime;
    FillFoods(gm, data);
    FillDistricts(gm, blocks, openings);
}

// Assigns just the UpgradeTables base, so DataHandler's other members keep their values.
void FillTuningTables(DataHandler& dh, const CityTuning& tuning) {
    static_cast<UpgradeTables&>(dh) = tuning.tables;
}
