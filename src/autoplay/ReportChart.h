#pragma once
// The run drawn as a standalone SVG picture: above, cash and tips over game time with a mark for
// each purchase (its name and price show when pointed at); below, the cash earned a minute.
// Both share the time axis in minutes; every axis is labelled.
#include <string>

#include "autoplay/RunRecord.h"

namespace ReportChart {
inline constexpr int kWidth = 960;
inline constexpr int kHeight = 640;
[[nodiscard]] std::string Svg(const RunRecord& record);
}  // namespace ReportChart
