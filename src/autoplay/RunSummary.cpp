/*
 * Turns a finished RunRecord into one JSON object without changing it. ToJson writes the single
 * figures itself and takes the lists from helpers that each walk one part of the record.
 * Fractional results pass through Rounded, and a figure that cannot be worked out becomes null, so
 * a reader can tell it from a real zero.
 */
#include "autoplay/RunSummary.h"

#include <algorithm>
#include <cmath>

#include "autoplay/RunRecorder.h"

namespace {

using nlohmann::json;

// Hundredths: the frame clock's sums carry noise below them.
double Rounded(double value) {
    return std::round(value * 100.0) / 100.0;
}

json Time(const std::optional<double>& at) {
    return at ? json(Rounded(*at)) : json(nullptr);
}

json Purchases(const RunRecord& record) {
    json out = json::array();
    for (const Purchase& p : record.purchases) {
        out.push_back({{"time", Rounded(p.time)},
                       {"what", p.what},
                       {"price", p.price},
                       {"purse", p.purse == Purse::Cash ? "cash" : "tips"}});
    }
    return out;
}

json CashPerDelivery(const RunRecord& record) {
    json out = json::array();
    for (const std::string& name : record.districtOrder) {
        const auto it = record.takings.find(name);
        // A district nobody was served in may have no entry in the takings; it then counts as zero
        // deliveries and its cash is null, which also avoids dividing by zero. Cash 250 over 8
        // deliveries gives 31.25.
        const DistrictTakings takings = it != record.takings.end() ? it->second : DistrictTakings{};
        out.push_back({{"district", name},
                       {"cash", takings.deliveries > 0
                                    ? json(Rounded(static_cast<double>(takings.cash) / takings.deliveries))
                                    : json(nullptr)},
                       {"deliveries", takings.deliveries}});
    }
    return out;
}

json Paybacks(const RunRecord& record) {
    json out = json::array();
    for (const HireRecord& h : record.hires) {
        // A hire at 500 s in a run ending at 800 s has a window of 300 s, or 5 minutes. Earnings
        // of 100 are then 20 a minute, and a price of 400 is paid back in 20 minutes.
        const double window = std::min(RunRecorder::kHireWindow, record.endTime - h.time);
        if (!h.employeeFound || h.cashEarned <= 0 || window < RunSummary::kLeastPaybackWindow) {
            // The null keeps this hire's place, so entry i still belongs to hire i.
            out.push_back(nullptr);
            continue;
        }
        const double perMinute = h.cashEarned / (window / 60.0);
        out.push_back(Rounded(h.price / perMinute));
    }
    return out;
}

}  // namespace

namespace RunSummary {

double LongestWithoutPurchase(const RunRecord& record) {
    // Purchases must be in time order. With purchases at 100 and 400 and an end at 600, the gaps
    // are 100, 300 and 200, so the result is 300.
    const double end = record.soldOutAt ? std::min(*record.soldOutAt, record.endTime) : record.endTime;
    double last = 0.0, longest = 0.0;
    for (const Purchase& p : record.purchases) {
        longest = std::max(longest, p.time - last);
        last = p.time;
    }
    return std::max(longest, end - last);
}

json ToJson(const RunRecord& record) {
    json out;
    out["purchases"] = Purchases(record);
    out["deliveriesPerMinute"] =
        record.endTime > 0.0 ? json(Rounded(record.deliveries * 60.0 / record.endTime)) : json(nullptr);
    out["longestWithoutPurchase"] = Rounded(LongestWithoutPurchase(record));
    out["district11At"] = Time(record.district11At);
    out["allDistrictsAt"] = Time(record.allDistrictsAt);
    out["allVehiclesAt"] = Time(record.allVehiclesAt);
    out["everythingAt"] = Time(record.everythingAt);
    out["cashPerDeliveryByDistrict"] = CashPerDelivery(record);
    out["hirePaybackMinutes"] = Paybacks(record);
    return out;
}

}  // namespace RunSummary
