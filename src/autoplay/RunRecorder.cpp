/*
 * Watches a running game and gathers its purchases, deliveries, staff earnings and a timeline into
 * one record, which is written out as CSV, SVG and JSON. Update runs each frame but only follows
 * the ad card then; the rest waits for a periodic Look. A look compares what is owned now with the
 * snapshot of the look before to find purchases, and that snapshot also tells the first look from
 * later ones. WriteReport takes one last look before it writes.
 */
#include "autoplay/RunRecorder.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "autoplay/AdChoices.h"
#include "autoplay/ReportChart.h"
#include "autoplay/RunSummary.h"
#include "autoplay/TimelineCsv.h"
#include "core/DataHandler.h"
#include "core/GameManager.h"
#include "delivery/BlockHandler.h"
#include "delivery/Customer.h"
#include "delivery/PlayerHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "platform/FileReplace.h"
#include "staff/StaffEmploye.h"
#include "staff/StaffHandler.h"
#include "world/GameManagerFields.h"

namespace {

constexpr double kMinute = 60.0;
constexpr const char* kProbe = ".report-probe";

// Returns an empty string on success, otherwise the reason, as the callers below expect.
std::string WriteText(const std::filesystem::path& file, const std::string& text) {
    return FileReplace::Replace(file, [&text](const std::filesystem::path& temporary) -> std::string {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Closed before the stream is tested, so that a failure while flushing the last bytes
        // counts too.
        out.close();
        return out ? std::string() : std::generic_category().message(errno);
    });
}

}  // namespace

std::string RunRecorder::PrepareFolder(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) return error.message();
    if (!std::filesystem::is_directory(dir, error)) return "it is not a folder";
    // An empty probe goes through the same path as the reports, so a folder that exists but cannot
    // take files is told here.
    if (std::string why = WriteText(dir / kProbe, ""); !why.empty()) return why;
    std::filesystem::remove(dir / kProbe, error);
    return {};
}

std::string RunRecorder::WriteReport(const std::filesystem::path& dir) {
    const double now = scene().preciseTime();
    // Picks up what happened since the last periodic look. It has to come before the texts below,
    // which are built from the record.
    Look(now);
    record_.endTime = now;
    const std::pair<const char*, std::string> files[] = {
        {"timeline.csv", TimelineCsv::Text(record_.timeline)},
        {"report.svg", ReportChart::Svg(record_)},
        {"summary.json", RunSummary::ToJson(record_).dump(2) + "\n"},
    };
    for (const auto& [name, text] : files) {
        // Stops at the first file that fails; those written before it stay.
        if (std::string why = WriteText(dir / name, text); !why.empty())
            return name + std::string(": ") + why;
    }
    return {};
}

// The ad card is watched every frame: in some ad modes an ad comes and goes between two looks.
void RunRecorder::Update() {
    const bool showing = AdChoices::AdvertShowing(scene());
    // Counts only the change from hidden to showing, so an ad that stays up for many frames is one
    // ad.
    if (showing && !adShowing_) ++adsShown_;
    adShowing_ = showing;
    const double now = scene().preciseTime();
    if (now >= nextLook_) Look(now);
}

void RunRecorder::Look(double now) {
    nextLook_ = now + kLookEvery;
    const OwnedItems owned = Ownership::Read(scene());
    // Both calls need `owned_` to be still the previous snapshot, or empty on the first look, so
    // it is replaced only after them. The staff count and the rows then read the new one, and the
    // staff count also needs the hires just recorded.
    TakePurchases(owned, now);
    NoteMilestones(owned, now);
    owned_ = owned;
    CountDeliveries();
    CountStaffEarnings(now);
    // A late look fills in each row it missed, at the row's own time but with the present state:
    // with rows ten seconds apart, a look at 45 with row 20 due adds 20, 30 and 40.
    while (now >= nextRow_) {
        AddRow(nextRow_);
        nextRow_ += kRowEvery;
    }
}

// A rise in cash is earned unless a purchase of this look accounts for a fall in it.
void RunRecorder::TakePurchases(const OwnedItems& owned, double now) {
    const DataHandler* data = DataHandler::Instance.get();
    const int cash = data ? data->Cash.get() : 0;
    long long paid = 0;
    // The first look has nothing to compare with and only sets the starting cash.
    if (owned_ && data) {
        for (Purchase& p : Ownership::Bought(*owned_, owned, *data, now)) {
            if (p.purse == Purse::Cash) paid += p.price;
            if (p.kind == ItemKind::Staff) record_.hires.push_back({now, p.price, 0, false});
            record_.purchases.push_back(std::move(p));
        }
        // Cash going from 100 to 60 with a purchase of 50 means 60 - 100 + 50 = 10 earned. A fall
        // that no purchase explains counts as zero.
        earned_ += std::max(0LL, static_cast<long long>(cash) - lastCash_ + paid);
    }
    lastCash_ = cash;
}

void RunRecorder::NoteMilestones(const OwnedItems& owned, double now) {
    const DataHandler* data = DataHandler::Instance.get();
    if (!data) return;
    if (record_.districtOrder.empty()) {
        for (const OwnedDistrict& d : owned.districts) record_.districtOrder.push_back(d.name);
    }
    // Owned at the first look is owned from the start.
    const double time = owned_ ? now : 0.0;
    const auto note = [time](std::optional<double>& at, bool reached) {
        // Only the first time is kept; later looks leave it alone.
        if (!at && reached) at = time;
    };
    note(record_.district11At, std::any_of(owned.districts.begin(), owned.districts.end(),
                                           [](const OwnedDistrict& d) { return d.name == "1.1" && d.open; }));
    note(record_.allDistrictsAt, Ownership::AllDistricts(owned));
    note(record_.allVehiclesAt, Ownership::AllVehicles(owned));
    note(record_.everythingAt, Ownership::Everything(owned, *data));
    note(record_.soldOutAt, Ownership::NothingOnSale(owned, *data));
}

