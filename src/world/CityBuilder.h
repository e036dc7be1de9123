#pragma once
// Builds the whole city from checked data into the scene's open load, as a fresh game has it,
// and fills the managers' city fields. Building cannot fail: the data was checked first.
#include "world/CityData.h"

class CityCatalog;
class DataHandler;
class GameManager;
class Scene;

// The resource path of the praise text's template.
inline constexpr const char* kAwesomeTextsResource = "UI Resources/AwesomeTexts";

CityCatalog& BuildCity(Scene& scene, const CityData& data, GameManager& gm, DataHandler& dh);
