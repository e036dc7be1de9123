#pragma once
// One value of a city data file together with its place in the file, so that every problem it
// reports names the file and the entry. Readers throw CityDataError; the JSON outlives them.
#include <cstddef>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/FoodType.h"

class CityJson {
public:
    CityJson(const nlohmann::json& value, std::string file, std::string path = {});

    // A member that must be there ("missing field 'food'" otherwise).
    [[nodiscard]] CityJson operator[](std::string_view key) const;
    [[nodiscard]] std::optional<CityJson> Find(std::string_view key) const;
    [[nodiscard]] bool Has(std::string_view key) const;
    // The elements of an array that must hold at least `minimum` of them and at most `maximum`.
    [[nodiscard]] std::vector<CityJson> Items(
        std::size_t minimum = 0, std::size_t maximum = std::numeric_limits<std::size_t>::max()) const;
    // The members of an object, in file order.
    [[nodiscard]] std::vector<std::pair<std::string, CityJson>> Members() const;

    // Every number read has a range, so a value no city needs (a billion stack slots, a time
    // of 1e300 s) is refused with the file, the entry and the range instead of being built.
    // The defaults only bound what a reader leaves open; readers give the entry's own range.
    static constexpr int kIntLimit = 1'000'000'000;
    static constexpr float kFloatLimit = 1'000'000.0f;
    static constexpr float kCoordinateLimit = 1000.0f;  // metres from the origin, each axis

    [[nodiscard]] int Int(int minimum = -kIntLimit, int maximum = kIntLimit) const;
    [[nodiscard]] float Float(float minimum = -kFloatLimit, float maximum = kFloatLimit) const;
    [[nodiscard]] bool Bool() const;
    [[nodiscard]] std::string String() const;
    [[nodiscard]] glm::vec3 Vec3() const;   // [x, y, z], each within kCoordinateLimit
    [[nodiscard]] glm::vec3 Point() const;  // [x, z] on the ground, or [x, y, z], the same
    [[nodiscard]] glm::vec4 Color() const;  // "#rrggbb"
    [[nodiscard]] FoodType Food() const;    // a food's exact name, not "None"

    // Optional members with a default.
    [[nodiscard]] int IntOr(std::string_view key, int fallback, int minimum = -kIntLimit,
                            int maximum = kIntLimit) const;
    [[nodiscard]] float FloatOr(std::string_view key, float fallback, float minimum = -kFloatLimit,
                                float maximum = kFloatLimit) const;
    [[nodiscard]] bool BoolOr(std::string_view key, bool fallback) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    [[nodiscard]] const std::string& file() const noexcept { return file_; }
    [[nodiscard]] const std::string& path() const noexcept { return path_; }

private:
    [[nodiscard]] CityJson Child(const nlohmann::json& value, std::string_view step, bool isIndex) const;
    [[nodiscard]] std::vector<float> Numbers(std::size_t minCount, std::size_t maxCount) const;
    void Expect(bool ok, std::string_view what) const;

    const nlohmann::json* value_;  // owned by the loader's caller for the whole read
    std::string file_;
    std::string path_;
};
