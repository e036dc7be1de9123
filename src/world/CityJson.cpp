/*
 * Wraps a parsed JSON tree so that each step down extends a readable path and each read is
 * checked. Find, operator[], Items and Members descend through Child; the typed readers test the
 * kind of value, then its range or form, and only then convert. Failed checks end in Fail, which
 * throws, so a reader that returns has a value within its rules. Only the address of the JSON
 * value is kept, so the tree must stay in place and unchanged meanwhile.
 */
#include "world/CityJson.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"
#include "world/CityDataError.h"

CityJson::CityJson(const nlohmann::json& value, std::string file, std::string path)
    : value_(&value), file_(std::move(file)), path_(std::move(path)) {}

// Key "districts", index 2, then key "pad" give the path "districts[2].pad"; the dot is left out
// while the path is still empty.
CityJson CityJson::Child(const nlohmann::json& value, std::string_view step, bool isIndex) const {
    std::string path = path_;
    if (isIndex) {
        path += "[" + std::string(step) + "]";
    } else {
        // Keys are the file's own text; one that is not a plain name is shown quoted and escaped.
        const bool plain =
            !step.empty() && step.size() <= 64 &&
            step.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") ==
                std::string_view::npos;
        path += (path.empty() ? "" : ".") + (plain ? std::string(step) : Log::Quote(step));
    }
    return CityJson(value, file_, std::move(path));
}

// A message reads like "city.json: districts[2].pad: missing field 'price'". At the root the path
// is empty and only the file is named.
void CityJson::Fail(std::string_view problem) const {
    std::string message = file_ + ": ";
    if (!path_.empty()) message += path_ + ": ";
    throw CityDataError(message + std::string(problem));
}

