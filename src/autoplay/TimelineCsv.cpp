/*
 * Builds the whole timeline in memory as one string, one line per row, with Fixed writing the
 * fractional numbers and Field protecting the vehicle name.
 */
#include "autoplay/TimelineCsv.h"

#include <cstdio>

namespace {

std::string Fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A name with a comma or a quote in it is quoted, its quotes doubled.
std::string Field(const std::string& text) {
    // A line break also forces quotes, since bare it would end the row early. The name Van "L"
    // comes out as "Van ""L""".
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace

namespace TimelineCsv {

std::string Text(const std::vector<TimelineRow>& rows) {
    std::string out = std::string(kHeader) + "\n";
    for (const TimelineRow& r : rows) {
        // The order of these values must match the column names in kHeader; nothing checks it.
        out += Fixed(r.time, 0) + "," + std::to_string(r.cash) + "," + std::to_string(r.tips) + "," +
               Fixed(r.cashPerMinute, 1) + "," + std::to_string(r.capacity) + "," + Field(r.vehicle) + "," +
               std::to_string(r.staff) + "," + std::to_string(r.districts) + "," +
               std::to_string(r.deliveries) + "," + std::to_string(r.ads) + "\n";
    }
    return out;
}

}  // namespace TimelineCsv
