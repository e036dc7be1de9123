#pragma once
// Reads and checks both city files. Nothing is built from them here, so bad data is found
// before the scene holds any part of the city.
#include <optional>
#include <string>

#include "world/CityData.h"
#include "world/CityFiles.h"

// Nothing, with *error naming the file and the entry, when a file is missing, is not JSON or
// breaks a rule the game relies on.
[[nodiscard]] std::optional<CityData> LoadCityData(const CityFiles& files, std::string* error);
