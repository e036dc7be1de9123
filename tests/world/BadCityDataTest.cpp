/*
 * Feeds the city loader broken layout and tuning data and checks that each load fails with a
 * message saying where the trouble is. The parameterised test takes one row of the case table,
 * lets it damage parsed copies of the good fixture documents, writes both copies to a temporary
 * folder and loads them from there. The load must report the right file, entry and problem, and
 * leave the scene with as many objects as before. Three further tests cover what an edit of a
 * parsed document cannot express: an absent file, a number too big for a double and text that is
 * cut short.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "core/GameManager.h"
#include "world/CityTestScene.h"

namespace {

using namespace CityTest;
using nlohmann::json;

// Parses a whole file and throws if the text is not valid JSON, so a damaged fixture stops the
// test here instead of looking like a loader failure. The stream is a temporary and closes when
// the statement ends.
json Read(const std::filesystem::path& file) {
    return json::parse(std::ifstream(file));
}

// A copy of the fixture's files in a folder of its own, one of them spoiled.
struct SpoiltFiles {
    // Owned by this object: the constructor creates the folder and the destructor deletes it with
    // everything inside.
    std::filesystem::path dir;
    CityFiles files;

    // Reads both fixture documents afresh, so one case's edits can't reach the next, and hands
    // both to the callback, which changes the one it is about. Both are written out even though
    // one is unchanged, so the two paths always lead into the temporary folder.
    SpoiltFiles(const std::string& name, const std::function<void(json& layout, json& tuning)>& spoil) {
        // The case name goes into the folder name, so cases run side by side in separate processes
        // neither overwrite each other's files nor delete them in the destructor.
        dir = std::filesystem::temp_directory_path() / ("courier-bad-city-" + name);
        std::filesystem::create_directories(dir);
        json layout = Read(FixtureFiles().layout);
        json tuning = Read(FixtureFiles().tuning);
        spoil(layout, tuning);
        // The two file names differ in their endings, -city.json and -tuning.json, which lets the
        // test tell from the message which of them was blamed.
        files = {dir / (name + "-city.json"), dir / (name + "-tuning.json"), {}};
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file. A named stream would still be open, perhaps with unwritten text, if the files
        // were loaded while it lived.
        std::ofstream(files.layout) << layout.dump(2);
        std::ofstream(files.tuning) << tuning.dump(2);
    }
    ~SpoiltFiles() { std::filesystem::remove_all(dir); }
};

// One row of the table. The name serves as test name suffix, folder name and file name prefix, so
// it must be unique and hold only letters and digits. The spoil callback should introduce a single
// fault, or the loader may report a different one than the row expects.
struct BadCase {
    std::string name;
    std::function<void(json& layout, json& tuning)> spoil;
    bool inTuning;      // which file the message must name
    std::string entry;  // the entry the message must name
    // A fragment of the message, not the whole of it; the test searches for it as a substring.
    std::string problem;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the same namespace
// as BadCase. Without it a failing case would be printed as a dump of the struct's bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class BadCityData : public ::testing::TestWithParam<BadCase> {};

// Runs once per row. The file, the entry and the problem are searched for separately, so the words
// between them may change without breaking the test. For UnknownFood the message must contain the
// path ending in UnknownFood-city.json followed by a colon, then somewhere
// districts[2].restaurants[0].food and unknown food 'Sushi'.
TEST_P(BadCityData, FailsNamingFileAndEntryAndBuildsNothing) {
    const BadCase& c = GetParam();
    // Declared before the city, so it is destroyed after it: the files exist for as long as the
    // city does.
    const SpoiltFiles spoilt(c.name, c.spoil);
    CityScene city;
    // Counted before the load and compared afterwards, so the check holds whether or not a new
    // CityScene already has objects of its own.
    const std::size_t before = city.scene.objects().size();

    const CityLoadResult loaded = city.Load(spoilt.files);

    EXPECT_FALSE(loaded.ok);
    const std::string file = (c.inTuning ? spoilt.files.tuning : spoilt.files.layout).string();
    EXPECT_NE(loaded.error.find(file + ": "), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find(c.entry), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find(c.problem), std::string::npos) << loaded.error;
    EXPECT_EQ(city.scene.objects().size(), before) << "no part of the city is left in the scene";
    EXPECT_EQ(GameManager::Instance.get(), nullptr);
}

// The last argument turns each row's name into the test's suffix, so a single case can be picked
// with a filter such as *UnknownFood. GoogleTest refuses duplicate names and names with spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCityData,
    ::testing::Values(
        BadCase{"UnknownFood",
                [](json& lay, json&) { lay["districts"][2]["restaurants"][0]["food"] = "Sushi"; }, false,
                "districts[2].restaurants[0].food", "unknown food 'Sushi'"},
        BadCase{"UnknownFoodInTuning",
                [](json&, json& tun) {
                    // The nested braces become an object with the keys cash and tip. The prices
                    // are well formed, so the food's name is the only thing left to reject.
                    tun["foods"]["Sushi"] = {{"cash", 1}, {"tip", 1}};
                },
                true, "foods.Sushi", "unknown food 'Sushi'"},
        BadCase{"MissingRestaurantName",
                [](json& lay, json&) { lay["districts"][3]["restaurants"][0].erase("name"); }, false,
                "districts[3].restaurants[0]", "missing field 'name'"},
        BadCase{"MissingPrice", [](json&, json& tun) { tun["foods"].erase("Ramen"); }, true, "foods",
                "missing field 'Ramen'"},
        BadCase{"MissingPadPrice", [](json& lay, json&) { lay["districts"][4]["pad"].erase("price"); }, false,
                "districts[4].pad", "missing field 'price'"},
        BadCase{"SpotWithoutFacingPoint",
                [](json& lay, json&) { lay["districts"][1]["customerSpots"][2].erase("face"); }, false,
                "districts[1].customerSpots[2]", "facing point"},
        BadCase{"VipSpotWithoutFacingPoint",
                [](json& lay, json&) { lay["districts"][5]["vipSpot"].erase("face"); }, false,
                "districts[5].vipSpot", "facing point"},
        BadCase{"TooFewStackSlots", [](json& lay, json&) { lay["courier"]["stackSlots"] = 14; }, false,
                "courier.stackSlots", "at least 15"},
        BadCase{"SwayFactorMissingForASlot",
                [](json& lay, json&) { lay["courier"]["swayFactors"].erase(14); }, false,
                "courier.swayFactors", "one factor for each of the 15 stack slots"},
        BadCase{"MissingWheelSpeed", [](json& lay, json&) { lay["courier"].erase("wheelSpeed"); }, false,
                "courier", "missing field 'wheelSpeed'"},
        BadCase{"MissingCameraOffset", [](json& lay, json&) { lay["courier"].erase("cameraOffset"); }, false,
                "courier", "missing field 'cameraOffset'"},
        BadCase{"FieldOfViewPastAHalfTurn",
                [](json& lay, json&) { lay["courier"]["cameraMaxFieldOfView"] = 200; }, false,
                "cameraMaxFieldOfView", "must be 179 degrees or less"},
        BadCase{"MapWithoutScale", [](json& lay, json&) { lay["map"].erase("xDiff"); }, false, "map",
                "missing field 'xDiff'"},
        BadCase{"MapFlattened", [](json& lay, json&) { lay["map"]["yDiff"] = 0; }, false, "map.yDiff",
                "must be a number of at least"},
        BadCase{"MapTileWithoutDepth",
                [](json& lay, json&) {
                    // A list that starts with a number becomes an array, here [23, 0]. The first
                    // side is valid, so the zero in the second must be what fails.
                    lay["map"]["tile"] = {23, 0};
                },
                false, "map.tile", "both sides must be above 0"},
        BadCase{"MapContentAboveTheTop", [](json& lay, json&) { lay["map"]["contentY"] = 20; }, false,
                "map.contentY", "must be 0 or below"},
        BadCase{"MapFollowingTheWrongWay", [](json& lay, json&) { lay["map"]["contentFollow"] = 0.5; }, false,
                "map.contentFollow", "between -1 and 0"},
        BadCase{"MissingCarWheelSpeed", [](json& lay, json&) { lay.erase("carWheelSpeed"); }, false, "",
                "missing field 'carWheelSpeed'"},
        BadCase{"StaffAgentStandingStill", [](json& lay, json&) { lay["staffAgent"]["speed"] = 0; }, false,
                "staffAgent.speed", "must be a number of at least"},
        BadCase{"MissingTimeToCreateFood",
                [](json& lay, json&) { lay["districts"][1]["restaurants"][0].erase("timeToCreateFood"); },
                false, "districts[1].restaurants[0]", "missing field 'timeToCreateFood'"},
        BadCase{"TooFewIntroSpots", [](json& lay, json&) { lay["districts"][0]["introSpots"].erase(3); },
                false, "districts[0].introSpots", "at least 4"},
        BadCase{"FirstDistrictWithoutFoodBin", [](json& lay, json&) { lay["districts"][0].erase("foodBin"); },
                false, "districts[0]", "missing field 'foodBin'"},
        BadCase{"TooFewVehicles", [](json&, json& tun) { tun["vehicleClass"].erase(5); }, true,
                "vehicleClass", "exactly 6 vehicles"},
        BadCase{"TooManyVehicles",
                [](json&, json& tun) { tun["vehicleClass"].push_back(tun["vehicleClass"][0]); }, true,
                "vehicleClass", "exactly 6 vehicles"},
        BadCase{"TipRateMissingForADistrict", [](json&, json& tun) { tun["tipsValue"].erase(5); }, true,
                "tipsValue", "exactly 6 rates"},
        BadCase{"NegativeTipRate", [](json&, json& tun) { tun["tipsValue"][2] = -0.5; }, true, "tipsValue[2]",
                "must be a number of at least 0"},
        BadCase{"DistrictsOutOfOrder",
                [](json& lay, json&) { std::swap(lay["districts"][2], lay["districts"][3]); }, false,
                "districts[2].name", "expected district \"2\""},
        BadCase{"FoodNobodyWants", [](json& lay, json&) { lay["districts"][2]["customers"] = {"Ramen"}; },
                false, "districts[2].restaurants[0].food", "no customer of this block wants 'Tace'"},
        BadCase{"LayoutNotAnObject", [](json& lay, json&) { lay = json::array(); }, false, "",
                "expected an object"},
        BadCase{"FirstRestaurantWithoutShopId",
                [](json& lay, json&) { lay["districts"][0]["restaurants"][1].erase("shopId"); }, false,
                "districts[0].restaurants[1]", "missing field 'shopId'"},
        // Values no city needs, each of which once cost gigabytes or minutes to build.
        BadCase{"BillionStackSlots", [](json& lay, json&) { lay["courier"]["stackSlots"] = 1000000000; },
                false, "courier.stackSlots", "must be at least 0 and at most 64, found 1000000000"},
        BadCase{"GroundOfThreeKilometres",
                [](json& lay, json&) { lay["ground"]["size"] = {2999, 0.1, 2999}; }, false, "ground.size[0]",
                "at most 1000, found 2999"},
        BadCase{"GroundLargerThanANavMeshNeeds",
                [](json& lay, json&) { lay["ground"]["size"] = {600, 0.1, 600}; }, false, "ground.size",
                "every side must be at most 500"},
        BadCase{"StartFarOutside", [](json& lay, json&) { lay["start"] = {1e6, 0}; }, false, "start[0]",
                "must be a number of at least -1000 and at most 1000, found 1e+06"},
        BadCase{"PartyTimeBeyondADay", [](json&, json& tun) { tun["partyCustomerTime"] = 1e300; }, true,
                "partyCustomerTime", "at least 0 and at most 86400, found 1e+300"},
        BadCase{"CapacityRowOfAHundredThousand",
                [](json&, json& tun) { tun["carryingCapacityListPlayer"][0]["capacity"] = 100000; }, true,
                "carryingCapacityListPlayer[0].capacity", "at most 1000, found 100000"},
        // Each row is a level the save can reach; 5,000 free staff rows once made a run crawl.
        BadCase{"FiveThousandStaffRows",
                [](json&, json& tun) {
                    // Starts from an empty table, so the count is exactly 5000 whatever the
                    // fixture holds, as the expected message says.
                    tun["employeeListStaff"] = json::array();
                    for (int i = 0; i < 5000; ++i) tun["employeeListStaff"].push_back({{"capacity", 0}, {"prise", 0}});
                },
                true, "employeeListStaff", "at most 50 entries, has 5000"},
        BadCase{"CapacityTablePastItsRows",
                [](json&, json& tun) {
                    // A reference, so the rows are added to the document itself and not to a copy.
                    // The loop still runs at 50 rows and stops at 51, the smallest count over the
                    // limit; a table of 3 rows would gain 48. Copying the first row keeps the
                    // added ones as well formed as it is.
                    json& rows = tun["carryingCapacityListPlayer"];
                    while (rows.size() <= 50) rows.push_back(rows[0]);
                },
                true, "carryingCapacityListPlayer", "at most 50 entries, has 51"},
        BadCase{"VehicleUpgradesPastTheirRows",
                [](json&, json& tun) {
                    // Same filling up to 51 rows, but in a table nested inside one vehicle, so the
                    // message must also carry that vehicle's index.
                    json& rows = tun["vehicleClass"][4]["upgrades"];
                    while (rows.size() <= 50) rows.push_back(rows[0]);
                },
                true, "vehicleClass[4].upgrades", "at most 50 entries, has 51"},
        BadCase{"VehicleCapacityPastTheLimit",
                [](json&, json& tun) { tun["vehicleClass"][2]["upgrades"][0]["capacityOfFoodItem"] = 5000; },
                true, "vehicleClass[2].upgrades[0].capacityOfFoodItem", "at most 1000"},
        BadCase{"PriceBeyondAWholeNumber",
                [](json&, json& tun) { tun["foods"]["Pizza"]["cash"] = 18446744073709551615u; }, true,
                "foods.Pizza.cash", "at most 1000000000, found 18446744073709551615"},
        BadCase{"MillionPortions",
                [](json& lay, json&) { lay["customerTemplates"][0]["quantities"][0] = 1000000; }, false,
                "customerTemplates[0].quantities[0]", "at least 1 and at most 99"},
        BadCase{"CrowdOfCustomers",
                [](json& lay, json&) { lay["districts"][3]["maxCustomerCount"] = 100000; }, false,
                "districts[3].maxCustomerCount", "at most 100"},
        BadCase{"FoodTakingForever",
                [](json& lay, json&) { lay["districts"][1]["restaurants"][0]["timeToCreateFood"] = 1e9; },
                false, "districts[1].restaurants[0].timeToCreateFood", "at most 86400"},
        BadCase{"KeyWithEscapeCodes",
                [](json&, json& tun) { tun["foods"]["\x1b[2J"] = {{"cash", 1}, {"tip", 1}}; }, true,
                "foods.'\\x1b[2J'", "unknown food '\\x1b[2J'"}),
    [](const ::testing::TestParamInfo<BadCase>& param) { return param.param.name; });

// The layout path stays good and the missing tuning file sits in a folder that exists, so the file
// name alone is at fault.
TEST(BadCityFiles, MissingFileIsNamed) {
    CityScene city;
    CityFiles files = FixtureFiles();
    files.tuning = files.tuning.parent_path() / "no-such-tuning.json";
    const CityLoadResult loaded = city.Load(files);
    EXPECT_FALSE(loaded.ok);
    EXPECT_NE(loaded.error.find("no-such-tuning.json: cannot read"), std::string::npos) << loaded.error;
}

// A number past what a double holds fails inside the JSON reader itself; the message must still
// name the file, not escape as an unexpected failure.
TEST(BadCityFiles, ANumberTooLargeForTheReaderIsNamed) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "courier-bad-city-overflow";
    std::filesystem::create_directories(dir);
    CityFiles files = FixtureFiles();
    json tuning = Read(files.tuning);
    // A placeholder to find again in the text, since a parsed document can't hold 1e999: as a
    // double it would be infinity, which the library writes as null. The search takes the first
    // match, so the fixture must not contain these digits earlier in the dump.
    tuning["partyCustomerTime"] = 12345;
    std::string text = tuning.dump(2);
    // The result is still correct JSON grammar, but a double ends near 1.8e308. The library
    // reports this as an out-of-range error and not as a parse error, so a loader that catches
    // only the latter would let it through.
    text.replace(text.find("12345"), 5, "1e999");
    files.tuning = dir / "overflow-tuning.json";
    std::ofstream(files.tuning) << text;
    CityScene city;
    const CityLoadResult loaded = city.Load(files);
    // Removed by hand, as SpoiltFiles edits parsed documents and can't write this text. It comes
    // after the load has read the file and before the checks, which need only the result.
    std::filesystem::remove_all(dir);
    EXPECT_FALSE(loaded.ok);
    EXPECT_NE(loaded.error.find("overflow-tuning.json: not valid JSON"), std::string::npos) << loaded.error;
    EXPECT_NE(loaded.error.find("1e999"), std::string::npos) << loaded.error;
}

TEST(BadCityFiles, UnreadableJsonIsNamed) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "courier-bad-city-json";
    std::filesystem::create_directories(dir);
    CityFiles files = FixtureFiles();
    files.layout = dir / "broken.json";
    // The text ends after a comma with the array and the object still open, so the reader meets
    // the end of input where it expects a value.
    std::ofstream(files.layout) << "{\"start\": [1, 2,";
    CityScene city;
    const CityLoadResult loaded = city.Load(files);
    std::filesystem::remove_all(dir);
    EXPECT_FALSE(loaded.ok);
    EXPECT_NE(loaded.error.find("broken.json: not valid JSON"), std::string::npos) << loaded.error;
}

}  // namespace
