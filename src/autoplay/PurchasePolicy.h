#pragma once
// What the autoplay courier buys next. Every item on sale is an offer with a price and an
// estimate of the cash a minute it adds, worked out from the tuning tables and the open city
// (see PurchaseOffers), so that it stays right when the tables change:
//  - a district (walking onto its unlock pad): half the courier's income, at least 20 cash a
//    minute, for more customers to serve nearby and restaurants of its own;
//  - a carrying level, a vehicle's capacity level: the income times the share by which the
//    capacity grows, counting only up to the useful capacity: the portions of the most wanted
//    food that the open districts' customers ask for at once (a bag fuller than that empties no
//    faster);
//  - a vehicle: the income times the share by which speed and that capacity grow together. The
//    vehicles are bought in their order, each once the one below it (or, on foot, the carrying
//    row) has no level left: a higher vehicle retires the lower ones and their levels for good.
//    So a level left on the way counts at least its share of what the next vehicle adds;
//  - a hire: what one employee earns, a delivery of the customers of the blocks the staff work
//    in (their mean portions times the food's cash) once a round of the employee's walk;
//  - the four seconds rows (stale time and countdown, the courier's and the staff's): nothing
//    the income can show, so they come last.
// Cash and tips are separate purses. In each, the offer with the most added income per price
// is the one to buy; while the purse is short of it, the courier saves for it rather than
// buying something worse. Seconds rows are bought, the cheapest first, only once nothing else
// is left in their purse. AdChoices decides which ads it watches.
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

enum class Purse { Cash, Tip };

// Where a row of the delivery hub is bought: the hub opened by its button, the row's tab, the
// row's buy button, the hub closed again.
struct HubRow {
    static constexpr const char* kOpen = "UpgradeButtonClick";
    static constexpr const char* kClose = "DilevryHubBackButton";
    std::string tab;
    std::string button;
};

struct PurchaseOffer {
    std::string what;  // "district 1.1", "carrying level 3", "Bicycle" ...
    Purse purse = Purse::Cash;
    int price = 0;
    double gainPerMinute = 0.0;  // cash a minute it is expected to add
    bool secondsRow = false;
    // How it is bought: the pad to stand on, or the hub's row.
    std::optional<glm::vec3> pad;
    std::optional<HubRow> hubRow;
};

class PurchasePolicy {
public:
    static constexpr double kDistrictShare = 0.5;
    static constexpr double kDistrictLeast = 20.0;  // cash a minute
    // One round of an employee: to a restaurant, 2 s there, to its customer, 2 s until paid and
    // 3 s more until it sets off again, with the walks of a district's size in between (as
    // measured in the shipped city).
    static constexpr double kStaffRoundSeconds = 40.0;

    // The offer to buy now, or nothing while every purse saves for its best offer.
    [[nodiscard]] static std::optional<PurchaseOffer> Choose(const std::vector<PurchaseOffer>& offers,
                                                             int cash, int tip);
    // The share by which the capacity a bag uses grows from `from` to `to` portions, counting
    // up to `useful` portions (may be negative).
    [[nodiscard]] static double CapacityShare(int from, int to, int useful) noexcept;

private:
    [[nodiscard]] static const PurchaseOffer* BestIn(const std::vector<PurchaseOffer>& offers, Purse purse);
};
