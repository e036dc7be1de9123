#pragma once
// The run's timeline as comma-separated text: a header row, then a row per ten seconds of game
// time. Decimal points, never commas, whatever the machine's locale.
#include <string>
#include <vector>

#include "autoplay/RunRecord.h"

namespace TimelineCsv {
inline constexpr const char* kHeader =
    "time,cash,tips,cashPerMinute,capacity,vehicle,staff,openDistricts,deliveries,adsWatched";
[[nodiscard]] std::string Text(const std::vector<TimelineRow>& rows);
}  // namespace TimelineCsv
