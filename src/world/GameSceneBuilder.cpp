/*
 * Turns the city's data into a populated scene. The data is loaded and the navigation mesh built
 * first, since both can still fail; from BeginLoad on there is no failure path. The managers come
 * before the city because BuildCity takes them, and the catalog it returns then supplies the
 * courier's handler and the staff handler. Tuning values are passed along to the courier, the
 * screens and, after the load, the offers.
 */
#include "world/GameSceneBuilder.h"

#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "delivery/PlayerHandler.h"
#include "delivery/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavigationSystem.h"
#include "rewards/AdManager.h"
#include "staff/StaffHandler.h"
#include "world/CityBuilder.h"
#include "world/CityCatalog.h"
#include "world/CityDataLoader.h"
#include "world/CityNavMesh.h"
#include "world/CourierBuilder.h"
#include "world/MapScreenBuilder.h"
#include "world/OfferScreenBuilder.h"
#include "world/ScreenBuilder.h"
#include "world/ServicesBuilder.h"
#include "world/SplashScreenBuilder.h"

namespace {

// A marker standing over the first unlock pad, pointing down at it; shown once the player can
// save up. Upright, like the first restaurant's, so the high camera sees it whole.
GameObject& PadMarker(Scene& scene, GameObject& pad) {
    GameObject& marker = scene.CreateObject("UpperArrow", &pad.transform());
    marker.transform().SetLocalPosition({0.0f, 3.0f, 0.0f});
    marker.transform().SetLocalScale(glm::vec3(1.5f));
    auto& renderer = marker.AddComponent<MeshRenderer>();
    renderer.mesh = "goal-marker";
    renderer.materials.push_back(Material{"pad-arrow", {0.3f, 0.6f, 1.0f, 1.0f}, false});
    marker.SetActive(false);
    return marker;
}

// The message is logged before `error` is moved into the result, as the string is spent after
// that.
CityLoadResult Failed(std::string error) {
    Log::Error("The city cannot be loaded: " + error);
    return {false, std::move(error)};
}

// Built from the data alone, so that a city without a mesh fails before it is built.
bool BuildNavigation(Scene& scene, const CityData& data, const CityFiles& files, std::string* error) {
    NavigationSystem* navigation = scene.Service<NavigationSystem>();
    // A scene without the service counts as success, so a city can be built where nothing needs
    // paths; `error` stays untouched.
    if (!navigation) {
        Log::Info("No navigation service: the city's navigation mesh is not built");
        return true;
    }
    std::string why;
    if (navigation->Build(CityNavMeshInput(data.layout), files.navCacheDir, &why)) return true;
    *error = files.layout.string() + ": ground: the city gives no navigation mesh: " + why;
    return false;
}

}  // namespace

CityLoadResult BuildGameScene(Scene& scene, const CityFiles& files) {
    std::string error;
    const std::optional<CityData> data = LoadCityData(files, &error);
    if (!data) return Failed(error);
    if (!BuildNavigation(scene, *data, files, &error)) return Failed(error);

    scene.BeginLoad();
    auto& gm = scene.CreateObject("GameManager").AddComponent<GameManager>();
    auto& dh = scene.CreateObject("DataHandler").AddComponent<DataHandler>();
    const CityCatalog& catalog = BuildCity(scene, *data, gm, dh);
    // A copy, because `data` is const and the speed-up limit comes from the tuning part instead of
    // the layout.
    CourierLayout courier = data->layout.courier;
    courier.maxSpeedUpTime = data->tuning.maxSpeedUpTime;
    GameObject& player = BuildCourier(scene, data->layout.start, courier);
    // The screens, the map and the pad marker all hang on this handler; without it they are
    // skipped while staff, adverts and services are still built.
    if (auto* handler = player.GetComponent<PlayerHandler>()) {
        handler->allSpeedUpAdObjs = catalog.streetBicycles;
        handler->materialFoods = gm.materialOfFoodBoxes;
        handler->foodBins = catalog.foodBins;
        BuildScreens(scene, *handler, data->tuning.tipsValue);
        BuildSplashAndRating(scene, data->tuning);
        DrawCityMap(scene, data->layout, *handler);
        if (gm.unlockCity1Obj_1)
            handler->block1UnlockUpperArrow = Ref<GameObject>(PadMarker(scene, *gm.unlockCity1Obj_1));
    }
    auto& staff = scene.CreateObject("StaffHandler").AddComponent<StaffHandler>();
    staff.customerForStaffMaterial = catalog.customerForStaffMaterial;
    staff.staffObj = catalog.staffEmployee;
    staff.staffContainer = scene.CreateObject("Staff").transform();
    scene.CreateObject("AdManager").AddComponent<AdManager>();
    BuildServices(scene);
    scene.EndLoad();
    // Looked up only after EndLoad; with no UIManager the offer times are left alone and the load
    // still succeeds.
    if (UIManager* ui = UIManager::Instance.get()) SetOfferTimes(*ui, data->tuning.offers);
    return {true, {}};
}

// Cannot fail and reports nothing: it reads no files, builds no navigation mesh or screens, and
// puts the courier at the origin.
void BuildGameScene(Scene& scene) {
    scene.BeginLoad();
    scene.CreateObject("GameManager").AddComponent<GameManager>();
    scene.CreateObject("DataHandler").AddComponent<DataHandler>();
    BuildCourier(scene, glm::vec3(0.0f));
    scene.CreateObject("AdManager").AddComponent<AdManager>();
    scene.EndLoad();
}
