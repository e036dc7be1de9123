#pragma once
// The screens that stop play until answered, and the button the autoplay courier answers each
// with: "No thanks" to the offline income, "Not now" to the rating prompt, the close button of
// every offer banner and of any screen it did not open itself (this version declines every ad).
#include <optional>
#include <string>

class Scene;

namespace PanelAnswers {
// The button to press for the first such screen showing, or nothing. The hub counts only while
// `hubInUse` is false: during a purchase the courier opened it itself.
[[nodiscard]] std::optional<std::string> ButtonFor(const Scene& scene, bool hubInUse);
}  // namespace PanelAnswers
