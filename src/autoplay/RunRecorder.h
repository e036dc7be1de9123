#pragma once
// Records an autoplay run for its report: it only reads the game, a few times a second, and never
// acts on it. A purchase is a rise in what the player owns between two looks, priced from the
// tuning tables; a delivery is a customer of the courier's seen served (served customers stay
// for two seconds, far longer than between looks); an employee's earnings are the payments of
// the orders it served; an ad is one that came on screen. Every ten seconds of game time it
// writes down a row of the city's state. At the run's end WriteReport turns the record into
// timeline.csv, report.svg and summary.json.
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "autoplay/OwnedItems.h"
#include "autoplay/RunRecord.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BlockHandler;
class Customer;

class RunRecorder : public Component {
public:
    static constexpr double kLookEvery = 0.25;    // game seconds; below the two a served customer stays
    static constexpr double kRowEvery = 10.0;     // game seconds between rows of the timeline
    static constexpr double kHireWindow = 600.0;  // game seconds an employee's earnings are counted

    // Why `dir` cannot take the report (it is made when missing), or empty.
    [[nodiscard]] static std::string PrepareFolder(const std::filesystem::path& dir);
    // A last look, then the three files; why one could not be written, or empty.
    [[nodiscard]] std::string WriteReport(const std::filesystem::path& dir);
    [[nodiscard]] const RunRecord& record() const noexcept { return record_; }

protected:
    void Update() override;

private:
    void Look(double now);
    void TakePurchases(const OwnedItems& owned, double now);
    void NoteMilestones(const OwnedItems& owned, double now);
    void CountDeliveries();
    void CountStaffEarnings(double now);
    void AddRow(double at);
    [[nodiscard]] std::string DistrictOf(const Customer& customer);
    [[nodiscard]] static bool Counted(std::vector<Ref<Customer>>& counted, Customer& customer);

    RunRecord record_;
    std::optional<OwnedItems> owned_;
    double nextLook_ = 0.0;
    double nextRow_ = 0.0;
    int lastCash_ = 0;
    long long earned_ = 0;              // cash earned since the start: every rise not paid for
    std::vector<long long> rowEarned_;  // earned_ at each row
    int adsShown_ = 0;
    bool adShowing_ = false;
    std::vector<Ref<Customer>> served_;       // courier's customers already counted, still standing
    std::vector<Ref<Customer>> staffServed_;  // the same for the staff's customers
    std::unordered_map<const BlockHandler*, std::string> districtOfBlock_;
};
