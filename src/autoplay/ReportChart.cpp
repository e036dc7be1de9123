/*
 * Turns a run record into SVG text by appending elements to one string. Svg first works out the
 * scales from the timeline's last time and largest values, then builds two panels that share their
 * left edge, width and minutes. Each panel maps seconds and values to picture coordinates for its
 * axes and lines, and the purchase marks use the same mapping. SVG paints elements in the order
 * they are written, so the order of the appends decides what lies on top.
 */
#include "autoplay/ReportChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Margins around and between the panels, in picture units. With a 960 by 640 picture they leave a
// plot 850 wide and two panels of (640 - 40 - 70 - 60) / 2 = 235 high.
constexpr double kLeft = 80.0, kRight = 30.0, kTop = 40.0, kGap = 70.0, kBottom = 60.0;
constexpr int kTicks = 5;
constexpr const char* kCashColour = "#2e7d32";
constexpr const char* kTipColour = "#ef6c00";
constexpr const char* kIncomeColour = "#1565c0";

std::string Num(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// Text for an SVG element's content or attribute.
std::string Escaped(const std::string& text) {
    // Each input character is looked at once, so the ampersand of an entity just added is not
    // escaped again.
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A round step that splits `top` into about kTicks parts.
double Step(double top) {
    // Raising `top` to at least 1 keeps the logarithm's argument above zero. For a top of 105, raw
    // is 21 and power is 10; 10 and 20 are too small, so the step is 50 and the ticks fall at 0,
    // 50 and 100.
    const double raw = std::max(top, 1.0) / kTicks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * power >= raw) return m * power;
    }
    // Reached when raw lies above five times the power: 70 gives a step of 100.
    return 10.0 * power;
}

std::string Label(double x, double y, const std::string& text, const char* anchor, double rotate = 0.0) {
    std::string out = "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" text-anchor=\"" + anchor + "\"";
    // The turn is about the text's own anchor point, so a rotated label stays where x and y put
    // it.
    if (rotate != 0.0) out += " transform=\"rotate(" + Num(rotate) + " " + Num(x) + " " + Num(y) + ")\"";
    return out + ">" + Escaped(text) + "</text>\n";
}

std::string Whole(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// One panel: its frame, value ticks and grid, and the title of its value axis.
struct Panel {
    // `maxValue` and `minutes` are divisors below and must be above zero; Svg sees to that with
    // its minimums.
    double top, height, width, maxValue, minutes;

    // In a run of 10 minutes, 300 seconds lands at 80 + 0.5 * 850 = 505.
    [[nodiscard]] double X(double seconds) const { return kLeft + seconds / 60.0 / minutes * width; }
    // SVG's y grows downwards, so zero sits on the panel's bottom edge and `maxValue` on its top
    // edge.
    [[nodiscard]] double Y(double value) const { return top + height - value / maxValue * height; }

    [[nodiscard]] std::string Axes(const std::string& title) const {
        std::string out = "<rect x=\"" + Num(kLeft) + "\" y=\"" + Num(top) + "\" width=\"" + Num(width) +
                          "\" height=\"" + Num(height) + "\" fill=\"none\" stroke=\"#444\"/>\n";
        const double step = Step(maxValue);
        // The small slack keeps a tick that belongs exactly on the top edge when repeated adding
        // has drifted slightly past it.
        for (double v = 0.0; v <= maxValue + 1e-9; v += step) {
            out += "<line x1=\"" + Num(kLeft) + "\" x2=\"" + Num(kLeft + width) + "\" y1=\"" + Num(Y(v)) +
                   "\" y2=\"" + Num(Y(v)) + "\" stroke=\"#ddd\"/>\n";
            out += Label(kLeft - 6.0, Y(v) + 4.0, Whole(v), "end");
        }
        const double timeStep = Step(minutes);
        for (double m = 0.0; m <= minutes + 1e-9; m += timeStep)
            out += Label(X(m * 60.0), top + height + 16.0, Whole(m), "middle");
        out += Label(18.0, top + height / 2.0, title, "middle", -90.0);
        return out;
    }

    [[nodiscard]] std::string Line(const std::vector<TimelineRow>& rows,
                                   const std::function<double(const TimelineRow&)>& value,
                                   const char* colour) const {
        std::string points;
        // Points are joined in row order, so the rows must be sorted by time. Without rows the
        // list is empty and no line is drawn.
        for (const TimelineRow& r : rows) points += Num(X(r.time)) + "," + Num(Y(value(r))) + " ";
        return "<polyline fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"2\" points=\"" +
               points + "\"/>\n";
    }
};

double Largest(const std::vector<TimelineRow>& rows, const std::function<double(const TimelineRow&)>& value) {
    // Starting from zero gives empty rows a result, which the caller then raises to its own
    // minimum.
    double top = 0.0;
    for (const TimelineRow& r : rows) top = std::max(top, value(r));
    return top;
}

// A tick on top of the money panel and a faint line through both panels, titled with the purchase.
std::string Marks(const Panel& money, const Panel& earning, const std::vector<Purchase>& purchases) {
    std::string out;
    for (const Purchase& p : purchases) {
        const char* colour = p.purse == Purse::Cash ? kCashColour : kTipColour;
        // One x serves both panels, because Svg gives them the same width and minutes.
        const std::string x = Num(money.X(p.time));
        out += "<g stroke=\"" + std::string(colour) + "\"><title>" +
               Escaped(Whole(p.time) + " s: " + p.what + ", " + std::to_string(p.price) +
                       (p.purse == Purse::Cash ? " cash" : " tips")) +
               "</title><line x1=\"" + x + "\" x2=\"" + x + "\" y1=\"" + Num(money.top) + "\" y2=\"" +
               Num(earning.top + earning.height) + "\" stroke-opacity=\"0.25\"/><line x1=\"" + x +
               "\" x2=\"" + x + "\" y1=\"" + Num(money.top) + "\" y2=\"" + Num(money.top + 10.0) +
               "\" stroke-width=\"2\"/></g>\n";
    }
    return out;
}

std::string Legend(double x, double y, const char* colour, const std::string& text) {
    return "<rect x=\"" + Num(x) + "\" y=\"" + Num(y - 9.0) + "\" width=\"14\" height=\"4\" fill=\"" +
           colour + "\"/>\n" + Label(x + 20.0, y - 4.0, text, "start");
}

}  // namespace

