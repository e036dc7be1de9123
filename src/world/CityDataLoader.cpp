/*
 * Parses both files before interpreting either, so a malformed tuning file is reported ahead of a
 * broken rule in the layout. Failures travel as CityDataError to LoadCityData, which turns them
 * into a message and an empty result.
 */
#include "world/CityDataLoader.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "world/CityDataError.h"
#include "world/CityJson.h"
#include "world/CityLayoutLoader.h"
#include "world/CityTuningLoader.h"

namespace {

nlohmann::json ReadJsonFile(const std::filesystem::path& path) {
    const std::string name = path.string();
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        throw CityDataError(name + ": cannot read the file: " + std::generic_category().message(errno));
    }
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    try {
        // Parser exceptions are rethrown as CityDataError, the one type LoadCityData catches;
        // otherwise they would escape it.
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Besides syntax errors: a number beyond a double's range (1e999) is refused as out of range.
        throw CityDataError(name + ": not valid JSON: " + e.what());
    }
}

}  // namespace

std::optional<CityData> LoadCityData(const CityFiles& files, std::string* error) {
    try {
        const nlohmann::json layout = ReadJsonFile(files.layout);
        const nlohmann::json tuning = ReadJsonFile(files.tuning);
        // Filled in two steps, but a throw in either discards it, so no half-read city is
        // returned.
        CityData data;
        data.layout = ReadCityLayout(CityJson(layout, files.layout.string()));
        data.tuning = ReadCityTuning(CityJson(tuning, files.tuning.string()));
        return data;
    } catch (const CityDataError& e) {
        // The caller may pass null for error. On success the string is left untouched.
        if (error) *error = e.what();
        return std::nullopt;
    }
}
