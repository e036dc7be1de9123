#include "world/CityJson.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "world/CityDataError.h"

CityJson::CityJson(const nlohmann::json& value, std::string file, std::string path)
    : value_(&value), file_(std::move(file)), path_(std::move(path)) {}

CityJson CityJson::Child(const nlohmann::json& value, std::string_view step, bool isIndex) const {
    std::string path = path_;
    if (isIndex) {
        path += "[" + std::string(step) + "]";
    } else {
        path += (path.empty() ? "" : ".") + std::string(step);
    }
    return CityJson(value, file_, std::move(path));
}

void CityJson::Fail(std::string_view problem) const {
    std::string message = file_ + ": ";
    if (!path_.empty()) message += path_ + ": ";
    throw CityDataError(message + std::string(problem));
}

void CityJson::Expect(bool ok, std::string_view what) const {
    if (!ok) Fail("expected " + std::string(what) + ", found " + value_->dump());
}

bool CityJson::Has(std::string_view key) const {
    return value_->is_object() && value_->contains(key);
}

std::optional<CityJson> CityJson::Find(std::string_view key) const {
    Expect(value_->is_object(), "an object");
    const auto it = value_->find(key);
    if (it == value_->end() || it->is_null()) return std::nullopt;
    return Child(*it, key, false);
}

CityJson CityJson::operator[](std::string_view key) const {
    std::optional<CityJson> found = Find(key);
    if (!found) Fail("missing field '" + std::string(key) + "'");
    return *found;
}

std::vector<CityJson> CityJson::Items(std::size_t minimum) const {
    Expect(value_->is_array(), "a list");
    if (value_->size() < minimum) {
        Fail("needs at least " + std::to_string(minimum) + " entries, has " + std::to_string(value_->size()));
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
        members.emplace_back(it.key(), Child(*it, it.key(), false));
    }
    return members;
}

int CityJson::Int(int minimum) const {
    Expect(value_->is_number_integer(), "a whole number");
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (value_->is_number_unsigned() && value_->get<std::uint64_t>() > kMax) Fail("too large");
    const auto v = value_->get<std::int64_t>();
    if (v > static_cast<std::int64_t>(kMax)) Fail("too large");
    if (v < minimum) Fail("must be at least " + std::to_string(minimum));
    return static_cast<int>(v);
}

float CityJson::Float(float minimum) const {
    Expect(value_->is_number(), "a number");
    const auto v = value_->get<double>();
    if (!std::isfinite(v) || v < static_cast<double>(minimum) ||
        std::abs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
        Fail("must be a number of at least " + std::to_string(minimum));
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
    for (const CityJson& item : Items()) numbers.push_back(item.Float());
    return numbers;
}

glm::vec3 CityJson::Vec3() const {
    const std::vector<float> n = Numbers(3, 3);
    return {n[0], n[1], n[2]};
}

glm::vec3 CityJson::Point() const {
    const std::vector<float> n = Numbers(2, 3);
    return n.size() == 2 ? glm::vec3(n[0], 0.0f, n[1]) : glm::vec3(n[0], n[1], n[2]);
}

glm::vec4 CityJson::Color() const {
    const std::string text = String();
    const bool hex = text.size() == 7 && text[0] == '#' &&
                     text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!hex) Fail("expected a colour \"#rrggbb\", found \"" + text + "\"");
    const auto channel = [&text](std::size_t at) {
        return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
    };
    return {channel(1), channel(3), channel(5), 1.0f};
}

FoodType CityJson::Food() const {
    const std::string name = String();
    const std::optional<FoodType> food = ParseFoodType(name);
    if (!food || *food == FoodType::None) Fail("unknown food '" + name + "'");
    return *food;
}

int CityJson::IntOr(std::string_view key, int fallback, int minimum) const {
    const std::optional<CityJson> found = Find(key);
    return found ? found->Int(minimum) : fallback;
}

float CityJson::FloatOr(std::string_view key, float fallback) const {
    const std::optional<CityJson> found = Find(key);
    return found ? found->Float() : fallback;
}

bool CityJson::BoolOr(std::string_view key, bool fallback) const {
    const std::optional<CityJson> found = Find(key);
    return found ? found->Bool() : fallback;
}
