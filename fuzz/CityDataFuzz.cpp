// Any text as one of the city's two data files, the other being the fixture city's own: the
// loader either reads both or refuses them with a message naming the file. A city that reads
// and is no larger than the fixture's is also built into a scene, run for its first frames and
// shown on every screen, and one load is taken, which builds its navigation mesh and every
// block, restaurant and courier body it names, fills the hub from its tables and carries the
// capacity they give.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "FuzzGame.h"
#include "world/CityDataLoader.h"

namespace {

// This process's copy of the files; each input overwrites one of them.
struct FuzzFolder {
    CityFiles files;
    CityFiles fixture;
    CityLayout fixtureLayout;
};

FuzzFolder& Folder() {
    static FuzzFolder folder;
    return folder;
}

void Write(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    FuzzGame::Require(out.good());
}

// Small enough to build many times a second: no more ground, stack slots or districts than the
// fixture city has.
bool Small(const CityLayout& layout, const CityLayout& fixture) {
    const float area = layout.ground.size.x * layout.ground.size.z;
    return area <= fixture.ground.size.x * fixture.ground.size.z &&
           layout.courier.stackSlots <= fixture.courier.stackSlots &&
           layout.districts.size() <= fixture.districts.size();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzGame::QuietLog();
    FuzzFolder& folder = Folder();
    folder.fixture = FuzzGame::FixtureFiles();
    const std::filesystem::path& dir = FuzzGame::TempFolder();
    folder.files = {dir / "city.json", dir / "tuning.json", {}};
    std::string error;
    const std::optional<CityData> data = LoadCityData(folder.fixture, &error);
    FuzzGame::Require(data.has_value());
    folder.fixtureLayout = data->layout;
    return 0;
}

// The first byte chooses the file: even the layout, odd the tuning; the rest is its text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    FuzzFolder& folder = Folder();
    const bool tuning = (data[0] & 1) != 0;
    std::error_code ignored;
    std::filesystem::copy_file(tuning ? folder.fixture.layout : folder.fixture.tuning,
                               tuning ? folder.files.layout : folder.files.tuning,
                               std::filesystem::copy_options::overwrite_existing, ignored);
    const std::filesystem::path& fuzzed = tuning ? folder.files.tuning : folder.files.layout;
    Write(fuzzed, data + 1, size - 1);

    std::string error;
    const std::optional<CityData> city = LoadCityData(folder.files, &error);
    if (!city) {
        FuzzGame::Require(error.find(fuzzed.string()) != std::string::npos);
        return 0;
    }
    if (!Small(city->layout, folder.fixtureLayout)) return 0;

    // Money enough for every purchase the tables offer, so the hub goes through each of them.
    auto prefs = Preferences::OpenInMemory();
    FuzzGame::Require(prefs->SetInt("Cash", 1'000'000'000) && prefs->SetInt("Tip", 1'000'000'000));
    FuzzGame::Launch game(*prefs, folder.files);
    FuzzGame::Require(game.loaded.ok || !game.loaded.error.empty());
    if (!game.loaded.ok) return 0;
    FuzzGame::PressEveryScreen(game);
    FuzzGame::TakeALoad(game);
    return 0;
}
