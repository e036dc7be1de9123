#pragma once
// The rows of the balance tables: plain records whose values come with the city's tuning data.
#include <string>
#include <vector>

// One row of an upgrade table. `capacity` is the cumulative value once this row is bought.
struct CapacityUpgradeClass {
    int capacity = 0;
    int prise = 0;
};

// One capacity upgrade of a vehicle.
struct VehicleItem {
    int capacityOfFoodItem = 0;  // portions per pickup added to the vehicle's default
    int cost = 0;
};

// One vehicle: its price, its default capacity and its upgrades in buying order.
struct VehicleUpgradeClass {
    std::string vehicleName;  // an authoring label only
    std::vector<VehicleItem> upgrades;
    int unlockCost = 0;
    int defaultCapacityFoodItem = 0;
};

// The six upgrade tables and the vehicle rows, declared once: the tuning file is read into
// them and DataHandler holds them under these names.
struct UpgradeTables {
    std::vector<CapacityUpgradeClass> carryingCapacityListPlayer;
    std::vector<CapacityUpgradeClass> staleTimeListPlayer;
    std::vector<CapacityUpgradeClass> countDownListPlayer;
    std::vector<CapacityUpgradeClass> employeeListStaff;
    std::vector<CapacityUpgradeClass> staleTimeListStaff;
    std::vector<CapacityUpgradeClass> countDownListStaff;
    std::vector<VehicleUpgradeClass> vehicleClass;  // exactly six rows: vehicle slots 1..6
};
