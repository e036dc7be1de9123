#pragma once
// Hands the built city to the managers: GameManager's districts, pads, barriers, effects,
// templates, box labels, prices, tips and times, and DataHandler's tuning tables.
#include <array>

#include "engine/core/Ref.h"
#include "world/CityData.h"
#include "world/CityDistricts.h"
#include "world/CityOpenings.h"
#include "world/CityTemplates.h"

class BlockHandler;
class DataHandler;
class GameManager;

using CityBlocks = std::array<Ref<BlockHandler>, CityDistricts::kNames.size()>;

void FillGameManager(GameManager& gm, const CityData& data, const CityTemplates& templates,
                     const CityBlocks& blocks, const CityOpenings& openings);
void FillTuningTables(DataHandler& dh, const CityTuning& tuning);
