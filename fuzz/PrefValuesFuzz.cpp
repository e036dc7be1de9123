// Any values under any keys of the save. The input is text, one value a line,
// "KEY TYPE VALUE" with TYPE int, float or string: the key any word (those of the saved-state
// table and "Shop<n>" are the ones the game reads), the value in range or not, of the key's own
// type or another; an int is any 32-bit number, a float anything strtof reads (inf, nan, 1e999),
// a string the rest of the line, any bytes. A line "ads MODE" (normal, instant, never, fail,
// skip) runs the ad network in that mode. The store then goes through every read the game
// makes of it: the typed reads of each key, the saved-state reader of the dump, a launch of the
// fixture city (the record readers and the properties a scene start reads, the offline panel
// when the saved play time and quit time offer it) with every screen opened, every rewarded
// offer and the offline panel's ad tried, one load taken, and a state dump.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "FuzzGame.h"
#include "app/StateDump.h"
#include "core/SavedState.h"
#include "platform/AdsMode.h"

namespace {

// The next word of `line`, taken off its front.
std::string_view Word(std::string_view& line) {
    const size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
    return word;
}

constexpr std::pair<std::string_view, AdsMode> kAdsModes[] = {{"normal", AdsMode::Normal},
                                                              {"instant", AdsMode::Instant},
                                                              {"never", AdsMode::Never},
                                                              {"fail", AdsMode::Fail},
                                                              {"skip", AdsMode::Skip}};

// Stores one line, or takes the ad network's mode from it; a line of another shape does nothing.
void Store(std::string_view line, Preferences& prefs, AdsMode& ads) {
    const std::string key(Word(line));
    const std::string_view type = Word(line);
    if (key == "ads") {
        for (const auto& [name, mode] : kAdsModes) {
            if (name == type) ads = mode;
        }
    } else if (type == "int") {
        int value = 0;
        const auto [end, status] = std::from_chars(line.data(), line.data() + line.size(), value);
        if (status == std::errc()) (void)prefs.SetInt(key, value);
    } else if (type == "float") {
        (void)prefs.SetFloat(key, std::strtof(std::string(line).c_str(), nullptr));
    } else if (type == "string") {
        (void)prefs.SetString(key, line);
    }
}

// Each key read as the type the game keeps it in.
void ReadEveryKey(const Preferences& prefs) {
    for (const SavedStateKey& k : SavedState::Keys()) {
        const std::string key(k.key);
        switch (k.type) {
            case PrefType::Int:
                (void)prefs.GetInt(key, k.intDefault);
                break;
            case PrefType::Float:
                (void)prefs.GetFloat(key, k.floatDefault);
                break;
            case PrefType::String:
                (void)prefs.GetString(key, k.stringDefault);
                break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzGame::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto prefs = Preferences::OpenInMemory();
    AdsMode ads = AdsMode::Normal;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        Store(text.substr(0, end), *prefs, ads);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }

    ReadEveryKey(*prefs);
    (void)SavedState::Read(*prefs);
    FuzzGame::Launch game(*prefs, ads);
    FuzzGame::PressEveryScreen(game);
    FuzzGame::PressEveryOffer(game);
    FuzzGame::TakeALoad(game);
    std::string error;
    FuzzGame::Require(StateDump::Write(game.scene, FuzzGame::TempFolder() / "state.json", &error));
    return 0;
}