// Party and VIP customers are ad offers, not deliveries.
void RunRecorder::CountDeliveries() {
    for (Customer* c : scene().FindObjectsOfType<Customer>()) {
        if (!c->isForPlayer || c->isPartyOrderCustomer || c->isVipCustomer || !c->isFoodDelivered) continue;
        // Must stay the last test, because it also enters the customer in the list: one entered
        // before its food arrived would be skipped once it had. Delivered customers can still
        // stand there at the next look, hence the list.
        if (Counted(served_, *c)) continue;
        ++record_.deliveries;
        DistrictTakings& takings = record_.takings[DistrictOf(*c)];
        ++takings.deliveries;
        takings.cash += Customer::PaymentFor(c->_foodTypeRequired, c->foodQuantity).cash;
    }
}

// Employees are made one per level of the staff row, in hire order, so the hire that took the
// row from level L is employee L's.
void RunRecorder::CountStaffEarnings(double now) {
    const StaffHandler* roster = StaffHandler::inst.get();
    if (!roster || record_.hires.empty()) return;
    // The staff level before the run's first hire. At level 5 with 2 hires it is 3, so the hires
    // are employees 3 and 4, counting from zero.
    const int before = owned_ ? owned_->staff - static_cast<int>(record_.hires.size()) : 0;
    const std::vector<Ref<StaffEmploye>>& employees = roster->employees();
    for (size_t h = 0; h < record_.hires.size(); ++h) {
        HireRecord& hire = record_.hires[h];
        const size_t index = static_cast<size_t>(std::max(before, 0)) + h;
        if (index >= employees.size() || !employees[index]) continue;
        hire.employeeFound = true;
        Customer* c = employees[index]->charCustomer.get();
        // The customer is entered even when the window below has passed, so each delivery is
        // judged once, at the look that first sees it.
        if (!c || !c->isFoodDelivered || Counted(staffServed_, *c)) continue;
        if (now - hire.time <= kHireWindow)
            hire.cashEarned += Customer::PaymentFor(c->_foodTypeRequired, c->foodQuantity).cash;
    }
}

void RunRecorder::AddRow(double at) {
    TimelineRow row;
    row.time = at;
    if (const DataHandler* data = DataHandler::Instance.get()) {
        row.cash = data->Cash;
        row.tips = data->Tip;
        row.vehicle = Ownership::VehicleName(*data, data->pd.CurrentVehicle);
    }
    // The minute before, or all the run so far while it is shorter.
    const size_t back = static_cast<size_t>(kMinute / kRowEvery);
    const size_t from = rowEarned_.size() >= back ? rowEarned_.size() - back : 0;
    const double span = rowEarned_.empty() ? 0.0 : static_cast<double>(rowEarned_.size() - from) * kRowEvery;
    const long long since = rowEarned_.empty() ? 0 : earned_ - rowEarned_[from];
    row.cashPerMinute = span > 0.0 ? static_cast<double>(since) * kMinute / span : 0.0;
    // Added after the sum above, or the first row would be measured against itself.
    rowEarned_.push_back(earned_);
    if (const PlayerHandler* player = PlayerHandler::Instance.get())
        row.capacity = player->currentFoodCapacity;
    if (owned_) {
        row.staff = owned_->staff;
        row.districts = static_cast<int>(std::count_if(owned_->districts.begin(), owned_->districts.end(),
                                                       [](const OwnedDistrict& d) { return d.open; }));
    }
    row.deliveries = record_.deliveries;
    row.ads = adsShown_;
    record_.timeline.push_back(std::move(row));
}

std::string RunRecorder::DistrictOf(const Customer& customer) {
    // Built on first use and kept; while there is no game manager it stays empty and is tried
    // again. Roots and names are matched by index.
    if (districtOfBlock_.empty()) {
        if (const GameManager* gm = GameManager::Instance.get()) {
            for (size_t i = 0; i < GameManagerFields::kRoots.size(); ++i) {
                const GameObject* root = (gm->*GameManagerFields::kRoots[i]).get();
                if (const BlockHandler* block = root ? root->GetComponent<BlockHandler>() : nullptr)
                    districtOfBlock_[block] = std::string(CityDistricts::kNames[i]);
            }
        }
    }
    // A customer whose block is not in the map, or who has none, is booked under "?".
    const auto it = districtOfBlock_.find(customer._currentBlock.get());
    return it != districtOfBlock_.end() ? it->second : std::string("?");
}

// Also forgets the customers that have gone, so the list stays as short as the street.
bool RunRecorder::Counted(std::vector<Ref<Customer>>& counted, Customer& customer) {
    std::erase_if(counted, [](const Ref<Customer>& c) { return !c; });
    // Compares by address, so two customers with equal orders remain two deliveries.
    if (std::any_of(counted.begin(), counted.end(),
                    [&](const Ref<Customer>& c) { return c.get() == &customer; }))
        return true;
    counted.emplace_back(customer);
    return false;
}
