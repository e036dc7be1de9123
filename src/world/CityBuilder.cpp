/*
 * Assembles the city in dependency order. Animations come first, then the templates that use them,
 * then streets, districts and openings, and only then are the managers and the catalog filled,
 * since they refer to what was built. The catalog component is created at the start because the
 * districts are handed its street bicycle list while they are built.
 */
#include "world/CityBuilder.h"

#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/FactoryHandler.h"
#include "engine/core/Scene.h"
#include "world/CityAnimations.h"
#include "world/CityCatalog.h"
#include "world/CityOpenings.h"
#include "world/CityTemplates.h"
#include "world/DistrictBuilder.h"
#include "world/ManagerWiring.h"
#include "world/SceneParts.h"
#include "world/StreetBuilder.h"

namespace {

// Expects every entry of the blocks to be set, as they are used without a check. Blocks are added
// in the order they were built.
void FillCatalog(CityCatalog& catalog, const CityData& data, const CityTemplates& templates,
                 const CityBlocks& blocks) {
    catalog.startPoint = data.layout.start;
    catalog.staffEmployee = templates.staffEmployee;
    // The index goes into the paint name, so each colour gets a name of its own: staff-customer-0,
    // staff-customer-1 and so on.
    for (std::size_t i = 0; i < data.layout.staffCustomerColors.size(); ++i) {
        catalog.customerForStaffMaterial.push_back(
            SceneParts::Paint("staff-customer-" + std::to_string(i), data.layout.staffCustomerColors[i]));
    }
    for (const Ref<BlockHandler>& block : blocks) {
        catalog.blocks.push_back(block);
        // A block without a bin adds no entry, so positions here need not match those in blocks:
        // if only the second block has one, it is foodBins[0].
        if (Transform* bin = block->transform().Find("FoodBin")) catalog.foodBins.emplace_back(*bin);
        for (const Ref<FactoryHandler>& factory : block->allFactories) {
            catalog.restaurantBicycles.push_back(factory->speedUpBicycle);
        }
    }
}

}  // namespace

CityCatalog& BuildCity(Scene& scene, const CityData& data, GameManager& gm, DataHandler& dh) {
    GameObject& city = scene.CreateObject("City");
    auto& catalog = city.AddComponent<CityCatalog>();
    const CityAnimations animations = CityAnimations::Make();
    const CityTemplates templates = CityTemplates::Build(scene, data.layout, animations);
    // Registered under a path, so the praise text can be looked up by that name.
    scene.RegisterResource(kAwesomeTextsResource, templates.awesomeText);

    BuildStreets(scene, city.transform(), data.layout);
    const DistrictBuildInput input{data.layout, templates, animations};
    CityBlocks blocks;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        BlockHandler& block = BuildDistrict(scene, city.transform(), i, input, catalog.streetBicycles);
        // Only the first district starts active; the others are fully built but switched off.
        block.gameObject().SetActive(i == CityDistricts::kFirst);
        blocks[i] = block;
    }
    const CityOpenings openings = CityOpenings::Build(scene, city.transform(), data.layout);

    FillGameManager(gm, data, templates, blocks, openings);
    FillTuningTables(dh, data.tuning);
    FillCatalog(catalog, data, templates, blocks);
    return catalog;
}
