#pragma once
// What a recorded autoplay run gathered, as plain data for the report's writers: the purchases,
// a row of the city's state every ten seconds of game time, the deliveries and the hires.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/PurchasePolicy.h"

// Which kind of row a purchase belongs to; only the seconds rows change nothing the income shows.
enum class ItemKind { District, Vehicle, VehicleLevel, Staff, Carrying, SecondsRow };

struct Purchase {
    double time = 0.0;  // game seconds
    std::string what;   // "district 1.1", "carrying level 3", "Bike", "Bike capacity level 2" ...
    int price = 0;
    Purse purse = Purse::Cash;
    ItemKind kind = ItemKind::District;
};

struct TimelineRow {
    double time = 0.0;
    int cash = 0;
    int tips = 0;
    double cashPerMinute = 0.0;  // cash earned over the minute before
    int capacity = 0;            // portions per pickup
    std::string vehicle;         // "on foot" or the vehicle's name
    int staff = 0;
    int districts = 0;   // open ones, the first included
    int deliveries = 0;  // the courier's own, since the start
    int ads = 0;         // rewarded ads shown, since the start
};

// One hire made during the run, and what its employee has earned since.
struct HireRecord {
    double time = 0.0;
    int price = 0;
    int cashEarned = 0;  // by its own employee, within the payback window
    bool employeeFound = false;
};

struct DistrictTakings {
    int deliveries = 0;
    long long cash = 0;
};

struct RunRecord {
    double endTime = 0.0;
    std::vector<Purchase> purchases;
    std::vector<TimelineRow> timeline;
    int deliveries = 0;
    std::map<std::string, DistrictTakings> takings;  // by district name
    std::vector<std::string> districtOrder;          // every district, in buying order
    std::vector<HireRecord> hires;
    std::optional<double> district11At, allDistrictsAt, allVehiclesAt, everythingAt;
    std::optional<double> soldOutAt;  // the game sold nothing more from then on
};
