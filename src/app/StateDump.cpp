/*
 * Takes a JSON snapshot of the running game and writes it to disk. StateDump::Build goes through
 * kKeys and calls one builder per entry; the builders read the scene, its services and the
 * singletons' instance pointers. Where such a source is absent, a builder gives null, zero, an
 * empty container or a default, so a partly set up scene can still be dumped. StateDump::Write
 * turns the result into text, passes WriteWhole to FileReplace as the step that fills the file,
 * and reports a failure through Fail.
 */
#include "app/StateDump.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/SavedState.h"
#include "delivery/BlockHandler.h"
#include "delivery/Customer.h"
#include "delivery/FoodItem.h"
#include "delivery/PlayerHandler.h"
#include "delivery/StackHandler.h"
#include "delivery/UIManager.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/haptics/RecordingHapticsOutput.h"
#include "engine/prefs/Preferences.h"
#include "platform/FileReplace.h"
#include "platform/LocalAdNetwork.h"
#include "presentation/CameraFollower.h"
#include "presentation/NotificationHandler.h"
#include "presentation/Rating.h"
#include "presentation/SplashScreen.h"
#include "rewards/OfflineIncomeHandler.h"
#include "staff/StaffEmploye.h"
#include "world/CityInfo.h"

namespace {

// The same clock ScriptExecutor measures waits with, so times in two dumps can be compared with
// the script's waits between them.
nlohmann::json Time(const Scene& scene) {
    return scene.preciseTime();
}

nlohmann::json Frame(const Scene& scene) {
    return scene.frameCount();
}

// Without a Preferences service the entry is an empty object, not null.
nlohmann::json Prefs(const Scene& scene) {
    const Preferences* prefs = scene.Service<Preferences>();
    return prefs != nullptr ? SavedState::Read(*prefs) : nlohmann::json::object();
}

nlohmann::json Vec(const glm::vec3& v) {
    return nlohmann::json::array({v.x, v.y, v.z});
}

nlohmann::json Player(const Scene&) {
    const PlayerHandler* player = PlayerHandler::Instance.get();
    // The whole entry becomes JSON null, so a reader must test for that before looking up a field.
    if (!player) return nullptr;
    return nlohmann::json{{"position", Vec(player->transform().position())},
                          {"vehicle", player->vehicleNumber()},
                          {"capacity", player->currentFoodCapacity},
                          {"moveSpeed", player->moveSpeed},
                          {"speedUp", player->isSpeedUp}};
}

// Follows player, active child and StackHandler in turn. A missing link at any point gives 0, so 0
// can mean an empty stack or no stack at all.
nlohmann::json Boxes(const Scene&) {
    const PlayerHandler* player = PlayerHandler::Instance.get();
    const Transform* body = player ? player->activeChild.get() : nullptr;
    const StackHandler* stack = body ? body->gameObject().GetComponent<StackHandler>() : nullptr;
    return stack ? stack->allBoxes.size() : 0u;
}

nlohmann::json Districts(const Scene& scene) {
    nlohmann::json out = nlohmann::json::array();
    for (const DistrictInfo& d : CityInfo::Districts(scene)) out.push_back(CityInfo::ToJson(d));
    return out;
}

nlohmann::json Restaurants(const Scene& scene) {
    nlohmann::json out = nlohmann::json::array();
    for (const RestaurantInfo& r : CityInfo::Restaurants(scene)) out.push_back(CityInfo::ToJson(r));
    return out;
}

nlohmann::json Cash(const Scene& scene) {
    constexpr int kDefault = SavedState::IntDefault("Cash");
    const Preferences* prefs = scene.Service<Preferences>();
    // One default serves both as the fallback passed to GetInt and as the answer when there is no
    // Preferences service, so the entry is a number either way.
    return prefs ? prefs->GetInt("Cash", kDefault) : kDefault;
}

nlohmann::json Tip(const Scene& scene) {
    constexpr int kDefault = SavedState::IntDefault("Tip");
    const Preferences* prefs = scene.Service<Preferences>();
    return prefs ? prefs->GetInt("Tip", kDefault) : kDefault;
}

nlohmann::json Carried(const Scene&) {
    nlohmann::json out = nlohmann::json::array();
    if (const UIManager* ui = UIManager::Instance.get()) {
        for (const Ref<FoodItem>& entry : ui->allCreatedFoods) {
            // Unset references are skipped, so the list can be shorter than allCreatedFoods.
            if (entry)
                out.push_back(
                    nlohmann::json{{"food", FoodTypeName(entry->type)}, {"count", entry->foodCount}});
        }
    }
    return out;
}

// The order of the tests decides: a customer flagged both party and VIP is "party", and
// isForPlayer matters only when neither flag is set.
std::string CustomerKind(const Customer& c) {
    if (c.isPartyOrderCustomer) return "party";
    if (c.isVipCustomer) return "vip";
    return c.isForPlayer ? "ordinary" : "staff";
}

// Customers already served are listed too; readers tell them apart by "served".
nlohmann::json Customers(const Scene& scene) {
    nlohmann::json out = nlohmann::json::array();
    for (const Customer* c : scene.FindObjectsOfType<Customer>()) {
        const BlockHandler* block = c->_currentBlock.get();
        // A customer without a block gets an empty name here, so "block" stays a string.
        out.push_back(nlohmann::json{{"block", block ? block->gameObject().name : std::string()},
                                     {"food", FoodTypeName(c->_foodTypeRequired)},
                                     {"quantity", c->foodQuantity},
                                     {"position", Vec(c->transform().position())},
                                     {"kind", CustomerKind(*c)},
                                     {"tutorial", static_cast<bool>(c->hintObj)},
                                     {"served", c->isFoodDelivered}});
    }
    return out;
}

nlohmann::json Staff(const Scene& scene) {
    nlohmann::json out = nlohmann::json::array();
    // The entries follow the order in which the scene returns the objects and carry no identifier
    // of their own.
    for (const StaffEmploye* e : scene.FindObjectsOfType<StaffEmploye>()) {
        const BlockHandler* block = e->_currentBlock.get();
        out.push_back(nlohmann::json{{"block", block ? block->gameObject().name : std::string()},
                                     {"position", Vec(e->transform().position())},
                                     {"state", std::string(StaffEmploye::StateName(e->state()))}});
    }
    return out;
}

// The screens and panels of UIManager, by field name, and the overlays over them.
nlohmann::json Ui(const Scene& scene) {
    nlohmann::json active = nlohmann::json::object();
    if (const UIManager* ui = UIManager::Instance.get()) {
        // The rows hold pointers to the references, so none is copied. The names are the keys in
        // the dump, and a new panel shows up only once it has a row here.
        const std::pair<const char*, const Ref<GameObject>*> panels[] = {
            {"dragToMoveObj", &ui->dragToMoveObj},
            {"settingScreen", &ui->settingScreen},
            {"partyOrderAdPanel", &ui->partyOrderAdPanel},
            {"vipAdPanel", &ui->vipAdPanel},
            {"speedUpAdPanel", &ui->speedUpAdPanel},
            {"gameplayAdScreen", &ui->gameplayAdScreen},
            {"mapButtonHomeScreen", &ui->mapButtonHomeScreen},
            {"dilevryHubScreen", &ui->hub.dilevryHubScreen},
            {"playerScorllView", &ui->hub.playerScorllView},
            {"staffScorllView", &ui->hub.staffScorllView},
            {"vehiclesScorllView", &ui->hub.vehiclesScorllView},
            {"coin2XCoinPanel", &ui->offers.coin2XCoinPanel},
            {"coin2xTimerObj", &ui->offers.coin2xTimerObj},
            {"superDeliveryPanel", &ui->offers.superDeliveryPanel},
            {"btnAutoRefillAd", &ui->offers.btnAutoRefillAd},
            {"autoRefillPanel", &ui->offers.autoRefillPanel},
            {"gameplayShopScreen", &ui->gameplayShopScreen},
            {"shopScreen", &ui->offers.shopScreen}};
        for (const auto& [name, panel] : panels) {
            // An unset reference leaves its key out, so a missing key means there is no such
            // panel, while false means it exists but is not active.
            if (*panel) active[name] = (*panel)->activeInHierarchy();
        }
    }
    // Only the first ad network found is asked. Without one, both keys are left out.
    if (const std::vector<LocalAdNetwork*> ads = scene.FindObjectsOfType<LocalAdNetwork>(); !ads.empty()) {
        active["advertCard"] = ads.front()->showingAdvert();
        active["bannerStrip"] = ads.front()->bannerShown();
    }
    if (const OfflineIncomeHandler* income = OfflineIncomeHandler::inst.get()) {
        if (income->offlineIncomePanel)
            active["offlineIncomePanel"] = income->offlineIncomePanel->activeInHierarchy();
    }
    for (const Rating* rating : scene.FindObjectsOfType<Rating>()) {
        // All Rating objects share one key, so if several have a box the last one found decides
        // the value.
        if (rating->ratingBox) active["ratingBox"] = rating->ratingBox->activeInHierarchy();
    }
    // The splash removes itself once faded, so only a splash still showing is found.
    active["splash"] = !scene.FindObjectsOfType<SplashScreen>().empty();
    // Starting from an array keeps "toasts" a list even when there is no handler or nothing is
    // shown.
    nlohmann::json toasts = nlohmann::json::array();
    if (const NotificationHandler* notes = NotificationHandler::Instance.get()) {
        for (const std::string& text : notes->shown()) toasts.push_back(text);
    }
    return nlohmann::json{{"active", active}, {"toasts", toasts}};
}

// What the panel offers for the time away; null while the scene has no offline-income handler.
nlohmann::json Offline(const Scene&) {
    const OfflineIncomeHandler* income = OfflineIncomeHandler::inst.get();
    if (!income) return nullptr;
    // The amounts are reported whether or not the panel is open, so "panel" has to be read along
    // with them.
    return nlohmann::json{
        {"panel", income->PanelOpen()}, {"cash", income->rewardValue}, {"tip", income->rewardValueTip}};
}

// Null while the scene has no game camera.
nlohmann::json CameraState(const Scene&) {
    const CameraFollower* camera = CameraFollower::Inst.get();
    if (!camera) return nullptr;
    return nlohmann::json{{"focusing", camera->isDummyFocus},
                          {"position", Vec(camera->transform().position())}};
}

// The lists are filled only when the scene's services are these two particular output classes.
// With other outputs both stay empty, so an empty list does not prove that nothing was played.
nlohmann::json Feedback(const Scene& scene) {
    nlohmann::json sounds = nlohmann::json::array();
    if (const NullAudioOutput* audio = scene.Service<NullAudioOutput>()) {
        for (const std::string& name : audio->clipNames()) sounds.push_back(name);
    }
    nlohmann::json haptics = nlohmann::json::array();
    if (const RecordingHapticsOutput* out = scene.Service<RecordingHapticsOutput>()) {
        for (const std::string& name : out->names()) haptics.push_back(name);
    }
    return nlohmann::json{{"sounds", sounds}, {"haptics", haptics}};
}

// A plain function pointer, unlike std::function, lets the table below be constexpr.
struct DumpKey {
    std::string_view key;
    nlohmann::json (*build)(const Scene&);
};

// The order of the rows is the order of the top-level keys in the file, because Build inserts them
// into an ordered_json. The builders return plain nlohmann::json, whose objects sort their keys,
// so a customer starts with "block", "food" and "kind" whatever order the code lists them in.
constexpr std::array kKeys{
    DumpKey{"time", &Time},
    DumpKey{"frame", &Frame},
    DumpKey{"player", &Player},
    DumpKey{"cash", &Cash},
    DumpKey{"tip", &Tip},
    DumpKey{"carried", &Carried},
    DumpKey{"boxes", &Boxes},
    DumpKey{"districts", &Districts},
    DumpKey{"restaurants", &Restaurants},
    DumpKey{"customers", &Customers},
    DumpKey{"staff", &Staff},
    DumpKey{"ui", &Ui},
    DumpKey{"offline", &Offline},
    DumpKey{"camera", &CameraState},
    DumpKey{"feedback", &Feedback},
    DumpKey{"prefs", &Prefs},
};

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Must be called right after the failing call, since later library calls may change errno.
std::string ErrnoText() {
    return std::generic_category().message(errno);
}

// Writes and closes `text` into a new file at `path`; returns the reason it failed, or empty.
std::string WriteWhole(const std::filesystem::path& path, const std::string& text) {
    File file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        return ErrnoText();
    }
    // fwrite may only have filled the stream's buffer, so a full disk can first show up at the
    // flush.
    if (std::fwrite(text.data(), 1, text.size(), file.get()) != text.size() || std::fflush(file.get()) != 0) {
        // The text is made before `file` is destroyed, so the fclose in its deleter cannot change
        // the errno reported.
        return ErrnoText();
    }
    // release() takes the stream from the smart pointer so that it is closed once, here, where the
    // result can be checked; the deleter would discard it.
    if (std::fclose(file.release()) != 0) {
        return ErrnoText();
    }
    return {};
}

