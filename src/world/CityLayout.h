#pragma once
// The city's layout as read from its data file: plain records, no scene objects. Everything a
// district holds is placed relative to the district's origin; the rest is in world units.
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/FoodType.h"
#include "world/CourierBuilder.h"

// A box standing on its footprint: `center` is the middle of its base.
struct CityBox {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // width (x), height (y), depth (z) [Limit: each > 0]
    float yawDegrees = 0.0f;
    glm::vec4 color{1.0f};
};

// A place where a customer stands and the point it faces.
struct CitySpot {
    glm::vec3 at{0.0f};
    glm::vec3 face{0.0f};
    std::optional<glm::vec3> bannerRotation;  // Euler degrees for a special customer's banner
};

struct CityRestaurant {
    std::string name;  // unique in the city
    FoodType food = FoodType::None;
    glm::vec3 at{0.0f};             // the middle of its pickup area
    float yawDegrees = 0.0f;        // 0: the counter faces +z
    float timeToCreateFood = 0.0f;  // seconds per load
    std::optional<int> shopId;
    std::optional<std::string> introPanel;  // the panel's text; none: no intro
    bool bicycleVisible = false;
    int maxFoodCreate = 0;
};

// Waypoints of a car or a pedestrian.
struct CityPath {
    float speed = 1.0f;
    std::vector<glm::vec3> waypoints;  // [Limit: not empty]
    bool destroyOnLast = false;
    int startIndex = 0;
    glm::vec4 color{1.0f};
};

struct CityPad {
    glm::vec3 at{0.0f};
    int price = 0;
    std::optional<CityBox> gate;  // a wall behind the pad that goes with it
};

struct CityDistrict {
    std::string name;  // "1", "1.1", "2" ... "6"
    glm::vec3 origin{0.0f};
    int maxCustomerCount = 1;
    std::vector<FoodType> customerFoods;  // the foods of the block's customer templates
    std::vector<CityRestaurant> restaurants;
    std::vector<CitySpot> customerSpots;
    std::vector<CitySpot> staffSpots;
    CitySpot vipSpot;
    std::vector<CitySpot> introSpots;          // first district only
    std::optional<glm::vec3> restaurantArrow;  // first district only
    std::optional<glm::vec3> foodBin;          // where the district's bin stands; the first has one
    std::vector<CityBox> buildings;
    std::vector<glm::vec3> props;
    std::vector<glm::vec3> bicycles;
    std::vector<CityPath> cars;
    std::vector<CityPath> pedestrians;
    std::optional<CityPad> pad;             // every district but the first
    std::vector<CityBox> barrier;           // districts 2 to 6: the walls in front of it
    std::optional<glm::vec3> unlockEffect;  // districts 2 to 6
};

// How every restaurant is put together, relative to its pickup area, counter facing +z.
struct RestaurantShape {
    CityBox building;
    glm::vec3 pickupSize{3.0f, 2.0f, 3.0f};
    glm::vec3 creationArea{0.0f};
    CitySpot customerSpot;
    glm::vec3 bicycle{0.0f};
    glm::vec3 bar{0.0f};
    glm::vec3 introPanel{0.0f};
};

// The staff employee's navigation agent.
struct StaffAgent {
    float speed = 0.0f;   // world units per second
    float radius = 0.0f;  // world units
};

struct CustomerKind {
    FoodType food = FoodType::None;
    int quantity = 1;
};

// How the map screen draws the city: distances along world z run to the right and along world x
// downwards, both counted from `startpoint`, the way the courier's icon is placed. With the
// start point at the city's far corner (largest x and z) the map faces the way the camera sees
// the street: lower z to the right, lower x (nearer the camera) further down.
struct CityMap {
    float xDiff = 1.0f;           // map units per world unit along world z [Limit: > 0]
    float yDiff = 1.0f;           // map units per world unit along world x [Limit: > 0]
    glm::vec3 startpoint{0.0f};   // the world point at the map's origin, the city's far corner
    glm::vec2 tile{1.0f};         // a district's drawn extent in world units, along x and z [Limit: > 0]
    float padding = 0.0f;         // map units of margin around the drawn city [Limit: >= 0]
    float contentY = -728.0f;     // where the scrolled content's bottom edge hangs [Limit: <= 0]
    float contentFollow = -0.5f;  // the content's x per map unit of the courier icon's x [Limit: -1..0]
};

struct CityLayout {
    glm::vec3 start{0.0f};
    CityBox ground;
    std::vector<CityBox> roads;
    std::vector<CityBox> fences;
    std::array<glm::vec4, kFoodTypeCount> foodColors{};  // by FoodType value; [0] unused
    std::vector<CustomerKind> customers;
    std::vector<glm::vec4> staffCustomerColors;
    std::vector<glm::vec4> happyEmoteColors;
    std::vector<glm::vec4> sadEmoteColors;
    RestaurantShape restaurantShape;
    glm::vec3 carWheelSpeed{0.0f};  // Euler degrees per frame of every car's wheels
    StaffAgent staffAgent;
    CourierLayout courier;                // its speed-up time comes with the tuning
    std::vector<CityDistrict> districts;  // in buying order: 1, 1.1, 2 ... 6
    CityMap map;
};
