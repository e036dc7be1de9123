#pragma once
// The look every screen shares: colours, font sizes, spacing, the button look and the picture of
// each food, and the small helpers every screen uses to show, hide and fill its widgets. Screens
// take their values from here so that a change of style is one edit; the pictures themselves are
// the renderer's (engine/graphics/UiIcon.h).
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>

#include "core/FoodType.h"
#include "engine/graphics/UiIcon.h"

class GameObject;
class Text;
template <class T>
class Ref;

// A food's picture shares the food's number.
[[nodiscard]] constexpr UiIcon FoodIcon(FoodType food) noexcept {
    return static_cast<UiIcon>(FoodIndex(food));
}
// The picture list and the food list are kept apart (the renderer knows no foods), so their
// shared numbers are checked here.
static_assert(FoodIcon(FoodType::HotDog) == UiIcon::HotDog &&
                  FoodIcon(FoodType::IceCream) == UiIcon::IceCream &&
                  FoodIcon(FoodType::Coffee) == UiIcon::Coffee && FoodIcon(FoodType::Tace) == UiIcon::Tace &&
                  FoodIcon(FoodType::Burger) == UiIcon::Burger &&
                  FoodIcon(FoodType::Pizza) == UiIcon::Pizza && FoodIcon(FoodType::Ramen) == UiIcon::Ramen &&
                  kFoodTypeCount == IconId(UiIcon::Ramen) + 1,
              "a food's picture has the food's number");

namespace UiStyle {

// Colours.
inline constexpr glm::vec4 kPanel{0.13f, 0.15f, 0.22f, 0.92f};  // cards and panels
// The panel colour made opaque, for the cards of screens over the game: the street must not
// show through their rows.
inline constexpr glm::vec4 kCard{kPanel.x, kPanel.y, kPanel.z, 1.0f};
inline constexpr glm::vec4 kPanelLight{0.96f, 0.95f, 0.92f, 1.0f};  // bubbles, rows
inline constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.55f};           // behind a modal panel
inline constexpr glm::vec4 kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kTextDark{0.16f, 0.16f, 0.2f, 1.0f};
inline constexpr glm::vec4 kTextMuted{0.7f, 0.72f, 0.78f, 1.0f};
inline constexpr glm::vec4 kTextOutline{0.08f, 0.1f, 0.12f, 1.0f};  // floating texts over the street
inline constexpr glm::vec4 kCash{0.36f, 0.82f, 0.36f, 1.0f};
inline constexpr glm::vec4 kTip{1.0f, 0.8f, 0.2f, 1.0f};
inline constexpr glm::vec4 kWarning{0.93f, 0.3f, 0.25f, 1.0f};
inline constexpr glm::vec4 kBarBack{0.15f, 0.15f, 0.15f, 0.85f};
inline constexpr glm::vec4 kBarFill{0.3f, 0.9f, 0.35f, 1.0f};
inline constexpr glm::vec4 kBadge{0.93f, 0.25f, 0.25f, 1.0f};

// Buttons: a Panel icon in the face colour over a darker copy offset down by kButtonDepth.
inline constexpr glm::vec4 kButtonFace{0.2f, 0.72f, 0.98f, 1.0f};
inline constexpr glm::vec4 kButtonShade{0.1f, 0.42f, 0.7f, 1.0f};
inline constexpr glm::vec4 kButtonBuy{0.33f, 0.8f, 0.3f, 1.0f};
inline constexpr glm::vec4 kButtonBuyShade{0.18f, 0.52f, 0.16f, 1.0f};
inline constexpr glm::vec4 kButtonAd{0.98f, 0.62f, 0.12f, 1.0f};
inline constexpr glm::vec4 kButtonAdShade{0.7f, 0.4f, 0.05f, 1.0f};
inline constexpr glm::vec4 kButtonDisabled{0.55f, 0.57f, 0.6f, 1.0f};
inline constexpr glm::vec2 kButtonSize{360.0f, 120.0f};  // canvas units
inline constexpr float kButtonDepth = 10.0f;             // canvas units

// Font sizes, canvas units of the 1080 x 1920 reference canvas.
inline constexpr float kFontTitle = 72.0f;
inline constexpr float kFontHeading = 56.0f;
inline constexpr float kFontBody = 44.0f;
inline constexpr float kFontSmall = 34.0f;
inline constexpr float kFontCounter = 52.0f;

// Spacing, canvas units.
inline constexpr float kMargin = 40.0f;   // screen edge to the nearest widget
inline constexpr float kPadding = 24.0f;  // inside panels
inline constexpr float kSpacing = 16.0f;  // between rows and tiles
inline constexpr float kRowHeight = 180.0f;
inline constexpr float kIconSize = 96.0f;
inline constexpr float kCounterHeight = 90.0f;

// Helpers that leave an empty handle alone, as a screen a test builds may lack any widget.
void SetShown(const Ref<GameObject>& object, bool shown);
void SetShown(const Ref<Text>& label, bool shown);  // the label's object
void Write(const Ref<Text>& label, const std::string& text);
void Write(const Ref<Text>& label, int value);
// A toast of the notification strip; nothing in a scene without one.
void Toast(const std::string& text);
// The button `caption` sits on now does something else (a purchase moved it on to the next
// one): a quick second tap is not taken for it.
void Repurposed(const Ref<Text>& caption);

}  // namespace UiStyle
