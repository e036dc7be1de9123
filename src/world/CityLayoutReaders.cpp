/*
 * Converts the small repeated pieces of the layout file into plain records, filling in defaults
 * and refusing shapes that break a record's limits. The single-piece readers take the entry
 * itself, whereas Boxes and Points take the owner and a key, so that a missing or null list simply
 * gives an empty result. Spots takes a list that must exist and enforces a minimum count.
 */
#include "world/CityLayoutReaders.h"

namespace {

constexpr float kLargestBoxSide = 500.0f;  // metres
constexpr float kFastestPath = 100.0f;     // metres a second

}  // namespace

namespace CityLayoutReaders {

CityBox Box(const CityJson& entry, float flatHeight) {
    CityBox box;
    box.center = entry["at"].Point();
    const CityJson size = entry["size"];
    box.size = size.Point();
    // A size of [20, 4] arrives as (20, 0, 4) and with a flatHeight of 0.02 becomes (20, 0.02, 4).
    // With the default flatHeight of 0 the height stays 0 and the check below refuses it.
    if (box.size.y == 0.0f) box.size.y = flatHeight;
    if (box.size.x <= 0.0f || box.size.y <= 0.0f || box.size.z <= 0.0f) {
        size.Fail("every side must be above 0");
    }
    // The navigation mesh is built over the ground's area, so its time and memory grow with it.
    if (box.size.x > kLargestBoxSide || box.size.y > kLargestBoxSide || box.size.z > kLargestBoxSide) {
        // The message spells the limit out, so it must change together with kLargestBoxSide.
        size.Fail("every side must be at most 500");
    }
    box.yawDegrees = entry.FloatOr("yaw", 0.0f, -360.0f, 360.0f);
    if (const std::optional<CityJson> color = entry.Find("color")) box.color = color->Color();
    return box;
}

CitySpot Spot(const CityJson& entry) {
    CitySpot spot;
    spot.at = entry["at"].Point();
    // Tested before the read to give a message that explains the rule. A face of null passes Has
    // and is then refused by operator[].
    if (!entry.Has("face")) entry.Fail("a spot needs its facing point: missing field 'face'");
    spot.face = entry["face"].Point();
    if (const std::optional<CityJson> banner = entry.Find("banner")) spot.bannerRotation = banner->Vec3();
    return spot;
}

std::vector<CitySpot> Spots(const CityJson& list, std::size_t minimum) {
    std::vector<CitySpot> spots;
    for (const CityJson& entry : list.Items(minimum)) spots.push_back(Spot(entry));
    return spots;
}

std::vector<CityBox> Boxes(const CityJson& owner, std::string_view key, float flatHeight) {
    std::vector<CityBox> boxes;
    if (const std::optional<CityJson> list = owner.Find(key)) {
        for (const CityJson& entry : list->Items()) boxes.push_back(Box(entry, flatHeight));
    }
    return boxes;
}

std::vector<glm::vec3> Points(const CityJson& owner, std::string_view key) {
    std::vector<glm::vec3> points;
    if (const std::optional<CityJson> list = owner.Find(key)) {
        for (const CityJson& entry : list->Items()) points.push_back(entry.Point());
    }
    return points;
}

CityPath Path(const CityJson& entry) {
    CityPath path;
    path.speed = entry["speed"].Float(0.0f, kFastestPath);
    for (const CityJson& point : entry["waypoints"].Items(1)) path.waypoints.push_back(point.Point());
    path.destroyOnLast = entry.BoolOr("destroyOnLast", false);
    path.startIndex = entry.IntOr("start", 0, 0, CityJson::kIntLimit);
    // Three waypoints allow a start of 0 to 2. The list has at least one entry, so the fallback 0
    // always fits, and entry["start"] is sure to exist when this fails.
    if (path.startIndex >= static_cast<int>(path.waypoints.size())) {
        entry["start"].Fail("past the last waypoint");
    }
    if (const std::optional<CityJson> color = entry.Find("color")) path.color = color->Color();
    return path;
}

}  // namespace CityLayoutReaders