// The dump replaces invalid UTF-8 because the library's default is to throw its own exception
// there, which would hide this message.
void CityJson::Expect(bool ok, std::string_view what) const {
    // The value may be a whole list of the file; a piece of it tells where to look.
    if (!ok)
        Fail("expected " + std::string(what) + ", found " +
             Log::Quote(value_->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

// Unlike Find, this doesn't throw on a value that is no object, and it is true for a member set to
// null.
bool CityJson::Has(std::string_view key) const {
    return value_->is_object() && value_->contains(key);
}

std::optional<CityJson> CityJson::Find(std::string_view key) const {
    Expect(value_->is_object(), "an object");
    const auto it = value_->find(key);
    // An explicit null counts as absent: operator[] reports it as missing and the readers with a
    // default use their fallback.
    if (it == value_->end() || it->is_null()) return std::nullopt;
    return Child(*it, key, false);
}

CityJson CityJson::operator[](std::string_view key) const {
    std::optional<CityJson> found = Find(key);
    // Fail throws, so the dereference below is reached only with a value.
    if (!found) Fail("missing field '" + std::string(key) + "'");
    return *found;
}

// Both limits are checked before any child is made, so an oversized list is refused without
// copying its entries' paths.
std::vector<CityJson> CityJson::Items(std::size_t minimum, std::size_t maximum) const {
    Expect(value_->is_array(), "a list");
    if (value_->size() < minimum) {
        Fail("needs at least " + std::to_string(minimum) + " entries, has " + std::to_string(value_->size()));
    }
    if (value_->size() > maximum) {
        Fail("needs at most " + std::to_string(maximum) + " entries, has " + std::to_string(value_->size()));
    }
    std::vector<CityJson> items;
    items.reserve(value_->size());
    for (std::size_t i = 0; i < value_->size(); ++i) {
        items.push_back(Child((*value_)[i], std::to_string(i), true));
    }
    return items;
}

std::vector<std::pair<std::string, CityJson>> CityJson::Members() const {
    Expect(value_->is_object(), "an object");
    std::vector<std::pair<std::string, CityJson>> members;
    for (auto it = value_->begin(); it != value_->end(); ++it) {
        // Null members are kept here, unlike in Find, so the caller meets them as values.
        members.emplace_back(it.key(), Child(*it, it.key(), false));
    }
    return members;
}

namespace {

// Short and exact enough for a message: 0.01, 86400, 1e+300.
std::string Shown(double value) {
    // The stream's default precision is six significant digits: 1234567 shows as 1.23457e+06.
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

int CityJson::Int(int minimum, int maximum) const {
    // A number written as 3.0 is parsed as floating point and refused here.
    Expect(value_->is_number_integer(), "a whole number");
    const std::string range =
        "must be at least " + std::to_string(minimum) + " and at most " + std::to_string(maximum);
    // Values above the signed 64-bit maximum must be caught before the signed read below:
    // 18446744073709551615 would turn into -1 there and could pass the range check.
    if (value_->is_number_unsigned() &&
        value_->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        Fail(range + ", found " + std::to_string(value_->get<std::uint64_t>()));
    }
    const auto v = value_->get<std::int64_t>();
    // The comparison is made in 64 bits; once it passes, the value lies between two ints and the
    // cast can't lose anything.
    if (v < minimum || v > maximum) Fail(range + ", found " + std::to_string(v));
    return static_cast<int>(v);
}

float CityJson::Float(float minimum, float maximum) const {
    Expect(value_->is_number(), "a number");
    const auto v = value_->get<double>();
    // Checked as a double before narrowing, since 1e300 doesn't fit a float. NaN needs the
    // isfinite test because both comparisons are false for it.
    if (!std::isfinite(v) || v < static_cast<double>(minimum) || v > static_cast<double>(maximum)) {
        Fail("must be a number of at least " + Shown(minimum) + " and at most " + Shown(maximum) +
             ", found " + Shown(v));
    }
    return static_cast<float>(v);
}

bool CityJson::Bool() const {
    Expect(value_->is_boolean(), "true or false");
    return value_->get<bool>();
}

std::string CityJson::String() const {
    Expect(value_->is_string(), "a text");
    return value_->get<std::string>();
}

std::vector<float> CityJson::Numbers(std::size_t minCount, std::size_t maxCount) const {
    const std::string what = minCount == maxCount ? "a list of " + std::to_string(minCount) + " numbers"
                                                  : "a list of " + std::to_string(minCount) + " or " +
                                                        std::to_string(maxCount) + " numbers";
    Expect(value_->is_array() && value_->size() >= minCount && value_->size() <= maxCount, what);
    std::vector<float> numbers;
    // Going through Items gives each number its own path, so a bad second entry is reported as
    // "at[1]". The coordinate limit holds for whatever is read as a vector, not just positions.
    for (const CityJson& item : Items()) numbers.push_back(item.Float(-kCoordinateLimit, kCoordinateLimit));
    return numbers;
}

glm::vec3 CityJson::Vec3() const {
    const std::vector<float> n = Numbers(3, 3);
    return {n[0], n[1], n[2]};
}

glm::vec3 CityJson::Point() const {
    const std::vector<float> n = Numbers(2, 3);
    // In the short form the second number is z, not y: [4, 7] becomes (4, 0, 7).
    return n.size() == 2 ? glm::vec3(n[0], 0.0f, n[1]) : glm::vec3(n[0], n[1], n[2]);
}

glm::vec4 CityJson::Color() const {
    const std::string text = String();
    // The length is tested first so that text[0] exists, and all six digits are checked because
    // stoi would accept a half-valid pair such as "1g" as 1.
    const bool hex = text.size() == 7 && text[0] == '#' &&
                     text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex) Fail("expected a colour \"#rrggbb\", found " + Log::Quote(text));
    const auto channel = [&text](std::size_t at) {
        return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
    };
    // "#ff8000" gives 255/255 = 1, 128/255 = about 0.502 and 0; alpha is fixed at 1.
    return {channel(1), channel(3), channel(5), 1.0f};
}

FoodType CityJson::Food() const {
    const std::string name = String();
    const std::optional<FoodType> food = ParseFoodType(name);
    // "None" is refused even if the parser knows it, so callers get a real food.
    if (!food || *food == FoodType::None) Fail("unknown food " + Log::Quote(name));
    return *food;
}

int CityJson::IntOr(std::string_view key, int fallback, int minimum, int maximum) const {
    const std::optional<CityJson> found = Find(key);
    // The fallback isn't checked against the range. A member that is present but invalid still
    // throws instead of falling back.
    return found ? found->Int(minimum, maximum) : fallback;
}

float CityJson::FloatOr(std::string_view key, float fallback, float minimum, float maximum) const {
    const std::optional<CityJson> found = Find(key);
    return found ? found->Float(minimum, maximum) : fallback;
}

bool CityJson::BoolOr(std::string_view key, bool fallback) const {
    const std::optional<CityJson> found = Find(key);
    // Only an absent or null member takes the fallback; 0 or "true" in quotes is an error.
    return found ? found->Bool() : fallback;
}