// Logs the message even when `error` is null, which is what the script's dump command relies on.
// It returns false so that a caller can return its result directly.
bool Fail(const std::filesystem::path& file, const std::string& why, std::string* error) {
    const std::string message = "cannot write the state dump " + Log::Quote(file.string()) + ": " + why;
    Log::Error(message);
    if (error != nullptr) {
        *error = message;
    }
    return false;
}

}  // namespace

// The builders run one after another with no frame in between, so all the keys describe the same
// moment.
nlohmann::ordered_json StateDump::Build(const Scene& scene) {
    nlohmann::ordered_json dump = nlohmann::ordered_json::object();
    for (const DumpKey& entry : kKeys) {
        dump[std::string(entry.key)] = entry.build(scene);
    }
    return dump;
}

bool StateDump::Write(const Scene& scene, const std::filesystem::path& file, std::string* error) {
    // Saved strings come from a file anyone can edit; a byte that is not UTF-8 becomes U+FFFD
    // rather than costing the whole dump.
    const std::string text =
        Build(scene).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    // The text is complete before the replacement starts, so an exception while building the dump
    // leaves the existing file untouched. The callback writes to the path Replace gives it, not to
    // `file`.
    const std::string why = FileReplace::Replace(
        file, [&text](const std::filesystem::path& temp) { return WriteWhole(temp, text); });
    // An empty reason means success, as it does in WriteWhole.
    return why.empty() ? true : Fail(file, why, error);
}
