#pragma once
// The screens that stop play until answered, and the button the autoplay courier answers each
// with: "No thanks" to the offline income, "Not now" to the rating prompt, the watch button of
// an offer banner the ad policy wants (AdChoices), else its close button, and the close button
// of any screen it did not open itself.
#include <optional>
#include <string>

#include "autoplay/AdChoices.h"

class Scene;

namespace PanelAnswers {
// The button to press for the first such screen showing, or nothing. The hub, the shop and the
// double-coins panel count only while `ownInUse` is false: during its own presses the courier
// opened them itself.
[[nodiscard]] std::optional<std::string> ButtonFor(const Scene& scene, bool ownInUse, AdWishes wishes = {});
}  // namespace PanelAnswers