namespace ReportChart {

std::string Svg(const RunRecord& record) {
    const std::vector<TimelineRow>& rows = record.timeline;
    const double width = kWidth - kLeft - kRight;
    const double height = (kHeight - kTop - kGap - kBottom) / 2.0;
    // Takes the later of the two times, so that the last row cannot fall outside the frame.
    const double lastTime = std::max(record.endTime, rows.empty() ? 0.0 : rows.back().time);
    // A run shorter than a minute, or an empty record, still gets an axis one minute long.
    const double minutes = std::max(lastTime / 60.0, 1.0);
    const auto cash = [](const TimelineRow& r) { return static_cast<double>(r.cash); };
    const auto tips = [](const TimelineRow& r) { return static_cast<double>(r.tips); };
    const auto income = [](const TimelineRow& r) { return r.cashPerMinute; };
    // The 5% on top keeps the highest point off the frame. Cash and tips share one scale, and a
    // run with neither gets 10 * 1.05 = 10.5.
    const Panel money{kTop, height, width, std::max({Largest(rows, cash), Largest(rows, tips), 10.0}) * 1.05,
                      minutes};
    const Panel earning{kTop + height + kGap, height, width, std::max(Largest(rows, income), 10.0) * 1.05,
                        minutes};

    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) +
                      "\" height=\"" + std::to_string(kHeight) + "\" viewBox=\"0 0 " +
                      std::to_string(kWidth) + " " + std::to_string(kHeight) +
                      "\" font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" "
                      "fill=\"white\"/>\n";
    out += Label(kLeft, 22.0, "Autoplay run: cash and tips held, with a mark per purchase", "start");
    out += Legend(kLeft + width - 260.0, 22.0, kCashColour, "cash (marks: bought with cash)");
    out += Legend(kLeft + width - 260.0, 36.0, kTipColour, "tips (marks: bought with tips)");
    out += money.Axes("cash, tips held");
    out += money.Line(rows, cash, kCashColour) + money.Line(rows, tips, kTipColour);
    out += Label(kLeft, earning.top - 10.0, "Income: cash earned over the minute before", "start");
    out += earning.Axes("cash per minute");
    out += earning.Line(rows, income, kIncomeColour);
    // Written after the lines, so the marks lie over them.
    out += Marks(money, earning, record.purchases);
    out += Label(kLeft + width / 2.0, kHeight - 16.0, "game time (minutes)", "middle");
    return out + "</svg>\n";
}

}  // namespace ReportChart
