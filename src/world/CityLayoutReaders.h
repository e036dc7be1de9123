#pragma once
// The readers of the layout file's small pieces, shared by the layout and district loaders.
#include "world/CityJson.h"
#include "world/CityLayout.h"

namespace CityLayoutReaders {
// {at, size [w, h, d], yaw, color}; a flat piece may give size [w, d].
[[nodiscard]] CityBox Box(const CityJson& entry, float flatHeight = 0.0f);
// {at, face, banner}: a spot without its facing point is an error.
[[nodiscard]] CitySpot Spot(const CityJson& entry);
[[nodiscard]] std::vector<CitySpot> Spots(const CityJson& list, std::size_t minimum);
[[nodiscard]] std::vector<CityBox> Boxes(const CityJson& owner, std::string_view key,
                                         float flatHeight = 0.0f);
[[nodiscard]] std::vector<glm::vec3> Points(const CityJson& owner, std::string_view key);
// {speed, waypoints, destroyOnLast, start, color}
[[nodiscard]] CityPath Path(const CityJson& entry);
}  // namespace CityLayoutReaders
